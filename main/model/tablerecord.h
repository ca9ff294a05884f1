// One record of a table as the joint model reads and writes it: columns by name,
// matched without regard to case. The joint table implements it over its database;
// `TMemoryRecord` holds a record in memory (scratch records, tests).
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A column that the record does not have.
class EFieldNotFound : public std::runtime_error {
public:
    explicit EFieldNotFound(std::string_view name)
        : std::runtime_error("Field '" + std::string(name) + "' not found")
    {
    }
};

class TTableRecord {
public:
    virtual ~TTableRecord() = default;
    virtual bool HasField(std::string_view name) const = 0;
    // Readers: an empty (null) column reads as "", 0 or false. All throw EFieldNotFound.
    virtual std::string AsString(std::string_view name) const = 0;
    virtual double AsFloat(std::string_view name) const = 0;
    virtual int AsInteger(std::string_view name) const = 0;
    virtual bool AsBoolean(std::string_view name) const = 0;
    // Writers; all throw EFieldNotFound.
    virtual void SetString(std::string_view name, const std::string& value) = 0;
    virtual void SetFloat(std::string_view name, double value) = 0;
    virtual void SetInteger(std::string_view name, int value) = 0;
    virtual void SetBoolean(std::string_view name, bool value) = 0;
};

/// A record in memory with a fixed list of columns.
class TMemoryRecord : public TTableRecord {
public:
    using Value = std::variant<std::monostate, std::string, double, long long, bool>;

    explicit TMemoryRecord(const std::vector<std::string>& columns);

    bool HasField(std::string_view name) const override;
    std::string AsString(std::string_view name) const override;
    double AsFloat(std::string_view name) const override;
    int AsInteger(std::string_view name) const override;
    bool AsBoolean(std::string_view name) const override;
    void SetString(std::string_view name, const std::string& value) override;
    void SetFloat(std::string_view name, double value) override;
    void SetInteger(std::string_view name, int value) override;
    void SetBoolean(std::string_view name, bool value) override;

    /// Columns in their given order.
    const std::vector<std::string>& Columns() const { return columns_; }
    const Value& Get(std::string_view name) const;

private:
    Value& slot(std::string_view name);

    std::vector<std::string> columns_;
    std::map<std::string, Value> values_;  // by upper-case name
};

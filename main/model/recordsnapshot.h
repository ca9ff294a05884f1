// The values of one record of a table as they stood at one moment, to be put back
// whole: the input form keeps its joint's record as it was when the form opened, so
// that a Cancel after a commit (a calculation the check refused) gives back the joint
// the engineer had, not the refused one.
#pragma once

#include "table.h"

#include <optional>
#include <string>
#include <vector>

class TRecordSnapshot {
public:
    /// Takes every field of the table's current record; nothing without one.
    void Take(TTable& table);
    bool Taken() const { return taken_; }
    void Forget() { taken_ = false, values_.clear(); }
    /// Writes the values back into the table's current record and posts it (the table
    /// is put into edit mode first). Raises EDatabaseError as the table does.
    void Restore(TTable& table) const;

private:
    struct Value {
        std::string name;
        TFieldType type = TFieldType::Float;
        bool null = true;
        std::string text;
        double real = 0.0;
        long long integer = 0;
        bool boolean = false;
    };
    std::vector<Value> values_;
    bool taken_ = false;
};

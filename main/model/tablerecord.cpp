/*
 * TMemoryRecord keeps each value in a map keyed by the upper-cased column name, so every lookup
 * ignores case. Get and slot both find a column that way and throw EFieldNotFound for an unknown
 * one. The readers go through Get and convert whatever the column holds, while the writers go
 * through slot and replace it. Only the constructor decides which columns exist, so a writer can
 * never add one.
 */
#include "tablerecord.h"

#include "mylib.h"

#include "common/numtext.h"
#include "common/rounding.h"

TMemoryRecord::TMemoryRecord(const std::vector<std::string>& columns) : columns_(columns)
{
    // Every column starts as monostate, which each reader turns into "", 0 or false. Two names
    // that differ only in case share one slot, though columns_ keeps both.
    for (const auto& c : columns)
        values_[zub::toUpperAscii(c)] = std::monostate{};
}

bool TMemoryRecord::HasField(std::string_view name) const
{
    return values_.count(zub::toUpperAscii(name)) != 0;
}

const TMemoryRecord::Value& TMemoryRecord::Get(std::string_view name) const
{
    const auto it = values_.find(zub::toUpperAscii(name));
    if (it == values_.end())
        throw EFieldNotFound(name);
    return it->second;
}

TMemoryRecord::Value& TMemoryRecord::slot(std::string_view name)
{
    const auto it = values_.find(zub::toUpperAscii(name));
    if (it == values_.end())
        throw EFieldNotFound(name);
    return it->second;
}

std::string TMemoryRecord::AsString(std::string_view name) const
{
    const Value& v = Get(name);
    if (auto s = std::get_if<std::string>(&v))
        return *s;
    if (auto d = std::get_if<double>(&v))
        return FloatToDotStr(*d);
    if (auto i = std::get_if<long long>(&v))
        return std::to_string(*i);
    // "True"/"False" is what AsBoolean accepts, so a boolean survives a round trip through its
    // text.
    if (auto b = std::get_if<bool>(&v))
        return *b ? "True" : "False";
    return {};
}

double TMemoryRecord::AsFloat(std::string_view name) const
{
    const Value& v = Get(name);
    if (auto s = std::get_if<std::string>(&v))
        return StrToFloatSafe(*s);
    if (auto d = std::get_if<double>(&v))
        return *d;
    if (auto i = std::get_if<long long>(&v))
        return static_cast<double>(*i);
    if (auto b = std::get_if<bool>(&v))
        return *b ? 1.0 : 0.0;
    return 0.0;
}

int TMemoryRecord::AsInteger(std::string_view name) const
{
    const Value& v = Get(name);
    if (auto s = std::get_if<std::string>(&v))
        return StrToIntSafe(*s);
    if (auto d = std::get_if<double>(&v))
        return static_cast<int>(zub::RoundHalfEven(*d));
    if (auto i = std::get_if<long long>(&v))
        return static_cast<int>(*i);
    if (auto b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    return 0;
}

bool TMemoryRecord::AsBoolean(std::string_view name) const
{
    const Value& v = Get(name);
    // Only "True" in any case, or exactly "1", reads as true; "yes" or " 1" read as false.
    if (auto s = std::get_if<std::string>(&v))
        return zub::equalsNoCase(*s, "True") || *s == "1";
    if (auto d = std::get_if<double>(&v))
        return *d != 0.0;
    if (auto i = std::get_if<long long>(&v))
        return *i != 0;
    if (auto b = std::get_if<bool>(&v))
        return *b;
    return false;
}

void TMemoryRecord::SetString(std::string_view name, const std::string& value) { slot(name) = value; }
void TMemoryRecord::SetFloat(std::string_view name, double value) { slot(name) = value; }
// The value is widened to long long, the variant's only integer type, and AsInteger casts it back.
void TMemoryRecord::SetInteger(std::string_view name, int value) { slot(name) = static_cast<long long>(value); }
void TMemoryRecord::SetBoolean(std::string_view name, bool value) { slot(name) = value; }

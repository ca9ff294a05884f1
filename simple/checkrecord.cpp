#include "checkrecord.h"

#include "guard.h"
#include "variables.h"

#include "common/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace simple {

namespace {

constexpr std::uint64_t Powers10[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull,
    1000000ull, 10000000ull, 100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
    1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull,
    10000000000000000ull, 100000000000000000ull, 1000000000000000000ull,
    10000000000000000000ull};

constexpr std::uint64_t pow10(int n)
{
    return Powers10[n];
}

/// `m` rounded half up to a multiple of 10^k and divided by it; nothing at an exact
/// half, where the binary value behind the decimal digits decides.
std::optional<std::uint64_t> roundOff(std::uint64_t m, int k)
{
    if (k <= 0)
        return m;
    if (k > 19)
        return 0;  // m < 10^18 is far below half of 10^k
    const std::uint64_t unit = pow10(k);
    const std::uint64_t rest = m % unit;
    if (rest * 2 == unit)
        return std::nullopt;
    return m / unit + (rest * 2 > unit ? 1 : 0);
}

/// Room for a record's number, the longest ("-1.2345679E+308", "-99999999.99") with a margin.
using NumberText = std::array<char, 48>;

/// `hundredths` / 100 written at the end of `text` with two decimals; rounded to
/// nothing, the number shows no sign.
std::string_view hundredthsText(std::uint64_t hundredths, bool negative, NumberText& text)
{
    char* const last = text.data() + text.size();
    char* o = last;
    *--o = static_cast<char>('0' + hundredths % 10);
    *--o = static_cast<char>('0' + hundredths / 10 % 10);
    *--o = '.';
    std::uint64_t units = hundredths / 100;
    do {
        *--o = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (negative && hundredths != 0)
        *--o = '-';
    return std::string_view(o, static_cast<std::size_t>(last - o));
}

/// The record's number of a value below 1e6 rounded straight to hundredths, where that
/// gives what rounding to eight digits first gives: when the value lies farther from a
/// half hundredth than the eight-digit rounding can move it. Nothing near such a tie.
std::optional<std::string_view> checkNumberDirect(double Value, NumberText& text)
{
    const double magnitude = std::fabs(Value);
    if (magnitude >= 1e6)
        return std::nullopt;
    // Half a unit of the eighth digit, in hundredths: 0.5 * 10^(E - 5) for a value of E
    // digits' magnitude 10^E; nothing from 1e5 on, where the eighth digit is the
    // hundredth itself.
    double shift = 0.0;
    if (magnitude < 1.0) {
        shift = magnitude * 5e-6;
    } else if (magnitude < 1e5) {
        double power = 1.0;
        while (power * 10.0 <= magnitude)
            power *= 10.0;
        shift = power * 5e-6;
    }
    const double x = magnitude * 100.0;
    const double whole = std::floor(x);
    const double fraction = x - whole;
    // Beyond the shift, and beyond what the product itself may be off by.
    if (std::fabs(fraction - 0.5) <= shift + x * 4e-16 + 1e-12)
        return std::nullopt;
    return hundredthsText(static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0), Value < 0, text);
}

/// The record's number worked out from the shortest digits that read back as `Value`
/// (|Value| < 1e8), written at the end of `text`: those digits lie so close to the value
/// that rounding them gives the same as rounding the value itself, except at an exact
/// half. Nothing there.
std::optional<std::string_view> checkNumberFromShortest(double Value, NumberText& text)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::scientific);
    if (ec != std::errc())
        return std::nullopt;
    // "-d.ddde+XX": digits D with the value D * 10^exponent.
    const char* at = buf;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    std::uint64_t digits = 0;
    int count = 0;
    for (; at != end && *at != 'e'; ++at)
        if (*at != '.') {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
            ++count;
        }
    int exponent = 0;
    if (at == end || std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent).ec != std::errc())
        return std::nullopt;
    exponent -= count - 1;
    // Eight significant digits, then two decimals.
    const int cut = count > 8 ? count - 8 : 0;
    const auto eight = roundOff(digits, cut);
    if (!eight)
        return std::nullopt;
    exponent += cut;
    std::uint64_t hundredths = 0;
    if (exponent + 2 >= 0) {
        hundredths = *eight * pow10(exponent + 2);
    } else {
        const auto r = roundOff(*eight, -(exponent + 2));
        if (!r)
            return std::nullopt;
        hundredths = *r;
    }
    return hundredthsText(hundredths, negative, text);
}

/// The record's number, written into `text`.
std::string_view checkNumber(double Value, NumberText& text)
{
    if (!std::isfinite(Value))
        return std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
    char* const begin = text.data();
    if (std::fabs(Value) < 1e8) {
        // Whole numbers (counts, dimensions, strengths) have all their digits already.
        if (Value == std::trunc(Value)) {
            char* end = std::to_chars(begin, begin + text.size(), static_cast<long long>(Value)).ptr;
            end = std::copy_n(".00", 3, end);
            return std::string_view(begin, static_cast<std::size_t>(end - begin));
        }
        if (auto direct = checkNumberDirect(Value, text))
            return *direct;
        if (auto shortest = checkNumberFromShortest(Value, text))
            return *shortest;
    }
    // Locale-free conversions: a host program may have switched the C locale.
    const auto [end, ec] = std::to_chars(begin, begin + text.size(), Value,
                                         std::chars_format::scientific, 7);  // 8 digits
    if (ec != std::errc())
        return "*";
    if (std::fabs(Value) >= 1e8) {
        for (char* c = begin; c != end; ++c)
            if (*c == 'e')
                *c = 'E';
        return std::string_view(begin, static_cast<std::size_t>(end - begin));
    }
    double rounded = Value;
    std::from_chars(begin, end, rounded);
    const std::string fixed = zub::formatFixed(rounded, 2);
    const std::size_t size = std::min(fixed.size(), text.size());
    std::copy_n(fixed.data(), size, begin);
    return std::string_view(begin, size);
}

/// A record's value put together on the stack: the first-results file takes it as one
/// piece, which it keeps more cheaply than several.
class RecordValue {
public:
    RecordValue(std::initializer_list<std::string_view> pieces)
    {
        std::size_t size = 0;
        for (const std::string_view p : pieces)
            size += p.size();
        char* at = room_;
        if (size > sizeof room_) {
            long_.resize(size);
            at = long_.data();
        }
        text_ = std::string_view(at, size);
        for (const std::string_view p : pieces)
            if (!p.empty()) {
                std::memcpy(at, p.data(), p.size());
                at += p.size();
            }
    }
    RecordValue(const RecordValue&) = delete;
    RecordValue& operator=(const RecordValue&) = delete;

    std::string_view text() const { return text_; }

private:
    char room_[240];
    std::string long_;
    std::string_view text_;
};

}  // namespace

std::string CheckNumber(double Value)
{
    NumberText text;
    return std::string(checkNumber(Value, text));
}

void WriteCheckText(std::string_view Key, std::string_view Text, zub::IniFile& Ini)
{
    Ini.setValue(CurrentSection, Key, Text);
}

void WriteCheckValue(std::string_view Key, std::string_view Formula, std::string_view Unit,
                     zub::IniFile& Ini, double Value)
{
    NumberText number;
    const RecordValue value{Formula, " = ", checkNumber(Value, number), " ", Unit};
    Ini.setValue(CurrentSection, Key, value.text());
    // Forces and moments the checks record are resistances.
    if (Unit == "kN" || Unit == "kNm")
        GuardResistance(Formula, Value, Unit);
}

void WriteCheckInt(std::string_view Key, std::string_view Formula, long long Value,
                   zub::IniFile& Ini)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    const RecordValue value{Formula, " = ", std::string_view(digits, static_cast<std::size_t>(end - digits))};
    Ini.setValue(CurrentSection, Key, value.text());
}

void WriteCheckString(std::string_view Key, std::string_view Formula, std::string_view /*Unit*/,
                      zub::IniFile& Ini, std::string_view Text)
{
    const RecordValue value{Formula, " = ", Text};
    Ini.setValue(CurrentSection, Key, value.text());
}

void KeepGoverningCheck(double Value)
{
    GuardResistance("F#DRd#d", Value / 1000.0, "kN");
    if (Value < GoverningResistance) {
        GoverningCheck = CurrentSection;
        GoverningResistance = Value;
    }
}

}  // namespace simple

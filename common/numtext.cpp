#include "numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zub {

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string_view trim(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return first == last ? std::string_view() : text.substr(first, last - first);
}

std::string visibleText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\t')
            out += "<tab>";
        else
            out += (u >= 32 && u != 127) ? c : '?';
    }
    return out;
}

std::vector<std::string_view> splitItems(std::string_view text, char separator)
{
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const auto cut = text.find(separator, start);
        items.push_back(text.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos)
            return items;
        start = cut + 1;
    }
}

std::optional<double> parseReal(std::string_view text)
{
    const std::string_view t = trim(text);
    if (t.empty())
        return std::nullopt;
    // A number is short: it is read from a copy on the stack with "," made ".".
    char shortCopy[64];
    std::string longCopy;
    char* s = shortCopy;
    if (t.size() > sizeof shortCopy) {
        longCopy.assign(t);
        s = longCopy.data();
    } else {
        std::copy(t.begin(), t.end(), shortCopy);
    }
    char* const end = s + t.size();
    std::replace(s, end, ',', '.');
    const char* begin = s;
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> parseInteger(std::string_view text)
{
    std::string_view s = trim(text);
    if (s.empty())
        return std::nullopt;
    if (s.front() == '+')
        s.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

namespace {

/// The value rounded to d decimals, written in `buf` as "%.*f" writes it, where that is
/// plain from the value scaled by 10^d: its fraction lies clearly off a half, beyond the
/// error of the scaling (a relative 2^-53), so rounding the scaled value rounds the exact
/// one alike. Empty where the scaled value is large or lies at a half: exact rounding
/// decides those (std::to_chars of the value, several times slower).
std::string_view fixedOffHalf(double value, int d, char* buf)
{
    static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (d > 9)
        return {};
    const double scaled = std::fabs(value) * kScale[d];  // |value| 10^d
    if (!(scaled < 1e15))
        return {};
    const auto whole = static_cast<std::uint64_t>(scaled);  // below 10^15: exact
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= scaled * 1e-15 + 1e-300)
        return {};
    std::uint64_t n = whole + (fraction > 0.5 ? 1 : 0);
    const bool minus = value < 0.0 && n != 0;  // a value that rounds to zero has no sign
    // Written from the end of the first 24 characters of `buf` (n has at most 16 digits
    // and d is at most 9: 18 characters with the point and the sign): the d decimals of
    // n, the point, its whole part (at least "0"), the sign.
    char* const end = buf + 24;
    char* at = end;
    for (int i = 0; i < d; ++i, n /= 10)
        *--at = static_cast<char>('0' + n % 10);
    if (d > 0)
        *--at = '.';
    do {
        *--at = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (minus)
        *--at = '-';
    return {at, static_cast<std::size_t>(end - at)};
}

}  // namespace

std::string_view formatFixedInto(double value, int decimals, char* room)
{
    const int d = decimals < 0 ? 0 : decimals;
    if (const std::string_view s = fixedOffHalf(value, d, room); !s.empty())
        return s;  // signed only where it does not round to zero
    const auto [end, ec] = std::to_chars(room, room + kFixedRoom, value, std::chars_format::fixed, d);
    if (ec != std::errc())
        return "*";
    std::string_view s(room, static_cast<std::size_t>(end - room));
    // "-0.00" helps nobody reading a report.
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string_view::npos)
        s.remove_prefix(1);
    return s;
}

std::string formatFixed(double value, int decimals)
{
    char room[kFixedRoom];
    return std::string(formatFixedInto(value, decimals, room));
}

std::string formatShortest(double value)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc())
        return "0";
    return std::string(buf, end);
}

std::string formatField(double value, int width, int decimals)
{
    char room[kFixedRoom];
    const std::string_view s = std::isfinite(value) ? formatFixedInto(value, decimals, room) : std::string_view();
    if (!std::isfinite(value) || static_cast<int>(s.size()) > width)
        return std::string(width, '*');
    std::string field(width - s.size(), ' ');
    field += s;
    return field;
}

std::string formatIntField(long long value, int width)
{
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) > width)
        return std::string(width, '*');
    return std::string(width - s.size(), ' ') + s;
}

std::string toUpperAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = upperAscii(c);
    return s;
}

std::string toLowerAscii(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string figureWithDecimalSign(std::string_view text, char sign)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;  // right-aligned in a field
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    const std::size_t digitsFrom = at;
    while (at < text.size() && digit(text[at]))
        ++at;
    std::size_t point = std::string_view::npos;
    if (at < text.size() && text[at] == '.') {
        point = at++;
        while (at < text.size() && digit(text[at]))
            ++at;
    }
    if (at == digitsFrom || (point != std::string_view::npos && at == point + 1 && point == digitsFrom))
        return std::string(text);  // no digits: no number
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;
        if (exponent < text.size() && digit(text[exponent])) {
            at = exponent;
            while (at < text.size() && digit(text[at]))
                ++at;
        }
    }
    if (at < text.size()) {
        // Only its unit may follow: a blank, then one word that does not begin as a
        // number does ("mm", "N/mm2", "kNm").
        const std::string_view unit = text.substr(at);
        if (unit.size() < 2 || unit[0] != ' ' || digit(unit[1]) || unit[1] == '-' || unit[1] == '+' ||
            unit[1] == '.' || unit.substr(1).find_first_of(" ,") != std::string_view::npos)
            return std::string(text);
    }
    std::string figure(text);
    if (point != std::string_view::npos)
        figure[point] = sign;
    return figure;
}

std::string withValues(std::string_view text, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(text.size() + 32);
    std::size_t next = 0;
    const auto value = [&](std::size_t k) { return k < values.size() ? std::string_view(values[k]) : std::string_view(); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        if (text[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (text[i + 1] == 's') {
            out += value(next++);
            ++i;
        } else {
            // "%<index>:s"
            std::size_t j = i + 1, index = 0;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && index < 1000)
                index = index * 10 + static_cast<std::size_t>(text[j++] - '0');
            if (j > i + 1 && j + 1 < text.size() && text[j] == ':' && text[j + 1] == 's') {
                out += value(index);
                i = j + 1;
            } else {
                out += '%';
            }
        }
    }
    return out;
}

// ------------------------------------------------------------------ figures a user reads

std::string withDecimalSign(std::string_view text, char sign)
{
    std::string out(text);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < out.size(); ++i)
        if (out[i] == '.' && digit(out[i - 1]) && digit(out[i + 1]))
            out[i] = sign;
    return out;
}

double roundedTo(double value, int decimals, bool up)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    return (up ? std::ceil(scaled - 1e-6) : std::floor(scaled + 1e-6)) / scale;
}

std::string formatAtLeast(double value, int decimals)
{
    return formatFixed(roundedTo(value, decimals, true), decimals);
}

std::string formatAtMost(double value, int decimals)
{
    return formatFixed(roundedTo(value, decimals, false), decimals);
}

namespace {

/// `value` to a millionth: what a sum or difference of figures of a few decimals carries
/// beyond that is the noise of a binary fraction.
double toMillionth(double value) { return std::round(value * 1e6) / 1e6 + 0.0; }

}  // namespace

std::string formatRefused(double value, double bound, int decimals)
{
    if (!std::isfinite(value) || std::abs(value) >= 1e15)
        return formatShortest(value);
    // Both to a millionth: 2.2 x 22 = 48.400000000000006 is the 48.4 it is printed as.
    const double v = toMillionth(value);
    bound = toMillionth(bound);
    const int side = v < bound ? -1 : v > bound ? 1 : 0;
    for (int k = std::max(decimals, 0); k < 6; ++k) {
        const std::string text = formatFixed(v, k);
        const double shown = parseReal(text).value_or(v);
        // The figure as written stands where the value stands against its bound.
        if ((shown < bound ? -1 : shown > bound ? 1 : 0) == side)
            return text;
    }
    return formatFixed(v, 6);
}

std::string formatListed(double value)
{
    if (!std::isfinite(value) || std::abs(value) >= 1e15)
        return formatShortest(value);
    return formatShortest(toMillionth(value));
}

std::string formatFactor(double factor, double other, int otherDecimals, int productDecimals)
{
    const double otherShown = parseReal(formatFixed(other, otherDecimals)).value_or(other);
    const std::string product = formatFixed(factor * otherShown, productDecimals);
    if (!std::isfinite(factor) || std::abs(factor) >= 1e15)
        return formatShortest(factor);
    for (int k = 2; k <= 9; ++k) {
        const std::string text = formatFixed(factor, k);
        if (formatFixed(parseReal(text).value_or(factor) * otherShown, productDecimals) == product)
            return text;
    }
    return formatShortest(factor);
}

std::string formatFactor(double factor)
{
    if (!std::isfinite(factor) || std::abs(factor) >= 1e15)
        return formatShortest(factor);
    int k = 2;
    while (k < 9 && factor != 0.0 && std::abs(factor) * std::pow(10.0, k) < 10.0)
        ++k;
    return formatFixed(factor, k);
}

}  // namespace zub

#include "numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

/// `value` with `decimals` (0 to 4) decimals rounded straight from its product with
/// 10^decimals, where that product lies clearly off a tie; nothing near one (or for a
/// value too large), which the general conversion rounds by the exact binary value.
std::optional<std::string> fixedOffTie(double value, int decimals)
{
    constexpr double Scales[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    if (decimals < 0 || decimals > 4 || !(std::fabs(value) < 1e12))
        return std::nullopt;
    const double x = std::fabs(value) * Scales[decimals];
    const double whole = std::floor(x);
    const double fraction = x - whole;
    // Beyond what the product itself may be off by.
    if (std::fabs(fraction - 0.5) <= x * 4e-16 + 1e-12)
        return std::nullopt;
    auto scaled = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
    char buf[40];
    char* const last = buf + sizeof buf;
    char* o = last;
    const bool zero = scaled == 0;
    for (int d = 0; d < decimals; ++d, scaled /= 10)
        *--o = static_cast<char>('0' + scaled % 10);
    if (decimals > 0)
        *--o = '.';
    do {
        *--o = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    // "-0.00" helps nobody reading a report.
    if (value < 0 && !zero)
        *--o = '-';
    return std::string(o, last);
}

}  // namespace

std::string formatFixed(double value, int decimals)
{
    if (auto text = fixedOffTie(value, decimals))
        return std::move(*text);
    char buf[512];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                         decimals < 0 ? 0 : decimals);
    if (ec != std::errc())
        return "*";
    std::string s(buf, end);
    // "-0.00" helps nobody reading a report.
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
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
    std::string s = std::isfinite(value) ? formatFixed(value, decimals) : std::string(width + 1, '*');
    if (static_cast<int>(s.size()) > width)
        return std::string(width, '*');
    return std::string(width - s.size(), ' ') + s;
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
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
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

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace zub

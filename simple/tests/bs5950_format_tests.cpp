// The value patterns of the BS 5950-1 checks are printf patterns: every conversion the
// checks' formatter writes itself must give printf's text to the byte.
#include "bs5950/failuremode.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using simple::BstFormat;

namespace {

/// printf's text of one "f" conversion.
std::string PrintfFixed(const std::string& conv, double v)
{
    // The 512-byte buffer lets snprintf write up to 511 characters; the callers compare only the
    // first 127.
    char buf[512];
    std::snprintf(buf, sizeof buf, conv.c_str(), v);
    return buf;
}

/// printf's text of one "d" conversion of the value rounded, as the patterns mean it.
std::string PrintfWhole(const std::string& conv, double v)
{
    // Only the final conversion letter is swapped for "lld", so flags, width and precision stay as
    // written: "%+5d" becomes "%+5lld" and prints the rounded value as a long long.
    const std::string lld = conv.substr(0, conv.size() - 1) + "lld";
    char buf[512];
    // llround rounds halves away from zero, so 2.5 prints as 3 and -2.5 as -3.
    std::snprintf(buf, sizeof buf, lld.c_str(), static_cast<long long>(std::llround(v)));
    return buf;
}

// The values cover both signed zeros, halfway cases such as 0.125 and 2.5, decimals that lie just
// off a rounding tie, very large and very small magnitudes, both infinities and NaNs of both
// signs.
const double kValues[] = {
    0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, -0.375, 1e-7, -1e-7, -0.04, 0.05, 0.15,
    0.25, 0.35, 2.675, 1.005, 99.95, -99.95, 123.456, -123.456, 9.9999, 1234567.891,
    4503599627370497.5, 1e22, -3e21, 1e300, -1e300, DBL_MAX, DBL_MIN, -DBL_MIN,
    std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN()};

}  // namespace

TEST(BstFormat, FixedConversionsGivePrintfText)
{
    // The patterns mix repeated and clashing flags, zero padding with left alignment, the '#' form
    // and widths or precisions up to 99.
    const char* const conversions[] = {
        "%f", "%.f", "%0.0f", "%0.1f", "%0.2f", "%0.3f", "%.6f", "%.17f", "%.40f", "%8.1f",
        "%-8.1f", "%+0.2f", "% .2f", "%+ .2f", "% +.2f", "%08.2f", "%-08.2f", "%0-8.2f",
        "%#.0f", "%#8.0f", "%#.2f", "%+08.3f", "% 012.1f", "%12f", "%-12f", "%1f", "%99.1f",
        "%.99f", "%0099.1f", "%--+ +#00 10.2f"};
    // Every conversion meets every value, and the expected text is cut to 127 characters, so
    // BstFormat's result must stop at that length too.
    for (const char* conv : conversions)
        for (const double v : kValues)
            EXPECT_EQ(BstFormat(conv, {v}), PrintfFixed(conv, v).substr(0, 127))
                << conv << " of " << v;
}

TEST(BstFormat, WholeConversionsGivePrintfTextOfTheRoundedValue)
{
    const char* const conversions[] = {
        "%d", "%0d", "%5d", "%-5d", "%05d", "%-05d", "%+d", "% d", "%+ d", "%.3d", "%8.3d",
        "%08.3d", "%-8.3d", "%.0d", "%+.0d", "% .0d", "%5.0d", "%-+6d", "%.d", "%#d", "%99d",
        "%.99d"};
    for (const char* conv : conversions)
        for (const double v : kValues)
            EXPECT_EQ(BstFormat(conv, {v}), PrintfWhole(conv, v).substr(0, 127))
                << conv << " of " << v;
}

TEST(BstFormat, PatternTextAroundTheConversions)
{
    struct Case {
        const char* pattern;
        std::initializer_list<double> values;
        const char* expected;
    };
    // These cover a doubled '%', a '%' that starts no conversion, and more or fewer values than
    // conversions.
    const Case cases[] = {
        {"p#D%d#d", {3.0}, "p#D3#d"},
        {" D / b = %0.0f / %0.0f", {406.4, 177.7}, " D / b = 406 / 178"},
        {"  <=>  %0.1f mm #LE %0.1f mm", {10.0, 11.25}, "  <=>  10.0 mm #LE 11.2 mm"},
        {"%0.1f%%", {12.34}, "12.3%"},
        {"50% of %0.1f", {8.0}, "50% of 8.0"},
        {"100 %", {}, "100 %"},
        {"%", {}, "%"},
        {"%0.1f and %0.1f", {1.0}, "1.0 and 0.0"},  // a missing value counts as 0
        {"%1.2.3f", {1.0}, ""},                      // not a conversion of ours: printf's
        {"%5-3f", {1.0}, ""},
        {"%0.1x", {1.0}, "%0.1x"},
        {"no values", {5.0}, "no values"},
    };
    for (const Case& c : cases) {
        std::string expected = c.expected;
        // An empty expected text marks a pattern BstFormat does not parse itself; its result must
        // equal printf's own text of that pattern with the first value.
        if (expected.empty())
            expected = PrintfFixed(c.pattern, *c.values.begin());
        EXPECT_EQ(BstFormat(c.pattern, c.values), expected) << c.pattern;
    }
}

/*
 * Implements the widget-free rules: number text, number reading, the key filter, the common-value
 * add step, colours by state and label placement. QonFloatToStr handles NaN, infinities and the
 * sign itself, then hands the magnitude to general, exponent or fixed. Each of these rounds
 * through toDecimal's significant digits, so no format shows more than Precision significant
 * digits.
 */
#include "qonrules.h"

#include "model/mylib.h"
#include "common/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

/// The number's significant digits rounded to `precision` ("12345" for 1.2345e3) and
/// its decimal exponent (3), from the number's scientific text.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude, int precision)
{
    char buf[64];
    // Scientific form with precision−1 decimals yields exactly precision significant digits,
    // already rounded: 1234.5 at precision 3 gives "1.23e+03", so digits "123" and exponent 3. A
    // failed conversion leaves the digits empty and the exponent 0.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude,
                                         std::chars_format::scientific, precision - 1);
    Decimal d;
    if (ec != std::errc())
        return d;
    const std::string s(buf, end);
    const auto e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits += s[i];
    d.exponent = std::atoi(s.c_str() + e + 1);
    return d;
}

std::string exponentText(int exponent, int minDigits, bool plusSign)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return std::string("E") + (exponent < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

std::string general(double magnitude, int precision, int digits)
{
    Decimal d = toDecimal(magnitude, precision);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    const int wholeDigits = d.exponent + 1;
    // 12345 at precision 4 rounds to digits "1235" with exponent 4, so wholeDigits is 5 and the
    // text is "1.235E4". Below the other bound, 0.0001 still prints plainly but 0.00009 is
    // scientific.
    if (wholeDigits > precision || wholeDigits < -3) {
        std::string s = d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            s += DecimalSeparator + d.digits.substr(1);
        return s + exponentText(d.exponent, std::clamp(digits, 0, 4), false);
    }
    // 0.00123 has exponent −3, so two zeros follow the separator before "123".
    if (d.exponent < 0)
        return std::string("0") + DecimalSeparator + std::string(static_cast<size_t>(-d.exponent - 1), '0') +
               d.digits;
    std::string whole = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(wholeDigits)));
    // 1200 at precision 8 has trimmed digits "12" and exponent 3, so the whole part is padded to
    // "1200".
    whole.append(static_cast<size_t>(wholeDigits) - whole.size(), '0');
    const std::string fraction = d.digits.size() > whole.size() ? d.digits.substr(whole.size()) : "";
    return fraction.empty() ? whole : whole + DecimalSeparator + fraction;
}

std::string exponent(double magnitude, int precision, int digits)
{
    const Decimal d = toDecimal(magnitude, precision);
    std::string s = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        s += DecimalSeparator + d.digits.substr(1);
    // Unlike general, this form always signs the exponent: 1234.5 at precision 3 with Digits 2
    // gives "1.23E+03".
    return s + exponentText(d.exponent, std::clamp(digits, 0, 4), true);
}

std::string fixed(double magnitude, int precision, int digits, bool thousands)
{
    // Digits beyond the precision are not shown as if they were known.
    const Decimal d = toDecimal(magnitude, precision);
    // 123.456789 at precision 4 becomes 123.5 here, so extra decimals print as zeros, not noise.
    const double rounded = std::strtod((d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" +
                                        std::to_string(d.exponent)).c_str(), nullptr);
    std::string s = zub::formatFixed(rounded, std::clamp(digits, 0, 18));
    const auto dot = s.find('.');
    std::string whole = s.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : s.substr(dot + 1);
    if (thousands) {
        // The thousands separator is whichever of "." and "," the decimal separator is not; for
        // "1234567" separators go in at positions 4 and then 1, giving "1,234,567".
        const char separator = DecimalSeparator == ',' ? '.' : ',';
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<size_t>(i), 1, separator);
    }
    return fraction.empty() ? whole : whole + DecimalSeparator + fraction;
}

}  // namespace

std::string QonFloatToStr(double value, TFloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    precision = std::clamp(precision, 1, 15);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0 && format == TFloatFormat::ffGeneral)
        return "0";
    std::string text;
    switch (format) {
    case TFloatFormat::ffGeneral:
        text = general(magnitude, precision, digits);
        break;
    case TFloatFormat::ffExponent:
        text = exponent(magnitude, precision, digits);
        break;
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
        // Fixed forms fall back to general when the whole part needs more digits than the
        // precision, as 1e20 at precision 8.
        if (magnitude != 0.0 && toDecimal(magnitude, precision).exponent + 1 > precision)
            text = general(magnitude, precision, digits);
        else
            text = fixed(magnitude, precision, digits, format == TFloatFormat::ffNumber);
        break;
    }
    // A text of only zeros and separators gets no minus sign, so a negative value that rounds to
    // zero never reads "-0".
    const bool zero = text.find_first_not_of("0.,") == std::string::npos;
    return (value < 0 && !zero) ? "-" + text : text;
}

std::optional<double> QonTextToNumber(std::string_view text)
{
    std::string dotted(text);
    // Both separators are read as the decimal point whatever DecimalSeparator is, so "1,5" and
    // "1.5" give the same number.
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    return zub::parseReal(dotted);
}

char QonKeyFilter(std::string_view editText, char key)
{
    // E and e pass before the float filter so that exponents can be typed; where they stand is not
    // checked here.
    if (key == 'E' || key == 'e')
        return key;
    return FloatKeyFilter(editText, key);
}

TQonAddAction QonAddSet(TQonCommonState& state, bool differs, bool stopWhenNotCommon)
{
    if (stopWhenNotCommon && !state.common)
        return TQonAddAction::Ignore;
    // The first add set after a plain set never blanks, since add is still false: adding 5, 5,
    // then 7 shows 5, keeps it, then blanks.
    const bool blank = state.add && differs;
    if (blank)
        state.common = false;
    else
        state.PlainSet();
    state.add = true;
    return blank ? TQonAddAction::Blank : TQonAddAction::Show;
}

QColor QonQColor(TQonColor color, const QPalette& palette, QPalette::ColorGroup group)
{
    switch (color.kind) {
    case TQonColor::Window:
        return palette.color(group, QPalette::Base);
    case TQonColor::ButtonFace:
        return palette.color(group, QPalette::Button);
    case TQonColor::WindowText:
        return palette.color(group, QPalette::WindowText);
    case TQonColor::InactiveCaption:
        return palette.color(group, QPalette::Mid);
    case TQonColor::Fixed:
        break;
    }
    // A fixed colour is $BBGGRR, so QonRed, 0x0000FF, comes out as red 255, green 0, blue 0.
    return QColor(QonRed8(color), QonGreen8(color), QonBlue8(color));
}

TQonColors QonEditColors(bool common, bool enabled)
{
    if (common)
        return {enabled ? QonWindow : QonButtonFace, QonWindowText};
    return {enabled ? QonSkyBlue : QonSkyBlueDisabled, QonWindowText};
}

TQonColors QonLabeledEditColors(bool common, bool enabled, bool checkedOutOfRange)
{
    if (checkedOutOfRange)
        return enabled ? TQonColors{QonRed, QonWhite} : TQonColors{QonLightRed, QonMaroon};
    return QonEditColors(common, enabled);
}

TQonColor QonChoiceFontColor(bool common, bool enabled)
{
    if (common)
        return QonWindowText;
    return enabled ? QonOlive : QonInactiveCaption;
}

TQonColors QonListColors(bool common, bool enabled, bool autoChosen, bool autoError)
{
    // Disabled takes precedence over the automatic-entry colours; a list that is not common marks
    // the automatic entry only by its blue font.
    if (!enabled)
        return {common ? QonButtonFace : QonSkyBlueDisabled, QonWindowText};
    if (!common)
        return {QonSkyBlue, autoChosen ? QonBlue : QonWindowText};
    if (autoChosen)
        return {QonMoneyGreen, autoError ? QonRed : QonBlue};
    return {QonWindow, QonWindowText};
}

QPoint QonLabelPlace(TLabelPosition position, const QRect& edit, const QSize& label, int spacing)
{
    // Left and right labels are centred vertically on the edit: an edit 21 high and a label 13
    // high put the label 4 pixels below the edit's top.
    const int L = edit.left(), T = edit.top(), W = edit.width(), H = edit.height();
    const int w = label.width(), h = label.height(), s = spacing;
    switch (position) {
    case TLabelPosition::lpAbove:
        return {L, T - h - s};
    case TLabelPosition::lpBelow:
        return {L, T + H + s};
    case TLabelPosition::lpLeft:
        return {L - w - s, T + (H - h) / 2};
    case TLabelPosition::lpRight:
        return {L + W + s, T + (H - h) / 2};
    }
    return {L, T};
}

// The rules of the program's data-entry controls (the Qon controls), kept apart from
// the widgets so that they are tested without one: the text of a number, the keys a
// numeric edit lets through and how it reads what was typed, the common-value sequence
// of "add" sets, the colours by state and where a bound label goes.
//
// Texts are Windows-1252 bytes, as in the language files; the widgets decode them.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------------
// Numbers.

/// How a number is written (the three-letter names of the class library's formats).
enum class TFloatFormat {
    ffGeneral,   //!< shortest text of at most Precision significant digits; scientific
                 //!< when the number is too large for them or below 0.0001
    ffExponent,  //!< d.ddd...E+xx, Precision significant digits, at least Digits
                 //!< exponent digits
    ffFixed,     //!< Digits decimals (general form when the whole part needs more than
                 //!< Precision digits)
    ffNumber,    //!< as ffFixed, with thousands separators
};

/// The number as the edit shows it, with the program's decimal separator
/// (`DecimalSeparator`). Precision is taken in 1..15, Digits in 0..4 for exponents and
/// 0..18 for decimals.
std::string QonFloatToStr(double value, TFloatFormat format, int precision, int digits);

/// What a numeric edit makes of its text on Enter or on leaving it: every "," reads as
/// ".", blanks around the number are allowed. Nothing when the text is not a number.
std::optional<double> QonTextToNumber(std::string_view text);

/// The key filter of numeric edits: "," and "." become the decimal separator (refused
/// when the text already holds one); backspace, "+", "-", "0".."9", "E", "e" and the
/// separator pass; every other character gives 0 (refused, with a beep). `editText`
/// is the text as it stands once a selection that the key replaces is removed.
char QonKeyFilter(std::string_view editText, char key);

/// The number of a numeric edit and how it is written.
struct TQonNumber {
    double AsReal = 0.0;
    int Digits = 1;
    int Precision = 8;
    TFloatFormat Format = TFloatFormat::ffGeneral;
    double MinValue = -1e200;
    double MaxValue = 1e200;

    std::string Text() const { return QonFloatToStr(AsReal, Format, Precision, Digits); }
    bool OutOfRange(double value) const { return value < MinValue || value > MaxValue; }
    /// The value brought into MinValue..MaxValue.
    double Limited(double value) const
    {
        return value < MinValue ? MinValue : (value > MaxValue ? MaxValue : value);
    }
};

// ---------------------------------------------------------------------------------
// Common values of several objects.

/// The common-value state of one control: whether the value shown is common to every
/// object of the sequence so far, and whether an "add" set has been made since the
/// last plain set.
struct TQonCommonState {
    bool common = true;
    bool add = false;

    /// A plain set (or a commit by the user) starts a new sequence.
    void PlainSet()
    {
        common = true;
        add = false;
    }
};

/// What an "add" set does with the control.
enum class TQonAddAction {
    Ignore,  //!< the control already shows that the values differ
    Show,    //!< the value is shown, as by a plain set
    Blank,   //!< the values differ: the control is blanked and not common
};

/// One "add" set: `differs` tells whether the value differs from the one shown. Edits
/// and the check box stop at a control that is not common (`stopWhenNotCommon`); the
/// radio group and the list compare with their blank index instead. Updates the state.
TQonAddAction QonAddSet(TQonCommonState& state, bool differs, bool stopWhenNotCommon);

// ---------------------------------------------------------------------------------
// Colours.

/// A colour of the controls: one of the system colours, or a fixed colour given in
/// the class library's $BBGGRR order.
struct TQonColor {
    enum Kind { Window, ButtonFace, WindowText, InactiveCaption, Fixed };
    Kind kind = Window;
    std::uint32_t bgr = 0;  //!< with Fixed: $BBGGRR

    static constexpr TQonColor Rgb(std::uint32_t bbggrr) { return {Fixed, bbggrr}; }
    friend bool operator==(const TQonColor&, const TQonColor&) = default;
};

inline constexpr TQonColor QonWindow{TQonColor::Window, 0};
inline constexpr TQonColor QonButtonFace{TQonColor::ButtonFace, 0};
inline constexpr TQonColor QonWindowText{TQonColor::WindowText, 0};
inline constexpr TQonColor QonInactiveCaption{TQonColor::InactiveCaption, 0};
inline constexpr TQonColor QonSkyBlue = TQonColor::Rgb(0xF0CAA6);
inline constexpr TQonColor QonSkyBlueDisabled = TQonColor::Rgb(0xBADADC);
inline constexpr TQonColor QonRed = TQonColor::Rgb(0x0000FF);
inline constexpr TQonColor QonBlue = TQonColor::Rgb(0xFF0000);
inline constexpr TQonColor QonWhite = TQonColor::Rgb(0xFFFFFF);
inline constexpr TQonColor QonLightRed = TQonColor::Rgb(0xA4A4FF);
inline constexpr TQonColor QonMaroon = TQonColor::Rgb(0x000080);
inline constexpr TQonColor QonOlive = TQonColor::Rgb(0x408080);
inline constexpr TQonColor QonMoneyGreen = TQonColor::Rgb(0xC0DCC0);

/// Red, green and blue of a fixed colour ($BBGGRR: red is the low byte).
constexpr int QonRed8(TQonColor c) { return static_cast<int>(c.bgr & 0xFF); }
constexpr int QonGreen8(TQonColor c) { return static_cast<int>((c.bgr >> 8) & 0xFF); }
constexpr int QonBlue8(TQonColor c) { return static_cast<int>((c.bgr >> 16) & 0xFF); }

struct TQonColors {
    TQonColor background;
    TQonColor font;
    friend bool operator==(const TQonColors&, const TQonColors&) = default;
};

/// The colour on screen: system colours from `palette` in colour group `group`.
/// The inactive-caption colour, which a Qt palette does not hold, is its mid tone.
QColor QonQColor(TQonColor color, const QPalette& palette, QPalette::ColorGroup group);

/// Text and numeric edits.
TQonColors QonEditColors(bool common, bool enabled);
/// The labelled numeric edit: red while a checked range is broken.
TQonColors QonLabeledEditColors(bool common, bool enabled, bool checkedOutOfRange);
/// Font colour of the check box and the radio group.
TQonColor QonChoiceFontColor(bool common, bool enabled);
/// The drop-down list; `autoChosen` when its automatic entry is the chosen one,
/// `autoError` when that entry reported an error.
TQonColors QonListColors(bool common, bool enabled, bool autoChosen, bool autoError);

// ---------------------------------------------------------------------------------
// Bound labels.

enum class TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

/// Top-left corner of a label of `label` size bound to an edit with bounds `edit`,
/// `spacing` pixels away from it.
QPoint QonLabelPlace(TLabelPosition position, const QRect& edit, const QSize& label,
                     int spacing);

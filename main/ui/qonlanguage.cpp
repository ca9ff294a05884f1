/*
 * Builds captions, hints, the range hint and the out-of-range message from a control's language
 * value, reading the INI file afresh on every call. Each public method returns nothing while the
 * binding is off. It returns a fixed problem text when section, key or file name is empty or the
 * file cannot be opened, and only then reads the value. QonValuePart splits the value at vertical
 * bars, and dropChars strips accelerator and line-break marks before the unit and colon are
 * appended.
 */
#include "qonlanguage.h"

#include "common/files.h"
#include "common/ini.h"
#include "model/mylib.h"

#include <algorithm>

namespace {

constexpr const char* NotSpecified = "Section or Key or LanguageFileName not specified";
constexpr const char* NotFound = "LanguageFileName not found";
constexpr const char* KeyNotFound = "Section or key not found";
constexpr const char* QonSection = "Qon_Components";
constexpr const char* ValidRangeDefault = "Valid range between %0.0n and %0.0n";

/// The language file, found without regard to the case of its name; a "\" in the
/// name separates folders. Nothing when it does not exist or cannot be read.
std::optional<zub::IniFile> openLanguageFile(const std::string& fileName)
{
    std::string path = fileName;
    std::replace(path.begin(), path.end(), '\\', '/');
    const auto slash = path.rfind('/');
    // A bare name is looked up in the current folder; a name right under the root, as "/uk.plf",
    // keeps "/" as its folder rather than an empty one.
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || !zub::fileExistsNoCase(dir, name))
        return std::nullopt;
    zub::IniFile file;
    // A file that exists but fails to load is treated as not found.
    if (!file.load(zub::findFileNoCase(dir, name)))
        return std::nullopt;
    return file;
}

/// `format` filled with the two range limits (no decimals, thousands separators); a
/// language text whose placeholders do not fit two numbers falls back to `fallback`.
std::string formatRange(const std::string& format, const char* fallback, double minValue,
                        double maxValue)
{
    const std::vector<TFormatArg> args{minValue, maxValue};
    // When CheckedFormat rejects the language text for two numbers, the fallback format is tried;
    // if that fails too, the fallback text is returned unformatted.
    if (auto text = CheckedFormat(format, args, DecimalSeparator))
        return *text;
    return CheckedFormat(fallback, args, DecimalSeparator).value_or(fallback);
}

std::string dropChars(std::string_view text, std::string_view drop, char hashTo)
{
    std::string out;
    // With a nonzero hashTo every "#" becomes hashTo even if drop lists it, so
    // QonHintText("Long#line&s") gives "Long\nlines"; with hashTo zero, "#" obeys the drop list.
    for (char c : text) {
        if (c == '#' && hashTo)
            out += hashTo;
        else if (drop.find(c) == std::string_view::npos)
            out += c;
    }
    return out;
}

}  // namespace

std::string QonValuePart(std::string_view value, int part)
{
    std::string_view rest = value;
    // At most two bars are skipped, because part 3 takes the rest: for "A|B|C|D" part 2 gives "B"
    // and part 3 gives "C|D". When a bar is missing early, the remainder is returned, so part 2 of
    // "A" is "A".
    for (int i = 1; i < std::min(part, 3); ++i) {
        const auto bar = rest.find('|');
        if (bar == std::string_view::npos)
            return std::string(rest);
        rest.remove_prefix(bar + 1);
    }
    if (part >= 3)
        return std::string(rest);
    return std::string(rest.substr(0, rest.find('|')));
}

std::string QonAfterFirstBar(std::string_view value)
{
    const auto bar = value.find('|');
    return std::string(bar == std::string_view::npos ? value : value.substr(bar + 1));
}

std::string QonCaptionText(std::string_view text) { return dropChars(text, "&#", '\0'); }

std::string QonHintText(std::string_view text) { return dropChars(text, "&", '\n'); }

std::string QonUnitCaption(std::string_view caption, std::string_view siUnit, bool withoutColon)
{
    std::string text(caption);
    if (!siUnit.empty())
        text += " [" + std::string(siUnit) + "]";
    if (!withoutColon)
        text += ":";
    return text;
}

std::optional<TQonCaption> TLanguageQon::Caption(TQonCaptionKind kind, std::string_view siUnit) const
{
    if (!useLanguage_)
        return std::nullopt;
    if (section_.empty() || key_.empty() || languageFileName_.empty())
        return TQonCaption{NotSpecified, std::nullopt};
    const auto file = openLanguageFile(languageFileName_);
    if (!file)
        return TQonCaption{NotFound, std::nullopt};
    // A missing key yields the KeyNotFound text as the value, so the problem shows in the
    // caption's place.
    const std::string value = file->readString(section_, key_, KeyNotFound);
    // The hint of a labelled edit is always part 2, whatever CaptionType picks for the caption.
    const int part = captionType_ == TCaptionType::UseShortHint  ? 2
                     : captionType_ == TCaptionType::UseLongHint ? 3
                                                                 : 1;
    switch (kind) {
    case TQonCaptionKind::LabeledEdit:
        return TQonCaption{QonUnitCaption(QonCaptionText(QonValuePart(value, part)), siUnit, withoutColon_),
                           QonHintText(QonValuePart(value, 2))};
    case TQonCaptionKind::Label:
        return TQonCaption{QonUnitCaption(QonValuePart(value, part), siUnit, withoutColon_), std::nullopt};
    case TQonCaptionKind::CheckBox:
        // A check box's hint is everything after the first bar, short and long hint together; a
        // Label keeps "&" and "#" as they stand.
        return TQonCaption{QonValuePart(value, 1), QonHintText(QonAfterFirstBar(value))};
    case TQonCaptionKind::RadioGroup:
        return TQonCaption{QonValuePart(value, 1), std::nullopt};
    }
    return std::nullopt;
}

std::optional<TLanguageQon::RangeHint> TLanguageQon::MinMaxHint(double minValue, double maxValue)
{
    if (!useLanguage_)
        return std::nullopt;
    if (minMaxHintSection_.empty() || languageFileName_.empty())
        return RangeHint{{}, std::string("MinMax: ") + NotSpecified};
    const auto file = openLanguageFile(languageFileName_);
    if (!file)
        return RangeHint{{}, std::string("MinMax: ") + NotFound};
    // Storing the default key here is why MinMaxHint is not const; later calls and MinMaxHintKey()
    // then see "ValidRangeFloat".
    if (minMaxHintKey_.empty())
        minMaxHintKey_ = "ValidRangeFloat";
    const std::string value =
        file->readString(minMaxHintSection_, minMaxHintKey_, std::string("MinMax: ") + KeyNotFound);
    return RangeHint{QonValuePart(formatRange(value, ValidRangeDefault, minValue, maxValue), 1),
                     std::nullopt};
}

std::optional<std::string> TLanguageQon::RangeMessage(double minValue, double maxValue,
                                                      std::string_view siUnit) const
{
    if (!useLanguage_)
        return std::nullopt;
    if (section_.empty() || key_.empty() || languageFileName_.empty())
        return NotSpecified;
    const auto file = openLanguageFile(languageFileName_);
    if (!file)
        return NotFound;
    std::string message;
    // The field is named by part 1 of the control's value, cleaned of "&" and "#"; an empty
    // caption leaves the quoted name out.
    const std::string caption = QonCaptionText(QonValuePart(file->readString(section_, key_), 1));
    if (!caption.empty())
        message = "'" + caption + "': ";
    message += QonValuePart(file->readString(QonSection, "MinMaxErrorMessage", "Invalid data input."), 1);
    message += "\n";
    // With the built-in texts, a caption "Length", range 0..100 and unit "mm" give "'Length':
    // Invalid data input.", a line feed, then "Valid range between 0 and 100 mm.".
    const std::string range = QonValuePart(file->readString(QonSection, "ValidRangeFloat", ValidRangeDefault), 1);
    message += formatRange(range, ValidRangeDefault, minValue, maxValue);
    if (!siUnit.empty())
        message += " " + std::string(siUnit);
    return message + ".";
}

std::string QonMinMaxErrorText(const zub::IniFile& source, double minValue, double maxValue)
{
    // Unlike ValidRangeDefault, this fallback carries its own full stop, since nothing is appended
    // to it here.
    const char* fallback = "Valid range between %0.0n and %0.0n.";
    return formatRange(source.readString(QonSection, "MinMaxError", fallback), fallback, minValue, maxValue);
}

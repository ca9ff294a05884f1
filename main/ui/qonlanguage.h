// The language binding of the data-entry controls: which INI language file, section
// and key give a control its caption and hint, and the texts made from that value
// (caption with its unit and colon, hints, the range hint and the range message).
//
// A problem with the file never raises an error: a fixed text names it in the
// caption's place. Texts are Windows-1252 bytes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zub { class IniFile; }

/// Which part of the language value a caption takes.
enum class TCaptionType { UseCaption, UseShortHint, UseLongHint };

/// The kinds of controls whose caption comes from a language value.
enum class TQonCaptionKind { LabeledEdit, Label, CheckBox, RadioGroup };

/// A caption and the hint of the control that goes with it.
struct TQonCaption {
    std::string caption;
    std::optional<std::string> hint;  //!< nothing where the control takes no hint
};

class TLanguageQon {
public:
    /// Called after every change of a property: the owner control reads its caption
    /// again.
    std::function<void()> OnChange;

    const std::string& LanguageFileName() const { return languageFileName_; }
    const std::string& Section() const { return section_; }
    const std::string& Key() const { return key_; }
    bool UseLanguage() const { return useLanguage_; }
    const std::string& MinMaxHintSection() const { return minMaxHintSection_; }
    const std::string& MinMaxHintKey() const { return minMaxHintKey_; }
    bool WithoutColon() const { return withoutColon_; }
    TCaptionType CaptionType() const { return captionType_; }

    void SetLanguageFileName(const std::string& value) { set(languageFileName_, value); }
    void SetSection(const std::string& value) { set(section_, value); }
    void SetKey(const std::string& value) { set(key_, value); }
    void SetUseLanguage(bool value) { set(useLanguage_, value); }
    void SetMinMaxHintSection(const std::string& value) { set(minMaxHintSection_, value); }
    void SetMinMaxHintKey(const std::string& value) { set(minMaxHintKey_, value); }
    void SetWithoutColon(bool value) { set(withoutColon_, value); }
    void SetCaptionType(TCaptionType value) { set(captionType_, value); }

    /// The caption (and hint) of a control of `kind` with the unit `siUnit` (labels
    /// and labelled edits only); nothing unless `UseLanguage`.
    std::optional<TQonCaption> Caption(TQonCaptionKind kind, std::string_view siUnit = {}) const;

    /// The range hint of a labelled numeric edit for `minValue`..`maxValue`; nothing
    /// unless `UseLanguage`. A missing hint key is stored as "ValidRangeFloat" first.
    /// `labelText` is set when the binding is incomplete: the label then shows the
    /// problem.
    struct RangeHint {
        std::string statusText;
        std::optional<std::string> labelText;
    };
    std::optional<RangeHint> MinMaxHint(double minValue, double maxValue);

    /// The message for an out-of-range entry: the control's caption in quotes, the
    /// invalid-input text, a line feed, the valid range with `siUnit` and a full stop;
    /// nothing unless `UseLanguage`.
    std::optional<std::string> RangeMessage(double minValue, double maxValue,
                                            std::string_view siUnit) const;

private:
    template <class T>
    void set(T& field, const T& value)
    {
        field = value;
        if (OnChange)
            OnChange();
    }

    std::string languageFileName_ = ".\\_Bin\\uk.plf";
    std::string section_;
    std::string key_;
    bool useLanguage_ = false;
    std::string minMaxHintSection_ = "Qon_Components";
    std::string minMaxHintKey_;
    bool withoutColon_ = false;
    TCaptionType captionType_ = TCaptionType::UseCaption;
};

/// Part `part` (1..3) of a language value "caption|short hint|long hint": the first
/// parts end at a vertical bar, the last takes the rest; a part that is missing gives
/// the whole remaining value.
std::string QonValuePart(std::string_view value, int part);
/// Everything after the first vertical bar; the whole value when it has none.
std::string QonAfterFirstBar(std::string_view value);
/// A caption for display: "&" and "#" dropped.
std::string QonCaptionText(std::string_view text);
/// A hint for display: "&" dropped, "#" becomes a line feed.
std::string QonHintText(std::string_view text);
/// " [unit]" appended when the unit is set, then ":" unless `withoutColon`.
std::string QonUnitCaption(std::string_view caption, std::string_view siUnit, bool withoutColon);

/// The alternative range message of the plain numeric edit, from [Qon_Components]
/// `MinMaxError` of `source`.
std::string QonMinMaxErrorText(const zub::IniFile& source, double minValue, double maxValue);

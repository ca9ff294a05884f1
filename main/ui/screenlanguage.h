// The screen language: one language file gives every window its captions, menus,
// buttons and hints. Switching the language opens the new file and asks every window
// that is there to take its texts again, so the new language shows at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QString>

class QObject;
class QWidget;

/// A field that shows a number with the screen's decimal separator: every such field
/// shows its number anew when the screen language changes.
class TScreenNumber {
public:
    virtual ~TScreenNumber() = default;
    /// Shows the number held anew; a field being typed in keeps the user's text.
    virtual void ReshowNumber() = 0;
};

/// Opens the language file at `path` as the program language and applies its texts to
/// every registered window. A missing file makes every control show its default
/// text ("ERROR in " + path), which shows the gap on screen; nothing is reported.
void ApplyScreenLanguage(const std::string& path);

/// The locale name of Qt's translations for a program-language code: "en" for "UK",
/// the code in lower case otherwise ("de" for "DE").
QString QtLocaleOfLanguage(const std::string& code);

/// A window's part in `ApplyScreenLanguage`: `apply` sets its texts. The registration
/// ends when `window` is destroyed.
void RegisterScreenLanguage(QObject* window, std::function<void()> apply);

/// The value of [section] key of the program language as it stands (a caption, hint
/// or title; no "#" or "&" handling), the default text when missing.
std::string ScreenValue(std::string_view section, std::string_view key);

/// Every top-level window whose object name begins with "Frm" (any case) gets the
/// "Tag" property 0, so windows that take their captions on their first show take
/// them again.
void ResetWindowTags();

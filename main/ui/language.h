// Language files: "<code>.plf" (screen texts) and "<code>.olf" (report texts) in the
// program directory, INI texts named by a two-letter code. `TLanguage` reads captions
// and hints of one file with numbered error messages; `ScanLanguageFiles` lists the
// screen languages there are.
#pragma once

#include <string>
#include <vector>

class QObject;

struct TLanguageData {
    std::string Code;          //!< upper-case file name without extension
    std::string LanguageName;  //!< [Settings] Language, "ERROR in " + file name when missing
    std::string DisplayName;   //!< LanguageName + " (" + Code + ")"
    std::string FileName;      //!< full path
};

/// The languages found by the last `ScanLanguageFiles`.
std::vector<TLanguageData>& LanguageList();

/// Lists every "??.plf" of the program directory (two characters before ".plf", the
/// extension in any case), in name order.
void ScanLanguageFiles();

namespace zub { class IniFile; }

class TLanguage {
public:
    explicit TLanguage(const std::string& code);
    ~TLanguage();
    TLanguage(const TLanguage&) = delete;
    TLanguage& operator=(const TLanguage&) = delete;

    /// Chooses the language `code` of the list and opens its file (messages L001, L002).
    void SetLanguage(const std::string& code);
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    bool Quiet() const { return quiet_; }

    /// The text of [section] key; the file's error text when missing (messages L003,
    /// L004 unless quiet).
    std::string ReadText(const std::string& section, const std::string& key);
    /// The part of the text before the first "|" (all of it without one).
    std::string ReadCaption(const std::string& section, const std::string& key);
    /// The part after the first "|", cut before a second one (all of it without one).
    std::string ReadHint(const std::string& section, const std::string& key);
    /// Caption and hint of a button, tool button, action or menu item from the
    /// [ButtonMenu] entry `key`; "..." follows the caption when the control's "Tag"
    /// property is not 0.
    void ApplyToControl(QObject* control, const std::string& key);

    const TLanguageData& Language() const { return language_; }
    const std::string& ErrorText() const { return errorText_; }

private:
    void message(const std::string& text) const;

    std::string errorText_;
    bool quiet_ = false;
    zub::IniFile* file_ = nullptr;
    TLanguageData language_;
};

/// The caption part of a "caption|hint" value and its hint part.
std::string CaptionPart(const std::string& value);
std::string HintPart(const std::string& value);

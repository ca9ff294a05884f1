/*
 * Lists the two-letter ".plf" files of the program directory in one shared list, and reads screen
 * texts from the file of one chosen language. `ScanLanguageFiles` has to fill that list before a
 * `TLanguage` is built or set, or it falls back to "UK". The file's own [Settings] PlfError text
 * is the default for every read. A value equal to it counts as missing, and that drives messages
 * L003 and L004. Values of the form "caption|hint" are split by `CaptionPart` and `HintPart`.
 */
#include "language.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <QAbstractButton>
#include <QAction>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string formatPath(const std::string& format, const std::string& path)
{
    // The file's own error text is a format with one "%s"; anything else in it is
    // shown as it stands rather than trusted as a format.
    if (auto text = CheckedFormat(format, {path}))
        return *text;
    return format;
}

}  // namespace

std::vector<TLanguageData>& LanguageList()
{
    // One list for the whole program, built on first call and refilled in place by each scan.
    static std::vector<TLanguageData> list;
    return list;
}

void ScanLanguageFiles()
{
    auto& list = LanguageList();
    list.clear();
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a directory that cannot be read gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(AppDir, ec)) {
        const std::string name = entry.path().filename().string();
        // Six characters means two before ".plf", as in "de.plf" or "DE.PLF"; directories and
        // other non-regular entries are skipped.
        if (name.size() == 6 && zub::toUpperAscii(name.substr(2)) == ".PLF" && entry.is_regular_file(ec))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        zub::IniFile ini;
        ini.load(AppDir + name);
        TLanguageData d;
        d.Code = zub::toUpperAscii(name.substr(0, 2));
        // The missing-name default keeps the entry listed, so its file can still be chosen.
        d.LanguageName = ini.readString("Settings", "Language", "ERROR in " + name);
        d.DisplayName = d.LanguageName + " (" + d.Code + ")";
        d.FileName = AppDir + name;
        list.push_back(std::move(d));
    }
}

std::string CaptionPart(const std::string& value)
{
    // With no "|", find gives npos and the whole value is kept: "Save|Saves the file" gives
    // "Save".
    return value.substr(0, value.find('|'));
}

std::string HintPart(const std::string& value)
{
    const auto bar = value.find('|');
    if (bar == std::string::npos)
        return value;
    // "A|B|C" gives "B"; "A|" gives an empty hint.
    const std::string rest = value.substr(bar + 1);
    return rest.substr(0, rest.find('|'));
}

TLanguage::TLanguage(const std::string& code)
{
    SetLanguage(code);
}

TLanguage::~TLanguage()
{
    // The object owns `file_`, which is why copying is deleted.
    delete file_;
}

void TLanguage::message(const std::string& text) const
{
    LangMessageDlg(ApplicationTitle, text, TMsgDlgType::mtError, Buttons({mbOK}), 0,
                   language_.FileName);
}

void TLanguage::SetLanguage(const std::string& code)
{
    const auto& list = LanguageList();
    // The search does not stop at a match, so the last entry with the code wins; with no match,
    // `language_` keeps its earlier value.
    for (const TLanguageData& d : list)
        if (zub::toUpperAscii(d.Code) == zub::toUpperAscii(code))
            language_ = d;
    // With no language files listed, "UK" is used whatever code was asked for.
    if (list.empty())
        language_ = {"UK", "English", "English (UK)", AppDir + "uk.plf"};
    if (language_.FileName.empty() || !fs::exists(language_.FileName)) {
        const std::string path =
            language_.FileName.empty() ? AppDir + code + ".plf" : language_.FileName;
        message("Error L001: Language file not.\n'" + path + "'");
        // Once the file is missing, every missing key would fail too, so the later L002 and L003
        // messages are silenced.
        quiet_ = true;
    }
    delete file_;
    file_ = new zub::IniFile;
    // The file's name in any case: "uk.plf" stands for "UK.PLF" too.
    const std::string found = zub::findFileNoCase(zub::parentDir(language_.FileName),
                                                  fs::path(language_.FileName).filename().string());
    file_->load(found);
    const std::string fallback = "Error reading " + language_.FileName + ".";
    const auto plfError = file_->value("Settings", "PlfError");
    if (!plfError && !quiet_)
        message("Error L002: Key not found in language file.\n" + fallback +
                "\nSection=Settings\nKey=PlfError");
    // `errorText_` is both the default of every read and the mark of a missing key.
    errorText_ = plfError ? formatPath(*plfError, language_.FileName) : fallback;
}

std::string TLanguage::ReadText(const std::string& section, const std::string& key)
{
    if (!file_ || section.empty()) {
        // L004 is shown even when quiet.
        message("Runtime error L004\n" + errorText_ + "\nSection=" + section + "\nKey=" + key);
        return errorText_;
    }
    const std::string value = file_->readString(section, key, errorText_);
    // A key whose real text equals the error text is also reported as missing.
    if (!quiet_ && value == errorText_)
        message("Runtime error L003\n" + errorText_ + "\nSection=" + section + "\nKey=" + key);
    return value;
}

std::string TLanguage::ReadCaption(const std::string& section, const std::string& key)
{
    return CaptionPart(ReadText(section, key));
}

std::string TLanguage::ReadHint(const std::string& section, const std::string& key)
{
    return HintPart(ReadText(section, key));
}

void TLanguage::ApplyToControl(QObject* control, const std::string& key)
{
    // Reads [ButtonMenu] directly rather than through `ReadText`, so a missing key reports L004,
    // not L003.
    const std::string value =
        file_ ? file_->readString("ButtonMenu", key, errorText_) : errorText_;
    // A missing "Tag" property reads as 0, so no dots are added.
    const bool dots = control && control->property("Tag").toInt() != 0;
    const QString caption = FromWin1252(CaptionPart(value)) + (dots ? "..." : "");
    const QString hint = FromWin1252(HintPart(value));
    // Controls that are neither buttons nor actions get no text, though a missing key is still
    // reported.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
        button->setToolTip(hint);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(caption);
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    if (!quiet_ && value == errorText_)
        message("Runtime error L004\n" + errorText_ + "\nSection=ButtonMenu\nKey=" + key);
}

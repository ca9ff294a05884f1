#include "settings.h"

#include "model/mylib.h"
#include "model/project.h"
#include "model/settingsfile.h"
#include "model/userpaths.h"
#include "ui/messagebox.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/regularfile.h"
#include "common/numtext.h"

#include <QDir>

#include <cctype>
#include <cstddef>
#include <stdexcept>

const char* const DefaultProfileR = " 900    0    0 1000 1000    0    0  900";
const char* const DefaultProfileG = " 900    0    0  500 1000  500    0  900";
const char* const DefaultProfileB = " 800 1000 1000 1000 1000 1000 1000  800";
const char* const DefaultProfileI = "1000 1000  800  700  900 1000  900 1000";

TSettingsValues& Settings()
{
    static TSettingsValues values;
    return values;
}

namespace {

// An integer key; its default when missing or not a number.
int readInt(const zub::IniFile& ini, const char* section, const char* key, int fallback)
{
    const auto v = ini.value(section, key);
    if (!v)
        return fallback;
    const auto n = zub::parseInteger(*v);
    return n ? static_cast<int>(*n) : fallback;
}

bool readBool(const zub::IniFile& ini, const char* section, const char* key, bool fallback)
{
    return readInt(ini, section, key, fallback ? 1 : 0) != 0;
}

// A real written with "." (the settings' own numbers); its default when not a number.
double readDotReal(const zub::IniFile& ini, const char* section, const char* key,
                   double fallback)
{
    const auto v = ini.value(section, key);
    if (!v)
        return fallback;
    const auto n = zub::parseReal(*v);
    return n ? *n : fallback;
}

// A colour-profile key: eight shares; the default text when missing or malformed.
void readProfile(const zub::IniFile& ini, const std::string& section, const char* key,
                 const char* fallback, std::array<float, 8>& values)
{
    values.fill(0.0f);
    const std::string text = ini.readString(section, key, fallback);
    try {
        ParseMilliValues(text, values.data(), values.size());
    } catch (const std::invalid_argument&) {
        values.fill(0.0f);
        ParseMilliValues(fallback, values.data(), values.size());
    }
}

// A language code as the language files are named: two or three letters ("UK", "DE").
bool isLanguageCode(std::string_view code)
{
    if (code.size() < 2 || code.size() > 3)
        return false;
    for (const char c : code)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The language code of `key`: a value that is no language code is named and English
// taken in its place (a text of any length would name a language file that is none,
// and every caption of the program would show that name).
std::string languageCode(const zub::IniFile& ini, const char* key, const char* fallback, const char* what,
                         bool tell)
{
    const std::string value = ini.readString("Program", key, fallback);
    if (value.empty() || isLanguageCode(value))
        return value;
    if (tell)
            ShowFixedMessage("The settings name '" + ReadableText(value) + "' as the " + what +
                             ", which is no language code. The program takes English (UK) in its place "
                             "and writes it into the settings when it ends.",
                         TMsgDlgType::mtWarning);
    return "UK";
}

// Asks whether a settings file of no text may be replaced by the program's settings;
// the answer that keeps it, No, is the default.
void askToReplaceFileOfNoText(const std::string& path, std::size_t firstByte)
{
    TMessageDialog d = CreateLangMessageDialog(
        ProgramLanguageFilePath(), ApplicationTitle,
        "The settings file '" + path + "' holds no settings: its byte " + std::to_string(firstByte + 1) +
            " is a control character that no text holds, so it is not read.\r\n"
            "Shall the program replace it with its own settings when it saves them?\r\n"
            "Yes: the file is replaced then. No: the file is left as it is, and the settings of "
            "this run are not saved.",
        TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo}));
    d.defaultResult = mrNo;
    if (MessageDialog(d) == mrYes)
        AgreeToReplaceSettingsFile();
}

// Says that the settings file is not read, and that this run's settings are not saved.
void told(const std::string& problem)
{
    ShowFixedMessage(problem + "\r\nThe program goes on with its default settings and does not save them.",
                     TMsgDlgType::mtError);
}

std::string withSlash(std::string dir)
{
    for (char& c : dir)
        if (c == '\\')
            c = '/';
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

// "<Project not specified>", "<Joint not specified>": what stands for no name, never
// a name (no project or joint can be named so).
bool standsForNone(const std::string& name)
{
    return !name.empty() && name.front() == '<';
}

}  // namespace

void ReadSettingsFile(bool again)
{
    zub::IniFile ini;
    // What the start finds at the settings file holds for the run, and is said here,
    // once: a file that is no regular file, far too large or unreadable is neither read
    // nor written; one of no text is not read, and written over only if the user agrees.
    const std::string path = SettingsFilePath();
    std::size_t firstByte = 0;
    switch (OpenSettingsFile(ini, &firstByte)) {
        case TSettingsFile::Missing:
        case TSettingsFile::Read: break;
        case TSettingsFile::NotText: askToReplaceFileOfNoText(path, firstByte); break;
        case TSettingsFile::NotAFile:
            told(zub::fileReadProblem(path, zub::FileRead::NotAFile, zub::kIniFileLimit));
            break;
        case TSettingsFile::TooLarge:
            told(zub::fileReadProblem(path, zub::FileRead::TooLarge, zub::kIniFileLimit));
            break;
        case TSettingsFile::Unreadable:
            told(zub::fileReadProblem(path, zub::FileRead::Failed, zub::kIniFileLimit));
            break;
    }
    auto& s = Settings();

    s.programLanguage = zub::toUpperAscii(languageCode(ini, "ProgramLanguage", "", "program language", !again));
    // Without a language (the welcome dialog asks for one next) what this reading says
    // is said in English; a language whose file is not delivered would show every text
    // as the path of that file, so English is taken in its place, and said.
    if (s.programLanguage.empty()) {
        SetProgramLanguage("UK");
    } else if (!SetProgramLanguage(s.programLanguage)) {
        const std::string named = s.programLanguage;
        s.programLanguage = "UK";
        SetProgramLanguage(s.programLanguage);
        if (!again)
            ShowFixedMessage(LangFormat("Welcome", "LanguageNotDelivered", {named, AppDir}),
                             TMsgDlgType::mtWarning);
    }

    // Reports are written from the output language's file: one the program does not
    // have would stop every calculation, so English is taken in its place, and said.
    s.outputLanguage = languageCode(ini, "OutputLanguage", "UK", "output language", !again);
    if (s.outputLanguage.empty()) {
        s.outputLanguage = "UK";
    } else if (!zub::fileExistsNoCase(AppDir, s.outputLanguage + ".olf")) {
        const std::string named = s.outputLanguage;
        s.outputLanguage = "UK";
        if (!again)
            ShowFixedMessage(LangFormat("Welcome", "OutputLanguageNotDelivered", {named, AppDir}),
                             TMsgDlgType::mtWarning);
    }
    SetOutputLanguage(s.outputLanguage);
    const std::string fallbackDir = DefaultWorkDir();
    WorkDir = withSlash(ini.readString("Program", "WorkDirectory", fallbackDir));
    // Written in UTF-8, as the file system spells them; written by an earlier version
    // in the program's code page, taken as they stand.
    s.selectedProject = ProjectNameOfFile(ini.readString("Program", "Project", ""));
    s.selectedJoint = ProjectNameOfFile(ini.readString("Program", "Joint", ""));
    s.projectNamed = ini.value("Program", "Project") && !standsForNone(s.selectedProject);
    if (standsForNone(s.selectedProject))
        s.selectedProject.clear();
    if (standsForNone(s.selectedJoint))
        s.selectedJoint.clear();

    if (!QDir(QString::fromLocal8Bit(WorkDir.c_str())).exists()) {
        std::string text = LangTextToPlain(LangText("WorkDir", "Error1"));
        text = ReplaceFirst(text, "$D1", "'" + WorkDir + "'");
        text = ReplaceFirst(text, "$D2", "'" + fallbackDir + "'");
        if (!again)
            LangMessageDlg(ApplicationTitle, text, TMsgDlgType::mtInformation, Buttons({mbOK}), 0,
                           ProgramLanguageFilePath());
        WorkDir = fallbackDir;
    }

    s.ifMode = readBool(ini, "Program", "IF-Mode", false);
    s.relWidthLeft = readInt(ini, "Desktop", "RelWidthLeft", 40) / 100.0;
    s.relHeightLeftTop = readInt(ini, "Desktop", "RelHeightLeftTop", 50) / 100.0;
    s.panLeftTop = readInt(ini, "Desktop", "PanLeftTop", 1);
    s.panRight = readInt(ini, "Desktop", "PanRight", 2);
    s.panLeftBottom = readInt(ini, "Desktop", "PanLeftBottom", 3);
    s.address = ini.readString("Settings", "Address", "");

    s.gammaM0 = readDotReal(ini, "CalcMod", "GammaM0", 1.1);
    s.gammaM1 = readDotReal(ini, "CalcMod", "GammaM1", 1.1);
    s.gammaM2 = readDotReal(ini, "CalcMod", "GammaM2", 1.25);
    s.gammaMb = readDotReal(ini, "CalcMod", "GammaMb", 1.25);
    s.gammaMw = readDotReal(ini, "CalcMod", "GammaMw", 1.25);

    s.colourProfile = ini.readString("Desktop", "Profile", "Zub");
    // A chosen profile that was deleted since (or a file edited by hand) leaves the
    // drawings in the default colours, and the user is told why they changed.
    if (s.colourProfile != "Zub" && !ini.hasSection("ColProf_" + s.colourProfile)) {
        if (!again)
            LangMessageDlg(ApplicationTitle,
                           LangFormat("Drawing", "ProfileMissing", {s.colourProfile}),
                           TMsgDlgType::mtInformation, Buttons({mbOK}), 0,
                           ProgramLanguageFilePath());
        s.colourProfile = "Zub";
    }
    const std::string profile = "ColProf_" + s.colourProfile;
    readProfile(ini, profile, "R", DefaultProfileR, s.profileR);
    readProfile(ini, profile, "G", DefaultProfileG, s.profileG);
    readProfile(ini, profile, "B", DefaultProfileB, s.profileB);
    readProfile(ini, profile, "I", DefaultProfileI, s.profileI);

    s.marginL = StrToFloatSafe(ini.readString("PrintOptions", "MarginL", "15"));
    s.marginR = StrToFloatSafe(ini.readString("PrintOptions", "MarginR", "10"));
    s.marginT = StrToFloatSafe(ini.readString("PrintOptions", "MarginT", "10"));
    s.marginB = StrToFloatSafe(ini.readString("PrintOptions", "MarginB", "10"));
    s.highlightComponents = readBool(ini, "GraphicOptions", "HighlightComponents", true);
}

bool WriteSetting(const std::string& section, const std::string& key, const std::string& value)
{
    return SaveSetting(section, key, value).empty();
}

void ReportSettingsNotWritten(const std::string& why)
{
    // A file that this run leaves alone was said once, at the start.
    if (!why.empty() && SettingsFileKept())
        ShowFixedMessage(why, TMsgDlgType::mtError);
}

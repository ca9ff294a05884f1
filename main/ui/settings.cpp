#include "settings.h"

#include "model/mylib.h"
#include "model/userpaths.h"

#include "common/ini.h"
#include "common/regularfile.h"
#include "common/numtext.h"

#include <QDir>

#include <cctype>
#include <stdexcept>

#include <sys/stat.h>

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

// The start told the user that the settings file is not a regular file and that the
// settings are not saved.
bool refusalTold = false;

std::string withSlash(std::string dir)
{
    for (char& c : dir)
        if (c == '\\')
            c = '/';
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

}  // namespace

void ReadSettingsFile()
{
    zub::IniFile ini;
    // A settings file that is no regular file, or far too large for one, is refused
    // with its message; the program goes on with its defaults.
    const std::string path = SettingsFilePath();
    const zub::FileRead read = zub::loadIniFile(ini, path);
    // One that is not even a file (a device, a FIFO, or a link to one) is also never
    // written over: this start's settings are not saved, which the user hears here, once.
    refusalTold = read == zub::FileRead::NotAFile;
    if (read != zub::FileRead::Read && read != zub::FileRead::Missing)
        ShowFixedMessage(zub::fileReadProblem(path, read, zub::kIniFileLimit) +
                             (refusalTold ? "\r\nThe program goes on with its default settings and does not "
                                            "save them."
                                          : "\r\nThe program goes on with its default settings."),
                         TMsgDlgType::mtError);
    auto& s = Settings();

    s.programLanguage = zub::toUpperAscii(ini.readString("Program", "ProgramLanguage", ""));
    SetProgramLanguage(s.programLanguage);

    s.outputLanguage = ini.readString("Program", "OutputLanguage", "UK");
    SetOutputLanguage(s.outputLanguage);
    const std::string fallbackDir = DefaultWorkDir();
    WorkDir = withSlash(ini.readString("Program", "WorkDirectory", fallbackDir));
    s.selectedProject = ini.readString("Program", "Project", "");
    s.selectedJoint = ini.readString("Program", "Joint", "");

    if (!QDir(QString::fromLocal8Bit(WorkDir.c_str())).exists()) {
        std::string text = LangTextToPlain(LangText("WorkDir", "Error1"));
        text = ReplaceFirst(text, "$D1", "'" + WorkDir + "'");
        text = ReplaceFirst(text, "$D2", "'" + fallbackDir + "'");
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
    zub::IniFile ini;
    const std::string path = SettingsFilePath();
    ini.load(path);
    ini.setValue(section, key, value);
    return ini.save(path);
}

bool SettingsFileRefused()
{
    struct stat st{};
    return ::stat(SettingsFilePath().c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

void ReportSettingsNotWritten()
{
    if (refusalTold && SettingsFileRefused())
        return;
    ShowFixedMessage("The settings file '" + SettingsFilePath() + "' cannot be written.",
                     TMsgDlgType::mtError);
}

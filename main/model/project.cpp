#include "project.h"

#include "mylib.h"
#include "settingsfile.h"
#include "wintext.h"

#include "common/codepage.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/jointbounds.h"
#include "common/numtext.h"
#include "common/regularfile.h"

#include <cerrno>
#include <filesystem>

#ifndef ZUB_VERSION_TEXT
#define ZUB_VERSION_TEXT "0.0.0"
#endif

const char* const DesignCodeNames[4] = {"nil", "Eurocode 3", "DIN 18800", "BS 5950"};
const char* const DesignCodeShortNames[4] = {"nil", "EC3", "DIN", "BS"};

int CalculationCode(int designCode, bool momentJoint)
{
    if (!momentJoint)
        return designCode;
    return designCode == 2 ? 2 : 1;
}

std::string JointTableName;

TProject::TProject() = default;

TProject& Project()
{
    static TProject project;
    return project;
}

std::string JointCaption(const std::string& caption, const std::string& jointId)
{
    if (jointId.empty() || jointId.front() == '<')
        return caption;
    return caption + " [" + jointId + "]";
}

void TProject::changed(bool notify)
{
    modified_ = true;
    if (notify && OnChange)
        OnChange();
}

void TProject::SetName(const std::string& name, bool sayProblems)
{
    if (name == name_)
        return;
    name_ = name;
    currentJoint_ = "<Joint not specified>";
    projectFile_ = ProjectFileOf(WorkDir, name, ".zpf");
    Load(sayProblems);
    jointTableFile_ = ProjectFileOf(WorkDir, name, ".zdf");
    JointTableName = jointTableFile_.substr(WorkDir.size());
}

namespace {

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

/// A number of the project file as a message writes it: the shortest text of its value
/// (1e+308, not 309 digits), or the text itself, cut, where it is no number.
std::string readableNumber(std::string_view text)
{
    if (const auto value = zub::parseReal(text))
        return zub::formatShortest(*value);
    const std::string t(zub::trim(text));
    return t.size() > 24 ? t.substr(0, 24) + "..." : t;
}

/// Why `bytes` read from a project file hold no project; empty when they may.
std::string notAProject(std::string_view bytes, const zub::IniFile& file)
{
    if (zub::trim(bytes).empty())
        return LangText("Project", "FileEmpty");
    for (const char c : bytes)
        if (c == '\0' || (static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n' && c != '\t'))
            return LangText("Project", "FileNotText");
    // A new project's file holds its header line alone until its values are saved.
    const bool fresh = file.sections().empty() && !file.header().empty() &&
                       file.header().front().starts_with(";Zub Project File");
    if (!file.hasSection("Project") && !fresh)
        return LangText("Project", "FileNoProjectSection");
    return {};
}

}  // namespace

std::vector<TProjectFactor> CalculationFactors(const TProject& project, bool momentJoint)
{
    if (momentJoint)
        return project.DesignCode() == 2 ? std::vector<TProjectFactor>{}
                                         : std::vector<TProjectFactor>{{"GammaM0", project.GammaM0()},
                                                                       {"GammaM1", project.GammaM1()},
                                                                       {"GammaMb", project.GammaMb()},
                                                                       {"GammaMw", project.GammaMw()}};
    if (project.DesignCode() == 1)
        return {{"GammaM0", project.GammaM0()}, {"GammaM1", project.GammaM1()},
                {"GammaM2", project.GammaM2()}, {"GammaMb", project.GammaMb()},
                {"GammaMw", project.GammaMw()}};
    // BS 5950-1's design strengths hold their factors: the simple library reads none.
    if (project.DesignCode() == 3)
        return {};
    return {{"GammaMDIN", project.GammaMDIN()}};
}

void TProject::Load(bool sayProblems)
{
    // Defaults of the factors: the settings file's, else the standard values.
    const zub::IniFile settings = LoadSettings();
    const std::string m0 = settings.readString("CalcMod", "GammaM0", "1.1");
    const std::string m1 = settings.readString("CalcMod", "GammaM1", "1.1");
    const std::string m2 = settings.readString("CalcMod", "GammaM2", "1.25");
    const std::string mb = settings.readString("CalcMod", "GammaMb", "1.25");
    const std::string mw = settings.readString("CalcMod", "GammaMw", "1.25");

    // A file that is there but holds no project gives no factor: the defaults would be
    // factors that nobody gave this project.
    zub::IniFile file;
    loadProblems_.clear();
    notAProjectFile_ = false;
    std::string why;
    seen_ = {};
    if (!projectFile_.empty()) {
        seen_ = lookAtFile();
        const std::string& bytes = seen_.bytes;
        const auto read = static_cast<zub::FileRead>(seen_.read);
        if (read == zub::FileRead::Read) {
            file.parse(bytes);
            why = notAProject(bytes, file);
        } else if (read != zub::FileRead::Missing) {
            why = zub::fileReadProblem(projectFile_, read, zub::kIniFileLimit);
        }
        if (!why.empty()) {
            notAProjectFile_ = true;
            file = zub::IniFile();
        }
    }
    title1_ = file.readString("Project", "Title1");
    title2_ = file.readString("Project", "Title2");
    client_ = file.readString("Project", "Client");
    engineer_ = file.readString("Project", "Engineer");
    date_ = file.readString("Project", "Date");
    designCode_ = 0;
    if (const auto code = file.value("Project", "DesignCode")) {
        const int read = StrToIntSafe(*code);
        if (read >= 0 && read <= 3 && zub::parseInteger(*code))
            designCode_ = read;
        else
            loadProblems_.push_back(LangFormat("Project", "DesignCodeOutside", {"DesignCode", readableNumber(*code)}));
    }
    // A project's file that names no code (0, or no key at all) is said at once, as a
    // file that holds no project is: no joint of it is calculated or stored until it
    // names one. A new project's file, its header line alone, has no section yet.
    if (designCode_ == 0 && loadProblems_.empty() && file.hasSection("Project")) {
        const auto code = file.value("Project", "DesignCode");
        loadProblems_.push_back(code ? LangFormat("Project", "DesignCodeNone", {"DesignCode", readableNumber(*code)})
                                     : LangFormat("Project", "DesignCodeMissing", {"DesignCode"}));
    }
    designCodeAssumed_ = StrToIntSafe(file.readString("Project", "DesignCodeAssumed", "0")) != 0;

    // A factor must be a number no project goes beyond: one that is no number is held as
    // 0 (not given), one out of bounds as it stands; the check before a calculation
    // refuses both. Said are those that the project's code takes, all of them while it
    // has none. A BS 5950 project's moment joints take Eurocode 3's factors: those are
    // said where given, while one not given (0, as a handed simple joint of BS 5950 leaves
    // it) is named by the check of a moment joint. Its simple joints take none.
    using zub::bounds::Quantity;
    const auto factor = [&](const char* key, const std::string& fallback) {
        if (notAProjectFile_)
            return 0.0;
        const auto text = file.value("CalcMod", key);
        if (!text)
            return StrToFloatSafe(fallback);
        const bool din = std::string_view(key) == "GammaMDIN";
        const auto value = zub::parseReal(*text);
        const bool taken = designCode_ == 0 || (designCode_ == 2 || designCode_ == 3) == din ||
                           (designCode_ == 3 && !(value && *value == 0.0));
        // A text that is no number ("nan") is held as 0, and said as the 0 that every
        // later message (the check's) names.
        if (taken && !value)
            loadProblems_.push_back(LangFormat("Project", "FactorNoNumber",
                                               {key, readableNumber(*text), zub::bounds::leastText(Quantity::Factor),
                                                zub::bounds::boundText(Quantity::Factor)}));
        else if (taken && (!zub::bounds::within(Quantity::Factor, *value) ||
                           !zub::bounds::notBelowLeast(Quantity::Factor, *value)))
            loadProblems_.push_back(LangFormat("Project", "FactorOutside",
                                               {key, readableNumber(*text), zub::bounds::leastText(Quantity::Factor),
                                                zub::bounds::boundText(Quantity::Factor)}));
        return value.value_or(0.0);
    };
    gammaM0_ = factor("GammaM0", m0);
    gammaM1_ = factor("GammaM1", m1);
    gammaM2_ = factor("GammaM2", m2);
    gammaMb_ = factor("GammaMb", mb);
    gammaMw_ = factor("GammaMw", mw);
    gammaMDIN_ = factor("GammaMDIN", "1.1");

    // Said once, when the project opens, before anything is calculated with it.
    if (sayProblems && notAProjectFile_)
        ShowFixedMessage(LangFormat("Project", "ProjectFileNotRead", {zub::PathAsText(projectFile_), why}),
                         TMsgDlgType::mtError);
    else if (sayProblems && !loadProblems_.empty())
        ShowFixedMessage(LangFormat("Project", "ProjectFileValues",
                                    {zub::PathAsText(projectFile_), joinedLines(loadProblems_)}),
                         TMsgDlgType::mtError);
    if (notAProjectFile_)
        loadProblems_.insert(loadProblems_.begin(), why);

    if (OnChange)
        OnChange();
    modified_ = false;
}

bool TProject::Save()
{
    // Only what the user gave the project is written: a file saved unchanged would take
    // keys it never had and lose its line ends, whether it holds a project, values that no
    // project has, or none at all (then it is written anew once the user gives some).
    if (!modified_) {
        saveError_ = 0;
        return true;
    }
    zub::IniFile file;
    // A file that exists keeps its header line and whatever else stands in it.
    const bool existed = !notAProjectFile_ && file.load(projectFile_);
    if (!existed)
        file.setHeader({ProjectFileHeader()});
    const std::string before = existed ? file.text() : std::string();
    file.setValue("Project", "Title1", title1_);
    file.setValue("Project", "Title2", title2_);
    file.setValue("Project", "Client", client_);
    file.setValue("Project", "Engineer", engineer_);
    file.setValue("Project", "Date", date_);
    file.setInteger("Project", "DesignCode", designCode_);
    if (designCodeAssumed_)
        file.setInteger("Project", "DesignCodeAssumed", 1);
    else
        file.eraseKey("Project", "DesignCodeAssumed");
    file.setValue("CalcMod", "GammaM0", FloatToDotStr(gammaM0_));
    file.setValue("CalcMod", "GammaM1", FloatToDotStr(gammaM1_));
    file.setValue("CalcMod", "GammaM2", FloatToDotStr(gammaM2_));
    file.setValue("CalcMod", "GammaMb", FloatToDotStr(gammaMb_));
    file.setValue("CalcMod", "GammaMw", FloatToDotStr(gammaMw_));
    // A file that holds these values already is left alone: nothing is written that
    // could fail (on a full disk, say) for want of a change.
    saveError_ = 0;
    if (existed && file.text() == before) {
        modified_ = false;
        seen_ = lookAtFile();
        return true;
    }
    // Written under its own name only, as its joint table is: through a link, or into a
    // file of other names, the project's values would go into a file elsewhere.
    if (!file.save(projectFile_, zub::Links::Refuse)) {
        saveError_ = errno != 0 ? errno : EIO;
        return false;
    }
    modified_ = false;
    notAProjectFile_ = false;
    seen_ = lookAtFile();
    return true;
}

TProject::FileSeen TProject::lookAtFile() const
{
    FileSeen seen;
    seen.read = static_cast<int>(zub::readRegularFile(projectFile_, zub::kIniFileLimit, seen.bytes));
    return seen;
}

bool TProject::ReadAgainIfChanged()
{
    if (projectFile_.empty() || modified_)
        return false;
    // A file gone meanwhile gives nothing to read: the project keeps what it holds.
    const FileSeen now = lookAtFile();
    if (now == seen_ || now.read == static_cast<int>(zub::FileRead::Missing))
        return false;
    Load(/*sayProblems=*/false);
    return true;
}

#define ZUB_TEXT_SETTER(Setter, field, notify) \
    void TProject::Setter(const std::string& v) \
    {                                           \
        if (v == field)                         \
            return;                             \
        field = v;                              \
        changed(notify);                        \
    }
ZUB_TEXT_SETTER(SetTitle1, title1_, true)
ZUB_TEXT_SETTER(SetTitle2, title2_, true)
ZUB_TEXT_SETTER(SetClient, client_, false)
ZUB_TEXT_SETTER(SetEngineer, engineer_, false)
ZUB_TEXT_SETTER(SetDate, date_, false)
#undef ZUB_TEXT_SETTER

#define ZUB_FACTOR_SETTER(Setter, field) \
    void TProject::Setter(double v)      \
    {                                    \
        if (v == field)                  \
            return;                      \
        field = v;                       \
        changed(false);                  \
    }
ZUB_FACTOR_SETTER(SetGammaM0, gammaM0_)
ZUB_FACTOR_SETTER(SetGammaM1, gammaM1_)
ZUB_FACTOR_SETTER(SetGammaM2, gammaM2_)
ZUB_FACTOR_SETTER(SetGammaMb, gammaMb_)
ZUB_FACTOR_SETTER(SetGammaMw, gammaMw_)
#undef ZUB_FACTOR_SETTER

void TProject::SetDesignCode(int code)
{
    if (code == designCode_ && !designCodeAssumed_)
        return;
    designCode_ = code;
    designCodeAssumed_ = false;
    changed(true);
}

void TProject::SetCurrentJoint(const std::string& jointId)
{
    currentJoint_ = jointId;
}

std::string DesignCodeProblem(const TProject& project, const char* messageKey)
{
    if (project.DesignCode() >= 1 && project.DesignCode() <= 3)
        return {};
    std::string found;
    for (const std::string& problem : project.LoadProblems())
        found += (found.empty() ? "" : "; ") + problem;
    if (found.empty())
        found = LangText("Project", "NoDesignCode");
    return LangFormat("Project", messageKey, {project.Name(), project.ProjectFile(), found});
}

std::string ProjectFileHeader()
{
    return std::string(";Zub Project File (Version ") + ZUB_VERSION_TEXT +
           "), DO NOT EDIT THIS FILE !";
}

bool CreateProjectFile(const std::string& dir, const std::string& name)
{
    return zub::writeOwnFile(ProjectFileOf(dir, name, ".zpf"), ProjectFileHeader() + "\n", zub::OwnFile::Durable);
}

std::string ProjectFileOf(const std::string& dir, const std::string& name, std::string_view extension)
{
    const std::string named = dir + zub::Win1252AsUtf8(name) + std::string(extension);
    const std::string earlier = dir + name + std::string(extension);
    if (named == earlier)
        return named;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(named, ec)) &&
        std::filesystem::exists(std::filesystem::symlink_status(earlier, ec)))
        return earlier;
    return named;
}

std::string ProjectNameOfFile(const std::string& stem)
{
    return zub::Utf8AsWin1252(stem).value_or(stem);
}

std::string UnkeptInFileName(const std::string& stem)
{
    // A name of other bytes than UTF-8 is one an earlier version wrote in the code page.
    if (!zub::IsUtf8(stem))
        return {};
    return UnkeptCharacters(QString::fromUtf8(stem.data(), static_cast<qsizetype>(stem.size()))).toStdString();
}

std::string FileNameProblem(std::string_view name)
{
    if (name.empty())
        return "The name is empty.";
    // A file system takes a name of 255 bytes; the project's files add their endings
    // (".zdf-journal", ".zdf.old2") and a letter beyond ASCII may take two bytes there.
    if (name.size() > kMostNameCharacters)
        return "The name is " + std::to_string(name.size()) + " characters long; a name holds at most " +
               std::to_string(kMostNameCharacters) + ".";
    if (name == "." || name == "..")
        return "The name \"" + std::string(name) + "\" cannot name a file.";
    for (unsigned char c : name) {
        if (c < 32 || c == 127)
            return "The name holds a control character.";
        if (c == '/' || c == '\\')
            return "The name holds a path separator (\"/\" or \"\\\").";
        if (std::string_view("()*<>?[]{}").find(static_cast<char>(c)) != std::string_view::npos)
            return std::string("The name holds the character \"") + static_cast<char>(c) +
                   "\", which a file name may not hold here.";
    }
    return {};
}

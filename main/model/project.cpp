#include "project.h"

#include "mylib.h"
#include "userpaths.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/regularfile.h"

#include <cerrno>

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

void TProject::SetName(const std::string& name)
{
    if (name == name_)
        return;
    name_ = name;
    currentJoint_ = "<Joint not specified>";
    projectFile_ = WorkDir + name + ".zpf";
    Load();
    jointTableFile_ = WorkDir + name + ".zdf";
    JointTableName = name + ".zdf";
}

void TProject::Load()
{
    // Defaults of the factors: the settings file's, else the standard values.
    zub::IniFile settings;
    settings.load(SettingsFilePath());
    const std::string m0 = settings.readString("CalcMod", "GammaM0", "1.1");
    const std::string m1 = settings.readString("CalcMod", "GammaM1", "1.1");
    const std::string m2 = settings.readString("CalcMod", "GammaM2", "1.25");
    const std::string mb = settings.readString("CalcMod", "GammaMb", "1.25");
    const std::string mw = settings.readString("CalcMod", "GammaMw", "1.25");

    zub::IniFile file;
    if (!projectFile_.empty()) {
        const zub::FileRead read = zub::loadIniFile(file, projectFile_);
        if (read != zub::FileRead::Read && read != zub::FileRead::Missing)
            ShowFixedMessage(zub::fileReadProblem(projectFile_, read, zub::kIniFileLimit),
                             TMsgDlgType::mtError);
    }
    title1_ = file.readString("Project", "Title1");
    title2_ = file.readString("Project", "Title2");
    client_ = file.readString("Project", "Client");
    engineer_ = file.readString("Project", "Engineer");
    date_ = file.readString("Project", "Date");
    designCode_ = StrToIntSafe(file.readString("Project", "DesignCode", "0"));
    designCodeAssumed_ = StrToIntSafe(file.readString("Project", "DesignCodeAssumed", "0")) != 0;

    gammaM0_ = StrToFloatSafe(file.readString("CalcMod", "GammaM0", m0));
    gammaM1_ = StrToFloatSafe(file.readString("CalcMod", "GammaM1", m1));
    gammaM2_ = StrToFloatSafe(file.readString("CalcMod", "GammaM2", m2));
    gammaMb_ = StrToFloatSafe(file.readString("CalcMod", "GammaMb", mb));
    gammaMw_ = StrToFloatSafe(file.readString("CalcMod", "GammaMw", mw));
    gammaMDIN_ = StrToFloatSafe(file.readString("CalcMod", "GammaMDIN", "1.1"));

    if (OnChange)
        OnChange();
    modified_ = false;
}

bool TProject::Save()
{
    zub::IniFile file;
    // A file that exists keeps its header line and whatever else stands in it.
    const bool existed = file.load(projectFile_);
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
        return true;
    }
    if (!file.save(projectFile_)) {
        saveError_ = errno != 0 ? errno : EIO;
        return false;
    }
    modified_ = false;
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

std::string ProjectFileHeader()
{
    return std::string(";Zub Project File (Version ") + ZUB_VERSION_TEXT +
           "), DO NOT EDIT THIS FILE !";
}

bool CreateProjectFile(const std::string& dir, const std::string& name)
{
    return zub::writeFileAtomic(dir + name + ".zpf", ProjectFileHeader() + "\n");
}

std::string FileNameProblem(std::string_view name)
{
    if (name.empty())
        return "The name is empty.";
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

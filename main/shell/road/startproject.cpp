#include "startproject.h"

#include "shell/projman/projectops.h"

#include "model/datmodul.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/table.h"
#include "model/tableconvert.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/simplefile.h"

#include <filesystem>

namespace {

bool exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void setReal(zub::IniFile& project, const char* key, double value)
{
    project.setValue("CalcMod", key, FloatToDotStr(value));
}

/// The project's values from a simple interface file's [Project] section, each read as
/// the simple library reads it (a value up to its first "!"; a missing or unreadable
/// number is 0).
void fromSimpleFile(const std::string& bytes, zub::IniFile& project)
{
    namespace sf = zub::simplefile;
    zub::IniFile file;
    sf::Parse(bytes, file);
    const auto raw = [&file](const char* key) { return sf::RawValue(file, "Project", key).value_or(""); };
    const std::pair<const char*, const char*> texts[] = {
        {"Caption", "Title1"}, {"Subtitle1", "Title2"}, {"Client", "Client"},
        {"Engineer", "Engineer"}, {"Date", "Date"}};
    for (const auto& [from, to] : texts)
        project.setValue("Project", to, std::string(zub::trim(raw(from))));
    project.setInteger("Project", "DesignCode", sf::IntegerRule(raw("DesignCode")).value_or(0));
    for (const char* key : {"GammaM0", "GammaM1", "GammaM2", "GammaMb", "GammaMw"})
        setReal(project, key, sf::NumberRule(raw(key)).value_or(0.0));
}

/// The project's values from a moment interface file: the star lines, then the partial
/// factors of the numbered records (number in columns 1 to 4, value in 6 to 14).
void fromMomentFile(const std::string& bytes, zub::IniFile& project)
{
    const std::vector<std::string> lines = zub::splitLines(bytes);
    const std::pair<const char*, const char*> texts[] = {
        {"*Project1", "Title1"}, {"*Project2", "Title2"}, {"*Client", "Client"},
        {"*Engineer", "Engineer"}, {"*Date", "Date"}};
    for (const auto& [from, to] : texts)
        project.setValue("Project", to, InterfaceLineValue(lines, from));
    const std::string model = InterfaceLineValue(lines, "*Model");
    const int designCode = model == "EC3" ? 1 : model == "DIN" ? 2 : model == "BS" ? 3 : 0;
    if (designCode != 0) {
        project.setInteger("Project", "DesignCode", designCode);
    } else {
        // A project needs a code for its grades and checks: the program's own, which the
        // check then names until the user chooses one.
        project.setInteger("Project", "DesignCode", DefaultDesignCode);
        project.setInteger("Project", "DesignCodeAssumed", 1);
    }
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '*')
            continue;
        const int record = StrToIntSafe(trimmed(line.substr(0, 4)));
        const double value = StrToFloatSafe(trimmed(line.size() > 5 ? line.substr(5, 9) : ""));
        switch (record) {
            case 171: setReal(project, "GammaM0", value); break;
            case 269: setReal(project, "GammaM1", value); break;
            case 172: setReal(project, "GammaMb", value); break;
            case 173: setReal(project, "GammaMw", value); break;
            default: break;
        }
    }
}

std::string projectText(const std::string& key)
{
    return LangText("Welcome", key);
}

}  // namespace

std::string CreateInterfaceProject(const std::string& dir, const std::string& name,
                                   const std::string& path, TInterfaceForm form)
{
    const std::string zpf = ProjectFilePath(dir, name);
    if (!exists(zpf)) {
        std::string bytes;
        if (!zub::readFileBytes(path, bytes))
            return "COMMAND LINE ERROR: Specified input file not found:\r\n'" + path + "'";
        if (!CreateProjectFile(dir, name))
            return "The project file '" + zpf + "' cannot be written.";
        zub::IniFile project;
        project.load(zpf);
        if (form == TInterfaceForm::Simple)
            fromSimpleFile(bytes, project);
        else
            fromMomentFile(bytes, project);
        if (!project.save(zpf))
            return "The project file '" + zpf + "' cannot be written.";
    }
    if (!exists(JointTablePath(dir, name))) {
        try {
            CreateJointTable(dir, name + ".zdf");
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    return {};
}

bool OpenStartProject(TStartState& s, const std::function<void(const std::string&)>& splash)
{
    TTable& table = DM().Joint;
    const std::string name = s.selectedProject;
    if (name.empty() || !IsValidFileNamePart(name) || !exists(ProjectFilePath(WorkDir, name)) ||
        !exists(JointTablePath(WorkDir, name))) {
        table.Close();
        return false;
    }
    // Switched through no name, so a project of the same name in another folder is
    // loaded afresh.
    Project().SetName("");
    Project().SetName(name);
    s.selectedProject.clear();
    try {
        ConvertJointDatabase(WorkDir, JointTableName, 1);
        if (splash)
            splash(projectText("OpenDb") + "..." + JointTableName);
        table.Close();
        table.SetFileName(WorkDir + JointTableName);
        table.Open();
        TField& id = table.FieldByName("Joint_ID");
        // A table of an older version may hold joints of one ID: said at the start too,
        // as the project manager says it, so that the engineer gives each its own.
        std::string twice;
        for (const std::string& shared : DuplicateJointIds(JointIds(table.FileName())))
            twice += (twice.empty() ? "" : ", ") + shared;
        if (!twice.empty())
            ShowFixedMessage(LangFormat("Project", "DuplicateJointIds", {name, twice}), TMsgDlgType::mtWarning);
        for (table.First(); !table.Eof(); table.Next()) {
            if (id.AsString() == s.selectedJoint) {
                Project().SetCurrentJoint(s.selectedJoint);
                s.selectedJoint.clear();
                return true;
            }
        }
        if (s.InterfaceMode()) {
            AppendNewJoint(table, s.selectedJoint);
            Project().SetCurrentJoint(s.selectedJoint);
            s.selectedJoint.clear();
            return true;
        }
    } catch (const std::exception& e) {
        // What stands in place of the table, and what the user can do; the files are
        // left as they are.
        std::string problem = JointTableProblem(WorkDir + JointTableName);
        if (problem.empty())
            problem = LangFormat("Welcome", "ProjectNotOpened", {name, std::string(e.what())});
        ShowFixedMessage(problem, TMsgDlgType::mtError);
    }
    table.Close();
    return false;
}

#include "startproject.h"

#include "shell/projman/projectops.h"

#include "model/datmodul.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/simplefileproject.h"
#include "model/table.h"
#include "model/tableconvert.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/momentfile.h"
#include "common/numtext.h"

#include <filesystem>

namespace {

bool exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void setReal(zub::IniFile& project, const char* key, double value)
{
    project.setValue("CalcMod", key, FloatToDotStr(value));
}

/// The project's values from a moment interface file, read as the moment library reads
/// it: the texts of its star lines, the design code of the model it calculates with
/// (the last "*MODEL=" that names one), and the partial factors of its records, each
/// the library's own where the file gives none above 0.
void fromMomentFile(const std::string& bytes, zub::IniFile& project)
{
    namespace mf = zub::momentfile;
    const mf::DataFile file(bytes);
    const auto text = [&](mf::Text t) { return std::string(zub::trim(file.TextOf(t).value_or(""))); };
    project.setValue("Project", "Title1", text(mf::Text::Project1));
    project.setValue("Project", "Title2", text(mf::Text::Project2));
    project.setValue("Project", "Client", file.Star("*Client").value_or(""));
    project.setValue("Project", "Engineer", text(mf::Text::Engineer));
    project.setValue("Project", "Date", text(mf::Text::Date));
    // EC3 and DIN as the library calculates them; "BS", which the library reads as no
    // model (and so as EC3), is the program's BS 5950-1 project.
    int designCode = 0;
    if (const auto model = file.Model())
        designCode = *model == 1 ? 1 : *model == 3 ? 2 : 0;
    else if (file.ModelText() == "BS")
        designCode = 3;
    if (designCode != 0) {
        project.setInteger("Project", "DesignCode", designCode);
    } else {
        // A project needs a code for its grades and checks: the program's own, which the
        // check then names until the user chooses one.
        project.setInteger("Project", "DesignCode", DefaultDesignCode);
        project.setInteger("Project", "DesignCodeAssumed", 1);
    }
    const std::pair<int, const char*> factors[] = {
        {171, "GammaM0"}, {269, "GammaM1"}, {172, "GammaMb"}, {173, "GammaMw"}};
    for (const auto& [record, key] : factors) {
        if (!file.given(record))
            continue;
        const double v = file.Value(record);
        setReal(project, key, v > 0.0 ? v : mf::recordOf(record)->standard);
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
            ProjectFromSimpleFile(bytes, project);
        else
            fromMomentFile(bytes, project);
        if (!project.save(zpf, zub::Links::Refuse))
            return "The project file '" + zpf + "' cannot be written.";
    }
    if (!exists(JointTablePath(dir, name))) {
        try {
            CreateJointTable(dir, JointTablePath(dir, name).substr(dir.size()));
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

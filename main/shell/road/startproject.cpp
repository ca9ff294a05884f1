/*
 * Makes and opens the project that a start begins with. CreateInterfaceProject writes only the
 * files of a project that are still missing, taking the project's values from the caller's
 * interface file. OpenStartProject then switches the global Project() to the selected project and
 * opens the data module's joint table on the selected joint. It clears each selected name once it
 * is used, so a later call does not apply it again.
 */
#include "startproject.h"

#include "shell/projman/projectops.h"

#include "model/datmodul.h"
#include "model/jointtable.h"
#include "model/momentfileproject.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/simplefileproject.h"
#include "model/table.h"
#include "model/tableconvert.h"

#include "common/files.h"
#include "common/ini.h"

#include <filesystem>

namespace {

// With an error code, a path that cannot be examined counts as missing and throws nothing.
bool exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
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
        // The interface file is read before the project file is made, so an unreadable file leaves
        // no empty project file behind.
        if (!zub::readFileBytes(path, bytes))
            return "COMMAND LINE ERROR: Specified input file not found:\r\n'" + path + "'";
        if (!CreateProjectFile(dir, name))
            return "The project file '" + zpf + "' cannot be written.";
        zub::IniFile project;
        // The newly created file is loaded so that what CreateProjectFile wrote is kept and the
        // imported values are added to it.
        project.load(zpf);
        // Any form other than Simple is read as the moment form.
        if (form == TInterfaceForm::Simple)
            ProjectFromSimpleFile(bytes, project);
        else
            ProjectFromMomentFile(bytes, project);
        if (!project.save(zpf, zub::Links::Refuse))
            return "The project file '" + zpf + "' cannot be written.";
    }
    if (!exists(JointTablePath(dir, name))) {
        try {
            // Cutting the first dir.size() characters leaves the table's name within dir, the form
            // CreateJointTable takes.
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
    // On any failed check the table is closed, so no joints of an earlier project stay open.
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
        // IDs are compared as exact strings; the first match wins and ends the call.
        for (table.First(); !table.Eof(); table.Next()) {
            if (id.AsString() == s.selectedJoint) {
                Project().SetCurrentJoint(s.selectedJoint);
                s.selectedJoint.clear();
                return true;
            }
        }
        // Outside interface mode, a joint that is not found falls through, and the table is closed
        // with a false result.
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

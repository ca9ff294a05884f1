#include "exampleproject.h"

#include "shell/projman/projectops.h"

#include "model/jointtable.h"
#include "model/project.h"
#include "model/table.h"
#include "model/tableconvert.h"

#include "common/files.h"
#include "common/ini.h"

#include <cerrno>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

const char* const ExampleProjectName = "Examples";
const char* const ExampleStartJoint = "E1";

namespace {

/// A value of the joints' text: "\t" is a tab, "\\" a backslash.
std::string unescaped(const std::string& text)
{
    std::string value;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 't' || text[i + 1] == '\\')) {
            value += text[i + 1] == 't' ? '\t' : '\\';
            ++i;
        } else {
            value += text[i];
        }
    }
    return value;
}

/// The joint table `name` of `dir` (an empty file made for it) made and filled with the
/// joints of `joints`.
void buildJointTable(const std::string& dir, const std::string& name, const zub::IniFile& joints)
{
    CreateJointTable(dir, name, /*replaceExisting=*/true);
    TTable table;
    table.SetFileName(dir + name);
    table.Open();
    table.StartTransaction();
    try {
        for (const std::string& section : joints.sections()) {
            table.Append();
            for (const std::string& key : joints.keys(section))
                table.FieldByName(key).SetAsString(unescaped(joints.readString(section, key, "")));
            table.FieldByName("Version").SetAsString(ProgramVersionText());
            table.Post();
        }
        table.Commit();
    } catch (...) {
        table.Rollback();
        throw;
    }
}

}  // namespace

std::string InstallExampleProject(const std::string& programDir, const std::string& workDir)
{
    const std::string name = ExampleProjectName;
    if (ProjectExists(workDir, name)) {
        // What stands at a name of the project and is no file (a link, a folder) is named:
        // no project is made over it, nor is it taken for one.
        for (const std::string& path : {ProjectFilePath(workDir, name), JointTablePath(workDir, name)})
            if (const int refusal = zub::ownFileRefusal(path);
                refusal == zub::kLinkNotFollowed || refusal == zub::kNotARegularFile)
                return "The example project cannot be made in " + workDir + ": " +
                       zub::writeFailureMessage(path, refusal);
        return {};
    }
    const std::string source = programDir + "examples/project/";
    zub::IniFile values, joints;
    if (!values.load(source + name + ".project") || !joints.load(source + name + ".joints"))
        return "The example project is missing from " + source;

    std::error_code ec;
    fs::create_directories(workDir, ec);
    // Built under names of their own and renamed into place at the end, so a failure
    // leaves nothing half made, and nothing that has come to stand at the project's names
    // meanwhile (a project of that name, or anything else) is replaced. Only the files
    // made here are ever removed.
    const auto failed = [&](const std::string& what) {
        return "The example project cannot be made in " + workDir + ": " + what;
    };
    const std::string table = JointTablePath(workDir, name), projectFile = ProjectFilePath(workDir, name);
    zub::OwnFilesPut made(zub::Put::NeverReplace);
    std::string problem;
    const bool tableMade = made.fill(
        table,
        [&](const std::string& temporary) {
            try {
                buildJointTable(workDir, fs::path(temporary).filename().string(), joints);
                return true;
            } catch (const std::exception& e) {
                problem = e.what();
                return false;
            }
        },
        ".zdf");
    if (!tableMade)
        return failed(!problem.empty() ? problem : zub::writeFailureMessage(workDir + name + ".zdf", errno));
    zub::IniFile project;
    project.setHeader({ProjectFileHeader()});
    for (const std::string& section : values.sections())
        for (const std::string& key : values.keys(section))
            project.setValue(section, key, values.readString(section, key, ""));
    bool saveFailed = false;
    const bool projectMade = made.fill(
        projectFile,
        [&](const std::string& temporary) {
            saveFailed = !project.save(temporary, zub::Links::Refuse);
            return !saveFailed;
        },
        ".zpf");
    if (!projectMade)
        return failed(saveFailed ? "the project file cannot be written"
                                 : zub::writeFailureMessage(workDir + name + ".zpf", errno));
    if (ProjectExists(workDir, name))
        return failed("a project of that name was made meanwhile");
    // The table keeps its identity through the rename: where the project file cannot take
    // its name, what is removed again is the table made here, never a file that has come
    // to stand at its name since.
    if (!made.put())
        return failed(zub::writeFailureMessage(made.failedPath(), errno));
    return {};
}

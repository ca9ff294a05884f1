#include "exampleproject.h"

#include "shell/projman/projectops.h"

#include "model/jointtable.h"
#include "model/project.h"
#include "model/table.h"
#include "model/tableconvert.h"

#include "common/files.h"
#include "common/ini.h"

#include <filesystem>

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

/// The joint table `path` made and filled with the joints of `joints`.
void buildJointTable(const std::string& dir, const std::string& name, const zub::IniFile& joints)
{
    CreateJointTable(dir, name);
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
    if (ProjectExists(workDir, name))
        return {};
    const std::string source = programDir + "examples/project/";
    zub::IniFile values, joints;
    if (!values.load(source + name + ".project") || !joints.load(source + name + ".joints"))
        return "The example project is missing from " + source;

    std::error_code ec;
    fs::create_directories(workDir, ec);
    // Built under scratch names and renamed at the end, so a failure leaves nothing
    // half made and a project of that name made meanwhile is not written over.
    const std::string scratch = name + ".new";
    const std::string zpf = workDir + scratch + ".zpf", zdf = workDir + scratch + ".zdf";
    auto failed = [&](const std::string& what) {
        fs::remove(zpf, ec);
        fs::remove(zdf, ec);
        return "The example project cannot be made in " + workDir + ": " + what;
    };
    try {
        buildJointTable(workDir, scratch + ".zdf", joints);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    zub::IniFile project;
    project.setHeader({ProjectFileHeader()});
    for (const std::string& section : values.sections())
        for (const std::string& key : values.keys(section))
            project.setValue(section, key, values.readString(section, key, ""));
    if (!project.save(zpf))
        return failed("the project file cannot be written");
    if (ProjectExists(workDir, name))
        return failed("a project of that name was made meanwhile");
    fs::rename(zdf, JointTablePath(workDir, name), ec);
    if (ec)
        return failed(ec.message());
    fs::rename(zpf, ProjectFilePath(workDir, name), ec);
    if (ec) {
        fs::remove(JointTablePath(workDir, name), ec);
        return failed("the project file cannot be renamed");
    }
    return {};
}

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

#include <unistd.h>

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
    std::string zpf, zdf;
    auto failed = [&](const std::string& what) {
        for (const std::string* made : {&zpf, &zdf})
            if (!made->empty())
                ::unlink(made->c_str());
        return "The example project cannot be made in " + workDir + ": " + what;
    };
    for (auto [made, suffix] : {std::pair{&zdf, ".zdf"}, std::pair{&zpf, ".zpf"}}) {
        const int fd = zub::makeTemporaryBeside(workDir + name + suffix, *made, suffix);
        if (fd < 0)
            return failed(zub::writeFailureMessage(workDir + name + suffix, errno));
        ::close(fd);
    }
    try {
        buildJointTable(workDir, fs::path(zdf).filename().string(), joints);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    zub::IniFile project;
    project.setHeader({ProjectFileHeader()});
    for (const std::string& section : values.sections())
        for (const std::string& key : values.keys(section))
            project.setValue(section, key, values.readString(section, key, ""));
    if (!project.save(zpf, zub::Links::Refuse))
        return failed("the project file cannot be written");
    if (ProjectExists(workDir, name))
        return failed("a project of that name was made meanwhile");
    const std::string table = JointTablePath(workDir, name);
    // The table keeps its identity through the rename: what is removed below is the
    // table made here, never a file that has come to stand at its name since.
    const zub::FileIdentity tableMade = zub::FileIdentity::at(zdf);
    if (!zub::putInPlace(zdf, table, /*replace=*/false)) {
        zdf.clear();  // gone with the failure
        return failed(zub::writeFailureMessage(table, errno));
    }
    zdf.clear();
    if (!zub::putInPlace(zpf, ProjectFilePath(workDir, name), /*replace=*/false)) {
        const int error = errno;
        zpf.clear();
        zub::removeOwnFile(table, tableMade);
        return failed(zub::writeFailureMessage(ProjectFilePath(workDir, name), error));
    }
    return {};
}

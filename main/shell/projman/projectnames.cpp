/*
 * Decides on typed project names and joint IDs from the path and existence helpers of projectops.
 * The live check tests the name as typed; the commit check tests the normalised name. In the
 * rename mode, the project's or joint's own current name passes.
 */
#include "projectnames.h"

#include "projectops.h"

#include "model/mylib.h"
#include "model/project.h"

#include <algorithm>
#include <string_view>

TProjectNameState EvaluateProjectName(const std::string& dir, const std::string& typed, int mode,
                                      const std::string& currentName)
{
    TProjectNameState state;
    state.zpfFile = ProjectFilePath(dir, typed);
    state.zdbFile = JointTablePath(dir, typed);
    state.projectExists = ProjectExists(dir, typed);
    // Typing the current name while renaming, for example "Hall" when "Hall" is current, counts as
    // free here, whatever folder `dir` is.
    if (mode == EditModeRename && typed == currentName)
        state.projectExists = false;
    state.okEnabled = !state.projectExists && !typed.empty();
    return state;
}

std::string ProjectNameCommitProblem(const std::string& dir, const std::string& typed, int mode,
                                     const std::string& currentName, const std::string& currentDir)
{
    const std::string name = NormaliseProjectName(typed);
    // The refusal quotes what the engineer typed, not what the program made of it.
    if (const std::string problem = FileNameProblem(name); !problem.empty())
        return LangFormat("Project", "NameRefused", {typed, problem});
    // Unlike the live check, the folder must match too. The same name in another folder is a move
    // onto whatever stands there.
    if (mode == EditModeRename && name == currentName && dir == currentDir)
        return {};
    if (ProjectExists(dir, name))
        return LangText("Project", "MsgProjectExists");
    return {};
}

bool CopyJointIdTaken(const std::vector<std::string>& targetIds, const std::string& id, int mode,
                      bool targetIsOwnProject, const std::string& currentJoint)
{
    // Moving a joint within its own project under its unchanged ID is no clash, even though
    // `targetIds` holds that ID.
    if (mode == EditModeRename && targetIsOwnProject && id == currentJoint)
        return false;
    return std::find(targetIds.begin(), targetIds.end(), id) != targetIds.end();
}

bool IsRefusedNameCharacter(char c)
{
    return std::string_view("()*<>?[\\]{}").find(c) != std::string_view::npos;
}

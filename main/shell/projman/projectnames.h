// What the project-edit and copy/move dialogs decide about the names typed into them,
// without the dialogs: the files a project name gives, whether OK is open, and the
// check made when the user confirms (typed and pasted names alike).
#pragma once

#include <string>
#include <vector>

/// The modes of the project-edit dialog and of the copy/move dialog.
enum : int {
    EditModeNewProject = 1,
    EditModeCopy = 4,    //!< copy the project / the joint
    EditModeRename = 5,  //!< rename or move the project / the joint
};

struct TProjectNameState {
    std::string zpfFile;   //!< `<dir><typed>.zpf`
    std::string zdbFile;   //!< `<dir><typed>.zdf`
    bool projectExists = false;
    bool okEnabled = false;
};

/// The name as typed, against the project files of `dir`: a project file or joint table
/// of that name exists (in the rename mode the project's own name does not count); OK
/// is open when none exists and the name is not empty.
TProjectNameState EvaluateProjectName(const std::string& dir, const std::string& typed, int mode,
                                      const std::string& currentName);

/// Why the name as typed, once normalised, cannot be taken when the user confirms: the
/// name check of file-name parts (the refusal quotes the name as typed), or a project of
/// that name in `dir` (the project's own files, renamed onto themselves in their own
/// folder, excepted). Empty when it can.
std::string ProjectNameCommitProblem(const std::string& dir, const std::string& typed, int mode,
                                     const std::string& currentName,
                                     const std::string& currentDir);

/// Whether the joint ID typed into the copy/move dialog is taken in the target project,
/// whose joints hold `targetIds`: one of them holds it, except in the move mode the
/// joint's own ID (`currentJoint`) within its own project (`targetIsOwnProject`), where
/// the joint only moves.
bool CopyJointIdTaken(const std::vector<std::string>& targetIds, const std::string& id, int mode,
                      bool targetIsOwnProject, const std::string& currentJoint);

/// The characters that a project name or joint ID typed in the project manager refuses:
/// ( ) * < > ? [ \ ] { }.
bool IsRefusedNameCharacter(char c);

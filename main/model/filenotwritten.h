// The one wording of a project's own file (its project file, its joint table) that the
// program will not write: what stands at its name and is none of the program's own files
// (a link, a file of other names as well, a folder, a device) is named so wherever it is
// met, by the project manager, the table conversion and the main window alike, never in
// the system's words ("Too many links").
#pragma once

#include <string>

/// True when `error` of a write says that what stands at the name is none of the
/// program's own files: no later write gets through while it stands.
bool NotOwnFileError(int error);

/// The message of a file of a project at `path` that was not written, `error` as the
/// write gave it (`zub::ownFileRefusal`'s answers included): what stands at the name and
/// is none of the project's own files is named in the one wording; any other failure
/// names the file and the system's reason (0: it changed meanwhile).
std::string FileNotWrittenMessage(const std::string& path, int error);

// Giving a file a new name without replacing what stands there, and copying one beside
// its new name. (A finished file is put in its place by the writers, filewrite.h.)
#pragma once

#include "ownfiles.h"

#include <string>
#include <string_view>

namespace zub {

/// Gives the file `from` the name `to` only while nothing stands at `to` (EEXIST then);
/// a file system that cannot rename so gets a second name and loses the first. False
/// with errno telling why; `from` is then left as it was.
bool renameNoReplace(const std::string& from, const std::string& to);

/// Gives the file `from` the name `to` that the file system takes for the same one (a name
/// that differs in case only, on a file system that sees no case): through a work name
/// beside it, each step taken only while nothing stands at its target (`renameNoReplace`),
/// so that nothing that has come to stand at `to` meanwhile is replaced, and a second
/// name of the same file (a hard link) is not taken for the same name (EEXIST). False
/// with errno telling why; `from` is then as it was.
bool renameToOwnName(const std::string& from, const std::string& to);

/// Copies the regular file `from` whole into a new file beside `to`, under a name of its
/// own, flushed, with the mode of `from`, for the caller to give
/// it its name with `renameNoReplace`. 0 with its path in `temporary` and its identity in
/// `made`; else nothing is left behind, and the errno of the failure is returned, with
/// `sourceFailed` telling whether `from` could not be read (what is no regular file is
/// not read: `kNotARegularFile`) or the copy could not be written (a full disk).
int copyBeside(const std::string& from, const std::string& to, std::string& temporary, FileIdentity& made,
               bool& sourceFailed);

}  // namespace zub

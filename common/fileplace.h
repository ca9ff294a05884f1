// Putting a finished file in its place: made beside it under a name of its own, then
// renamed; and giving a file a new name without replacing what stands there.
#pragma once

#include "ownfiles.h"

#include <string>
#include <string_view>

namespace zub {

/// Makes a new, empty file beside `path`, in its folder, under a name no other file has
/// (made as `mkstemp` makes it, ending in `suffix`), for a writer that fills it and then
/// puts it in place with `putInPlace`. Its descriptor, with its path in `temporary`; -1
/// when none can be made (errno tells why).
int makeTemporaryBeside(const std::string& path, std::string& temporary, std::string_view suffix = {});

/// Puts the finished file `temporary` (made by `makeTemporaryBeside`) in the place of
/// `path` by a rename. Only a regular file, or nothing, is replaced there: a link is
/// refused with `kLinkNotFollowed` (a writer of the user's own file follows it first, as
/// `writeUserFile` does), anything else with `kNotARegularFile`. With `replace` false,
/// nothing that stands there is replaced (EEXIST). What has come to stand at `path`
/// since it was looked at is never replaced nor lost: it keeps its name. On failure the
/// temporary file is removed (while it still holds the new file) and errno tells why.
bool putInPlace(const std::string& temporary, const std::string& path, bool replace = true);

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
/// own (`makeTemporaryBeside`), flushed, with the mode of `from`, for the caller to give
/// it its name with `renameNoReplace`. 0 with its path in `temporary` and its identity in
/// `made`; else nothing is left behind, and the errno of the failure is returned, with
/// `sourceFailed` telling whether `from` could not be read (what is no regular file is
/// not read: `kNotARegularFile`) or the copy could not be written (a full disk).
int copyBeside(const std::string& from, const std::string& to, std::string& temporary, FileIdentity& made,
               bool& sourceFailed);

}  // namespace zub

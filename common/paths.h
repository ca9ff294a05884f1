// Paths of the working and program directories: joined, cut and followed the same way
// by every reader and writer.
#pragma once

#include <string>
#include <string_view>

namespace zub {

/// A directory as read from a file or command line: "\" becomes "/", surrounding
/// blanks are dropped, nothing else changes (no upper-casing, no cutting).
std::string normalizeDir(std::string_view dir);

/// `dir` and `name` joined with exactly one "/" between them; an empty dir gives name.
std::string joinPath(std::string_view dir, std::string_view name);

/// The folder part of a path ("" when it has none), without the trailing "/".
std::string parentDir(std::string_view path);

/// The file that `path` names once its links are followed (a link that leads nowhere
/// names the file it would make). A user's file that is a link (settings kept with the
/// other dotfiles, a PDF chosen through a link) is written through the link: the file it
/// points to takes the new text and the link stays. A chain that does not end (a loop)
/// leaves `path` as it is.
std::string followLinks(const std::string& path);

}  // namespace zub

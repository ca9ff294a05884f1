// The system's files carry fixed names that its parts spell in different cases
// ("PROTOCOL.OUT", "protocol.out"); on a case-sensitive file system they must still be
// one file. These find, remove and prepare a name in any of its spellings.
#pragma once

#include <string>
#include <string_view>

namespace zub {

/// The existing file in `dir` whose name equals `name` without regard to case (an exact
/// match first); when none exists, the path with `name` spelled as given.
std::string findFileNoCase(std::string_view dir, std::string_view name);

/// True when `findFileNoCase` finds an existing regular file.
bool fileExistsNoCase(std::string_view dir, std::string_view name);

/// Removes every regular file in `dir` whose name equals `name` without regard to case.
/// Anything else of that name (a link, a folder, a device, a FIFO, a file with another
/// name as well) is none of the program's own files and stays.
void removeFileNoCase(std::string_view dir, std::string_view name);

/// The entry of `dir` named `name` without regard to case that is not a regular file of
/// one name (a link, a folder, a device, a FIFO, a socket, a file with another name as
/// well): its path, with `error` set to `kLinkNotFollowed` for a link, `kOtherName` for a
/// file with another name and `kNotARegularFile` for the rest; "" when there is none. A
/// writer of one of the program's own names refuses to write while one stands.
std::string entryNotAFile(std::string_view dir, std::string_view name, int& error);

/// Prepares `dir`/`name` for writing anew: removes every other spelling of the name that
/// is a regular file (a file of exactly that name stays, for the writer to write over)
/// and returns the path with the given (canonical) spelling. Where an entry of the name
/// in any spelling is not a regular file (`entryNotAFile`), nothing is removed and its
/// path is returned instead: the writer then refuses it, naming it.
std::string pathForNewFile(std::string_view dir, std::string_view name);

}  // namespace zub

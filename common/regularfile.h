// Reading a file the user or another program may have put anything in place of: only a
// regular file is read, and only up to a bound. A FIFO is never opened for reading (the
// open would wait for a writer without end), a device such as /dev/zero is never read
// (it never ends), and a file is read no further than its bound even while it grows.
// `readFileBytes` reads through the same rules with a bound far above any file of the
// system.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zub {

class IniFile;
struct FileIdentity;

/// How a read by `readRegularFile` ended.
enum class FileRead {
    Read,      //!< the whole file is in the bytes
    Missing,   //!< no file of that name
    NotAFile,  //!< a folder, a FIFO, a device, a socket: never read
    TooLarge,  //!< more bytes than the bound
    Failed,    //!< it could not be opened or read
};

/// The bound of `readFileBytes`.
inline constexpr std::size_t kReadFileLimit = std::size_t(256) << 20;
/// The bound of a settings or project file: every INI text of the system is far smaller.
inline constexpr std::size_t kIniFileLimit = std::size_t(4) << 20;
/// The bound of a data file of either library: a joint's file takes a few kilobytes, so
/// one beyond it (a joint with megabytes of comment lines, another file named by mistake)
/// is refused at once, named, rather than read line by line for a minute.
inline constexpr std::size_t kDataFileLimit = std::size_t(1) << 20;

/// The bound of a file that a calculation writes into its working folder (results, a
/// note, the protocol, the check report): the note of the largest joint takes some
/// hundred kilobytes, so a file beyond it is none a calculation wrote, and is refused at
/// once rather than read into memory and shown.
inline constexpr std::size_t kCallFileLimit = std::size_t(16) << 20;

/// Reads the file `path` that a calculation wrote into its working folder (its results,
/// a note, its protocol) whole, through the one opener: only a regular file of one name
/// (the program's own, as `ownFileRefusal` tells it), never a link, a FIFO, a device, a
/// folder or a file with another name as well, of at most `kCallFileLimit` bytes. "" when
/// it is read; otherwise the user's message, naming the file and why it is not read
/// (one that is not there, or not the calculation's, is to be calculated again), and
/// `bytes` is empty. With `result`, how the read ended (Missing: nothing stands there);
/// with `opened`, the identity of the file read, told by its descriptor.
std::string readCallFile(const std::string& path, std::string& bytes, FileRead* result = nullptr,
                         FileIdentity* opened = nullptr);

/// From now on `readCallFile` reads at `path` only the file `id` (the file a call wrote
/// there, `THeldCallFiles::Settle`); another put at the name since is refused, named.
void expectCallFile(const std::string& path, const FileIdentity& id);

/// Reads the regular file `path` whole when it holds at most `limit` bytes; `bytes` is
/// empty unless the result is Read.
FileRead readRegularFile(const std::string& path, std::size_t limit, std::string& bytes);

/// Opens the regular file `path` for reading by the same rules, for a reader that takes
/// only what it needs of a file or hands it to a library that reads a `FILE*`; nullptr
/// with `result` Missing, NotAFile or Failed when it is refused. The caller closes it.
std::FILE* openRegularStream(const std::string& path, FileRead& result);

/// The user's message for a read that `readRegularFile` refused ("" for Read).
std::string fileReadProblem(const std::string& path, FileRead result, std::size_t limit);

/// Loads `ini` from the regular file `path` of at most `kIniFileLimit` bytes; `ini` is
/// empty unless the result is Read.
FileRead loadIniFile(IniFile& ini, const std::string& path);

}  // namespace zub

// Reading the system's files whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zub {

/// Reads the plain file open on fd from its offset to its end into `bytes` (a short
/// read ends it). False when a read fails; `bytes` holds what was read before.
bool readToEnd(int fd, std::string& bytes);

/// Reads a whole file as bytes, through the checks of `readRegularFile` with the bound
/// `kReadFileLimit`. False when it is missing, no regular file (a FIFO, a device, a
/// folder, a link to one), too large, or cannot be read.
bool readFileBytes(const std::string& path, std::string& bytes);

/// The texts of the lines of `bytes`: CR LF, LF and a CR alone each end a line, in any
/// mix (zub::forEachLine); the last line need not end. A byte order mark stays in the
/// first line's text.
std::vector<std::string> splitLines(std::string_view bytes);

}  // namespace zub

// The files that one call writes into the working folder: the protocol, and per joint
// its first results, its results file and its calculation note.
//
// Every write of the library goes through here or reports here. A file that cannot be
// written whole (a full disk, a folder that takes no file) fails the call: the first
// failure is remembered, the driver stops at it, removes the files the call wrote (a cut
// note or results of a joint that could not be written whole must not pass for the
// results of this call) and names the file and the cause in the protocol.
#pragma once

#include "common/files.h"

#include <string>
#include <string_view>

namespace simple {

/// The start of a call: no file written, no failure.
void BeginOutputFiles();

/// Writes `bytes` as the whole content of `path`, replacing it; false when the file could
/// not be written whole, which is the call's failure.
bool WriteOutputFile(const std::string& path, std::string_view bytes);

/// `path` holds what this call wrote (or began to write): the file `made`, as its opening
/// told it (`zub::EarlyOwnFile::identity`), so that the file need not be asked again.
void OutputFileMade(const std::string& path, const zub::FileIdentity& made);

/// A write of `path` that failed with the system's `error`: the call's failure, unless an
/// earlier one was remembered.
void OutputFileFailed(const std::string& path, int error);

/// True when a write of this call failed.
bool OutputFailed();

/// The protocol message of the first failure ("" when there was none).
const std::string& OutputFailureMessage();

/// Removes the files this call wrote, the protocol aside.
void RemoveOutputFiles();

}  // namespace simple

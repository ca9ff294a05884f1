// The protocol of a call: "protocol.out" in the working folder, emptied at the start of
// every call. Each line is a severity digit (1 error) followed by the message.
#pragma once

#include <string>
#include <string_view>

namespace simple {

/// Creates the protocol file empty in `workFolder`; false when it cannot be created.
bool OpenProtocol(const std::string& workFolder);
/// Appends `level` and `message` as one line; a message's line breaks become blanks. A
/// line that cannot be written is the call's failure (outputfiles.h).
void ProtocolLine(int level, std::string_view message);
/// Closes the protocol; false when it could not be written whole, and then removed.
bool CloseProtocol();
/// Error lines (level 1) written to the protocol since it was opened.
int ProtocolErrors();

}  // namespace simple

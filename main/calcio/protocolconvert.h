// The calculation protocol as rich text: the messages of "protocol.out" (one a line,
// the first character the level: 1 error, 2 warning, 3 information) filtered by the
// highest level to show, for the protocol window and its printout.
#pragma once

#include <string>

/// The highest message level shown (1 errors, 2 and warnings, 3 every message);
/// program-wide, set before the protocol window shows after a failed calculation.
extern int ProtoLevel;

/// The text written when no message of the levels shown is there, in the screen
/// language: what the level holds, of which there is none ("No errors." for level 1,
/// "No errors or warnings." for 2, "No messages." for 3).
std::string NoProtocolMessagesText(int level);

/// Converts `folder`/"protocol.out" into `folder`/"protocol.rtf" (replaced), keeping the
/// messages of levels 1..`level` without their level digit, their numbers with the
/// screen's decimal sign, each cut to 200 characters of RTF. A missing protocol (nothing to report) gives the RTF with "No
/// messages.". False when the RTF cannot be written (none is left behind), with errno
/// telling why.
bool ConvertProtocol(const std::string& folder, int level);

/// The RTF that `ConvertProtocol` writes, made in memory only (for the window, which
/// then needs no room on the disk).
std::string ProtocolAsRtf(const std::string& folder, int level);

/// The RTF of the protocol text `bytes` at `level` (what `ConvertProtocol` writes).
std::string ProtocolToRtf(const std::string& bytes, int level);

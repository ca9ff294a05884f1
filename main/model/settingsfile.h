// The settings file "zub.ini": its one reader and writer for every part of the program
// (start, configuration, window placements, colour profiles, print margins).
//
// The file is the user's: the start looks at it once, and what it found holds for the
// whole run. A file the program does not read (not a regular file, far too large, not
// readable) is neither read nor written; one that holds no settings at all (binary
// bytes) is not read, and is written over only once the user agreed. Each later read
// and write looks again, so that what the user put there meanwhile is never written
// over either.
#pragma once

#include "common/ini.h"

#include <cstddef>
#include <string>
#include <string_view>

/// What the start found at the settings file.
enum class TSettingsFile {
    Missing,     //!< none yet: the program makes it when it saves
    Read,        //!< read; saved again with the changes put in
    NotAFile,    //!< a folder, a FIFO, a device, a socket or a link to one
    TooLarge,    //!< larger than any settings file: not read
    Unreadable,  //!< it could not be read
    NotText,     //!< bytes that are no text: no settings in it
};

/// Reads the settings file at the start: `ini` gets its settings (empty unless they
/// were read) and what was found holds for the run. For a file of no text, `firstByte`
/// receives where its first byte that no text holds stands (from 0).
TSettingsFile OpenSettingsFile(zub::IniFile& ini, std::size_t* firstByte = nullptr);

/// What the start found.
TSettingsFile SettingsFileFound();

/// The user agreed that a settings file of no text is written over with the program's
/// settings.
void AgreeToReplaceSettingsFile();

/// Whether this run reads and saves the settings file: one that is missing, was read,
/// or whose replacement the user agreed to.
bool SettingsFileKept();

/// The settings as the file holds them now, for one who reads a value or changes some:
/// empty where this run does not read the file, or where it has become something
/// that the program does not read.
zub::IniFile LoadSettings();

/// Writes `ini` (what `LoadSettings` gave, with the changes put in) as the whole
/// settings file, or nothing. Empty when written; otherwise why the settings were not
/// saved: this run leaves the file alone (as the start said), the disk is full, or the
/// file has meanwhile become one that the program does not write over.
std::string SaveSettings(const zub::IniFile& ini);

/// Sets one value in the settings file; as `SaveSettings`.
std::string SaveSetting(const std::string& section, const std::string& key, const std::string& value);

/// Where the first byte of `bytes` stands that no settings text holds (a control
/// character other than tab, line feed and carriage return); `npos` for text.
std::size_t FirstByteThatIsNoText(std::string_view bytes);

// Where the program keeps what it writes. The program directory is read-only: the
// settings file and colour profiles live in the per-user configuration folder, files
// written for printing and scratch tables in the per-user cache folder, and the
// default working directory is "Zub" in the user's documents folder.
//
// Each folder is returned with a trailing "/" and created on first use.
#pragma once

#include <string>

/// `$XDG_CONFIG_HOME/zub/` (default `~/.config/zub/`).
std::string UserConfigDir();
/// The settings file "zub.ini" in `UserConfigDir()`.
std::string SettingsFilePath();
/// `$XDG_CACHE_HOME/zub/` (default `~/.cache/zub/`): files written for printing
/// ("result1.rtf", the drawings, "ZubLogo"). No joint passes through a table there:
/// two programs copying joints at once would share it.
std::string UserCacheDir();
/// "Zub" in the user's documents folder: the working directory when the settings
/// name none or name one that is gone.
std::string DefaultWorkDir();

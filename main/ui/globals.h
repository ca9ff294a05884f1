// Program-wide values of the application shell, one each.
#pragma once

#include <functional>
#include <string>

extern std::string VersionText;   //!< file version in three parts
extern std::string ProgramTitle;  //!< "Zub", or "<caller>-Zub" in interface mode
/// The calling program in interface mode; held by the interface writer, which names it
/// in the files it writes (main/calcio/interfacewriter.cpp).
extern std::string CallerName;
extern std::string CallerFile;    //!< the "/F-" interface file in interface mode
extern bool DevelopmentMode;      //!< "/DEV" or "/RES"
extern bool ResearchMode;         //!< "/RES"

/// Refreshes the main window after a change of the screen language; empty until the
/// main window exists.
extern std::function<void()> RefreshMainWindow;

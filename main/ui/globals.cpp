/*
 * Defines the shell's globals; the version is "0.0.0" when the build gives no ZUB_VERSION_TEXT.
 */
#include "globals.h"

#ifndef ZUB_VERSION_TEXT
#define ZUB_VERSION_TEXT "0.0.0"
#endif

std::string VersionText = ZUB_VERSION_TEXT;
std::string ProgramTitle = "Zub";
std::string CallerFile;
bool DevelopmentMode = false;
bool ResearchMode = false;
std::function<void()> RefreshMainWindow;

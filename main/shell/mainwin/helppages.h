// The help: one short HTML page per help context in the program directory's "help"
// folder, opened in the user's browser.
#pragma once

#include <string>

/// The page of help context `context` (0: the contents), or the contents page when the
/// context has no page of its own.
std::string HelpPagePath(int context);
/// Opens that page; false when the system could not open it.
bool ShowHelpContext(int context);

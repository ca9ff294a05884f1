// The directory dialog through which the project manager and its dialogs change the
// working directory. The main window's working-directory window takes its place when
// the main window is built, so that the program has one chooser; tests answer it
// themselves.
#pragma once

#include <functional>
#include <string>

class QWidget;

/// Shows the directory dialog; the folder chosen becomes `WorkDir` (with a trailing
/// "/"). False, with `WorkDir` unchanged, when the user cancels.
extern std::function<bool(QWidget* parent)> ChooseWorkDir;

/// The two directories name one folder (compared without regard to case, as the
/// working directory always was; a trailing "/" does not count).
bool SameWorkDir(const std::string& a, const std::string& b);

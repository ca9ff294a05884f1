// The program's message boxes: the window layer's answer to the message sink of the
// joint model, so every message of the program is a QMessageBox with the buttons and
// captions the caller chose (and tests can answer them through their own sink).
#pragma once

#include "model/mylib.h"

/// Shows the dialog modally and returns the modal result of the button pressed.
int ShowMessageBox(const TMessageDialog& dialog);
/// Makes `ShowMessageBox` the program's message sink.
void InstallMessageBoxSink();

// The program's message boxes: the window layer's answer to the message sink of the
// joint model, so every message of the program is a QMessageBox with the buttons and
// captions the caller chose (and tests can answer them through their own sink).
#pragma once

#include "model/mylib.h"

#include <string>
#include <string_view>

/// A text as a message shows it, cut so that no box grows past the screen: a run that
/// a box cannot break (no blank, no folder separator: a value read from a file) of more
/// than 60 characters keeps its first and last ones with "..." between and its length
/// after it; a line of more than 600 characters, and the text after its 30th line or
/// 1500th character, are cut with what is left out said.
std::string ReadableText(std::string_view text);

/// Shows the dialog modally and returns the modal result of the button pressed.
int ShowMessageBox(const TMessageDialog& dialog);
/// Makes `ShowMessageBox` the program's message sink.
void InstallMessageBoxSink();

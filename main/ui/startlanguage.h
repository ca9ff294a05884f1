// The first start: with no program language in the settings the program asks for one
// before it shows anything else. Nothing is written until a language is chosen, so a
// cancelled first start leaves no settings behind.
#pragma once

#include <optional>
#include <string>

class QWidget;

/// Asks for the program language among the screen-language files of the program
/// directory; nothing when cancelled.
std::optional<std::string> AskProgramLanguage(QWidget* parent = nullptr);

/// Writes the chosen program language into the settings, and as the output language
/// when reports can be written in it (it has an output-language file), else "UK";
/// both are taken for this run at once. Empty when saved; else why not (`SaveSettings`).
std::string WriteChosenLanguage(const std::string& code);

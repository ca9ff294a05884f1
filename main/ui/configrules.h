// What the configuration window decides, without the window: the languages it offers,
// the code of a chosen entry, and the texts of the default partial safety factors.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// One entry per file "*<ext>" of `dir` (the extension in any case), in name order:
/// [`nameSection`] Language of the file (default "ERROR in " + file name) + " (" +
/// the upper-case file name without extension + ")". With `skipDev`, "DEV<ext>" (the
/// development output) is never offered.
std::vector<std::string> LanguageChoices(const std::string& dir, const std::string& ext,
                                         const std::string& nameSection, bool skipDev);
/// The upper-case code between the last "(" and the ")" after it; empty when none.
std::string CodeOfChoice(const std::string& choice);
/// The index of the entry whose code is `code` (any case), or -1.
int ChoiceOfCode(const std::vector<std::string>& choices, const std::string& code);

/// A factor as the window shows it: two decimals, "." ("1.10").
std::string FactorText(double factor);
/// A typed factor: a number ("," or ".") above 0; nothing otherwise.
std::optional<double> FactorOfText(const std::string& text);

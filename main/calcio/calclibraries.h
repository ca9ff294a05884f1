// The two calculation libraries of the program, loaded once from the program directory
// and used by every part that calculates: the calculation call, and the start, which has
// the simple library read a caller's file before anything of it is taken in.
#pragma once

#include <string>

namespace zub {
class MomentLibrary;
class SimpleLibrary;
}

/// Loads "libmoment.so" and "libsimple.so" of `programDir`. False, with the text that
/// names the missing library (or its missing export) in `error`.
bool LoadCalculationLibraries(const std::string& programDir, std::string& error);
zub::MomentLibrary& MomentLib();
zub::SimpleLibrary& SimpleLib();

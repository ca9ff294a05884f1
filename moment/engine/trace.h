// Diagnostic traces of the moment library ("OutDes.OUT", "iter.out", console lines).
//
// They are off unless the environment variable ZUB_MOMENT_TRACE is set to a value other
// than "0"; then they go into the working directory of the call, never into the
// process's current directory.
#pragma once

#include <string>
#include <string_view>

namespace zub::moment::trace {

/// True when traces are switched on.
bool enabled();
/// The folder traces go into (the working directory of the call).
const std::string& folder();
void setFolder(const std::string& dir);
/// A console line, only when traces are switched on.
void console(std::string_view message);

}  // namespace zub::moment::trace

// Entry points of the simple-joint library.
//
// CalcSimpleJoint calculates every joint of one simple interface file and leaves in the
// working folder the protocol and, per joint n (its place in the file, from 1),
// "firstresults<n>.out", "results<n>.out" and "calcnote<n>.out".
#pragma once

#include "common/export.h"

/// The library's version text.
ZUB_EXPORT const char* CalcSimpleVersion(void);

/// True when at least one joint was calculated (whether it passes its checks or not).
/// A second call while one runs is refused with false.
ZUB_EXPORT bool CalcSimpleJoint(const char* languageFolder, const char* workFolder,
                                const char* dataFile);

namespace simple {

/// The library's own version, reported to the main program.
inline constexpr const char* SimpleLibraryVersion = "3.3.0";

}  // namespace simple

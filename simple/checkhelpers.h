// Steps shared by the check routines of the header plate, the fin plate and the web
// cleats.
#pragma once

#include "variables.h"

#include "common/ini.h"

#include <string>
#include <string_view>
#include <vector>

namespace simple {

/// Why the last check routine ran no check (set when it returns false).
extern std::string NotCheckedReason;

/// The joint's first connecting element when it is of `kind` (1 plate, 2 cleat);
/// otherwise null, with the reason in `NotCheckedReason`.
const TConnection* FirstConnection(const TJoint& Joint, int kind);

/// Starts a check: its section of the first-results file becomes `CurrentSection`
/// and is emptied.
void BeginCheck(std::string_view name, zub::IniFile& Ini);

/// Entry i of a distance list, 0 beyond its end.
double Entry(const std::vector<double>& list, int i);

/// Sum of entries first ... last of a distance list.
double SumEntries(const std::vector<double>& list, int first, int last);

/// Ends a joint's checks: the governing check's name and resistance in [MainResults].
void WriteMainResults(zub::IniFile& Ini);

/// A resistance divided by the stress coefficient f*; a group without a coefficient
/// (f* not above 0) gives the failure value -1.
double PerStressCoefficient(double resistance, double fstar);

}  // namespace simple

// The calculation driver: one call of the library from the reset to the result files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zub::moment {

/// Version of the library: 5, 1, 2.
inline constexpr std::int32_t kVersionMajor = 5;
inline constexpr std::int32_t kVersionMinor = 1;
inline constexpr std::int32_t kVersionRelease = 2;

/// Upper bound of the weld-design repetitions of one pass: throats that have not
/// settled within 1 % by then never will.
inline constexpr int kMaxWeldRepetitions = 50;
/// Upper bound of the passes of one call (positive, negative, the weld-design cycles
/// over both signs and the interaction need at most seven).
inline constexpr int kMaxPasses = 16;

/// True when every designed throat a lies within 1 % of the throat of the pass before:
/// |a - a_prev| <= 0.01 a, for the welds of flange 1, flange 2 and the web.
bool weldThroatsSettled(const double previous[3], const double current[3]);

/// Calculates the joint of the data file `path`: 1 when the calculation ran to its
/// end, 0 when a step stopped it (the reasons are in "PROTOCOL.OUT").
std::int32_t calculateJoint(const std::string& path);

/// The throat that the flange welds of the data file `path` need under plastic global
/// analysis with throats given: the calculation runs as `calculateJoint` does, through
/// M_j,Rd,0, but does not refuse a throat short of it; the largest of its passes [mm].
/// Nothing where no pass reached the welds (another procedure, throats designed, no
/// flange welds, or the calculation refused before).
std::optional<double> requiredFlangeThroat(const std::string& path);

/// The throats of `requiredFlangeThroat` that a caller shows: `required`, what the
/// joint as given requires, and `toClear`, the required throat whose throats at the
/// tenth, typed as `welds::flangeThroatClearing` types them, the calculation takes
/// (`welds::throatToClear`, asked of copies of the file in a folder of its own, which
/// goes with them) [mm]. A refusal of a short throat offers the same.
struct FlangeThroats {
    double required = 0.0;
    double toClear = 0.0;
};
std::optional<FlangeThroats> flangeThroats(const std::string& path);

}  // namespace zub::moment

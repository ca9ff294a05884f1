// Dimensions, strengths and bolt sizes of the parts the codes name: each one that a
// component divides by or needs positive must be a positive number.
#pragma once

#include <cstdint>

namespace zub::moment {

/// True when the data file last read gives record n (1..300).
bool recordGiven(int n);

/// Writes each record given that is not greater than 0 to the protocol and sets the error
/// flag; false when there was one.
bool checkpositive(std::int32_t& flag);

}  // namespace zub::moment

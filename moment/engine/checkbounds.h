// Values that no steel joint has: a thickness of 1e308 mm, a strength of a million
// N/mm², a design moment of 1e308 kNm. The components would calculate with them and
// report a result; each such record of the data file is a data error instead.
#pragma once

#include <cstdint>

namespace zub::moment {

/// Writes each record that the reader takes for this joint and whose value lies beyond
/// the bound of its kind (common/jointbounds.h) to the protocol and sets the error flag;
/// false when there was one.
bool checkbounds(std::int32_t& flag);

}  // namespace zub::moment

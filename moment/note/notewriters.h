// Writers of the calculation note "CALCNOTE1.OUT", called by the driver at fixed
// points of a call. They read the working records and write the note through
// `noteFile` (engine/outfiles.h).
#pragma once

#include <cstdint>
#include <string>

namespace zub::moment {

/// Creates the note in `workdir`, converts the section report values to cm2 / cm4,
/// writes the head and the echo of the data. Sets the flag for the simplified model
/// and for a column without shear area.
void outdata(const std::string& appdir, const std::string& workdir, std::int32_t& flag);
/// Numbers the references that the note cites.
void refvector();
/// Note section of the column-side components.
void out_result1(std::int32_t& flag);
/// Note section of the end-plate, beam, cleat, haunch and bolt components.
void out_result2();
/// Note section of the assembly and the 'D' records of the results file.
void out_assembl();
/// Moment-axial force section of the note.
void writemnresistance();
/// Bibliography at the end of the note.
void references();

}  // namespace zub::moment

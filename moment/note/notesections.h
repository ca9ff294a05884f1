// Sections of the calculation note that the chapter writers call in turn.
//
// `outdata` writes the head and then echoes the input in four sections; `out_result1`
// writes its frame and then the column-side component sections. Each section is a
// routine of its own, so the chapters grow section by section.
#pragma once

#include <cstdint>

namespace zub::moment {

// Input echo, in the order `outdata` writes it after the joint description.
void outdataMaterials();
/// Beam, column and end plate; sets the error flag and stops the note when the
/// column's shear area is not positive.
void outdataMembers(std::int32_t& errorFlag);
void outdataPlates();
/// Bolts, haunch, welds, partial safety factors, design forces and the closing spacer.
void outdataBoltsForces();

// Column-side component sections of one moment-sign pass, in the order `out_result1`
// writes them after its headings.
void outresultPanelCompression();
/// Column flange in bending with its stiffness; sets the error flag when the column
/// flange of a welded joint is too weak, after its protocol lines.
void outresultColumnFlange(std::int32_t& errorFlag);
void outresultWebTension();

}  // namespace zub::moment

// Column-side chapter of a moment-sign pass: helpers shared by its sections and by
// the chapters that follow it in the same pass.
#pragma once

namespace zub::moment {

/// How the beam meets the column flange on the tension side.
enum class TensionSideConnection { EndPlate, FlangeCleat, Welded };

/// How the beam meets the column web on the compression side; `BottomCleat3` is
/// written like a welded joint.
enum class CompressionSideConnection { EndPlate, FlangeCleat, Welded, BottomCleat3 };

/// Column flange and column web in tension: end plate when there is one, else a
/// tension-side flange cleat, else welded.
TensionSideConnection tensionSideConnection();

/// Column web in compression, from the end-plate and the bottom flange-cleat codes.
CompressionSideConnection compressionSideConnection();

/// Converts the report values of every component, in place, from the units the
/// components compute in (N, N mm) to those the note prints (kN, kN m, N m). Runs
/// once per pass, before any chapter of the pass prints a value.
void convertReportUnits();

/// The line that marks a variant of the note not yet checked against tests: a
/// blank, "9******* OUTPUT2 ", the marker number, " (NON TESTE) ******". It carries
/// no level digit; the note's reader skips it.
void noteMarker(int number);

}  // namespace zub::moment

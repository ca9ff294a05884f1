// Readers of the files that a calculation leaves in the working directory: the curves
// and result texts of "results1.out" (positive moment), "results2.out" (negative
// moment) and "MN.out" (moment-axial interaction), the research-mode test curves, and
// the failure mode of a simple joint.
//
// A line that cannot be read (a number that is not one, or a number too wide for its
// field, which the moment library writes as asterisks) is left out and reported once
// per file; a series never takes more points than the store holds.
#pragma once

#include "curvestore.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TJointData;

/// One curve line: the tag in character 1, then X up to the first blank and Y in the
/// rest (TABs read as blanks). Nothing when either number is missing or not a number.
std::optional<TCurvePoint> ParseCurvePoint(std::string_view line);

/// Reads the result file of view `mode` (0 "RESULTS1.OUT", 1 "RESULTS2.OUT",
/// 2 "MN.OUT") of the working directory into the curve store and the result texts,
/// then the test curves in research mode. Works on `ResultSource()`. With `repaint`
/// the curve colours are set and every registered repaint handler runs. False when
/// the file is missing, or what stands at its name is no regular file of one name (a
/// link, a hard link, a folder): the store then stays cleared, the error box names it,
/// and nothing is repainted.
bool ReadResultCurves(int mode, bool repaint);

/// A simple joint's failure mode from "results1.out" [Results] `FailureMode` into
/// `ResultTexts().FailureModeText` (empty when the key is missing, or when the file is
/// not the one the calculation wrote, which is said); for a simple joint the curve of
/// series 1 is emptied.
void ReadFailureMode(const TJointData& joint);

/// Windows that draw from the store register what they redraw after a read with
/// repaint; the returned number removes the handler again.
int AddResultRepaintHandler(std::function<void()> handler);
void RemoveResultRepaintHandler(int id);

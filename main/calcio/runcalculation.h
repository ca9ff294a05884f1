// The calculation call: the data file of one joint handed to its calculation library
// (loaded once from the program directory, calclibraries.h), and the window that shows
// the file being calculated while the library runs.
#pragma once

#include "calclibraries.h"

#include <optional>
#include <string>

class TJointData;

/// What a calculation window shows while a library runs; the program's window is
/// `TFrmCalc`.
class TCalcDisplay {
public:
    virtual ~TCalcDisplay() = default;
    /// Shown (not modal) with the hourglass cursor.
    virtual void BeginCalculation() = 0;
    /// The data file's full path, painted at once, before the library blocks.
    virtual void ShowDataFile(const std::string& path) = 0;
    /// "Zub Calculation module V" + the version of the library used.
    virtual void SetCaption(const std::string& caption) = 0;
    /// Cursor back to normal and the window closed; also after a failure.
    virtual void EndCalculation() = 0;
};

/// The window of every calculation (null: none shown). The program installs its
/// `TFrmCalc` at start-up.
TCalcDisplay* SetCalcDisplay(TCalcDisplay* display);

/// Hands the data file `WorkDir` + `InterfaceFileName` (written by the caller) to the
/// library of the joint: moment joints (framing 2) with a connection code of 3 or less
/// to `moment`, other moment joints are refused with a protocol line, every other
/// joint goes to `simple`. The result files of an earlier calculation are removed
/// first. True when the library reports a finished calculation; the reasons of a
/// failure stand in the protocol file of the working directory. Raises
/// EInterfaceFileError, its message for the user, when the protocol file cannot be
/// written, and before anything is calculated or removed when something at a name the
/// library writes is no regular file of the program's (a link, a FIFO, a device, a
/// folder). `RunCalculationReported` shows that message.
bool RunCalculation(const TJointData& joint);

/// `RunCalculation`, a refusal of its files shown in a message box: nothing when it was
/// refused so, else the calculation's result.
std::optional<bool> RunCalculationReported(const TJointData& joint);

/// The text of the refused moment connections' protocol line.
inline constexpr const char* NotReleasedProtocolLine =
    "1Calculation module for this type of connection not yet released";

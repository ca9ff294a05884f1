// What the welds page of the joint input form decides, kept apart from the widgets:
// the throats and leg lengths of the connection welds, which of them the user gives,
// their start values, the weld positions and the electrode class. The end plate holds
// the weld values; the fin plate keeps a copy of each. Lengths in mm.
#pragma once

class TJointData;
class TPlate;

/// The throats an edit accepts, and the value it starts at.
inline constexpr double kMinThroat = 3.0;
inline constexpr double kMaxThroat = 20.0;

/// s = a sqrt(2), to 0.1 mm: the leg length of a fillet weld of throat a.
double LegLength(double throat);
/// a = s / sqrt(2), to 0.1 mm.
double ThroatFromLeg(double leg);
/// The throat of a typed leg length, held within the throats an edit accepts so that
/// the throat shown is the one stored.
double ThroatFromLegInRange(double leg);

/// Which weld groups the user gives: the flange welds when the calculation does not
/// design them for an end-plate connection (1-3), or for a welded simple joint (11)
/// with a flange weld in place; the web welds when the calculation does not design them.
struct TWeldEnabling {
    bool flange = false;
    bool web = false;
    friend bool operator==(const TWeldEnabling&, const TWeldEnabling&) = default;
};
TWeldEnabling WeldEnabling(int codConn, bool weldOptim, int weldFlags);

/// The throats the page shows: the designed ones while the welds are designed by the
/// calculation, else the given ones.
double ShownFlangeThroat(const TJointData& joint);
double ShownWebThroat(const TJointData& joint);

/// A throat the user is to give but that was never given (0) starts at the smallest
/// throat, so that the page shows what the joint holds. True when one was set.
bool ApplyWeldDefaults(TJointData& joint);

/// Takes a throat typed by the user (to 0.1 mm) into the end plate and its copy into
/// the fin plate, and renews the weld captions.
void SetFlangeThroat(TJointData& joint, double throat);
void SetWebThroat(TJointData& joint, double throat);

/// The "design the welds" switch: the throats are designed by the calculation.
void SetWeldOptim(TJointData& joint, bool value);

/// Sets or clears one bit of the weld flags (4 upper flange, 8 web, 16 lower flange).
int WithWeldFlag(int flags, int bit, bool on);

/// The plate that holds the electrode class: the end plate for connections 1-3 and
/// 11, the fin plate for 13, none otherwise.
TPlate* ElectrodePlate(TJointData& joint);
/// Index of an electrode class in the choice 35, 42, 50; -1 for any other value.
int ElectrodeIndex(int electrode);
/// The electrode class of a choice index; 0 for none.
int ElectrodeOfIndex(int index);
/// The choice is a BS 5950 item of welded simple joints.
bool ElectrodeShown(int designCode, int framing, int codConn);
/// Leg lengths are a BS 5950 item.
bool LegLengthsShown(int designCode);

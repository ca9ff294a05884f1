/*
 * Implements the welds page's rules apart from its widgets: converting between throat and leg
 * length (a factor of sqrt 2, rounded to 0.1 mm), deciding which weld groups the user enters,
 * setting start values, writing throats and mapping electrode classes. Every throat setter writes
 * ep, copies the same rounded value into fp and then rebuilds the joint's captions.
 * ApplyWeldDefaults goes through WeldEnabling, so the design switch and the weld flags must be set
 * before it is called.
 */
#include "weldrules.h"

#include "common/rounding.h"
#include "model/jointdata.h"
#include "model/plate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double LegLength(double throat)
{
    // Rounding comes after scaling: 20 * 1.41421 = 28.28 gives 28.3.
    return RoundToMultiple(throat * std::numbers::sqrt2, 0.1);
}

double ThroatFromLeg(double leg)
{
    return RoundToMultiple(leg / std::numbers::sqrt2, 0.1);
}

double ThroatFromLegInRange(double leg)
{
    // The clamp comes after rounding, so a leg of 50 (35.4) gives 20 and a leg of 4.1 (2.9) gives
    // 3.
    return std::clamp(ThroatFromLeg(leg), kMinThroat, kMaxThroat);
}

TWeldEnabling WeldEnabling(int codConn, bool weldOptim, int weldFlags)
{
    // Connections 1-3 are taken as end-plate connections for the flange rule.
    const bool endPlate = codConn >= 1 && codConn <= 3;
    const bool flangeWelded =
        (weldFlags & (TJointData::WeldUFl | TJointData::WeldLFl)) != 0;
    TWeldEnabling e;
    // For connection 11 the flange depends only on the flange bits, not on the switch: (11, true,
    // lower flange) gives flange true and web false.
    e.flange = (endPlate && !weldOptim) || (codConn == 11 && flangeWelded);
    e.web = !weldOptim;
    return e;
}

double ShownFlangeThroat(const TJointData& joint)
{
    // The given throat stays untouched while the switch is on, so turning the switch off shows it
    // again.
    return joint.WeldOptim ? joint.ep->afb_w_opt : joint.ep->afb_w;
}

double ShownWebThroat(const TJointData& joint)
{
    return joint.WeldOptim ? joint.ep->awb_w_opt : joint.ep->awb_w;
}

bool ApplyWeldDefaults(TJointData& joint)
{
    if (!joint.HasWelds())
        return false;
    const TWeldEnabling e = WeldEnabling(joint.Cod_Conn, joint.WeldOptim, joint.WeldFlags);
    bool set = false;
    // The test is <= 0, so only a throat that was never given is raised; a stored 2 mm is kept and
    // shown as it stands.
    if (e.flange && joint.ep->afb_w <= 0.0) {
        SetFlangeThroat(joint, kMinThroat);
        set = true;
    }
    if (e.web && joint.ep->awb_w <= 0.0) {
        SetWebThroat(joint, kMinThroat);
        set = true;
    }
    return set;
}

void SetFlangeThroat(TJointData& joint, double throat)
{
    // The value is rounded before it is copied, so both plates hold the same value, and the
    // captions are rebuilt only after both are written.
    joint.ep->afb_w = RoundToMultiple(throat, 0.1);
    joint.fp->afb_w = joint.ep->afb_w;
    joint.BuildCaptions();
}

void SetWebThroat(TJointData& joint, double throat)
{
    joint.ep->awb_w = RoundToMultiple(throat, 0.1);
    joint.fp->awb_w = joint.ep->awb_w;
    joint.BuildCaptions();
}

void SetWeldOptim(TJointData& joint, bool value)
{
    joint.WeldOptim = value;
    joint.BuildCaptions();
}

int WithWeldFlag(int flags, int bit, bool on)
{
    // Switching on a bit that is already set, or off one that is already clear, returns the flags
    // unchanged.
    return on ? (flags | bit) : (flags & ~bit);
}

TPlate* ElectrodePlate(TJointData& joint)
{
    switch (joint.Cod_Conn) {
        case 1: case 2: case 3: case 11: return joint.ep.get();
        case 13: return joint.fp.get();
        default: return nullptr;
    }
}

namespace {
// The order of this list is the order of the page's radio buttons: index 0 is 35, 1 is 42 and 2 is
// 50.
constexpr int kElectrodes[] = {35, 42, 50};
}

int ElectrodeIndex(int electrode)
{
    for (int i = 0; i < 3; ++i)
        if (kElectrodes[i] == electrode)
            return i;
    return -1;
}

int ElectrodeOfIndex(int index)
{
    // An index outside 0..2 (for example -1 from ElectrodeIndex) gives 0.
    return index >= 0 && index < 3 ? kElectrodes[index] : 0;
}

bool ElectrodeShown(int designCode, int framing, int codConn)
{
    return designCode == 3 && framing == 1 && codConn == 11;
}

bool LegLengthsShown(int designCode)
{
    return designCode == 3;
}

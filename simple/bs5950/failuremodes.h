// The BS 5950-1 failure modes FM01 to FM16 of simple joints. Each computes its shear
// resistance in N (or -1 after a calculation error) and records its values in the
// section named by its code.
#pragma once

#include "bs5950/failuremode.h"
#include "simple/olftext.h"

namespace simple {

/// FM01: bolts through the supported beam's web and both cleat legs (two shear planes).
class TFailureMode1 : public TFailureMode {
public:
    TFailureMode1(TBStPlateWithBoltGroup* group, zub::IniFile* results, TBStJoint* joint);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    TBStPlateWithBoltGroup* Group;
    double Fv = 0.0;
};

/// FM05: bolts through the supporting member, outer bolts limited by end bearing.
class TFailureMode5 : public TFailureMode {
public:
    TFailureMode5(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double kbs = 0.0, PsTop = 0.0, Fv = 0.0;
};

/// FM11: fin plate bolts, the least of bolt shear and bearing on plate and web.
class TFailureMode11 : public TFailureMode {
public:
    TFailureMode11(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double pbsP = 0.0, pbsW = 0.0, Pbs = 0.0, Pbb = 0.0, Pmin = 0.0, Fv = 0.0;
};

/// Shear, block shear and the second limit of a cleat pair or plate on its bolt line
/// (FM02, FM06, FM12 share the shear part).
class TPlateShearMode : public TFailureMode {
public:
    using TFailureMode::TFailureMode;
    double Av = 0.0, AvNet = 0.0, Ke = 0.0, Pv = 0.0, Lv = 0.0, Lt = 0.0, k = 0.0, Pr = 0.0,
           PvMin = 0.0, FvPv = 0.0, Fv = 0.0;

protected:
    /// Plain, net and block shear of the element [N]; `fixedBlock` takes k = 0.5 and
    /// Lt = e2 whatever the number of bolt lines.
    void ShearOfElement(bool fixedBlock);
    /// Records A_v, K_e and A_v,Net of the element.
    void ShearAreaEntries();
    /// Records the number of bolt lines ("Com1") and L_t of a block that follows them.
    void TensionLengthEntries();
    /// The note block: F_v, the shear lines, then the check's own `lines`.
    void WriteShearNote(TBStNote& note, std::initializer_list<TBStNoteLine> lines) const;
};

/// FM02: the two cleat legs on the supported beam.
class TFailureMode2 : public TPlateShearMode {
public:
    TFailureMode2(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double FvPbs = 0.0, Pbs = 0.0, eMin = 0.0, eT = 0.0, eB = 0.0;
};

/// FM06: the two cleat legs or the end plate on the supporting member.
class TFailureMode6 : public TPlateShearMode {
public:
    TFailureMode6(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double kbs = 0.0, Pbs = 0.0, Pbb = 0.0, Pb = 0.0, PbsTop = 0.0, SumPbs = 0.0,
           FvPbs = 0.0;
};

/// FM12: the fin plate (shear, block shear, bending).
class TFailureMode12 : public TPlateShearMode {
public:
    TFailureMode12(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double MC0 = 0.0, f = 0.0, FvMc = 0.0;
};

/// The supported beam's web at its bolts: FM03 (double web cleats, with bearing) and
/// FM14 (fin plate).
class TWebMode : public TFailureMode {
public:
    TWebMode(std::string code, TBStJoint* joint, zub::IniFile* results, bool withBearing);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    bool WithBearing;
    bool NotchCheck = false;
    double Fv = 0.0, FvPv = 0.0, Pv = 0.0, Av = 0.0, AvNet = 0.0, hp = 0.0, Ke = 0.0, Pr = 0.0,
           Lv = 0.0, Lt = 0.0, k = 0.0, FvNotch = 0.0, f = 0.0, McC0 = 0.0, Z = 0.0,
           FvPbs = 0.0, Pbs = 0.0, eBear = 0.0;
    double PvMin = 0.0;  //!< shear resistance at the bolts, taken by FM04
    bool HighShear = false;

private:
    void WriteEntries();
};

class TFailureMode3 : public TWebMode {
public:
    TFailureMode3(TBStJoint* joint, zub::IniFile* results);
};

class TFailureMode14 : public TWebMode {
public:
    TFailureMode14(TBStJoint* joint, zub::IniFile* results);
    /// Run inside another check: records nothing.
    explicit TFailureMode14(TBStJoint* joint);
};

/// Shear and bending at the end of the notch (FM04 cleats and fin plates, FM10 end plates).
class TNotchMode : public TFailureMode {
public:
    using TFailureMode::TFailureMode;
    double Fv = 0.0, f = 0.0, McN0 = 0.0, ZN = 0.0, hp = 0.0, PvN = 0.0, AvN = 0.0, L = 0.0;
    bool HighShear = false;

protected:
    /// M_cN,0 / L reduced for high shear; H the web depth of a double notch.
    double NotchTail(double H);
};

class TFailureMode4 : public TNotchMode {
public:
    TFailureMode4(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    bool OwnShear = false;
};

class TFailureMode10 : public TNotchMode {
public:
    TFailureMode10(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// FM07: the supporting flange or web along the bolt lines (end plates, cleats).
class TFailureMode7 : public TFailureMode {
public:
    TFailureMode7(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    bool TwoBeams = false;
    double alpha = 0.0, beta = 0.0, hp = 0.0, et1 = 0.0, eb1 = 0.0, etS = 0.0, ebS = 0.0,
           hp2 = 0.0, Av = 0.0, AvNet = 0.0, Ke = 0.0, Pv = 0.0, FvPv = 0.0, kbs = 0.0,
           Pbs = 0.0, Pbb = 0.0, Pb = 0.0, FvPbs = 0.0, Fv = 0.0;
    int n2 = 0;
};

/// FM16: the supporting web along the fin plate, with punching shear for one beam.
class TFailureMode16 : public TFailureMode {
public:
    TFailureMode16(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    bool TwoBeams = false, PunchingOk = false;
    double alpha = 0.0, beta = 0.0, l2 = 0.0, Av = 0.0, Pv = 0.0, FvPv = 0.0, tlim = 0.0,
           Pun = 0.0, Fv = 0.0;
};

/// FM08: fillet welds of the end plate to the beam web.
class TFailureMode8 : public TFailureMode {
public:
    TFailureMode8(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double lwe = 0.0, Fv = 0.0;
};

/// FM09: the beam web over the end plate's depth.
class TFailureMode9 : public TFailureMode {
public:
    TFailureMode9(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    double Av = 0.0, Pv = 0.0, Fv = 0.0;
};

/// FM13: lateral-torsional buckling of a long fin plate.
class TFailureMode13 : public TFailureMode {
public:
    TFailureMode13(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    static constexpr double E = 205000.0;   //!< modulus of elasticity [N/mm²]
    static constexpr double alphaLT = 7.0;  //!< Robertson constant
    static constexpr double mLT = 0.6;      //!< equivalent uniform moment factor
    double LamLT = 0.0, Lam0 = 0.0, eta = 0.0, pE = 0.0, phiLT = 0.0, pb = 0.0, Zx = 0.0,
           Mb = 0.0, FvMb = 0.0, FvEL = 0.0, Fv = 0.0;
};

/// FM15: the supported beam's web along a long fin plate's bolts (block A-B-C).
class TFailureMode15 : public TFailureMode {
public:
    TFailureMode15(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
    static constexpr double Step = 100.0;  //!< search step [N]
    double hp = 0.0, L = 0.0, Av = 0.0, AvNet = 0.0, Ke = 0.0, Pv = 0.0, PvAB = 0.0, PvBC = 0.0,
           McBC0 = 0.0, McBC = 0.0, FvBC = 0.0, Fv = 0.0;
    bool HighShear = false;
};

/// True when a fin plate is short enough to need no FM13 / FM15 check: a <= tp / 0.15.
bool ShortFinPlate(double a, double tp);

}  // namespace simple

// BS 5950-1 structural-integrity (tying) checks: the axial tension each part of a simple
// joint carries when the frame is tied together [N]. The connection parts: SI01 web
// cleats, SI03 bolts, SI05 header plate in bending, SI07 header-plate welds, SI08 fin
// plate; the member webs: SI02, SI06, SI09 the supported beam's web, SI04 and SI10 the
// supporting web in bending.
#pragma once

#include "bs5950/failuremode.h"

namespace simple {

/// Common part of the tying checks: the effective length over the bolt rows.
class TStructInteg : public TFailureMode {
public:
    using TFailureMode::TFailureMode;
    double FTie = 0.0;  //!< tying resistance [N]

protected:
    enum class Side { Supporting, Supported };
    /// Starts a calculation: clears the verdict, empties the check's section and loads
    /// the bolt geometry of one side of the joint.
    void Begin(Side side);

    /// Sum over the pitches of min(p_i ; limit), each term recorded as "<key><i>" with
    /// `formula` (its two "%d" take i).
    double PitchSum(const std::string& key, const std::string& formula, double limit);

    /// Effective length of a part along its bolt rows, with the distance e across them:
    ///   e_et = min(e ; e_top),  e_eb = min(e ; e_bottom)
    ///   L_e = e_et + e_eb + sum min(p_i ; 2e)  (- n D_h where the holes are deducted)
    /// The pitch terms are recorded as PitchSum records them.
    struct TieLength {
        double eet, eeb, Le;
    };
    TieLength EffectiveLength(double e, double eTop, double eBottom, const std::string& key,
                              const std::string& formula, bool deductHoles);

    /// Bearing of the bolts on a part of thickness t [mm] with the end distance e [mm]:
    ///   one line:  min(1.5 n d t p_bs ; 0.5 n e t p_bs)
    ///   two lines: min(3.0 n d t p_bs ; n t p_bs (1.5 d + 0.5 e))
    struct TieBearing {
        double F1, F2, FBear;
    };
    TieBearing BearingOnPart(double t, double e) const;
    /// The note lines "<key>1" ... "<key>n" at `level` (a missing key prints nothing).
    void PitchLines(TBStNote& note, int level, const std::string& key) const;
    void Line(TBStNote& note, int level, const char* key) const;

    /// Effective length of the beam web behind a header plate, shared by its tying check
    /// and that of the plate's welds:
    ///   c = 0.5 (g - t_w - 2 a_w / 0.7),  L_e = min(c + D_h/2 ; e_1t) + min(c + D_h/2 ; e_1b)
    ///   + sum min(p_i ; 2c + D_h), with no hole deduction.
    struct WebBehindPlate {
        double c, eet, eeb, Le;
    };
    /// The web length for a web of thickness `tw` welded with throat `aw`; the pitch
    /// terms are recorded as "pe<i>".
    WebBehindPlate HeaderPlateWeb(double tw, double aw);
    /// Records L_e, e_et, e_eb and c of that length.
    void HeaderPlateWebEntries(const WebBehindPlate& w);
    /// The note of a check on that length: F_Tie, then the length's lines.
    void HeaderPlateWebNote(TBStNote& note) const;
};

/// SI01: web cleats in tension.
class TStructInteg1 : public TStructInteg {
public:
    TStructInteg1(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI02: supported beam web at double web cleats.
class TStructInteg2 : public TStructInteg {
public:
    TStructInteg2(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI03: bolts in tension.
class TStructInteg3 : public TStructInteg {
public:
    TStructInteg3(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI04: supporting web bent by the tie (header plate or cleats).
class TStructInteg4 : public TStructInteg {
public:
    TStructInteg4(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI05: header plate in bending.
class TStructInteg5 : public TStructInteg {
public:
    TStructInteg5(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI06: supported beam web at a header plate.
class TStructInteg6 : public TStructInteg {
public:
    TStructInteg6(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI07: header-plate welds.
class TStructInteg7 : public TStructInteg {
public:
    TStructInteg7(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI08: fin plate in tension and bearing.
class TStructInteg8 : public TStructInteg {
public:
    TStructInteg8(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI09: supported beam web at a fin plate.
class TStructInteg9 : public TStructInteg {
public:
    TStructInteg9(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};

/// SI10: column web at a fin plate.
class TStructInteg10 : public TStructInteg {
public:
    TStructInteg10(TBStJoint* joint, zub::IniFile* results);
    double Calculate() override;
    void WriteNote(TBStNote& note) const override;
};


/// Tying strength p_tr of a bolt grade [N/mm²]: "4.6" 130, "8.8" 300, else none (0).
double BoltTyingStrength(std::string_view grade);

}  // namespace simple

// Base of every BS 5950-1 check of a simple joint (failure modes, general and tying
// checks). A check loads the geometry it needs from the joint's elements, computes its
// resistance in N and records every intermediate value as "formula = value unit" in its
// own section of the joint's first-results file; its note block reads them back.
#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bs5950/bstelements.h"

#include "common/ini.h"

namespace simple {

/// Fills a value pattern: each "%[flags][width][.prec]f" or "%..d" takes the next value;
/// "%%" is a percent sign; all other text is copied as it stands. Numbers use ".".
std::string BstFormat(std::string_view pattern, std::initializer_list<double> values);
/// `BstFormat` appended to `out`.
void AppendBstFormat(std::string& out, std::string_view pattern, std::initializer_list<double> values);

/// A calculation that cannot go on (a divisor of zero, the root of a negative number).
class TBStCalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// num / den; throws TBStCalcError naming `what` when den is 0.
double Quot(double num, double den, const char* what);
/// sqrt(x); throws TBStCalcError naming `what` when x is negative.
double Root(double x, const char* what);

/// Where the check blocks of the calculation note go.
struct TBStNote {
    const zub::IniFile* Results = nullptr;  //!< the joint's first-results file
    int Depth = 1;  //!< heading depth of the chapter the check blocks sit in

    /// The stored entry `key` of `section`, indented by level; nothing when missing.
    void StoredLine(int level, std::string_view section, std::string_view key) const;
};

/// One stored-entry line of a check's note block.
struct TBStNoteLine {
    int level;
    const char* key;
};

class TFailureMode {
public:
    TFailureMode(std::string code, zub::IniFile* results, TBStJoint* joint);
    virtual ~TFailureMode() = default;
    TFailureMode(const TFailureMode&) = delete;
    TFailureMode& operator=(const TFailureMode&) = delete;

    /// The resistance [N], -1 after a calculation error. The base clears Failed.
    virtual double Calculate();
    /// The check's block of the calculation note.
    virtual void WriteNote(TBStNote& note) const = 0;

    bool Passed = false;        //!< verdict of the general checks
    bool WriteResults = true;   //!< false for a check run inside another check
    std::string Code;           //!< "FM01" ...
    int Failed = 0;             //!< 1 after a calculation error
    std::string FailReason;     //!< what the calculation error was
    double Resistance = 0.0;    //!< last result [N]
    zub::IniFile* Results = nullptr;  //!< the joint's first-results file (not owned)
    std::string Section;        //!< the check's section of the first-results file

    std::string KFormula, KvFormula, KhFormula;
    bool SingleLine = false;
    double tp = 0.0;      //!< thickness of the plate, cleat or supporting part [mm]
    double tFin = 0.0;    //!< fin plate thickness [mm]
    double e2 = 0.0, gb = 0.0, d = 0.0;
    double Dh = 0.0;      //!< hole diameter [mm]
    double pbs = 0.0;     //!< bearing strength of the part checked [N/mm²]
    double pbb = 0.0;     //!< p_bb, bearing strength of the bolts themselves [N/mm²]
    std::vector<double> Pitches;
    double e1t = 0.0, e1b = 0.0;
    int Grade = 0;
    double py = 0.0;      //!< design strength of the part checked [N/mm²]
    double Us = 0.0, UsRed = 0.0;
    int n = 0;            //!< bolt rows
    double As = 0.0;
    double et = 0.0, eb = 0.0;
    double Gap = 0.0;
    double e3 = 0.0;
    double tw = 0.0, tf = 0.0;
    std::string BoltGrade;
    double Lb = 0.0, ry = 0.0;
    double lN = 0.0, lN_Op = 0.0, xN = 0.0;
    double D = 0.0;       //!< supported beam depth [mm]
    double dc1 = 0.0, dc2 = 0.0, dcOp = 0.0;
    double Ps = 0.0;      //!< bolt shear capacity [N]
    bool NotNotched = false, SingleNotched = false, DoubleNotched = false;
    bool NotchedTop = false, NotchedBottom = false;
    std::string TextNotDoubleNotched, TextSingleNotched, TextDoubleNotched, TextDoubleLine,
        TextSingleLine;
    double aw = 0.0, s = 0.0, lw = 0.0, pw = 0.0;
    double b = 0.0, l = 0.0, e = 0.0;
    double eS = 0.0;
    double a = 0.0;
    double Alpha = 0.0, Kv = 0.0, Kh = 0.0;
    double g = 0.0;
    TBStJoint* Joint = nullptr;

protected:
    /// Makes the check's section current and empties it.
    void BeginSection();
    /// Runs the computation in the check's error frame: a calculation error (or a
    /// result that is not a number) sets Failed and gives -1.
    double Guarded(const std::function<double()>& body);

    void LoadBoltGroup(const TBStPlateWithBoltGroup& G);
    void LoadSupportedSide();
    void LoadSupportingSide();
    /// The grade, p_y and p_bs of the part checked.
    void LoadStrengths(const TBStMaterial& M);
    /// K, force on the most loaded bolt per unit of shear of an eccentric group.
    double BoltGroupFactor(const TBStPlateWithBoltGroup& G);
    static double NetAreaFactor(int grade);
    double BlockShearFactor() const;
    double TensionLength(double eDist, double gbDist) const;

    void Entry(std::string_view key, std::string_view formula, std::string_view pattern,
               std::initializer_list<double> values);
    void TextEntry(std::string_view key, std::string_view text);
    /// The share alpha = F_v' / F_v of the beam on the other side of a supporting web,
    /// with both shears in kN where the design forces are given.
    void OtherSideShareEntry(double alpha);
    std::string BstText(std::string_view key) const;

    void WriteNoteHeading(TBStNote& note) const;
    void WriteStoredLines(TBStNote& note, std::initializer_list<TBStNoteLine> lines) const;
};

}  // namespace simple

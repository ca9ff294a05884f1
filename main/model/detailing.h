// Detailing rules of a moment joint: end plate, backing plates, supplementary web
// plates and stiffeners against the Eurocode 3 detailing clauses, and the forces the
// chosen moment sign needs. The findings are rich-text report lines (level digit +
// text) appended to the check report after the components' own checks.
#pragma once

#include <set>
#include <string>
#include <vector>

class TJointData;

/// What the joint input form supplies besides the joint itself: its sheet and label
/// captions, the corrosive-environment box and the joint record's "forces given" flag.
struct TDetailingForm {
    bool Corrosive = false;
    int DesignCode = 1;        //!< the project's: a simple joint's rules across its plate are its
    bool ForcesGiven = false;  //!< joint-table column flag_force
    std::string EndPlateCaption, BackingPlateCaption, WebPlateCaption, StiffenerCaption,
        ForcesCaption;
    std::string MatBpLabel, MatWpLabel, MatStLabel;
    /// Sheets whose components' own checks found their data incomplete (a value not
    /// given, or beyond what the libraries take): the rules leave them out, as they
    /// cannot be worked out with such data.
    std::set<std::string> IncompleteSheets;
    /// What the components' own checks asked already to be typed ("Required"): a
    /// requirement of the rules that is one of them is not asked again.
    std::set<std::string> Asked;
    /// Sheets the library's reader found faults on (the check's record findings): the
    /// rules' verdict there says no "... OK.".
    std::set<std::string> FoundSheets;

    /// Captions from the screen-language file.
    static TDetailingForm FromLanguage();
};

/// One sheet's part of the detailing report, for the check to say under the sheet's own
/// heading where the components' checks gave it one.
struct TDetailingBlock {
    std::string name;                //!< the sheet
    std::string text;                //!< the block as `TDetailingResult::Text` holds it
    std::vector<std::string> lines;  //!< its findings and hints, its heading and totals left out
    int errors = 0, warnings = 0;
};

struct TDetailingResult {
    int Errors = 0;
    int Warnings = 0;
    std::string Text;  //!< report text, one report line per line end
    std::vector<std::string> Sheets;  //!< the sheets given a verdict, in order
    std::vector<TDetailingBlock> Blocks;  //!< those sheets' parts of `Text`, in order
    /// The program's own rules that found something, by their keys of [CheckData]
    /// ("Eep8": the wrench beside the beam's web).
    std::set<std::string> Rules;
};

/// Sheet names the filter compares with ("all" or one of these).
namespace detailingsheet {
inline const char* const EndPlate = "SheetEndPlate";
inline const char* const BackingPlate = "SheetBackingPlate";
inline const char* const WebPlate = "SheetWebPlate";
inline const char* const Stiffener = "SheetStiffener";
inline const char* const Forces = "TabSheetForces";
}  // namespace detailingsheet

/// Checks the joint's detailing; a simple joint gives nothing. The joint is not changed.
TDetailingResult CheckDetailingRules(const TJointData& joint, const std::string& filter,
                                     const TDetailingForm& form);

/// The plate is bolted to the flange of a column connected on its strong axis, whose web
/// the bolt columns must clear.
bool ColumnFlangeBolted(const TJointData& joint);

/// An end plate's two bolt columns beside a web: how far the holes' centres stand from
/// the web's face and the least the moment library's reader asks there (the web's weld
/// leg a·√2 or its root radius r, and half the hole: common/boltholes.h). `present`
/// where the plate has that web beside its bolts.
struct TBesideWeb {
    bool present = false;
    double tw = 0.0;     //!< t_w of the web [mm]
    double clear = 0.0;  //!< (w - t_w) / 2 [mm]
    double least = 0.0;  //!< a·√2 + d0 / 2 or r + d0 / 2 [mm]
    bool shortOf() const;
    /// The least gauge w that clears it: t_w + 2 (a·√2 + d0 / 2) [mm].
    double leastGauge() const { return tw + 2.0 * least; }
};
/// The beam's web with its weld (the throat as the writer hands it to the library, or the
/// library's own where none is given) and, where the plate is bolted to the column's
/// flange, the column's web with its root (its weld, where the column is welded).
struct TEndPlateBesideWebs {
    TBesideWeb beam, column;
};
TEndPlateBesideWebs EndPlateBesideWebs(const TJointData& joint, double w);

/// The one requirement that meets every rule on the end plate across its width: the
/// holes on the plate, the bolt columns clear of the webs and, on a moment joint, the
/// detailing rules, on a simple joint's header plate those of its design code
/// (SimpleHeaderAcross); named as the plate's page names its fields. Empty where no
/// width holds the bolts.
std::string EndPlateAcrossRequirement(const TJointData& joint, bool corrosive, int designCode = 1);

/// A simple joint's header plate across its width, by the rules the simple library
/// refuses a data file by (common/simpledetailing.h): the two bolt columns the code's
/// least gauge apart, their holes clear of the welds on the beam's web and, on a
/// column's flange, of the root of the column's web, each hole its least distance from
/// the plate's sides. The gauge w between the columns, e2 from the side.
struct TSimpleAcross {
    double leastPitch = 0.0;     //!< the code's least gauge across the load [mm]
    double atWeldToes = 0.0;     //!< the gauge at which the holes touch the welds' toes [mm]
    double atColumnRoots = 0.0;  //!< the same of the column's roots; 0 where the plate is on none
    double leastEdge = 0.0;      //!< from a hole to the plate's side [mm]
    /// The least gauge a bound offers, the tenth up that clears every rule across the
    /// webs, as the simple library offers it [mm].
    double gaugeLeast = 0.0;
    bool pitchShort = false, inWelds = false, inRoots = false, edgeShort = false;
};
TSimpleAcross SimpleHeaderAcross(const TJointData& joint, int designCode, double bp, double e2, double w);

class TCheckData;
/// A simple joint's gauge `gauge` between two bolt lines across the load, named `field`
/// as its page names it, that keeps the code's least gauge but not the one the code asks
/// where it can (common/simpledetailing.h, NormalGauge): a warning that cites the clause;
/// the joint is calculated with it. Nothing where it keeps that too.
void WarnBelowNormalGauge(TCheckData& data, const std::string& field, double gauge, double d0);

/// The one requirement that meets every rule on the end plate down its height: the
/// rows' own spacing (the end distances and pitches of the bolt group), the room for the
/// wrench beside the beam's flanges and at the plate's edges and, on an extended or a
/// flush plate, its position on the beam; one entry of the plate's page as it names it,
/// with the values (whole millimetres) at which every rule holds, each typed as the
/// page's grid takes it (what was typed before stays, what was not gives way). Where no
/// entry clears them alone, the entry of the first rule broken at one value, then another
/// entry's values. Empty where neither clears them.
std::string EndPlateDownRequirement(const TJointData& joint, bool corrosive);

// The parts a moment data file describes, checked as the moment library's reader takes
// them, before any component calculates with them: every part the joint's
// configuration needs is there, and the end plate's bolts sit where a shop can put
// them. Each rule is one of common/boltholes.h, which the program's checks of the input
// form call too: every hole inside its plate or column flange and the design code's
// least distance from its edges (1.2 d0), two rows the code's least pitch apart (2.2 d0,
// never less than their washers), the holes clear of the webs' roots and welds and of
// both flanges and their welds (a row of an extended plate above its tension flange,
// the others between the flanges or below them), the plate's lower edge reaching into
// the compression flange, and a column flange that no edge rule holds (on its weak axis)
// wide enough for the bolts to bear on it (Eurocode 3's k1 or, in the models that take
// bearing by DIN 18800, some row's αl above 0). A geometry that
// breaks one is refused with the records it comes from and the value of a record that
// clears it, rounded the safe way (a least value up, a largest down, to the file's two
// decimals), offered only where, typed, it breaks no other rule. Lengths in mm.
#pragma once

#include "boltholes.h"
#include "flangeweldrows.h"
#include "momentfile.h"

#include <string>
#include <utility>
#include <vector>

namespace zub::momentfile {

/// The throats of the beam's welds to the end plate (or the column) as the library
/// takes them from a file that gives the welds (record 8 = 1): a1 of flange 1 (record
/// 120), a2 of flange 2 (209, else a1), a3 of the web (121); where none is given, half
/// the plates they join as read (records 22, 205 or 22, 23); each at least 3 mm.
struct Throats {
    double a1 = 0.0, a2 = 0.0, a3 = 0.0;
    bool defaults = false;  //!< none given: half the plates taken
};
inline constexpr double kLeastThroat = 3.0;
Throats weldThroats(const Source& file);
/// The same from the throats a file gives (0 where it gives none: a1 record 120, a2
/// record 209, a3 record 121) and the plates they join (t_f1, t_f2, t_w), for a caller
/// that holds the joint rather than the file.
Throats weldThroats(double a1, double a2, double a3, double tf1, double tf2, double tw);

/// A value a refusal names: a record (the protocol shows its number, and its name on an
/// English screen), a figure (a length with its unit; its decimal sign is the screen
/// language's), a protocol text (a word of the screen language) or a text as it stands
/// (a list of records, a code).
struct Said {
    int record = 0;
    std::string text;
    bool figure = false;
    int wording = 0;
};
inline Said saidRecord(int n) { return Said{n, {}, false, 0}; }
inline Said saidLength(double mm) { return Said{0, millimetres(mm), true, 0}; }
inline Said saidText(std::string t) { return Said{0, std::move(t), false, 0}; }
inline Said saidWording(int text) { return Said{0, {}, false, text}; }

/// The value of a record that clears a fault: at least or at most `value`, rounded the
/// safe way at two decimals.
struct Bound {
    int record = 0;
    bool atLeast = true;
    double value = 0.0;
};

/// A part the joint lacks or a bolt no shop can place: the protocol texts of its reason
/// with their values in order, the bounds that clear it (each checked to break no other
/// rule when typed; none where the reason says what to give) and the records the rule
/// takes (the inputs the protocol lists with their values).
struct GeometryFault {
    std::vector<int> texts;
    std::vector<Said> values;
    std::vector<Bound> bounds;
    std::vector<int> inputs;
    /// Bounds that clear it only typed together with a second, where the first alone
    /// breaks another rule (a wider plate past the column flange's edges) that the
    /// second clears: typed both, they break none.
    std::vector<std::pair<Bound, Bound>> pairs;
    /// A row in a flange itself, offered its distance of the layout that moves every such
    /// row clear: no room beside the flange that a shop's own detailing rule could give
    /// it instead.
    bool inFlange = false;
};

/// The protocol texts of the reasons (each reason runs on in the texts after it) and
/// of what the library says with them.
namespace geometrytext {
inline constexpr int kEdge = 800;          // 801: record, value, 1.2 d0, hole record
inline constexpr int kEdgeEnd = 801;
inline constexpr int kLastEdge = 802;      // 801: records, distance, 1.2 d0, hole record
inline constexpr int kPitch = 803;         // 804: record, value, rule, least
inline constexpr int kColumnEdge = 805;    // 806: records, distance, b_c, w, 1.2 d0
inline constexpr int kColumnRoot = 807;    // 808: records, distance, rule, least
inline constexpr int kBeamWebWeld = 809;   // 810: records, distance, least
inline constexpr int kColumnEnd = 811;     // 812: records, distance, record 2, 1.2 d0
inline constexpr int kColumnBearing = 982; // 983, 984: records, distance, b_c, w, 1.7 d0/2.8
inline constexpr int kColumnBearingDin = 950;  // 951, after 982: b_c, w, the e2 up to which no row bears
// A row in a flange or its weld: text 738, then the side (739, 740 as the components
// word them for a row below the upper flange and above the lower one; 813, 814 for a row
// above the upper flange and below the lower one): record, value, row, the value that
// clears it, the least distance, the throat.
inline constexpr int kRowInFlangeWeld = 738;
inline constexpr int kBelowUpperFlange = 739;
inline constexpr int kAboveLowerFlange = 740;
inline constexpr int kAboveUpperFlange = 813;
inline constexpr int kBelowLowerFlange = 814;
// Where no value of the record moves the row clear (it would be no distance, or break
// another rule), the side without its bound, 815 or 816 for the upper or lower flange,
// then where the hole's centre lies, 817 below the flange or 818 above it: the least
// distance, the throat.
inline constexpr int kNoRoomUpperFlange = 815;
inline constexpr int kNoRoomLowerFlange = 816;
inline constexpr int kCentreBelow = 817;
inline constexpr int kCentreAbove = 818;
inline constexpr int kPlateEnd = 819;      // 820, 821: distance, t_f - 2
inline constexpr int kNoBeam = 822;        // record 3
inline constexpr int kNoColumn = 823;      // 824: record 4, record 2
inline constexpr int kUnbolted = 825;      // 826: record 12
inline constexpr int kNothingBolted = 827; // 828: record 12
inline constexpr int kOneCleat = 829;      // 830: records 6, 7
inline constexpr int kShearPlane = 831;    // record 271
inline constexpr int kRootRule = 832;      // the rules' names
inline constexpr int kWeldRule = 833;
inline constexpr int kCodePitch = 834;
inline constexpr int kWasherPitch = 835;
inline constexpr int kNutPitch = 836;
inline constexpr int kNoWeb = 837;         // records, d
inline constexpr int kBounds = 839;        // the bounds, each 840 or 841, joined by "; "
inline constexpr int kAtLeast = 840;       // record, value
inline constexpr int kAtMost = 841;        // record, value
inline constexpr int kInputs = 842;        // the inputs, each 843, joined by ", "
inline constexpr int kInput = 843;         // record, value
inline constexpr int kTogetherWith = 966;  // a bound (840, 841), the bound typed with it
}  // namespace geometrytext

/// Every such fault of `file`, to design code `code`, its bolts' bearing by the
/// model's `bearing` formula: first the parts the joint lacks (then nothing else), then
/// each bolt of the end plate placed where no shop can put it.
std::vector<GeometryFault> geometryFaults(const Source& file, holes::DesignCode code, holes::BearingFormula bearing);

/// The bolt rows of `file`'s end plate down from its top: record 49 its depth, 57 the
/// first row, 58 to 66 the pitches up to the first not given.
flangerows::PlateRows plateRows(const Source& file);

/// A row of the end plate whose hole reaches into the weld of a beam flange, with the
/// records the rule takes.
struct FlangeWeldRow {
    flangerows::RowInWeld fault;
    std::vector<int> inputs;
};
/// Every such row of `file`'s end plate, against each flange on the side of it the row
/// belongs (the tension flange's as the plate's kind says, the compression flange's the
/// side of its middle the row lies on; a haunch's flange is the haunch's rules' to
/// place), the file's own throats taken; none where its bolts take no tension.
std::vector<FlangeWeldRow> flangeWeldRows(const Source& file);

/// The reason of a row in a flange's weld as the protocol words it: text 738 with its
/// side, the record, its value, the row, the bound, the least distance and the throat.
GeometryFault holeInWeldFault(const flangerows::RowInWeld& row);

/// `v` rounded up (`up`) or down at the file's two decimals: the value a refusal gives
/// as the one that clears it. A value a rounding of the last digit above a hundredth
/// stays that hundredth.
double roundedBound(double v, bool up);

}  // namespace zub::momentfile

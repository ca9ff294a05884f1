// The bolt holes of a moment joint's flange cleats as a data file places them, and
// whether a bolt can be put in each: every hole inside its leg and the flange it is
// bolted to, clear of their ends and edges by the design code's least edge distance
// (boltspacing.h), clear of the next hole by the code's least pitch or gauge, and clear
// of the root of the cleat's other leg and of the web (its root or weld) of the member it
// is bolted to. The components take the cleats' legs as T-stubs and the bolts in
// bearing with these distances; where a hole is not where a bolt can be, their m, e and
// alpha come out 0 or below and the joint "resists" a negative moment.
//
// A cleat is an angle: its leg on the column rises (the top cleat) or hangs (the bottom
// one) L1 from the beam flange's outer face, the heel, its bolt row e below the leg's
// end; its leg on the beam runs L2 from the column flange's face, the beam's end g from
// it, the rows on the beam the pitches apart and the last e_b before the leg's end. The
// top cleat's bolts on the column stand the gauge of record 75 apart, on the beam that of
// record 76; the file gives no gauge of the bottom cleat's bolts. What no component takes
// and the file leaves out (the gauge on the beam, the bottom cleat's end distance on the
// beam: 0) places no hole.
//
// The moment library's reader refuses a file with such a hole; the program holds no
// flange cleats (it refuses their files at the start).
#pragma once

#include "boltspacing.h"

#include <vector>

namespace zub::momentfile {

class Source;

/// A hole of a flange cleat's bolts that no bolt can be put in. Its reason names the
/// hole, the distance that is too small and where it is measured to, the least
/// distance, and the values that clear it: each alone, where there are two, or some
/// typed together.
struct CleatFault {
    /// The hole or holes.
    enum class Hole {
        ColumnRow,      //!< of the bolt row on the leg on the column
        ColumnBolts,    //!< of the two bolts of that row, across the leg
        BeamFirstRow,   //!< of the first bolt row on the beam (nearest the column)
        BeamLastRow,    //!< of the last bolt row on the beam (nearest the leg's end)
        BeamRows,       //!< of two bolt rows on the beam, one after the other
        BeamBolts,      //!< of the two bolts of a row on the beam, across the leg
        ShearRows,      //!< of the bottom cleat's bolts in vertical shear on the column
    };
    /// What the distance is measured to.
    enum class From {
        LegEnd,       //!< the end of the hole's leg
        Apart,        //!< the next hole
        LegEdges,     //!< the side edges of the leg: (b - g)/2
        ColumnEdges,  //!< the edges of the column flange: (b_c - g)/2
        BeamEdges,    //!< the edges of the beam flange: (b_b - g)/2
        ColumnHeel,   //!< the heel, up the leg on the column: L1 - e
        BeamHeel,     //!< the heel, along the leg on the beam: L2 - pitches - e_b
        BeamEnd,      //!< the beam's end: L2 - g - pitches - e_b
        ColumnWeb,    //!< the column's web: (g - t_wc)/2
        BeamWeb,      //!< the beam's web: (g - t_wb)/2
    };
    /// Where the least distance comes from.
    enum class Least {
        Edge,   //!< the code's least edge distance
        Pitch,  //!< the code's least pitch
        Gauge,  //!< the code's least gauge (`factor` d0)
        Heel,   //!< the other leg and its root: t + r + d0/2
        Root,   //!< a rolled member's web and its root: r + d0/2
        Weld,   //!< a welded member's web and its weld: a*sqrt(2) + d0/2
    };
    /// A value that clears the fault: the record, at least or at most the value (rounded
    /// the safe way to the file's two decimals).
    struct Bound {
        int record = 0;
        bool atLeast = true;
        double value = 0.0;
    };

    bool top = true;  //!< the top cleat's (records 68 to 92), else the bottom one's
    Hole hole = Hole::ColumnRow;
    From from = From::LegEnd;
    Least least = Least::Edge;
    /// The records the distance is worked out from; one where it is a record's value.
    std::vector<int> records;
    double distance = 0.0;  //!< [mm]
    double leastValue = 0.0;  //!< [mm]
    double factor = 0.0;      //!< the factor of d0 of a code's least (Edge, Pitch, Gauge)
    /// The records the least distance comes from, the hole diameter's last.
    std::vector<int> leastRecords;
    /// One bound, or two alternatives (either alone clears the fault).
    std::vector<Bound> bounds;
    /// Bounds that clear the fault only typed together, one more alternative after
    /// `bounds` (the only one where that is empty): a gauge too wide for the leg and for
    /// the member's flange both asks either width, or a gauge that no width leaves room
    /// for asks the widths with it. Empty where each bound alone clears.
    std::vector<Bound> together;
};

/// The flange cleats' holes of a file of these codes that no bolt can be put in, in the
/// order of their cleat (top, bottom) and, within one, the rows on the column, then
/// those on the beam. Each is checked where the file gives its hole: the bolts on the
/// column are the bolts in tension (record 12 = 1, hole record 132), those on the beam
/// the bolts in shear at the cleat (record 13 naming the cleat, hole record 147); a
/// cleat welded to the column (code 3) has none on the column. Bounds of records that
/// several findings ask are the same in each, so that typed they clear all of them.
std::vector<CleatFault> cleatFaults(const Source& file, spacing::Code code);

/// A gauge of a flange cleat's two bolts across its leg that the code takes and asks
/// larger where it can (Eurocode 3's 3.0 d0, "should not normally be less than",
/// common/simpledetailing.h): the joint is calculated, and its note says so.
struct CleatGaugeBelowNormal {
    int record = 0;       //!< the gauge's record: 75 on the column, 76 on the beam
    double gauge = 0.0;   //!< [mm]
    double normal = 0.0;  //!< the gauge asked where it can [mm]
    int holeRecord = 0;   //!< the hole diameter's record: 132 or 147
};

/// The gauges of the flange cleats' bolts that `cleatFaults` checks and takes, nearer
/// than the code asks where it can, top cleat on the column first.
std::vector<CleatGaugeBelowNormal> cleatGaugesBelowNormal(const Source& file, spacing::Code code);

}  // namespace zub::momentfile

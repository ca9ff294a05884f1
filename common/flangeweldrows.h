// A bolt row of an end plate beside a beam flange fillet-welded to the plate: its hole
// lies clear of the weld when its centre stands at least a·√2 + d0/2 from the flange's
// face on the row's side (common/boltholes.h). Written once for the moment library's
// reader, its end-plate component (which takes the throat of its own pass) and the
// program's check, with the record that moves the row clear, and the same fault of the
// joint turned upside down for the negative moment said of the joint as given.
//
//   y_k    = e_1 + p_1 + … + p_(k−1)      row k below the plate's top [mm]
//   c      = y_k − y_f  (flange above the row)   or   y_f − y_k  (flange below)  [mm]
//            y_f the depth of the flange's face on the row's side
//   least  = a·√2 + d0/2                                                          [mm]
//   v      = e_1 (row 1) or p_(k−1): record 56 + k, which places row k            [mm]
//   bound  = v + (least − c), at least, rounded up     (flange above: the row down)
//            v − (least − c), at most, rounded down    (flange below: the row up)
// Turned upside down (n rows) the mirrored row r is row n + 1 − r of the joint as given,
// the flange above it lies below that row, the pitch below r is the pitch above it and
// the mirrored row n lies h_p − e_1 below the top: the same shortfall least − c moves it
// clear the other way.
#pragma once

#include <optional>
#include <vector>

namespace zub::flangerows {

/// The bolt rows down an end plate: the plate's depth h_p and each row's centre below
/// its top, the first row first [mm].
struct PlateRows {
    double hp = 0.0;
    std::vector<double> depths;

    int count() const { return static_cast<int>(depths.size()); }
    /// The record that places row k (1 the first): e_1 (57), else the pitch above it.
    static int record(int k) { return 56 + k; }
    /// Its value: row 1's depth, else its distance from the row above [mm].
    double value(int k) const;
};

/// A beam flange welded to the plate, beside a row.
struct Flange {
    double face = 0.0;   //!< y_f, its face on the row's side below the plate's top [mm]
    bool above = true;   //!< it lies above the row (the row belongs below it)
    bool upper = true;   //!< the beam's upper flange (the tension flange of the pass)
    double a = 0.0;      //!< throat of its weld to the plate [mm]
};

/// A row whose hole reaches into a flange's weld: what its refusal says.
struct RowInWeld {
    int row = 0;               //!< counted from the plate's top
    int record = 0;            //!< the record that places it
    double value = 0.0;        //!< v, that record's value [mm]
    bool flangeAbove = true;   //!< the flange lies above the row: the bound is a least
    bool upperFlange = true;
    double clear = 0.0;        //!< c, the hole's centre from the flange's face [mm]
    double least = 0.0;        //!< a·√2 + d0/2 [mm]
    double a = 0.0;            //!< the weld's throat [mm]
    double bound = 0.0;        //!< the value of the record that moves the row clear [mm]
};

/// Row k of `rows` (1 the first), holes of diameter d0, beside `flange`: the fault where
/// its hole reaches into the flange's weld, else nothing.
std::optional<RowInWeld> rowInWeld(const PlateRows& rows, int k, const Flange& flange, double d0);

/// The same of the washer the wrench turns (`width` holes::wrenchWidth, never below the
/// hole): the fault where it reaches into the flange's weld, with the value of the
/// record that places the row where washer and hole both clear it. The program's own
/// room for the wrench beside a flange, which asks more than the hole's.
std::optional<RowInWeld> washerInWeld(const PlateRows& rows, int k, const Flange& flange, double width);

/// The fault of a row of the joint turned upside down (`mirrored` its rows) said of the
/// joint as given: its row, the record that places it there, that record's value and the
/// bound that moves it clear; the flange on the other side of it.
RowInWeld turnedBack(const RowInWeld& upsideDown, const PlateRows& mirrored);

}  // namespace zub::flangerows

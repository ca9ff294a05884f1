// The joint turned upside down for the negative moment: the moment library calculates
// the negative moment as a positive one on the mirrored joint, whose records it reads
// again (the end plate's components place its rows anew). The mirroring is written
// once here, for the library and for a check of the joint by the records.
//
//   c    = cos α;  h_b := c·h_b (+ c·h_h with a haunch, which becomes part of the beam)
//   X    = h_b/c                         mirrored beam depth in the plane of the joint [mm]
//   α    := −α
//   n    = first k with p_k = 0 (10 when all nine pitches are given)
//   A    = e_1 + p_1 + … + p_(n−1)       last bolt row below the top of the plate [mm]
//   e_p  := h_p − X − e_p                the old bottom overhang is the new top one [mm]
//   e_1  := h_p − A                      the last row becomes the first [mm]
//   p_k  := p_(n−k), k = 1..n−1          pitches reversed
#pragma once

#include "momentfile.h"
#include "momentgeometry.h"

#include <map>

namespace zub::momentfile {

/// The bolt rows of an end plate of depth hp turned upside down about a beam of depth
/// X (mm): e_p := hp − X − e_p, e_1 := hp − A with A the depth of the last row below
/// the top of the plate, the pitches p(1..9) reversed over the n − 1 given ones.
void mirrorBoltRows(double hp, double X, double& ep, double& e1, double p[9]);

/// The degrees of a radian as the mirrored file writes the inclination (record 56).
inline constexpr double kDegreesPerRadian = 57.296;
inline constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

/// The records of the beam's two flanges that change places when the joint is turned
/// upside down: flange 1 (compression under positive moment) and flange 2. A value of
/// 0 for flange 2 means "as flange 1".
struct FlangePair {
    int flange1;
    int flange2;
};
inline constexpr FlangePair kFlangeRecords[] = {
    {21, 204},   // width
    {22, 205},   // thickness
    {25, 206},   // throat of the web-to-flange welds
    {32, 207},   // yield strength
    {33, 208},   // ultimate strength
    {120, 209},  // throat of the flange weld to the end plate
};

/// True when the library calculates `file` a second time, turned upside down: a moment
/// sign with the negative moment (2, 3, or the interaction), without the iterative
/// method (record 16 = 1), which calculates the positive moment alone.
bool mirroredPassRuns(const Source& file);

/// The joint of `file` turned upside down, as the library's data file of the negative
/// moment gives it: the beam depth, the plate's projection, the bolt rows and the
/// inclination mirrored, the configuration at a column end made one on a continuous
/// column, the flanges swapped, no haunch, no iterative method, no column end; each
/// value in the two decimals the file is written with. The other records as `file`
/// gives them. Flange cleats stay as given (the library keeps the same cleats on both
/// flanges and refuses the pass on any others).
class MirroredJoint : public Source {
public:
    /// `file` outlives the mirrored joint, which reads its other records.
    explicit MirroredJoint(const Source& file);
    explicit MirroredJoint(const Source&& file) = delete;
    bool given(int n) const override;
    double value(int n) const override;
    double first(int n) const override;
    int switchValue(Switch s) const override;

    /// The record of the file as given whose value record `n` of the mirrored joint
    /// holds (a pitch of the rows reversed, the other flange's size): a bound on the
    /// one is a bound on the other. `n` itself where the mirroring leaves it, 0 where
    /// its value is worked out of several (the projection, the first row, the depth of
    /// an inclined or haunched beam).
    int givenAs(int n) const;

private:
    const Source& file_;
    std::map<int, double> mirrored_;
    std::map<int, int> givenAs_;
};

/// The rows of `file`'s joint turned upside down (`mirroredPassRuns`) whose holes reach
/// into the weld of a flange they lie beside: the refusals of the end plate's
/// components in the negative moment's pass, said in the terms of the file as given
/// (its row n + 1 − r for the mirrored row r, the flange on the other side, the record
/// that places the row and the value that moves it clear, rounded the safe way). None
/// where the library does not turn the joint.
std::vector<GeometryFault> mirroredRowFaults(const Source& file, holes::DesignCode code, holes::BearingFormula bearing);

}  // namespace zub::momentfile

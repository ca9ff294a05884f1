// Helpers of the mirrored data of the negative moment (revdata, newdata).
#pragma once

namespace zub::moment {

/// The bolt rows of an end plate of depth hp turned upside down about a beam of depth
/// X (mm): e_p := hp − X − e_p, e_1 := hp − A with A the depth of the last row below
/// the top of the plate, the pitches p(1..9) reversed over the n − 1 given ones.
void mirrorBoltRows(double hp, double X, double& ep, double& e1, double p[9]);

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

}  // namespace zub::moment

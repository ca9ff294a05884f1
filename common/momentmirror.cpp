#include "momentmirror.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace zub::momentfile {

namespace {

/// n: the first k with p_k = 0, 10 when all nine pitches are given (n − 1 rows' pitches).
int firstPitchNotGiven(const double p[9])
{
    for (int k = 1; k <= 9; ++k)
        if (p[k - 1] == 0.0)
            return k;
    return 10;
}

}  // namespace

void mirrorBoltRows(double hp, double X, double& ep, double& e1, double p[9])
{
    const int n = firstPitchNotGiven(p);
    double A = e1;
    for (int k = 1; k <= n - 1; ++k)
        A += p[k - 1];
    ep = hp - X - ep;
    e1 = hp - A;
    double old[9];
    for (int k = 0; k < 9; ++k)
        old[k] = p[k];
    for (int k = 1; k <= 9; ++k)
        p[k - 1] = k <= n - 1 ? old[n - k - 1] : 0.0;
}

bool mirroredPassRuns(const Source& file)
{
    const int sign = momentSign(file);
    return (sign == 2 || sign == 3 || sign == 4) && file.code(16) != 1;
}

namespace {

/// A value as the mirrored file holds it: written in its columns, read back.
double written(double v)
{
    const std::string columns = valueColumns(v);
    return isOverflow(columns) ? v : std::stod(columns);
}

}  // namespace

MirroredJoint::MirroredJoint(const Source& file) : file_(file)
{
    const double alpha = file.value(56) * kRadiansPerDegree;
    const double c = std::cos(alpha);
    double hb = c * file.value(20);
    if (file.code(15) != 0)
        hb += c * file.value(162);
    const double X = hb / c;
    mirrored_[20] = hb;
    mirrored_[270] = hb;
    mirrored_[56] = -alpha * kDegreesPerRadian;
    const int config = file.code(2);
    if (file.code(4) != 0 && std::abs(config) > 2)
        mirrored_[2] = (config < 0 ? -1 : 1) * (std::abs(config) - 2);
    if (file.code(5) != 0) {
        double ep = file.value(52), e1 = file.value(57), p[9];
        for (int k = 1; k <= 9; ++k)
            p[k - 1] = file.value(57 + k);
        const int n = firstPitchNotGiven(p);
        for (int k = 1; k <= n - 1; ++k)
            givenAs_[57 + k] = 57 + n - k;
        mirrorBoltRows(file.value(49), X, ep, e1, p);
        mirrored_[52] = ep;
        mirrored_[57] = e1;
        for (int k = 1; k <= 9; ++k)
            mirrored_[57 + k] = p[k - 1];
        mirrored_[5] = e1 < ep ? 1 : 2;
        // Worked out of the plate's depth, the beam's and every row's place.
        givenAs_[52] = 0;
        givenAs_[57] = 0;
    }
    for (int r : {15, 16, 17, 18, 48})
        mirrored_[r] = 0.0;
    // Bolts in shear at the top cleat only become bolts at the bottom cleat only, and
    // back, where the cleats stay; without cleats there are none.
    const int shear = file.code(13);
    const bool cleats = file.code(6) != 0 || file.code(7) != 0;
    mirrored_[13] = !cleats ? 0.0 : shear == 2 ? 3.0 : shear == 3 ? 2.0 : shear;
    if (file.code(3) != 0)
        for (const FlangePair& f : kFlangeRecords) {
            const double v1 = file.value(f.flange1);
            const double v2 = file.value(f.flange2) == 0.0 ? v1 : file.value(f.flange2);
            if (v1 != v2) {
                mirrored_[f.flange1] = v2;
                mirrored_[f.flange2] = v1;
                givenAs_[f.flange1] = f.flange2;
                givenAs_[f.flange2] = f.flange1;
            }
        }
    for (auto& [r, v] : mirrored_)
        v = written(v);
}

bool MirroredJoint::given(int n) const { return mirrored_.contains(n) || file_.given(n); }

double MirroredJoint::value(int n) const
{
    const auto it = mirrored_.find(n);
    return it != mirrored_.end() ? it->second : file_.value(n);
}

double MirroredJoint::first(int n) const
{
    const auto it = mirrored_.find(n);
    return it != mirrored_.end() ? it->second : file_.first(n);
}

int MirroredJoint::givenAs(int n) const
{
    if (const auto it = givenAs_.find(n); it != givenAs_.end())
        return it->second;
    return mirrored_.contains(n) && mirrored_.at(n) != file_.value(n) ? 0 : n;
}

int MirroredJoint::switchValue(Switch s) const { return s == Switch::MomentSign ? 2 : file_.switchValue(s); }

std::vector<GeometryFault> mirroredRowFaults(const Source& file, holes::DesignCode code, holes::BearingFormula bearing)
{
    namespace gt = geometrytext;
    std::vector<GeometryFault> said;
    if (!mirroredPassRuns(file) || file.code(5) == 0)
        return said;
    const MirroredJoint upsideDown(file);
    int rows = 1;
    while (rows < 10 && file.value(57 + rows) != 0.0)
        ++rows;
    for (const GeometryFault& f : geometryFaults(upsideDown, code, bearing)) {
        // A row beside a flange on the side it belongs (between the flanges): the
        // components' rule. The row of an extended plate above its flange is placed by
        // the joint as given, checked on it.
        if (f.texts.size() < 2 || f.texts[0] != gt::kRowInFlangeWeld ||
            (f.texts[1] != gt::kBelowUpperFlange && f.texts[1] != gt::kAboveLowerFlange) || f.values.size() < 6)
            continue;
        // The row's record and the value that clears it, as the fault says them (its
        // bound on that record may be left out where, typed alone, it breaks another rule).
        const int mirroredRecord = f.values.at(0).record;
        const double clearing = std::stod(f.values.at(3).text);
        const bool down = clearing > upsideDown.value(mirroredRecord);
        // Turned back: the mirrored row moves down by as much as the file's row moves up.
        const double by = std::abs(clearing - upsideDown.value(mirroredRecord));
        const int row = rows + 1 - (mirroredRecord - 56);
        const int record = 56 + row;
        const double value = file.value(record);
        const bool atLeast = !down;
        const double bound = roundedBound(atLeast ? value + by : value - by, atLeast);
        said.push_back({{gt::kRowInFlangeWeld,
                         f.texts[1] == gt::kBelowUpperFlange ? gt::kAboveLowerFlange : gt::kBelowUpperFlange},
                        {saidRecord(record), saidLength(value), saidText(std::to_string(row)), saidLength(bound),
                         f.values.at(4), f.values.at(5)},
                        {{record, atLeast, bound}},
                        f.inputs,
                        {}});
    }
    return said;
}

}  // namespace zub::momentfile

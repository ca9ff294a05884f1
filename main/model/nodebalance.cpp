#include "nodebalance.h"

#include "jointdata.h"
#include "member.h"

#include "common/momentfile.h"

#include <cmath>
#include <numbers>

namespace nf = zub::nodeforces;

nf::Forces ForcesHandedOver(const TJointData& joint, bool negative)
{
    // What the writer writes of each member (calcio's writeForces): the lower column in
    // configurations 1 to 4, the upper in 1 and 2, beam 2 in 2, 4 and 5.
    const int cfg = joint.Cod_Cfg;
    const bool column1 = cfg >= 1 && cfg <= 4, column2 = cfg == 1 || cfg == 2;
    const bool beam1 = cfg >= 1 && cfg <= 5, beam2 = cfg == 2 || cfg == 4 || cfg == 5;
    const auto pick = [negative](bool has, double positive, double neg) { return has ? (negative ? neg : positive) : 0.0; };
    nf::Forces f;
    f.Mc1 = pick(column1, joint.GetMc1(), joint.GetMc1neg());
    f.Vc1 = pick(column1, joint.GetVc1(), joint.GetVc1neg());
    f.Nc1 = pick(column1, joint.GetNc1(), joint.GetNc1neg());
    f.Mc2 = pick(column2, joint.Mc2, joint.Mc2neg);
    f.Vc2 = pick(column2, joint.Vc2, joint.Vc2neg);
    f.Nc2 = pick(column2, joint.Nc2, joint.Nc2neg);
    f.Mb1 = pick(beam1, joint.Mb1, joint.Mb1neg);
    f.Vb1 = pick(beam1, joint.Vb1, joint.Vb1neg);
    f.Nb1 = pick(beam1, joint.Nb1, joint.Nb1neg);
    f.Mb2 = pick(beam2, joint.GetMb2(), joint.GetMb2neg());
    f.Vb2 = pick(beam2, joint.GetVb2(), joint.GetVb2neg());
    f.Nb2 = pick(beam2, joint.GetNb2(), joint.GetNb2neg());
    return f;
}

std::vector<TNodeSum> NodeOutOfBalance(const TJointData& joint, bool negative)
{
    std::vector<TNodeSum> out;
    const int code = joint.Cod_forces;
    if (code != 1 && code != 2)
        return out;
    nf::Forces f = ForcesHandedOver(joint, negative);
    const double alpha = joint.b ? joint.b->al_deg * std::numbers::pi / 180.0 : 0.0;
    // The pass of the negative moment calculates the joint mirrored: its beam's shears
    // and moments change sign, its inclination too, and each sum is the one of the
    // caller's forces turned as they are here, of the other sign at most.
    nf::intoBeamAxes(f, alpha);
    if (code == 1)
        nf::completeByConfiguration(f, joint.Cod_Cfg);
    const nf::Residuals r = nf::residuals(f);
    using zub::momentfile::kForceResidual, zub::momentfile::kMomentResidual;
    if (nf::outOfBalance(r.N, kForceResidual))
        out.push_back({{{"N", "c2", 1}, {"V", "b1", 1}, {"V", "b2", 1}, {"N", "c1", -1}}, r.N, kForceResidual, "kN"});
    if (nf::outOfBalance(r.V, kForceResidual))
        out.push_back({{{"V", "c1", 1}, {"N", "b2", 1}, {"V", "c2", 1}, {"N", "b1", -1}}, r.V, kForceResidual, "kN"});
    if (nf::outOfBalance(r.M, kMomentResidual))
        out.push_back({{{"M", "b1", 1}, {"M", "c1", -1}, {"M", "b2", -1}, {"M", "c2", 1}}, r.M, kMomentResidual, "kNm"});
    return out;
}

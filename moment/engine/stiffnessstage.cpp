// Stiffness stage of a pass: every switched-on component stores its stiffness
// coefficient, then the joint's initial rotational stiffness is assembled
// (assembly.h): as one tension zone for welded and cleated joints, bolt row by bolt
// row for end-plate joints.
#include "engine/assembly.h"
#include "engine/records.h"
#include "engine/steps.h"

namespace zub::moment {

namespace {
bool on(int n) { return logique(n) != 0; }
}  // namespace

void stiffnessstage(double& beta, double& z, double& psi, std::int32_t& flag)
{
    logique(23) = 1;
    logique(24) = 0;
    biece(476) = 0.0;
    biece(477) = 0.0;
    biece(478) = 0.0;
    for (int r = 1; r <= tensionRows(); ++r) {
        biece(456 + r) = 0.0;
        for (int c = 1; c <= 21; ++c)
            biece(19 * (c + 2) + r) = 0.0;
    }

    const bool endPlate = codes(3) != 0;
    if (!endPlate) {
        brasdelevier(z);
        effortpanneau(beta, z);
        if (on(1)) comp1(beta, z, flag);
        if (on(2)) comp2(beta, z, flag);
    } else {
        param(3) = param(2);
    }
    if (on(6)) comp6();
    if (on(4)) comp4(z, flag);
    if (on(3)) comp3(beta);
    if (on(5)) comp5(flag);
    if (on(7)) comp7(flag);
    if (on(8)) comp8();
    if (on(9)) comp9(flag);
    if (on(10)) comp10(flag);
    if (on(11)) comp11();
    if (on(12)) comp12(flag);
    if (on(13)) comp13(flag);
    if (on(14)) comp14();
    if (on(15)) comp15(flag);
    if (on(20)) comp20(flag);
    if (flag)
        return;

    Stiffness s;
    if (!endPlate) {
        stiffnessWithoutEndPlate(z, s);
    } else {
        if (!rowStiffnesses(z, flag))
            return;
        // The web panel and the column web in compression take the lever arm z_eq.
        effortpanneau(beta, z);
        if (on(1)) comp1(beta, z, flag);
        if (on(2)) comp2(beta, z, flag);
        if (flag)
            return;
        jointStiffness(s);
    }
    psi = s.psi;
    storeStiffness(s);
}

}  // namespace zub::moment

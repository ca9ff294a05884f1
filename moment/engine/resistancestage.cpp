// Resistance stage of a pass: every switched-on component stores its resistance, then
// the joint's moment resistance is assembled (assembly.h): MjRd = F_Rd z for welded and
// cleated joints, the sum of the bolt-row forces times their lever arms for end-plate
// joints, where the components run again for each bolt row before its force is found.
#include "engine/assembly.h"
#include "engine/records.h"
#include "engine/steps.h"

namespace zub::moment {

namespace {
bool on(int n) { return logique(n) != 0; }
}  // namespace

void resistancestage(double& beta, double& z, std::int32_t& m, std::int32_t& flag)
{
    logique(24) = 1;
    logique(23) = 0;
    double MjRd = 0.0;  // [N mm]

    if (codes(3) == 0) {
        sprint.fill(22, 42, kResistanceUnset);
        general.FRd = kResistanceUnset;
        brasdelevier(z);
        if (on(1)) comp1(beta, z, flag);
        if (on(2)) comp2(beta, z, flag);
        if (on(6)) comp6();
        if (on(4)) comp4(z, flag);
        if (on(3)) comp3(beta);
        if (on(7)) comp7(flag);
        if (on(8)) comp8();
        if (on(9)) comp9(flag);
        if (on(10)) comp10(flag);
        if (on(11)) comp11();
        if (on(12)) comp12(flag);
        if (on(13)) comp13(flag);
        if (on(14)) comp14();
        if (on(15)) comp15(flag);
        if (on(16)) comp16();
        if (on(17)) comp17();
        if (flag)
            return;
        MjRd = leastResistance() * z;
    } else {
        presetRowResistances();
        RowLimit limit;
        for (int r = 1; r <= tensionRows(); ++r) {
            param(3) = r;
            if (r == 1) {
                if (on(1)) comp1(beta, z, flag);
                if (on(2)) comp2(beta, z, flag);
                if (on(6)) comp6();
                if (on(7)) comp7(flag);
                if (on(16)) comp16();
                if (on(17)) comp17();
                if (on(20)) comp20(flag);
            }
            if (on(4)) comp4(z, flag);
            if (on(3)) comp3(beta);
            if (on(5)) comp5(flag);
            if (on(8)) comp8();
            if (flag)
                return;
            if (!rowResistance(r, limit))
                break;
        }
        MjRd = momentOfRows();
    }
    storeMoment(MjRd);
    rec_mode(m);
}

}  // namespace zub::moment

// Lever arm of joints without end plate and the web-panel parameter β, by hand.
#include "engine/records.h"
#include "engine/steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace zub::moment;

namespace {

// A beam 360 x 12.7 flanges in the records, nothing else.
void beamOnly()
{
    crsss(1) = kTolerance;
    iniinc();
    logique.clear();
    codes.clear();
    param(1) = 1;
    poutre(1) = 360.0;
    poutre(6) = 12.7;
    poutre(7) = 12.7;
}

}  // namespace

TEST(LeverArm, JointsWithoutEndPlate)
{
    struct Case {
        const char* what;
        void (*setUp)();
        double z;  // expected [mm]
    };
    const Case cases[] = {
        // Welded, equal flanges: z = h_b − t_f = 360 − 12.7.
        {"welded", [] { codes(6) = 1; }, 347.3},
        // Top cleat kind 1 (L1 = 150, e = 40) and bottom cleat (t_cb = 10):
        //   z = h_b + L1 − e + t_cb/2 = 360 + 150 − 40 + 5.
        {"flange cleats",
         [] {
             codes(4) = 1;
             codes(5) = 1;
             logique(13) = 1;
             corn_s(1) = 150.0;
             corn_s(8) = 40.0;
             corn_i(5) = 10.0;
         },
         475.0},
        // Top cleat kind 3, leg 12 on the flange, no bottom cleat:
        //   z = (h_b − t1/2) + t_ct/2 = 353.65 + 6.
        {"top cleat kind 3",
         [] {
             codes(4) = 3;
             corn_s(5) = 12.0;
         },
         359.65},
        // Welded with a haunch h_h = 300, t_h = 15, θ = 60° (cos θ = 0.5):
        //   c = t1/2 + h_h − t_h/(2 cos θ) = 6.35 + 300 − 15 = 291.35
        //   z = (360 − 6.35) − 6.35 + 291.35 = 638.65.
        {"welded with haunch",
         [] {
             codes(6) = 1;
             general[gen::haunchCode] = 1;
             jaret(1) = 300.0;
             jaret(4) = 15.0;
             jaret(9) = std::numbers::pi / 3.0;
         },
         638.65},
        // Nothing that names a centre of tension: the middle of the tension flange,
        // as for a welded joint.
        {"no tension element", [] {}, 347.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beamOnly();
        c.setUp();
        double z = -1.0;
        brasdelevier(z);
        EXPECT_NEAR(z, c.z, 1e-9);
        EXPECT_EQ(sorties(105), z);
    }
}

TEST(LeverArm, CountsTheBoltRowsInTension)
{
    // h_1 = h_b − t1/2 + e_p − e_1 = 360 − 6.35 + 100 − 50 = 403.65; 0.4·h_1 = 161.46.
    // Pitches 100, 90, 100, 0, 50: rows at 303.65 and 213.65 count, 113.65 and 63.65
    // do not, the zero pitch adds no row: param(3) = 1 + 2 = 3.
    beamOnly();
    codes(6) = 1;
    general[gen::boltsTension] = 1;
    pdabout(8) = 100.0;
    general(102) = 50.0;
    const double pitches[] = {100.0, 90.0, 100.0, 0.0, 50.0};
    for (int k = 1; k <= 5; ++k) general(102 + k) = pitches[k - 1];
    param(3) = 0;
    double z = 0.0;
    brasdelevier(z);
    EXPECT_EQ(param(3), 3);
}

TEST(WebPanelParameter, EveryConfigurationAndMomentCase)
{
    struct Case {
        const char* what;
        int givenForces, configuration, iterative;
        double Mb1, Mb2, Nb1, Nb2, Vc2;  // force(7), (10), (9), (11), (5) [N mm, N]
        double beta;
    };
    // Given forces: d = (h_b − t2)/2 = (400 − 20)/2 = 190, z = 380,
    //   β = |1 − (Mb2 − d·Nb1 + d·Nb2 − Vc2·z)/Mb1|.
    const Case cases[] = {
        {"single-sided", 0, 1, 0, 0, 0, 0, 0, 0, 1.0},
        {"double-sided", 0, 2, 0, 0, 0, 0, 0, 0, 0.0},
        {"single-sided at the column end", 0, 3, 0, 0, 0, 0, 0, 0, 1.0},
        {"double-sided at the column end", 0, 4, 0, 0, 0, 0, 0, 0, 0.0},
        {"splice, iterative", 0, 5, 1, 0, 0, 0, 0, 0, 0.0},
        // No rule of its own: the configuration's value (a splice has no panel).
        {"splice", 0, 5, 0, 0, 0, 0, 0, 0, 0.0},
        {"mirrored single-sided", 0, -1, 0, 0, 0, 0, 0, 0, 1.0},
        {"mirrored double-sided", 0, -2, 0, 0, 0, 0, 0, 0, 0.0},
        // Beam forces given, Mb1 = 0: β = |1 − 0| = 1.
        {"beam forces, no moment", 1, 2, 0, 0, 0, 0, 0, 0, 1.0},
        // Mb2 = Mb1, no axial or column shear force: β = |1 − 1| = 0.
        {"balanced moments", 1, 2, 0, 100e6, 100e6, 0, 0, 0, 0.0},
        // Mb2 = −0.5·Mb1: β = |1 + 0.5| = 1.5.
        {"opposed moments", 1, 1, 0, 100e6, -50e6, 0, 0, 0, 1.5},
        // 50e6 + 190·100e3 + 190·40e3 − 30e3·380 = 65.2e6; β = |1 − 65.2/200| = 0.674.
        {"all forces", 2, 2, 0, 200e6, 50e6, -100e3, 40e3, 30e3, 0.674},
        // β = |1 − 99.95/100| = 0.0005 < 0.001 -> 0.
        {"nearly balanced", 2, 2, 0, 100e6, 99.95e6, 0, 0, 0, 0.0},
        // All forces given but Mb1 = 0: the configuration's value.
        {"all forces, no moment, single-sided", 2, 1, 0, 0, 0, 0, 0, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        crsss(1) = kTolerance;
        iniinc();
        param(1) = c.configuration;
        general[gen::givenForces] = c.givenForces;
        general[gen::iterative] = c.iterative;
        poutre(1) = 400.0;
        poutre(7) = 20.0;
        force(7) = c.Mb1;
        force(10) = c.Mb2;
        force(9) = c.Nb1;
        force(11) = c.Nb2;
        force(5) = c.Vc2;
        pan(1) = c.Mb1 != 0.0 ? c.Mb2 / c.Mb1 : 0.0;
        double beta = 12345.0;  // what an earlier joint left
        double z = 380.0;
        effortpanneau(beta, z);
        EXPECT_NEAR(beta, c.beta, 1e-12);
        EXPECT_EQ(sorties(2), beta);
        EXPECT_EQ(sorties(2402), beta);
    }
}

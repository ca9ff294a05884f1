// outresultPanelCompression: the column web panel in shear and the column web in
// transverse compression, the first two sections of the column-side chapter.
//
// The panel: shear area Avc, transformation parameter beta, shear resistance VwpRd,
// its equivalent at the beam flange FwpRd = VwpRd / beta and the stiffness coefficient
// k1. The web in compression: the effective width (two candidates and the smaller for
// an end plate), the reductions for web shear (rho) and longitudinal stress (kwc), the
// plate buckling check (slenderness, the resistance before the reduction, the reduction
// factor rho_p = (lambda_p - 0.22) / lambda_p² and the reduced resistance, when the
// slenderness exceeds 0.673), FcwcRd and k2. Every value was computed by the
// components; forces are already in kN.
#include "note/notesections.h"

#include "components/comp2.h"
#include "engine/records.h"
#include "note/colside.h"
#include "note/notetexts.h"
#include "note/out_result1.h"

#include <cmath>
#include <cstdlib>

namespace zub::moment {

namespace {

using namespace colside;

constexpr double mm2_to_cm2 = 0.01;
constexpr double mm3_to_cm3 = 0.001;
constexpr double N_to_kN = 0.001;
constexpr double Nmm_to_kNm = 1.0e-6;
constexpr const char* kMoment = "kNm";
constexpr const char* kCm3 = "cm\xB3";
/// Note text: how the column moment at the beam flange follows from the node.
constexpr int kTextColumnMomentAtFlange = 651;

// The beam moments of beta at the column flange's mid-plane from the moments given at
// the node: Mb = Mb,given - Vb (hc - tfc) / 2; the second beam's only where it meets the
// column on the other side.
void beamMomentsAtFlange(OutFile& note)
{
    lgen(note, 4, {textequ("Mb1,given", 11, 54), value(Nmm_to_kNm * panelsources(15)), kMoment});
    lgen(note, 4, {textequ("Vb1", 8, 57), value(N_to_kN * panelsources(17)), kForce});
    if (std::abs(param(1)) == 2 || std::abs(param(1)) == 4) {
        lgen(note, 4, {textequ("Mb2,given", 11, 54), value(Nmm_to_kNm * panelsources(16)), kMoment});
        lgen(note, 4, {textequ("Vb2", 8, 57), value(N_to_kN * panelsources(18)), kForce});
    }
    lgen(note, 4, {textequ("(hc - tfc)/2", 14, 51), value(panelsources(19)), kMm});
}

// All forces given at the node: the ratio Mc1/Mb1 of the bending part takes the column
// moment where the compressed beam flange meets the column, Mc1 = Mc1,given - Vc1 e,
// and the beam moment at the column flange (as beta does).
void columnMomentRatio(OutFile& note, double factor)
{
    lgen(note, 4, {wholeText(kTextColumnMomentAtFlange, 8)});
    lgen(note, 4, {textequ("Mc1,given", 11, 54), value(Nmm_to_kNm * panelsources(20)), kMoment});
    lgen(note, 4, {textequ("Vc1", 8, 57), value(N_to_kN * panelsources(21)), kForce});
    lgen(note, 4, {textequ("e", 8, 57), value(panelsources(22)), kMm});
    lgen(note, 4, {textequ("Mc1", 8, 57), value(Nmm_to_kNm * panelsources(23)), kMoment});
    lgen(note, 4, {textequ("Mb1", 8, 57), value(Nmm_to_kNm * panelsources(24)), kMoment});
    lgen(note, 4, {textequ("Mc1/Mb1", 9, 56), value(factor)});
}

void webPanelInShear(OutFile& note)
{
    const double Avc = sorties(1);   // [mm2]
    const double beta = sorties(2);  // [-]
    const double MplfcRd = sorties(3), VwpRd = sorties(4), FwpRd = sorties(5), k1 = sorties(6);

    lgen(note, 3, {"#h3", outtext(11)});
    spacer(note, 3);
    lgen(note, 3, {textdot(outtext(221), 53, 3), textequ("Avc", 8), value(mm2_to_cm2 * Avc), kCm2});
    lgen(note, 3, {textdottext(outtext(222), "( J.2.6.3 )", 53, 3), textequ("BETA", 8), value(beta)});
    if (general[gen::givenForces] != 0) {
        // How beta follows from the design forces given: the formula the panel used and
        // the forces it took, so that the value above can be followed.
        lgen(note, 4, {wholeText(227, 3)});
        const double Mb1 = panelsources(1);
        if (Mb1 != 0.0) {
            // All forces at the node given: the beam moments were taken from the node to
            // the column flange's mid-plane.
            const bool atFlange = general[gen::givenForces] == 2;
            lgen(note, 4, {wholeText(228, 6)});
            lgen(note, 4, {wholeText(atFlange ? 229 : 238, 6)});
            if (atFlange)
                lgen(note, 4, {wholeText(236, 9)});
            for (int n = 230; n <= 232; ++n)
                lgen(note, 4, {wholeText(n, 6)});
            lgen(note, 4, {textequ("Mb1", 8, 57), value(Nmm_to_kNm * Mb1), kMoment});
            lgen(note, 4, {textequ("Mb2", 8, 57), value(Nmm_to_kNm * panelsources(2)), kMoment});
            lgen(note, 4, {textequ("Nb1", 8, 57), value(N_to_kN * panelsources(3)), kForce});
            lgen(note, 4, {textequ("Nb2", 8, 57), value(N_to_kN * panelsources(4)), kForce});
            lgen(note, 4, {textequ("Vc2", 8, 57), value(N_to_kN * panelsources(5)), kForce});
            lgen(note, 4, {textequ("d", 8, 57), value(panelsources(6)), kMm});
            lgen(note, 4, {textequ("z", 8, 57), value(panelsources(7)), kMm});
            if (atFlange)
                beamMomentsAtFlange(note);
        } else {
            lgen(note, 4, {wholeText(233, 6)});
        }
    }
    if (codes(9) == 5 || codes(9) == 27)
        lgen(note, 4, {textdot(outtext(224), 52, 3), textequ("MplfcRd", 9), value(MplfcRd), kPlasticMoment});
    lgen(note, 3, {textdot(outtext(225), 53, 3), textequ("VwpRd", 8), value(VwpRd), kForce});
    lgen(note, 3, {ltext("( J.3.5.1)", 20, 6)});
    lgen(note, 3, {textdot(outtext(226), 53, 3), textequ("FwpRd", 8), value(FwpRd), kForce});
    spacer(note, 3);
    lgen(note, 3, {textdottext(outtext(220), "( Form. J.39 )", 53, 3), textequ("k1", 8), value(k1), kMm});
    spacer(note, 3);
}

// How the longitudinal stress at the root of the column web follows: its bending part
// from the compressed flange's force over the column's section modulus (with the
// configuration's or the column moments' factor), its axial part from the column's
// axial force, the bending part taken at the root by (h - 2 (tfc + s)) / h.
void webStressSources(OutFile& note)
{
    const double sigmaM = panelsources(8), sigmaN = panelsources(9);
    const double F = panelsources(10), z = panelsources(11), factor = panelsources(12);
    const double W = panelsources(13), A = panelsources(14);
    const double h = colonne(1), tfc = colonne(3), s = colonne(9);
    const bool given = general[gen::givenForces] != 0;
    // Without given forces the column's axial force is not taken: no Sigma,N term.
    const int stress = given ? 234 : 237;
    lgen(note, 4, {ltext(outtext(stress), outtextLength(stress), 8)});
    std::string bending = "Sigma,M = z F / W";
    if (!given && std::isnan(factor))
        bending.clear();  // a mirrored configuration keeps the stress it had
    else if (!given && factor == -0.5)
        bending = "Sigma,M = - z F / ( 2 W )";
    else if (!given && factor == -1.0)
        bending = "Sigma,M = - z F / W";
    else if (!given)
        bending = "Sigma,M = 0";
    else if (general[gen::givenForces] == 2)
        bending = "Sigma,M = z F / W x Mc1 / Mb1";
    if (!bending.empty())
        lgen(note, 4, {ltext(bending, static_cast<int>(bending.size()), 8)});
    if (given)
        lgen(note, 4, {ltext(outtext(235), outtextLength(235), 8)});
    lgen(note, 4, {textequ("z", 8, 57), value(z), kMm});
    lgen(note, 4, {textequ("F", 8, 57), value(N_to_kN * F), kForce});
    lgen(note, 4, {textequ("W", 8, 57), value(mm3_to_cm3 * W), kCm3});
    if (given && general[gen::givenForces] == 2)
        columnMomentRatio(note, factor);
    lgen(note, 4, {textequ("Sigma,M", 9, 56), value(sigmaM), kStress});
    if (given) {
        lgen(note, 4, {textequ("A", 8, 57), value(mm2_to_cm2 * A), kCm2});
        lgen(note, 4, {textequ("Sigma,N", 9, 56), value(sigmaN), kStress});
    }
    lgen(note, 4, {textequ("h", 8, 57), value(h), kMm});
    lgen(note, 4, {textequ("tfc", 8, 57), value(tfc), kMm});
    lgen(note, 4, {textequ("s", 8, 57), value(s), kMm});
}

void webInCompression(OutFile& note)
{
    const double l1 = sorties(61), l2 = sorties(62), beff = sorties(21);
    const double rho = sorties(63), sigma = sorties(64), kwc = sorties(65), lambda = sorties(66);
    const double Fc2 = sorties(68), Fcp = sorties(67), FcwcRd = sorties(69), k2 = sorties(70);
    // The web buckles, and its resistance is reduced, only above this slenderness.
    constexpr double kSlenderWeb = 0.673;
    const bool buckles = lambda > kSlenderWeb;

    lgen(note, 3, {"#h3", outtext(12)});
    spacer(note, 3);
    switch (compressionSideConnection()) {
    case CompressionSideConnection::EndPlate:
        lgen(note, 3, {textdottext(outtext(240), "( Form. J.20 )", 53, 3), textequ("l1", 8), value(l1), kMm});
        lgen(note, 3, {textequ("l2", 8, 57), value(l2), kMm});
        lgen(note, 3, {rtext("=>", 56), textequ("beff", 8), value(beff), kMm});
        break;
    case CompressionSideConnection::FlangeCleat:
        lgen(note, 3, {textdottext(outtext(240), "( Form. J.21 )", 53, 3), textequ("beff", 8), value(l1), kMm});
        break;
    case CompressionSideConnection::Welded:
    case CompressionSideConnection::BottomCleat3:
        lgen(note, 3, {textdottext(outtext(240), "( Form. J.17 )", 53, 3), textequ("beff", 8), value(l1), kMm});
        break;
    }
    spacer(note, 3);
    lgen(note, 4, {textdottext(outtext(241), "( Table J.5 )", 53, 3), textequ("RHO", 8), value(rho)});
    lgen(note, 4, {ltext(outtext(243), 70, 3)});
    if (codes(2) == 1 || codes(2) == 2) {
        lgen(note, 4, {textdot(outtext(codes(2) == 1 ? 244 : 245), 50, 6), textequ("Sigma", 8),
                       value(sigma), kStress});
        webStressSources(note);
    }
    lgen(note, 4, {textdottext(outtext(242), "( Form. J.22 )", 53, 3), textequ("kwc", 8), value(kwc)});
    spacer(note, 4);
    lgen(note, 4, {wholeText(36, 3), ":", "( Form. J.17 )"});
    lgen(note, 4, {ltext("*", 1, 6), outtext(247), ":"});
    lgen(note, 4, {textdot(outtext(249), 48, 8), textequ("LAMBDA", 8), value(lambda)});
    lgen(note, 4, {textdot(outtext(250), 48, 8), textequ("Fc2", 8), value(Fc2), kForce});
    lgen(note, 4, {textdot(outtext(246), 48, 8), textequ("RHOp", 8), value(buckles ? bucklingFactor(lambda) : 1.0)});
    if (buckles)
        lgen(note, 4, {textdot(outtext(248), 48, 8), textequ("Fc2,p", 8), value(Fcp), kForce});
    // The reduced resistance is taken with gamma_M1, Fc2 with gamma_M0: where a project
    // gives them apart, rho_p alone does not lead from one to the other.
    if (buckles && gamma(1) != gamma(2)) {
        lgen(note, 4, {ltext("( Fc2,p = RHOp x Fc2 x gamma_M0 / gamma_M1 )", 48, 11)});
        lgen(note, 4, {textequ("gamma_M0", 10, 55), value(gamma(1))});
        lgen(note, 4, {textequ("gamma_M1", 10, 55), value(gamma(2))});
    }
    spacer(note, 4);
    lgen(note, 3, {textdot(outtext(36), 53, 3), textequ("FcwcRd", 8), value(FcwcRd), kForce});
    spacer(note, 3);
    lgen(note, 3, {textdottext(outtext(220), "( Form. J.40 )", 53, 3), textequ("k2", 8), value(k2), kMm});
    spacer(note, 3);
}

}  // namespace

void outresultPanelCompression()
{
    OutFile& note = noteFile;
    // A panel stiffened against shear, or one whose beta is not known, has no section.
    if (sorties(2) != 0.0 && logique(1) == 1 && raid2(3) != 1)
        webPanelInShear(note);
    // Read before the column flange section changes the flag.
    if (logique(2) == 1 && raid2(1) != 1)
        webInCompression(note);
}

}  // namespace zub::moment

// Load-case checks of the interaction and "MN.OUT" for the main program's chart.
//
// Each load case (1 the positive, 2 the negative moment; compression positive) is
// checked against the joint's resistances of its signs:
//
//   |N|/Npl <= 0.1   the axial force is neglected:  |M|/MjRd, |N|/NjRd, |V|/VjRd
//   |N|/Npl >  0.1   interaction:                   |M|/MjRd + |N|/NjRd, |V|/VjRd
//
// The file also carries the interaction diagram and a simplified polygon, normalised:
// x = M/MjRd of the moment's sign, y = -N/Dt (tension, Dt = max(0.1 Npl, NjRd,t)) or
// -N/Dc (compression, Dc = max(0.1 Nc, |NjRd,c|)), so that compression is up.
#include "engine/interaction.h"

#include "common/numtext.h"
#include "engine/outfiles.h"
#include "engine/records.h"
#include "engine/steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zub::moment {

namespace {

constexpr double kNperkN = 1.0e3;      // N per kN
constexpr double kNmmPerkNm = 1.0e6;   // N mm per kNm
constexpr double kNeglectN = 0.1;      // |N|/Npl up to which the axial force is neglected
constexpr double kPolygonShare = 0.1;  // share of the beam's axial resistance that leaves
                                       // the moment resistance of the polygon unchanged

OutFile mnFile;

// A number of "MN.OUT" in its field; one too wide is the call's fault.
std::string mnField(double value, int width, int decimals) { return resultField(value, width, decimals, "MN.OUT"); }

// |a| / |R|. A resistance of 0 is one this call did not compute (the other moment
// sign) or one the joint does not have: nothing over it reads 0, anything else cannot
// be carried: a value too wide for its field, which ends the call.
double ratio(double a, double R)
{
    if (std::abs(R) > 0.0)
        return std::abs(a) / std::abs(R);
    return a == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
}

// a / D with the sign of a, under the same rule as `ratio`.
double scaled(double a, double D)
{
    return a < 0.0 ? -ratio(a, D) : ratio(a, D);
}

// The moment resistance that normalises a moment of the given sign. A call that ran
// one moment sign only has no resistance of the other: the diagram's other side is
// then drawn in the units of the resistance that the call did compute.
double momentScale(bool negative)
{
    const double own = negative ? mjresults(2) : mjresults(1);
    const double other = negative ? mjresults(1) : mjresults(2);
    return own > 0.0 ? own : other;
}

void resistanceLine(const char* key, double value)
{
    std::string k = key;
    mnFile.line(std::string(11 - k.size(), ' ') + k + "  " + mnField(value, 9, 2));
}

}  // namespace

void writechecklc(std::int32_t& lc, double& M, double& N, double& V, double& MjRd, double& NjRd,
                  double& VjRd, double& Npl)
{
    const double nu = ratio(N, Npl);  // |N|/Npl
    std::string s = "LCC" + std::string(lc < 10 ? "0" : "") + std::to_string(lc) + "=";
    s += mnField(M / kNmmPerkNm, 9, 2);
    s += '\t' + mnField(N / kNperkN, 9, 2);
    s += '\t' + mnField(V / kNperkN, 9, 2);
    s += '\t' + mnField(nu, 9, 3);
    s += '\t' + mnField(kNeglectN, 9, 3);
    if (nu <= kNeglectN) {
        s += '\t' + mnField(ratio(M, MjRd), 9, 3);
        s += '\t' + mnField(ratio(N, NjRd), 9, 3);
    } else {
        s += '\t' + mnField(ratio(M, MjRd) + ratio(N, NjRd), 9, 3);
    }
    s += '\t' + mnField(ratio(V, VjRd), 9, 3);
    mnFile.line(s);
}

void writecheckmnadim(std::int32_t& tag, double& M, double& N)
{
    const double x = scaled(M, momentScale(M < 0.0));
    double y;
    if (N >= 0.0) {
        const double Dt = std::max(kPolygonShare * profileresults(1), mnresults(1));
        y = -scaled(N, Dt);
    } else {
        const double Dc = std::max(kPolygonShare * profileresults(2), std::abs(mnresults(2)));
        y = -scaled(N, Dc);
    }
    mnFile.line(std::to_string(tag) + '\t' + mnField(x, 10, 2) + '\t' + mnField(y, 10, 2));
}

void check(const std::string& workdir, std::int32_t&)
{
    const double MjRdp = mjresults(1);      // MjRd+ [N mm]
    const double MjRdn = mjresults(2);      // MjRd-, magnitude [N mm]
    const double NjRdt = mnresults(1);      // NjRd,t, tension, positive [N]
    const double NjRdc = mnresults(2);      // NjRd,c, compression, negative [N]
    const double Npl = profileresults(1);   // beam in tension [N]
    const double Nc = profileresults(2);    // beam in compression, positive [N]

    // 1. The simplified polygon (M, N), tension positive: the moment resistance holds up
    // to A = 0.1 Npl of tension and B = 0.1 Nc of compression, then falls on a straight
    // line to the joint's axial resistance.
    double zero = 0.0;
    double A = kPolygonShare * Npl;
    double B = kPolygonShare * Nc;
    double minusB = -B;
    double MjRdpv = MjRdp, MjRdnv = -MjRdn;
    double NjRdtv = NjRdt, NjRdcv = NjRdc;
    const bool tensionLine = A < NjRdt;
    const bool compressionLine = B < std::abs(NjRdc);
    struct Point {
        double M, N;
    };
    const Point polygon[13] = {
        {MjRdp, 0.0},
        {MjRdp, A},
        tensionLine ? Point{y0(A, zero, NjRdtv, MjRdpv, zero), A} : Point{0.0, A},
        tensionLine ? Point{0.0, NjRdt} : Point{0.0, A},
        tensionLine ? Point{y0(A, zero, NjRdtv, MjRdnv, zero), A} : Point{0.0, A},
        {-MjRdn, A},
        {-MjRdn, 0.0},
        {-MjRdn, -B},
        compressionLine ? Point{y0(minusB, zero, NjRdcv, MjRdnv, zero), -B} : Point{0.0, -B},
        compressionLine ? Point{0.0, NjRdc} : Point{0.0, -B},
        compressionLine ? Point{y0(minusB, zero, NjRdcv, MjRdpv, zero), -B} : Point{0.0, -B},
        {MjRdp, -B},
        {MjRdp, 0.0},
    };

    // 2. The resistances: in the file compression is positive.
    if (!mnFile.create(workdir, "MN.OUT"))
        return;
    mnFile.line("[Results]");
    resistanceLine("NjRdComp=", -NjRdc / kNperkN);
    resistanceLine("NjRdTens=", -NjRdt / kNperkN);
    resistanceLine("NbRdComp=", Nc / kNperkN);
    resistanceLine("NbRdTens=", -Npl / kNperkN);
    resistanceLine("MjRdpos=", MjRdp / kNmmPerkNm);
    resistanceLine("MjRdneg=", -MjRdn / kNmmPerkNm);
    resistanceLine("VjRdpos=", vjresults(1) / kNperkN);
    resistanceLine("VjRdneg=", -vjresults(2) / kNperkN);
    mnFile.line("NumberLCCs=2");

    // 3. The two load cases, each against the resistances of its signs.
    for (std::int32_t lc = 1; lc <= 2; ++lc) {
        double M = givenforces(lc), N = givenforces(99 + lc), V = givenforces(198 + lc);
        const bool negative = M < 0.0;
        double MjRd = negative ? MjRdn : MjRdp;
        double VjRd = negative ? vjresults(2) : vjresults(1);
        double NjRd = N > 0.0 ? NjRdc : NjRdt;
        double NplRd = Npl;
        writechecklc(lc, M, N, V, MjRd, NjRd, VjRd, NplRd);
    }

    // 4. The diagram, closed by its first point again.
    std::int32_t tag = 1;
    const int n = std::clamp(static_cast<int>(mnresults(47)), 0, kMaxInteractionLevels);
    const int p = 2 * n + 1;
    for (int k = 1; k <= p + 1; ++k) {
        const int i = k <= p ? k : 1;
        double M = mnresults(2 * i + 1), N = mnresults(2 * i + 2);
        writecheckmnadim(tag, M, N);
    }
    // 5. The polygon.
    tag = 2;
    for (const auto& pt : polygon) {
        double M = pt.M, N = pt.N;
        writecheckmnadim(tag, M, N);
    }
    mnFile.close();
}

}  // namespace zub::moment

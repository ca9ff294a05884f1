// Extended and flush end-plate joints calculated from their example data files, through
// the exported entry point as the main program calls it and inside, and compared with
// hand calculations of every component, the bolt rows, the moment resistance, the
// initial stiffness and the shear resistance. Further: a haunched joint and backing
// plates end to end, and the weld design of the beam flanges with its repeated passes.
#include "engine/assembly.h"
#include "engine/driver.h"
#include "engine/records.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

constexpr double kHandTolerance = 0.005;  // 0.5 %

// ---------------------------------------------------------------------------------
// Hand calculation 1: extended end plate, IPE 360 to HEB 300, S235, end plate
// 490 x 200 x 20 (e_p = 100, e = 50, w = 100), M20 10.9, rows at e1 = 50 with pitches
// 100 and 90; welds a_f = 8, a_w = 5; gamma_M0 = gamma_M1 = 1.1, gamma_Mb = gamma_Mw = 1.25;
// single-sided, no given forces: beta = 1, no normal stress in the column (k_wc = 1).
// (data/examples/moment/extended_endplate_ec3.dat)
//
// Lever arms from the centre of the compression flange [mm]:
//   h1 = 360 - 12.7/2 + 100 - 50 = 403.65;  h2 = 303.65;  h3 = 213.65
// Bolts: Bt,Rd = 0.9 fub As / gMb = 0.9 x 1000 x 245 / 1.25 = 176 400 N
//   Lb = tfc + tp + washers + (nut + head)/2 = 19 + 20 + 6 + 14.25 = 59.25 mm
//   k10 = 1.6 As / Lb = 6.6160 mm
// Column HEB 300: A = 2x300x19 + 262x11 + (4 - pi) 27^2 = 14 907.8 mm2
//   Avc = A - 2 b tf + (tw + 2r) tf = 4 742.8 mm2
// (1) Web panel in shear: Vwp,Rd = 0.9 fy Avc / (sqrt3 gM0) = 526 490 N; k1 = 0.38 Avc / (beta z)
// (2) Column web in compression: u = 490 - 100 - 360 = 30 below the beam
//   beff = min(tfb + 2 sqrt2 af + 2 tp + 5(tfc + r), tfb + sqrt2 af + tp + u + 5(tfc + r))
//        = min(305.33, 304.01) = 304.01 mm;  dwc = 300 - 2(19 + 27) = 208 mm
//   k2 = 0.7 beff twc / dwc = 11.254 mm
//   omega = 1/sqrt(1 + 1.3 (beff twc / Avc)^2) = 0.77937
//   lambda_p = 0.93 sqrt(beff dwc fy / (E twc^2)) = 0.7112 > 0.673: rho = (lp - 0.22)/lp^2 = 0.97112
//   Fc,wc,Rd = omega rho beff twc fy / gM1 = 540 727 N
// (4) Column flange: m = (w - twc - 1.6 r)/2 = 22.9, e = (bc - w)/2 = 100, n = min(50, 1.25m) = 28.625
//   row alone: leff,cp = 2 pi m = 143.88, leff,nc = 4m + 1.25e = 216.6
//     FT1 = 4 Mpl1 / m = 484 576, FT2 = (2 Mpl2 + 2 n Bt)/(m + n) = 358 104, FT3 = 2 Bt = 352 800
//     -> 352 800 N for each row (bolts, governing length 216.6)
//   groups (mode 2, leff = 216.6 + sum of pitches): (1,2) 628 944, (2,3) 621 460, (1,3) 892 300 N
//   stiffness lengths 143.88, (100 + 90)/2 = 95, 143.88 -> k4 = 0.85 leff tfc^3/m^3
//     = 69.854, 46.121, 69.854 mm
// (3) Column web in tension, beff = the column flange's governing length:
//   row: omega(216.6) = 0.86773, Ft,wc,Rd = omega fy twc beff / gM0 = 441 687 N
//   groups 570 471 (1,2), 559 668 (2,3), 650 729 (1,3) N; k3 = 0.7 leff twc / dwc
//     = 5.3265, 3.5168, 5.3265 mm (stiffness lengths of the column flange)
// (5) End plate: m = (w - tw)/2 - 0.8 sqrt2 aw = 40.343; mx = ep - ex - 0.8 sqrt2 af = 40.949
//   m2 = ex + p1 - ep - tf - 0.8 sqrt2 af = 28.249; m2c = h + ep - ex - (p1 + p2) - tf - 0.8 sqrt2 af = 198.249
//   lambda1 = m/(m + e) = 0.44655; chart (Fig. J.27): alpha2 = 6.6275 (lambda2 = 0.31269),
//   alpha_c = 5.5625 (lambda2 = 2.1944)
//   row 1: leff,cp = min(2 pi mx, pi mx + w, pi mx + 2e) = 228.65
//          leff,nc = min(4mx + 1.25ex, e + 2mx + 0.625ex, bp/2, w/2 + 2mx + 0.625ex) = 100
//          n = min(1.25 mx, ex) = 50: FT1 = 4 (0.25 x 100 x 20^2 x 235/1.1)/mx = 208 685 N (governs)
//   row 2: leff,cp = 2 pi m = 253.48, leff,nc = alpha2 m = 267.38, n = min(1.25m, e, ec) = 50:
//          FT2 = 321 710 N;  row 3: leff,nc = alpha_c m = 224.41: FT2 = 301 389 N
//   group (2,3): 90 + (alpha2 m - (2m + 0.625e)) + (alpha_c m - (2m + 0.625e)) = 357.91: 559 784 N
//   stiffness lengths: 100; min(.., 0.5x90 + alpha2 m - (2m + 0.625e)) = 200.44;
//     min(.., 0.5x90 + alpha_c m - (2m + 0.625e)) = 157.47
//   k5 = 0.85 leff tp^3 / m^3 = 9.9033 (with mx), 20.758, 16.308 mm
// (8) Beam web in tension: tw fy leff / gM0 = 456 970 (row 2), 383 537 (row 3), 611 707 (2,3) N
// (7) Beam flange and web in compression: Wpl = 1 019 147 mm3, Mc,Rd = Wpl fy / gM0 = 217.73 kNm
//   Fc,fb,Rd = Mc,Rd / (h - tf) = 626 913 N
// Initial stiffness:
//   keff,r = 1/(1/k3 + 1/k4 + 1/k5 + 1/k10) = 2.20177, 1.97882, 2.41241 mm
//   z_eq = sum(keff h^2)/sum(keff h) = 324.840 mm; k_eq = sum(keff h)/z_eq = 6.17234 mm
//   k1 = 0.38 x 4742.8 / 324.84 = 5.5481 mm
//   Sj,ini = E z_eq^2 / (1/k1 + 1/k2 + 1/k_eq) = 51 401 kNm/rad
// Moment resistance, row by row (candidate less what the rows above took):
//   row 1: min(526 490, 540 727, 441 687, 352 800, 208 685, 626 913) = 208 685 N  end plate (5)
//   row 2: min(526 490 - 208 685 = 317 805, 321 710, 540 727 - 208 685, 352 800, ...) = 317 805 N
//          web panel in shear (1)
//   row 3: 526 490 - 208 685 - 317 805 = 0: the rows end at 2
//   MjRd,0 = 208 685 x 403.65 + 317 805 x 303.65 = 180.737 kNm; governing: web panel (1)
//   design procedure 1: MjRd = min(2/3 MjRd,0, Mw,Rd) = 120.49 kNm, the welds'
//   Mw,Rd = 2 af (h - tf) min(bp, b) fu / (beta_w sqrt3 gMw) = 196.34 kNm being stronger
// Shear: Fv,row = 2 x 0.5 x 1000 x 245 / 1.25 = 196 000 N (10.9 sheared in the thread)
//   tension rows 1, 2: 0.4 Fv,row / 1.4 = 56 000 N (bearing 547 200 column, 436 364 end row)
//   row 3: min(Fb,c = 2 x 2.5 x 1.0 x 360 x 20 x 19/1.25 = 547 200, 196 000,
//              Fb,i = 2 x 2.5 x 1.0 x 360 x 20 x 20/1.25 = 576 000) = 196 000 N
//   web welds: lw = 360 - 2x12.7 - 2x18 = 298.6, Vw = 2 lw fu aw / (sqrt3 beta_w gMw) = 620 628 N
//   VjRd = 56 000 + 56 000 + 196 000 = 308.0 kN
//
// Hand calculation 2: flush end plate, IPE 300 to HEB 260, S235, end plate 320 x 160 x 15
// (e_p = 10, e = 35, w = 90; the plate reaches 10 below the beam), M20 8.8, rows at
// e1 = 60 with pitches 70 and 140; a_f = 6, a_w = 4.
// (data/examples/moment/flush_endplate_ec3.dat)
//
//   h1 = 300 - 10.7/2 + 10 - 60 = 244.65;  h2 = 174.65;  h3 = 34.65 mm
//   Bt,Rd = 0.9 x 800 x 245 / 1.25 = 141 120 N; Lb = 17.5 + 15 + 8 + 14.5 = 55.0; k10 = 7.1273 mm
//   HEB 260: A = 11 844.4, Avc = 3 759.4 mm2; Vwp,Rd = 417 331 N
// (2) beff = min(265.17, 10.7 + sqrt2 x 6 + 15 + 10 + 207.5 = 251.69) = 251.69; dwc = 177
//   k2 = 9.9537 mm; omega = 0.79489; lambda_p = 0.6566 <= 0.673: Fc,wc,Rd = 427 405 N
// (4) m = (90 - 10 - 1.6 x 24)/2 = 20.8, e = 85, n = 26: rows alone 2 Bt = 282 240 N (leff 189.45)
//   groups (mode 2): (1,2) 494 955, (2,3) 543 885, (1,3) 749 614 N
//   stiffness lengths 129.725 (2m + 0.625e + 70/2), 105 ((70 + 140)/2), 130.69 (2 pi m)
//   k4 = 65.670, 53.154, 66.159 mm
// (3) Ft,wc,Rd = 350 932 N per row; groups 435 596 (1,2), 497 887 (2,3), 543 246 (1,3) N
//   k3 = 5.1304, 4.1525, 5.1685 mm
// (5) m = (90 - 7.1)/2 - 0.8 sqrt2 x 4 = 36.925; m2 = ex - ep - tf - 0.8 sqrt2 af = 32.512
//   m2c = 300 + 10 - 60 - 210 - 10.7 - 0.8 sqrt2 x 6 = 22.512; lambda1 = 0.51338
//   alpha2 = 5.7346 (lambda2 = 0.45203), alpha_c = 6.1957 (lambda2 = 0.31299); n = min(1.25m, e, ec) = 35
//   row 1: leff,nc = alpha2 m = 211.75: FT2 = 208 100 N (FT1 = 275 650)
//   row 2: leff,nc = 4m + 1.25e = 191.45: FT2 = 201 318 N;  row 3: alpha_c m = 228.77: 213 791 N
//   groups: 2m + 0.625e = 95.724, ends alpha m - 95.724 = 116.02 (row 1), 133.05 (row 3):
//     (1,2) sumB = 70 + 116.02 + 95.72 = 281.75: FT1 = 366 775 N (governs, < FT2 = 368 835)
//     (2,3) 368.77: 397 917 N;  (1,3) 459.07: 565 434 N
//   stiffness lengths: 35 + alpha2 m - 95.724 = 151.02; (70 + 140)/2 = 105;
//     70 + alpha_c m - 95.724 = 203.05 -> k5 = 8.6057, 5.9833, 11.571 mm
// (8) beam web 7.1 x 235 x leff / 1.1: 321 180, 290 392, 347 010; (1,2) 427 357 N
// (7) IPE 300: Wpl = 628 356 mm3, Mc,Rd = 134.24 kNm, Fc,fb,Rd = Mc,Rd / 289.3 = 464 015 N
// Initial stiffness: keff = 2.14292, 1.76345, 2.29713 mm; z_eq = 202.676 mm; k_eq = 4.49905 mm
//   k1 = 0.38 x 3759.4 / 202.676 = 7.0486 mm; Sj,ini = E z_eq^2 / (1/k1 + 1/k2 + 1/k_eq) = 18 567 kNm/rad
// Moment resistance:
//   row 1: min(417 331, 427 405, 350 932, 282 240, 208 100, 321 180, 464 015) = 208 100 N  end plate (5)
//   row 2: group (1,2) of the end plate 366 775 - 208 100 = 158 675 N (least; web panel
//          417 331 - 208 100 = 209 231, end plate alone 201 318)  end plate (5)
//   row 3: 417 331 - 208 100 - 158 675 = 50 556 N (column web in compression 60 630)  web panel (1)
//   MjRd,0 = 208 100 x 244.65 + 158 675 x 174.65 + 50 556 x 34.65 = 80.376 kNm
//   design procedure 1: 2/3 MjRd,0 = 53.584 kNm (welds: Mw,Rd = 108.23 kNm)
// Shear: Fv,row = 2 x 0.6 x 800 x 245 / 1.25 = 188 160 N (8.8 in the thread)
//   all three rows in tension: 0.4 Fv,row / 1.4 = 53 760 N each (bearing: column flange
//   alpha = 70/66 - 1/4 = 0.8106: 408 545 N; end plate 350 182 N)
//   web welds: lw = 300 - 2x10.7 - 2x15 = 248.6, Vw = 413 364 N
//   VjRd = 3 x 53 760 = 161.28 kN
// ---------------------------------------------------------------------------------

struct HandJoint {
    const char* example;
    double MjRd0;               //!< assembled moment resistance [N mm]
    double SjIni;               //!< [kNm/rad]
    double VjRd;                //!< [N]
    std::vector<double> rowF;   //!< forces of the rows in tension [N]
    std::vector<int> rowCode;   //!< component limiting each row
};

const HandJoint kExtended{"extended_endplate_ec3.dat",
                          208685.14 * 403.65 + 317804.64 * 303.65,
                          51401.1,
                          56000.0 + 56000.0 + 196000.0,
                          {208685.14, 317804.64},
                          {5, 1}};
const HandJoint kFlush{"flush_endplate_ec3.dat",
                       208100.29 * 244.65 + 158674.96 * 174.65 + 50555.62 * 34.65,
                       18566.8,
                       3 * 53760.0,
                       {208100.29, 158674.96, 50555.62},
                       {5, 5, 1}};
const HandJoint* const kJoints[] = {&kExtended, &kFlush};

/// An example's data file with this machine's folders, star keys and records replaced,
/// written as "Input.dat" into `work`; returns its path.
std::string prepared(const std::string& example, const ScratchDir& work,
                     const std::map<std::string, std::string>& keys = {},
                     const std::map<int, double>& records = {})
{
    std::vector<std::string> lines;
    std::map<int, double> missing = records;
    for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/" + example)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.starts_with("*APPDIR="))
            l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
        else if (l.starts_with("*WORKDIR="))
            l = "*WORKDIR=" + work.dir();
        for (const auto& [k, v] : keys)
            if (l.starts_with(k))
                l = k + v;
        if (!l.empty() && l[0] != '*') {
            const int n = std::atoi(l.substr(0, 4).c_str());
            if (const auto it = missing.find(n); it != missing.end()) {
                l = record(n, it->second);
                missing.erase(it);
            }
        }
        lines.push_back(l);
    }
    for (const auto& [n, v] : missing)
        lines.push_back(record(n, v));
    writeLines(work.file("Input.dat"), lines);
    return work.file("Input.dat");
}

/// The first record of a results file with the tag, "" when there is none.
std::string recordOf(const std::vector<std::string>& lines, char tag)
{
    for (const auto& l : lines)
        if (!l.empty() && l[0] == tag)
            return l;
    return {};
}

double field(const std::string& line, int from, int to)
{
    return line.size() >= std::size_t(from) ? std::atof(line.substr(from - 1, to - from + 1).c_str()) : -1.0;
}

int countOf(const std::vector<std::string>& lines, const std::string& text)
{
    int n = 0;
    for (const auto& l : lines)
        n += l.find(text) != std::string::npos;
    return n;
}

class EndPlateJoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle_ = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        calc_ = reinterpret_cast<JointFn>(dlsym(handle_, "CalcMomentJoint"));
        ASSERT_NE(calc_, nullptr);
    }
    void TearDown() override
    {
        if (handle_)
            dlclose(handle_);
    }
    std::int32_t calculate(const std::string& path)
    {
        return calc_(path.data(), static_cast<std::int32_t>(path.size()));
    }
    void* handle_ = nullptr;
    JointFn calc_ = nullptr;
};

TEST_F(EndPlateJoints, ResistancesAndStiffnessThroughTheEntryPointMatchTheHandCalculation)
{
    for (const HandJoint* j : kJoints) {
        SCOPED_TRACE(j->example);
        ScratchDir work("endplate-entry");
        ASSERT_EQ(calculate(prepared(j->example, work)), 1);
        const auto protocol = readLinesOf(work.file("PROTOCOL.OUT"));
        ASSERT_FALSE(protocol.empty());
        EXPECT_EQ(countOf(protocol, "Shear resistance of the joint calculated."), 1);
        const auto results = readLinesOf(work.file("RESULTS1.OUT"));
        // '5' MjRd [kNm]: design procedure 1 takes 2/3 of the assembled resistance.
        const double MjRd = 2.0 / 3.0 * j->MjRd0 * 1e-6;
        EXPECT_NEAR(field(recordOf(results, '5'), 4, 10), MjRd, kHandTolerance * MjRd);
        EXPECT_NEAR(field(recordOf(results, '6'), 4, 10), j->VjRd * 1e-3, kHandTolerance * j->VjRd * 1e-3);
        EXPECT_NEAR(field(recordOf(results, '7'), 4, 11), j->SjIni, kHandTolerance * j->SjIni);
    }
}

// The same joints inside: the assembled values before the design procedure, the row
// forces and the component that limits each row (the last one governs the joint).
TEST(EndPlateJointsInside, RowForcesAndTheGoverningComponent)
{
    for (const HandJoint* j : kJoints) {
        SCOPED_TRACE(j->example);
        ScratchDir work("endplate-inside");
        ASSERT_EQ(calculateJoint(prepared(j->example, work)), 1);
        EXPECT_NEAR(courbes(6), j->MjRd0, kHandTolerance * j->MjRd0);
        EXPECT_NEAR(courbes(1), j->SjIni, kHandTolerance * j->SjIni);
        EXPECT_NEAR(courbes(9), j->VjRd, kHandTolerance * j->VjRd);
        ASSERT_EQ(param(3), int(j->rowF.size()));
        for (std::size_t r = 1; r <= j->rowF.size(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_NEAR(results(1520 + r), j->rowF[r - 1], kHandTolerance * j->rowF[r - 1]);
            EXPECT_EQ(sorties(1450 + r), j->rowCode[r - 1]);
        }
    }
}

// Haunch 300 deep and 1000 long under the example's beam (flange 170 x 12.7, S235), the
// plate 790 deep with a fourth row 400 below the third (in the haunch zone):
//   theta = atan(300/1000); Fh,Rd = 170 x 12.7 x 235 x cos(theta) / 1.1 = 441 789 N
//   h1 = 360 + 300 - 12.7/(2 cos theta) + 100 - 50 = 703.37 mm, h2 = 603.37 mm
//   row 1: the extension row as before, 208 685 N (end plate)
//   row 2: 441 789 - 208 685 = 233 104 N, the haunch flange (16); above it the web panel
//          317 805, the end plate 321 710, the column web in compression under the haunch
//          flange (beff = tfh/cos(theta) + 2 tp + 5(tfc + r) = 283.26: 527 363 - 208 685
//          = 318 678) and the beam web at the haunch (beff = tfh/sin(theta) + 5(tf + r)
//          = 197.70, lambda_p = 0.9448, rho = 0.8119: 914 465 - 208 685 = 705 780)
//   row 3: nothing left of the haunch flange: the rows end at 2
//   MjRd,0 = 208 685 x 703.37 + 233 104 x 603.37 = 287.43 kNm; 2/3 of it 191.62 kNm
//   VjRd: rows 1, 2 in tension 56 000 N each, rows 3 and 4 196 000 N each = 504.0 kN
// Backing plates 10 mm on the example: the bolts grow by 10 mm, Lb = 69.25, k10 = 5.6606 mm;
//   the column flange rows stay bolt-governed (352 800 N), so MjRd and VjRd stay, and
//   keff,r = 1/(1/k3 + 1/k4 + 1/k5 + 1/k10) = 2.08468, 1.88373, 2.27256 mm,
//   z_eq = 324.951 mm, k_eq = 5.84398 mm, k1 = 0.38 Avc / z_eq = 5.54625 mm give
//   Sj,ini = E z_eq^2 / (1/k1 + 1/k2 + 1/k_eq) = 50 365 kNm/rad.
TEST_F(EndPlateJoints, HaunchAndBackingPlatesRunToTheirEnd)
{
    struct Case {
        const char* name;
        std::map<int, double> records;
        double MjRd, VjRd, SjIni;  // [kNm], [kN], [kNm/rad]; 0: not checked
    };
    const Case cases[] = {
        {"haunch",
         {{15, 1}, {49, 790}, {60, 400}, {162, 300}, {163, 1000}, {164, 8}, {165, 12.7},
          {166, 170}, {167, 235}, {169, 5}, {170, 5}},
         191.62, 504.0, 0.0},
        {"backing plates", {{9, 1}, {122, 10}, {123, 235}, {178, 250}, {268, 60}}, 120.49, 308.0, 50365.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir work("endplate-variant");
        ASSERT_EQ(calculate(prepared(kExtended.example, work, {}, c.records)), 1);
        const auto results = readLinesOf(work.file("RESULTS1.OUT"));
        EXPECT_NEAR(field(recordOf(results, '5'), 4, 10), c.MjRd, kHandTolerance * c.MjRd);
        EXPECT_NEAR(field(recordOf(results, '6'), 4, 10), c.VjRd, kHandTolerance * c.VjRd);
        if (c.SjIni > 0.0)
            EXPECT_NEAR(field(recordOf(results, '7'), 4, 11), c.SjIni, kHandTolerance * c.SjIni);
        else
            EXPECT_GT(field(recordOf(results, '7'), 4, 11), 0.0);
    }
}

// Weld design of the example joint, design procedure 3 (braced frame, K = 1.4):
//   C = sqrt3 gMw beta_w / (b fu 2 zf) = sqrt3 x 1.25 x 0.8 / (170 x 360 x 2 x 347.3)
//     = 4.07451e-8 mm/(N mm)
//   the welds carry min(K MjRd,0, Mc,Rd) = min(1.4 x 180.74, 217.73) = 217.73 kNm
//   a_req = C x 217.73e6 = 8.87 mm
// A throat short by 0.1 mm or more fails with the required throat in the protocol and
// the throats to type, both flanges' together at the tenth above (8.9 mm); one short by
// less passes, as do the throats typed.
TEST_F(EndPlateJoints, GivenFlangeThroatsAreCheckedAgainstTheRequiredThroat)
{
    struct Case {
        double throat;
        std::int32_t result;
    };
    for (const Case c : {Case{8.0, 0}, Case{8.8, 1}, Case{8.9, 1}, Case{9.0, 1}}) {
        SCOPED_TRACE(c.throat);
        ScratchDir work("endplate-weldcheck");
        const auto path = prepared(kExtended.example, work, {{"*DESIGNPROC=", "3"}},
                                   {{120, c.throat}, {209, c.throat}, {177, 1}});
        EXPECT_EQ(calculate(path), c.result);
        const auto protocol = readLinesOf(work.file("PROTOCOL.OUT"));
        if (c.result == 0) {
            ASSERT_GE(protocol.size(), 3u);
            const std::string& required = protocol[protocol.size() - 2];
            EXPECT_EQ(required.substr(0, 5), " 1   ");
            EXPECT_EQ(required.size(), 5u + 15u + 6u + 3u) << required;
            EXPECT_EQ(required.substr(20), "  8.87 mm");
            EXPECT_EQ(protocol[protocol.size() - 3].substr(0, 5), " 1   ");
            const std::string& typed = protocol.back();
            EXPECT_NE(typed.find("Typed, any of these calculates: record 120"), std::string::npos) << typed;
            EXPECT_NE(typed.find("at least 8.9 mm together with record 209"), std::string::npos) << typed;
            EXPECT_EQ(typed.substr(typed.size() - 16), "at least 8.9 mm.") << typed;
        } else {
            EXPECT_EQ(countOf(protocol, "Welds of the beam flanges checked."), 1);
        }
    }
}

// Designing the throats: the first pass with the given throats designs 8.87 mm (see
// above, whatever the throat, since Mc,Rd bounds the moment); the second pass with the
// designed throats designs them again, settled within 1 %; a last pass checks them.
// The web weld: aw = max(sqrt3 beta_w gMw VjRd / (2 lw fu), 3) = max(2.48, 3) = 3.0 mm.
// The results file carries both, rounded to 0.1 mm. Three passes: the bound on the
// repetitions is far away.
TEST_F(EndPlateJoints, DesignedThroatsSettleAndAreCheckedInALastPass)
{
    ScratchDir work("endplate-welddesign");
    const auto path = prepared(kExtended.example, work, {{"*DESIGNPROC=", "3"}, {"*WELDDESIGN=", "2"}},
                               {{177, 1}});
    ASSERT_EQ(calculate(path), 1);
    const auto protocol = readLinesOf(work.file("PROTOCOL.OUT"));
    EXPECT_EQ(countOf(protocol, "Initial rotational stiffness assembled."), 3);
    EXPECT_EQ(countOf(protocol, "Welds of the beam flanges checked."), 3);
    EXPECT_EQ(countOf(protocol, "Calculation finished."), 1);
    const auto results = readLinesOf(work.file("RESULTS1.OUT"));
    EXPECT_EQ(recordOf(results, 'W'), "W   8.90");
    EXPECT_EQ(recordOf(results, 'V'), "V   3.00");
}

// Both signs designed: the throats of both passes settle, and both results files carry
// the larger of them.
TEST_F(EndPlateJoints, DesignedThroatsOverBothSignsAreTheSameInBothFiles)
{
    for (const HandJoint* j : kJoints) {
        SCOPED_TRACE(j->example);
        ScratchDir work("endplate-weldboth");
        const auto path = prepared(j->example, work, {{"*WELDDESIGN=", "2"}, {"*MOMENTSIGN=", "3"}});
        ASSERT_EQ(calculate(path), 1);
        const auto r1 = readLinesOf(work.file("RESULTS1.OUT"));
        const auto r2 = readLinesOf(work.file("RESULTS2.OUT"));
        EXPECT_FALSE(recordOf(r1, 'W').empty());
        EXPECT_EQ(recordOf(r1, 'W'), recordOf(r2, 'W'));
        EXPECT_EQ(recordOf(r1, 'V'), recordOf(r2, 'V'));
    }
}

// A row below one that used up the compression side keeps what the subtraction leaves
// of the rounding: a rest of 1e-9 N makes no tension row (the rows end before it), so
// the row's bolts keep their full shear resistance.
TEST(EndPlateAssembly, ARoundingRestOfTheCompressionSideMakesNoTensionRow)
{
    crsss(1) = kTolerance;
    iniinc();
    codes(2) = 1;
    codes(3) = 1;
    general[gen::columnAxis] = 1;
    poutre(1) = 360.0;
    poutre(6) = 12.7;
    pdabout(8) = 100.0;
    general(102) = 50.0;
    general(103) = 100.0;
    param(2) = 2;
    const double F1 = 200e3;        // row 1, end plate [N]
    sprint(22) = F1 + 1e-9;         // web panel: all but a rounding rest taken by row 1
    ec3(23) = 500e3;
    general.beamres(0, 0) = 700e3;
    for (int r = 1; r <= 2; ++r) {
        zut(3, r, 1) = 300e3;
        general.flangerow(r) = 250e3;
        general.plateres(r, 0) = F1;
        general.beamres(r, 0) = kNoLimit;
    }
    ec3(5 + 19 * 2 + 1) = 450e3;
    general.flangegroup(1, 2) = 420e3;
    general.plateres(1, 2) = kNoLimit;
    general.beamres(1, 2) = kNoLimit;
    sprint(43) = 141.1e3;
    boltrows.h(1) = 403.65;
    boltrows.h(2) = 303.65;

    presetRowResistances();
    RowLimit limit;
    param(3) = 1;
    ASSERT_TRUE(rowResistance(1, limit));
    param(3) = 2;
    EXPECT_FALSE(rowResistance(2, limit));
    EXPECT_EQ(param(3), 1);
    EXPECT_NEAR(momentOfRows(), F1 * 403.65, 1e-3);
    EXPECT_EQ(results(1522), 0.0);
}

}  // namespace
}  // namespace zub::moment::test

// Welds designed by the library are the welds it prints: the shipped examples with
// their flange and web throats designed, then the printed throats typed back in as given
// throats, must be the same joint to the last printed digit. Through the exported entry
// point, as the main program calls it, one joint after the other in one process.
#include "exampleruns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zub::moment::test {
namespace {

// ---------------------------------------------------------------------------------
// Hand calculation: the moment the flange welds carry per mm of throat,
//   Mw,Rd / a = 2 zf min(b_i fu_i / beta_w,i) / (sqrt3 gamma_Mw)          [N mm / mm]
// with zf = h - tf (both flanges alike), b = min(plate or column width, beam flange
// width), fu = min(plate or column fu, beam flange fu) = 360 -> beta_w = 0.80,
// gamma_Mw = 1.25 in every example.
//   welded, IPE 360 to HEB 300:   zf = 360 - 12.7 = 347.3, b = min(300, 170) = 170
//                                  -> 24 542 800 N mm per mm
//   extended plate 200 wide:       zf = 347.3, b = min(200, 170) = 170 -> the same
//   flush, IPE 300, plate 160:     zf = 300 - 10.7 = 289.3, b = min(160, 150) = 150
//                                  -> 18 039 000 N mm per mm
// A weld of the printed throat a carries Mw,Rd(a); the joint it is printed with must
// not need more: Mw,Rd(a) >= M_j,Rd printed (within the 0.05 kNm of its last digit).
double weldMomentPerMm(double zf, double b)
{
    const double fu = 360.0, betaW = 0.80, gammaMw = 1.25;
    return 2.0 * zf * b * fu / betaW / (std::sqrt(3.0) * gammaMw);
}

class WeldDesign : public MomentLibrary {};

struct Example {
    const char* file;
    double MwPerMm;  //!< [N mm / mm]
};

const Example kExamples[] = {
    {"welded_ec3.dat", weldMomentPerMm(360.0 - 12.7, 170.0)},
    {"extended_endplate_ec3.dat", weldMomentPerMm(360.0 - 12.7, 170.0)},
    {"flush_endplate_ec3.dat", weldMomentPerMm(300.0 - 10.7, 150.0)},
};

// Designed, then the printed throats typed back as given throats (records 120 and 121,
// record 209 left to take 120): the same M_j,Rd, V_j,Rd and S_j,ini records; throats
// in whole tenths of a millimetre; the printed flange weld carries the printed M_j,Rd;
// the note prints the throat alike where it gives it and where M_Rdw takes it.
TEST_F(WeldDesign, DesignedThroatsTypedBackGiveTheSameJoint)
{
    for (const Example& ex : kExamples) {
        for (const char* procedure : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(ex.file) + ", design procedure " + procedure);
            ScratchDir designed("welds-designed");
            ASSERT_EQ(calculate(preparedExample(ex.file, designed, {{"*DESIGNPROC=", procedure}, {"*WELDDESIGN=", "2"}})), 1);
            const auto r1 = readLinesOf(designed.file("RESULTS1.OUT"));
            const double af = resultsValue(resultsRecord(r1, 'W')), aw = resultsValue(resultsRecord(r1, 'V'));
            ASSERT_GT(af, 0.0);
            ASSERT_GT(aw, 0.0);
            EXPECT_NEAR(af * 10.0, std::round(af * 10.0), 1e-9);
            EXPECT_NEAR(aw * 10.0, std::round(aw * 10.0), 1e-9);

            const double MjRd = resultsValue(resultsRecord(r1, '5'));  // [kNm]
            EXPECT_GE(ex.MwPerMm * af * 1.0e-6, MjRd - 0.05) << "a_f " << af;

            const auto printedThroat = noteNumbers(designed, R"(beam flange welds a_f \.+:\s+([0-9.]+) mm)");
            const auto takenThroat = noteNumbers(designed, R"(^\d\s+a\s+=\s+([0-9.]+) mm)");
            ASSERT_EQ(printedThroat.size(), 1u);
            EXPECT_DOUBLE_EQ(printedThroat[0], af);
            for (double a : takenThroat)
                EXPECT_DOUBLE_EQ(a, af);

            ScratchDir typed("welds-typed");
            ASSERT_EQ(calculate(preparedExample(ex.file, typed, {{"*DESIGNPROC=", procedure}, {"*WELDDESIGN=", "1"}},
                                         {{120, af}, {209, 0.0}, {121, aw}})),
                      1);
            const auto r2 = readLinesOf(typed.file("RESULTS1.OUT"));
            for (char tag : {'5', '6', '7', 'F'})
                EXPECT_EQ(resultsRecord(r1, tag), resultsRecord(r2, tag)) << "record " << tag;
        }
    }
}

// A designed throat is ordered in whole tenths of a millimetre, never below what the
// weld must carry: the exact throat just above a tenth takes the next one. The welded
// example with its beam's forces given (record 14 = 1) and its throats designed under
// design procedure 1, which sizes the flange welds for the design moment M_b1 (record
// 156): a = M / (Mw,Rd per mm) with the hand figure above,
//   2 x 347.3 x 170 x 360 / 0.8 / (sqrt3 x 1.25) = 24 542 882.8 N mm per mm, so
//   M =  50.00 kNm -> a = 2.037, the least 3 mm;
//   M =  73.63 kNm -> a = 3.00006 -> 3.1;
//   M =  98.17 kNm -> a = 3.99994 -> 4.0;
//   M =  98.18 kNm -> a = 4.00035 -> 4.1 (rounded to the nearest tenth: 4.0, too thin);
//   M =  98.42 kNm -> a = 4.01012 -> 4.1;
//   M = 100.38 kNm -> a = 4.08998 -> 4.1;
//   M = 100.64 kNm -> a = 4.10058 -> 4.2.
TEST_F(WeldDesign, ADesignedThroatJustAboveATenthTakesTheNextTenth)
{
    const struct {
        double M;       // record 156 [kNm]
        double throat;  // the flange weld's throat ordered [mm]
    } cases[] = {{50.0, 3.0}, {73.63, 3.1}, {98.17, 4.0}, {98.18, 4.1}, {98.42, 4.1}, {100.38, 4.1}, {100.64, 4.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.M);
        ScratchDir work("welds-tenths");
        ASSERT_EQ(calculate(preparedExample("welded_ec3.dat", work, {{"*DESIGNPROC=", "1"}, {"*WELDDESIGN=", "2"}},
                                            {{14, 1}, {156, c.M}})),
                  1)
            << readAll(work.file("PROTOCOL.OUT"));
        const auto results = readLinesOf(work.file("RESULTS1.OUT"));
        EXPECT_NEAR(resultsValue(resultsRecord(results, 'W')), c.throat, 1e-9);
    }
}

}  // namespace
}  // namespace zub::moment::test

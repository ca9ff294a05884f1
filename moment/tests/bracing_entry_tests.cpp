// The frame's bracing (record 177) through the exported entry point: a file that gives
// neither 1 (braced) nor 2 (unbraced), or no record 177 at all (a joint whose bracing was
// never set writes none), is calculated as a braced frame, the protocol and the note say
// so, and nothing of an earlier joint's bracing is taken.
#include "exampleruns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace zub::moment::test {
namespace {

// ---------------------------------------------------------------------------------
// Hand calculation: the flush end plate example (IPE 300, plate 160 wide, S235,
// fu = 360, gamma_Mw = 1.25), design procedure 3, flange throats given as 6.3 mm. The
// welds must carry min(K MjRd,0, Mc,Rd):
//   throat per N mm  C = sqrt3 gamma_Mw beta_w / (b fu) / (2 zf)
//                      = sqrt3 x 1.25 x 0.80 / (150 x 360) / (2 x 289.3) = 1 / 18 039 000
//   MjRd,0 = 208 100 x 244.65 + 158 675 x 174.65 + 50 556 x 34.65 = 80.38 kNm (the
//            flush example's rows, see the end-plate tests; 6.3 mm instead of 6 mm
//            raises it by well under 1 %)
//   Mc,Rd  = Wpl fy / gamma_M0 = 628 400 x 235 / 1.1 = 134.25 kNm
//   braced   K = 1.4: min(112.53, 134.25) -> a,req = 6.24 mm: 6.3 mm pass
//   unbraced K = 1.7: min(136.64, 134.25) -> a,req = 7.44 mm: 6.3 mm fall short
constexpr double kC = 1.0 / 18039000.0;               // [mm / N mm]
constexpr double kMjRd0 = 80.38e6, kMcRd = 134.25e6;  // [N mm]
constexpr double kThroat = 6.3;                       // [mm]

class Bracing : public MomentLibrary {
protected:
    /// The flush example checked with record 177 as given (kLeftOut: no record 177).
    std::int32_t checked(const ScratchDir& work, double bracing)
    {
        return calculate(preparedExample("flush_endplate_ec3.dat", work, {{"*DESIGNPROC=", "3"}},
                                         {{120, kThroat}, {209, kThroat}, {177, bracing}}));
    }
};

TEST_F(Bracing, TheHandCalculationTellsTheFramesApart)
{
    EXPECT_LT(kC * std::min(1.4 * kMjRd0, kMcRd), kThroat);
    EXPECT_GT(kC * std::min(1.7 * kMjRd0, kMcRd), kThroat + 0.1);
}

// Each code after an unbraced joint in the same process: the factor is the braced
// frame's, never the one the call before left.
TEST_F(Bracing, ACodeOtherThanOneOrTwoIsTakenAsBracedAndSaidSo)
{
    struct Case {
        const char* name;
        double code;
        bool said;  //!< protocol and note say the frame was taken as braced
    };
    const Case cases[] = {
        {"braced", 1.0, false}, {"0", 0.0, true}, {"5", 5.0, true}, {"left out", kLeftOut, true}};
    char unbracedRequired[32];
    std::snprintf(unbracedRequired, sizeof unbracedRequired, "%6.2f mm", kC * std::min(1.7 * kMjRd0, kMcRd));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir before("bracing-unbraced");
        EXPECT_EQ(checked(before, 2.0), 0);
        const auto protocol = readLinesOf(before.file("PROTOCOL.OUT"));
        ASSERT_GE(protocol.size(), 2u);
        // The required throat, then the throats to type: 7.44 at the tenth above.
        EXPECT_TRUE(protocol[protocol.size() - 2].ends_with(unbracedRequired)) << protocol[protocol.size() - 2];
        EXPECT_TRUE(protocol.back().ends_with("at least 7.5 mm.")) << protocol.back();
        EXPECT_TRUE(linesWith(before, "PROTOCOL.OUT", "record 177").empty());

        ScratchDir work("bracing-case");
        EXPECT_EQ(checked(work, c.code), 1);
        const auto warnings = linesWith(work, "PROTOCOL.OUT", "Frame bracing (record 177)");
        const auto note = linesWith(work, "CALCNOTE1.OUT", "Frame bracing ..");
        ASSERT_EQ(note.size(), 1u);
        EXPECT_NE(note[0].find("#t Braced frame"), std::string::npos) << note[0];
        if (c.said) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].substr(0, 5), " 2   ");
            // A record left out reads as 0, as every record does.
            const std::string given = c.code == kLeftOut ? "0" : std::to_string(static_cast<int>(c.code));
            EXPECT_NE(warnings[0].find("is " + given + ", neither"), std::string::npos) << warnings[0];
            EXPECT_NE(note[0].find("taken as braced"), std::string::npos) << note[0];
        } else {
            EXPECT_TRUE(warnings.empty());
            EXPECT_EQ(note[0].find("taken as braced"), std::string::npos) << note[0];
        }
    }
}

}  // namespace
}  // namespace zub::moment::test

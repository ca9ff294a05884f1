// The rules of a joint's welds, against figures worked out by hand.
#include "common/weldrules.h"

#include "common/fileread.h"
#include "common/momentfile.h"
#include "common/textlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <numbers>
#include <string>

namespace zub::welds {
namespace {

TEST(WeldRules, FinPlateWeldLegAgainstThePlate)
{
    const struct {
        double tp, aw;
        double s, least;
        bool holds;
        double leastThroat;
    } cases[] = {
        // The shipped fin plate, 10 mm: 0.8 t_p = 8.0; a_w 8 gives s = 11.43, 11.4.
        {10, 8, 11.4, 8.0, true, 5.57},
        // 5 / 0.7 = 7.14, s = 7.1 < 8.0. The least throat: its leg rounds to 8.0 from
        // 7.95 up, a_w >= 0.7 x 7.95 = 5.565, at the hundredth 5.57 (5.56 / 0.7 = 7.943
        // rounds to 7.9).
        {10, 5, 7.1, 8.0, false, 5.57},
        {10, 5.56, 7.9, 8.0, false, 5.57},
        {10, 5.57, 8.0, 8.0, true, 5.57},
        // 5.6 / 0.7 = 8.0 = 0.8 t_p: met.
        {10, 5.6, 8.0, 8.0, true, 5.57},
        // 0.8 x 7 = 5.6 (a hair above in binary) met by the leg 5.6 of a_w = 3.92; the
        // leg rounds to 5.6 from 5.55 up, a_w >= 3.885, at the hundredth 3.89.
        {7, 3.92, 5.6, 5.6, true, 3.89},
        {7, 3.88, 5.5, 5.6, false, 3.89},
        // 0.8 x 12.5 = 10.0; a_w >= 0.7 x 9.95 = 6.965, 6.97 (6.96 / 0.7 = 9.943, 9.9).
        {12.5, 6.96, 9.9, 10.0, false, 6.97},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t_p " << c.tp << ", a_w " << c.aw);
        const FinPlateWeldLeg leg = finPlateWeldLeg(c.tp, c.aw);
        EXPECT_NEAR(leg.s, c.s, 1e-9);
        EXPECT_NEAR(leg.least, c.least, 1e-9);
        EXPECT_EQ(leg.holds, c.holds);
        EXPECT_NEAR(leg.leastThroat, c.leastThroat, 1e-9);
        // The least throat clears the rule, a hundredth less does not.
        EXPECT_TRUE(finPlateWeldLeg(c.tp, leg.leastThroat).holds);
        EXPECT_FALSE(finPlateWeldLeg(c.tp, leg.leastThroat - 0.01).holds);
    }
}

/// The shipped welded joint (IPE 360 to HEB 300, S 235, a_f = 8 mm, braced) under
/// plastic global analysis, with some records typed anew.
std::string weldedPlastic(const std::map<int, std::string>& records, const char* procedure = "3")
{
    std::string text, out;
    EXPECT_TRUE(readFileBytes(ZUB_SOURCE_DIR "/data/examples/moment/welded_ec3.dat", text));
    for (std::string line : splitLines(text)) {
        if (line.starts_with("*DESIGNPROC="))
            line = std::string("*DESIGNPROC=") + procedure;
        const auto read = line.empty() || line[0] == '*' ? std::nullopt : momentfile::valueLine(line);
        if (read && records.count(static_cast<int>(read->number)))
            line = line.substr(0, 5) + records.at(static_cast<int>(read->number));
        out += line + "\n";
    }
    return out;
}

// The beam's own moment resistance, IPE 360 (h 360, b 170, t_f 12.7, t_w 8, r 18) in
// S 235, with its two root fillets at each flange, 2 (1 - pi/4) r^2 at 0.2234 r from it:
//   W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)^2 / 4 + A_fillets (h - 2 t_f - 2 x 0.2234 r)
//        = 1 019 147 mm3;  M_c,Rd = W_pl 235 / 1.1 = 217.73 kNm (239.50 with gamma_M0 1.0)
// and the welds' throat per moment, fillets of f_u 360 (beta_w 0.8) 170 long, z_f =
// 360 - 12.7 = 347.3:  C = sqrt3 x 1.25 x 0.8 / (170 x 360) / (2 x 347.3): a_req =
// C M_c,Rd = 8.87 mm (9.76 mm).
TEST(WeldRules, FlangeThroatOfPlasticGlobalAnalysisAgainstTheBeamsOwnResistance)
{
    const double k = 1.0 - std::numbers::pi / 4.0, fillets = 2.0 * k * 18.0 * 18.0;
    const double Wpl = 170 * 12.7 * (360 - 12.7) + 8 * std::pow(360 - 2 * 12.7, 2) / 4 +
                       fillets * (360 - 2 * 12.7 - 2 * (18 - 18 / (6 * k)));
    const double C = std::sqrt(3.0) * 1.25 * 0.8 / (170 * 360) / (2 * 347.3);
    const struct {
        const char* name;
        std::map<int, std::string> records;
        const char* procedure;
        double gammaM0;
        bool applies;
        bool shortOf;
    } cases[] = {
        {"a_f 8", {}, "3", 1.1, true, true},
        {"a_f 8.8, less than 0.1 short of 8.87", {{120, "     8.80"}}, "3", 1.1, true, false},
        {"a_f 8.7", {{120, "     8.70"}}, "3", 1.1, true, true},
        {"gamma_M0 1.0, a_f 8.9", {{120, "     8.90"}, {171, "     1.00"}}, "3", 1.0, true, true},
        {"gamma_M0 1.0, a_f 9.8", {{120, "     9.80"}, {171, "     1.00"}}, "3", 1.0, true, false},
        {"elastic global analysis", {}, "1", 1.1, false, false},
        {"welds not given", {{8, "     0.00"}}, "3", 1.1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const momentfile::DataFile file(weldedPlastic(c.records, c.procedure));
        const auto need = flangeThroatNeed(file, 1);
        ASSERT_EQ(need.has_value(), c.applies);
        if (!c.applies)
            continue;
        EXPECT_NEAR(need->McRd, Wpl * 235 / c.gammaM0, 1.0);
        EXPECT_NEAR(need->C, C, 1e-15);
        EXPECT_NEAR(need->required, C * Wpl * 235 / c.gammaM0, 1e-6);
        EXPECT_DOUBLE_EQ(need->K, 1.4);
        EXPECT_EQ(need->shortOf, c.shortOf);
    }
    EXPECT_NEAR(C * Wpl * 235 / 1.1, 8.87, 0.005);
    EXPECT_NEAR(C * Wpl * 235 / 1.0, 9.76, 0.005);
    EXPECT_DOUBLE_EQ(throatAtTheTenth(8.871), 8.9);
    EXPECT_DOUBLE_EQ(throatAtTheTenth(9.0000000001), 9.0);
}

// The throats to type for a required 8.87 mm, at 8.9: flange 2 not given takes flange
// 1's, so flange 1's alone clears both; given, each flange is typed where it is short, and
// both together where both are.
TEST(WeldRules, FlangeThroatsToTypeAreThoseShort)
{
    const struct {
        const char* name;
        std::map<int, std::string> records;
        std::vector<int> alone;
        bool together;
    } cases[] = {
        {"flange 2 takes flange 1's", {}, {120}, false},
        {"flange 2 given and short alone", {{120, "     9.00"}, {209, "     8.00"}}, {209}, false},
        {"flange 1 short alone", {{209, "     9.00"}}, {120}, false},
        {"both given and short", {{209, "     8.00"}}, {}, true},
        {"neither short", {{120, "     8.80"}}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, std::string> records = c.records;
        std::string text = weldedPlastic(records);
        if (records.count(209))
            text += " 209 " + records.at(209) + "\n";
        const momentfile::DataFile file(text);
        const ThroatClearing clearing = flangeThroatClearing(file, 8.87);
        std::vector<int> alone;
        for (const momentfile::Bound& b : clearing.alone) {
            alone.push_back(b.record);
            EXPECT_TRUE(b.atLeast);
            EXPECT_DOUBLE_EQ(b.value, 8.9);
        }
        EXPECT_EQ(alone, c.alone);
        ASSERT_EQ(clearing.together.size(), c.together ? 1u : 0u);
        if (c.together) {
            EXPECT_EQ(clearing.together.front().first.record, 120);
            EXPECT_EQ(clearing.together.front().second.record, 209);
            EXPECT_DOUBLE_EQ(clearing.together.front().second.value, 8.9);
        }
    }
}

// W1 with a column web of f_y 160 and a_f 3 (flange 2 taking flange 1's): the column web
// in compression governs the joint's resistance, and its effective breadth widens with
// the throat, so the throat the welds need rises with the throat typed:
//   b_eff(a) = 12.7 + 2 sqrt2 a + 5 (19 + 27),  x = b_eff 11 / A_vc (HEB 300: A_vc = 4 743.1 mm2)
//   F_2(a) = 160 x 11 b_eff / 1.1 / sqrt(1 + 1.3 x^2),  a_req(a) = C x 1.4 F_2(a) x 347.3
//   a_req(3) = 6.63 mm (F_2 334.8 kN): typed at the tenth, 6.7
//   a_req(6.7) = 6.82 mm (F_2 344.3 kN): 6.7 is short of it by 0.12, refused again
//   a_req(6.9) = 6.83 mm (F_2 344.8 kN): 6.9 clears it; 6.82 is the throat to clear.
// The calculation is stood in for by those figures; the library's own answer is tested in
// moment/tests/welded_joint_tests.cpp.
TEST(WeldRules, ThroatToClearIsAskedAgainWithTheThroatTyped)
{
    const double A = 2 * 300 * 19 + (300 - 38) * 11 + (4 - std::numbers::pi) * 27 * 27;
    const double Avc = A - 2 * 300 * 19 + (11 + 2 * 27) * 19;
    const double C = std::sqrt(3.0) * 1.25 * 0.8 / (170 * 360) / (2 * 347.3);
    const auto required = [&](double a) {
        const double beff = 12.7 + 2 * std::sqrt(2.0) * a + 5 * (19 + 27), x = beff * 11 / Avc;
        return C * 1.4 * 160 * 11 * beff / 1.1 / std::sqrt(1 + 1.3 * x * x) * 347.3;
    };
    EXPECT_NEAR(required(3), 6.63, 0.005);
    EXPECT_NEAR(required(6.7), 6.82, 0.005);
    EXPECT_NEAR(required(6.9), 6.83, 0.005);
    const double ceiling = 8.87;  // the beam's own M_c,Rd (above)
    // A calculation that never settles: each throat typed needs 0.2 mm more.
    const auto neverSettles = [](double a) { return a + 0.2; };

    const struct {
        const char* name;
        std::map<int, std::string> records;
        std::function<double(double)> calculation;
        double ceiling;
        std::vector<std::vector<int>> asked;  //!< the records typed at each ask
        double toClear;
    } cases[] = {
        {"flange 2 takes flange 1's", {{120, "     3.00"}}, required, ceiling, {{120}, {120}}, required(6.7)},
        // Flange 2's 6.7 is taken for 6.63 but short of 6.82: the second ask types it too.
        {"flange 2 short only of the throat asked again", {{120, "     3.00"}, {209, "     6.70"}}, required, ceiling,
         {{120}, {120, 209}}, required(6.7)},
        {"never settling", {{120, "     3.00"}}, neverSettles, 12.0,
         std::vector<std::vector<int>>(kThroatAsks, {120}), 12.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = weldedPlastic(c.records);
        if (c.records.count(209))
            text += " 209 " + c.records.at(209) + "\n";
        const momentfile::DataFile file(text);
        std::vector<std::vector<int>> asked;
        const double toClear =
            throatToClear(file, required(3), c.ceiling, [&](const std::vector<momentfile::Bound>& typed) {
                std::vector<int> records;
                for (const momentfile::Bound& b : typed) {
                    records.push_back(b.record);
                    EXPECT_TRUE(b.atLeast);
                    EXPECT_DOUBLE_EQ(b.value, typed.front().value);
                }
                asked.push_back(records);
                return std::optional<double>(c.calculation(typed.front().value));
            });
        EXPECT_EQ(asked, c.asked);
        EXPECT_NEAR(toClear, c.toClear, 1e-9);
    }
    EXPECT_DOUBLE_EQ(throatAtTheTenth(required(6.7)), 6.9);

    // Nothing short asks nothing; a calculation that does not reach the welds typed
    // leaves the throat asked first.
    const momentfile::DataFile plain(weldedPlastic({{120, "     9.00"}}));
    int asks = 0;
    const auto counted = [&](const std::vector<momentfile::Bound>&) {
        ++asks;
        return std::optional<double>();
    };
    EXPECT_DOUBLE_EQ(throatToClear(plain, 8.87, 8.87, counted), 8.87);
    EXPECT_EQ(asks, 0);
    const momentfile::DataFile short3(weldedPlastic({{120, "     3.00"}}));
    EXPECT_DOUBLE_EQ(throatToClear(short3, required(3), ceiling, counted), required(3));
    EXPECT_EQ(asks, 1);
}

}  // namespace
}  // namespace zub::welds

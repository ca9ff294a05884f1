// Figures of the calculation note followed back to the figures printed with them, as an
// engineer checks them by hand, through the library's exported entry with the delivered
// English texts: the web's resistance reduced for plate buckling with the partial
// factors it takes, the moment resistance of the beam flange welds with its inputs, the
// beam moment of the web panel at the column flange, the stiffeners of their own length,
// and the design forces of a joint whose forces are not given.
#include "jointfile.h"
#include "momentfiles.h"

#include "common/calclibs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

// A figure printed with two decimals stands for its value within half a hundredth.
constexpr double kHalf = 0.005;

/// The note of `joint`, each line without its level digit.
std::vector<std::string> noteOf(const JointFile& joint)
{
    MomentLibrary lib;
    EXPECT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
    ScratchDir work("note-sources");
    const std::string input = joint.write(work);
    EXPECT_EQ(lib.calcJoint(input).value_or(-1), 1) << readAll(work.file("PROTOCOL.OUT"));
    return noteTextIn(work);
}

bool has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

bool anyLineHas(const std::vector<std::string>& note, const std::string& part)
{
    for (const auto& l : note)
        if (has(l, part))
            return true;
    return false;
}

/// The figure of the first line from `from` on that prints `symbol` = figure (the symbol
/// after blanks or a label's colon).
std::optional<double> figure(const std::vector<std::string>& note, const std::string& symbol, size_t from = 0)
{
    const std::regex quoted(R"([.^$|()\[\]{}*+?\\])");
    const std::regex line("(^|[ :])" + std::regex_replace(symbol, quoted, R"(\$&)") + R"( *= *(-?[0-9]+\.[0-9]+))");
    std::smatch m;
    for (size_t i = from; i < note.size(); ++i)
        if (std::regex_search(note[i], m, line))
            return std::stod(m[2]);
    return std::nullopt;
}

/// The figure after the colon of the first line whose label starts with `label`.
std::optional<double> labelled(const std::vector<std::string>& note, const std::string& label)
{
    for (const auto& l : note) {
        const size_t at = l.find_first_not_of(' ');
        if (at == std::string::npos || l.compare(at, label.size(), label) != 0)
            continue;
        const size_t colon = l.rfind(':');
        if (colon != std::string::npos)
            return std::stod(l.substr(colon + 1));
    }
    return std::nullopt;
}

/// The plain joint copied into a DIN 18800 project: the factors its writer gives, with
/// gamma_M0 = 1.00 (1.1 less the increase of 10 %) apart from gamma_M1 = 1.10.
JointFile dinJoint()
{
    return JointFile().key("*MODEL=", "DIN").set(171, 1.0).set(269, 1.1).set(172, 1.1).set(173, 1.1);
}

TEST(NoteSourcesThroughEntry, PlateBucklingNamesThePartialFactorsItTakes)
{
    // The column web of the HEB 300 is slender enough to buckle under the IPE 360's
    // flange (LAMBDA > 0.673): the reduced resistance is Fc2,p = RHOp Fc2 gamma_M0 /
    // gamma_M1, RHOp = (LAMBDA - 0.22) / LAMBDA^2.
    const auto note = noteOf(dinJoint());
    EXPECT_EQ(labelled(note, "gamma_M0 ("), 1.0);
    EXPECT_EQ(labelled(note, "gamma_M1 ("), 1.1);
    EXPECT_EQ(labelled(note, "gamma_Mb ("), 1.1);
    EXPECT_EQ(labelled(note, "gamma_Mw ("), 1.1);
    const auto lambda = figure(note, "LAMBDA"), Fc2 = figure(note, "Fc2"), rhoP = figure(note, "RHOp");
    const auto Fcp = figure(note, "Fc2,p"), gM0 = figure(note, "gamma_M0"), gM1 = figure(note, "gamma_M1");
    ASSERT_TRUE(lambda && Fc2 && rhoP && Fcp && gM0 && gM1);
    ASSERT_GT(*lambda, 0.673);
    EXPECT_NEAR(*rhoP, (*lambda - 0.22) / (*lambda * *lambda), 3 * kHalf);
    EXPECT_EQ(*gM0, 1.0);
    EXPECT_EQ(*gM1, 1.1);
    // RHOp printed to a hundredth: the product within what that rounding carries.
    const double fromPrinted = *rhoP * *Fc2 * *gM0 / *gM1;
    EXPECT_NEAR(*Fcp, fromPrinted, kHalf * *Fc2 * *gM0 / *gM1 + 2 * kHalf);
}

TEST(NoteSourcesThroughEntry, FlangeWeldMomentFollowsFromItsPrintedInputs)
{
    // Flange welds a = 8 mm on the IPE 360 (b = 170 mm, narrower than the plate of 200
    // and the column flange of 300; zf = 360 - 12.7 = 347.3 mm):
    //   Eurocode 3: f_vw,d = fu / (sqrt(3) beta_w gamma_Mw) = 360 / (sqrt(3) 0.8 1.25)
    //   DIN 18800:  f_vw,d = alpha_w fy / gamma_Mw = 0.95 235 / 1.1
    //   MRdw = a 2b f_vw,d zf
    const double a = 8.0, twoB = 340.0, zf = 347.3;
    const double fvwdEc3 = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25), fvwdDin = 0.95 * 235.0 / 1.1;
    struct Case {
        const char* name;
        JointFile joint;
        const char* strength;
        double fvwd;
    };
    JointFile welded = JointFile().set(5, 0).set(12, 0);
    const Case cases[] = {
        {"end plate, Eurocode 3", JointFile(), "fu", fvwdEc3},
        {"welded, Eurocode 3", welded, "fu", fvwdEc3},
        {"end plate, DIN 18800", dinJoint(), "fy", fvwdDin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto note = noteOf(c.joint);
        size_t at = 0;
        while (at < note.size() && !figure({note[at]}, "MRdw"))
            ++at;
        ASSERT_LT(at, note.size());
        const auto MRdw = figure(note, "MRdw", at);
        EXPECT_NEAR(*MRdw, a * twoB * c.fvwd * zf * 1e-6, kHalf);
        // Its inputs, printed right under it.
        EXPECT_EQ(figure(note, "a", at), a);
        EXPECT_EQ(figure(note, "2b", at), twoB);
        EXPECT_EQ(figure(note, "zf", at), zf);
        const auto fvwd = figure(note, "f_vw,d", at), strength = figure(note, c.strength, at);
        const auto factor = figure(note, c.strength == std::string("fu") ? "beta_w" : "alpha_w", at);
        const auto gMw = figure(note, "gamma_Mw", at);
        ASSERT_TRUE(fvwd && strength && factor && gMw);
        EXPECT_NEAR(*fvwd, c.fvwd, kHalf);
        const double fromPrinted = c.strength == std::string("fu")
                                       ? *strength / (std::sqrt(3.0) * *factor * *gMw)
                                       : *factor * *strength / *gMw;
        EXPECT_NEAR(*fvwd, fromPrinted, kHalf);
        // Each printed input within half its last digit: MRdw within what that carries.
        EXPECT_NEAR(*MRdw, a * twoB * *fvwd * zf * 1e-6, twoB * a * zf * kHalf * 1e-6 + kHalf);
    }
}

TEST(NoteSourcesThroughEntry, PanelMomentIsTheGivenMomentAtTheColumnFlange)
{
    // All forces given at the node (its equilibrium: Mc1 = Mb1 = 150 kNm, Nc1 = Vb1 =
    // 100 kN). The panel takes the beam moment at the mid-plane of the HEB 300's flange,
    // (hc - tfc) / 2 = (300 - 19) / 2 = 140.5 mm from the column's axis:
    //   Mb1 = 150 - 100 0.1405 = 135.95 kNm.
    const auto note = noteOf(JointFile().set(14, 2).set(150, 150).set(152, 100));
    const auto Mb1 = figure(note, "Mb1"), given = figure(note, "Mb1,given");
    const auto Vb1 = figure(note, "Vb1"), lever = figure(note, "(hc - tfc)/2");
    ASSERT_TRUE(Mb1 && given && Vb1 && lever);
    EXPECT_EQ(*given, 150.0);
    EXPECT_EQ(*Vb1, 100.0);
    EXPECT_EQ(*lever, 140.5);
    EXPECT_NEAR(*Mb1, 150.0 - 100.0 * 0.1405, kHalf);
    EXPECT_NEAR(*Mb1, *given - *Vb1 * *lever * 1e-3, 2 * kHalf);
}

TEST(NoteSourcesThroughEntry, StiffenersOfTheirOwnLengthPrintIt)
{
    const std::string label = "Length l_s of the stiffeners";
    struct Case {
        int code;
        bool ownLength;
    };
    for (const Case c : {Case{12, true}, Case{13, true}, Case{14, true}, Case{1, false}, Case{2, false},
                         Case{5, false}}) {
        SCOPED_TRACE(c.code);
        const double l = 100.0 + c.code;
        const auto note = noteOf(JointFile().set(11, c.code).set(127, 250).set(128, 130).set(129, 6)
                                     .set(130, 12).set(139, l));
        if (c.ownLength)
            EXPECT_EQ(labelled(note, label), l);
        else
            EXPECT_FALSE(anyLineHas(note, label));
    }
}

TEST(NoteSourcesThroughEntry, ForcesNotGivenAreNeitherListedNorInTheWebStress)
{
    // The data file holds the column's axial force, 100 kN, also when the forces are not
    // given; the calculation then takes no force: the note lists none and its web
    // stress has no axial part. Given, the axial part is Nc1 / A with the HEB 300's
    // A = 2 300 19 + (300 - 2 19) 11 + (4 - pi) 27^2 = 14907.8 mm2.
    const auto notGiven = noteOf(JointFile().set(14, 0).set(152, 100));
    EXPECT_FALSE(anyLineHas(notGiven, "Design forces"));
    EXPECT_FALSE(anyLineHas(notGiven, "Axial force N"));
    EXPECT_FALSE(anyLineHas(notGiven, "Sigma,N"));
    EXPECT_TRUE(anyLineHas(notGiven, "Sigma = ( h - 2 ( tfc + s ) ) / h x Sigma,M, within 0 and fy"));

    const auto given = noteOf(JointFile().set(14, 2).set(150, 150).set(152, 100));
    EXPECT_TRUE(anyLineHas(given, "Design forces"));
    const auto sigmaN = figure(given, "Sigma,N");
    ASSERT_TRUE(sigmaN);
    const double A = 2 * 300 * 19 + (300 - 2 * 19) * 11 + (4 - M_PI) * 27 * 27;
    EXPECT_NEAR(*sigmaN, 100e3 / A, kHalf);
}

}  // namespace
}  // namespace zub::moment::test

// The notes of joints without end plate (welded, flange cleats), calculated by the loaded
// library from the delivered examples: every "=> ALPHA" is the least of the terms printed
// above it (and 1), every moment resistance follows from the figures printed before it,
// and the bottom flange cleat's echo names what each of its records is.
#include "common/calclibs.h"
#include "jointfile.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zub::moment::test {
namespace {

class Library {
public:
    Library() { loaded_ = lib_.load(ZUB_PROGRAM_DIR); }
    bool loaded() const { return loaded_; }
    int calc(const std::string& path) const { return lib_.calcJoint(path).value_or(-1); }

private:
    MomentLibrary lib_;
    bool loaded_ = false;
};

// A printed figure has two decimals: it stands for its value within half a hundredth.
constexpr double kHalf = 0.005;

/// The example's data file with some records given other values (added when missing).
std::vector<std::string> exampleWith(const std::string& example, const std::string& workDir,
                                     const std::map<int, double>& changes,
                                     const std::vector<std::pair<std::string, std::string>>& keys = {})
{
    std::vector<std::string> lines = exampleLines(example, workDir);
    std::map<int, double> left = changes;
    for (auto& l : lines) {
        for (const auto& [k, v] : keys)
            if (l.starts_with(k))
                l = k + v;
        if (l.empty() || l[0] == '*')
            continue;
        const int n = std::atoi(l.substr(0, 4).c_str());
        if (const auto it = left.find(n); it != left.end()) {
            l = record(n, it->second);
            left.erase(it);
        }
    }
    for (const auto& [n, v] : left)
        lines.push_back(record(n, v));
    return lines;
}

/// The note of the example with those changes, each line without its level digit.
std::vector<std::string> noteOf(const std::string& example, const std::map<int, double>& changes,
                                const std::vector<std::pair<std::string, std::string>>& keys = {})
{
    MomentLibrary lib;
    EXPECT_TRUE(lib.load(ZUB_PROGRAM_DIR)) << lib.error();
    ScratchDir work("printed-terms");
    writeLines(work.file("Input.dat"), exampleWith(example, work.dir(), changes, keys));
    EXPECT_EQ(lib.calcJoint(work.file("Input.dat")).value_or(-1), 1) << readAll(work.file("PROTOCOL.OUT"));
    return noteTextIn(work);
}

bool has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

/// The number after the last "=" or ":" of a line.
std::optional<double> valueOf(const std::string& line)
{
    const size_t at = line.find_last_of(":=");
    if (at == std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const std::string rest = line.substr(at + 1);
    const double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str())
        return std::nullopt;
    return v;
}

/// A line of an alpha's terms: "<term> = <value>" without a label's colon.
bool termLine(const std::string& l)
{
    return has(l, "=") && !has(l, ":") && !has(l, "ALPHA") && valueOf(l).has_value();
}

/// Every "=> ALPHA" of the note against the least of the terms printed right above it
/// and 1; answers how many it checked.
int expectEachAlphaIsTheLeastOfItsTerms(const std::vector<std::string>& note)
{
    std::vector<std::pair<std::string, double>> terms;
    int checked = 0;
    for (const auto& l : note) {
        if (has(l, "=>") && has(l, "ALPHA")) {
            EXPECT_FALSE(terms.empty()) << "an alpha without its terms: " << l;
            double least = 1.0;
            for (const auto& [text, v] : terms) {
                EXPECT_GT(v, 0.0) << "a term printed as nothing: " << text;
                least = std::min(least, v);
            }
            // Each printed term and the printed alpha stand within half a hundredth.
            EXPECT_NEAR(*valueOf(l), least, 2 * kHalf + 1e-9) << l;
            ++checked;
            terms.clear();
        } else if (termLine(l)) {
            terms.emplace_back(l, *valueOf(l));
        } else {
            terms.clear();
        }
    }
    return checked;
}

TEST(PrintedTermsThroughEntry, EachAlphaOfTheFlangeCleatNoteIsTheLeastOfItsPrintedTerms)
{
    // The shipped joint: bolts of the leg on the column M20 10.9 (fub = 1000) in holes of
    // d0 = 22, column and cleat of S 235 with fu = 360; the bolts 55 from the end of the
    // leg (record 118), one row (record 119 = 0):
    //   column flange  fub / fu = 1000 / 360 = 2.78        alpha = min(2.78, 1) = 1
    //   cleat          e1 / (3 d0) = 55 / 66 = 0.83, fub / fu = 2.78,  alpha = 0.83
    // A second row 80 below the first adds p / (3 d0) - 1/4 = 80 / 66 - 0.25 = 0.96 to both.
    const double fubfu = 1000.0 / 360.0, e1 = 55.0 / 66.0, p = 80.0 / 66.0 - 0.25;
    struct Case {
        const char* name;
        std::map<int, double> changes;
        std::vector<double> columnTerms, cleatTerms;
        double columnAlpha, cleatAlpha;
    } cases[] = {
        {"one row", {}, {fubfu}, {e1, fubfu}, 1.0, e1},
        {"two rows", {{119, 80}}, {p, fubfu}, {e1, p, fubfu}, p, e1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto note = noteOf("flange_cleats_ec3.dat", c.changes);
        // The bearing of the top and the bottom cleat's bolts on the cleat and on the beam,
        // and the two bearings of the vertical shear.
        EXPECT_EQ(expectEachAlphaIsTheLeastOfItsTerms(note), 6);
        // The vertical shear's terms by hand, in the order printed.
        std::vector<double> column, cleat;
        double columnAlpha = NAN, cleatAlpha = NAN;
        int block = 0;  // 1 the column flange, 2 the cleat
        bool shear = false;
        for (const auto& l : note) {
            if (has(l, "#h3"))
                shear = has(l, "Vertical shear");
            if (!shear)
                continue;
            if (has(l, "Bearing on the column flange"))
                block = 1;
            else if (has(l, "Bearing on the flange cleat"))
                block = 2;
            else if (block != 0 && has(l, "ALPHA"))
                (block == 1 ? columnAlpha : cleatAlpha) = *valueOf(l), block = 0;
            else if (block != 0 && termLine(l))
                (block == 1 ? column : cleat).push_back(*valueOf(l));
        }
        ASSERT_EQ(column.size(), c.columnTerms.size());
        ASSERT_EQ(cleat.size(), c.cleatTerms.size());
        for (size_t i = 0; i < column.size(); ++i)
            EXPECT_NEAR(column[i], c.columnTerms[i], kHalf);
        for (size_t i = 0; i < cleat.size(); ++i)
            EXPECT_NEAR(cleat[i], c.cleatTerms[i], kHalf);
        EXPECT_NEAR(columnAlpha, c.columnAlpha, kHalf);
        EXPECT_NEAR(cleatAlpha, c.cleatAlpha, kHalf);
    }
}

// The moment figures of one pass of a note without end plate.
struct Moments {
    std::optional<double> governing, z, MRd, Me, MRdw, MjRd, summary;
};

std::vector<Moments> momentsOf(const std::vector<std::string>& note)
{
    std::vector<Moments> passes;
    bool summary = false;
    for (const auto& l : note) {
        if (has(l, "#h2 ASSEMBLY")) {
            passes.emplace_back();
            summary = false;
        }
        if (passes.empty())
            continue;
        Moments& m = passes.back();
        if (has(l, "#h2 DESIGN VALUES"))
            summary = true;
        const auto v = valueOf(l);
        if (!v)
            continue;
        if (summary) {
            if (has(l, ": MRd") && !m.summary)
                m.summary = v;
            continue;
        }
        if (has(l, "Governing"))
            m.governing = v;
        else if (has(l, "Lever arm"))
            m.z = v;
        else if (has(l, "( J.3.6 )"))
            m.MRd = v;
        else if (has(l, "( J.2.1.2 )"))
            m.Me = v;
        else if (has(l, ": MRdw"))
            m.MRdw = v;
        else if (has(l, ": MjRd"))
            m.MjRd = v;
    }
    return passes;
}

TEST(PrintedTermsThroughEntry, EachMomentOfTheWeldedAndCleatNotesFollowsFromThePrintedFigures)
{
    // Flange welds of a = 3 mm on the IPE 360 of the welded example (b = 170, fu = 360,
    // zf = 360 - 12.7 = 347.3 mm, beta_w = 0.8, gamma_Mw = 1.25):
    //   MRdw = 2 a zf b fu / (beta_w sqrt(3) gamma_Mw) = 73.63 kNm
    // and the column flange (461.24 kN at z = 347.3) gives MRd = 160.19, Me = 106.79 kNm:
    // the welds govern under either procedure. Welds of 8 mm carry 8/3 of that, 196.34.
    const double MRdw3 = 2 * 3 * 347.3 * 170 * 360 / (0.8 * std::sqrt(3.0) * 1.25) * 1e-6;
    struct Case {
        const char* name;
        const char* example;
        std::map<int, double> changes;
        int procedure;
        double MRdw;  //!< by hand; NAN where the welds are not checked
    } cases[] = {
        {"welded, a = 3, procedure 1", "welded_ec3.dat", {{120, 3}}, 1, MRdw3},
        {"welded, a = 3, procedure 2", "welded_ec3.dat", {{120, 3}}, 2, MRdw3},
        {"welded, a = 8, procedure 1", "welded_ec3.dat", {}, 1, MRdw3 * 8 / 3},
        {"flange cleats", "flange_cleats_ec3.dat", {}, 1, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto note = noteOf(c.example, c.changes, {{"*DESIGNPROC=", std::to_string(c.procedure)}});
        const auto passes = momentsOf(note);
        ASSERT_FALSE(passes.empty());
        for (const Moments& m : passes) {
            ASSERT_TRUE(m.governing && m.z && m.MRd && m.Me);
            // MRd = F z: each printed within half a hundredth.
            EXPECT_NEAR(*m.MRd, *m.governing * *m.z * 1e-3, kHalf * (*m.governing + *m.z) * 1e-3 + kHalf);
            EXPECT_NEAR(*m.Me, 2.0 / 3.0 * *m.MRd, kHalf * 2 / 3 + kHalf);
            if (std::isnan(c.MRdw)) {
                EXPECT_FALSE(m.MRdw || m.MjRd);
                continue;
            }
            ASSERT_TRUE(m.MRdw && m.MjRd) << "the weld limit is not printed";
            EXPECT_NEAR(*m.MRdw, c.MRdw, kHalf);
            const double limited = c.procedure == 1 ? *m.Me : *m.MRd;
            EXPECT_NEAR(*m.MjRd, std::min(limited, *m.MRdw), 1e-9);
            ASSERT_TRUE(m.summary);
            EXPECT_NEAR(*m.summary, *m.MjRd, 1e-9);
        }
    }
}

TEST(PrintedTermsThroughEntry, BottomFlangeCleatEchoNamesWhatEachRecordIs)
{
    // The bottom cleat made different from the top one, so it has a block of its own:
    // its bolts 50 from the end of the leg on the column (record 101), a gap of 7
    // (record 102), the shear check's end distance 45 (record 118), the legs 130 and
    // 145, 12 thick (records 94, 95, 96, 97); its first row on the beam 145 - 60 - 40 =
    // 45 from the heel, clear of the root at 15 + 16 + 11 = 42.
    const auto note = noteOf("flange_cleats_ec3.dat",
                             {{94, 130}, {95, 145}, {96, 15}, {97, 12}, {101, 50}, {102, 7}, {118, 45}});
    std::vector<std::pair<std::string, double>> bottom;
    bool inside = false;
    std::string head;  // a label line without a value, continued by the next line
    for (const auto& l : note) {
        if (has(l, "#h3")) {
            inside = has(l, "Bottom flange cleat");
            continue;
        }
        if (!inside)
            continue;
        const auto v = valueOf(l);
        if (!v) {
            head = l.find_first_not_of(' ') == std::string::npos ? "" : l.substr(l.find_first_not_of(' '));
            continue;
        }
        const std::string label = l.substr(0, l.find(" ..."));
        bottom.emplace_back((head.empty() ? "" : head + " / ") + label.substr(label.find_first_not_of(' ')), *v);
        head.clear();
    }
    const std::vector<std::pair<std::string, double>> expected = {
        {"Leg length on the column L_1", 130},
        {"Leg length on the beam L_2", 145},
        {"Thickness of the leg on the column t_1", 15},
        {"Thickness of the leg on the beam t_2", 12},
        {"Length of the cleat b_a", 250},
        {"Width of the leg on the beam b", 250},
        {"Root radius r", 16},
        {"Distance of the bolts in the column flange / from the free edge of the leg e", 50},
        {"Pitch p between the cleat's bolt rows 1 and 2", 60},
        {"Distance of the last bolt row / from the end of the leg e_b", 40},
        {"Gap between the beam end / and the column flange g", 7},
        {"Distance of the bolts in the column flange / from the end of the leg, for the vertical shear e_1", 45},
    };
    EXPECT_EQ(bottom, expected);
}

TEST(PrintedTermsThroughEntry, StiffenedColumnFlangePrintsTheJointsRowsOnly)
{
    // Four rows of the extended end plate (e1 = 50, pitches 100, 90, 90 below the top of
    // a plate standing ep = 100 above the beam) and one tension stiffener (code 2) d = 100
    // above the centre of compression (half the beam flange, 12.7 / 2, above the bottom
    // of the IPE 360): the rows stand 360 - 6.35 + 100 - 50 = 403.65, 303.65, 213.65 and
    // 123.65 mm above that centre, all above the stiffener. No row lies below it.
    Library lib;
    ASSERT_TRUE(lib.loaded());
    for (const int code : {2, 5}) {
        SCOPED_TRACE(code);
        JointFile j;
        j.set(60, 90).set(11, code).set(127, 100).set(128, 120).set(129, 5).set(130, 10);
        ScratchDir work("stiffened");
        ASSERT_EQ(lib.calc(j.write(work)), 1) << readAll(work.file("PROTOCOL.OUT"));
        int rowLines = 0;
        for (const auto& l : readLinesOf(work.file("CALCNOTE1.OUT"))) {
            const size_t at = l.find("Bolt row ");
            if (at == std::string::npos || !std::isdigit(static_cast<unsigned char>(l[at + 9])))
                continue;  // a table's heading
            const int row = std::atoi(l.substr(at + 9).c_str());
            EXPECT_GE(row, 1) << l;
            EXPECT_LE(row, 4) << l;
            ++rowLines;
        }
        EXPECT_GT(rowLines, 0);
    }
}

}  // namespace
}  // namespace zub::moment::test

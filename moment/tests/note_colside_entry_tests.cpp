// The column-side chapter of the calculation note written through the library's
// exported entry, loaded at run time from the program directory as the main program
// loads it: the example joints (extended end plate, welded, weak axis, both moment
// signs) and data files of the tests' own (a flush end plate on a stiffened column, a
// welded joint whose column flange is too weak). The values are checked against hand
// calculations written out below.
#include "momentfiles.h"
#include "notetestkit.h"

#include "note/linegen.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace fs = std::filesystem;
using zub::moment::test::ParsedLine;
using zub::moment::test::ScratchDir;

namespace {

constexpr double kPi = 3.14159265358979323846;

using JointFn = std::int32_t (*)(const char*, std::int32_t);

class MomentLibrary {
public:
    MomentLibrary()
    {
        handle_ = dlopen((std::string(ZUB_PROGRAM_DIR) + "/libmoment.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_)
            calc_ = reinterpret_cast<JointFn>(dlsym(handle_, "CalcMomentJoint"));
    }
    ~MomentLibrary()
    {
        if (handle_)
            dlclose(handle_);
    }
    bool loaded() const { return calc_ != nullptr; }
    int calc(const std::string& path) const { return calc_(path.data(), static_cast<std::int32_t>(path.size())); }

private:
    void* handle_ = nullptr;
    JointFn calc_ = nullptr;
};

fs::path example(const std::string& name)
{
    return fs::path(ZUB_SOURCE_DIR) / "data/examples/moment" / name;
}

/// A value line of the data file as the main program writes it, with its comment.
std::string recordLine(int n, double value)
{
    return zub::moment::test::record(n, value, "changed by the test");
}

/// The example's data file with its folders set, value records replaced or added.
std::string prepared(const fs::path& source, const std::string& appdir, const std::string& workdir,
                     const std::vector<std::pair<int, double>>& records = {})
{
    std::string bytes;
    zub::readFileBytes(source.string(), bytes);
    std::string out;
    std::vector<bool> used(records.size(), false);
    for (const auto& line : zub::splitLines(bytes)) {
        const std::string up = zub::toUpperAscii(line);
        if (up.starts_with("*APPDIR=")) {
            out += "*APPDIR=" + appdir + "/\n";
            continue;
        }
        if (up.starts_with("*WORKDIR=")) {
            out += "*WORKDIR=" + workdir + "/\n";
            continue;
        }
        const auto n = line.size() >= 4 && line[0] != '*' ? zub::parseInteger(zub::trim(line.substr(0, 4))) : std::nullopt;
        bool replaced = false;
        for (size_t k = 0; k < records.size() && n; ++k)
            if (records[k].first == *n) {
                out += recordLine(records[k].first, records[k].second) + "\n";
                used[k] = replaced = true;
            }
        if (!replaced)
            out += line + "\n";
    }
    for (size_t k = 0; k < records.size(); ++k)
        if (!used[k])
            out += recordLine(records[k].first, records[k].second) + "\n";
    return out;
}

/// A program directory whose output texts read "T<n>", with the delivered protocol texts.
void writeNumberedLanguage(const fs::path& appdir)
{
    std::string olf = "[Output]\n";
    for (int n = 1; n <= 1000; ++n)
        olf += std::to_string(n) + "=T" + std::to_string(n) + "\n";
    zub::writeUserFile((appdir / "UK.OLF").string(), olf);
    fs::copy_file(zub::findFileNoCase(ZUB_PROGRAM_DIR, "UK.PLF"), appdir / "UK.PLF",
                  fs::copy_options::overwrite_existing);
}

struct JointRun {
    int result = -1;
    std::vector<ParsedLine> note;
    std::vector<std::string> protocol;
};

/// Calculates the joint with the numbered texts (or the delivered ones).
JointRun calculate(const MomentLibrary& lib, const fs::path& source, const std::vector<std::pair<int, double>>& records = {},
              bool numbered = true)
{
    ScratchDir app("colside-app"), work("colside-work");
    if (numbered)
        writeNumberedLanguage(app.str());
    const std::string data = work.file("Input.dat");
    zub::writeUserFile(data, prepared(source, numbered ? app.str() : std::string(ZUB_PROGRAM_DIR), work.str(), records));
    JointRun r;
    r.result = lib.calc(data);
    r.note = zub::moment::test::readNote(zub::findFileNoCase(work.str(), "CALCNOTE1.OUT"));
    std::string bytes;
    zub::readFileBytes(zub::findFileNoCase(work.str(), "PROTOCOL.OUT"), bytes);
    for (const auto& l : zub::splitLines(bytes))
        r.protocol.emplace_back(zub::trim(l));
    return r;
}

size_t find(const std::vector<ParsedLine>& lines, const std::string& start, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].raw == start || lines[i].raw.rfind(start + " ", 0) == 0)
            return i;
    return lines.size();
}

/// The number after the last "=" of a line.
std::optional<double> equalsValue(const std::string& raw)
{
    const size_t eq = raw.rfind('=');
    if (eq == std::string::npos)
        return std::nullopt;
    std::istringstream rest(raw.substr(eq + 1));
    std::string number;
    if (!(rest >> number))
        return std::nullopt;
    return zub::parseReal(number);
}

/// The value of the first line from `from` on that prints `symbol` ("VwpRd =").
std::optional<double> valueOf(const std::vector<ParsedLine>& lines, const std::string& symbol, size_t from = 0)
{
    // A symbol of seven characters or more takes one column more before its "=".
    const std::string key = " " + zub::moment::textequ(symbol, symbol.size() >= 7 ? 9 : 8) + " ";
    // A line that states a formula with the symbol ("Sigma,M = z F / W") gives no value.
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].raw.find(key) != std::string::npos)
            if (const auto v = equalsValue(lines[i].raw))
                return v;
    return std::nullopt;
}

/// Whether a line opens a component section that is not of the column side.
bool otherComponent(const std::string& raw)
{
    if (raw.rfind("3#h3 T", 0) != 0)
        return false;
    const auto n = zub::parseInteger(raw.substr(6));
    return !n || *n < 11 || *n > 14;
}

/// The lines of the pass's column-side chapter: from the heading of the pass to the
/// first section of another component or the next chapter.
std::vector<ParsedLine> chapterOf(const std::vector<ParsedLine>& lines, const std::string& title)
{
    const size_t from = find(lines, "1#h1 " + title);
    size_t to = from + 1;
    while (to < lines.size() && lines[to].raw.compare(1, 4, "#h1 ") != 0 && !otherComponent(lines[to].raw))
        ++to;
    if (from >= lines.size())
        return {};
    return {lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(std::min(to, lines.size()))};
}

constexpr double kPrinted = 0.006;  // two decimals

// The examples' HEB 300 column, IPE 360 beam, M20 10.9 bolts [mm, N/mm2].
constexpr double hc = 300, bc = 300, tfc = 19, twc = 11, rc = 27, fyc = 235;
constexpr double bb = 170, tfb = 12.7, fyb = 235;
constexpr double gammaM0 = 1.1, gammaMb = 1.25;
constexpr double As = 245, fub = 1000, dw = 37;
constexpr double bp = 200, ep = 50;  // end plate width, bolt to plate edge

// Column web panel: A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2, Avc = A - 2 b tf + (tw + 2 r) tf,
// VwpRd = 0.9 fy Avc / (sqrt(3) gammaM0).
constexpr double Ac = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - kPi) * rc * rc;
constexpr double Avc = Ac - 2 * bc * tfc + (twc + 2 * rc) * tfc;  // 4742.8 mm2
const double VwpRd = 0.9 * fyc * Avc / (std::sqrt(3.0) * gammaM0) / 1000.0;  // 526.49 kN

TEST(ColumnSideThroughEntry, ExtendedEndPlateHandValues)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const JointRun r = calculate(lib, example("extended_endplate_ec3.dat"));
    ASSERT_EQ(r.result, 1);
    const auto ch = chapterOf(r.note, "T33");
    zub::moment::test::expectLineRules(ch);

    // T-stub of the column flange: w = bp - 2 ep, e = (bc - w) / 2, emin = min(e, ep),
    // m = w / 2 - twc / 2 - 0.8 rc, ew = dw / 4.
    const double w = bp - 2 * ep;
    const double e = (bc - w) / 2, emin = std::min(e, ep), m = w / 2 - twc / 2 - 0.8 * rc, ew = dw / 4;
    // Bolts: BtRd = 0.9 fub As / gammaMb; mode 3 of a row of two bolts 2 BtRd.
    const double BtRd = 0.9 * fub * As / gammaMb / 1000.0;
    const struct { const char* symbol; double value; } values[] = {
        {"Avc", Avc / 100.0}, {"BETA", 1.0}, {"VwpRd", VwpRd}, {"FwpRd", VwpRd},
        {"e", e}, {"emin", emin}, {"m", m}, {"ew", ew},
        {"l", 2 * kPi * m},  // first pattern: 2 pi m
        {"BtRd", BtRd}, {"F3Rd", 2 * BtRd},
    };
    for (const auto& v : values) {
        const auto printed = valueOf(ch, v.symbol);
        ASSERT_TRUE(printed) << v.symbol;
        EXPECT_NEAR(*printed, v.value, kPrinted) << v.symbol;
    }
    EXPECT_NEAR(valueOf(ch, "l", find(ch, "4      * T293 :")).value_or(-1), 4 * m + 1.25 * e, kPrinted);
    // The group of rows 1 and 2 (pitch p): circular 2 (pi m + p), non-circular
    // 2 (2 m + 0.625 e + p / 2); mode 3 of its four bolts.
    const double p = 100;
    const size_t group = find(ch, "3" + std::string(12, ' ') + "1  -  2");
    ASSERT_LT(group, ch.size());
    std::vector<double> lengths;
    std::istringstream in(ch[group].raw.substr(20));
    for (std::string t; in >> t;)
        lengths.push_back(zub::parseReal(t).value_or(-1));
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_NEAR(lengths[0], 2 * (kPi * m + p), kPrinted);
    EXPECT_NEAR(lengths[1], 2 * (2 * m + 0.625 * e + p / 2), kPrinted);
    EXPECT_NEAR(valueOf(ch, "F3Rd", find(ch, "3   *  T262 1 T263 2")).value_or(-1), 4 * BtRd, kPrinted);

    // Sections in their order, each once; two bolt rows taken by the assembly.
    std::vector<std::string> headings;
    for (const auto& l : ch)
        if (l.raw.rfind("3#h3 ", 0) == 0)
            headings.push_back(l.raw.substr(5));
    EXPECT_EQ(headings, (std::vector<std::string>{"T11", "T12", "T14", "T13"}));
    EXPECT_LT(find(ch, "3   *  T260 2"), ch.size());
    EXPECT_EQ(find(ch, "3   *  T260 3"), ch.size());
}

// The column web in transverse compression, beta = 1 and no column forces (kwc = 1),
// D = 5 (tfc + rc) = 230 mm, dwc = hc - 2 (tfc + rc) = 208 mm, E = 210000 N/mm2:
//   extended end plate (af = 8, tp = 20, u = 490 - 100 - 360 = 30 mm below the beam):
//     beff = min(tfb + 2 sqrt2 af + 2 tp + D, tfb + sqrt2 af + tp + u + D) = 304.01 mm
//   welded beam flange: beff = tfb + 2 sqrt2 af + D = 265.33 mm
//   omega = 1 / sqrt(1 + 1.3 (beff twc / Avc)^2)            (web shear, Table J.5)
//   Fc2 = omega fy twc beff / gammaM0                         (before plate buckling)
//   lambda_p = 0.93 sqrt(beff dwc fy / (E twc^2)): 0.711 and 0.664
//   above 0.673 rho_p = (lambda_p - 0.22) / lambda_p^2 = 0.971 and
//   FcwcRd = rho_p omega beff twc fy / gammaM1 = 540.73 kN; below it rho_p = 1 and
//   FcwcRd = Fc2 = 510.41 kN.
// The reduced resistance takes gammaM1, Fc2 gammaM0: a project with gammaM0 = 1.0 has
// Fc2 = 612.49 kN and the same FcwcRd = 0.971 x 612.49 x 1.0 / 1.1 = 540.73 kN, which
// rho_p alone does not explain, so the note prints the relation; with equal factors
// rho_p Fc2 is the reduced value and the relation is left out.
TEST(ColumnSideThroughEntry, WebInCompressionPrintsItsBucklingReduction)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    constexpr double af = 8, tp = 20, u = 30, E = 210000, gammaM1 = 1.1;
    const double D = 5 * (tfc + rc), dwc = hc - 2 * (tfc + rc), r2 = std::sqrt(2.0);
    const double extended = std::min(tfb + 2 * r2 * af + 2 * tp + D, tfb + r2 * af + tp + u + D);
    const struct {
        const char* example;
        double beff;
        double gammaM0;  // the project's; gammaM1 stays 1.1
    } cases[] = {
        {"extended_endplate_ec3.dat", extended, gammaM0},
        {"welded_ec3.dat", tfb + 2 * r2 * af + D, gammaM0},
        {"extended_endplate_ec3.dat", extended, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " gammaM0 " + std::to_string(c.gammaM0));
        const JointRun r = calculate(lib, example(c.example), {{171, c.gammaM0}});
        ASSERT_EQ(r.result, 1);
        const auto ch = chapterOf(r.note, "T33");
        const double x = c.beff * twc / Avc;
        const double omega = 1 / std::sqrt(1 + 1.3 * x * x);
        const double Fc2 = omega * fyc * twc * c.beff / c.gammaM0 / 1000;
        const double lambda = 0.93 * std::sqrt(c.beff * dwc * fyc / (E * twc * twc));
        const bool buckles = lambda > 0.673;
        const double rho = buckles ? (lambda - 0.22) / (lambda * lambda) : 1.0;
        const double reduced = rho * omega * c.beff * twc * fyc / gammaM1 / 1000;
        EXPECT_NEAR(valueOf(ch, "LAMBDA").value_or(-1), lambda, kPrinted);
        EXPECT_NEAR(valueOf(ch, "Fc2").value_or(-1), Fc2, kPrinted);
        EXPECT_NEAR(valueOf(ch, "RHOp").value_or(-1), rho, kPrinted);
        EXPECT_EQ(valueOf(ch, "Fc2,p").has_value(), buckles);
        if (buckles) {
            EXPECT_NEAR(valueOf(ch, "Fc2,p").value_or(-1), reduced, kPrinted);
        }
        EXPECT_NEAR(valueOf(ch, "FcwcRd").value_or(-1), buckles ? reduced : Fc2, kPrinted);
        const bool relation = std::any_of(ch.begin(), ch.end(), [](const ParsedLine& l) {
            return l.raw.find("( Fc2,p = RHOp x Fc2 x gamma_M0 / gamma_M1 )") != std::string::npos;
        });
        EXPECT_EQ(relation, buckles && c.gammaM0 != gammaM1);
    }
}

TEST(ColumnSideThroughEntry, WeldedJointAndItsTooWeakColumnFlange)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    // Unstiffened flange under the beam flange: k = min(1, tfc fyc / (tfb fyb)),
    // beff = 2 rc + twc + 7 k tfc, FtfcRd = min(beff, bb) tfb fyb / gammaM0, at least
    // 0.7 bb tfb fyb / gammaM0.
    auto FtfcRd = [](double tf) {
        const double k = std::min(1.0, tf * fyc / (tfb * fyb));
        const double beff = 2 * rc + twc + 7 * k * tf;
        return std::min(beff, bb) * tfb * fyb / gammaM0 / 1000.0;
    };
    const double least = 0.7 * bb * tfb * fyb / gammaM0 / 1000.0;  // 322.87 kN

    const JointRun strong = calculate(lib, example("welded_ec3.dat"));
    ASSERT_EQ(strong.result, 1);
    const auto ch = chapterOf(strong.note, "T33");
    EXPECT_NEAR(valueOf(ch, "FtfcRd").value_or(-1), FtfcRd(tfc), kPrinted);  // 461.24 kN
    EXPECT_LT(find(ch, "3#h3 T13"), ch.size());
    EXPECT_EQ(find(ch, "3#h4 T37"), ch.size()) << "a welded joint has no flange stiffness lines";

    // A column flange of 8 mm: FtfcRd = 272.07 kN < 322.87 kN stops the note.
    const JointRun weak = calculate(lib, example("welded_ec3.dat"), {{36, 8.0}});
    EXPECT_EQ(weak.result, 0);
    ASSERT_GE(weak.note.size(), 4u);
    const auto& last = weak.note;
    const size_t n = last.size();
    EXPECT_EQ(last[n - 1].raw, "1      T8");
    EXPECT_EQ(last[n - 2].raw, "3      => T311");
    EXPECT_NEAR(equalsValue(last[n - 3].raw).value_or(-1), least, kPrinted);
    EXPECT_NEAR(valueOf(last, "FtfcRd").value_or(-1), FtfcRd(8.0), kPrinted);
    EXPECT_EQ(find(last, "3#h3 T13"), n);
    // The delivered protocol texts, each cut to 60 characters, the column flange that
    // clears it, then the records they come from with the file's values. b_eff >= 0.7 x
    // 170 = 119 asks 7 k t_fc >= 119 - 2 x 27 - 11 = 54, with k = t_fc / 12.7 < 1: t_fc >=
    // sqrt(54 x 12.7 / 7) = 9.898, up 9.90.
    ASSERT_GE(weak.protocol.size(), 5u);
    const std::vector<std::string> reasons(weak.protocol.end() - 5, weak.protocol.end() - 1);
    EXPECT_EQ(reasons, (std::vector<std::string>{"1Welded joint: the unstiffened column flange is too weak.",
                                                  "1Its resistance is below 0.7 times that of the beam flange.",
                                                  "1Stiffen the column web at the beam flanges.",
                                                  "1   Typed, any of these calculates: record 36 (column flange "
                                                  "thickness) at least 9.9 mm."}));
    EXPECT_EQ(weak.protocol.back(),
              "1   Inputs: record 21 (beam flange 1 width) = 170 mm, record 22 (beam flange 1 thickness) = 12.7 mm, "
              "record 32 (beam flange 1 fy) = 235 N/mm2, record 35 (column width) = 300 mm, "
              "record 36 (column flange thickness) = 8 mm, record 37 (column web thickness) = 11 mm, "
              "record 38 (column root radius) = 27 mm, record 46 (column flange fy) = 235 N/mm2.");
}

TEST(ColumnSideThroughEntry, FlangeCleatsOnTheColumnFlange)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const JointRun r = calculate(lib, example("flange_cleats_ec3.dat"));
    ASSERT_EQ(r.result, 1);
    const auto ch = chapterOf(r.note, "T33");
    zub::moment::test::expectLineRules(ch);
    EXPECT_LT(find(ch, "3" + zub::moment::textdottext("T240", "( Form. J.21 )", 53, 3)), ch.size());
    // The T-stub of the cleat's bolt row, its stiffness, the web with the flange's length.
    const double BtRd = 0.9 * fub * As / gammaMb / 1000.0;
    EXPECT_NEAR(valueOf(ch, "BtRd").value_or(-1), BtRd, kPrinted);
    EXPECT_NEAR(valueOf(ch, "F3Rd").value_or(-1), 2 * BtRd, kPrinted);
    EXPECT_TRUE(valueOf(ch, "k3").has_value());
    EXPECT_LT(find(ch, "3   => T312"), ch.size());
    EXPECT_TRUE(valueOf(ch, "k4").has_value());
    EXPECT_EQ(find(ch, "3   1) T257"), ch.size()) << "no bolt rows of an end plate";
}

TEST(ColumnSideThroughEntry, WeakAxisJointHasNoColumnSideComponents)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const JointRun r = calculate(lib, example("weak_axis_ec3.dat"));
    ASSERT_EQ(r.result, 1);
    const auto ch = chapterOf(r.note, "T33");
    ASSERT_LT(find(ch, "3#h2 T7"), ch.size());
    for (const char* heading : {"3#h3 T11", "3#h3 T12", "3#h3 T14", "3#h3 T13"})
        EXPECT_EQ(find(ch, heading), ch.size()) << heading;
}

TEST(ColumnSideThroughEntry, FlushEndPlateOnAStiffenedColumn)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    // The weak-axis example turned onto the strong axis, stiffener code 5 (web
    // stiffeners at both beam flanges, the flanges taken into the panel); the tension
    // stiffener at the level of the beam's upper flange lies above both bolt rows.
    const JointRun r = calculate(lib, example("weak_axis_ec3.dat"),
                            {{220, 1}, {11, 5}, {127, 347.3}, {128, 140}, {129, 6}, {130, 15}});
    ASSERT_EQ(r.result, 1);
    const auto ch = chapterOf(r.note, "T33");
    zub::moment::test::expectLineRules(ch);
    EXPECT_LT(find(ch, "4" + zub::moment::textdot("T224", 52, 3)), ch.size()) << "flanges in the panel";
    EXPECT_EQ(find(ch, "3#h3 T12"), ch.size()) << "web stiffened in compression";
    // Row 1 just below the tension stiffener, then row 2 next to the compression
    // stiffener, each a T-stub held by a stiffener with its alpha.
    const size_t row1 = find(ch, "3   *  T260 1");
    const size_t row2 = find(ch, "3   *  T260 2", row1);
    ASSERT_LT(row2, ch.size());
    EXPECT_EQ(ch[row1 + 1].raw.substr(0, 57), "4" + zub::moment::textdottext("T255", "( Form. J.24 )", 47, 9));
    EXPECT_EQ(ch[row2 + 1].raw.substr(0, 57), "4" + zub::moment::textdottext("T255", "( Form. J.24 )", 50, 6));
    EXPECT_TRUE(valueOf(ch, "ALPHA", row1).has_value());
    EXPECT_LT(find(ch, "3#h3 T13"), ch.size());
    // Panel: VwpRd includes the flanges' frame action, more than the web alone.
    EXPECT_GT(valueOf(ch, "VwpRd").value_or(-1), VwpRd + 1.0);
}

TEST(ColumnSideThroughEntry, EachPassConvertsItsValuesOnce)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const JointRun r = calculate(lib, example("both_signs_ec3.dat"));
    ASSERT_EQ(r.result, 1);
    for (const char* title : {"T33", "T34"}) {
        const auto ch = chapterOf(r.note, title);
        ASSERT_FALSE(ch.empty()) << title;
        EXPECT_NEAR(valueOf(ch, "VwpRd").value_or(-1), VwpRd, kPrinted) << title;
        EXPECT_NEAR(valueOf(ch, "BtRd").value_or(-1), 0.9 * fub * As / gammaMb / 1000.0, kPrinted) << title;
    }
}

TEST(ColumnSideThroughEntry, DeliveredTextsLeaveNoDefaultInTheChapter)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const std::vector<std::pair<fs::path, std::vector<std::pair<int, double>>>> joints = {
        {example("extended_endplate_ec3.dat"), {}},
        {example("both_signs_ec3.dat"), {}},
        {example("welded_ec3.dat"), {}},
        {example("welded_ec3.dat"), {{36, 8.0}}},
        {example("flange_cleats_ec3.dat"), {}},
        {example("weak_axis_ec3.dat"), {{220, 1}, {11, 5}, {127, 347.3}, {128, 140}, {129, 6}, {130, 15}}},
    };
    for (const auto& [file, records] : joints) {
        const JointRun r = calculate(lib, file, records, false);
        ASSERT_FALSE(r.note.empty()) << file;
        for (const auto& l : r.note)
            EXPECT_EQ(zub::toUpperAscii(l.raw).find("ERROR IN"), std::string::npos) << file << ": " << l.raw;
        for (const auto& l : r.protocol)
            EXPECT_EQ(zub::toUpperAscii(l).find("ERROR IN"), std::string::npos) << file << ": " << l;
    }
}

}  // namespace

namespace {

TEST(ColumnSideThroughEntry, DeliveredTextsFitTheirColumns)
{
    // A label before a dot leader leaves room for the leader; a label next to a
    // formula reference leaves room for both; table heads fit their cells.
    std::string bytes;
    ASSERT_TRUE(zub::readFileBytes(zub::findFileNoCase(ZUB_PROGRAM_DIR, "UK.OLF"), bytes));
    std::vector<std::string> texts(1001);
    bool inOutput = false;
    for (const auto& line : zub::splitLines(bytes)) {
        if (!line.empty() && line[0] == '[') {
            inOutput = line == "[Output]";
            continue;
        }
        const size_t eq = line.find('=');
        if (!inOutput || eq == std::string::npos)
            continue;
        if (const auto n = zub::parseInteger(line.substr(0, eq)); n && *n >= 1 && *n <= 1000)
            texts[static_cast<size_t>(*n)] = line.substr(eq + 1);
    }
    const struct { std::vector<int> numbers; size_t width; } fields[] = {
        {{255}, 29},  {{315}, 29},  {{294}, 22},  {{293}, 25},  {{292}, 30},  {{220, 240}, 35},
        {{36}, 20},   {{241}, 36},  {{242}, 32},  {{222}, 38},  {{243}, 70},  {{319, 320}, 42},
        {{321, 322, 323, 283}, 45}, {{249}, 46},  {{244, 245, 299, 306, 318}, 48},
        {{221, 224, 225, 226, 305, 310, 366}, 51},
    };
    for (const auto& f : fields)
        for (int n : f.numbers) {
            EXPECT_FALSE(texts[static_cast<size_t>(n)].empty()) << "text " << n;
            EXPECT_LE(texts[static_cast<size_t>(n)].size(), f.width) << "text " << n;
        }
}

}  // namespace

// All forces given at the node of the single-sided extended end plate (code 2):
//   Mb1 150 kNm, Vb1 100 kN, Nb1 50 kN; Mc1 80, Vc1 50, Nc1 100; Mc2 -70 (the node in
//   equilibrium). The moments move to the faces first:
//   Mb1' = 150 - 0.5 x 100 x (hc - tfc) = 150 - 0.5 x 100 x 0.281 = 135.95 kNm,
//   Mc1' = 80 - 0.5 x 50 x (hb - tfb) = 80 - 0.5 x 50 x 0.3473 = 71.3175 kNm.
// Transformation parameter: d = (hb - tfb) / 2 = 173.65 mm,
//   BETA = |1 - (Mb2 + d Nb1 - d Nb2 - Vc2 z) / Mb1'| = 1 - 0.17365 x 50 / 135.95 = 0.93613.
// Stress at the root of the web: Sigma,M = z F / W x Mc1'/Mb1', Sigma,N = Nc1 / A,
//   Sigma = (hc - 2 (tfc + rc)) / hc x Sigma,M + Sigma,N, with W = 2 I / hc
//   (HEB 300: I = 25 170 cm4 in the tables, W = 1678 cm3) and F the flange's force Fc2.
TEST(ColumnSideThroughEntry, GivenForcesShowWhereBetaAndTheWebStressComeFrom)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const JointRun r = calculate(lib, example("extended_endplate_ec3.dat"),
                                 {{14, 2}, {150, 80}, {151, 50}, {152, 100}, {153, -70}, {154, 0},
                                  {155, 0}, {156, 150}, {157, 100}, {158, 50}});
    ASSERT_EQ(r.result, 1);
    const auto ch = chapterOf(r.note, "T33");
    const double hb = 360, Mb1 = 150 - 0.5 * 100 * (hc - tfc) / 1000, Mc1 = 80 - 0.5 * 50 * (hb - tfb) / 1000;
    const double d = (hb - tfb) / 2, beta = 1 - d * 50 / 1000 / Mb1;

    // Beta: the value and the forces it came from, one formula, no other rule beside it.
    EXPECT_NEAR(valueOf(ch, "BETA").value_or(-1), beta, kPrinted);
    EXPECT_LT(find(ch, "4" + std::string(6, ' ') + "T228"), ch.size());
    EXPECT_NEAR(valueOf(ch, "Mb1").value_or(-1), Mb1, kPrinted);
    EXPECT_NEAR(valueOf(ch, "Nb1").value_or(-1), 50, kPrinted);
    EXPECT_NEAR(valueOf(ch, "d").value_or(-1), d, kPrinted);
    const double Mb2 = valueOf(ch, "Mb2").value_or(-1), Nb2 = valueOf(ch, "Nb2").value_or(-1);
    const double Vc2 = valueOf(ch, "Vc2").value_or(-1), z = valueOf(ch, "z").value_or(-1);
    EXPECT_NEAR(std::fabs(1 - (Mb2 * 1000 + d * 50 - d * Nb2 - Vc2 * z) / (Mb1 * 1000)), beta, 1e-4);

    // The web stress from what is printed.
    size_t stress = 0;
    while (stress < ch.size() && ch[stress].raw.find("Sigma,M = z F / W x Mc1 / Mb1") == std::string::npos)
        ++stress;
    ASSERT_LT(stress, ch.size()) << "the formula of the bending part";
    const auto at = [&](const char* symbol) { return valueOf(ch, symbol, stress).value_or(-1); };
    const double W = at("W"), F = at("F"), zs = at("z");
    EXPECT_NEAR(W, 2 * 25170.0 / (hc / 10), 2.0) << "W = 2 I / h of the HEB 300 [cm3]";
    EXPECT_NEAR(at("A"), Ac / 100, kPrinted);
    EXPECT_NEAR(at("Mc1/Mb1"), Mc1 / Mb1, kPrinted);
    EXPECT_NEAR(F, valueOf(ch, "Fc2").value_or(-1), kPrinted) << "the force of the flange at its resistance";
    const double sigmaM = zs * F / W * Mc1 / Mb1;  // mm kN / cm3 = N/mm2
    EXPECT_NEAR(at("Sigma,M"), sigmaM, 0.01 + 1e-4 * sigmaM);
    const double sigmaN = 100.0 * 1000 / Ac;
    EXPECT_NEAR(at("Sigma,N"), sigmaN, kPrinted);
    const double sigma = std::clamp((hc - 2 * (tfc + rc)) / hc * sigmaM + sigmaN, 0.0, fyc);
    EXPECT_NEAR(valueOf(ch, "Sigma").value_or(-1), sigma, 0.02);
    EXPECT_NEAR(at("s"), rc, kPrinted);
}

// The assembly chapter and its failure records through the library's exported entry,
// loaded at run time from the program directory as the main program loads it: small
// joints built so that one component clearly governs, for each moment sign, and the
// example joints with the delivered English texts.
#include "jointfile.h"
#include "mnfile.h"
#include "momentfiles.h"
#include "notetestkit.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace zub::moment::test {
namespace {

namespace fs = std::filesystem;
using JointFn = std::int32_t (*)(const char*, std::int32_t);

class Library {
public:
    Library()
    {
        handle_ = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        if (handle_)
            calc_ = reinterpret_cast<JointFn>(dlsym(handle_, "CalcMomentJoint"));
    }
    ~Library()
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

/// The numbers of the failure records "D" of a results file, in their order.
std::vector<int> failureRecords(const std::string& path)
{
    std::vector<int> v;
    for (const auto& l : readLinesOf(path))
        if (!l.empty() && l[0] == 'D') {
            EXPECT_EQ(l.size(), 6u) << l;  // "D", two blanks, three columns
            v.push_back(std::atoi(l.substr(3).c_str()));
        }
    return v;
}

std::vector<std::string> lines(const std::string& path)
{
    std::vector<std::string> v;
    for (auto l : readLinesOf(path)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        v.push_back(l);
    }
    return v;
}

/// The number after the last ":" or "=" of a note line.
double valueOf(const std::string& line)
{
    const size_t at = line.find_last_of(":=");
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? NAN : std::atof(line.substr(at + 1).c_str());
}

bool has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

/// A welded joint: the plain joint without end plate and without bolts.
JointFile welded()
{
    JointFile j;
    j.set(5, 0).set(12, 0);
    return j;
}

/// Beam flanges on the column by bolted flange cleats of code 1, top and bottom.
JointFile cleated()
{
    JointFile j;
    j.set(5, 0).set(6, 1).set(7, 1).set(8, 0).set(13, 1);
    const std::pair<int, double> cleats[] = {
        {68, 120}, {69, 140}, {72, 13}, {70, 12}, {71, 12}, {73, 200}, {74, 200}, {77, 50}, {78, 10},
        {75, 120}, {79, 235}, {80, 235}, {81, 360}, {82, 360}, {83, 60}, {92, 40},
        {94, 120}, {95, 120}, {98, 13}, {96, 10}, {97, 10}, {99, 200}, {100, 200}, {101, 50}, {102, 10},
        {103, 235}, {104, 235}, {105, 360}, {106, 360}, {118, 50},
        {145, 245}, {146, 20}, {147, 22}, {148, 800}, {149, 640},
    };
    for (const auto& [r, v] : cleats)
        j.set(r, v);
    return j;
}

// Flange welds of a = 3 mm on the IPE 360 (b = 170, zf = 360 - 12.7 = 347.3 mm, fu = 360,
// beta_w = 0.8, gamma_Mw = 1.25):
//   Mw = 2 a zf b fu / (beta_w sqrt(3) gamma_Mw) = 73.63 kNm,
// far below what the bolt rows carry: design procedure 2 takes MjRd = min(MRdj, Mw) = Mw.
const double kMwThin = 2 * 3 * 347.3 * 170 * 360 / (0.8 * std::sqrt(3.0) * 1.25) * 1e-6;

// The column web of 6 mm instead of 11 under a welded beam (beff = 12.7 + 2 sqrt(2) 8 +
// 5 (19 + 27) = 265.33 mm, dwc = 208 mm, S235, gamma_M0 = 1.1):
//   in compression lambda_p = 0.932 sqrt(beff dwc fy / (E twc^2)) = 1.22, rho = 0.685,
//     omega = 0.879: F2 = rho omega fy twc beff / gamma_M0 ~ 205 kN
//   panel in shear Avc = 3338 mm2: F1 = 0.9 fy Avc / (sqrt(3) gamma_M0) ~ 371 kN
//   column flange F4 = 170 12.7 235 / 1.1 = 461 kN:  the web in compression governs.
// An end plate of 10 mm instead of 20: its T-stubs carry about a quarter of those of the
// 20 mm plate, which the bolts (2 Bt,Rd = 352.8 kN) already bound: the plate governs
// every row. Flange cleats of 6 mm instead of 12 on the tension side: the cleat's leg
// on the column governs in bending.
struct Governing {
    const char* name;
    JointFile joint;
    std::vector<int> positive, negative;  //!< "D" records of RESULTS1.OUT, RESULTS2.OUT
};

TEST(AssemblyThroughEntry, FailureRecordsNameTheGoverningComponent)
{
    Library lib;
    ASSERT_TRUE(lib.loaded());
    const Governing cases[] = {
        {"flange welds", JointFile().set(120, 3).set(209, 3).key("*DESIGNPROC=", "2"), {421}, {}},
        {"end plate of every row", JointFile().set(51, 10).key("*MOMENTSIGN=", "3"), {405}, {405}},
        {"flange cleat", cleated().set(70, 6).set(71, 6), {409}, {}},
        {"column web", welded().set(37, 6).key("*MOMENTSIGN=", "3"), {402}, {402}},
    };
    for (const auto& c : cases) {
        ScratchDir work("governing");
        ASSERT_EQ(lib.calc(c.joint.write(work)), 1) << c.name << "\n" << readAll(work.file("PROTOCOL.OUT"));
        EXPECT_EQ(failureRecords(work.file("RESULTS1.OUT")), c.positive) << c.name;
        if (!c.negative.empty()) {
            EXPECT_EQ(failureRecords(work.file("RESULTS2.OUT")), c.negative) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(work.file("RESULTS2.OUT"))) << c.name;
        }
        // The records are the last of their file.
        const auto r1 = lines(work.file("RESULTS1.OUT"));
        ASSERT_FALSE(r1.empty());
        EXPECT_EQ(r1.back()[0], 'D') << c.name;
    }
}

TEST(AssemblyThroughEntry, FailureModeLinesOfTheNote)
{
    Library lib;
    ASSERT_TRUE(lib.loaded());
    ScratchDir work("failure-lines");
    ASSERT_EQ(lib.calc(JointFile().set(51, 10).write(work)), 1);
    ScratchDir weld("failure-weld");
    ASSERT_EQ(lib.calc(JointFile().set(120, 3).set(209, 3).key("*DESIGNPROC=", "2").write(weld)), 1);
    ScratchDir web("failure-web");
    ASSERT_EQ(lib.calc(welded().set(37, 6).write(web)), 1);

    auto section = [](const std::string& dir) {
        const auto note = lines(dir + "/CALCNOTE1.OUT");
        std::vector<std::string> v;
        auto at = std::find(note.begin(), note.end(), "1#h3 Failure mode");
        EXPECT_NE(at, note.end());
        for (auto i = at; i != note.end() && i - at < 8; ++i)
            v.push_back(*i);
        return v;
    };
    // Every bolt row of the 10 mm plate names the plate; the rows in use are rows 1..3.
    const auto plate = section(work.str());
    ASSERT_GE(plate.size(), 6u);
    EXPECT_EQ(plate[2], "1   Bolt row 1 : End plate in bending");
    EXPECT_EQ(plate[3], "1   Bolt row 2 : End plate in bending");
    EXPECT_EQ(plate[4], "1   Bolt row 3 : End plate in bending");
    EXPECT_EQ(section(weld.str())[2], "1Failure mode : Welds of the beam flanges");
    EXPECT_EQ(section(web.str())[2], "1Failure mode : Column web in transverse compression");
}

// The rotation capacity the note prints is the one the results file gives (and the
// result box shows): a welded joint under design procedure 3 with its welds designed
// has phi_Cd = 0.015 rad, "P   0.0150" in the results file; the note said "0.01".
TEST(AssemblyThroughEntry, RotationCapacityOfTheNoteIsTheResultsFiles)
{
    Library lib;
    ASSERT_TRUE(lib.loaded());
    ScratchDir work("rotation-capacity");
    ASSERT_EQ(lib.calc(welded().key("*DESIGNPROC=", "3").key("*WELDDESIGN=", "2").write(work)), 1)
        << readAll(work.file("PROTOCOL.OUT"));
    std::string record;
    for (const auto& l : lines(work.file("RESULTS1.OUT")))
        if (!l.empty() && l[0] == 'P')
            record = l;
    ASSERT_EQ(record, "P   0.0150");
    std::string printed;
    for (const auto& l : lines(work.file("CALCNOTE1.OUT")))
        if (has(l, "PHIcd"))
            printed = l;
    EXPECT_TRUE(has(printed, "PHIcd  =      0.0150 Rad")) << printed;
}

/// The assembly's design moment resistances of each pass: the summary's MRd, the
/// "( J.3.6 )" line and the elastic moment "( J.2.1.2 )".
struct PassMoments {
    double summary = NAN, assembly = NAN, elastic = NAN;
};

std::vector<PassMoments> passMoments(const std::vector<std::string>& note)
{
    std::vector<PassMoments> v;
    bool inSummary = false;
    for (const auto& l : note) {
        if (has(l, "#h2 ASSEMBLY OF THE JOINT"))
            v.emplace_back();
        if (v.empty())
            continue;
        if (has(l, "( J.3.6 )"))
            v.back().assembly = valueOf(l);
        if (has(l, "( J.2.1.2 ) :"))
            v.back().elastic = valueOf(l);
        if (has(l, "#h2 DESIGN VALUES FOR"))
            inSummary = true;
        if (inSummary && has(l, ": MRd")) {
            v.back().summary = valueOf(l);
            inSummary = false;
        }
    }
    return v;
}

TEST(AssemblyThroughEntry, SummaryMomentResistanceIsTheAssemblys)
{
    // Design procedures 2 and 3 design the joint for its moment resistance
    // MjRd = min(MRdj, MRdw); design procedure 1 (elastic global analysis) for its
    // elastic moment min(2/3 MRdj, MRdw) when the welds are checked. The '5' record of
    // the results file carries the same value.
    Library lib;
    ASSERT_TRUE(lib.loaded());
    struct Case {
        const char* name;
        JointFile joint;
        int procedure;
        double hand;  //!< the hand value of the summary, NAN when not worked out
    } cases[] = {
        {"end plate, procedure 1", JointFile(), 1, NAN},
        {"end plate, procedure 2, both signs", JointFile().key("*DESIGNPROC=", "2").key("*MOMENTSIGN=", "3"), 2, NAN},
        {"end plate, procedure 3", JointFile().set(120, 10).set(209, 10), 3, NAN},
        {"thin welds, procedure 2", JointFile().set(120, 3).set(209, 3).key("*DESIGNPROC=", "2"), 2, kMwThin},
        {"welded, procedure 2", welded().key("*DESIGNPROC=", "2"), 2, NAN},
        {"welded, procedure 1", welded(), 1, NAN},
    };
    for (auto& c : cases) {
        c.joint.key("*DESIGNPROC=", std::to_string(c.procedure));
        ScratchDir work("summary");
        ASSERT_EQ(lib.calc(c.joint.write(work)), 1) << c.name << "\n" << readAll(work.file("PROTOCOL.OUT"));
        const auto passes = passMoments(lines(work.file("CALCNOTE1.OUT")));
        ASSERT_FALSE(passes.empty()) << c.name;
        for (const auto& p : passes) {
            const double designed = c.procedure == 1 ? p.elastic : p.assembly;
            EXPECT_NEAR(p.summary, designed, 0.005) << c.name;
            if (!std::isnan(c.hand)) {
                EXPECT_NEAR(p.summary, c.hand, 0.005) << c.name;
            }
        }
        for (const auto& l : lines(work.file("RESULTS1.OUT")))
            if (!l.empty() && l[0] == '5') {
                EXPECT_NEAR(std::atof(l.substr(3, 7).c_str()), passes.front().summary, 0.05 + 1e-9) << c.name;
            }
    }
}

// Backing plates 10 mm thick (S235), 10 mm wide and `length` long on `joint`.
JointFile backing(JointFile joint, double length)
{
    return joint.set(9, 1).set(122, 10).set(123, 235).set(178, length).set(268, 10);
}

TEST(AssemblyThroughEntry, BackingPlateWarningQuotesTheLengthOverTheRows)
{
    // Three rows of the end plate with the pitches 100 and 90 and M20 bolts:
    //   l = p1 + p2 + p3 + 4 d = 100 + 90 + 0 + 4 * 20 = 270 mm.
    // Longer backing plates are warned about, with that length; plates exactly as long
    // are not. A joint without bolt rows has no such length and gets no warning.
    Library lib;
    ASSERT_TRUE(lib.loaded());
    struct Case {
        const char* name;
        JointFile joint;
        bool warned;
    } cases[] = {
        {"end plate, plates longer", backing(JointFile(), 400), true},
        {"end plate, plates as long", backing(JointFile(), 270), false},
        {"welded, plates given", backing(welded(), 400), false},
    };
    for (const auto& c : cases) {
        ScratchDir work("backing");
        ASSERT_EQ(lib.calc(c.joint.write(work)), 1) << c.name << "\n" << readAll(work.file("PROTOCOL.OUT"));
        const auto note = lines(work.file("CALCNOTE1.OUT"));
        auto warning = std::find_if(note.begin(), note.end(), [](const std::string& l) { return has(l, "( J.3.2.3.(3) )"); });
        ASSERT_EQ(warning != note.end(), c.warned) << c.name;
        if (c.warned) {
            ASSERT_NE(warning + 1, note.end());
            EXPECT_TRUE(has(*(warning + 1), ": l      =")) << *(warning + 1);
            EXPECT_DOUBLE_EQ(valueOf(*(warning + 1)), 270.0) << *(warning + 1);
            EXPECT_EQ(*(warning - 1), "1Warning:");
        }
    }
}

std::vector<fs::path> exampleJoints()
{
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(fs::path(ZUB_SOURCE_DIR) / "data/examples/moment"))
        if (zub::equalsNoCase(e.path().extension().string(), ".dat"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string prepared(const fs::path& example, const std::string& workdir)
{
    std::string bytes;
    zub::readFileBytes(example.string(), bytes);
    std::string out;
    for (const auto& line : zub::splitLines(bytes)) {
        const std::string up = zub::toUpperAscii(line);
        if (up.starts_with("*APPDIR="))
            out += std::string("*APPDIR=") + ZUB_PROGRAM_DIR + "/\n";
        else if (up.starts_with("*WORKDIR="))
            out += "*WORKDIR=" + workdir + "/\n";
        else
            out += line + "\n";
    }
    return out;
}

TEST(AssemblyThroughEntry, WholeNoteOfEveryExampleKeepsTheLineRules)
{
    // Every line of the delivered note: a level 1 to 4, no trailing blank, no field-end
    // mark, no missing-text default; the assembly chapter once per moment sign.
    Library lib;
    ASSERT_TRUE(lib.loaded());
    const auto examples = exampleJoints();
    ASSERT_FALSE(examples.empty());
    for (const auto& example : examples) {
        ScratchDir work("examples");
        const std::string data = work.file("Input.dat");
        zub::writeUserFile(data, prepared(example, work.str()));
        ASSERT_EQ(lib.calc(data), 1) << example << "\n" << readAll(work.file("PROTOCOL.OUT"));
        const auto note = readNote(work.file("CALCNOTE1.OUT"));
        SCOPED_TRACE(example.filename().string());
        expectLineRules(note);
        int chapters = 0, results = 0;
        for (const auto& l : note) {
            chapters += has(l.raw, "#h2 ASSEMBLY OF THE JOINT");
            results += has(l.raw, "#h1 RESULTS FOR");
        }
        EXPECT_EQ(chapters, results);
        EXPECT_GE(chapters, 1);
    }
}

// The shares of the deformation of the extended end plate: each bolt row lists every
// one of its tension components, the column's web and flange as well as the plate and
// the bolts. Component k takes keff,i / k of row i, and 1 / keff,i is the sum of the
// 1 / k of the row: the listed shares make up the whole row, 100 % as printed, as the
// rows make up the tension zone and the zones the joint.
TEST(AssemblyThroughEntry, EachBoltRowSharesItsDeformationAmongAllItsComponents)
{
    Library lib;
    ASSERT_TRUE(lib.loaded());
    ScratchDir work("shares");
    const std::string data = work.file("Input.dat");
    zub::writeUserFile(data, prepared(fs::path(ZUB_SOURCE_DIR) / "data/examples/moment/extended_endplate_ec3.dat",
                                        work.str()));
    ASSERT_EQ(lib.calc(data), 1) << readAll(work.file("PROTOCOL.OUT"));
    const auto note = readNote(work.file("CALCNOTE1.OUT"));
    std::vector<std::vector<std::string>> components;  // of each row, in order
    std::vector<int> sums;
    int zones = 0, rows = 0;
    bool shares = false;
    for (const auto& l : note) {
        if (has(l.raw, "#h4 "))
            shares = has(l.raw, "#h4 Shares of the deformation");
        if (!shares || l.raw.empty() || l.raw.back() != '%')
            continue;
        const int percent = std::atoi(l.raw.c_str() + l.raw.rfind(' ', l.raw.size() - 3));
        if (l.raw.rfind("2      * Bolt row ", 0) == 0) {
            components.emplace_back();
            sums.push_back(0);
            rows += percent;
        } else if (l.raw.rfind("2   ", 0) == 0 && l.raw[4] != ' ') {
            zones += percent;
        } else if (!components.empty() && l.raw.rfind("2           ", 0) == 0) {
            const size_t number = l.raw.find_last_not_of(" %0123456789");
            components.back().emplace_back(zub::trim(l.raw.substr(1, number)));
            sums.back() += std::atoi(l.raw.c_str() + number + 1);
        }
    }
    const std::vector<std::string> all = {"Column web in transverse tension", "Column flange in bending",
                                          "End plate in bending", "Bolts in tension"};
    EXPECT_EQ(components, std::vector<std::vector<std::string>>(3, all));
    EXPECT_EQ(zones, 100);
    EXPECT_EQ(rows, 100);
    for (int sum : sums)
        EXPECT_EQ(sum, 100);
}

TEST(AssemblyThroughEntry, WholeNoteOfDinJointsKeepsTheLineRules)
{
    // The DIN 18800 branches of the note (bearing per bolt row on both sides, weld
    // factor alpha_w) with the delivered texts.
    Library lib;
    ASSERT_TRUE(lib.loaded());
    const std::pair<const char*, JointFile> joints[] = {
        {"end plate", JointFile().key("*MODEL=", "DIN").key("*MOMENTSIGN=", "3")},
        {"welded", welded().key("*MODEL=", "DIN")},
    };
    for (const auto& [name, joint] : joints) {
        ScratchDir work("din");
        ASSERT_EQ(lib.calc(joint.write(work)), 1) << name << "\n" << readAll(work.file("PROTOCOL.OUT"));
        SCOPED_TRACE(name);
        const auto note = readNote(work.file("CALCNOTE1.OUT"));
        expectLineRules(note);
        bool weldFactor = false;
        for (const auto& l : note)
            weldFactor = weldFactor || has(l.raw, "(DIN 18800 Tab. 21)") || has(l.raw, ": BETA ");
        EXPECT_TRUE(weldFactor);
    }
}

TEST(AssemblyThroughEntry, InteractionChapterCarriesTheResistancesOfMnOut)
{
    // The example with both signs and the interaction: the chapter prints the joint's
    // resistances that "MN.OUT" reports (which writes MjRd- and the tension values
    // negated), the axial ones kept at no less than a tenth of the beam's:
    //   NRd+ = max(0.1 NbRdComp, NjRdComp),  NRd- = max(0.1 |NbRdTens|, |NjRdTens|).
    Library lib;
    ASSERT_TRUE(lib.loaded());
    ScratchDir work("interaction");
    const std::string data = work.file("Input.dat");
    zub::writeUserFile(data, prepared(fs::path(ZUB_SOURCE_DIR) / "data/examples/moment/interaction_ec3.dat", work.str()));
    ASSERT_EQ(lib.calc(data), 1) << readAll(work.file("PROTOCOL.OUT"));
    const MnFile mn = readMnFile(work.file("MN.OUT"));
    ASSERT_TRUE(mn.errors.empty()) << mn.errors.front();
    auto r = [&](const char* key) {
        EXPECT_EQ(mn.resistances.count(key), 1u) << key;
        return mn.resistances.count(key) ? mn.resistances.at(key) : std::nan("");
    };

    const auto note = lines(work.file("CALCNOTE1.OUT"));
    auto printed = [&](const std::string& symbol) {
        for (const auto& l : note)
            if (has(l, ": " + symbol + " ") && has(l, "#SetTabs"))
                return valueOf(l);
        ADD_FAILURE() << "no line of " << symbol;
        return std::nan("");
    };
    EXPECT_NEAR(printed("MRd+"), r("MjRdpos"), 0.006);
    EXPECT_NEAR(printed("MRd-"), -r("MjRdneg"), 0.006);
    EXPECT_NEAR(printed("NplRd"), -r("NbRdTens"), 0.006);
    EXPECT_NEAR(printed("NRd+"), std::max(0.1 * r("NbRdComp"), r("NjRdComp")), 0.006);
    EXPECT_NEAR(printed("NRd-"), std::max(0.1 * -r("NbRdTens"), -r("NjRdTens")), 0.006);

    // Both load cases are checked in the note, as in the file; a moment ratio of the
    // note is the file's |M| / MjRd of its load case.
    ASSERT_EQ(mn.loadCases.size(), 2u);
    EXPECT_EQ(std::count_if(note.begin(), note.end(), [](const std::string& l) { return has(l, "NSd/NplRd ="); }), 2);
    for (size_t lc = 0; lc < 2; ++lc) {
        const auto& v = mn.loadCases[lc];
        ASSERT_GE(v.size(), 7u);
        const double M = v[0], MjRd = M > 0 ? r("MjRdpos") : -r("MjRdneg");
        const double expected = std::abs(M) / MjRd;
        bool found = false;
        for (const auto& l : note)
            if (has(l, "MSd/MjRd =") && std::abs(valueOf(l) - expected) < 0.0015)
                found = true;
        if (v[3] <= 0.1) {  // the axial force neglected: the moment on its own line
            EXPECT_TRUE(found) << "load case " << lc + 1 << ": " << expected;
        }
    }
}

TEST(AssemblyThroughEntry, DeliveredTextsFitTheirFields)
{
    // A label before a dot leader shows whole when it leaves room for " :" (and for
    // its reference): at most n - 2 characters before a colon at column n, n - 4 - L
    // beside a reference of L characters; a name in a field of w characters at most w.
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
        if (const auto n = zub::parseInteger(line.substr(0, eq)); n && *n >= 1 && *n <= 1000 && texts[*n].empty())
            texts[static_cast<size_t>(*n)] = std::string(zub::trim(line.substr(eq + 1)));
    }
    struct Limit {
        std::vector<int> numbers;
        size_t longest;
        const char* where;
    } limits[] = {
        {{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 26, 27}, 38, "component table, colon at 40"},
        {{66, 67}, 57, "row groups, colon at 59"},
        {{168, 169, 170}, 35, "shares of the zones, 35 characters"},
        {{360}, 13, "governing force, '=' at 15"},
        {{385, 387}, 35, "beside ( Form. J.34 ), colon at 53"},
        {{386}, 20, "beside ( J.2.1.2 - J.2.1.4 - T.J.3 ), colon at 53"},
        {{388}, 40, "beside ( J.3.6 )"},
        {{389}, 38, "beside ( J.2.1.2 )"},
        {{381, 382}, 35, "beside ( Form. J.38 ), colon at 53"},
        {{450}, 27, "beside (DIN 18800 Tab. 21), colon at 50"},
        {{452}, 31, "beside ( 6.6.5.3.(4) ), colon at 50"},
        {{453}, 32, "beside (DIN 18800-1 (804)), colon at 55"},
        {{371, 469, 473}, 48, "with a row number, colon at 53"},
        {{379, 393, 394, 464, 471, 472, 296, 297}, 51, "colon at 53"},
        {{337, 431, 451, 454}, 48, "colon at 50"},
        {{517}, 53, "colon at 55"},
    };
    for (const auto& l : limits)
        for (int n : l.numbers) {
            EXPECT_FALSE(texts[n].empty()) << n;
            EXPECT_LE(texts[n].size(), l.longest) << n << " " << l.where << ": " << texts[n];
        }
    for (auto [first, second] : {std::pair{471, 512}, {471, 513}, {524, 528}, {524, 529}})
        EXPECT_LE(texts[first].size() + 1 + texts[second].size(), 53u) << first << " " << second;
}

}  // namespace
}  // namespace zub::moment::test

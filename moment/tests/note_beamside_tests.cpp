// Calculation note: the beam-side chapter (end plate in bending, bolts in tension, beam
// flange and web, column on its weak axis, flange cleats and their bolts, haunch).
//
// Output text n reads "T<n>". Whole joints are calculated in this process; the chapter
// is then written once more from the records the pass left, so that every printed value
// can be set against its record, and found as one block in the note of the call. Hand
// calculations check that the chapter prints kN and N m, converted once. Layout variants
// are shown on records set by hand; the delivered texts and the exported entry are
// checked at the end.
#include "jointfile.h"
#include "momentfiles.h"
#include "notetestkit.h"

#include "engine/outfiles.h"
#include "engine/records.h"
#include "note/linegen.h"
#include "note/notewriters.h"
#include "note/out_result1.h"
#include "note/rowgroupflags.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

extern "C" std::int32_t CalcMomentJoint(const char* path, std::int32_t length);

namespace zub::moment::test {
namespace {

namespace fs = std::filesystem;

// --- Reading the chapter ---------------------------------------------------------------

/// A value line: the symbol before the last "=", the number after it and its unit.
struct SymbolValue {
    std::string symbol;
    double value = 0;
    std::string unit;
};

std::optional<SymbolValue> symbolValue(const std::string& raw)
{
    const size_t eq = raw.rfind('=');
    if (eq == std::string::npos || eq == 0)
        return std::nullopt;
    const std::string before(trimRight(raw.substr(0, eq)));
    const size_t blank = before.find_last_of(' ');
    SymbolValue s;
    s.symbol = blank == std::string::npos ? before : before.substr(blank + 1);
    std::istringstream rest(raw.substr(eq + 1));
    std::string number;
    if (!(rest >> number) || number.find('.') == std::string::npos)
        return std::nullopt;
    const auto v = parseReal(number);
    if (!v)
        return std::nullopt;
    s.value = *v;
    rest >> s.unit;
    return s;
}

/// The numbers of a line that has no "=" (table rows): every token that reads as a
/// number with a decimal point.
std::vector<double> decimals(const std::string& raw)
{
    std::vector<double> v;
    std::istringstream in(raw.substr(1));
    for (std::string t; in >> t;)
        if (t.find('.') != std::string::npos)
            if (const auto x = parseReal(t))
                v.push_back(*x);
    return v;
}

/// Headings of the chapter's sections, in order: "#h3 T<n>", and "#h4 T16" for the bolts
/// in tension, whose section opens at the fourth level.
std::vector<std::string> sectionHeadings(const std::vector<ParsedLine>& lines)
{
    std::vector<std::string> h;
    for (const auto& l : lines)
        if (l.raw.rfind("3#h3 ", 0) == 0 || l.raw == "3#h4 T16")
            h.push_back(l.raw.substr(1));
    return h;
}

/// Writes the chapter alone, from the records as they stand, into `dir`.
std::vector<ParsedLine> chapterFromRecords(const fs::path& dir)
{
    EXPECT_TRUE(noteFile.create(dir.string(), "BEAMSIDE.OUT"));
    out_result2();
    noteFile.close();
    return readNote((dir / "BEAMSIDE.OUT").string());
}

bool containsBlock(const std::vector<ParsedLine>& note, const std::vector<ParsedLine>& block)
{
    if (block.empty())
        return true;
    for (size_t i = 0; i + block.size() <= note.size(); ++i) {
        size_t k = 0;
        while (k < block.size() && note[i + k].raw == block[k].raw)
            ++k;
        if (k == block.size())
            return true;
    }
    return false;
}

// --- Every printed value against its record ---------------------------------------------

constexpr double kPrinted = 0.005 + 1e-9;  // two decimals, rounded

/// Where the values of a line come from: the section, the row or group above it and
/// the kind of yield pattern last named.
struct Context {
    int section = 0;     // title text of the section
    int row = 0;         // row i, or 10 + p for the group of rows i to j
    int rows = 1;        // rows of that row or group
    int first = 0, last = 0;
    int pattern = 0;     // 292 circular, 293 non-circular
    int part = 0;        // 330 or 331: part of a two-part row 1
    int tstub = 136;     // first value of the T-stub geometry of a row
    int side = 0;        // 66 or 67: side of the column on its weak axis
    int boltTitle = 0;   // title of a bolt section of the flange cleats
};

/// The record that a bolt section of the flange cleats prints for `symbol`.
std::optional<double> cleatBoltRecord(int title, const std::string& symbol, int occurrence)
{
    struct Member {
        std::vector<int> titles;
        std::map<std::string, int> entries;
    };
    static const std::vector<Member> members = {
        {{20, 28}, {{"e", 1621}, {"e1 / ( 3 do )", 1628}, {"ALPHA", 1631}, {"F1", 1663}, {"F2", 1664},
                    {"FRd", 1632}, {"kb", 1625}, {"kt", 1626}, {"k9", 1627}}},
        {{21}, {{"FRd", 18}, {"k8", 17}}},
        {{22}, {{"ALPHA", 1652}, {"FRd", 1653}, {"kb", 1646}, {"kt", 1647}, {"k9", 1648}}},
        {{23, 29}, {{"e", 1633}, {"ALPHA", 1641}, {"F1", 1665}, {"F2", 1666}, {"FRd", 1642},
                    {"kb", 1636}, {"kt", 1637}, {"k9", 1638}}},
        {{24}, {{"FRd", 20}, {"k8", 19}}},
        {{25}, {{"ALPHA", 1661}, {"FRd", 1662}, {"kb", 1656}, {"kt", 1657}, {"k9", 1658}}},
    };
    // The alpha terms stand before ALPHA: e1 (only where there is one), p1, fub / fu.
    static const std::map<int, std::vector<int>> terms = {
        {20, {1628, 1629, 1630}}, {28, {1628, 1629, 1630}}, {22, {1649, 1650, 1651}},
        {23, {1639, 1640}},       {29, {1639, 1640}},       {25, {1659, 1660}}};
    for (const auto& m : members) {
        if (std::find(m.titles.begin(), m.titles.end(), title) == m.titles.end())
            continue;
        if (symbol == "do )" || symbol == "0.25" || symbol == "fu") {
            const auto& t = terms.at(title);
            if (occurrence < static_cast<int>(t.size()))
                return sorties(t[static_cast<size_t>(occurrence)]);
            return std::nullopt;
        }
        if (const auto it = m.entries.find(symbol); it != m.entries.end())
            return sorties(it->second);
    }
    return std::nullopt;
}

/// The record a value line prints, by its context and symbol; nothing when the line is
/// not one the test knows, which fails the test.
std::optional<double> recordOf(const Context& c, const std::string& symbol, int alphaTerm)
{
    const int k = c.row;
    auto s = [](int n) { return sorties(n); };
    switch (c.section) {
    case 15: {  // end plate in bending
        // e is the plate's own edge distance, not the ec of the component's report.
        if (symbol == "e")
            return pdabout(6);
        static const std::map<std::string, int> plate = {{"m", 14}, {"ex", 15}, {"mx", 16}};
        if (const auto it = plate.find(symbol); it != plate.end())
            return s(it->second);
        // The T-stub of a row: row 1 in two parts, the first row below the flange, the
        // last row.
        static const std::vector<std::string> tstub = {"m1", "m2", "Lambda1", "Lambda2", "ALPHA"};
        if (const auto it = std::find(tstub.begin(), tstub.end(), symbol); it != tstub.end() && c.pattern == 0) {
            const int offset = static_cast<int>(it - tstub.begin());
            static const std::map<std::string, int> part330 = {{"m1", 146}, {"m2", 147}, {"Lambda1", 148}, {"Lambda2", 149}};
            static const std::map<std::string, int> part331 = {{"Lambda1", 151}, {"Lambda2", 152}};
            if (c.part == 330 || c.part == 331) {
                const auto& part = c.part == 330 ? part330 : part331;
                if (const auto p = part.find(symbol); p != part.end())
                    return s(p->second);
                return std::nullopt;
            }
            return s(c.tstub + offset);
        }
        if (symbol == "Alpha1")
            return s(150);
        if (symbol == "Alpha2")
            return s(153);
        if (symbol == "leff")
            return s((c.pattern == 292 ? 1028 : 1038) + k);
        if (symbol.rfind("leff(", 0) == 0)
            return s(1048 + std::stoi(symbol.substr(5)));
        if (symbol.rfind("k5(", 0) == 0)
            return s(1058 + std::stoi(symbol.substr(3)));
        if (symbol.rfind("FtepRd(", 0) == 0 || symbol.rfind("FtRd(", 0) == 0)
            return s(960 + k);
        if (c.part != 0 && c.pattern == 0) {  // resistances of the two parts of row 1
            static const std::map<std::string, int> part = {{"Mpl1Rd", 0}, {"Mpl2Rd", 1}, {"F1Rd", 2}, {"F2Rd", 3}};
            if (symbol == "F3Rd")
                return s(12);
            if (const auto it = part.find(symbol); it != part.end())
                return s((c.part == 330 ? 1694 : 1698) + it->second);
        }
        static const std::map<std::string, int> modes = {
            {"Mpl1Rd", 1200}, {"Mpl2Rd", 1260}, {"F1Rd", 1320}, {"F2Rd", 1380}};
        if (symbol == "F3Rd")
            return c.rows * s(12);
        if (const auto it = modes.find(symbol); it != modes.end())
            return s(it->second + k);
        return std::nullopt;
    }
    case 16: {
        static const std::map<std::string, int> bolts = {{"Lb", 83}, {"BtRd", 22}, {"k7", 84}};
        if (const auto it = bolts.find(symbol); it != bolts.end())
            return s(it->second);
        return std::nullopt;
    }
    case 17:
        if (symbol == "McRd")
            return s(1441);
        if (symbol == "FcfbRd")
            return s(1442);
        return std::nullopt;
    case 70: {
        const int base = c.side == 66 ? 1861 : 1864;
        static const std::map<std::string, int> mech = {
            {"FRdloc", 0}, {"FRdglob", 1}, {"FRdpoinc", 2}, {"FRdpunch", 2}};
        if (const auto it = mech.find(symbol); it != mech.end())
            return s(base + it->second);
        if (symbol == "FwoptRd" || symbol == "FwopcRd")
            return 0.001 * sprint(c.side == 66 ? 41 : 42);
        if (symbol == "k20")
            return ec3(c.side == 66 ? 20 : 21);
        return std::nullopt;
    }
    case 19: {
        static const std::map<std::string, int> cleat = {
            {"m", 1561}, {"emin", 1562}, {"n", 1563}, {"beff", 1564}, {"MplRd", 1565}, {"F1Rd", 1566},
            {"F2Rd", 1567}, {"F3Rd", 12}, {"FtclRd", 1568}, {"k6", 1569}};
        if (const auto it = cleat.find(symbol); it != cleat.end())
            return s(it->second);
        return std::nullopt;
    }
    case 26: {
        if (symbol == "FhRd")
            return s(1687);
        if (symbol == "leff")
            return s(1686);
        if (symbol == "l")
            return s(alphaTerm == 0 ? 1684 : 1685);
        return std::nullopt;
    }
    case 27:
        if (symbol == "LAMBDA")
            return s(1688);
        if (symbol == "FcwbRd")
            return s(1689);
        return std::nullopt;
    default:
        if (c.boltTitle != 0)
            return cleatBoltRecord(c.boltTitle, symbol, alphaTerm);
        return std::nullopt;
    }
}

/// The candidate lengths of the row in the extension, by their formula.
std::optional<double> extensionPattern(const std::string& raw)
{
    static const std::vector<std::pair<std::string, int>> formulas = {
        {"e + Alpha1 mx - (2mx + 0.625e)", 1022}, {"e + Alpha2 m1 - (2m1 + 0.625 e)", 1024},
        {"0.5 w + 2 mx + 0.625 ex", 1024},       {"e + 2 mx + 0.625 ex", 1022},
        {"4 mx + 1.25 ex", 1021},                {"0.5 Bep", 1023},
        {"Pi mx + 2 e", 1027},                   {"Pi mx + w", 1026},
        {"2 Pi mx", 1025},                       {"Pi m1 + 2 e", 1028},
        {"2 Pi m1", 1027},                       {"Alpha1 mx", 1021},
        {"Alpha2 m1", 1023}};
    const bool twoParts = general[gen::rowVariant] == 1;
    for (const auto& [f, entry] : formulas)
        if (raw.find(" " + f + " ") != std::string::npos) {
            if (twoParts && f == "Pi mx + 2 e")
                return sorties(1026);
            return sorties(entry);
        }
    return std::nullopt;
}

/// Checks every value of the chapter against its record; counts the values checked.
int expectValuesEqualRecords(const std::vector<ParsedLine>& lines)
{
    Context c;
    int checked = 0, alphaTerm = 0, limits = 0;
    for (const auto& l : lines) {
        const std::string& raw = l.raw;
        // Section titles and the headings that set the row, group, part or side.
        if (raw.rfind("3#h3 T", 0) == 0 || raw == "3#h4 T16") {
            c = Context{};
            c.section = std::stoi(raw.substr(raw.find('T') + 1));
            if ((c.section >= 20 && c.section <= 25) || c.section == 28 || c.section == 29) {
                c.boltTitle = c.section;
                c.section = 0;
            }
            continue;
        }
        if (raw == "3#h4 T66" || raw == "3#h4 T67") {
            c.side = raw == "3#h4 T66" ? 66 : 67;
            continue;
        }
        if (!l.texts.empty() && (l.texts[0] == 292 || l.texts[0] == 293))
            c.pattern = l.texts[0];
        if (l.texts == std::vector<int>{330} || l.texts == std::vector<int>{331})
            c.part = l.texts[0];
        if (raw.find("#h4 T36") != std::string::npos || raw.find("#h4 T37") != std::string::npos)
            c.pattern = 0;
        if (raw.find("#h4 T256") != std::string::npos) {
            c.pattern = 0;
            c.row = 1;  // the lengths begin with row 1
            c.part = 0;
        }
        if (!l.texts.empty() && (l.texts[0] == 260 || l.texts[0] == 262) && raw.find('=') == std::string::npos) {
            // "T260 i", "T260 i T263 j" (the first of a stretch), "T262 i T263 j"; a row
            // heading with "T260 10" has no blank.
            std::istringstream in(raw.substr(raw.find(l.texts[0] == 260 ? "T260" : "T262") + 4));
            int i = 0, j = 0;
            std::string to;
            in >> i;
            c.row = i;
            c.rows = 1;
            c.part = 0;
            if (l.texts[0] == 262 && (in >> to >> j)) {
                c.row = rowGroupNumber(i, j);
                c.rows = j - i + 1;
            }
            c.pattern = 0;
        }
        if (l.texts.size() == 2 && l.texts[0] == 260 && l.texts[1] >= 286 && l.texts[1] <= 288) {
            // T-stub geometry: "T260 r T287 ... m1 =": row 1 in two parts, the first row
            // below the tension flange, the last row.
            c.part = l.texts[1] == 286 ? 330 : 0;
            c.tstub = l.texts[1] == 288 ? 141 : 136;
        }
        if (raw.find("T283 :") != std::string::npos)
            c.part = 330;
        if (raw.find("T331") != std::string::npos && raw.find("Lambda1") != std::string::npos)
            c.part = 331;

        if (const auto sv = symbolValue(raw)) {
            std::optional<double> rec;
            if (sv->symbol == "l" && c.section == 15)
                rec = extensionPattern(raw);
            else if (sv->symbol == "l" && c.section == 26)
                rec = recordOf(c, "l", limits++);
            else {
                std::string symbol = sv->symbol;
                if (raw.find("e1 / ( 3 do )") != std::string::npos || raw.find("p1 / ( 3 do ) - 0.25") != std::string::npos
                    || raw.find("fub / fu") != std::string::npos) {
                    rec = cleatBoltRecord(c.boltTitle, "fu", alphaTerm++);
                } else {
                    if (symbol == "ALPHA")
                        alphaTerm = 0;
                    rec = recordOf(c, symbol, 0);
                }
            }
            EXPECT_TRUE(rec.has_value()) << "value line without a known record: " << raw;
            if (rec) {
                EXPECT_NEAR(sv->value, *rec, kPrinted) << raw;
                ++checked;
            }
            continue;
        }
        // Table rows: groups of the end plate, beam web in tension.
        const std::vector<double> v = decimals(raw);
        if (v.empty())
            continue;
        std::istringstream in(raw.substr(1));
        int i = 0, j = 0;
        std::string dash;
        in >> i;
        const bool group = static_cast<bool>(in >> dash) && dash == "-" && static_cast<bool>(in >> j);
        if (c.section == 15 && group && v.size() == 2) {
            EXPECT_NEAR(v[0], sorties(1070 + rowGroupNumber(i, j)), kPrinted) << raw;
            EXPECT_NEAR(v[1], sorties(1130 + rowGroupNumber(i, j)), kPrinted) << raw;
            checked += 2;
        } else if (c.section == 18 && v.size() == 1) {
            EXPECT_NEAR(v[0], sorties(1500 + (group ? rowGroupNumber(i, j) : i)), kPrinted) << raw;
            ++checked;
        } else {
            ADD_FAILURE() << "numbers without a known record: " << raw;
        }
    }
    return checked;
}

// --- Joints -----------------------------------------------------------------------------

/// A program directory whose output texts read "T<n>", with the delivered program texts
/// and weak-axis table.
void numberedProgramDir(const fs::path& app)
{
    fs::create_directories(app);
    std::string olf = "[Output]\n";
    for (int n = 1; n <= 1000; ++n)
        olf += std::to_string(n) + "=T" + std::to_string(n) + "\n";
    writeUserFile((app / "UK.OLF").string(), olf);
    for (const char* name : {"UK.PLF", "WeakAxis.txt"}) {
        const std::string from = findFileNoCase(ZUB_PROGRAM_DIR, name);
        if (!from.empty())
            fs::copy_file(from, app / name, fs::copy_options::overwrite_existing);
    }
}

/// The lines of a data file with its folders replaced.
std::vector<std::string> withFolders(const std::vector<std::string>& lines, const std::string& app,
                                     const std::string& work)
{
    std::vector<std::string> out;
    for (auto l : lines) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        const std::string up = toUpperAscii(l);
        if (up.starts_with("*APPDIR="))
            l = "*APPDIR=" + app;
        else if (up.starts_with("*WORKDIR="))
            l = "*WORKDIR=" + work;
        out.push_back(l);
    }
    return out;
}

std::vector<std::string> example(const std::string& name)
{
    return readLinesOf(std::string(ZUB_SOURCE_DIR) + "/data/examples/moment/" + name);
}

std::vector<std::string> joint(const JointFile& j)
{
    ScratchDir tmp("beamside-joint");
    return readLinesOf(j.write(tmp));
}

// A flush end plate with three rows (the middle one an inner row): rows 70, 170 and
// 270 mm below the beam's top.
JointFile flushJoint()
{
    return JointFile{}.set(5, 2).set(49, 400).set(52, 20).set(57, 90).set(58, 100).set(59, 100);
}

// The extended end plate under a haunch 300 deep and 1200 long (theta = arctan 0.25).
JointFile haunchedJoint()
{
    return JointFile{}.set(15, 1).set(162, 300).set(163, 1200).set(164, 8).set(165, 12.7).set(166, 170)
        .set(167, 235).set(49, 790);
}

struct JointCase {
    const char* name;
    std::function<std::vector<std::string>()> data;
    std::vector<std::string> headings;  // the sections of the components the joint has
    // Those of the negative pass, when its mirrored data differ: a haunch becomes part
    // of a deeper beam.
    std::vector<std::string> negative = {};
};

const std::vector<JointCase>& jointCases()
{
    static const std::vector<JointCase> cases = {
        {"extended end plate", [] { return example("extended_endplate_ec3.dat"); },
         {"#h3 T15", "#h4 T16", "#h3 T17", "#h3 T18"}},
        {"flush end plate", [] { return joint(flushJoint()); }, {"#h3 T15", "#h4 T16", "#h3 T17", "#h3 T18"}},
        {"weak axis", [] { return example("weak_axis_ec3.dat"); },
         {"#h3 T15", "#h4 T16", "#h3 T17", "#h3 T70", "#h3 T18"}},
        {"flange cleats", [] { return example("flange_cleats_ec3.dat"); },
         // the same cleats on both flanges: the negative pass keeps them
         {"#h4 T16", "#h3 T17", "#h3 T19", "#h3 T20", "#h3 T21", "#h3 T22", "#h3 T23", "#h3 T24", "#h3 T25"}},
        {"haunch", [] { return joint(haunchedJoint()); }, {"#h3 T15", "#h4 T16", "#h3 T18", "#h3 T26", "#h3 T27"},
         {"#h3 T15", "#h4 T16", "#h3 T17", "#h3 T18"}},
    };
    return cases;
}

/// Calculates a joint in this process with the numbered texts; the note and the
/// chapter written again from the records it left.
struct Calculated {
    int result = 0;
    std::vector<ParsedLine> note, chapter;
    std::string protocol;
};

Calculated calculate(const std::vector<std::string>& data, const ScratchDir& work, const fs::path& app,
                     int momentSign = 1)
{
    std::vector<std::string> lines = withFolders(data, app.string() + "/", work.dir());
    for (auto& l : lines)
        if (toUpperAscii(l).starts_with("*MOMENTSIGN="))
            l = "*MOMENTSIGN=" + std::to_string(momentSign);
    writeLines(work.file("Input.dat"), lines);
    const std::string path = work.file("Input.dat");
    Calculated c;
    c.result = CalcMomentJoint(path.c_str(), static_cast<std::int32_t>(path.size()));
    c.note = readNote(findFileNoCase(work.str(), "CALCNOTE1.OUT"));
    c.protocol = readAll(findFileNoCase(work.str(), "PROTOCOL.OUT"));
    c.chapter = chapterFromRecords(work.str());
    return c;
}

/// A section title of this chapter: the end plate, the bolts, the beam, the column on its
/// weak axis, the flange cleats and their bolts, the haunch.
bool isBeamSideHeading(const std::string& h)
{
    static const std::set<std::string> titles = {
        "#h3 T15", "#h4 T16", "#h3 T17", "#h3 T18", "#h3 T19", "#h3 T20", "#h3 T21", "#h3 T22", "#h3 T23",
        "#h3 T24", "#h3 T25", "#h3 T26", "#h3 T27", "#h3 T28", "#h3 T29", "#h3 T70"};
    return titles.count(h) != 0;
}

class BeamSideJoints : public ::testing::Test {
protected:
    ScratchDir app{"beamside-app"};
    void SetUp() override { numberedProgramDir(app.str()); }
};

TEST_F(BeamSideJoints, SectionsOfTheComponentsAndEveryValueItsRecord)
{
    // With both moment signs the records are those of the negative pass, whose chapter
    // follows that of the positive pass.
    for (const int sign : {1, 3})
        for (const auto& jc : jointCases()) {
            SCOPED_TRACE(std::string(jc.name) + ", moment sign " + std::to_string(sign));
            ScratchDir work("beamside");
            const Calculated c = calculate(jc.data(), work, app.str(), sign);
            ASSERT_EQ(c.result, 1) << c.protocol;
            const auto& negative = jc.negative.empty() ? jc.headings : jc.negative;
            EXPECT_EQ(sectionHeadings(c.chapter), sign == 1 ? jc.headings : negative);
            expectLineRules(c.chapter);
            EXPECT_TRUE(containsBlock(c.note, c.chapter)) << "the chapter is not one block of the note";
            EXPECT_GT(expectValuesEqualRecords(c.chapter), 4);
            std::vector<std::string> passes = jc.headings;
            if (sign == 3)
                passes.insert(passes.end(), negative.begin(), negative.end());
            // The beam-side sections among the results of the passes.
            const auto results = std::find_if(c.note.begin(), c.note.end(), [](const ParsedLine& l) {
                return l.raw == "1#h1 T33" || l.raw == "1#h1 T34";
            });
            std::vector<std::string> inNote;
            for (const auto& h : sectionHeadings({results, c.note.end()}))
                if (isBeamSideHeading(h))
                    inNote.push_back(h);
            EXPECT_EQ(inNote, passes);
        }
}

/// The value of the line that holds `symbol =`.
std::optional<double> valueOf(const std::vector<ParsedLine>& lines, const std::string& symbol, int nth = 0)
{
    for (const auto& l : lines)
        if (const auto sv = symbolValue(l.raw); sv && sv->symbol == symbol && nth-- == 0)
            return sv->value;
    return std::nullopt;
}

/// The lines from the one that reads `heading` to the end.
std::vector<ParsedLine> section(const std::vector<ParsedLine>& lines, const std::string& heading)
{
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const ParsedLine& l) { return l.raw == heading; });
    EXPECT_NE(it, lines.end()) << heading;
    return {it, lines.end()};
}

TEST_F(BeamSideJoints, ResistancesInKilonewtonsConvertedOnce)
{
    // Extended end plate, M20 10.9 through the 19 mm column flange and the 20 mm plate:
    //   BtRd = 0.9 fub As / gamma_Mb = 0.9 * 1000 * 245 / 1.25 = 176400 N = 176.40 kN
    //   Lb   = 19 + 20 + 6 + (16 + 12.5) / 2 = 59.25 mm;  k7 = 1.6 As / Lb = 6.62 mm
    //   F3Rd of one row = 2 BtRd = 352.80 kN, of the rows 1 to 3 three times that
    {
        ScratchDir work("beamside-ext");
        const Calculated c = calculate(example("extended_endplate_ec3.dat"), work, app.str());
        ASSERT_EQ(c.result, 1) << c.protocol;
        EXPECT_NEAR(valueOf(c.chapter, "BtRd").value_or(0), 176.40, kPrinted);
        EXPECT_NEAR(valueOf(c.chapter, "Lb").value_or(0), 59.25, kPrinted);
        EXPECT_NEAR(valueOf(c.chapter, "k7").value_or(0), 1.6 * 245 / 59.25, kPrinted);
        EXPECT_NEAR(valueOf(c.chapter, "F3Rd").value_or(0), 352.80, kPrinted);
        // FcfbRd = McRd / (h - tf) = McRd [kNm] * 1000 / 347.3 mm, in kN
        const double McRd = valueOf(c.chapter, "McRd").value_or(0);
        EXPECT_GT(McRd, 200.0);
        EXPECT_NEAR(valueOf(c.chapter, "FcfbRd").value_or(0), McRd * 1000 / 347.3, 0.03);
    }
    // Flange cleats, two rows of M20 8.8 through each cleat, one shear plane:
    //   Fv,Rd = 0.6 * 2n * fub As / gamma_Mb = 0.6 * 4 * 800 * 245 / 1.25 = 376.32 kN
    //   k8 = n d^2 fub / E = 2 * 400 * 800 / 210000 = 3.05 mm
    {
        ScratchDir work("beamside-cleat");
        const Calculated c = calculate(example("flange_cleats_ec3.dat"), work, app.str());
        ASSERT_EQ(c.result, 1) << c.protocol;
        const auto shear = section(c.chapter, "3#h3 T21");
        EXPECT_NEAR(valueOf(shear, "FRd").value_or(0), 376.32, kPrinted);
        EXPECT_NEAR(valueOf(shear, "k8").value_or(0), 2 * 400.0 * 800 / 210000, kPrinted);
    }
    // Haunch flange 170 x 12.7, S235, theta = arctan(300 / 1200):
    //   42 tfh sqrt(235 / fy) = 533.40 mm > bfh = 170 mm = leff
    //   FhRd = 170 * 12.7 * 235 * cos(theta) / 1.1 = 447.47 kN
    {
        ScratchDir work("beamside-haunch");
        const Calculated c = calculate(joint(haunchedJoint()), work, app.str());
        ASSERT_EQ(c.result, 1) << c.protocol;
        const auto flange = section(c.chapter, "3#h3 T26");
        EXPECT_NEAR(valueOf(flange, "l", 0).value_or(0), 533.40, kPrinted);
        EXPECT_NEAR(valueOf(flange, "l", 1).value_or(0), 170.00, kPrinted);
        EXPECT_NEAR(valueOf(flange, "leff").value_or(0), 170.00, kPrinted);
        EXPECT_NEAR(valueOf(flange, "FhRd").value_or(0), 170 * 12.7 * 235 * std::cos(std::atan(0.25)) / 1.1e3,
                    kPrinted);
    }
}

// --- Layout variants on records set by hand ---------------------------------------------

class BeamSideLayout : public NoteFixture {
protected:
    void SetUp() override
    {
        NoteFixture::SetUp();
        ASSERT_TRUE(noteFile.create(dir.string(), "CALCNOTE1.OUT"));
        for (int n = 1; n <= 24; ++n)
            logique(n) = 0;
    }

    /// Converts the report values as the column-side chapter does, builds the group
    /// flags and writes the chapter.
    std::vector<ParsedLine> chapter()
    {
        convertReportUnits();
        buildRowGroupFlags(param(3));
        out_result2();
        return finishedNote();
    }

    static size_t find(const std::vector<ParsedLine>& lines, const std::string& raw)
    {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].raw == raw)
                return i;
        return lines.size();
    }

    static size_t count(const std::vector<ParsedLine>& lines, const std::string& start)
    {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const ParsedLine& l) {
            return l.raw.rfind(start, 0) == 0;
        }));
    }
};

struct PlateRowsCase {
    const char* what;
    int plateCode, variant, rows;
    std::vector<std::string> rowHeadings;  // the headings of the effective lengths, in order
    bool twoPartTStub;
};
const PlateRowsCase plateRowsCases[] = {
    {"flush, one row", 2, 0, 1, {"3      T260 1 T289"}, false},
    {"flush, three rows", 2, 0, 3, {"3      T260 1 T289", "3      T260 2 T290", "3      T260 3 T291"}, false},
    {"flush, five rows", 3, 0, 5,
     {"3      T260 1 T289", "3      T260 2 T263 4 T290", "3      T260 5 T291"}, false},
    {"extended, two rows", 1, 0, 2, {"3      T260 1", "3      T260 2 T289"}, false},
    {"extended, ten rows", 1, 0, 10,
     {"3      T260 1", "3      T260 2 T289", "3      T260 3 T263 9 T290", "3      T260 10 T291"}, false},
    {"extended, stiffened extension", 1, 1, 3, {"3      T260 2 T289", "3      T260 3 T291"}, true},
    {"extended, variant 2", 1, 2, 3, {"3      T260 1", "3      T260 2 T289", "3      T260 3 T291"}, false},
};

class BeamSidePlateRows : public BeamSideLayout, public ::testing::WithParamInterface<PlateRowsCase> {};

TEST_P(BeamSidePlateRows, RowsOfTheEndPlateByKindOfPlate)
{
    const PlateRowsCase& c = GetParam();
    logique(5) = 1;
    codes(3) = c.plateCode;
    general[gen::rowVariant] = c.variant;
    param(2) = c.rows;
    param(3) = c.rows;
    const auto lines = chapter();
    expectLineRules(lines);
    std::vector<std::string> headings;
    for (const auto& l : lines)
        if (!l.texts.empty() && l.texts[0] == 260 && l.raw.find('=') == std::string::npos && l.level == 3
            && l.raw.rfind("3      T260", 0) == 0)
            headings.push_back(l.raw);
    EXPECT_EQ(headings, c.rowHeadings);
    // Row 10 in a heading of two-digit field follows the word at once.
    if (c.rows == 10) {
        EXPECT_EQ(count(lines, "4      T26010 T288 "), 1u);
    }
    EXPECT_EQ(count(lines, "4      T260 1 T286 "), c.twoPartTStub ? 1u : 0u);
    EXPECT_EQ(find(lines, "4         T330") < lines.size(), c.twoPartTStub);
    EXPECT_EQ(find(lines, "3   *  T260 1") < lines.size(), true);
    // Geometry of the extension only for an extended plate.
    EXPECT_EQ(count(lines, "4" + std::string(57, ' ') + "ex "), c.plateCode == 1 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Plates, BeamSidePlateRows, ::testing::ValuesIn(plateRowsCases),
                         [](const auto& info) { return caseTestName(info.param.what); });

TEST_F(BeamSideLayout, GroupsWithLengthAndFlagOnlyAndTheirValuesWhole)
{
    logique(5) = 1;
    codes(3) = 2;
    param(2) = 4;
    param(3) = 3;  // the assembly counts three rows
    sorties(12) = 176400.0 * 2;           // F3Rd of one row [N]
    // Groups (1,2), (2,3) and (3,4) with lengths, (1,3) none; 12345.67 and 1234.56 need
    // every place of their cells.
    sorties(1080 + 1) = 12345.67;
    sorties(1140 + 1) = 1234.56;
    sorties(1080 + 10) = 300.0;
    sorties(1140 + 10) = 250.5;
    sorties(1080 + 18) = 280.0;  // (3,4), beyond the rows of the assembly but within the plate
    sorties(1140 + 18) = 240.0;
    // Resistances [N]: groups (1,2) and (2,3) flagged by the column-side chapter.
    sorties(960 + 11) = 500000.0;
    sorties(960 + 20) = 480000.0;
    sorties(960 + 28) = 470000.0;  // (3,4): not counted by the assembly
    const auto lines = chapter();
    expectLineRules(lines);
    // The group table: every group of the plate with a length, values with their decimals.
    std::vector<std::vector<double>> table;
    for (const auto& l : lines)
        if (l.raw.find(" - ") != std::string::npos && !decimals(l.raw).empty())
            table.push_back(decimals(l.raw));
    const std::vector<std::vector<double>> expectedTable = {{12345.67, 1234.56}, {300.0, 250.5}, {280.0, 240.0}};
    EXPECT_EQ(table, expectedTable);
    // Resistances: the groups within the counted rows whose flag is set, mode 3 of a group
    // its rows times F3Rd of one row: 2 * 352.80 = 705.60 kN.
    EXPECT_EQ(count(lines, "3   *  T262"), 2u);
    EXPECT_LT(find(lines, "3   *  T262 1 T263 2"), lines.size());
    EXPECT_LT(find(lines, "3   *  T262 2 T263 3"), lines.size());
    EXPECT_EQ(valueOf(lines, "F3Rd", 3), 705.60);  // rows 1, 2, 3, then the group (1,2)
    EXPECT_EQ(valueOf(lines, "FtRd(1,2)"), 500.00);
    // Stiffness lines for all four rows of the plate, resistance lines for the three counted.
    EXPECT_EQ(count(lines, "3   *  T260"), 3u);
    for (const char* s : {"leff(4)", "k5(4)"})
        EXPECT_TRUE(valueOf(lines, s).has_value()) << s;
}

TEST_F(BeamSideLayout, NoGroupsNoSubheadings)
{
    logique(5) = 1;
    codes(3) = 2;
    param(2) = 2;
    param(3) = 2;
    const auto lines = chapter();
    EXPECT_EQ(count(lines, "3   1)"), 0u);
    EXPECT_EQ(count(lines, "3   2)"), 0u);
    // After the design-resistance heading and its spacer, row 1 follows at once.
    const size_t h = find(lines, "3#h4 T36");
    ASSERT_LT(h + 2, lines.size());
    EXPECT_EQ(lines[h + 2].raw, "3   *  T260 1");
}

class BeamSideAlternative : public BeamSideLayout, public ::testing::WithParamInterface<int> {};

TEST_P(BeamSideAlternative, AlternativeTStubFormulasAndTheirMarkers)
{
    const int alternative = GetParam();
    logique(5) = 1;
    logique(9) = 1;
    logique(22) = alternative;
    codes(3) = 1;
    param(2) = 2;
    param(3) = 2;
    const auto lines = chapter();
    const std::string formula = alternative ? "( Form. J.11 - J.5 - J.6 )" : "( Form. J.4 - J.5 - J.6 )";
    size_t formulas = 0;
    for (const auto& l : lines)
        formulas += l.raw.find(formula) != std::string::npos;
    EXPECT_EQ(formulas, 2u);  // row 1 of the end plate, the flange cleat
    EXPECT_EQ(find(lines, " 9******* OUTPUT3 5 (NON TESTE) ******") < lines.size(), alternative == 1);
    EXPECT_EQ(find(lines, " 9******* OUTPUT3 10 (NON TESTE) ******") < lines.size(), alternative == 1);
}

INSTANTIATE_TEST_SUITE_P(TStubs, BeamSideAlternative, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param ? "Alternative" : "Usual"); });

TEST_F(BeamSideLayout, BoltsBeamAndWeakAxis)
{
    logique(6) = 1;
    logique(7) = 1;
    logique(8) = 1;
    logique(20) = 1;
    codes(3) = 2;
    param(5) = 2;  // the simplified model states no bolt resistance
    param(2) = 3;
    param(3) = 3;
    sorties(83) = 59.25;
    sorties(84) = 6.62;
    sorties(1441) = 217.7e6;    // N mm
    sorties(1442) = 812346.0;   // N
    sorties(1861) = 210.5;      // kN as stored
    sorties(1866) = 99.0;
    sprint(41) = 150000.0;      // N
    sprint(42) = 99000.0;
    ec3(20) = 3.5;
    ec3(21) = 4.25;
    sorties(1501) = 300000.0;   // row 1; row 2 has no resistance
    sorties(1503) = 280000.0;
    const auto lines = chapter();
    expectLineRules(lines);
    EXPECT_FALSE(valueOf(lines, "BtRd").has_value());
    EXPECT_EQ(valueOf(lines, "Lb"), 59.25);
    EXPECT_EQ(valueOf(lines, "McRd"), 217.70);
    EXPECT_EQ(valueOf(lines, "FcfbRd"), 812.35);
    EXPECT_EQ(valueOf(lines, "FRdloc"), 210.50);
    EXPECT_EQ(valueOf(lines, "FRdpunch"), 99.00);
    EXPECT_EQ(valueOf(lines, "FwoptRd"), 150.00);
    EXPECT_EQ(valueOf(lines, "FwopcRd"), 99.00);
    EXPECT_EQ(valueOf(lines, "k20", 1), 4.25);
    // Beam web in tension: rows 1 and 3, no group table.
    std::vector<std::vector<double>> rows;
    for (const auto& l : lines)
        if (l.raw.find("       :") != std::string::npos)
            rows.push_back(decimals(l.raw));
    EXPECT_EQ(rows, (std::vector<std::vector<double>>{{300.0}, {280.0}}));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const ParsedLine& l) { return l.raw.find("T262") != std::string::npos; }),
              0);
}

// Row 1 of an extended end plate is not carried by the beam web: the engine's 1e15 N
// there sets no limit and shows "-" where an overflowing figure would stand.
TEST_F(BeamSideLayout, BeamWebRowThatSetsNoLimitShowsADash)
{
    logique(8) = 1;
    codes(3) = 1;
    param(2) = 2;
    param(3) = 2;
    sorties(1501) = 1.0e15;     // N
    sorties(1502) = 456970.0;
    std::vector<std::string> rows;
    for (const auto& l : chapter())
        if (l.raw.find("       :") != std::string::npos)
            rows.push_back(l.raw);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].find('*'), std::string::npos) << rows[0];
    EXPECT_TRUE(rows[0].ends_with(" -")) << rows[0];
    EXPECT_TRUE(rows[1].ends_with(" 456.97")) << rows[1];
}

// The simplified model states no bolt resistance; the others cite their rule.
const std::pair<int, const char*> boltModels[] = {{1, "( Table 6.5.3 ) : BtRd"}, {2, nullptr},
                                                  {3, "( DIN 18800-1 (809)) : BtRd"}};

class BeamSideBoltModel : public BeamSideLayout,
                          public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(BeamSideBoltModel, BoltResistanceByModel)
{
    const auto& [model, reference] = GetParam();
    logique(6) = 1;
    param(5) = model;
    sorties(22) = 176400.0;  // N
    const auto lines = chapter();
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [](const ParsedLine& l) { return l.raw.find("BtRd") != std::string::npos; });
    ASSERT_EQ(it != lines.end(), reference != nullptr);
    if (reference) {
        EXPECT_NE(it->raw.find(reference), std::string::npos) << it->raw;
        EXPECT_EQ(valueOf(lines, "BtRd"), 176.40);
        EXPECT_EQ(it->level, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, BeamSideBoltModel, ::testing::ValuesIn(boltModels),
                         [](const auto& info) { return "Model" + std::to_string(info.param.first); });

struct CleatBoltsCase {
    int topCode, bottomCode, topRows, bottomRows;
    std::vector<std::string> titles;
    std::vector<int> eLevels;  // levels of the mean-pitch lines, top then bottom cleat
};
const CleatBoltsCase cleatBoltsCases[] = {
    {1, 1, 2, 2, {"3#h3 T20", "3#h3 T21", "3#h3 T22", "3#h3 T23", "3#h3 T24", "3#h3 T25"}, {}},
    {1, 2, 3, 3, {"3#h3 T20", "3#h3 T21", "3#h3 T22", "3#h3 T23", "3#h3 T24", "3#h3 T25"}, {3, 4}},
    {3, 3, 3, 2, {"3#h3 T28", "3#h3 T21", "3#h3 T22", "3#h3 T29", "3#h3 T24", "3#h3 T25"}, {3}},
};

class BeamSideCleatBolts : public BeamSideLayout, public ::testing::WithParamInterface<CleatBoltsCase> {};

TEST_P(BeamSideCleatBolts, CleatBoltsByRowsAndCode)
{
    const CleatBoltsCase& c = GetParam();
    for (int n = 10; n <= 15; ++n)
        logique(n) = 1;
    codes(4) = c.topCode;
    codes(5) = c.bottomCode;
    param(6) = c.topRows;
    param(7) = c.bottomRows;
    const auto lines = chapter();
    expectLineRules(lines);
    std::vector<std::string> titles;
    std::vector<int> levels;
    for (const auto& l : lines) {
        if (l.raw.rfind("3#h3 ", 0) == 0)
            titles.push_back(l.raw);
        if (l.texts == std::vector<int>{335})
            levels.push_back(l.level);
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(levels, c.eLevels);
    // The e1 term only where the bolts bear towards an end: on the top cleat and at
    // the beam's tension flange.
    EXPECT_EQ(count(lines, "4" + std::string(40, ' ') + "e1 / ( 3 do )"), 2u);
    EXPECT_EQ(count(lines, "4" + std::string(40, ' ') + "p1 / ( 3 do ) - 0.25"), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cleats, BeamSideCleatBolts, ::testing::ValuesIn(cleatBoltsCases),
                         [](const auto& info) {
                             const CleatBoltsCase& c = info.param;
                             return "Codes" + std::to_string(c.topCode) + std::to_string(c.bottomCode) + "Rows" +
                                    std::to_string(c.topRows) + std::to_string(c.bottomRows);
                         });

TEST_F(BeamSideLayout, CleatTStubSymbolsInOneColumn)
{
    // m, emin and n of the cleat's T-stub stand in one column whatever the length of
    // the label above the underline.
    logique(9) = 1;
    texte.setOut(255, "Distances of the equivalent T-stub");
    const auto lines = chapter();
    std::vector<size_t> columns;
    for (const auto& l : lines)
        for (const char* symbol : {" m ", " emin ", " n "})
            if (const size_t at = l.raw.find(symbol); at != std::string::npos && l.raw.find('=') != std::string::npos)
                columns.push_back(at);
    EXPECT_EQ(columns, (std::vector<size_t>{columns.empty() ? 0 : columns[0], columns.empty() ? 0 : columns[0],
                                            columns.empty() ? 0 : columns[0]}));
}

TEST_F(BeamSideLayout, NothingWithoutComponents)
{
    const auto lines = chapter();
    EXPECT_TRUE(lines.empty());
}

// --- Delivered texts and the exported entry ----------------------------------------------

/// The [Output] texts of the delivered language file.
std::map<int, std::string> deliveredOutputTexts()
{
    std::map<int, std::string> texts;
    std::string bytes;
    readFileBytes(findFileNoCase(ZUB_PROGRAM_DIR, "UK.OLF"), bytes);
    bool inOutput = false;
    for (const auto& line : splitLines(bytes)) {
        if (!line.empty() && line[0] == '[') {
            inOutput = line == "[Output]";
            continue;
        }
        const size_t eq = line.find('=');
        if (inOutput && eq != std::string::npos)
            if (const auto n = parseInteger(line.substr(0, eq)); n && !texts.count(static_cast<int>(*n)))
                texts[static_cast<int>(*n)] = line.substr(eq + 1);
    }
    return texts;
}

TEST(BeamSideTexts, DeliveredTextsFitTheirFields)
{
    const auto texts = deliveredOutputTexts();
    // Labels before a dot leader leave room for it; names of table columns fit their cells.
    struct Field { std::vector<int> numbers; size_t width; };
    const Field fields[] = {
        {{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 66, 67, 70, 240, 258, 257, 270, 313, 316}, 200},
        {{71, 72, 73, 275}, 49},
        {{215, 269, 298}, 48},
        {{292}, 30},
        {{293, 262, 260}, 25},
        {{36}, 27},                  // before "( DIN 18800-1 (809))", colon at column 53
        {{220}, 33},                 // before "( Form. TERVO)"
        {{272}, 37},                 // before "( J.4.4.10 )"
        {{255}, 35},                 // before "( Fig. J.30 )", underlined
        {{283, 317, 319, 320, 321, 322, 323}, 44},
        {{330, 331}, 39},
        {{335, 337}, 50},
        {{336, 338, 339}, 39},
        {{247, 249, 256, 263, 286, 287, 288, 289, 290, 291}, 40},
        {{37}, 60},
    };
    for (const auto& f : fields)
        for (int n : f.numbers) {
            ASSERT_TRUE(texts.count(n)) << "text " << n;
            EXPECT_FALSE(texts.at(n).empty()) << "text " << n;
            EXPECT_LE(texts.at(n).size(), f.width) << "text " << n;
        }
}

using JointFn = std::int32_t (*)(const char*, std::int32_t);

TEST(BeamSideThroughEntry, ExampleJointsHaveTheirSectionsAndNoMissingText)
{
    void* handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto calc = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    ASSERT_NE(calc, nullptr);
    ScratchDir numbered("beamside-entry-app");
    numberedProgramDir(numbered.str());
    for (const auto& jc : jointCases())
        for (const std::string& app : {std::string(ZUB_PROGRAM_DIR), numbered.str()}) {
            SCOPED_TRACE(std::string(jc.name) + (app == ZUB_PROGRAM_DIR ? ", delivered texts" : ", numbered texts"));
            ScratchDir work("beamside-entry");
            writeLines(work.file("Input.dat"), withFolders(jc.data(), app + "/", work.dir()));
            const std::string path = work.file("Input.dat");
            ASSERT_EQ(calc(path.c_str(), static_cast<std::int32_t>(path.size())), 1)
                << readAll(findFileNoCase(work.str(), "PROTOCOL.OUT"));
            const auto note = readNote(findFileNoCase(work.str(), "CALCNOTE1.OUT"));
            expectLineRules(note);
            for (const auto& l : note)
                EXPECT_EQ(l.raw.find("Error in"), std::string::npos) << l.raw;
            if (app != ZUB_PROGRAM_DIR) {
                // The beam-side sections among the note's sections, in order.
                std::vector<std::string> headings;
                const auto results = std::find_if(note.begin(), note.end(),
                                                  [](const ParsedLine& l) { return l.raw == "1#h1 T33"; });
                for (const auto& h : sectionHeadings({results, note.end()}))
                    if (isBeamSideHeading(h))
                        headings.push_back(h);
                EXPECT_EQ(headings, jc.headings);
            }
        }
    dlclose(handle);
}

}  // namespace
}  // namespace zub::moment::test

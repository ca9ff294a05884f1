// Bad data files fed through the exported entry point, as the main program calls it:
// each gets a protocol line and the result 0 (or, where the file is only odd, the
// calculation goes on), never a crash, a hang or an out-of-range read.
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

// The folders of one case: the data file's folder and the working directory in it.
struct Folders {
    ScratchDir data{"bad"};
    std::string work = data.file("work") + "/";
    std::string app = ZUB_PROGRAM_DIR "/";
    std::string path = data.file("Input.dat");
};

// An example joint (the extended end plate unless named) with the case's folders.
std::vector<std::string> example(const Folders& s, const std::string& name = "extended_endplate_ec3.dat")
{
    std::vector<std::string> lines;
    for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/" + name)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.starts_with("*APPDIR="))
            l = "*APPDIR=" + s.app;
        if (l.starts_with("*WORKDIR="))
            l = "*WORKDIR=" + s.work;
        lines.push_back(l);
    }
    return lines;
}

std::string garbage(std::size_t n)
{
    std::mt19937 random(20261212);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct BadInput {
    const char* name;
    std::function<void(Folders&)> make;
    std::int32_t result;
    bool besideDataFile;  // the protocol is in the data file's folder, not the working directory
    const char* expect;   // part of the protocol
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class BadInputFile : public ::testing::TestWithParam<BadInput> {
protected:
    static void SetUpTestSuite()
    {
        handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    }
    static void TearDownTestSuite() { dlclose(handle); }
    static inline void* handle = nullptr;
    static inline JointFn joint = nullptr;

    /// The example `name` in the case's folders with each record of `records` in place
    /// of its own line and, unless `sign` is null, its *MOMENTSIGN= set: written as the
    /// case's data file and calculated; the library's result.
    static std::int32_t calculateChanged(const Folders& s, const std::string& name,
                                         const std::map<int, double>& records, const char* sign = nullptr)
    {
        std::vector<std::string> lines;
        for (const std::string& l : example(s, name)) {
            int n = 0;
            if (sign && l.starts_with("*MOMENTSIGN="))
                lines.push_back(std::string("*MOMENTSIGN=") + sign);
            else if (l.starts_with("*") || std::sscanf(l.c_str(), "%d", &n) != 1 || !records.contains(n))
                lines.push_back(l);
        }
        for (const auto& [n, v] : records)
            lines.push_back(record(n, v));
        writeLines(s.path, lines);
        return joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size()));
    }

    /// A data error on a record: the result 0, the protocol's line "record " + `said`,
    /// and no results file of either moment sign.
    static void expectRefused(const Folders& s, int result, const std::string& protocol, const std::string& said)
    {
        EXPECT_EQ(result, 0);
        EXPECT_NE(protocol.find(" 1   Data error: record " + said), std::string::npos) << protocol;
        EXPECT_FALSE(std::filesystem::exists(s.work + "RESULTS1.OUT"));
        EXPECT_FALSE(std::filesystem::exists(s.work + "RESULTS2.OUT"));
    }

    /// A case of a stiffener table on the changed example: refused saying `said` (after
    /// "record "), or, with `said` empty, calculated without a word of a stiffener.
    static void expectStiffenerVerdict(const std::string& name, const std::map<int, double>& records,
                                       const char* sign, const std::string& said)
    {
        Folders s;
        std::filesystem::create_directories(s.work);
        const int result = calculateChanged(s, name, records, sign);
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        if (!said.empty()) {
            expectRefused(s, result, protocol, said);
            return;
        }
        EXPECT_EQ(result, 1) << protocol;
        EXPECT_EQ(protocol.find("stiffener"), std::string::npos) << protocol;
    }
};

TEST_P(BadInputFile, EndsInOrderWithAProtocolLine)
{
    const BadInput& c = GetParam();
    Folders s;
    std::filesystem::create_directories(s.work);
    c.make(s);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size())), c.result);
    const std::string where = c.besideDataFile ? s.data.dir() : s.work;
    const std::string protocol = readAll(where + "PROTOCOL.OUT");
    EXPECT_NE(protocol.find(c.expect), std::string::npos) << "protocol in " << where << ":\n" << protocol;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputFile,
    ::testing::Values(
        BadInput{"MissingFile", [](Folders&) {}, 0, true, " 1   The data file cannot be opened: "},
        BadInput{"EmptyFile", [](Folders& s) { writeBytes(s.path, ""); }, 0, true,
                 " 1   The data file is empty: "},
        BadInput{"NoFirstLine",
                 [](Folders& s) {
                     auto l = example(s);
                     l.erase(l.begin());
                     writeLines(s.path, l);
                 },
                 0, false, " 1   The data file does not begin with \"*Zub Interface1\""},
        BadInput{"CutInItsHeader", [](Folders& s) { writeBytes(s.path, "*Zub Interface1\r\n*APPD"); }, 0,
                 true, " 1   The data file names no working directory"},
        BadInput{"CutInsideANumber",
                 [](Folders& s) {
                     auto l = example(s);
                     l.push_back("  51      1.5E+");
                     writeLines(s.path, l, "\n");
                 },
                 0, false, "of the data file cannot be read:   51      1.5E+"},
        BadInput{"TextForANumber",
                 [](Folders& s) {
                     auto l = example(s);
                     l.insert(l.begin() + 30, "  20    twenty");
                     writeLines(s.path, l);
                 },
                 0, false, " 1   Line 31 of the data file cannot be read:   20    twenty"},
        BadInput{"RecordNumbersOutOfRange",
                 [](Folders& s) {
                     auto l = example(s);
                     for (const char* extra : {"9999      1.00", " -12      1.00", "   0      5.00", " 301      1.00"})
                         l.push_back(extra);
                     writeLines(s.path, l);
                 },
                 1, false, " 3   Data file read."},
        // A number too wide for its columns gives no record in the first pass, nor in
        // the copies of the negative pass and of the interaction.
        BadInput{"NumberTooWideForItsColumnsInEveryPass",
                 [](Folders& s) {
                     auto l = example(s, "interaction_ec3.dat");  // both signs, interaction
                     l.push_back("9e99      1.00");
                     writeLines(s.path, l);
                 },
                 1, false, " 3   Data file read."},
        // Key lines alone (blank lines between them and a record beyond the numbers
        // read): no joint to calculate, said as such rather than by a failing step.
        BadInput{"OnlyKeyLines",
                 [](Folders& s) {
                     std::vector<std::string> l;
                     for (const auto& line : example(s))
                         if (line.starts_with("*"))
                             l.insert(l.end(), {line, ""});
                     l.push_back(" 999      1.00");
                     writeLines(s.path, l);
                 },
                 0, false, " 1   The data file holds no joint: no record from 1 to 300."},
        BadInput{"OverlongLines",
                 [](Folders& s) {
                     auto l = example(s);
                     l.back() += std::string(5000, 'c');
                     l.insert(l.begin() + 1, "*TITLE=" + std::string(3000, 't'));
                     writeLines(s.path, l);
                 },
                 1, false, " 3   Data file read."},
        BadInput{"OverlongWorkingDirectory",
                 [](Folders& s) {
                     s.work = s.data.dir() + std::string(3000, 'w') + "/";
                     writeLines(s.path, example(s));
                 },
                 0, true, " 1   The working directory cannot be written: "},
        BadInput{"BinaryGarbage", [](Folders& s) { writeBytes(s.path, garbage(4096)); }, 0, true,
                 " 1   The data file names no working directory"},
        BadInput{"GarbageAfterTheHeader",
                 [](Folders& s) {
                     std::string text = "*Zub Interface1\n*APPDIR=" + s.app + "\n*WORKDIR=" + s.work + "\n";
                     writeBytes(s.path, text + garbage(4096));
                 },
                 0, false, " 1   Line 4 of the data file cannot be read: "},
        BadInput{"MissingLanguageFiles",
                 [](Folders& s) {
                     s.app = s.data.dir();
                     writeLines(s.path, example(s));
                 },
                 0, false, " 1   Language file missing: "},
        BadInput{"BrokenLanguageFiles",
                 [](Folders& s) {
                     s.app = s.data.dir();
                     writeBytes(s.data.file("UK.PLF"), garbage(2000));
                     writeBytes(s.data.file("UK.OLF"), "[Output]\n=\n==\n99999999999999999999=x\n");
                     writeLines(s.path, example(s));
                 },
                 // The texts fall back to defaults that name the entry; reading goes on.
                 1, false, " 3    Error in UK.PLF in section [OutputProtocol] n\xB0" "543"},
        BadInput{"UnwritableWorkingDirectory",
                 [](Folders& s) {
                     // A file where the folder should be: nothing can be created in it,
                     // whatever the rights of the user running the test.
                     writeBytes(s.data.file("notadir"), "x");
                     s.work = s.data.file("notadir") + "/";
                     writeLines(s.path, example(s));
                 },
                 0, true, " 1   The working directory cannot be written: "}),
    [](const auto& info) { return std::string(info.param.name); });

// A part without size or strength (0, below 0, left empty, or a number that is none) is
// a data error: the call fails with a protocol line naming the record and its value,
// never a result of 0 or below. One record of each part of each kind of joint.
TEST_F(BadInputFile, PartsWithoutSizeOrStrengthAreRefused)
{
    struct Part {
        const char* example;
        int record;
    };
    const Part parts[] = {
        {"extended_endplate_ec3.dat", 20},  // beam height
        {"extended_endplate_ec3.dat", 23},  // beam web thickness
        {"extended_endplate_ec3.dat", 37},  // column web thickness
        {"extended_endplate_ec3.dat", 51},  // end plate thickness
        {"extended_endplate_ec3.dat", 53},  // end plate fy
        {"extended_endplate_ec3.dat", 132}, // bolt hole diameter
        {"welded_ec3.dat", 20},
        {"welded_ec3.dat", 30},             // beam web fy
        {"weak_axis_ec3.dat", 36},          // column flange thickness
        {"flange_cleats_ec3.dat", 70},      // top cleat thickness
        {"flange_cleats_ec3.dat", 97},      // bottom cleat thickness
        {"flange_cleats_ec3.dat", 146},     // cleat bolt diameter
    };
    // "NAN" is no number the reader takes: refused as a line it cannot read.
    const struct {
        const char* text;
        const char* said;
    } values[] = {{"0.00", "= 0 must be greater than 0"},
                  {"-0.00", "must be greater than 0"},
                  {"-360.00", "= -360 must be greater than 0"},
                  {"", "= 0 must be greater than 0"},
                  {"NAN", "of the data file cannot be read"}};
    for (const Part& part : parts) {
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(part.example) + " record " + std::to_string(part.record) + " = '" +
                         value.text + "'");
            Folders s;
            std::filesystem::create_directories(s.work);
            std::vector<std::string> lines = example(s, part.example);
            char number[8];
            std::snprintf(number, sizeof number, "%4d ", part.record);
            for (std::string& l : lines)
                if (l.starts_with(number))
                    l = std::string(number) + "     " + value.text;
            writeLines(s.path, lines);
            EXPECT_EQ(joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size())), 0);
            const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
            EXPECT_NE(protocol.find(value.said), std::string::npos) << protocol;
            if (std::string_view(value.said).ends_with("greater than 0")) {
                EXPECT_NE(protocol.find("record " + std::to_string(part.record) + " ("), std::string::npos)
                    << protocol;
            }
        }
    }
}

// A part that its code names is a part of some size: stiffeners (record 11), web plates
// (record 10) and backing plates (record 9) whose thickness, size or weld throat the file
// leaves out, or gives as 0 or below, are refused with the records named, as an empty
// end plate is; so is a bolt row at no distance or a negative one from the row before (a
// pitch of 0 ends the rows only after the last). Only the stiffener arrangements with a
// level at d_s (record 127), a tension stiffener or a diagonal's upper end, need it, as
// the program's form asks for it: a diagonal alone (3) as well. The end plate's extension
// stiffener and the additional stiffeners on the column and on the end plate's side are
// parts alike: their thickness, weld throat and first distance, where their code names
// them, and the distances between them as pitches. The extended plate's rows stand 403.65,
// 303.65 and 213.65 mm from the centre of compression (360 - 12.7 / 2 + 100 - 50, then
// less 100 and 90): a stiffener 250 mm from it lies between rows 2 and 3.
TEST_F(BadInputFile, EmptyPartsAndPitchesAreRefused)
{
    const std::map<int, double> stiffeners{{127, 347.3}, {128, 140}, {129, 5}, {130, 15}};
    auto with = [](std::map<int, double> records, int n, double v) {
        records[n] = v;
        return records;
    };
    const char* incomplete = " 1   The data file is incomplete: it ends before records the joint needs: ";
    const struct Case {
        const char* name;
        const char* example;
        std::map<int, double> records;  // set, each in place of the example's line
        const char* said;               // "" for a joint that calculates
    } cases[] = {
        {"stiffeners without records", "welded_ec3.dat", {{11, 10}},
         "127 (stiffener distance ds), 128 (stiffener width), 129 (stiffener weld throat), 130 (stiffener thickness)"},
        {"compression stiffener without records", "flush_endplate_ec3.dat", {{11, 1}},
         "needs: 128 (stiffener width), 129 (stiffener weld throat), 130 (stiffener thickness)"},
        {"stiffener thickness 0", "welded_ec3.dat", with(with(stiffeners, 11, 10), 130, 0),
         "record 130 (stiffener thickness) = 0 must be greater than 0"},
        {"stiffener thickness below 0", "welded_ec3.dat", with(with(stiffeners, 11, 10), 130, -15),
         "record 130 (stiffener thickness) = -15 must be greater than 0"},
        {"stiffener throat 0", "welded_ec3.dat", with(with(stiffeners, 11, 10), 129, 0),
         "record 129 (stiffener weld throat) = 0 must be greater than 0"},
        {"stiffener throat below 0", "welded_ec3.dat", with(with(stiffeners, 11, 10), 129, -5),
         "record 129 (stiffener weld throat) = -5 must be greater than 0"},
        {"tension stiffener at no distance", "welded_ec3.dat", with(with(stiffeners, 11, 10), 127, 0),
         "record 127 (stiffener distance ds) = 0 must be greater than 0"},
        {"compression stiffener needs no distance", "welded_ec3.dat", with(with(stiffeners, 11, 1), 127, 0), ""},
        {"diagonal at no distance", "welded_ec3.dat", with(with(stiffeners, 11, 3), 127, 0),
         "record 127 (stiffener distance ds) = 0 must be greater than 0"},
        {"diagonal distance without records", "welded_ec3.dat", {{11, 3}, {128, 140}, {129, 5}, {130, 15}},
         "needs: 127 (stiffener distance ds)"},
        {"diagonal at its distance", "welded_ec3.dat", with(stiffeners, 11, 3), ""},
        {"compression stiffener and diagonal at no distance", "welded_ec3.dat", with(with(stiffeners, 11, 8), 127, 0),
         "record 127 (stiffener distance ds) = 0 must be greater than 0"},
        {"haunch diagonal at no distance", "extended_endplate_ec3.dat",
         with(with(with(stiffeners, 11, 18), 15, 1), 127, 0),
         "record 127 (stiffener distance ds) = 0 must be greater than 0"},
        {"web plates without records", "extended_endplate_ec3.dat", {{10, 1}},
         "needs: 124 (web plate thickness), 125 (web plate width)"},
        {"web plate thickness 0", "extended_endplate_ec3.dat", {{10, 2}, {124, 0}, {125, 200}},
         "record 124 (web plate thickness) = 0 must be greater than 0"},
        {"web plate thickness below 0", "extended_endplate_ec3.dat", {{10, 2}, {124, -8}, {125, 200}},
         "record 124 (web plate thickness) = -8 must be greater than 0"},
        {"backing plates without records", "extended_endplate_ec3.dat", {{9, 1}},
         "needs: 122 (backing plate thickness), 123 (backing plate fy), 178 (backing plate height), "
         "268 (backing plate width)"},
        {"backing plate thickness 0", "extended_endplate_ec3.dat",
         {{9, 1}, {122, 0}, {123, 235}, {178, 250}, {268, 60}},
         "record 122 (backing plate thickness) = 0 must be greater than 0"},
        {"backing plate thickness below 0", "extended_endplate_ec3.dat",
         {{9, 1}, {122, -10}, {123, 235}, {178, 250}, {268, 60}},
         "record 122 (backing plate thickness) = -10 must be greater than 0"},
        {"pitch 0 before a row", "flush_endplate_ec3.dat", {{58, 0}},
         "record 58 (end plate pitch 1) = 0 must be greater than 0"},
        {"pitch below 0", "flush_endplate_ec3.dat", {{58, -70}},
         "record 58 (end plate pitch 1) = -70 must be greater than 0"},
        {"last pitch below 0", "extended_endplate_ec3.dat", {{59, -90}},
         "record 59 (end plate pitch 2) = -90 must be greater than 0"},
        {"cleat pitch below 0", "flange_cleats_ec3.dat", {{83, -60}},
         "record 83 (top cleat pitch) = -60 must be greater than 0"},
        {"bolt row at the plate's edge", "flush_endplate_ec3.dat", {{57, 0}},
         "record 57 (end plate e1) = 0 must be greater than 0"},
        {"last pitch 0 ends the rows", "extended_endplate_ec3.dat", {{59, 0}}, ""},
        // The end plate's extension stiffener (record 174 = 1) and the additional
        // stiffeners (record 181: 1 column, 2 both, 3 end-plate side).
        {"extension stiffener without records", "extended_endplate_ec3.dat", {{174, 1}},
         "needs: 175 (end plate stiffener thickness), 176 (end plate stiffener weld throat)"},
        {"extension stiffener thickness 0", "extended_endplate_ec3.dat", {{174, 1}, {175, 0}, {176, 5}},
         "record 175 (end plate stiffener thickness) = 0 must be greater than 0"},
        {"extension stiffener throat below 0", "extended_endplate_ec3.dat", {{174, 1}, {175, 10}, {176, -5}},
         "record 176 (end plate stiffener weld throat) = -5 must be greater than 0"},
        {"column stiffeners without records", "extended_endplate_ec3.dat", {{181, 1}},
         "needs: 182 (column stiffener thickness), 183 (column stiffener weld throat), "
         "184 (column stiffener distance)"},
        {"column stiffener thickness 0", "extended_endplate_ec3.dat", {{181, 1}, {182, 0}, {183, 5}, {184, 250}},
         "record 182 (column stiffener thickness) = 0 must be greater than 0"},
        {"column stiffener throat below 0", "extended_endplate_ec3.dat", {{181, 2}, {182, 10}, {183, -5}, {184, 250},
         {193, 10}, {194, 5}, {195, 250}}, "record 183 (column stiffener weld throat) = -5 must be greater than 0"},
        {"column stiffener at no distance", "extended_endplate_ec3.dat", {{181, 1}, {182, 10}, {183, 5}, {184, 0}},
         "record 184 (column stiffener distance) = 0 must be greater than 0"},
        {"column stiffener pitch 0 before a stiffener", "extended_endplate_ec3.dat",
         {{181, 1}, {182, 10}, {183, 5}, {184, 250}, {185, 0}, {186, 60}},
         "record 185 (column stiffener distance) = 0 must be greater than 0"},
        {"end plate side stiffeners without records", "extended_endplate_ec3.dat", {{181, 3}},
         "needs: 193 (end plate side stiffener thickness), 194 (end plate side stiffener weld throat), "
         "195 (end plate side stiffener distance)"},
        {"end plate side stiffener thickness below 0", "extended_endplate_ec3.dat",
         {{181, 3}, {193, -10}, {194, 5}, {195, 250}},
         "record 193 (end plate side stiffener thickness) = -10 must be greater than 0"},
        {"end plate side stiffener pitch below 0", "extended_endplate_ec3.dat",
         {{181, 3}, {193, 10}, {194, 5}, {195, 250}, {196, -40}},
         "record 196 (end plate side stiffener distance) = -40 must be greater than 0"},
        {"column stiffener between rows 2 and 3", "extended_endplate_ec3.dat",
         {{181, 1}, {182, 10}, {183, 5}, {184, 250}}, ""},
        {"no end plate, no stiffeners on its side", "welded_ec3.dat", {{181, 3}}, ""},
        {"no end plate, no extension stiffener", "welded_ec3.dat", {{174, 1}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders s;
        std::filesystem::create_directories(s.work);
        const int result = calculateChanged(s, c.example, c.records);
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        if (*c.said == '\0') {
            EXPECT_EQ(result, 1) << protocol;
            continue;
        }
        EXPECT_EQ(result, 0);
        const bool missing = std::string_view(c.name).ends_with("without records");
        EXPECT_NE(protocol.find(missing ? std::string(incomplete) : std::string(" 1   Data error: ")), std::string::npos)
            << protocol;
        EXPECT_NE(protocol.find(c.said), std::string::npos) << protocol;
        EXPECT_FALSE(std::filesystem::exists(s.work + "RESULTS1.OUT"));
    }
}

// The end plate's bolts keep the design code's least distances (EN 1993-1-8 and ENV
// 1993-1-1, as DIN 18800-1: 1.2 d0 from an edge, 2.2 d0 between rows), and two rows are
// never closer than their washers. The extended end plate (490 x 200, holes d0 = 22 mm
// of record 132, washers of 37 mm of record 141; rows at e1 = 50 and pitches 100 and 90,
// the columns e = 50 from the side edges). By hand:
//   1.2 d0 = 26.4 mm; 2.2 d0 = 48.4 mm, above the washers' 37 mm (with washers of 50 mm,
//   record 141 = 50, their 50 mm governs).
// Each least 0.01 mm short, met and passed: a pitch (record 59; the reported 24 mm, where
// two nuts of 30 mm cannot sit, and 22, holes touching), the first row below the plate's
// top (57, the second row kept at 150), the columns from the sides (55), the last row
// above the lower edge: a fourth row 260 below the third (record 60) lies at 500, clear
// below the beam's lower flange (460 + 8 sqrt2 + 11 = 482.31), and the plate reaches
// 500 + 26.4 = 526.4 (record 49); a hole d0 <= 26.39 / 1.2 = 21.99 would clear it too,
// but it is tighter than the M20's standard hole of 22, and is not offered. The gauge of two holes that overlap (200 - 2 x 89.1 =
// 21.8 < 22) stays refused as such. Met, the bearing factor of the pitch 48.4 is
// 48.4 / 66 - 0.25 = 0.4833: no factor below 0 is printed.
TEST_F(BadInputFile, BoltsKeepTheCodesLeastDistances)
{
    const std::string pitch = " lies below the least pitch of two bolt rows, 2.2 d0 = 48.4 mm: their holes, "
                              "or the washers the wrench turns, come too close.";
    const std::string edge = " lies below 1.2 d0 = 26.4 mm (d0: record 132): the hole lies too near the edge of "
                             "the end plate.";
    // The first row moved up to e1, the second kept where it is (e1 + p1 = 150).
    const auto firstRow = [](double e1) { return std::map<int, double>{{57, e1}, {58, 150 - e1}}; };
    const auto lastRow = [](double depth) { return std::map<int, double>{{60, 260}, {49, depth}}; };
    const struct Case {
        const char* name;
        std::map<int, double> records;  // each in place of the example's line
        std::string said;               // "" for a joint the bolts do not refuse
    } cases[] = {
        {"pitch of the report, 24", {{59, 24}}, "Data error: record 59 (end plate pitch 2) = 24 mm" + pitch},
        {"holes touching, 22", {{59, 22}}, "Data error: record 59 (end plate pitch 2) = 22 mm" + pitch},
        {"pitch 0.01 short of 2.2 d0", {{59, 48.39}}, "Data error: record 59 (end plate pitch 2) = 48.39 mm" + pitch},
        {"pitch 2.2 d0", {{59, 48.4}}, ""},
        {"pitch 0.1 beyond 2.2 d0", {{59, 48.5}}, ""},
        {"pitch 0.01 short of washers of 50", {{141, 50}, {59, 49.99}},
         "Data error: record 59 (end plate pitch 2) = 49.99 mm lies below the least pitch of two bolt rows, the "
         "washers' diameter = 50 mm:"},
        {"pitch of washers of 50", {{141, 50}, {59, 50}}, ""},
        {"first row 0.01 short of 1.2 d0", firstRow(26.39), "Data error: record 57 (end plate e1) = 26.39 mm" + edge},
        {"first row 1.2 d0", firstRow(26.4), ""},
        {"columns 0.01 short of 1.2 d0", {{55, 26.39}},
         "Data error: record 55 (end plate edge distance e) = 26.39 mm" + edge},
        {"columns 1.2 d0", {{55, 26.4}}, ""},
        {"last row 0.01 short of 1.2 d0", lastRow(526.39),
         "Data error: records 49, 57 to 60 leave 26.39 mm below the last bolt row, below 1.2 d0 = 26.4 mm (d0: "
         "record 132): the hole lies too near the edge of the end plate.\n 1   Typed, any of these calculates: "
         "record 49 (end plate depth) at least 526.4 mm."},
        {"last row 1.2 d0", lastRow(526.4), ""},
        {"gauge 0.2 short of d0", {{55, 89.1}},
         "Data error: records 50, 55 give the bolt columns a gauge w = 21.8 mm, below d0 = 22 mm (record 132): the "
         "holes of two bolts overlap."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders s;
        std::filesystem::create_directories(s.work);
        const int result = calculateChanged(s, "extended_endplate_ec3.dat", c.records);
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        if (!c.said.empty()) {
            EXPECT_EQ(result, 0);
            EXPECT_NE(protocol.find(" 1   " + c.said), std::string::npos) << protocol;
            EXPECT_FALSE(std::filesystem::exists(s.work + "RESULTS1.OUT"));
            continue;
        }
        EXPECT_EQ(result, 1) << protocol;
        // Every bearing factor of the note is at least 0.
        for (const std::string& l : readLinesOf(s.work + "CALCNOTE1.OUT")) {
            if (l.find("ALPHA") == std::string::npos && l.find("(3d0)") == std::string::npos)
                continue;
            EXPECT_EQ(l.find('-', l.find('=')), std::string::npos) << l;
        }
        if (c.records.contains(59) && c.records.at(59) == 48.4) {
            EXPECT_NE(readAll(s.work + "CALCNOTE1.OUT").find("p1/(3d0)-0.25 =        0.48"), std::string::npos);
        }
    }
}

// A bolt row beside a beam flange whose hole reaches into the flange's weld is no joint:
// the hole's centre must lie a·√2 + d0/2 from the flange's face. By hand, with d0 = 22
// (record 132) and the flange throats a = 8 (record 120; 209 not given takes it):
//   a·√2 + d0/2 = 11.3137 + 11 = 22.3137 mm.
// Extended end plate (490 deep, 100 above the beam IPE 360, tf = 12.7; rows at 50, 150,
// 240): the upper flange's lower face lies 100 + 12.7 = 112.7 below the plate's top, so
// row 2 needs 50 + p1 >= 112.7 + 22.3137: p1 (record 58) >= 85.0137, printed 85.02 (up).
// The lower flange's upper face lies 100 + 360 - 12.7 = 447.3 below the top, so row 3
// needs 150 + p2 <= 447.3 - 22.3137: p2 (record 59) <= 274.9863, printed 274.98 (down).
// Flush end plate (10 above the beam IPE 300, tf = 10.7, a = 6; rows at 60, 130, 270):
// a·√2 + d0/2 = 8.4853 + 11 = 19.4853, row 1 needs e1 (record 57) >= 10 + 10.7 + 19.4853
// = 40.1853, printed 40.19. Each least 0.1 mm short, one hundredth short, met as printed
// and 0.1 mm beyond. Under the negative moment alone the library calculates the joint
// turned upside down: the refusal still names the file's row, record and bound. Today
// row 2 at p1 = 65 gave m2 = 115 - 112.7 - 0.8 x 11.3137 = -6.75 mm and a resistance.
TEST_F(BadInputFile, RowsWhoseHolesReachAFlangeWeldAreRefused)
{
    const std::string upper = "places bolt row 2 with its hole in the weld of the upper flange: at least 85.02 mm; "
                              "its centre a*sqrt(2) + d0/2 = 22.31 mm below it (a = 8 mm).";
    const std::string lower = "places bolt row 3 with its hole in the weld of the lower flange: at most 274.98 mm; "
                              "its centre a*sqrt(2) + d0/2 = 22.31 mm above it (a = 8 mm).";
    // The reader refuses these, with the values that clear them (a hole of d0 <= 2 (40.09 -
    // 10 - 10.7 - 8.4853) = 21.81 would too, but it is tighter than the M20's standard hole
    // of 22, and is not offered): the weld's throat no larger than the row's centre leaves it, 40.09 - (10 +
    // 10.7) = 19.39 from the flange's face: a <= (19.39 - 11) / 1.41421 = 5.9326, down
    // 5.93 (at 40.18: 19.48, 5.9963, down 5.99); the plate up (ep <= 40.09 - 10.7 -
    // 19.4853 = 9.9047, down 9.9; at 40.18 9.9947, down 9.99); or the flush plate's row 1
    // moved down (e1 >= 40.19), which keeps row 2 at 130 with pitch 1 = 130 - 40.19 = 89.81.
    const auto flush = [](const std::string& throat, const std::string& ep) {
        return "places bolt row 1 with its hole in the weld of the upper flange: at least 40.19 mm; its centre "
               "a*sqrt(2) + d0/2 = 19.49 mm below it (a = 6 mm).\n 1   Typed, any of these calculates: record 120 "
               "(flange 1 weld throat) at most " + throat +
               " mm; record 52 (end plate projection ep) at most " + ep +
               " mm; record 57 (end plate e1) at least 40.19 mm together with record 58 (end plate pitch 1) at "
               "most 89.81 mm.";
    };
    // Row 2 moved, row 3 kept at 240; row 1 of the flush plate moved, row 2 kept at 130.
    const auto row2 = [](double p1) { return std::map<int, double>{{58, p1}, {59, 190 - p1}}; };
    const auto row3 = [](double p2) { return std::map<int, double>{{59, p2}}; };
    const auto flushRow1 = [](double e1) { return std::map<int, double>{{57, e1}, {58, 130 - e1}}; };
    const struct Case {
        const char* name;
        const char* example;
        const char* sign;  // *MOMENTSIGN=
        std::map<int, double> records;
        std::string said;  // the refusal after "record NN (...) = V mm "; "" calculated
    } cases[] = {
        {"row 2 in the flange, m2 below 0", "extended_endplate_ec3.dat", "1", row2(65),
         "58 (end plate pitch 1) = 65 mm " + upper},
        {"row 2 0.1 short", "extended_endplate_ec3.dat", "1", row2(84.92), "58 (end plate pitch 1) = 84.92 mm " + upper},
        {"row 2 0.01 short", "extended_endplate_ec3.dat", "1", row2(85.01), "58 (end plate pitch 1) = 85.01 mm " + upper},
        {"row 2 at the least", "extended_endplate_ec3.dat", "1", row2(85.02), ""},
        {"row 2 0.1 beyond", "extended_endplate_ec3.dat", "1", row2(85.12), ""},
        {"row 3 0.1 short", "extended_endplate_ec3.dat", "1", row3(275.09),
         "59 (end plate pitch 2) = 275.09 mm " + lower},
        {"row 3 0.01 short", "extended_endplate_ec3.dat", "1", row3(274.99),
         "59 (end plate pitch 2) = 274.99 mm " + lower},
        {"row 3 at the least", "extended_endplate_ec3.dat", "1", row3(274.98), ""},
        {"row 3 0.1 beyond", "extended_endplate_ec3.dat", "1", row3(274.88), ""},
        {"negative moment, row 3 short", "extended_endplate_ec3.dat", "2", row3(274.99),
         "59 (end plate pitch 2) = 274.99 mm " + lower},
        {"negative moment, row 3 at the least", "extended_endplate_ec3.dat", "2", row3(274.98), ""},
        {"negative moment, row 2 short", "extended_endplate_ec3.dat", "2", row2(84.92),
         "58 (end plate pitch 1) = 84.92 mm " + upper},
        {"negative moment, row 2 at the least", "extended_endplate_ec3.dat", "2", row2(85.02), ""},
        // Clean as given, refused turned upside down: the both-signs plate (560 deep, e_p
        // 100, rows 50, 150, 410, 510) on a beam 180 deep gives e_p = 560 - 180 - 100 =
        // 280, and the turned row 2 at 150 lies 142.7 above the face 292.7 of the flange
        // it belongs below. Row 3 as given: p2 at most 260 - (22.3137 + 142.7) = 94.9863.
        {"negative moment, the beam 180 deep", "both_signs_ec3.dat", "2", {{20, 180}},
         "59 (end plate pitch 2) = 260 mm places bolt row 3 with its hole in the weld of the lower flange: at most "
         "94.98 mm; its centre a*sqrt(2) + d0/2 = 22.31 mm above it (a = 8 mm)."},
        {"negative moment, the beam 180 deep, p2 at its bound", "both_signs_ec3.dat", "2", {{20, 180}, {59, 94.98}},
         ""},
        {"flush row 1 0.1 short", "flush_endplate_ec3.dat", "1", flushRow1(40.09),
         "57 (end plate e1) = 40.09 mm " + flush("5.93", "9.9")},
        {"flush row 1 0.01 short", "flush_endplate_ec3.dat", "1", flushRow1(40.18),
         "57 (end plate e1) = 40.18 mm " + flush("5.99", "9.99")},
        {"flush row 1 at the least", "flush_endplate_ec3.dat", "1", flushRow1(40.19), ""},
        {"flush row 1 0.1 beyond", "flush_endplate_ec3.dat", "1", flushRow1(40.29), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders s;
        std::filesystem::create_directories(s.work);
        const int result = calculateChanged(s, c.example, c.records, c.sign);
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        if (!c.said.empty()) {
            expectRefused(s, result, protocol, c.said);
            continue;
        }
        EXPECT_EQ(result, 1) << protocol;
        EXPECT_EQ(protocol.find("the weld of the"), std::string::npos) << protocol;
        // Every m2 of the note is the hole's least at least: 22.3137 - 0.8 x 11.3137 =
        // 13.26 mm beside the extended plate's flanges, 19.4853 - 0.8 x 8.4853 = 12.70 mm
        // beside the flush plate's.
        const double leastM2 = std::string(c.example).starts_with("flush") ? 12.70 : 13.26;
        int m2Lines = 0;
        for (const char* note : {"CALCNOTE1.OUT", "CALCNOTE2.OUT"}) {
            if (!std::filesystem::exists(s.work + note))
                continue;
            for (const std::string& l : readLinesOf(s.work + note)) {
                const auto at = l.find("m2     =");
                if (at == std::string::npos)
                    continue;
                ++m2Lines;
                EXPECT_GE(std::strtod(l.c_str() + at + 8, nullptr), leastM2 - 0.005) << l;
            }
        }
        EXPECT_GT(m2Lines, 0);
    }
}

// A bolt row on the column flange whose hole reaches into the weld of a column web
// stiffener, or into the stiffener, is no joint either: the hole's centre must lie
// t_s/2 + a_s·√2 + d0/2 from the stiffener's mid-plane, where the stiffener reaches the
// bolts across the flange. The extended end plate (IPE 360 to HEB 300, plate top 100
// above the beam, rows 50, 150, 240 below it) with stiffeners code 5, b_s = 140 (record
// 128), a_s = 5 (129), t_s = 10 (130), d0 = 22. By hand:
//   lever arms h = 360 - 12.7/2 + 100 - 50 = 403.65, then 303.65 and 213.65 mm;
//   t_s/2 + a_s·√2 + d0/2 = 5 + 7.0711 + 11 = 23.0711 mm;
//   row 2 keeps the tension stiffener (d_s, record 127) off 303.65 ± 23.0711 =
//   280.5789 .. 326.7211: at most 280.57 (down) or at least 326.73 (up).
//   c = |h2 - d_s| - t_s/2: d_s = 290 gives 8.65 (m2 = 8.65 - 0.8 x 7.0711 = 2.99 mm,
//   calculated before to 135.0 kNm), 300 gives -1.35 and 305 -3.65 (the stiffener runs
//   through the hole); 347.3, opposite the tension flange, 38.65 from row 2, 51.35 from
//   row 1. Across the flange: gauge w = 200 - 2 x 50 = 100, the hole's inner edge 50 - 11
//   = 39 from the web's centre; b_s = 140 reaches 11/2 + 140 = 145.5, b_s = 30 only 35.5.
// The compression stiffener (at the lower flange's centre, level 0) with t_s = 30: 15 +
// 7.0711 + 11 = 33.0711; p2 (record 59) = 272 puts row 3 at 303.65 - 272 = 31.65, in its
// weld: p2 <= 272 - (33.0711 - 31.65) = 270.5789, printed 270.57 (the beam flange's own
// limit, 274.98, lies beyond). Under the negative moment alone the same rows are refused.
// With a haunch (code 1, 200 deep, 600 long, flange 12.7; plate 690 deep, stiffeners
// code 20) the lever arms start at the haunch flange's centre: θ = atan(200/600), 360 +
// 200 - 12.7/(2 cos θ) + 100 - 50 = 603.3065, row 2 at 503.3065: d_s at most 480.2354
// (480.23) or at least 526.3776 (526.38); d_s = 560 lies 56.69 from it.
TEST_F(BadInputFile, RowsInAColumnStiffenersWeldAreRefused)
{
    const std::string tension = "127 (stiffener distance ds) = %s mm places the column's tension stiffener with its "
                                "weld on the hole of bolt row 2: at most 280.57 mm or at least 326.73 mm; hole centre "
                                "t_s/2 + a_s*sqrt(2) + d0/2 = 23.07 mm off its mid-plane (t_s, a_s = 10 mm, 5 mm).";
    const std::string compression = "59 (end plate pitch 2) = 272 mm places bolt row 3 with its hole in the weld of the "
                                    "column's compression stiffener: at most 270.57 mm; hole centre t_s/2 + "
                                    "a_s*sqrt(2) + d0/2 = 33.07 mm off its mid-plane (t_s, a_s = 30 mm, 5 mm).";
    const auto stiffeners = [](int code, double ds, double bs = 140, double ts = 10) {
        return std::map<int, double>{{11, code}, {127, ds}, {128, bs}, {129, 5}, {130, ts}};
    };
    const auto with = [](std::map<int, double> m, int n, double v) {
        m[n] = v;
        return m;
    };
    const auto haunched = [&stiffeners](double ds) {
        std::map<int, double> m = stiffeners(20, ds);
        const std::map<int, double> haunch{{15, 1},     {162, 200}, {163, 600}, {164, 8}, {165, 12.7},
                                           {166, 170}, {167, 235}, {168, 360}, {49, 690}};
        m.insert(haunch.begin(), haunch.end());
        return m;
    };
    const auto tensionSaid = [&tension](const char* ds) {
        std::string said = tension;
        return said.replace(said.find("%s"), 2, ds);
    };
    const struct Case {
        const char* name;
        const char* sign;  // *MOMENTSIGN=
        std::map<int, double> records;
        std::string said;  // the refusal after "record "; "" calculated
    } cases[] = {
        {"opposite the tension flange", "1", stiffeners(5, 347.3), ""},
        {"washer and hole of row 2 in the weld", "1", stiffeners(5, 290), tensionSaid("290")},
        {"through the hole of row 2", "1", stiffeners(5, 300), tensionSaid("300")},
        {"through the hole of row 2, above its centre", "1", stiffeners(5, 305), tensionSaid("305")},
        {"at the bound below", "1", stiffeners(5, 280.57), ""},
        {"0.01 beyond the bound below", "1", stiffeners(5, 280.58), tensionSaid("280.58")},
        {"0.01 short of the bound above", "1", stiffeners(5, 326.72), tensionSaid("326.72")},
        {"at the bound above", "1", stiffeners(5, 326.73), ""},
        {"tension stiffener alone (code 2)", "1", stiffeners(2, 290), tensionSaid("290")},
        {"a narrow stiffener beside the gauge", "1", stiffeners(5, 290, 30), ""},
        {"negative moment, in the weld", "2", stiffeners(5, 290), tensionSaid("290")},
        {"negative moment, opposite the flange", "2", stiffeners(5, 347.3), ""},
        {"row 3 in the compression stiffener's weld", "1", with(stiffeners(5, 347.3, 140, 30), 59, 272),
         compression},
        {"compression stiffener alone (code 1)", "1", with(stiffeners(1, 0, 140, 30), 59, 272), compression},
        {"row 3 at the compression stiffener's bound", "1", with(stiffeners(5, 347.3, 140, 30), 59, 270.57), ""},
        {"negative moment, row 3 in the weld", "2", with(stiffeners(5, 347.3, 140, 30), 59, 272), compression},
        {"haunch, row 2 in the weld", "1", haunched(500),
         "127 (stiffener distance ds) = 500 mm places the column's tension stiffener with its weld on the hole of "
         "bolt row 2: at most 480.23 mm or at least 526.38 mm;"},
        {"haunch, clear of the rows", "1", haunched(560), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders s;
        std::filesystem::create_directories(s.work);
        const int result = calculateChanged(s, "extended_endplate_ec3.dat", c.records, c.sign);
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        if (!c.said.empty()) {
            expectRefused(s, result, protocol, c.said);
            continue;
        }
        EXPECT_EQ(result, 1) << protocol;
        EXPECT_EQ(protocol.find("stiffener"), std::string::npos) << protocol;
        // Beside a stiffener that reaches the bolts, every m2 of the note is the hole's
        // least at least: 0.2 x 7.0711 + 11 = 12.41 mm (the plate's own rows keep 13.26).
        if (c.records.at(128) < 39 - 5.5)
            continue;
        for (const char* note : {"CALCNOTE1.OUT", "CALCNOTE2.OUT"}) {
            if (!std::filesystem::exists(s.work + note))
                continue;
            for (const std::string& l : readLinesOf(s.work + note)) {
                if (const auto at = l.find("m2     ="); at != std::string::npos) {
                    EXPECT_GE(std::strtod(l.c_str() + at + 8, nullptr), 12.41 - 0.005) << l;
                }
            }
        }
    }
}

// Flange cleats hold their rows in the column flange by the same rule: the top cleat's
// leg on the column (bolts in tension, d0 = 22, gauge record 75 = 100) and the bottom
// cleat's. The flange-cleat example (IPE 360, t1 = 12.7; cleats L1 = 120, row 55 from the
// leg's end, records 77 and 101; bottom cleat's leg under the beam t_cb = 15) with
// stiffeners code 5, b_s = 100, a_s = 5, t_s = 10. By hand:
//   centre of compression c = (12.7 + 15)/2 = 13.85 below the beam flange's centre;
//   top cleat's row h = 360 - 12.7/2 + (120 - 55) + 13.85 = 432.5;
//   bottom cleat's row h = 13.85 - 12.7/2 - (120 - 101) = 7.5 - 120 + e_b;
//   t_s/2 + a_s·√2 + d0/2 = 5 + 7.0711 + 11 = 23.0711: the tension stiffener clear at
//   d_s <= 409.4289 (409.42) or d_s >= 455.5711 (455.58); across the flange 50 - 11 = 39
//   from the web's centre, reached by 11/2 + 100 = 105.5, not by 11/2 + 30 = 35.5.
//   e_b = 55 (the example's own) puts the bottom row at -57.5. Clear of its own leg's
//   root (t + r + d0/2 = 15 + 16 + 11 = 42 from the heel) it lies 34.5 below the beam at
//   least, clear of the compression stiffener's weld; a bottom cleat of legs 5 thick and
//   root 5 keeps its row only 5 + 5 + 11 = 21 from the heel, and its centre of
//   compression lies (12.7 + 5)/2 = 8.85 below the flange's centre: e_b = 99 puts the row
//   at 2.5 - 120 + 99 = -18.5, in the stiffener's weld: it moves down 23.0711 - 18.5 =
//   4.5711, e_b <= 94.4289 (94.42).
TEST_F(BadInputFile, CleatRowsInAColumnStiffenersWeldAreRefused)
{
    const std::string tension = "127 (stiffener distance ds) = %s mm places the column's tension stiffener with its "
                                "weld on the hole of the top flange cleat's bolt row on the column: at most 409.42 mm "
                                "or at least 455.58 mm; hole centre t_s/2 + a_s*sqrt(2) + d0/2 = 23.07 mm off its "
                                "mid-plane (t_s, a_s = 10 mm, 5 mm).";
    const auto tensionSaid = [&tension](const char* ds) {
        std::string said = tension;
        return said.replace(said.find("%s"), 2, ds);
    };
    const auto stiffeners = [](int code, double ds, double bs = 100) {
        return std::map<int, double>{{11, code}, {127, ds}, {128, bs}, {129, 5}, {130, 10}};
    };
    // The bottom cleat's legs 5 thick, its root 5, its row e_b from its leg's end.
    const auto thin = [](std::map<int, double> m, double eb) {
        m[97] = 5;
        m[98] = 5;
        m[101] = eb;
        return m;
    };
    const struct Case {
        const char* name;
        std::map<int, double> records;
        std::string said;             // the refusal after "record "; "" calculated
        const char* sign = nullptr;   // *MOMENTSIGN=, the example's own where null
    } cases[] = {
        {"through the top cleat's hole", stiffeners(5, 432.5), tensionSaid("432.5")},
        {"negative moment, through the top cleat's hole", stiffeners(5, 432.5), tensionSaid("432.5"), "2"},
        {"washer of the top cleat's row in the weld", stiffeners(5, 420), tensionSaid("420")},
        {"tension stiffener alone (code 2)", stiffeners(2, 432.5), tensionSaid("432.5")},
        {"at the bound below", stiffeners(5, 409.42), ""},
        {"0.01 beyond the bound below", stiffeners(5, 409.43), tensionSaid("409.43")},
        {"0.01 short of the bound above", stiffeners(5, 455.57), tensionSaid("455.57")},
        {"at the bound above", stiffeners(5, 455.58), ""},
        {"a narrow stiffener beside the gauge", stiffeners(5, 432.5, 30), ""},
        {"bottom cleat's row in the compression stiffener's weld", thin(stiffeners(5, 380), 99),
         "101 (bottom cleat end distance on the column) = 99 mm places the bottom flange cleat's bolt row on the "
         "column with its hole in the weld of the column's compression stiffener: at most 94.42 mm; hole centre "
         "t_s/2 + a_s*sqrt(2) + d0/2 = 23.07 mm off its mid-plane (t_s, a_s = 10 mm, 5 mm)."},
        {"bottom cleat's row at the compression stiffener's bound", thin(stiffeners(1, 0), 94.42), ""},
        {"bottom cleat's row 0.01 beyond the bound", thin(stiffeners(1, 0), 94.43),
         "101 (bottom cleat end distance on the column) = 94.43 mm places the bottom flange cleat's bolt row on the "
         "column with its hole in the weld of the column's compression stiffener: at most 94.42 mm;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStiffenerVerdict("flange_cleats_ec3.dat", c.records, c.sign, c.said);
    }
}

// A stiffener layout belongs to a joint with a haunch (codes 15 to 27 in the one layout
// table) or to one without (1 to 14): of the other joint it describes stiffeners that are
// not there. The welded example with stiffeners (d_s = 347.3 opposite the tension flange,
// b 140, a 5, t 13) calculates with layout 1 and is refused with 15 and 16, naming both
// records and the codes that fit; the extended end plate on a haunch (200 deep, 600 long,
// the plate 690 deep) calculates with layout 20 and is refused with 5.
TEST_F(BadInputFile, StiffenerLayoutsOnlyWithTheHaunchTheyBelongTo)
{
    const std::map<int, double> stiffeners{{127, 347.3}, {128, 140}, {129, 5}, {130, 13}};
    const auto layout = [&stiffeners](int code, bool haunch) {
        std::map<int, double> m = stiffeners;
        m[11] = code;
        if (haunch)
            m.insert({{15, 1}, {162, 200}, {163, 600}, {164, 8}, {165, 12.7}, {166, 170}, {167, 235}, {49, 690}});
        return m;
    };
    const std::string withHaunch = "11 (stiffeners) = %s is a stiffener layout of a joint with a haunch, and record "
                                   "15 (haunch) = 0 gives none: record 11 from 1 to 14, or a haunch.";
    const auto said = [](std::string text, const char* code) { return text.replace(text.find("%s"), 2, code); };
    const struct Case {
        const char* name;
        const char* example;
        std::map<int, double> records;
        std::string said;  // after "record "; "" calculated
    } cases[] = {
        {"compression stiffener without a haunch", "welded_ec3.dat", layout(1, false), ""},
        {"layout 15 without a haunch", "welded_ec3.dat", layout(15, false), said(withHaunch, "15")},
        {"layout 16 without a haunch", "welded_ec3.dat", layout(16, false), said(withHaunch, "16")},
        {"layout 20 on a haunch", "extended_endplate_ec3.dat", layout(20, true), ""},
        {"layout 5 on a haunch", "extended_endplate_ec3.dat", layout(5, true),
         "11 (stiffeners) = 5 is a stiffener layout of a joint without a haunch, and record 15 (haunch) = 1 "
         "gives one: record 11 from 15 to 27, or record 15 = 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStiffenerVerdict(c.example, c.records, nullptr, c.said);
    }
}

// The tension stiffener beside the compression stiffener of the same layout: both plates
// welded to the web and the flanges, their mid-planes at least t_s + 2 a_s*sqrt(2) apart
// (the welds' toes meeting). The extended end plate with layout 5, t_s = 13, a_s = 5:
// 13 + 14.1421 = 27.1421, at least 27.15 mm (its rows at 403.65, 303.65, 213.65 lie far
// above); layout 2 has no compression stiffener to meet.
TEST_F(BadInputFile, TensionStiffenerKeepsClearOfTheCompressionStiffener)
{
    const auto stiffeners = [](int code, double ds) {
        return std::map<int, double>{{11, code}, {127, ds}, {128, 140}, {129, 5}, {130, 13}};
    };
    const std::string said = "127 (stiffener distance ds) = 27.14 mm places the column's tension stiffener with its "
                             "weld on the weld of the column's compression stiffener: at least 27.15 mm; mid-planes "
                             "t_s + 2 a_s*sqrt(2) = 27.14 mm apart (t_s, a_s = 13 mm, 5 mm).";
    expectStiffenerVerdict("extended_endplate_ec3.dat", stiffeners(5, 27.14), nullptr, said);
    expectStiffenerVerdict("extended_endplate_ec3.dat", stiffeners(5, 20), nullptr,
                           "127 (stiffener distance ds) = 20 mm places the column's tension stiffener with its weld "
                           "on the weld of the column's compression stiffener: at least 27.15 mm;");
    expectStiffenerVerdict("extended_endplate_ec3.dat", stiffeners(5, 27.15), nullptr, "");
    expectStiffenerVerdict("extended_endplate_ec3.dat", stiffeners(2, 20), nullptr, "");
}

// The additional column stiffeners of the list (record 181 = 1) keep the same distance
// from the end plate's rows; the list gives no width, so each reaches the bolts. The
// extended end plate of the test above (rows at 403.65, 303.65 and 213.65 mm), t = 10
// (record 182), a = 5 (183), d0 = 22: 5 + 7.0711 + 11 = 23.0711 mm. By hand:
//   the first at 184 = 300 lies 3.65 from row 2: clear at most 303.65 - 23.0711 =
//   280.5789 (280.57) or at least 326.7211 (326.73);
//   the first at 347.3 (43.65 below row 1, 56.35 above row 2), the second 185 = 130
//   below it at 217.3, 3.65 from row 3 (213.65 ± 23.0711 = 190.5789 .. 236.7211): its
//   distance at most 347.3 - 236.7211 = 110.5789 (110.57) or at least 347.3 - 190.5789
//   = 156.7211 (156.73).
TEST_F(BadInputFile, ListedColumnStiffenersOnARowAreRefused)
{
    const std::string first = "184 (column stiffener distance) = %s mm places additional column stiffener 1 with its "
                              "weld on the hole of bolt row 2: at most 280.57 mm or at least 326.73 mm; hole centre "
                              "t_s/2 + a_s*sqrt(2) + d0/2 = 23.07 mm off its mid-plane (t_s, a_s = 10 mm, 5 mm).";
    const std::string second = "185 (column stiffener distance) = %s mm places additional column stiffener 2 with "
                               "its weld on the hole of bolt row 3: at most 110.57 mm or at least 156.73 mm;";
    const auto said = [](std::string text, const char* value) { return text.replace(text.find("%s"), 2, value); };
    const auto listed = [](double x1, double p2 = 0) {
        std::map<int, double> m{{181, 1}, {182, 10}, {183, 5}, {184, x1}};
        if (p2 > 0)
            m[185] = p2;
        return m;
    };
    const struct Case {
        const char* name;
        std::map<int, double> records;
        std::string said;  // the refusal after "record "; "" calculated
    } cases[] = {
        {"the first through row 2's hole", listed(300), said(first, "300")},
        {"the first at its bound below", listed(280.57), ""},
        {"the first 0.01 beyond it", listed(280.58), said(first, "280.58")},
        {"the first at its bound above", listed(326.73), ""},
        {"the second through row 3's hole", listed(347.3, 130), said(second, "130")},
        {"the second at its bound below row 3", listed(347.3, 156.73), ""},
        {"the second 0.01 short of it", listed(347.3, 156.72), said(second, "156.72")},
        {"the second at its bound above row 3", listed(347.3, 110.57), ""},
        {"the second 0.01 beyond it", listed(347.3, 110.58), said(second, "110.58")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStiffenerVerdict("extended_endplate_ec3.dat", c.records, nullptr, c.said);
    }
}

// A pitch of 0 given after the end plate's last row ends its rows, as a pitch that the
// file leaves out does; the protocol says which rows the file gives, where a pitch of 0
// before a row (record 58 = 0 with 59 given) is no geometry and refused. The extended
// end plate: rows at e1 (57), then pitches 100 (58) and 90 (59).
TEST_F(BadInputFile, PitchOfZeroSaysWhichRowsTheFileGives)
{
    const struct Case {
        std::map<int, double> records;
        std::int32_t result;
        const char* said;
    } cases[] = {
        {{{59, 0}}, 1, " 2   Record 59 = 0 ends the end plate's bolt rows; rows given: 2."},
        {{{59, 0}, {60, 0}, {66, 0}}, 1, " 2   Record 59 = 0 ends the end plate's bolt rows; rows given: 2."},
        {{{60, 0}}, 1, " 2   Record 60 = 0 ends the end plate's bolt rows; rows given: 3."},
        {{{58, 0}, {59, 0}}, 1, " 2   Record 58 = 0 ends the end plate's bolt rows; rows given: 1."},
        {{{58, 0}}, 0, " 1   Data error: record 58 (end plate pitch 1) = 0 must be greater than 0."},
    };
    for (const Case& c : cases) {
        Folders s;
        std::filesystem::create_directories(s.work);
        std::vector<std::string> lines;
        for (const std::string& l : example(s)) {
            int n = 0;
            if (l.starts_with("*") || std::sscanf(l.c_str(), "%d", &n) != 1 || !c.records.contains(n))
                lines.push_back(l);
        }
        for (const auto& [n, v] : c.records)
            lines.push_back(record(n, v));
        writeLines(s.path, lines);
        EXPECT_EQ(joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size())), c.result) << c.said;
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        EXPECT_NE(protocol.find(c.said), std::string::npos) << protocol;
    }
    // Without a line of 0 the rows end where the file's pitches do, and nothing is said.
    Folders s;
    std::filesystem::create_directories(s.work);
    writeLines(s.path, example(s));
    EXPECT_EQ(joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size())), 1);
    EXPECT_EQ(readAll(s.work + "PROTOCOL.OUT").find("bolt rows; rows given"), std::string::npos);
}

// A moment joint joins I or H sections: a beam or a column written as a tube (3 RHS,
// 4 CHS, as the program's members have them) is refused with its code's range and a line
// that says why, never calculated as an H section of its walls.
TEST_F(BadInputFile, HollowMembersAreRefused)
{
    const struct {
        int record, code;
        const char* said;
    } cases[] = {
        {3, 3, " 1   Beam code out of range (record 3)."},
        {3, 4, " 1   Beam code out of range (record 3)."},
        {4, 3, " 1   Column code out of range (record 4)."},
        {4, 4, " 1   Column code out of range (record 4)."},
    };
    const std::string why = " 1   A hollow section (3 RHS, 4 CHS) is no I or H section.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        Folders s;
        std::filesystem::create_directories(s.work);
        std::vector<std::string> lines;
        for (const std::string& l : example(s)) {
            int n = 0;
            if (l.starts_with("*") || std::sscanf(l.c_str(), "%d", &n) != 1 || n != c.record)
                lines.push_back(l);
        }
        lines.push_back(record(c.record, c.code));
        writeLines(s.path, lines);
        EXPECT_EQ(joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size())), 0);
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        const auto at = protocol.find(c.said);
        ASSERT_NE(at, std::string::npos) << protocol;
        EXPECT_EQ(protocol.find(why, at), protocol.find('\n', at) + 1) << protocol;
        EXPECT_FALSE(std::filesystem::exists(s.work + "RESULTS1.OUT"));
    }
    // A code out of range that names no tube gets no such line.
    Folders s;
    std::filesystem::create_directories(s.work);
    std::vector<std::string> lines;
    for (const std::string& l : example(s)) {
        int n = 0;
        if (l.starts_with("*") || std::sscanf(l.c_str(), "%d", &n) != 1 || n != 3)
            lines.push_back(l);
    }
    lines.push_back(record(3, 5));
    writeLines(s.path, lines);
    EXPECT_EQ(joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size())), 0);
    EXPECT_EQ(readAll(s.work + "PROTOCOL.OUT").find("hollow section"), std::string::npos);
}

// The flange cleats' holes (common/cleatholes.h), on the delivered flange-cleat joint as
// a calling program hands it over, changed as the faults were found: each refused naming
// the records and values that clear it, each value typed calculates (M_j,Rd above 0),
// 0.01 mm past it is refused again. By hand (holes d0 = 22 on both legs, 1.2 d0 = 26.4):
//   gauge on the column 400 on the leg of 250 and the column of 300: at most 250 - 2 x
//   26.4 = 197.2, or the leg and the column both 400 + 52.8 = 452.8 wide;
//   column 75 wide under the gauge of 100: at least 100 + 52.8 = 152.8 (a gauge of 22.2
//   would lie in the column's web);
//   leg on the beam 37.5, or pitch 240 on the leg of 150: the first row clear of the
//   heel's root, t + r + d0/2 = 15 + 16 + 11 = 42, asks a leg of 42 + 60 + 40 = 142, or
//   42 + 240 + 40 = 322;
//   the last row's end distance (record 92) 26.4. The bottom cleat's end distance (116)
//   is taken by no step of the calculation: 0 there places none of its rows.
TEST_F(BadInputFile, FlangeCleatHolesAreRefusedWithValuesThatClearThem)
{
    const std::string gauge = "records 73, 75 place the holes of the top flange cleat's bolts on the column (b - g)/2 "
                              "= -75 mm from the edges of the leg, less than 1.2 d0 = 26.4 mm (d0 of record 132): "
                              "record 75 (top cleat gauge on the column) at most 197.2 mm, or together record 73 "
                              "(top cleat width on the column) at least 452.8 mm and record 35 (column width) at "
                              "least 452.8 mm.";
    const std::string column = "records 35, 75 place the holes of the top flange cleat's bolts on the column (b_c - "
                               "g)/2 = -12.5 mm from the edges of the column flange, less than 1.2 d0 = 26.4 mm (d0 "
                               "of record 132): record 35 (column width) at least 152.8 mm.";
    const auto heel = [](const char* distance, const char* leg) {
        return std::string("records 69, 83, 92 place the hole of the top flange cleat's first bolt row on the beam ") +
               "L2 - pitches - e_b = " + distance + " mm from the heel of the cleat, less than t + r + d0/2 = 42 mm " +
               "(records 70, 72, 147), in the other leg's root: record 69 (top cleat leg on the beam) at least " + leg +
               " mm.";
    };
    const std::string end = "record 92 (top cleat end distance) = 26.39 mm places the hole of the top flange "
                            "cleat's last bolt row on the beam 26.39 mm from the end of its leg, less than 1.2 d0 = "
                            "26.4 mm (d0 of record 147): at least 26.4 mm.";
    const struct Case {
        const char* name;
        std::map<int, double> records;
        std::string said;  // after "Data error: "; "" calculated
    } cases[] = {
        {"gauge on the column 400", {{75, 400}}, gauge},
        {"gauge at its bound", {{75, 197.2}}, ""},
        {"gauge 400 with the leg and the column it asks", {{75, 400}, {73, 452.8}, {35, 452.8}}, ""},
        {"gauge 400 with the leg alone", {{75, 400}, {73, 452.8}}, "records 35, 75 place"},
        {"gauge 0.01 past it", {{75, 197.21}}, "records 73, 75 place"},
        // (250.02 - 197.23) / 2 = 26.395, which two decimals showed as its bound, 26.4.
        {"leg and gauge 0.005 short", {{73, 250.02}, {75, 197.23}},
         "records 73, 75 place the holes of the top flange cleat's bolts on the column (b - g)/2 = 26.395 mm from the "
         "edges of the leg, less than 1.2 d0 = 26.4 mm (d0 of record 132): record 75 (top cleat gauge on the column) at "
         "most 197.22 mm, or record 73 (top cleat width on the column) at least 250.03 mm."},
        {"column 75 wide", {{35, 75}}, column},
        {"column at its bound", {{35, 152.8}}, ""},
        {"column 0.01 narrower", {{35, 152.79}}, "records 35, 75 place"},
        {"leg on the beam 37.5", {{69, 37.5}}, heel("-62.5", "142")},
        {"leg at its bound", {{69, 142}}, ""},
        {"leg 0.01 short", {{69, 141.99}}, heel("41.99", "142")},
        {"pitch 240", {{83, 240}}, heel("-130", "322")},
        {"pitch 240 on the leg it asks", {{83, 240}, {69, 322}}, ""},
        {"end distance 0.01 short", {{92, 26.39}}, end},
        {"end distance at its bound", {{92, 26.4}}, ""},
        {"bottom cleat's end distance 0", {{116, 0}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folders s;
        std::filesystem::create_directories(s.work);
        const int result = calculateChanged(s, "flange_cleats_ec3.dat", c.records);
        const std::string protocol = readAll(s.work + "PROTOCOL.OUT");
        if (!c.said.empty()) {
            EXPECT_EQ(result, 0);
            EXPECT_NE(protocol.find(" 1   Data error: " + c.said), std::string::npos) << protocol;
            EXPECT_FALSE(std::filesystem::exists(s.work + "RESULTS1.OUT"));
            continue;
        }
        EXPECT_EQ(result, 1) << protocol;
        EXPECT_EQ(protocol.find("Data error"), std::string::npos) << protocol;
        // M_j,Rd of the results file ("5  <M> kNm ...") above 0.
        for (const std::string& l : readLinesOf(s.work + "RESULTS1.OUT")) {
            if (l.starts_with("5 ")) {
                EXPECT_GT(std::strtod(l.c_str() + 1, nullptr), 0.0) << l;
            }
        }
    }
}

// The examples delivered with the program name Windows folders: put anywhere, each is
// calculated in the folder where it lies, and its protocol says where.
TEST_F(BadInputFile, ExampleCalculatesWhereItIsPut)
{
    for (const char* example : {"extended_endplate_ec3.dat", "welded_ec3.dat"}) {
        SCOPED_TRACE(example);
        Folders s;
        std::filesystem::copy_file(std::string(ZUB_SOURCE_DIR "/data/examples/moment/") + example, s.path);
        EXPECT_EQ(joint(s.path.c_str(), static_cast<std::int32_t>(s.path.size())), 1);
        const std::string protocol = readAll(s.data.dir() + "PROTOCOL.OUT");
        EXPECT_NE(protocol.find("does not exist: the data file's folder is used"), std::string::npos)
            << protocol;
        EXPECT_TRUE(std::filesystem::exists(s.data.file("RESULTS1.OUT")));
    }
}

// One call after another: an example that names a program folder missing here takes the
// library's own texts every time, also after a file whose program folder holds no
// language files (refused for that) and after a file of the right folder; each call's
// protocol and results are the first call's.
TEST_F(BadInputFile, ExampleNamingAMissingFolderCalculatedAgainTakesTheSameTexts)
{
    Folders named;
    std::filesystem::copy_file(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat", named.path);
    Folders noTexts;
    noTexts.app = noTexts.data.dir();  // exists, without language files
    writeLines(noTexts.path, example(noTexts));
    Folders right;
    writeLines(right.path, example(right));
    for (const Folders* f : {&noTexts, &right})
        std::filesystem::create_directories(f->work);

    const auto call = [&](const Folders& f) {
        return joint(f.path.c_str(), static_cast<std::int32_t>(f.path.size()));
    };
    ASSERT_EQ(call(named), 1);
    const std::string protocol = readAll(named.data.dir() + "PROTOCOL.OUT");
    const std::string results = readAll(named.data.dir() + "RESULTS1.OUT");
    EXPECT_EQ(protocol.find(" Error in "), std::string::npos) << protocol;  // no text left at its default
    for (const Folders* between : {&named, &noTexts, &named, &right, &named}) {
        const std::int32_t result = call(*between);
        if (between == &noTexts) {
            EXPECT_EQ(result, 0);
            EXPECT_NE(readAll(noTexts.work + "PROTOCOL.OUT").find("Language file missing: " + noTexts.app), std::string::npos);
        } else {
            EXPECT_EQ(result, 1);
        }
        if (between == &named) {
            EXPECT_EQ(readAll(named.data.dir() + "PROTOCOL.OUT"), protocol);
            EXPECT_EQ(readAll(named.data.dir() + "RESULTS1.OUT"), results);
        }
    }
}

}  // namespace
}  // namespace zub::moment::test

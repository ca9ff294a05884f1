// Values that no steel joint has, through the exported entry point: each is a data error
// whose protocol line names the record, never a result. And a joint whose data stay
// within those bounds but whose result does not fit its field in the results file: the
// call fails and says so, where the file showed asterisks before.
#include "momentfiles.h"

#include "engine/outfiles.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "engine/resultsrecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>

#include <dlfcn.h>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

// A value line with the value's text as written in columns 6-14.
std::string valueText(int record, const char* text)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d %9s", record, text);
    return buf;
}

struct Absurd {
    const char* example;
    int record;
    const char* value;
    const char* expect;  // part of the protocol line
};

void PrintTo(const Absurd& c, std::ostream* os) { *os << c.example << " record " << c.record << " = " << c.value; }

// The library as the main program loads it, once for these tests.
JointFn entry()
{
    static void* const handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint")) : nullptr;
}

std::int32_t calculate(const std::string& path)
{
    const JointFn joint = entry();
    EXPECT_NE(joint, nullptr) << dlerror();
    return joint ? joint(path.c_str(), static_cast<std::int32_t>(path.size())) : -1;
}

class AbsurdValue : public ::testing::TestWithParam<Absurd> {};

// The example joint with its directories here and the records in `values` written anew
// (added at the end where the example has none).
std::string prepare(const ScratchDir& work, const std::string& example, std::map<int, std::string> values)
{
    std::vector<std::string> lines;
    for (auto l : exampleLines(example, work.dir())) {
        if (!l.empty() && l[0] != '*' && l.size() >= 4)
            if (const auto v = values.find(std::atoi(l.substr(0, 4).c_str())); v != values.end()) {
                l = valueText(v->first, v->second.c_str());
                values.erase(v);
            }
        lines.push_back(l);
    }
    for (const auto& [record, value] : values)
        lines.push_back(valueText(record, value.c_str()));
    const std::string path = work.file("INPUT.DAT");
    writeLines(path, lines);
    return path;
}

TEST_P(AbsurdValue, IsADataErrorNamingItsRecord)
{
    const Absurd& c = GetParam();
    ScratchDir work("absurd");
    const std::string path = prepare(work, c.example, {{c.record, c.value}});
    EXPECT_EQ(calculate(path), 0);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find(c.expect), std::string::npos) << protocol;
    EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS1.OUT")));
}

// The bounds: thickness 500 mm, size 10 000 mm, length 999 999 mm, strength 2000 N/mm2,
// bolt area 10 000 mm2, inclination 80 degrees, force 99 999 kN, moment 99 999 kNm,
// partial factor 10.
INSTANTIATE_TEST_SUITE_P(
    Records, AbsurdValue,
    ::testing::Values(
        // The reported case: 1e308 kNm gave "120.5 kNm <******* kNm" and success.
        Absurd{"extended_endplate_ec3.dat", 156, "1e308",
               " 1   Data error: record 156 (Mb1) = 1e+308 kNm lies beyond 99999 kNm"},
        Absurd{"welded_ec3.dat", 156, "-100000", "record 156 (Mb1) = -1e+05 kNm lies beyond 99999 kNm"},
        Absurd{"both_signs_ec3.dat", 157, "1e6", "record 157 (Vb1) = 1e+06 kN lies beyond 99999 kN"},
        Absurd{"extended_endplate_ec3.dat", 51, "1e308", "record 51 (end plate thickness) = 1e+308 mm lies beyond 500 mm"},
        Absurd{"flush_endplate_ec3.dat", 22, "501", "record 22 (beam flange 1 thickness) = 501 mm lies beyond 500 mm"},
        Absurd{"welded_ec3.dat", 34, "1e5", "record 34 (column height) = 1e+05 mm lies beyond 10000 mm"},
        Absurd{"extended_endplate_ec3.dat", 58, "1e7", "record 58 (end plate pitch 1) = 1e+07 mm lies beyond 10000 mm"},
        Absurd{"welded_ec3.dat", 19, "1e9", "record 19 (beam length) = 1e+09 mm lies beyond 999999 mm"},
        Absurd{"extended_endplate_ec3.dat", 53, "1e6", "record 53 (end plate fy) = 1e+06 N/mm2 lies beyond 2000 N/mm2"},
        Absurd{"extended_endplate_ec3.dat", 131, "1e9", "record 131 (bolt stress area) = 1e+09 mm2 lies beyond 10000 mm2"},
        Absurd{"flush_endplate_ec3.dat", 56, "89", "record 56 (beam inclination) = 89 degrees lies beyond 80 degrees"},
        Absurd{"welded_ec3.dat", 171, "1e308", "record 171 (gamma M0) = 1e+308 lies beyond 10:"},
        Absurd{"flange_cleats_ec3.dat", 70, "1e308", "record 70 (top cleat thickness on the column) = 1e+308 mm lies beyond 500 mm"},
        // Below the least a part of a real joint has (thickness 1 mm, size 1 mm, strength
        // 100 N/mm2, bolt area 1 mm2): f_y = 1e-308 was calculated to "0.0 kNm".
        Absurd{"extended_endplate_ec3.dat", 53, "1e-308", "record 53 (end plate fy) = 1e-308 N/mm2 lies below 100 N/mm2"},
        Absurd{"extended_endplate_ec3.dat", 51, "0.001", "record 51 (end plate thickness) = 0.001 mm lies below 1 mm"},
        Absurd{"welded_ec3.dat", 21, "0.5", "record 21 (beam flange 1 width) = 0.5 mm lies below 1 mm"},
        Absurd{"extended_endplate_ec3.dat", 131, "0.1", "record 131 (bolt stress area) = 0.1 mm2 lies below 1 mm2"},
        Absurd{"welded_ec3.dat", 172, "0.5", "record 172 (gamma Mb) = 0.5 lies below 1:"},
        // Texts that are no finite number are unreadable lines.
        Absurd{"welded_ec3.dat", 156, "1E999", "of the data file cannot be read:  156     1E999"},
        Absurd{"welded_ec3.dat", 51, "inf", "of the data file cannot be read:   51       inf"},
        Absurd{"welded_ec3.dat", 20, "nan", "of the data file cannot be read:   20       nan"}));

// The one table of records walked, each record through the exported entry point in a
// file whose codes have it read: past its bound (or its code's range) the library
// refuses it, naming it; and a file without it is calculated as the file that gives it
// at the value its row says the library takes (0, a partial factor's own, a second
// flange's the first's), every output file alike. A record that a component needs above
// 0 has no such value: its row leaves it to the component.
TEST(RecordTable, EachRecordIsBoundAndTakesItsRowsValueWhereTheFileHasNone)
{
    namespace mf = zub::momentfile;
    struct Base {
        const char* example;
        std::map<int, std::string> codes;  // switching the record's group on
    };
    const auto baseOf = [](mf::Group g) -> Base {
        switch (g) {
            case mf::Group::TopCleat:
            case mf::Group::BottomCleat:
            case mf::Group::BoltsShear: return {"flange_cleats_ec3.dat", {}};
            case mf::Group::Haunch: return {"extended_endplate_ec3.dat", {{15, "1"}}};
            // The parts with the sizes they cannot do without.
            case mf::Group::BackingPlates:
                return {"extended_endplate_ec3.dat", {{9, "1"}, {122, "10"}, {123, "235"}, {178, "250"}, {268, "60"}}};
            case mf::Group::WebPlates: return {"extended_endplate_ec3.dat", {{10, "1"}, {124, "8"}, {125, "200"}}};
            case mf::Group::Stiffeners:
                return {"extended_endplate_ec3.dat",
                        {{11, "10"}, {127, "347.3"}, {128, "140"}, {129, "5"}, {130, "15"}}};
            case mf::Group::WeldedPanel: return {"extended_endplate_ec3.dat", {{221, "1"}}};
            default: return {"extended_endplate_ec3.dat", {}};
        }
    };
    ScratchDir work("table");
    const auto outputs = [&] {
        std::string all;
        for (const char* name : {"PROTOCOL.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT", "CALCNOTE1.OUT"})
            all += std::string("== ") + name + "\n" + readAll(work.file(name));
        return all;
    };
    const auto calculated = [&](const std::string& example, const std::map<int, std::string>& values, int without) {
        for (const char* name : {"PROTOCOL.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT", "CALCNOTE1.OUT"})
            std::filesystem::remove(work.file(name));
        std::string path = prepare(work, example, values);
        if (without > 0) {
            std::vector<std::string> kept;
            for (std::string l : readLinesOf(path)) {
                if (!l.empty() && l.back() == '\r')
                    l.pop_back();
                if (l.size() < 4 || l[0] == '*' || std::atoi(l.substr(0, 4).c_str()) != without)
                    kept.push_back(l);
            }
            writeLines(path, kept);
        }
        const std::int32_t result = calculate(path);
        return std::make_pair(result, outputs());
    };
    int walked = 0;
    for (const mf::Record& r : mf::records()) {
        if (!r.read)
            continue;
        SCOPED_TRACE("record " + std::to_string(r.number) + " (" + r.what + ")");
        const Base base = baseOf(r.group);
        // Past its bound: a size, strength, force or factor beyond any joint, a code
        // beyond its range, more bolt rows than a plate holds.
        if (r.kind || r.text != 0 || r.number == 179) {
            std::map<int, std::string> values = base.codes;
            values[r.number] = r.text != 0 ? std::to_string(r.highest + 1) : "1e7";
            const auto [result, out] = calculated(base.example, values, 0);
            EXPECT_EQ(result, 0);
            EXPECT_EQ(out.find("Data file read."), std::string::npos) << out.substr(0, 400);
            if (r.text == 0) {
                EXPECT_NE(out.find("record " + std::to_string(r.number) + " (" + r.what + ")"), std::string::npos)
                    << out.substr(0, 400);
            }
        }
        if (r.positive)
            continue;
        // Without it, as with the value its row gives.
        if (base.codes.count(r.number))
            continue;  // the record switching its group on
        std::string taken = "0";
        if (r.standard > 0.0)
            taken = formatShortest(r.standard);
        if (r.zeroTakes != 0) {
            const std::string file = readAll(ZUB_SOURCE_DIR "/data/examples/moment/" + std::string(base.example));
            taken = formatShortest(mf::DataFile(file).Value(r.zeroTakes));
        }
        std::map<int, std::string> given = base.codes;
        given[r.number] = taken;
        const auto without = calculated(base.example, base.codes, r.number);
        auto with = calculated(base.example, given, 0);
        // A pitch of 0 given where the end plate's rows end (pitch 2 or 3 of the example's
        // two) ends them as a pitch left out does; the protocol says so, in one warning
        // line. (Pitch 1 of 0 stands before pitch 2 and is refused with or without its
        // line; a pitch of 0 after one left out is not where the rows end.)
        if ((r.number == 59 || r.number == 60) && base.example == std::string("extended_endplate_ec3.dat")) {
            const std::string said = " 2   Record " + std::to_string(r.number) + " = 0 ends the end plate's bolt rows";
            const auto at = with.second.find(said);
            EXPECT_NE(at, std::string::npos) << with.second.substr(0, 400);
            if (at != std::string::npos)
                with.second.erase(at, with.second.find('\n', at) + 1 - at);
        }
        EXPECT_EQ(without.first, with.first);
        EXPECT_EQ(without.second, with.second);
        ++walked;
    }
    EXPECT_GT(walked, 100);
}

// Every absurd record of a file is reported in one call, with the parts missing a size.
TEST(AbsurdValues, AllAreReportedInOneCall)
{
    ScratchDir work("absurd-all");
    const std::string path = prepare(work, "extended_endplate_ec3.dat",
                                     {{156, "1e308"}, {51, "0"}, {53, "1e6"}, {133, "20000"}});
    EXPECT_EQ(calculate(path), 0);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    for (const char* part : {"record 156 (Mb1)", "record 51 (end plate thickness) = 0 must be greater than 0",
                             "record 53 (end plate fy)", "record 133 (bolt diameter)"})
        EXPECT_NE(protocol.find(part), std::string::npos) << part << "\n" << protocol;
}

// A welded joint of a 4 m deep beam with flanges 1500 x 300 and steel of 1900 N/mm2 on
// a column alike: every value within its bound, but its resistances (M_j,Rd about
// 10^6 kNm) do not fit the fields of the note and the results file. The call fails and
// says so; before, it reported success with "******* kNm" in the results file.
TEST(FieldOverflow, AResultTooWideForItsFieldFailsTheCall)
{
    ScratchDir work("overflow");
    const std::string path = prepare(
        work, "welded_ec3.dat",
        {{20, "4000"}, {270, "4000"}, {21, "1500"}, {22, "300"}, {23, "200"}, {24, "0"},
         {30, "1900"}, {31, "1999"}, {32, "1900"}, {33, "1999"}, {34, "4000"}, {35, "1500"},
         {36, "300"}, {37, "300"}, {38, "0"}, {44, "1900"}, {45, "1999"}, {46, "1900"},
         {47, "1999"}, {120, "300"}, {121, "150"}, {156, "500"}});
    EXPECT_EQ(calculate(path), 0);
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    EXPECT_NE(protocol.find(" 1   The value "), std::string::npos) << protocol;
    EXPECT_NE(protocol.find(": the joint's data give a result that cannot be reported."), std::string::npos)
        << protocol;
    EXPECT_EQ(protocol.find("Data error"), std::string::npos) << protocol;
    EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS1.OUT")));
    EXPECT_FALSE(std::filesystem::exists(work.file("CALCNOTE1.OUT")));
}

// A value too wide for its field in the results file is the call's fault, whatever the
// record builder is asked to print.
TEST(FieldOverflow, AValueTooWideForTheResultsFileIsTheCallsFault)
{
    forgetMadeFiles();
    EXPECT_EQ(momentRecord(120.5, 150.0), "5    120.5 kNm <  150.0 kNm $501");
    EXPECT_FALSE(fileFault());
    EXPECT_EQ(momentRecord(120.5, 1e308), "5    120.5 kNm <******* kNm $501");
    EXPECT_TRUE(fileFault());
    EXPECT_EQ(fileFaultMessage(),
              "The value 1e+308 does not fit its field of 7 columns in the results file: the "
              "joint's data give a result that cannot be reported.");
    forgetMadeFiles();
    EXPECT_EQ(stiffnessRecord('7', 1.0e8), "7  ******** kNm/rad ");
    EXPECT_TRUE(fileFault());
    forgetMadeFiles();
}

}  // namespace
}  // namespace zub::moment::test

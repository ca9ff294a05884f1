// The driver's own rules: what a call starts from, the simplified model, traces.
#include "engine/driver.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/trace.h"
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zub::moment::test {
namespace {

// A beam splice of a rolled beam, neither bolted nor welded: the reader takes it whole.
std::vector<std::string> joint(const ScratchDir& work, std::vector<std::string> extra)
{
    std::vector<std::string> lines = {"*Zub Interface1", "*APPDIR=" ZUB_PROGRAM_DIR "/",
                                      "*WORKDIR=" + work.dir(), "*DESIGNPROC=1", "*WELDDESIGN=1",
                                      "*MOMENTSIGN=1", record(2, 5), record(3, 1), record(4, 0),
                                      record(20, 360), record(21, 170), record(22, 12.7), record(23, 8),
                                      record(30, 235), record(31, 360), record(32, 235), record(33, 360)};
    lines.insert(lines.end(), extra.begin(), extra.end());
    return lines;
}

TEST(Driver, TheSimplifiedModelIsNotOffered)
{
    ScratchDir work("driver");
    writeLines(work.file("Input.dat"), joint(work, {"*MODEL=SIM"}));
    EXPECT_EQ(calculateJoint(work.file("Input.dat")), 0);
    EXPECT_FALSE(std::filesystem::exists(work.file("RESULTS1.OUT")));
}

TEST(Driver, ASecondCallStartsFromTheResetAndKeepsOnlyTheDescriptions)
{
    ScratchDir work("driver");
    writeLines(work.file("Input.dat"), joint(work, {"*BEAM=IPE 360", "*ENDPLATE=P 20", record(156, 150)}));
    calculateJoint(work.file("Input.dat"));
    EXPECT_EQ(general(179), 150.0);
    sorties(3000) = 1.0;  // a report value the first joint left
    mnresults(1) = 5.0;   // an interaction result the first joint left

    writeLines(work.file("Input.dat"), joint(work, {}));
    calculateJoint(work.file("Input.dat"));
    EXPECT_EQ(general(179), 0.0);
    EXPECT_EQ(sorties(3000), 0.0);
    EXPECT_EQ(mnresults(1), 0.0);
    EXPECT_EQ(param(5), 1);                         // EC3 without "*MODEL="
    EXPECT_EQ(charact.text(1, 7), "IPE 360");       // no "*BEAM=": the description stays
    EXPECT_EQ(general.text(409, 409), std::string_view("\0", 1));  // texts of `general` are cleared
}

TEST(Driver, WeldThroatsSettleWithinOnePercent)
{
    struct Case {
        double previous[3];
        double current[3];
        bool settled;
    };
    const Case cases[] = {
        {{8.0, 8.0, 5.0}, {8.08, 8.0, 5.0}, true},   // |8.08 - 8| = 0.08 <= 0.0808
        {{8.0, 8.0, 5.0}, {8.09, 8.0, 5.0}, false},  // 0.09 > 0.0809
        {{9.9, 6.0, 4.0}, {10.0, 6.0, 4.0}, true},   // exactly 1 % of the new throat
        {{2.0, 2.0, 2.0}, {8.0, 8.0, 5.0}, false},   // the start of a design
        {{8.0, 8.0, 5.0}, {8.0, 8.0, 4.9}, false},   // the web weld still moves: 0.1 > 0.049
    };
    for (const auto& c : cases)
        EXPECT_EQ(weldThroatsSettled(c.previous, c.current), c.settled)
            << c.previous[0] << " -> " << c.current[0];
}

TEST(Driver, TraceFilesOnlyWhenSwitchedOnAndOnlyInTheWorkingDirectory)
{
    ScratchDir work("trace");
    trace::setFolder(work.dir());
    sorties.clear();  // earlier calculations of this process leave their report values
    sorties(1) = 1234.5;
    sorties(61) = 7.0;  // i = 1 of group 2, also i = 61 of group 1

    ::unsetenv("ZUB_MOMENT_TRACE");
    ecritureoutdes();
    EXPECT_FALSE(std::filesystem::exists(work.file("OutDes.OUT")));

    ::setenv("ZUB_MOMENT_TRACE", "1", 1);
    ecritureoutdes();
    ::unsetenv("ZUB_MOMENT_TRACE");
    const auto lines = readLinesOf(work.file("OutDes.OUT"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " OutDes( 1; 1) =     1234.50");
    EXPECT_EQ(lines[1], " OutDes(61; 1) =        7.00");
    EXPECT_EQ(lines[2], std::string(34, '-'));
    EXPECT_EQ(lines[3], " OutDes( 1; 2) =        7.00");
    EXPECT_EQ(lines.size(), 30u + 3u);  // three values and 30 separators
}

}  // namespace
}  // namespace zub::moment::test

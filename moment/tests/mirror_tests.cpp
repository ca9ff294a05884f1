// The negative moment on mirrored data ("negM.DAT") and the data of the interaction
// pass ("MN.DAT"): what the copies hold, that the reader takes them, and the records
// a hand mirroring of the joint gives.
#include "common/files.h"
#include "engine/datacopy.h"
#include "engine/donnees.h"
#include "engine/driver.h"
#include "engine/langtexts.h"
#include "engine/protocol.h"
#include "engine/records.h"
#include "engine/steps.h"
#include "jointfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zub::moment::test {
namespace {

// Reads `file` as the first pass does, mirrors it and reads "negM.DAT" back.
std::int32_t mirrorAndReread(const ScratchDir& work, const std::string& file)
{
    // Every test here resets the records with iniinc before a read, so a case sees no values left
    // over from the previous case; crsss(1) is set again because these tests always pair it with
    // the reset.
    iniinc();
    crsss(1) = kTolerance;
    std::string appdir, workdir;
    std::int32_t flag = 0;
    // The first read fills the shared records and reports the folders. A nonzero flag returns at
    // once without mirroring, and the caller prints PROTOCOL.OUT with the failure.
    donnees(file, appdir, workdir, flag);
    if (flag)
        return flag;
    // revdata works on the records the first read left. newdata then writes "negM.DAT" into the
    // working folder reported by donnees, using the caller's file as its source.
    revdata();
    newdata(file, workdir, flag);
    if (flag)
        return flag;
    // The copy is looked up without regard to case, because the file is written as "negM.DAT".
    donnees(findFileNoCase(work.str(), "negM.dat"), appdir, workdir, flag);
    // The protocol is closed before returning so the test can read PROTOCOL.OUT, both on failure
    // and in the message checks.
    protocol::close();
    return flag;
}

// One checked record. The getter reads the shared records only when the check runs, after the
// reread. A tolerance of 0.0 requires codes and counts to match exactly.
struct Expect {
    const char* what;
    std::function<double()> value;
    double expected;
    double tolerance;
};

// A joint is the default JointFile changed by `joint` before it is written. Every entry of
// `expects` is checked against the records that the reread of "negM.DAT" left.
struct MirrorCase {
    const char* name;
    std::function<void(JointFile&)> joint;
    std::vector<Expect> expects;
};

// The plain joint: IPE 360 (flange 1 12.7 mm, 170 mm) on HEB 300, extended end plate
// h_p = 490, e_p = 100, e_1 = 50, pitches 100 and 90 (three rows), sign 2.
const MirrorCase kCases[] = {
    {"unequal flanges",
     [](JointFile& j) { j.set(204, 180).set(205, 16).set(207, 275).set(209, 10); },
     {
         // X = 360; e_p' = 490 - 360 - 100 = 30; A = 50 + 100 + 90 = 240; e_1' = 490 - 240 = 250
         {"e_p", [] { return pdabout(8); }, 30.0, 1e-9},
         {"e_1", [] { return general(102); }, 250.0, 1e-9},
         {"p_1", [] { return general(103); }, 90.0, 1e-9},
         {"p_2", [] { return general(104); }, 100.0, 1e-9},
         {"p_3", [] { return general(105); }, 0.0, 0.0},
         // e_1' = 250 >= e_p' = 30: code 2, which reaches below the beam:
         // 490 - 30 - 360 = 100 >= 0, so the reader makes it 3
         {"end plate", [] { return double(codes(3)); }, 3.0, 0.0},
         // rows above 360 + 30 = 390: 250, 250 + 90 = 340 -> 2
         {"rows above", [] { return double(param(2)); }, 2.0, 0.0},
         // the flanges change places
         {"t1", [] { return poutre(6); }, 16.0, 1e-9},
         {"t2", [] { return poutre(7); }, 12.7, 1e-9},
         {"b1", [] { return poutre(3); }, 180.0, 1e-9},
         {"b2", [] { return poutre(4); }, 170.0, 1e-9},
         {"fy1", [] { return general(82); }, 275.0, 1e-9},
         {"fy2", [] { return general(83); }, 235.0, 1e-9},
         {"a1", [] { return soudure(2); }, 10.0, 1e-9},
         {"a2", [] { return soudure(3); }, 8.0, 1e-9},
         {"sign", [] { return double(general[gen::momentSign]); }, 2.0, 0.0},
     }},
    {"haunch",
     [](JointFile& j) {
         // The haunch adds 200 to the beam, so X = 560. Record 49 raises the plate to 690 so that
         // e_p' = 690 - 560 - 100 = 30 stays positive.
         j.set(15, 1).set(162, 200).set(163, 1000).set(164, 8).set(165, 12.7).set(166, 170)
             .set(167, 235).set(49, 690);
     },
     {
         // h_b' = 360 + 200 = 560 = X; e_p' = 690 - 560 - 100 = 30; e_1' = 690 - 240 = 450
         {"h_b", [] { return poutre(1); }, 560.0, 1e-9},
         {"h for the section", [] { return general(92); }, 560.0, 1e-9},
         {"haunch code", [] { return double(general[gen::haunchCode]); }, 0.0, 0.0},
         {"saved haunch code", [] { return double(general[gen::savedHaunch]); }, 1.0, 0.0},
         {"e_p", [] { return pdabout(8); }, 30.0, 1e-9},
         {"e_1", [] { return general(102); }, 450.0, 1e-9},
     }},
    {"inclined beam",
     [](JointFile& j) { j.set(56, 10); },
     {
         // h_b = 360/cos 10° = 365.5536; e_p' = 490 - 365.5536 - 100 = 24.4464, written 24.45
         {"alpha", [] { return general(91); }, -10.0 * 3.14159265358979 / 180.0, 1e-6},
         {"h_b", [] { return poutre(1); }, 360.0 / std::cos(10.0 * 3.14159265358979 / 180.0), 1e-6},
         {"e_p", [] { return pdabout(8); }, 24.45, 1e-9},
     }},
    {"column end and stiffeners",
     [](JointFile& j) { j.set(2, 3).set(48, 80).set(11, 1).set(127, 300).set(128, 90).set(129, 5).set(130, 10); },
     {
         // configuration 3 -> 1: the column continues; code 1 -> 2 with
         // d_s = X - (t1 + t2)/2 = 360 - (12.7 + 12.7)/2 = 347.3
         {"configuration", [] { return double(param(1)); }, 1.0, 0.0},
         {"column end", [] { return general(97); }, kContinuousColumn, 0.0},
         {"stiffeners", [] { return double(codes(9)); }, 2.0, 0.0},
         {"d_s", [] { return raid1(5); }, 347.3, 1e-9},
     }},
    {"stiffeners as additional column stiffeners",
     [](JointFile& j) {
         // Code 16 belongs to a joint with a haunch (200 deep, 600 long; the plate reaches it).
         j.set(11, 16).set(127, 300).set(128, 90).set(129, 5).set(130, 10);
         // This is the same haunch as in the "haunch" case but 600 long, with the plate again at
         // 690. The first stiffener distance is then 360 + 200 = 560.
         j.set(15, 1).set(162, 200).set(163, 600).set(164, 8).set(165, 12.7).set(166, 170).set(167, 235).set(49, 690);
     },
     {
         // code 16 -> 2, record 181 = 1, t_s = 10, a_s = 5, first distance = the beam with
         // the haunch as its part, h_b + h_h = 360 + 200 = 560
         {"stiffeners", [] { return double(codes(9)); }, 2.0, 0.0},
         {"record 181", [] { return double(general[gen::extraStiffeners]); }, 1.0, 0.0},
         {"t", [] { return ist_c(1); }, 10.0, 0.0},
         {"a", [] { return ist_c(2); }, 5.0, 0.0},
         {"first distance", [] { return ist_c(3); }, 560.0, 0.0},
     }},
    {"forces of the negative load case",
     [](JointFile& j) {
         // negative case: Mb1 = -100, Vb1 = 50, column: Mc2 = 100 (the column below),
         // Nc2 = -50; mirrored: Mb1 = 100, Vb1 = -50, Mc1 = 100, Mc2 = 0, Nc1 = -50,
         // in equilibrium: R_M = 100 - 100 - 0 + 0 = 0, R_N = Nc2 + Vb1 - Nc1 = 0 - 50 + 50 = 0
         j.set(14, 2).set(156, 0).set(157, 0).set(253, 100).set(255, -50).set(256, -100).set(257, 50);
     },
     {
         {"Mb1 as read", [] { return general(179); }, 100.0, 1e-9},
         {"Vb1 as read", [] { return general(180); }, -50.0, 1e-9},
         {"Mc1 as read", [] { return force(13); }, 100.0, 1e-9},
         {"Nc1 as read", [] { return force(15); }, -50.0, 1e-9},
         {"Mc2 as read", [] { return force(16); }, 0.0, 1e-9},
     }},
    {"single bolt row",
     [](JointFile& j) { j.set(58, 0).set(59, 0).set(2, 1).set(12, 1); },
     {
         // n = 1: e_1' = h_p - e_1 = 440, no pitches
         {"e_1", [] { return general(102); }, 440.0, 1e-9},
         {"p_1", [] { return general(103); }, 0.0, 0.0},
     }},
};

// Each case gets its own ScratchDir, so a "negM.DAT" from an earlier case cannot be read by
// mistake. Every case asks for sign 2, so mirroring always runs.
TEST(Mirror, TheReaderTakesNegMAndGivesTheRecordsOfAHandMirroring)
{
    for (const auto& c : kCases) {
        ScratchDir work("mirror");
        JointFile j;
        j.key("*MOMENTSIGN=", "2");
        c.joint(j);
        // On a failed read the whole protocol is printed, because the flag alone does not tell
        // which step stopped.
        ASSERT_EQ(mirrorAndReread(work, j.write(work)), 0) << c.name << "\n" << readAll(work.file("PROTOCOL.OUT"));
        for (const auto& e : c.expects)
            EXPECT_NEAR(e.value(), e.expected, e.tolerance) << c.name << ": " << e.what;
    }
}

// The snapshot from a plain read is compared with the records after mirroring and rereading. Exact
// equality holds because every value here is whole and survives the two-decimal rewrite.
TEST(Mirror, ASymmetricJointMirrorsIntoItself)
{
    // h_p = 100 + 360 + 100 = 560, rows at 50, 150, 410, 510: e_1' = 560 - 510 = 50,
    // pitches 100, 260, 100 read backwards are the same.
    ScratchDir work("mirror");
    JointFile j;
    j.set(49, 560).set(58, 100).set(59, 260).set(60, 100).key("*MOMENTSIGN=", "2");
    const std::string file = j.write(work);
    std::string appdir, workdir;
    std::int32_t flag = 0;
    // The plain read needs a reset of its own; mirrorAndReread resets again before its first read.
    iniinc();
    donnees(file, appdir, workdir, flag);
    protocol::close();
    const auto before = std::vector<double>{poutre(1), poutre(6), poutre(7), pdabout(8), general(102),
                                            general(103), general(104), general(105), double(codes(3)),
                                            double(param(2))};
    // This reads the same file again and mirrors it, so any difference comes from the mirroring
    // alone.
    ASSERT_EQ(mirrorAndReread(work, file), 0);
    const auto after = std::vector<double>{poutre(1), poutre(6), poutre(7), pdabout(8), general(102),
                                           general(103), general(104), general(105), double(codes(3)),
                                           double(param(2))};
    EXPECT_EQ(before, after);
}

TEST(Mirror, NegMCopiesHeadersWholeAndRewritesLinesAtTheirColumns)
{
    ScratchDir work("mirror");
    JointFile j;
    // A 100-character title is longer than the 80 columns of a value line, so the check shows
    // header lines are copied whole, not cut.
    j.key("*MOMENTSIGN=", "3").key("*TITLE=", std::string(100, 'T'));
    const std::string file = j.write(work);
    ASSERT_EQ(mirrorAndReread(work, file), 0);
    const auto lines = readLinesOf(work.file("negM.DAT"));
    auto find = [&](std::string_view start) {
        for (const auto& l : lines)
            if (l.starts_with(start))
                return l;
        return std::string("(none)");
    };
    EXPECT_EQ(find("*TITLE="), "*TITLE=" + std::string(100, 'T'));  // longer than 80, whole
    EXPECT_EQ(find("*WORKDIR="), "*WORKDIR=" + work.dir());
    EXPECT_EQ(find("*MOMENTSIGN="), "*MOMENTSIGN=2");
    // The e_p' line keeps its second field as 0.00, written in the columns the reader expects.
    EXPECT_EQ(find("  52 "), "  52     30.00      0.00");  // e_p' = 490 - 360 - 100
    EXPECT_EQ(find("  58 "), "  58     90.00");             // pitch line
    EXPECT_EQ(find(" 156"), "(none)");                       // no forces without code 2
}

TEST(Mirror, CopiesAreBuiltFromTheCallersFileNotFromAnInputDatOfAnotherJoint)
{
    // The caller's joint is renamed away from "Input.dat" and another joint with record 20 = 500
    // is then written as "Input.dat". A copy built from the wrong file would show 500.
    ScratchDir work("mirror");
    JointFile other;
    other.set(20, 500).set(270, 500);
    JointFile j;
    j.key("*MOMENTSIGN=", "2").key("*MNINTER=", "1");
    const std::string mine = work.file("joint7.dat");
    std::filesystem::rename(j.write(work), mine);
    other.write(work);  // "Input.dat" of another joint

    ASSERT_EQ(mirrorAndReread(work, mine), 0);
    EXPECT_EQ(poutre(1), 360.0);
    std::int32_t flag = 0;
    // mndata gets the caller's file explicitly. Its MN.DAT must carry the 360 beam of joint7.dat.
    mndata(mine, work.dir(), flag);
    ASSERT_EQ(flag, 0);
    bool beam360 = false;
    for (const auto& l : readLinesOf(work.file("MN.DAT")))
        beam360 = beam360 || l.starts_with("  20    360.00");
    EXPECT_TRUE(beam360);
}

TEST(Mirror, MnDatAsksForTheIterativeMethodAndThePositiveMoment)
{
    // With record 16 in the file, its line is rewritten with two-decimal values. Without it, a
    // line is appended with integer values. Both lines carry the same comment.
    struct Case {
        bool withRecord16;
        const char* line16;
    };
    const Case cases[] = {
        {true, "  16      1.00      1.00   iterative procedure"},
        {false, "  16         1         1   iterative procedure"},
    };
    for (const auto& c : cases) {
        ScratchDir work("mn");
        JointFile j;
        j.key("*MOMENTSIGN=", "2").key("*MNINTER=", "1");
        // Record 16 is removed from the default joint to test the appending path.
        if (!c.withRecord16)
            j.records.erase(16);
        const std::string file = j.write(work);
        std::int32_t flag = 0;
        iniinc();
        mndata(file, work.dir(), flag);
        ASSERT_EQ(flag, 0);
        const auto lines = readLinesOf(work.file("MN.DAT"));
        // Exactly one record-16 line is allowed, so the rewrite must neither duplicate the line
        // nor drop it.
        int sixteen = 0;
        for (const auto& l : lines) {
            if (l.starts_with("  16")) {
                ++sixteen;
                EXPECT_EQ(l, c.line16);
            }
            if (l.starts_with("*MOMENTSIGN=")) {
                EXPECT_EQ(l, "*MOMENTSIGN=1");
            }
        }
        EXPECT_EQ(sixteen, 1);
        if (!c.withRecord16) {
            EXPECT_EQ(lines.back(), c.line16);  // appended at the end
        }
        std::string appdir, workdir;
        // MN.DAT is read back to prove the reader accepts it and that it asks for the iterative
        // method with the positive moment.
        donnees(work.file("MN.DAT"), appdir, workdir, flag);
        protocol::close();
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(general[gen::iterative], 1);
        EXPECT_EQ(general[gen::momentSign], 1);
    }
}

TEST(Mirror, ALineThatIsNotANumberStopsTheCopyInOrder)
{
    ScratchDir work("mirror");
    JointFile j;
    const std::string file = j.write(work);
    // The later passes follow the first read, which loaded the screen language's texts.
    charact.setText(51, 52, "UK");
    ASSERT_TRUE(loadtexts(ZUB_PROGRAM_DIR "/").empty());
    ASSERT_TRUE(protocol::create(work.dir()));
    std::vector<std::string> lines = readLinesOf(file);
    // The record number "2x" is not a number, so the copy must stop at this line.
    lines.push_back("  2x      1.00");
    writeLines(file, lines);
    std::int32_t flag = 0;
    newdata(file, work.dir(), flag);
    EXPECT_EQ(flag, 1);
    flag = 0;
    // A file that does not exist must set flag 1 and name its path in the protocol.
    mndata(work.file("missing.dat"), work.dir(), flag);
    EXPECT_EQ(flag, 1);
    protocol::close();
    const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
    // After push_back, lines.size() is the 1-based number of the appended line. With this joint
    // that line is the last line of the file.
    const std::string badLine = std::to_string(lines.size());  // the line appended last
    EXPECT_NE(protocol.find(" 1   Line " + badLine + " of the data file " + file + " cannot be read:   2x      1.00\n"),
              std::string::npos)
        << protocol;
    EXPECT_NE(protocol.find(" 1   The data file cannot be read again for the next pass: " + work.file("missing.dat")),
              std::string::npos)
        << protocol;
}

TEST(Mirror, AValueThatDoesNotFitItsFieldFailsTheNextRead)
{
    // 1234567.00 needs 10 characters but the field has 9, so the whole field becomes asterisks and
    // the next read rejects the line.
    EXPECT_EQ(valueLine(20, 1234567.0), "  20 *********");
    // The 60-character comment is cut to 50 and placed after the two value fields and three
    // blanks.
    EXPECT_EQ(rewrittenLine(2, -1.0, 0.0, std::string(60, 'c')), "   2     -1.00      0.00   " + std::string(50, 'c'));
    // Only the value after "=" changes. The key keeps its own spelling, and an empty value is also
    // replaced.
    EXPECT_EQ(withMomentSign("*MomentSign=3", 2), "*MomentSign=2");
    EXPECT_EQ(withMomentSign("*MOMENTSIGN=", 2), "*MOMENTSIGN=2");
}

// Whole calls: both signs, a long working directory, the first pass failing.
TEST(MirrorCall, BothSignsWriteBothResultsFilesAndASymmetricJointGivesOneResistance)
{
    ScratchDir base("both");
    // A working directory longer than 80 characters survives the later passes.
    const std::string longDir = base.file(std::string(90, 'w'));
    std::filesystem::create_directories(longDir);
    JointFile j;
    j.set(49, 560).set(58, 100).set(59, 260).set(60, 100).key("*MOMENTSIGN=", "3");
    std::vector<std::string> lines;
    {
        ScratchDir tmp("both-src");
        for (auto l : readLinesOf(j.write(tmp)))
            lines.push_back(l.starts_with("*WORKDIR=") ? "*WORKDIR=" + longDir + "/" : l);
    }
    writeLines(longDir + "/Input.dat", lines);
    EXPECT_EQ(calculateJoint(longDir + "/Input.dat"), 1) << readAll(longDir + "/PROTOCOL.OUT");
    EXPECT_TRUE(std::filesystem::exists(longDir + "/RESULTS1.OUT"));
    EXPECT_TRUE(std::filesystem::exists(longDir + "/RESULTS2.OUT"));
    // The joint is symmetric about the beam's mid-depth, so the mirrored pass must give the same
    // moment resistance as the direct one.
    EXPECT_EQ(mjresults(1), mjresults(2));
    // The joint has no haunch, so the saved haunch code stays 0 after both passes.
    EXPECT_EQ(general[gen::savedHaunch], 0);
}

TEST(MirrorCall, TheSavedHaunchMarksOnlyTheMirroredPass)
{
    ScratchDir work("haunch");
    JointFile j;
    j.set(15, 1).set(162, 200).set(163, 1000).set(164, 8).set(165, 12.7).set(166, 170).set(167, 235)
        .set(49, 690).key("*MOMENTSIGN=", "2");
    calculateJoint(j.write(work));
    // The shared record keeps the value of the last pass. With sign 2 the mirrored pass runs last,
    // and it moved the haunch into the beam.
    EXPECT_EQ(general[gen::savedHaunch], 1);  // the last pass was the mirrored one

    JointFile plain;
    // A plain joint computed afterwards must clear the record, or it would carry the previous
    // joint's haunch.
    calculateJoint(plain.write(work));
    EXPECT_EQ(general[gen::savedHaunch], 0);
}

}  // namespace
}  // namespace zub::moment::test

// A moment interface file taken back into a joint: the round trip through the writer,
// the records and star lines it reads, and the files it cannot read.
#include "calciotest.h"
#include "momentexample.h"

#include "model/interfaceread.h"
#include "calcio/momentrecords.h"
#include "calcio/recordrules.h"
#include "calcio/runcalculation.h"
#include "model/detailing.h"
#include "model/jointtable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

using calciotest::CalcEnv;
using Records = zub::momentfile::DataFile;
using jointsamples::Kind;

namespace {

/// Imports `path` into a fresh joint, saved into a new record of the table.
void importInto(CalcEnv& env, TJointData& joint, const std::string& path)
{
    env.table.Append();
    ASSERT_TRUE(ImportMomentInterfaceFile(path, joint, env.table));
    env.table.Post();
    env.table.Last();
}

TEST(MomentImport, WrittenJointComesBackWithItsIdentityAndGeometry)
{
    CalcEnv env;
    TJointData written;
    jointsamples::fill(written, Kind::MomentEndPlate);
    written.SetCodCfg(4);
    written.c->strong = false;
    written.b->al_deg = 7.5;
    env.store(written);
    WriteInterfaceFile(env.table, written, env.path());

    TJointData imported;
    imported.SetFraming(2);
    importInto(env, imported, env.path());

    // The record saved, read back into a third joint.
    TJointData reread;
    LoadJointFromTable(env.table, reread);
    for (const TJointData* j : {&imported, &reread}) {
        EXPECT_EQ(j->Joint_Nam, written.Joint_Nam);
        EXPECT_EQ(j->Joint_ID, written.Joint_ID);
        EXPECT_EQ(j->Cod_Cfg, 4);
        EXPECT_EQ(j->Cod_Conn, 2);
        EXPECT_TRUE(j->b->Present);
        EXPECT_TRUE(j->c->Present);
        EXPECT_DOUBLE_EQ(j->b->al_deg, 7.5);
        EXPECT_FALSE(j->c->strong);
        EXPECT_EQ(j->b->SectionType, "IPE");
        EXPECT_EQ(j->b->SectionSize, "400");
        EXPECT_EQ(j->c->SectionType, "HEB");
        EXPECT_EQ(j->c->SectionSize, "300");
        EXPECT_EQ(j->b->Material->GetMaterialName(0), "S 355");
        EXPECT_EQ(j->c->Material->GetMaterialName(0), "S 235");
        // The section was looked up again.
        EXPECT_DOUBLE_EQ(j->b->GetH(), 400.0);
        EXPECT_DOUBLE_EQ(j->c->GetTf(), 19.0);
    }
}

// A complete joint handed over comes back whole: plates, bolts, welds, stiffeners,
// web and backing plates, haunch, forces and switches, so that the file written from
// the imported joint is the file that was handed over.
TEST(MomentImport, WrittenFileComesBackAsTheSameFile)
{
    CalcEnv env;
    TJointData written;
    jointsamples::fill(written, Kind::MomentEndPlate);
    written.WeldOptim = false;  // the throats are given, so the welds are written
    written.MomentSign = 4;
    env.store(written, /*forcesGiven=*/true, /*corrosive=*/true);
    TJointData stored;
    LoadJointFromTable(env.table, stored);
    const std::vector<std::string> handed = env.write(stored);

    TJointData imported;
    imported.SetFraming(2);
    importInto(env, imported, env.path());
    TJointData reread;
    LoadJointFromTable(env.table, reread);
    const std::vector<std::string> again = env.write(reread);

    // The title line carries the time of writing.
    ASSERT_EQ(again.size(), handed.size());
    for (size_t i = 1; i < handed.size(); ++i)
        EXPECT_EQ(again[i], handed[i]) << "line " << i + 1;
    EXPECT_DOUBLE_EQ(reread.ep->h, 520.0);
    EXPECT_EQ(reread.ep->Bolts->n1, 5);
    EXPECT_EQ(reread.ep->Bolts->n2, 2);
    EXPECT_EQ(reread.ep->Bolts->Bolt.name, "M24");
    EXPECT_EQ(reread.ep->Bolts->Grade().GetMaterialName(0), "10.9");
    EXPECT_DOUBLE_EQ(reread.ep->afb_w, 8.0);
    EXPECT_EQ(reread.MomentSign, 4);
}

// What the file does not hold keeps what the joint had.
TEST(MomentImport, RecordsTheFileDoesNotHoldKeepTheJoint)
{
    CalcEnv env;
    modeltest::writeText(env.path(), "   2      3.00\n  49    600.00\n");
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    importInto(env, j, env.path());
    EXPECT_EQ(j.Cod_Cfg, 3);
    EXPECT_DOUBLE_EQ(j.ep->h, 600.0);
    EXPECT_DOUBLE_EQ(j.ep->b, 200.0);
    EXPECT_EQ(j.ep->Bolts->n1, 5);
    EXPECT_EQ(j.Joint_ID, "J-1");
    EXPECT_EQ(j.b->SectionSize, "400");
    EXPECT_DOUBLE_EQ(j.Mb1, 211.5);
}

// Every part of an imported member gets the member's grade: the file written from the
// joint gives the web and flange strengths of the Material table (S 355, t <= 16 mm:
// f_y = 355, f_u = 470; S 235, t <= 16: 235 / 360), never -1.
TEST(MomentImport, MemberGradeReachesEveryPart)
{
    CalcEnv env;
    TJointData written;
    jointsamples::fill(written, Kind::MomentEndPlate);
    env.store(written);
    WriteInterfaceFile(env.table, written, env.path());

    TJointData imported;
    imported.SetFraming(2);
    importInto(env, imported, env.path());
    for (int part = 0; part < 3; ++part) {
        EXPECT_EQ(imported.b->Material->GetMaterialName(part), "S 355") << part;
        EXPECT_EQ(imported.c->Material->GetMaterialName(part), "S 235") << part;
    }
    TJointData reread;
    LoadJointFromTable(env.table, reread);
    const std::vector<std::string> lines = env.write(reread);
    using ::testing::Contains;
    using ::testing::HasSubstr;
    // IPE 400: t_w = 8.6, t_f = 13.5; HEB 300: t_w = 11, t_f = 19 (f_y 225 up to 40 mm).
    EXPECT_THAT(lines, Contains(HasSubstr("  30    355.00")));
    EXPECT_THAT(lines, Contains(HasSubstr("  31    470.00")));
    EXPECT_THAT(lines, Contains(HasSubstr("  44    235.00")));
    EXPECT_THAT(lines, Contains(HasSubstr("  45    360.00")));
    EXPECT_THAT(lines, ::testing::Not(Contains(HasSubstr("-1.00"))));
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.last();
}

// A strength of 0 beside one given (a bolt's f_y, which the library calculates without,
// an end plate's f_y, which it refuses) is the caller's too: the joint holds both as the
// file gives them, and the file written from it carries them, never strengths of the
// joint's own (a bolt grade of f_u 0 that the library then refuses) in their place.
TEST(MomentImport, StrengthOfZeroBesideAnotherGoesBackAsGiven)
{
    std::string example;
    ASSERT_TRUE(zub::readFileBytes(ZUB_SOURCE_DIR "/data/examples/moment/both_signs_ec3.dat", example));
    const struct {
        const char* line;
        const char* zero;
        std::vector<std::string> written;
    } cases[] = {
        {" 142    900.00", " 142      0.00", {" 142      0.00", " 143   1000.00"}},
        {" 143   1000.00", " 143      0.00", {" 142    900.00", " 143      0.00"}},
        {"  53    235.00", "  53      0.00", {"  53      0.00", "  54    360.00"}},
        {"  54    360.00", "  54      0.00", {"  53    235.00", "  54      0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zero);
        CalcEnv env;
        const std::string caller = env.work.file("caller.dat");
        modeltest::writeText(caller, calciotest::replacedOnce(example, c.line, c.zero));
        TJointData imported;
        imported.SetFraming(2);
        importInto(env, imported, caller);
        TJointData reread;
        LoadJointFromTable(env.table, reread);
        const std::vector<std::string> lines = env.write(reread);
        for (const std::string& record : c.written)
            EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith(record)));
    }
}

TEST(MomentImport, RecordsAreReadFromTheirColumns)
{
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int cfg;
        bool beam;
        bool column;
        bool strong;
    } cases[] = {
        {"rolled beam", {"   3      1.00", "   4      0.00"}, 0, true, false, true},
        {"welded beam", {"   3      2.00", "   4      4.00"}, 0, true, true, true},
        {"no beam", {"   3      0.00", "   4      5.00"}, 0, false, false, true},
        {"configuration 3", {"   2      3.00"}, 3, false, false, true},
        {"half to even", {"   2      2.50"}, 2, false, false, true},
        {"later line wins", {"   2      3.00", "   2      1.00"}, 1, false, false, true},
        {"weak axis", {" 220      2.00"}, 0, false, false, false},
        {"malformed lines", {"xx 2      3.00", "", "   2", "  2x      3.00"}, 0, false, false, true},
    };
    for (const auto& c : cases) {
        CalcEnv env;
        std::string text;
        for (const auto& l : c.lines)
            text += l + "\n";
        modeltest::writeText(env.path(), text);
        TJointData j;
        j.SetFraming(2);
        j.c->strong = true;
        importInto(env, j, env.path());
        EXPECT_EQ(j.Cod_Cfg, c.cfg) << c.name;
        EXPECT_EQ(j.b->Present, c.beam) << c.name;
        EXPECT_EQ(j.c->Present, c.column) << c.name;
        EXPECT_EQ(j.c->strong, c.strong) << c.name;
        // Without star lines: no name, no identifier, no sections.
        EXPECT_EQ(j.Joint_Nam, "") << c.name;
        EXPECT_EQ(j.Joint_ID, "") << c.name;
        EXPECT_EQ(j.b->SectionType, "") << c.name;
    }
}

// Records read as the moment library reads them: the second value where it is above
// 0, blanks inside a number left out, a number without a point whole, codes cut to an
// integer.
TEST(MomentImport, RecordsAreReadAsTheLibraryReadsThem)
{
    CalcEnv env;
    modeltest::writeText(env.path(), "   2      2.70\r\n"
                                     "   5      1.00\r\n"
                                     "  49    490.00     520.00\r\n"
                                     "  50    200.00      -3.00\r\n"
                                     "  51     2 0\r\n"
                                     "  52    1.5e+2\r\n");
    TJointData j;
    j.SetFraming(2);
    importInto(env, j, env.path());
    EXPECT_EQ(j.Cod_Cfg, 2);
    EXPECT_EQ(j.Cod_Conn, 2);  // end plate code 1 without the program's record 999: extended
    EXPECT_DOUBLE_EQ(j.ep->h, 520.0);
    EXPECT_DOUBLE_EQ(j.ep->b, 200.0);
    EXPECT_DOUBLE_EQ(j.ep->t, 20.0);
    EXPECT_DOUBLE_EQ(j.ep->e, -150.0);
}

// The library's own form names no series and no grade: a section comes from the
// description "*BEAM=" when its dimensions are those of the records, else from the
// catalogue section with the records' dimensions, else it is the user's section with
// them; a grade comes from the strengths, and strengths that no grade has for the
// part's thickness make the file's own material.
TEST(MomentImport, LibraryFormGivesSectionsAndGrades)
{
    // IPE 360: h 360, b 170, tf 12.7, tw 8, r 18; IPE 400: 400, 180, 13.5, 8.6, 21.
    const auto beam = [](double h, double b, double tf, double tw, double r) {
        return calciotest::rec(3, 1, "") + "\n" + calciotest::rec(20, h, "") + "\n" + calciotest::rec(21, b, "") +
               "\n" + calciotest::rec(22, tf, "") + "\n" + calciotest::rec(23, tw, "") + "\n" +
               calciotest::rec(24, r, "") + "\n";
    };
    // S 235 up to 16 mm: f_y 235, f_u 360; S 355: 355, 470.
    const auto strengths = [](double fy, double fu) {
        std::string t;
        for (const auto& [n, v] : {std::pair{30, fy}, {31, fu}, {32, fy}, {33, fu}})
            t += calciotest::rec(n, v, "") + "\n";
        return t;
    };
    const struct {
        const char* name;
        std::string text;
        std::string caption;
        bool user;
        std::string grade;
        int designCode = 1;
    } cases[] = {
        {"described", "*BEAM=IPE 360\n" + beam(360, 170, 12.7, 8, 18) + strengths(235, 360), "IPE 360", false, "S 235"},
        {"by its dimensions", beam(400, 180, 13.5, 8.6, 21) + strengths(355, 470), "IPE 400", false, "S 355"},
        {"described otherwise", "*BEAM=IPE 360\n" + beam(400, 180, 13.5, 8.6, 21), "IPE 400", false, ""},
        {"no catalogue section", beam(500, 250, 20, 10, 20) + strengths(355, 470), "", true, "S 355"},
        {"strengths of no grade", "*BEAM=IPE 360\n" + beam(360, 170, 12.7, 8, 18) + strengths(240, 370),
         "IPE 360", false, "fy 240"},
        // DIN 18800's S 235 up to 40 mm: 240, 360; only a DIN 18800 project has that grade.
        {"strengths of a DIN grade", "*BEAM=IPE 360\n" + beam(360, 170, 12.7, 8, 18) + strengths(240, 360),
         "IPE 360", false, "fy 240"},
        {"strengths of a DIN grade, DIN 18800 project",
         "*BEAM=IPE 360\n" + beam(360, 170, 12.7, 8, 18) + strengths(240, 360), "IPE 360", false, "S235 DIN", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcEnv env;
        Project().SetDesignCode(c.designCode);
        modeltest::writeText(env.path(), c.text);
        TJointData j;
        j.SetFraming(2);
        importInto(env, j, env.path());
        TJointData reread;
        LoadJointFromTable(env.table, reread);
        const TMember& b = *reread.b;
        EXPECT_TRUE(b.Present);
        EXPECT_EQ(b.Userdef, c.user);
        if (!c.user) {
            EXPECT_EQ(b.Caption, c.caption);
        } else {
            EXPECT_EQ(b.proftyp, TMember::kRolled);
            EXPECT_DOUBLE_EQ(b.GetH(), 500.0);
            EXPECT_DOUBLE_EQ(b.GetTf(), 20.0);
            EXPECT_DOUBLE_EQ(b.GetR1(), 20.0);
        }
        if (!c.grade.empty()) {
            EXPECT_EQ(b.Material->GetMaterialName(0), c.grade);
        }
        // The file written of the joint gives the library the strengths it was given.
        if (std::string(c.name) == "strengths of no grade") {
            const auto lines = env.write(reread);
            using ::testing::Contains;
            EXPECT_THAT(lines, Contains(::testing::StartsWith("  30    240.00")));
            EXPECT_THAT(lines, Contains(::testing::StartsWith("  33    370.00")));
        }
    }
}

// Whether the library reads two moment files alike: what differs in a record it reads,
// a code or a switch of the star lines counts; a record it reads as 0 either way, a
// record of a component neither file has, a partial factor left at its default and a
// record only the program reads back that the program adds do not.
TEST(MomentRecords, FilesTheLibraryReadsAlike)
{
    const std::string base = "*MODEL=EC3\n   5      1.00\n  49    490.00\n 171      1.10\n";
    const struct {
        const char* name;
        std::string handed, written;
        std::vector<std::string> lost;
    } cases[] = {
        {"the same", base, base, {}},
        {"a plate's depth", base, "*MODEL=EC3\n   5      1.00\n  49    500.00\n", {"record 49"}},
        {"a code", base, "*MODEL=EC3\n   5      2.00\n  49    490.00\n", {"record 5"}},
        {"a record given as 0", base + "   9      0.00\n 122      0.00\n", base, {}},
        {"backing plates that are not there", base + " 122     10.00\n", base, {}},
        {"factor at its default", "*MODEL=EC3\n   5      1.00\n  49    490.00\n", base, {}},
        {"the model's default", "   5      1.00\n  49    490.00\n 171      1.10\n", base, {}},
        {"another model", base, "*MODEL=DIN\n   5      1.00\n  49    490.00\n", {"*MODEL="}},
        {"the connection added", base, base + " 999      2.00\n", {}},
        // The write-back keeps it as the caller wrote it.
        {"a record the library does not read", base + " 300      4.00\n", base, {}},
        {"a second value", base, "*MODEL=EC3\n   5      1.00\n  49    400.00     490.00\n", {}},
        {"column forces without given forces", base + " 150     20.00\n 156     20.00\n",
         base + " 156     20.00\n", {}},
        {"column forces given", base + "  14      2.00\n 150     20.00\n", base + "  14      2.00\n", {"record 150"}},
        // Without forces at the node the interaction takes the upper column end's shear
        // alone: a column's axial force the file does not give is no loss.
        {"a column's axial force in the interaction", "*MNINTER=1\n" + base,
         "*MNINTER=1\n" + base + " 152    100.00\n", {}},
        {"the upper column end's shear in the interaction", "*MNINTER=1\n" + base,
         "*MNINTER=1\n" + base + " 154     30.00\n", {"record 154"}},
        // All forces given: the lower column end's, which the program gives by the
        // node's equilibrium, count within the library's own residual (1 kN).
        {"a column force within the residual", base + "  14      2.00\n 152    100.00\n",
         base + "  14      2.00\n 152    100.60\n", {}},
        // The program writes two decimals: a value that rounds to what it writes is
        // held, one that rounds to another is not.
        {"three decimals that round to the two written", base + "   3      1.00\n  56     5.711\n",
         base + "   3      1.00\n  56      5.71\n", {}},
        {"three decimals that round to others", base + "   3      1.00\n  56     5.716\n",
         base + "   3      1.00\n  56      5.71\n", {"record 56"}},
        // The second flange given as the first's is what the library takes for it.
        {"a second flange as the first", base + "   3      1.00\n  22     12.70\n 205     12.70\n",
         base + "   3      1.00\n  22     12.70\n", {}},
        {"a second flange of its own", base + "   3      1.00\n  22     12.70\n 205     16.00\n",
         base + "   3      1.00\n  22     12.70\n", {"record 205"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> where;
        for (const TMomentNotHeld& n : MomentRecordsNotKept(Records(c.handed), Records(c.written)))
            where.push_back(n.where);
        EXPECT_EQ(where, c.lost) << c.name;
    }
}

// What goes back into a caller's file: the records and star lines of a key in which the
// joint now differs from the joint taken in, each in its own line of the caller's file,
// with the caller's comment; everything else as the caller wrote it.
TEST(MomentRecords, WrittenBackChangesOnlyWhatTheJointChanged)
{
    using calciotest::rec;
    // The caller's file: its own title, comments and star lines, the records in its
    // order, a second value, a record the library does not read; LF line ends.
    const auto callers = [](const std::string& beam, const std::string& flange, bool lower,
                            const std::string& plate, bool row2) {
        return "*Zub Interface1\n* drawn by CAD 7\n*TITLE=Eaves B\n*BEAM=" + beam + "\n*CADLAYER=Level2\n" +
               rec(3, 1, "beam") + "\n" + flange + "\n" + (lower ? rec(205, 12.7, "lower flange") + "\n" : "") +
               plate + "\n" + rec(57, 50, "e1") + "\n" + (row2 ? rec(58, 100, "p11") + "\n" : "") +
               rec(300, 4, "CAD's own") + "\n";
    };
    const std::string flange = rec(22, 12.7, "flange"), plate = "  51     18.00     20.00 thickness";
    const std::string handed = callers("IPE 360", flange, true, plate, false);
    // The program's files of the joint as taken in and as it is now.
    const auto program = [](const std::string& beam, double tf, double t, bool row2) {
        return "*Zub Interface1 Version 5   01.02.2026  10:00\r\n*Created=Zub for CAD\r\n*Beam=" + beam +
               "\r\n*Joint=E1\r\n" + rec(3, 1, "Code for beam") + "\r\n" + rec(5, 1, "Code for endplate") + "\r\n" +
               rec(22, tf, "Thickness") + "\r\n" +
               rec(51, t, "thickness of the endplate") + "\r\n" + rec(57, 50, "e1") + "\r\n" +
               (row2 ? rec(58, 100, "p11") + "\r\n" : "");
    };
    const std::string taken = program("IPE 360,  S 235", 12.7, 20, false);
    const struct {
        const char* name;
        std::string now, expected;
    } cases[] = {
        {"nothing changed", program("IPE 360,  S 235", 12.7, 20, false), handed},
        {"a value: the caller's comment stays, its second value goes",
         program("IPE 360,  S 235", 12.7, 25, false),
         callers("IPE 360", flange, true, "  51     25.00           thickness", false)},
        {"a record the joint has anew, after the one before it", program("IPE 360,  S 235", 12.7, 20, true),
         callers("IPE 360", flange, true, plate, true)},
        // The beam's line under the caller's key and in the caller's words; the second
        // flange, given as the first's, goes with it.
        {"another beam", program("IPE 400,  S 235", 13.5, 20, false),
         callers("IPE 400", rec(22, 13.5, "flange"), false, plate, false)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MomentFileWrittenBack(handed, taken, c.now), c.expected) << c.name;

    // A record the joint no longer has goes; a star line of a key the caller's file
    // lacks comes after its star lines where the library calculates with it (a switch),
    // never a text the caller did not write (the joint's name); CR LF and a last line
    // without its end stay.
    const std::string crlf = "*Zub Interface1\r\n*TITLE=T\r\n" + rec(51, 20, "t") + "\r\n" + rec(57, 50, "e1");
    const std::string before =
        "*Z\r\n*Joint=E1\r\n*MOMENTSIGN=1\r\n" + rec(51, 20, "t") + "\r\n" + rec(57, 50, "e1") + "\r\n";
    const std::string after = "*Z\r\n*Joint=E2\r\n*MOMENTSIGN=3\r\n" + rec(57, 50, "e1") + "\r\n";
    EXPECT_EQ(MomentFileWrittenBack(crlf, before, after),
              "*Zub Interface1\r\n*TITLE=T\r\n*MOMENTSIGN=3\r\n" + rec(57, 50, "e1"));
}

// What goes back keeps the caller's words and line ends: a part's description in the
// caller's wording with the changed dimension put in, a description of no dimension and
// the library's description where the program names a material alone left as they
// were, each line with its own end, a line added with the end of the line it follows;
// a force that the library takes from the node's equilibrium (forces not given, record
// 14 = 0) is not added, one it calculates with (all forces given, 14 = 2) is.
TEST(MomentRecords, WhatGoesBackKeepsTheCallersWordsAndLineEnds)
{
    using calciotest::rec;
    const auto program = [](const std::string& plate, int forces, double t, double Mb1, const std::string& steel) {
        return "*Zub Interface1 Version 5\r\n*Endplate=" + plate + ",  S 235\r\n*Stiffeners=" + steel + "\r\n" +
               rec(5, 1, "end plate") + "\r\n" + rec(11, 10, "stiffeners") + "\r\n" + rec(14, forces, "forces") +
               "\r\n" + rec(51, t, "t") + "\r\n" + rec(150, Mb1, "Mc1") + "\r\n" + rec(152, 100, "Nc1") + "\r\n" +
               rec(156, Mb1, "Mb1") + "\r\n" + rec(157, 100, "Vb1") + "\r\n";
    };
    const auto callers = [](const std::string& plate, int forces, double t, double Mb1) {
        return "*Zub Interface1\n*ENDPLATE=" + plate + "\r\n*STIFFENERS=ST 262x140x10\n" + rec(5, 1, "EP") + "\n" +
               rec(11, 10, "ST") + "\n" + rec(14, forces, "forces") + "\r\n" + rec(51, t, "plate") + "\n" +
               rec(156, Mb1, "beam") + "\r\n" + rec(157, 100, "shear");
    };
    const struct {
        const char* name;
        std::string plate, platePlus;  // the caller's description, as it goes back
        int forces;
        std::string added;  // the lines the file gains after record 51
    } cases[] = {
        {"the caller's wording", "P 490x200x20", "P 490x200x25", 0, ""},
        {"a description of no dimension", "HP", "HP", 0, ""},
        {"the program's wording", "490 x 200 x 20,  S 235", "490 x 200 x 25,  S 235", 0, ""},
        {"all forces given", "P 490x200x20", "P 490x200x25", 2, rec(150, 120, "Mc1") + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string handed = callers(c.plate, c.forces, 20, 150);
        const std::string back =
            MomentFileWrittenBack(handed, program("490 x 200 x 20", c.forces, 20, 150, "S 235"),
                                  program("490 x 200 x 25", c.forces, 25, 120, "S 355"));
        std::string expected = callers(c.platePlus, c.forces, 25, 120);
        expected.insert(expected.find(rec(156, 120, "beam")), c.added);
        EXPECT_EQ(back, expected);
    }
}

namespace {

using calciotest::replacedOnce;

/// What momentcalc says of the data file `path`, as a user runs it: whether it
/// calculated the file to its end, and the error lines of its protocol.
/// What momentcalc prints of the file at `path` calculated in `work`: whether it
/// calculated, the errors of the protocol it shows (the file named as the caller's), and
/// the lines of the protocol it shows, each as a user reads it.
struct TMomentcalcRun {
    bool calculated = false;
    std::vector<std::string> errors;
    std::vector<std::string> protocol;
};
TMomentcalcRun momentcalcOn(const std::string& path, const std::string& work)
{
    const std::string log = work + ".log";
    const int status = std::system((std::string(ZUB_PROGRAM_DIR "/momentcalc ") + "'" + path + "' '" + work +
                                    "' > '" + log + "' 2>/dev/null")
                                       .c_str());
    // momentcalc calculates its copy, "Input.dat": a line that names it names the file.
    const std::string copy = zub::findFileNoCase(work, "Input.dat");
    TMomentcalcRun run{status == 0, {}, {}};
    bool inProtocol = false;
    for (std::string line : calciotest::fileLines(log)) {
        if (line.starts_with("==== "))
            inProtocol = line == "==== PROTOCOL.OUT ====";
        if (!inProtocol)
            continue;
        if (const auto at = line.find(copy); at != std::string::npos)
            line.replace(at, copy.size(), path);
        if (line.starts_with(" 1   "))
            run.errors.emplace_back(zub::trim(line.substr(5)));
        run.protocol.push_back(line);
    }
    std::filesystem::remove(log);
    return run;
}

}  // namespace

// What the start refuses of a moment file is what the library says of the same file,
// calculated by momentcalc as a user calculates it: its error lines, the file named as
// the caller's; a file that momentcalc calculates to its end is not refused. The files
// are the example written as other programs write it: with a byte order mark, with the
// line ends of other systems, cut short, with text, codes or values the library does
// not take.
TEST(MomentRecords, RefusalIsTheLibrarysOwn)
{
    CalcEnv env;
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) << error;
    // The example with LF line ends, as the other ends are made of it.
    std::string example;
    for (const std::string& line : calciotest::fileLines(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat"))
        example += line + "\n";
    std::string cr = example, crlf;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    for (char c : example)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string plate = "  51     20.00           end plate thickness";
    // A file that names no screen language, as other programs write it: the start's copy
    // adds a line for it, and the library counts the copy's lines. Record 51 stands in
    // line 61 (62 of the example, less the line taken out).
    const std::string noLanguage = replacedOnce(crlf, "*SCREENLANGUAGE=UK\r\n", "");
    const std::string tenThousand = replacedOnce(noLanguage, plate, "  51 " + std::string(10000, '7'));
    // Nor the folders: momentcalc's copy adds their lines too. Record 51 stands in line
    // 60 (62 of the example, less the two folder lines), record 5 in line 25.
    const std::string noFolders =
        replacedOnce(replacedOnce(crlf, "*APPDIR=C:\\Zub\\\r\n", ""), "*WORKDIR=C:\\Zub\\Work\\\r\n", "");
    const struct {
        const char* name;
        std::string file;
        bool refused;
        std::string named = {};  // what the first reason names, counted by hand
    } cases[] = {
        {"the example", example, false},
        {"a byte order mark", "\xEF\xBB\xBF" + example, false},
        {"CR line ends", cr, false},
        {"CR LF line ends", crlf, false},
        {"a key in small letters and given twice", replacedOnce(example, "*MODEL=EC3\n", "*model=din\n*MODEL=EC3\n"),
         false},
        {"cut 9 characters into record 57", example.substr(0, example.find("  57 ") + 9), true},
        {"text for a number", replacedOnce(example, plate, "  51    twenty"), true},
        {"a switch that is no digit", replacedOnce(example, "*MOMENTSIGN=1", "*MOMENTSIGN=x"), true},
        {"no record", example.substr(0, example.find("   2 ")), true},
        {"a code out of range", replacedOnce(example, "   5      1.00", "   5      7.00"), true},
        {"a value beyond any joint", replacedOnce(example, plate, "  51 1e308"), true},
        {"no first line", example.substr(example.find('\n') + 1), true},
        {"10 000 digits in record 51, no screen language, CR LF", tenThousand, true,
         "Record 51 (line 61 of the data file) gives a number of 10000 characters"},
        {"text for a number, no screen language", replacedOnce(noLanguage, plate, "  51    twenty"), true,
         "Line 61 of the data file cannot be read"},
        {"10 000 digits in record 51, no folder lines, CR LF",
         replacedOnce(noFolders, plate, "  51 " + std::string(10000, '7')), true,
         "Record 51 (line 60 of the data file) gives a number of 10000 characters"},
        {"text for a number, no folder lines", replacedOnce(noFolders, plate, "  51    twenty"), true,
         "Line 60 of the data file cannot be read"},
        // The shifted line's warning goes with the start's refusal; momentcalc shows it
        // in its protocol.
        {"record 5 a column out, no folder lines", replacedOnce(noFolders, "   5      1.00", "    5      1.00"), true,
         "Line 25 of the data file is out of the columns of a record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = env.work.path() + "/caller.dat";
        modeltest::writeText(path, c.file);
        const std::string work = env.work.path() + "/momentcalc-" + std::to_string(&c - cases);
        const TMomentcalcRun run = momentcalcOn(path, work);
        const std::vector<std::string> refusal = MomentFileRefusal(path, c.file);
        EXPECT_EQ(!refusal.empty(), c.refused);
        EXPECT_EQ(run.calculated, refusal.empty());
        // The start's refusal is momentcalc's errors, then any line out of its columns.
        const auto isError = [&run](const std::string& r) {
            return std::find(run.errors.begin(), run.errors.end(), r) != run.errors.end();
        };
        EXPECT_EQ(std::vector<std::string>(refusal.begin(), std::find_if_not(refusal.begin(), refusal.end(), isError)),
                  run.errors);
        if (!c.named.empty()) {
            // Both name the line of the caller's file.
            const auto names = [&c](const std::string& line) { return line.find(c.named) != std::string::npos; };
            EXPECT_TRUE(std::any_of(refusal.begin(), refusal.end(), names)) << ::testing::PrintToString(refusal);
            EXPECT_TRUE(std::any_of(run.protocol.begin(), run.protocol.end(), names))
                << ::testing::PrintToString(run.protocol);
        }
    }
    // On a German screen the reason is the library's German, and the line the caller's.
    ASSERT_TRUE(SetProgramLanguage("DE"));
    const std::vector<std::string> german = MomentFileRefusal(env.work.path() + "/caller.dat", tenThousand);
    SetProgramLanguage("UK");
    ASSERT_FALSE(german.empty());
    EXPECT_TRUE(german.front().starts_with("Satz 51 (Zeile 61 der Datendatei)")) << german.front();
}

// A record that no field of the form holds is named in the screen's words: on a German
// screen the check's words, a record given on two lines, a force of the moment sign
// not calculated and a line read as another record say it in German, as the English
// screen says it in English.
TEST(MomentRecords, RecordsWithoutAFieldInTheScreensWords)
{
    CalcEnv env;
    std::string example;
    for (const std::string& line : calciotest::fileLines(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat"))
        example += line + "\n";
    // Record 184 twice (a column stiffener distance, which the form keeps in a list),
    // and a negative moment's Mb1 where only the positive one is calculated.
    const std::string file = replacedOnce(example, "  51     20.00           end plate thickness\n",
                                          "  51     20.00           end plate thickness\n"
                                          " 184    100.00           stiffener\n"
                                          " 184    120.00           stiffener\n"
                                          " 256     50.00           Mb1 negative\n");
    TJointData joint;
    joint.SetFraming(2);
    const struct {
        const char* code;
        const char* field;
        const char* repeated;
        const char* force;
    } languages[] = {
        {"UK", "column stiffener distance", "column stiffener distance (record 184)",
         "Mb1 of the negative moment"},
        {"DE", "Abstand der St\xFCtzensteifen", "Abstand der St\xFCtzensteifen (Satz 184)",
         "Mb1 des negativen Moments"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(SetProgramLanguage(l.code));
        EXPECT_EQ(RecordField(184, joint).label, l.field);
        // The library's words, its record named as its protocol names one on this screen.
        EXPECT_EQ(InPageWords(LangText("CheckData", "RecordWord") + " 184 (column stiffener distance) = 100 mm", joint),
                  std::string(l.field) + " = 100 mm");
        const TMomentUnused unused = MomentValuesUnused(file);
        ASSERT_EQ(unused.repeated.size(), 1u);
        EXPECT_EQ(unused.repeated[0].what, "2");
        EXPECT_EQ(unused.repeated[0].where, l.repeated);
        ASSERT_EQ(unused.forces.size(), 1u);
        EXPECT_EQ(unused.forces[0].what, l.force);
        EXPECT_EQ(unused.forces[0].where, "record 256");
    }
    SetProgramLanguage("UK");
}

// A hand-written file of the extended end plate example with column stiffeners (code 5,
// b_s 140, a_s 5, t_s 10), one joint after another: taken into the form, whose check
// names the row whose washer lies in the tension stiffener's weld, and calculated by
// momentcalc, which refuses the same file for the hole in it. By hand, row 2 lies
// 360 - 12.7/2 + 100 - 150 = 303.65 above the lower flange's centre; the stiffener keeps
// 10/2 + 5 x 1.4142 + d0/2 (22, the calculation's hole) or s/2 (37, the form's washer)
// from it: 23.07 / 30.57 mm. d_s = 290 lies 13.65 from it, refused by both; d_s = 347.3,
// opposite the tension flange, 43.65, passed by both; d_s = 276 lies 27.65 from it: the
// hole is clear, the washer not.
TEST(MomentImport, RowInAStiffenersWeldIsRefusedByTheFormAndTheLibraryAlike)
{
    CalcEnv env;
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(ZUB_PROGRAM_DIR, error)) << error;
    std::string example;
    for (const std::string& line : calciotest::fileLines(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat"))
        if (!line.starts_with("*APPDIR=") && !line.starts_with("*WORKDIR="))
            example += line + "\n";
    const std::string none = "  11      0.00           stiffeners: none\n";
    const struct {
        double ds;
        bool form, library;  // refused
    } cases[] = {{290, true, true}, {347.3, false, false}, {276, true, false}, {290, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ds);
        const std::string file =
            replacedOnce(example, none,
                         calciotest::rec(11, 5, "stiffeners") + "\n" + calciotest::rec(127, c.ds, "d_s") + "\n" +
                             calciotest::rec(128, 140, "b_s") + "\n" + calciotest::rec(129, 5, "a_s") + "\n" +
                             calciotest::rec(130, 10, "t_s") + "\n");
        const std::string path = env.work.path() + "/caller.dat";
        modeltest::writeText(path, file);

        TJointData joint;
        joint.SetFraming(2);
        importInto(env, joint, path);
        ASSERT_EQ(joint.Cod_s, 5);
        ASSERT_DOUBLE_EQ(joint.d_s, c.ds);
        const TDetailingResult checked =
            CheckDetailingRules(joint, detailingsheet::Stiffener, TDetailingForm::FromLanguage());
        EXPECT_EQ(checked.Text.find(LangFormat("CheckData", "Est6", {2LL})) != std::string::npos, c.form)
            << checked.Text;

        const std::string work = env.work.path() + "/momentcalc-" + std::to_string(&c - cases);
        const auto [calculated, errors, protocol] = momentcalcOn(path, work);
        EXPECT_EQ(calculated, !c.library);
        const bool said = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
            return e.starts_with("Data error: record 127 (stiffener distance ds) = 290 mm places the column's "
                                 "tension stiffener with its weld on the hole of bolt row 2: at most 280.57 mm or "
                                 "at least 326.73 mm;");
        });
        EXPECT_EQ(said, c.library) << ::testing::PrintToString(errors);
    }
}

TEST(MomentImport, FileThatCannotBeReadChangesNothing)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    env.table.Append();
    EXPECT_FALSE(ImportMomentInterfaceFile(env.work.file("missing.dat"), j, env.table));
    EXPECT_TRUE(ImportMomentInterfaceFile("", j, env.table));
    env.table.Cancel();
    EXPECT_EQ(j.Joint_ID, "J-1");
    EXPECT_EQ(j.Cod_Cfg, 2);
    EXPECT_EQ(env.table.RecordCount(), 0);
}

}  // namespace

// ------------------------------------------------------------------ simple joints

namespace {

/// The simple file of `written`, stored as the input form stores it and read back as
/// the program reads a joint; then imported into a fresh joint, saved into a new record,
/// read back and written again. Both files, without their title lines (the time).
std::pair<std::vector<std::string>, std::vector<std::string>> simpleRoundTrip(CalcEnv& env, TJointData& written,
                                                                              TJointData& reread)
{
    env.store(written);
    TJointData stored;
    LoadJointFromTable(env.table, stored);
    std::vector<std::string> handed = env.write(stored);

    TJointData imported;
    imported.SetFraming(1);
    env.table.Append();
    env.table.Post();
    env.table.Last();
    EXPECT_TRUE(ImportSimpleInterfaceFile(imported, env.path(), &env.table));
    env.table.Post();
    LoadJointFromTable(env.table, reread);
    std::vector<std::string> again = env.write(reread);
    handed.erase(handed.begin(), handed.begin() + 2);
    again.erase(again.begin(), again.begin() + std::min<size_t>(2, again.size()));
    return {handed, again};
}

/// A variant of the sample joints: the header plate on the web of a main beam whose top
/// flange the notched beam clears, level with it.
void headerPlateBeamToBeam(TJointData& j)
{
    jointsamples::fill(j, Kind::HeaderPlate, 2);
    j.SetCodCfg(6);
    jointsamples::catalogueMember(*j.c, "IPE", "500", "S 355");
    j.c->strong = false;
    j.c->e = 25.0;
    j.b->e = 10.0;
    TNotch& notch = *j.b->Notch;
    notch.SetPresent(true);
    notch.SetType(4);
    notch.SetL(120.0);
    notch.SetH(45.0);
    notch.SetR(12.0);
    notch.ResLTB = true;
    notch.Lb = 7200.0;
}

/// The fin plate at the end of a column, on its flange, of a steel of its own.
void finPlateAtColumnEnd(TJointData& j)
{
    jointsamples::fill(j, Kind::FinPlate, 3);
    j.SetCodCfg(3);
    j.c->strong = true;
    j.c->e = 140.0;
    TMetal& steel = *j.fp->Material;
    steel.IsUserMaterial = true;
    steel.IsUserStrength = true;
    steel.UserName = "Plate steel 300";
    steel.UsedFy[0] = 300.0;
    steel.UsedFu[0] = 440.0;
    j.fp->Bolts->Bolt.Washers = 1;
    j.fp->Bolts->Bolt.ShearInThread = false;
    j.IsStrucInt = false;
}

/// The double web cleats on a column web, notched at the bottom, with M16 bolts.
void cleatsOnColumnWeb(TJointData& j)
{
    jointsamples::fill(j, Kind::DoubleCleatsNotched, 4);
    j.SetCodCfg(2);
    j.c->strong = false;
    j.cl2->Angle->SetSize("80x80x8");
    j.cl2->Angle->SetL(160.0);
    jointsamples::bolts(*j.cl2->ColumnBolts, "M16", "10.9", 1, {35, 45}, 2, {40, 80, 40});
    jointsamples::bolts(*j.cl2->BeamBolts, "M16", "10.9", 1, {35, 45}, 2, {40, 80, 40});
    j.b->Notch->SetType(6);
}

}  // namespace

// A simple joint of each kind handed over comes back whole: members and their grades,
// user sections, notch, plate or cleats with their bolts, pitches, grades and welds,
// forces and codes, so that the file written from the imported joint is the file that
// was handed over.
TEST(SimpleImport, WrittenFileComesBackAsTheSameFile)
{
    const struct {
        const char* name;
        void (*build)(TJointData&);
    } cases[] = {
        {"header plate, beam to column flange, welded beam",
         [](TJointData& j) { jointsamples::fill(j, Kind::HeaderPlate); }},
        {"fin plate, beam to beam", [](TJointData& j) { jointsamples::fill(j, Kind::FinPlate); }},
        {"double web cleats, beam to beam both sides, notched",
         [](TJointData& j) { jointsamples::fill(j, Kind::DoubleCleatsNotched); }},
        {"header plate, beam to beam, notched", headerPlateBeamToBeam},
        {"fin plate at the column end, own steel", finPlateAtColumnEnd},
        {"double web cleats on a column web", cleatsOnColumnWeb},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcEnv env;
        TJointData written, reread;
        c.build(written);
        const auto [handed, again] = simpleRoundTrip(env, written, reread);
        ASSERT_EQ(again.size(), handed.size());
        for (size_t i = 0; i < handed.size(); ++i)
            EXPECT_EQ(again[i], handed[i]) << "line " << i + 3;
        EXPECT_EQ(reread.Cod_Conn, written.Cod_Conn);
        EXPECT_EQ(reread.Cod_Cfg, written.Cod_Cfg);
        EXPECT_EQ(reread.Cod_w, written.HasWelds() ? 1 : 0);
        EXPECT_TRUE(env.messages.shown.empty()) << env.messages.last();
    }
}

// What the file does not hold keeps what the joint had: a file giving the connection,
// the beam's length, the plate's thickness and the shear only.
TEST(SimpleImport, KeysTheFileLacksKeepTheJoint)
{
    CalcEnv env;
    modeltest::writeText(env.path(), "[Joints]\nCount=1\n1=Joint1,3,11,0\n"
                                     "[Joint1]\nSupportedMember=Beam,160\n1=Plate1,1\n"
                                     "[Beam]\nL=8000   ! span\n"
                                     "[Plate1]\nt=12\n"
                                     "[Forces]\nVSd1=150,5000\n");
    TJointData j;
    jointsamples::fill(j, Kind::HeaderPlate);
    env.store(j);
    ASSERT_TRUE(ImportSimpleInterfaceFile(j, env.path(), &env.table));
    env.table.Post();
    TJointData reread;
    LoadJointFromTable(env.table, reread);
    for (const TJointData* r : {&j, &reread}) {
        EXPECT_DOUBLE_EQ(r->b->L, 8000.0);
        EXPECT_DOUBLE_EQ(r->ep->t, 12.0);
        EXPECT_DOUBLE_EQ(r->VB1, 150.5);
        // HEB 300 on its strong axis: gap = x1 - h / 2 = 160 - 150.
        EXPECT_DOUBLE_EQ(r->b->gap, 10.0);
        EXPECT_EQ(r->Joint_ID, "J-1");
        EXPECT_TRUE(r->b->Userdef);
        EXPECT_DOUBLE_EQ(r->b->GetH(), 450.0);
        EXPECT_EQ(r->b->Material->GetMaterialName(1), "S 355");
        EXPECT_EQ(r->c->SectionSize, "300");
        EXPECT_DOUBLE_EQ(r->ep->h, 200.0);
        EXPECT_EQ(r->ep->Bolts->n1, 3);
        EXPECT_DOUBLE_EQ(r->ep->Bolts->p1[1], 60.0);
        EXPECT_EQ(r->ep->Bolts->Bolt.name, "M16");
        EXPECT_EQ(r->ep->Bolts->Grade().GetMaterialName(0), "8.8");
        EXPECT_EQ(r->ep->Material->GetMaterialName(0), "S 275");
        EXPECT_DOUBLE_EQ(r->ep->awb_w, 4.0);
        EXPECT_DOUBLE_EQ(r->F_Tie, 95.0);
        EXPECT_TRUE(r->IsStrucInt);
    }
}

// Member lines in the coordinates of a site, a kilometre and more from its origin: the
// beam's end lies where the differences of the lines put it. HEB 300 on its strong
// axis: gap = (1500160 - 1500000) - 300 / 2 = 10 mm; span = 6000 mm. The gap was taken
// as 1.5 km.
TEST(SimpleImport, SiteCoordinatesPlaceTheBeamByTheirDifferences)
{
    CalcEnv env;
    modeltest::writeText(env.path(), "[Joints]\nCount=1\n1=Joint1,3,11,0\n"
                                     "[Joint1]\nSupportingMember=COL,1500000,2000000,-2000,1500000,2000000,2000\n"
                                     "SupportedMember=BM,1500160,2000000,0,1506160,2000000,0\n"
                                     "[COL]\nType=HEB\nSize=300\n[BM]\nType=IPE\nSize=300\n");
    TJointData j;
    ASSERT_TRUE(ImportSimpleInterfaceFile(j, env.path(), nullptr));
    EXPECT_DOUBLE_EQ(j.b->gap, 10.0);
    EXPECT_DOUBLE_EQ(j.b->L, 6000.0);
}

namespace {

/// The items of a list value of a section ("Plate1,1,65,9,-23.2") after its name, as
/// numbers.
std::vector<double> listNumbers(const std::vector<std::string>& lines, const std::string& section,
                                const std::string& key)
{
    bool inSection = false;
    for (const std::string& line : lines) {
        if (line.starts_with("["))
            inSection = line == "[" + section + "]";
        if (inSection && line.starts_with(key + "=")) {
            std::vector<double> numbers;
            std::string_view rest(line);
            rest.remove_prefix(key.size() + 1);
            for (auto comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
                rest.remove_prefix(comma + 1);
                numbers.push_back(zub::parseReal(rest.substr(0, rest.find(','))).value_or(-1e9));
            }
            return numbers;
        }
    }
    return {};
}

/// A connecting element of another program's file on the beam IPE 360 (h_b = 360 mm)
/// at the flange of a column HEB 300 (h_c = 300 mm), both given as lines of a frame
/// model from the column's axis: the beam 6000 mm along x.
std::string elementFile(const std::string& entry, const std::string& element, const std::string& section)
{
    return "[Joints]\nCount=1\n1=J,3," + entry +
           "\n[J]\nName=F1\nSupportingMember=COL,0,0,0,0,0,3000\nSupportedMember=BM,0,0,0,6000,0,0\n"
           "Count=1\n1=" + element + "\n[COL]\nType=HEB\nSize=300\n[BM]\nType=IPE\nSize=360\n" + section +
           "[Forces]\nIsStructuralIntegrity=0\nF_Tie_Sd=0\n";
}

}  // namespace

// Another program gives the connecting element's place in its line (x from the beam's
// end along the beam, z down from the beam's mid-depth) and the members as lines of its
// frame model: the joint takes the beam's end, the element's height and the beam's span
// from them, so that the file written for the library puts the element where the
// caller's file did. A tying force no check uses is kept.
TEST(SimpleImport, ElementLineGivesTheBeamsEndAndTheElementsPlace)
{
    const struct {
        const char* name;
        Kind sample;
        std::string file;
        double gap, e;  // expected, derived below [mm]
        double x, z;    // the element line written [mm]
    } cases[] = {
        // Fin plate 230 x 150: gap = b / 2 - x = 75 - 65 = 10;
        // e = z + h_b / 2 - h / 2 = -23.2 + 180 - 115 = 41.8.
        {"fin plate", Kind::FinPlate,
         elementFile("13", "FPE,1,65,0,-23.2", "[FPE]\nh=230\nb=150\nt=10\n"), 10.0, 41.8, 65.0, -23.2},
        // Web cleats 200 long, their heel at x = -gap: gap = 10;
        // e = z + h_b / 2 - l / 2 = -30 + 180 - 100 = 50.
        {"double web cleats", Kind::DoubleCleatsNotched,
         elementFile("12", "CL,2,-10,0,-30", "[CL]\nCaption=L 90x90x8\nl=200\n"), 10.0, 50.0, -10.0, -30.0},
        // Header plate 200 x 150 x 10, its centre at x = -t / 2 = -5;
        // e = z + h_b / 2 - h / 2 = -43.2 + 180 - 100 = 36.8. Its gap is its thickness.
        {"header plate", Kind::HeaderPlate,
         elementFile("11", "HP,1,-5,0,-43.2", "[HP]\nh=200\nb=150\nt=10\n"), 10.0, 36.8, -5.0, -43.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcEnv env;
        TJointData j;
        jointsamples::fill(j, c.sample);
        env.store(j);
        modeltest::writeText(env.path(), c.file);
        ASSERT_TRUE(ImportSimpleInterfaceFile(j, env.path(), &env.table));
        env.table.Post();
        TJointData reread;
        LoadJointFromTable(env.table, reread);
        const double e = c.sample == Kind::FinPlate              ? reread.fp->e
                         : c.sample == Kind::DoubleCleatsNotched ? reread.cl2->e
                                                                 : reread.ep->e;
        EXPECT_NEAR(e, c.e, 1e-9);
        if (c.sample != Kind::HeaderPlate) {
            EXPECT_NEAR(reread.b->gap, c.gap, 1e-9);
        }
        EXPECT_DOUBLE_EQ(reread.b->L, 6000.0);  // |(6000, 0, 0) - (0, 0, 0)|
        EXPECT_DOUBLE_EQ(reread.F_Tie, 0.0);

        const std::vector<std::string> written = env.write(reread);
        const std::vector<double> at = listNumbers(written, "Joint1", "1");
        ASSERT_EQ(at.size(), 4u);  // type, x, y, z
        EXPECT_NEAR(at[1], c.x, 1e-9);
        EXPECT_NEAR(at[3], c.z, 1e-9);
        EXPECT_NE(std::find(written.begin(), written.end(), "F_Tie_Sd=0.0000"), written.end());
        EXPECT_TRUE(env.messages.shown.empty()) << env.messages.last();
    }
}

// A file whose element line and element section put the element in two places, or a
// header plate whose centre is not half its thickness before the beam's end, says one
// thing twice in two ways: the joint keeps the element's own dimension (the start then
// names the centre it cannot hold, and the file stays as it was).
TEST(SimpleImport, ElementInTwoPlacesKeepsItsOwnDimension)
{
    const struct {
        const char* name;
        std::string file;
        double e, t;  // kept [mm]
    } cases[] = {
        // z = -23.2 puts the top at e = -23.2 + 180 - 115 = 41.8, the section says 50.
        {"fin plate", elementFile("13", "FPE,1,65,0,-23.2", "[FPE]\nh=230\nb=150\nt=10\ne=50\n"), 50.0, 10.0},
        // t = 10 puts the centre at x = -5; z = -43.2 puts the top at -43.2 + 180 - 100.
        {"header plate", elementFile("11", "HP,1,-8,0,-43.2", "[HP]\nh=200\nb=150\nt=10\n"), 36.8, 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcEnv env;
        modeltest::writeText(env.path(), c.file);
        TJointData j;
        ASSERT_TRUE(ImportSimpleInterfaceFile(j, env.path(), nullptr));
        const TPlate& plate = j.Cod_Conn == 13 ? *j.fp : *j.ep;
        EXPECT_NEAR(plate.e, c.e, 1e-9);
        EXPECT_DOUBLE_EQ(plate.t, c.t);
    }
}

// The column-end flag of the [Joints] entry is the program's own: an entry without it
// is a continuous column (0), as the flag's default says, whatever the column's
// position e; the flag, where given, holds. A missing flag made the beam sit at the
// column's end where e lay below 9999.
TEST(SimpleImport, AMissingColumnEndFlagIsAContinuousColumn)
{
    const struct {
        const char* entry;
        const char* column;  // keys of the supporting member's section
        int codCfg;
        double e;
    } cases[] = {
        {"J,3,11", "", 1, 0.0},          {"J,3,11", "e=250\n", 1, 250.0},
        {"J,-4,11", "e=0\n", 2, 0.0},   {"J,3,11", "e=9999\n", 1, 0.0},
        {"J,3,11,0", "e=0\n", 1, 0.0},  {"J,3,11,1", "e=9999\n", 3, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.column);
        CalcEnv env;
        modeltest::writeText(env.path(), std::string("[Joints]\nCount=1\n1=") + c.entry +
                                             "\n[J]\nSupportingMember=COL,0,0,0,0,0,3000\n[COL]\nType=HEB\n"
                                             "Size=300\n" + c.column);
        TJointData j;
        ASSERT_TRUE(ImportSimpleInterfaceFile(j, env.path(), nullptr));
        EXPECT_EQ(j.Cod_Cfg, c.codCfg);
        EXPECT_DOUBLE_EQ(j.c->e, c.e);
    }
}

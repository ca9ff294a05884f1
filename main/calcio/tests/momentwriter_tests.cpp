// The moment interface file: the sample moment joint written line by line as the format
// lays it out, and the writer's edge cases.
#include "calciotest.h"

#include "calcio/writercommon.h"

#include <QDate>
#include <QLocale>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iomanip>

using calciotest::CalcEnv;
using calciotest::rec;
using jointsamples::Kind;

namespace {

// The title line dated the file "16.12.26" on a German screen where every other date
// reads "16.12.2026": the year whole, in the short forms of the screen's locale.
TEST(MomentWriter, TitleLineDatesAsEveryOtherDate)
{
    const QLocale before;
    const struct {
        QLocale locale;
        const char* dateFormat;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "dd.MM.yyyy"},
                 {QLocale(QLocale::English, QLocale::UnitedKingdom), "dd/MM/yyyy"}};
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        // The second of the stamp may pass: written again until the day read before and
        // after it is one.
        std::string stamp;
        QDate day;
        do {
            day = QDate::currentDate();
            stamp = CurrentDateTimeText();
        } while (day != QDate::currentDate());
        const std::string date = day.toString(QString::fromLatin1(c.dateFormat)).toStdString();
        EXPECT_EQ(stamp.substr(0, date.size() + 2), date + "  ") << stamp;
        EXPECT_EQ(stamp.size(), date.size() + 2 + 5) << stamp;  // the time: hh:mm
    }
    QLocale::setDefault(before);
}

TEST(MomentWriter, SampleJointLineByLine)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    env.store(j, /*forcesGiven=*/true, /*corrosive=*/true);
    const auto lines = env.write(j);

    ASSERT_FALSE(lines.empty());
    // Title: version, three blanks, date, two blanks, time.
    EXPECT_TRUE(calciotest::stampedTitle(lines[0], "*Zub Interface1 Version 5.1.2   ")) << lines[0];
    const std::vector<std::string> expected = {
        "*Created=Zub",
        "*AppDir=" + AppDir,
        "*WorkDir=" + WorkDir,
        "*ScreenLanguage=UK",
        "*OutputLanguage=UK",
        "*Model=EC3",
        "*Al_TSTUB=1",
        "*Project=" + Project().Name(),
        "*Project1=Hall",
        "*Project2=Frame B",
        "*Joint=moment joint, extended end plate no. 1",
        "*Joint_ID=J-1",
        "*BeamType=IPE",
        "*BeamSize=400",
        "*BeamMaterial=S 355",
        "*ColumnType=HEB",
        "*ColumnSize=300",
        "*ColumnMaterial=S 235",
        "*Client=Client",
        "*Engineer=Eng",
        "*Date=13.12.2026",
        "*CorrEnv=1",
        "*DesignProc=2",
        "*MNInter=0",
        "*MomentSign=3",
        "*WeldDesign=2",
        "*",
        "*Format Version III: (I4,1X,F9.2,1X,F9.2,A)",
        "*key value          description (comment)",
        "*---+---------+---------+------------------------------------------",
        "*General Parameters",
        "*Joint configuration (1=SingleSidedBeamToCol, 2=DblSidedBeamToCol,",
        "*   3=SingleSidedBeamToColEnd, 4=DblSidedBeamToColEnd, 5=BeamSplice)",
        "   2      2.00           Code for joint configuration",
        " 999      2.00           Code for connection",
        rec(3, 1, "Code for beam (0=none, 1=rolled, 2=welded, 3=RHS, 4=CHS)"),
        rec(4, 1, "Code for column (0=none, 1=rolled, 2=welded, 3=RHS, 4=CHS)"),
        rec(5, 1, "Code for endplate (type of endplate)"),
        rec(8, 1, "Code for welds"),
        rec(9, 1, "Code for backing plates (0=N, 1=Y)"),
        rec(10, 1, "Code for supplementary web plates"),
        rec(11, 13, "Code for stiffeners"),
        rec(12, 2, "Code for bolts in tension"),
        rec(14, 2, "Code for given forces"),
        rec(15, 1, "Code for haunches"),
        rec(177, 2, "Code for frame bracing"),
        // IPE 400 in S 355: h 400, b 180, tw 8.6, tf 13.5, r 21; fy 355, fu 470 up to 16 mm.
        "*Beam=" + j.b->Caption + ",  S 355",
        rec(19, 6000, "Length of the beam [mm]"),
        rec(56, 5, "Inclination of the beam [degree]"),
        rec(20, 400, "Height of the beam [mm]"),
        rec(270, 400, "Height of the beam [mm]"),
        rec(21, 180, "Width of the beam [mm]"),
        rec(22, 13.5, "Thickness of the flange of the beam [mm]"),
        rec(23, 8.6, "Thickness of the web of the beam [mm]"),
        rec(24, 21, "rolling radius of the beam (hot rolled) [mm]"),
        rec(30, 355, "web:    yield strength fy [N/mm2]"),
        rec(31, 470, "        ultimate strength fu [N/mm2]"),
        rec(32, 355, "flange: yield strength fy [N/mm2]"),
        rec(33, 470, "        ultimate strength fu [N/mm2]"),
        // HEB 300 in S 235: tw 11 (fy 235 up to 16 mm), tf 19 (fy 225 from 16 to 40 mm).
        "*Column=" + j.c->Caption + ",  S 235",
        rec(220, 1, "Code for axis (0=none 1=strong axis 2=weak axis"),
        rec(34, 300, "Height of the column [mm]"),
        rec(35, 300, "Width of the column [mm]"),
        rec(36, 19, "Thickness of the flange of the column [mm]"),
        rec(37, 11, "Thickness of the web of the column [mm]"),
        rec(38, 27, "rolling radius of the column (hot rolled) [mm]"),
        rec(44, 235, "web:    yield strength fy [N/mm2]"),
        rec(45, 360, "        ultimate strength fu [N/mm2]"),
        rec(46, 225, "flange: yield strength fy [N/mm2]"),
        rec(47, 360, "        ultimate strength fu [N/mm2]"),
        // Configuration 2 has a continuous column: its stored distance 150 is not used.
        rec(48, 0, "dist. between upper beam flange - end of column"),
        // End plate 520 x 200 x 20 in S 355, 60 mm above the beam; five rows of M24.
        "*Endplate=520 x 200 x 20,  S 355",
        rec(49, 520, "depth of the endplate [mm]"),
        rec(50, 200, "width of the endplate [mm]"),
        rec(51, 20, "thickness of the endplate [mm]"),
        rec(52, 60, "ep [mm] (distance beam flange to top of endpl."),
        rec(53, 355, "yield strength fy [N/mm2]"),
        rec(54, 470, "ultimate strength fu [N/mm2]"),
        rec(55, 50, "horizontal distance bolt - edge of endplate"),
        rec(57, 50, "vertical pitches of bolts e1"),
        rec(58, 100, "vertical pitches of bolts p11"),
        rec(59, 90, "vertical pitches of bolts p12"),
        rec(60, 90, "vertical pitches of bolts p13"),
        rec(61, 140, "vertical pitches of bolts p14"),
        // Optimised welds: no throats. Backing plates of a user-defined steel, fy 300.
        "*BackingPlate=200 x 100 x 15,  Special plate",
        rec(122, 15, "thickness of the backing plates [mm]"),
        rec(123, 300, "yield strength [N/mm2]"),
        rec(178, 200, "height of the backing plates [mm]"),
        rec(262, 40, "upper end distance to first bolt row [mm]"),
        rec(263, 50, "horizontal edge distance (to outer edge of plate) [mm]"),
        rec(268, 100, "width of the backing plates [mm]"),
        "*WebPlate=262 x 200 x 10,  S 235",
        rec(124, 10, "thickness of the supplementary web plate(s)"),
        rec(125, 200, "width of the supplementary web plate(s)"),
        rec(126, 262, "height of the supplementary web plate(s)"),
        rec(264, 5, "distance from top of beam to top of web plate(s)"),
        rec(265, 6, "throat thickness of the welds of the web plate(s)"),
        rec(266, 235, "yield strength [N/mm2]"),
        "*Stiffeners=S 355",
        rec(127, 10, "dist.betw.centre compression-centre tension stiff."),
        rec(128, 140, "width of the stiffener [mm]"),
        rec(129, 6, "throat thickness of the welds [mm]"),
        rec(130, 15, "thickness [mm]"),
        rec(139, 262, "length [mm]"),
        rec(267, 355, "yield strength [N/mm2]"),
        // M24 10.9: As 353, d0 = 24 + 2, nut 21.5, corners 39.98, head 15, 2 washers of 4,
        // washer 44; fyb 900, fub 1000; shear plane in the thread.
        "*BOLTS IN TENSION",
        rec(131, 353, "stress area [mm2]"),
        rec(132, 26, "hole diameter (tension) [mm]"),
        rec(133, 24, "bolt diameter (tension) [mm]"),
        rec(134, 21.5, "thickness of bolt nut [mm]"),
        rec(135, 39.98, "across points dimension of bolt head & nut"),
        rec(136, 15, "thickness of bolt head [mm]"),
        rec(140, 8, "thickness of ALL washers [mm]"),
        rec(141, 44, "diameter of washer(s) [mm]"),
        rec(142, 900, "yield strength fy [N/mm2]"),
        rec(143, 1000, "ultimate strength fu [N/mm2]"),
        rec(271, 2, "shear plane in 1=shank 2=threaded part of the bolt"),
        "*FORCES",
        "*for positive moment",
        rec(150, j.GetMc1(), "Mc1"),
        rec(151, j.GetVc1(), "Vc1"),
        rec(152, j.GetNc1(), "Nc1"),
        rec(153, 30.5, "Mc2"),
        rec(154, 8, "Vc2"),
        rec(155, -150, "Nc2"),
        rec(156, 211.5, "Mb1"),
        rec(157, 95.25, "Vb1"),
        rec(158, -12.5, "Nb1"),
        rec(159, j.GetMb2(), "Mb2 [kNm]"),
        rec(160, j.GetVb2(), "Vb2 [kN]"),
        rec(161, j.GetNb2(), "Nb2 [kN]"),
        "*for negative moment",
        rec(250, j.GetMc1neg(), "Mc1"),
        rec(251, j.GetVc1neg(), "Vc1"),
        rec(252, j.GetNc1neg(), "Nc1"),
        rec(253, -10, "Mc2"),
        rec(254, 2.5, "Vc2"),
        rec(255, -140, "Nc2"),
        rec(256, -120, "Mb1"),
        rec(257, 60, "Vb1"),
        rec(258, 4, "Nb1"),
        rec(259, j.GetMb2neg(), "Mb2_neg [kNm]"),
        rec(260, j.GetVb2neg(), "Vb2_neg [kN]"),
        rec(261, j.GetNb2neg(), "Nb2_neg [kN]"),
        "*Haunch=S 355",
        rec(162, 250, "depth of the haunch (web) [mm]"),
        rec(163, 600, "length of the haunch (web) [mm]"),
        rec(164, 8.6, "thickness of the web [mm]"),
        rec(165, 13.5, "thickness of the flange [mm]"),
        rec(166, 180, "width of the flange [mm]"),
        rec(167, 355, "yield strength fy [N/mm2]"),
        rec(168, 470, "ultimate strength fu [N/mm2]"),
        "*SAFETY FACTORS",
        rec(171, 1.0, "Gamma M0"),
        rec(269, 1.1, "Gamma M1"),
        rec(172, 1.25, "Gamma Mb"),
        rec(173, 1.3, "Gamma Mw"),
    };
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 1, lines.end()),
                ::testing::ElementsAreArray(expected));
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.last();
    // Every line ended by CR LF, as another program reads the file.
    std::string bytes;
    ASSERT_TRUE(zub::readFileBytes(env.path(), bytes));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), static_cast<long>(lines.size()));
}

/// The lines of the sample moment joint after `change` was applied before storing it.
template <typename Change>
std::vector<std::string> writtenWith(CalcEnv& env, Change change, bool given = true)
{
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    change(j);
    env.store(j, given);
    return env.write(j);
}

bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool hasRecord(const std::vector<std::string>& lines, int record)
{
    char key[8];
    std::snprintf(key, sizeof key, "%4d ", record);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(key, 0) == 0; });
}

TEST(MomentWriter, JointWithoutSupportingMemberWritesNoColumnGroup)
{
    CalcEnv env;
    const auto lines = writtenWith(env, [](TJointData& j) { j.c->SetPresent(false); });
    EXPECT_TRUE(has(lines, rec(4, 0, "Code for column (0=N, 1=rolled, 2=welded)")));
    for (int r : {220, 34, 35, 36, 37, 38, 39, 44, 45, 46, 47, 48})
        EXPECT_FALSE(hasRecord(lines, r)) << r;
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("*Column=", 0) == 0; }));
}

TEST(MomentWriter, WeldedBeamWritesItsThroat)
{
    CalcEnv env;
    const auto lines = writtenWith(env, [](TJointData& j) {
        j.b->Userdef = true;
        j.b->proftyp = TMember::kWelded;
        j.b->Usr = {180.0, 13.5, 180.0, 13.5, 400.0, 8.6, 0.0, 0.0, 5.0, 5.0};
    });
    EXPECT_TRUE(has(lines, rec(3, 2, "Code for beam (0=none, 1=rolled, 2=welded, 3=RHS, 4=CHS)")));
    EXPECT_TRUE(has(lines, rec(25, 5, "throat thickness (welded) [mm]")));
    EXPECT_FALSE(hasRecord(lines, 24));
}

// A tube is written as what it is (3 RHS, 4 CHS), never as a rolled I section whose
// walls the library would take for flanges and a web: the library refuses its code.
TEST(MomentWriter, HollowMembersAreWrittenAsWhatTheyAre)
{
    CalcEnv env;
    auto lines = writtenWith(env, [](TJointData& j) { j.b->proftyp = TMember::kRHS; });
    EXPECT_TRUE(has(lines, rec(3, 3, "Code for beam (0=none, 1=rolled, 2=welded, 3=RHS, 4=CHS)")));
    EXPECT_TRUE(hasRecord(lines, 25));
    EXPECT_FALSE(hasRecord(lines, 24));
    lines = writtenWith(env, [](TJointData& j) { j.c->proftyp = TMember::kCHS; });
    EXPECT_TRUE(has(lines, rec(4, 4, "Code for column (0=none, 1=rolled, 2=welded, 3=RHS, 4=CHS)")));
}

TEST(MomentWriter, InteractionWritesBothForceGroups)
{
    CalcEnv env;
    const auto lines = writtenWith(env, [](TJointData& j) { j.MomentSign = 4; });
    EXPECT_TRUE(has(lines, "*MNInter=1"));
    EXPECT_TRUE(has(lines, "*MomentSign=3"));
    EXPECT_TRUE(has(lines, "*for positive moment"));
    EXPECT_TRUE(has(lines, "*for negative moment"));
}

// The library takes record 48 above 0 as the end of the column: only the
// configurations at the column end (3, 4) give it their distance.
TEST(MomentWriter, ColumnEndDistanceOnlyAtTheColumnEnd)
{
    const struct {
        int cfg;
        double written;
    } cases[] = {{1, 0}, {2, 0}, {3, 150}, {4, 150}};
    for (const auto& c : cases) {
        CalcEnv env;
        const auto lines = writtenWith(env, [&](TJointData& j) {
            j.SetCodCfg(c.cfg);
            j.c->e = 150.0;
        });
        EXPECT_TRUE(has(lines, rec(48, c.written, "dist. between upper beam flange - end of column")))
            << "configuration " << c.cfg;
    }
}

TEST(MomentWriter, ForcesNotGivenLeaveOnlyTheAxialForcesOfTheColumn)
{
    // A double-sided beam-to-column joint (configuration 2) under positive moment.
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    j.MomentSign = 1;
    env.store(j, /*forcesGiven=*/false);
    const auto lines = env.write(j);
    const auto forces = std::find(lines.begin(), lines.end(), "*for positive moment");
    ASSERT_NE(forces, lines.end());
    EXPECT_THAT(std::vector<std::string>(forces + 1, forces + 4),
                ::testing::ElementsAre(rec(152, j.GetNc1(), "Nc1"), rec(155, -150, "Nc2"),
                                       "*Haunch=S 355"));
    EXPECT_FALSE(has(lines, "*for negative moment"));
    EXPECT_FALSE(hasRecord(lines, 14));
}

TEST(MomentWriter, EndPlateRowsGiveOneRecordEachUpToTen)
{
    const struct {
        int rows;
        int last;
    } cases[] = {{3, 59}, {11, 66}, {0, 0}};
    for (const auto& c : cases) {
        CalcEnv env;
        const auto lines = writtenWith(env, [&](TJointData& j) {
            j.ep->Bolts->n1 = c.rows;
            j.ep->Bolts->p1.fill(20.0);
        });
        for (int r = 57; r <= 66; ++r)
            EXPECT_EQ(hasRecord(lines, r), r <= c.last) << c.rows << " rows, record " << r;
    }
}

TEST(MomentWriter, CodesOfZeroWriteNoRecord)
{
    CalcEnv env;
    const auto lines = writtenWith(env, [](TJointData& j) {
        j.Cod_Cfg = 0;
        j.Cod_Conn = 0;
    });
    EXPECT_FALSE(hasRecord(lines, 2));
    EXPECT_FALSE(hasRecord(lines, 999));
}

TEST(MomentWriter, DesignCodesChooseModelAndFactors)
{
    CalcEnv env;
    Project().SetDesignCode(2);
    auto lines = writtenWith(env, [](TJointData&) {});
    EXPECT_TRUE(has(lines, "*Model=DIN"));
    EXPECT_TRUE(has(lines, rec(171, 1.0, "Gamma M0 = 1.1 incl. increase of 10% acc. to DIN 18800 A1")));
    EXPECT_TRUE(has(lines, rec(269, 1.1, "Gamma M1")));
    EXPECT_TRUE(has(lines, rec(172, 1.1, "Gamma Mb")));
    EXPECT_TRUE(has(lines, rec(173, 1.1, "Gamma Mw")));

    Project().SetDesignCode(3);
    lines = writtenWith(env, [](TJointData&) {});
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("*Model=", 0) == 0; }));
    EXPECT_TRUE(has(lines, rec(171, 1.0, "Gamma M0")));
    EXPECT_TRUE(has(lines, rec(173, 1.3, "Gamma Mw")));
}

TEST(MomentWriter, ValueWiderThanItsColumnsIsRefusedAndTheOldFileStays)
{
    CalcEnv env;
    modeltest::writeText(env.path(), "old file\n");
    TJointData j;
    jointsamples::fill(j, Kind::MomentEndPlate);
    j.b->L = 1234567.5;  // "1234567.50" needs ten columns
    j.Cod_Cfg = 7;
    env.store(j);
    try {
        WriteInterfaceFile(env.table, j, env.path());
        FAIL() << "a value of ten characters was written";
    } catch (const EInterfaceFileError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("1234567.50"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("19"));
    }
    EXPECT_EQ(calciotest::fileLines(env.path()), std::vector<std::string>{"old file"});
    // The joint keeps its interface configuration of before.
    EXPECT_EQ(j.IfConfig, 0);

    // A value far wider is named by the digits that matter, not by 309 of them.
    j.b->L = 1e308;
    env.store(j);
    try {
        WriteInterfaceFile(env.table, j, env.path());
        ADD_FAILURE() << "1e308 was written";
    } catch (const EInterfaceFileError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("the value 1e+308 does not fit"));
        EXPECT_THAT(e.what(), ::testing::Not(::testing::HasSubstr("0000000000")));
    }
    j.b->L = 1234567.5;
    env.store(j);

    // The reporting form shows the message and says that it failed.
    EXPECT_FALSE(WriteInterfaceFileReported(env.table, j, env.path()));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].type, TMsgDlgType::mtError);
    EXPECT_THAT(env.messages.last(), ::testing::HasSubstr("1234567.50"));

    // A value no joint has is said in a form a user can read.
    j.b->L = 1e308;
    env.store(j);
    EXPECT_FALSE(WriteInterfaceFileReported(env.table, j, env.path()));
    EXPECT_THAT(env.messages.last(), ::testing::HasSubstr("Record 19: the value 1e+308 does not fit"));
}

// A record's value takes columns 6-14 with two decimals, rounded as the general number
// formatter rounds the exact binary value: the writer's own quick rounding must agree at
// ties, just off ties, at the edges of the nine columns and around zero.
TEST(MomentWriter, RecordValuesRoundAsTheGeneralFormatter)
{
    CalcEnv env;  // the refusal's message comes from the language file
    const double values[] = {0.0,        -0.0,       0.004,      -0.004,     0.005,     -0.005,
                             0.015,      0.125,      -0.125,     2.675,      12.345,    1.005,
                             0.995,      99.995,     1234.5,     -0.5,       999999.99, 999999.994,
                             -99999.99,  -99999.994, 8191.875,   0.1 + 0.2,  1e-300,    -1e-300,
                             4503.5e-2,  123456.785, 7.0 / 3.0,  -7.0 / 3.0, 250.0 / 3, 1e6 - 0.006};
    for (const double v : values) {
        TInterfaceWriter w;
        w.WriteKeyLine(19, "comment", v);
        // Columns 1-4 the record, 5 a blank, 6-14 the value, 15-25 blanks, the comment.
        const std::string expected = "  19 " + zub::formatField(v + 0.0, 9, 2) + std::string(11, ' ') + "comment\r\n";
        EXPECT_EQ(w.Text(), expected) << std::setprecision(17) << v;
    }
    // By hand: a value that rounds to zero has no sign; the widest values that fit.
    const std::string blanks(11, ' ');
    TInterfaceWriter w;
    w.WriteKeyLine(1, "", -0.004);
    w.WriteKeyLine(2, "", 999999.994);
    w.WriteKeyLine(3, "", -99999.994);
    w.WriteKeyLine(4, "", 1234.5);
    EXPECT_EQ(w.Text(), "   1      0.00" + blanks + "\r\n" +
                            "   2 999999.99" + blanks + "\r\n" +
                            "   3 -99999.99" + blanks + "\r\n" +
                            "   4   1234.50" + blanks + "\r\n");
    // Ten characters are refused, never cut or shifted into the next field.
    for (const double wide : {999999.996, -99999.996, 1e12, -1e300}) {
        TInterfaceWriter refused;
        EXPECT_THROW(refused.WriteKeyLine(19, "", wide), EInterfaceFileError) << wide;
    }
}

/// The sample end-plate joint stored in a fresh joint table, for the tests of the file
/// the writer leaves on disk.
class MomentWriterFile : public ::testing::Test {
protected:
    MomentWriterFile()
    {
        jointsamples::fill(j, Kind::MomentEndPlate);
        env.store(j);
    }

    /// `path` is a plain file with the lines of `expected` but for the title, whose time
    /// stamp may have moved on since.
    static void expectWrittenAsBefore(const std::string& path, const std::vector<std::string>& expected)
    {
        const auto lines = calciotest::fileLines(path);
        ASSERT_EQ(lines.size(), expected.size());
        EXPECT_TRUE(std::equal(lines.begin() + 1, lines.end(), expected.begin() + 1));
        EXPECT_FALSE(std::filesystem::is_symlink(path));
    }

    CalcEnv env;
    TJointData j;
};

TEST_F(MomentWriterFile, FileThatCannotBeWrittenIsReported)
{
    EXPECT_THROW(WriteInterfaceFile(env.table, j, env.work.file("missing/Input.dat")),
                 EInterfaceFileError);
    EXPECT_FALSE(WriteInterfaceFileReported(env.table, j, env.work.file("missing/Input.dat")));
    EXPECT_THAT(env.messages.last(), ::testing::HasSubstr("missing/Input.dat"));
}

TEST_F(MomentWriterFile, OlderFileOfAnyShapeIsReplacedByExactlyTheNewText)
{
    const std::string fresh = env.work.file("fresh.dat");
    WriteInterfaceFile(env.table, j, fresh);
    const auto expected = calciotest::fileLines(fresh);
    ASSERT_GT(expected.size(), 50u);
    const std::string target = env.work.file("target.txt");

    // What stood under the file's name before: nothing, a longer text, a file of the
    // same length, a file with a hole (no space held), a link to another file.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> olders = {
        {"none", [](const std::string&) {}},
        {"longer", [](const std::string& p) { modeltest::writeText(p, std::string(20000, 'x') + "\n"); }},
        {"same length", [&](const std::string& p) { std::filesystem::copy_file(fresh, p); }},
        {"hole", [](const std::string& p) {
             modeltest::writeText(p, "");
             std::filesystem::resize_file(p, 100000);
         }},
        {"link", [&](const std::string& p) {
             modeltest::writeText(target, "target\n");
             std::filesystem::create_symlink(target, p);
         }},
    };
    for (const auto& [name, make] : olders) {
        SCOPED_TRACE(name);
        std::filesystem::remove(env.path());
        make(env.path());
        WriteInterfaceFile(env.table, j, env.path());
        if (name == "link") {
            // A file the user named is the user's: written through its link, into the
            // file it points to, and the link stays.
            EXPECT_TRUE(std::filesystem::is_symlink(env.path()));
            expectWrittenAsBefore(target, expected);
        } else {
            expectWrittenAsBefore(env.path(), expected);
        }
    }
    // The working folder's own data file is never written through a link.
    InterfaceFileName = "Input.dat";
    std::filesystem::remove(env.path());
    modeltest::writeText(target, "target\n");
    std::filesystem::create_symlink(target, env.path());
    EXPECT_THROW(WriteInterfaceFile(env.table, j), EInterfaceFileError);
    EXPECT_TRUE(std::filesystem::is_symlink(env.path()));
    EXPECT_EQ(calciotest::fileLines(target), std::vector<std::string>{"target"});
}

TEST_F(MomentWriterFile, WorkingFolderFileIsWrittenUnderTheSpellingTheFolderHolds)
{
    namespace fs = std::filesystem;
    const std::string exact = env.work.file("Input.dat");
    const std::string other = env.work.file("INPUT.DAT");
    struct Case {
        const char* name;
        std::vector<std::string> before;  // files of the folder before the write
        std::string written;              // the one that must hold the joint after it
    };
    const Case cases[] = {
        {"none", {}, exact},
        {"exact", {exact}, exact},
        {"other spelling", {other}, other},
        {"both", {other, exact}, exact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(exact);
        fs::remove(other);
        for (const auto& p : c.before)
            modeltest::writeText(p, "old\n");
        EXPECT_EQ(WriteInterfaceFile(env.table, j), c.written);
        EXPECT_GT(calciotest::fileLines(c.written).size(), 50u);
        for (const auto& p : c.before) {
            if (p != c.written) {
                EXPECT_EQ(calciotest::fileLines(p), std::vector<std::string>{"old"});
            }
        }
    }
    // A directory of the name: the writer's error, never a file written elsewhere.
    fs::remove(exact);
    fs::remove(other);
    fs::create_directory(exact);
    EXPECT_THROW(WriteInterfaceFile(env.table, j), EInterfaceFileError);
}

TEST_F(MomentWriterFile, WorkingFolderFileIsWrittenAgainWhateverBecameOfItSince)
{
    namespace fs = std::filesystem;
    const std::string file = env.work.file("Input.dat");
    const std::string target = env.work.file("target.txt");
    // What may become of the file between two calculations: nothing, a longer text
    // written into it, another file renamed over it, removed.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"written longer", [&] { modeltest::writeText(file, std::string(20000, 'x') + "\n"); }},
        {"renamed over", [&] {
             modeltest::writeText(target, "other\n");
             fs::rename(target, file);
         }},
        {"removed", [&] { fs::remove(file); }},
    };
    ASSERT_EQ(WriteInterfaceFile(env.table, j), file);
    const auto expected = calciotest::fileLines(file);
    ASSERT_GT(expected.size(), 50u);
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ASSERT_EQ(WriteInterfaceFile(env.table, j), file);
        change();
        ASSERT_EQ(WriteInterfaceFile(env.table, j), file);
        expectWrittenAsBefore(file, expected);
    }
    // A link put in its place is no file of the program's: neither written through nor
    // replaced, and the writer says so.
    ASSERT_EQ(WriteInterfaceFile(env.table, j), file);
    fs::remove(file);
    modeltest::writeText(target, "target\n");
    fs::create_symlink(target, file);
    EXPECT_THROW(WriteInterfaceFile(env.table, j), EInterfaceFileError);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(calciotest::fileLines(target), std::vector<std::string>{"target"});
    fs::remove(file);

    // Another working folder, and back: each gets its own file.
    TempDir second;
    WorkDir = second.path() + "/";
    EXPECT_EQ(WriteInterfaceFile(env.table, j), second.file("Input.dat"));
    WorkDir = env.work.path() + "/";
    fs::remove(file);
    EXPECT_EQ(WriteInterfaceFile(env.table, j), file);
    EXPECT_EQ(calciotest::fileLines(second.file("Input.dat")).size(), expected.size());
    EXPECT_EQ(calciotest::fileLines(file).size(), expected.size());
}

TEST(MomentWriter, UserTextsCannotStartALineOfTheirOwn)
{
    CalcEnv env;
    CallerName = "Frame program";
    const auto lines = writtenWith(env, [](TJointData& j) { j.Joint_Nam = "A\n   2      9.00"; });
    EXPECT_TRUE(has(lines, "*Created=Zub for Frame program"));
    EXPECT_TRUE(has(lines, "*Joint=A    2      9.00"));
    EXPECT_TRUE(has(lines, "   2      2.00           Code for joint configuration"));
    EXPECT_FALSE(has(lines, "   2      9.00"));
}

TEST(MomentWriter, UserDefinedMemberSteelGivesItsOwnStrengths)
{
    CalcEnv env;
    const auto lines = writtenWith(env, [](TJointData& j) {
        TMetal& m = *j.c->Material;
        m.IsUserMaterial = true;
        m.UserName = "Old steel";
        m.UsedFy = {240.0, 230.0, 240.0};
        m.UsedFu = {370.0, 360.0, 370.0};
    });
    EXPECT_TRUE(has(lines, rec(44, 230, "web:    yield strength fy [N/mm2]")));
    EXPECT_TRUE(has(lines, rec(46, 240, "flange: yield strength fy [N/mm2]")));
    EXPECT_TRUE(has(lines, rec(47, 370, "        ultimate strength fu [N/mm2]")));
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.last();
}

}  // namespace

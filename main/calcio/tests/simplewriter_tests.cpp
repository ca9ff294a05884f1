// The simple interface file: the sample header-plate joint written line by line, the
// sections of the fin plate and the web cleats, and the writer's edge cases.
#include "calciotest.h"

#include "common/files.h"

#include <gmock/gmock.h>


using calciotest::CalcEnv;
using jointsamples::Kind;
using ::testing::ElementsAreArray;

namespace {

/// The lines from "[section]" up to the next blank line.
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& name,
                                 int occurrence = 1)
{
    // Returns the occurrence-th "[name]" header and the lines after it, up to but not including
    // the next blank line. It returns an empty vector when there are fewer occurrences than asked
    // for.
    auto it = lines.begin();
    for (int n = 0; n < occurrence; ++n) {
        // The first pass searches from the start and each later pass from one past the previous
        // hit, so the same header is never counted twice.
        it = std::find(n == 0 ? lines.begin() : it + 1, lines.end(), "[" + name + "]");
        if (it == lines.end())
            return {};
    }
    // A section with no blank line after it runs to lines.end(), which is how the final [Forces]
    // section of the header-plate sample is taken.
    const auto end = std::find(it, lines.end(), "");
    // The header line is the first element, so callers compare against lists that begin with
    // "[name]".
    return {it, end};
}

TEST(SimpleWriter, HeaderPlateJointLineByLine)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::HeaderPlate);
    env.store(j);
    // The file's lines as written. The first two are checked apart from the rest because the
    // second line carries a stamp.
    const auto lines = env.write(j);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines[0], "; Zub Interface2 (for simple joints)");
    // The creator line goes through stampedTitle instead of an equality check, and the line is
    // printed if the check fails.
    EXPECT_TRUE(calciotest::stampedTitle(lines[1], "; This file has been created by Zub Version 5.1.2   "))
        << lines[1];

    // Column HEB 300, S 235: flanges 19 mm (fy 225), web 11 mm (fy 235). The beam, a
    // welded section 200x12 / 180x10, h 450, web 8, throats 4 and 6, S 355 (fy 355 up
    // to 16 mm). Header plate 200 x 150 x 10 S 275, three rows of M16 8.8 at 40, 60, 60
    // (200 - 160 = 40 to the lower edge), two columns at 35, 80 (150 - 115 = 35).
    // Strong axis of the column, configuration 1: interface configuration 3; the beam
    // starts at h_c / 2 + t_p = 150 + 10 = 160 and ends at 7200 - 2 x 160 = 6880; the
    // plate centre lies at -t_p / 2 = -5 and -h_b / 2 + e + h / 2 = -225 + 50 + 100 = -75.
    const std::vector<std::string> expected = {
        "",
        "[Settings]",
        "Created=Zub",
        "AppDir=" + AppDir,
        "WorkDir=" + WorkDir,
        "ScreenLanguage=UK",
        "OutputLanguage=UK",
        "AlternTStub=FALSE",
        "",
        "[Project]",
        "Name=" + Project().Name(),
        "Caption=Hall",
        "Subtitle1=Frame B",
        "Client=Client",
        "Engineer=Eng",
        "Date=13.12.2026",
        "; Coding system for profiles used for output (1=HE 600 A, e.g.European, 2=HEA 600, e.g. DIN)",
        "ProfileCoding=0",
        "DesignCode=1  ! Eurocode 3",
        "GammaM0=1    ! ",
        "GammaM1=1.1  ! ",
        "GammaM2=1.25  ! ",
        "GammaMb=1.25  ! ",
        "GammaMw=1.3  ! ",
        "",
        "[Joints]",
        "Count=1",
        "; Name, Config (1=BeamSBeamS, 2=BeamSBeamW, 3=BeamSColumnS, 4=BeamSColumnW),",
        ";       Type (moment: 1=welded, 2=ext. end plate, 3=flush end plate, 4=flange cleats, 5=flange + dbl. web cleats)",
        ";       Type (simple: 11=header plate, 12=dbl. web cleated, 13=fin plate)",
        ";       EndSupportingMember (=0 continuous, =1 end of column)",
        "1=Joint1,3,11,0",
        "",
        "[Joint1]",
        "Name=J-1",
        "Caption=header plate no. 1",
        "; Connected members",
        "; Name of member, position (x1,y1,z1,x2,y2,z2,alpha (global))",
        "SupportingMember=Column,0,0,99999,0,0,-99999,0",
        "SupportedMember=Beam,160,0,0,6880,0,0,0",
        "; Connecting elements",
        "Count=1",
        "; Name, Type(1=plate,2=cleat), position relative to supported member (x,y,z)",
        "; header plate: position relative to center of plate",
        "1=Plate1,1,-5,0,-75",
        "Alpha_BS=1.25  ! ratio of forces F'/F",
        "Beta_BS=0.85  ! ratio of bolt row  n'/n or weld length l'/l",
        "",
        "[Column]",
        "Name=" + j.c->Caption,
        "Caption=" + j.c->Caption,
        "Type=HEB",
        "Size=300",
        ";ProfileType: 0=nil, 1=rolled, 2=welded1",
        "ProfileType=1",
        "b1=300       ! Width of the upper flange [mm]",
        "t1=19        ! Thickness of the upper flange [mm]",
        "r=27         ! radius [mm]",
        "h=300        ! Height [mm]",
        "tw=11        ! Thickness of the web of the beam [mm]",
        "b2=300       ! Width of the lower flange [mm]",
        "t2=19        ! Thickness of the lower flange [mm]",
        "L=0          ! Length (span) [mm]",
        "e=9999       ! Absolute position (vertical) [mm]",
        "Mat1=Mat11",
        "Matw=Matw1",
        "Mat2=Mat21",
        "",
        "[Mat11]",
        "Name=S235",
        "Caption=S 235",
        "fy=225       ! yield strength [N/mm2]",
        "fu=360       ! ultimate strength [N/mm2]",
        "",
        "[Matw1]",
        "Name=S235",
        "Caption=S 235",
        "fy=235       ! yield strength [N/mm2]",
        "fu=360       ! ultimate strength [N/mm2]",
        "",
        "[Mat21]",
        "Name=S235",
        "Caption=S 235",
        "fy=225       ! yield strength [N/mm2]",
        "fu=360       ! ultimate strength [N/mm2]",
        "",
        "[Beam]",
        "Name=" + j.b->Caption,
        "Caption=" + j.b->Caption,
        "Type=" + j.b->SectionType,
        "Size=" + j.b->SectionSize,
        ";ProfileType: 0=nil, 1=rolled, 2=welded2",
        "ProfileType=2",
        "b1=200       ! Width of the upper flange [mm]",
        "t1=12        ! Thickness of the upper flange [mm]",
        "a1=4         ! throat thickness web to upper flange [mm]",
        "h=450        ! Height [mm]",
        "tw=8         ! Thickness of the web of the beam [mm]",
        "b2=180       ! Width of the lower flange [mm]",
        "t2=10        ! Thickness of the lower flange [mm]",
        "L=7200       ! Length (span) [mm]",
        "a2=6         ! throat thickness web to lower flange [mm]",
        "e=9999       ! Absolute position (vertical) [mm]",
        "Mat1=Mat12",
        "Matw=Matw2",
        "Mat2=Mat22",
        "",
        "[Mat12]",
        "Name=S355",
        "Caption=S 355",
        "fy=355       ! yield strength [N/mm2]",
        "fu=470       ! ultimate strength [N/mm2]",
        "",
        "[Matw2]",
        "Name=S355",
        "Caption=S 355",
        "fy=355       ! yield strength [N/mm2]",
        "fu=470       ! ultimate strength [N/mm2]",
        "",
        "[Mat22]",
        "Name=S355",
        "Caption=S 355",
        "fy=355       ! yield strength [N/mm2]",
        "fu=470       ! ultimate strength [N/mm2]",
        "",
        "[Plate1]",
        "Name=200X150X10",
        "Caption=200*150*10",
        "h=200        ! depth of the plate [mm]",
        "b=150        ! width of the plate [mm]",
        "t=10         ! thickness of the plate [mm]",
        "e=50         ! distance top beam flange to top of plate [mm]",
        "n1=3         ! number of bolt rows (direction 1)",
        "p1=40,60,60,40",
        "n2=2         ! number of bolt columns (direction 2)",
        "p2=35,80,35",
        "Mat=Matpl",
        "Bolts=Bolt1",
        "Welds=Welds1",
        "",
        "[Matpl]",
        "Name=S275",
        "Caption=S 275",
        "fy=275       ! yield strength [N/mm2]",
        "fu=410       ! ultimate strength [N/mm2]",
        "",
        // M16: d0 = 16 + 2, shank area 201.1, stress area 157, nut 14.8, head 10, across
        // corners 26.75, two washers 3 thick of 30; grade 8.8: 640 / 800.
        "[Bolt1]",
        "Name=M16",
        "Caption=M16",
        "d=16         ! nominal diameter [mm]",
        "d0=18        ! hole diameter [mm]",
        "Ab=201.1     ! shank area [mm2]",
        "Asb=157      ! stress area [mm2]",
        "tn=14.8      ! thickness of bolt nut [mm]",
        "th=10        ! thickness of bolt head [mm]",
        "dh=26.75     ! across points dimension of bolt head & nut",
        "nw=2         ! number of washers",
        "tw=3         ! washer thickness [mm]",
        "dw=30        ! washer diameter [mm]",
        "ShearInThread=1  ! shear areas in the threaded part of the bolt shank",
        "Mat=Matb1",
        "",
        "[Matb1]",
        "Name=8.8",
        "Caption=8.8",
        "fy=640       ! yield strength [N/mm2]",
        "fu=800       ! ultimate strength [N/mm2]",
        "",
        "[Welds1]",
        "aw=4         ! weld to web of connected profile [mm]",
        "ElClass=35   ! Electrode classification; BS 5910-1:2000 page 149",
        "",
        "[Forces]",
        "IsForces=1",
        "VSd1=121.5000",
        "IsStructuralIntegrity=1",
        "F_Tie_Sd=95.0000",
    };
    // The comparison starts at the third line, so expected begins with the blank line after the
    // two header comments. ElementsAreArray also needs the counts to match, so one extra or
    // missing line fails the test.
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 2, lines.end()), ElementsAreArray(expected));
    // The writer stores the interface configuration, the sidedness and the column-end flag back
    // into the joint. They agree with the fields of "1=Joint1,3,11,0".
    EXPECT_EQ(j.IfConfig, 3);
    EXPECT_FALSE(j.IfDoubleSided);
    EXPECT_EQ(j.IfColumnEnd, 0);
    // No message was shown while the file was written; if one was, the last is printed.
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.last();
}

TEST(SimpleWriter, FinPlateSwapsItsBoltDirections)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::FinPlate);
    env.store(j);
    const auto lines = env.write(j);
    // Configuration 6 (beam to the web of a beam): 2; the beam starts at tw_c / 2 + gap =
    // 5.5 + 15 = 20.5 and ends at 5000 - 41 = 4959. The plate centre: -gap + b / 2 =
    // -15 + 55 = 40, tw_b / 2 + t / 2 = 3.55 + 5 = 8.55, -150 + 40 + 115 = 5.
    EXPECT_THAT(section(lines, "Joints").back(), "1=Joint1,2,13,0");
    const auto joint = section(lines, "Joint1");
    EXPECT_THAT(joint, ::testing::Contains("SupportedMember=Beam,20.5,0,0,4959,0,0,0"));
    // The plate centre traced above: x 40, y 8.55, z 5. The following comment line names the fin
    // plate as the reference.
    EXPECT_THAT(joint, ::testing::Contains("1=Plate1,1,40,8.55,5"));
    EXPECT_THAT(joint, ::testing::Contains("; fin plate: position relative to center of plate"));
    // One bolt line of three down the plate (40, 75, 75; 230 - 190 = 40), across it the
    // distances 50 and 110 - 50 = 60, reversed.
    const std::vector<std::string> plate = {
        "[Plate1]",
        "Name=230X110X10",
        "Caption=230*110*10",
        "h=230        ! depth of the plate [mm]",
        "b=110        ! width of the plate [mm]",
        "t=10         ! thickness of the plate [mm]",
        "e=40         ! distance top beam flange to top of plate [mm]",
        "n1=3         ! number of bolt rows (direction 1)",
        "p1=40,75,75,40",
        "n2=1         ! number of bolt columns (direction 2)",
        "p2=60,50",
        "Mat=Matpl",
        "Bolts=Bolt1",
        "Welds=Welds1",
    };
    // n2 is 1, so p2 has two distances that add up to the width 110, written in the order 60 then
    // 50.
    EXPECT_THAT(section(lines, "Plate1"), ElementsAreArray(plate));
    // The fin plate's weld section has only its throat; the ElClass line of the header-plate
    // sample does not appear here.
    EXPECT_THAT(section(lines, "Welds1"),
                ElementsAreArray({"[Welds1]", "aw=6         ! weld to web of connected profile [mm]"}));
    // The beam, configuration 6, gives its position.
    EXPECT_THAT(section(lines, "Beam"), ::testing::Contains("e=0          ! Absolute position (vertical) [mm]"));
    // IfConfig matches the second field of the joint line checked above.
    EXPECT_EQ(j.IfConfig, 2);
}

// The fin plate made 25 wide under its line 50 from the free edge (the grid keeps its
// list where the width leaves no room for it): the data file says no distance below
// nothing, the weld's side as not given, which the library refuses naming the list.
TEST(SimpleWriter, FinPlateNarrowerThanItsBoltLineWritesNoNegativeDistance)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::FinPlate);
    // A width of 25 is less than the 50 to the bolt line, so the remainder across the plate would
    // be 25 - 50 = -25.
    j.fp->SetB(25.0);
    env.store(j);
    const auto plate = section(env.write(j), "Plate1");
    // The negative remainder is written as 0, and it comes first because the list is reversed.
    // PitchListReversed(1, d, 25) below gives the same result.
    EXPECT_THAT(plate, ::testing::Contains("p2=0,50"));
    // No value in the plate section starts with a minus sign.
    for (const std::string& line : plate)
        EXPECT_EQ(line.find("=-"), std::string::npos) << line;
}

TEST(SimpleWriter, DoubleWebCleatsAndNotch)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::DoubleCleatsNotched);
    env.store(j);
    const auto lines = env.write(j);
    // Configuration 7: two-sided beam to beam, written -2 with the end flag 0.
    EXPECT_EQ(section(lines, "Joints").back(), "1=Joint1,-2,12,0");
    EXPECT_TRUE(j.IfDoubleSided);
    // The cleat's centre: -h_b / 2 + e + l / 2 = -150 + 45 + 105 = 0.
    EXPECT_THAT(section(lines, "Joint1"), ::testing::Contains("1=Cleat1,2,-15,0,0"));
    // Angle 90x90x10, length 210; the column leg: three bolts along the angle (45, 60,
    // 60; 210 - 165 = 45) and one across (40; 90 - 40 = 50); the beam leg two along.
    const std::vector<std::string> cleat = {
        "[Cleat1]",
        "Name=L90X90X10",
        "Caption=L 90x90x10",
        "t=10         ! thickness of the cleat [mm]",
        "r=" + FloatToDotStr(j.cl2->Angle->r1) +
            std::string(10 - FloatToDotStr(j.cl2->Angle->r1).size(), ' ') + " ! radius between the legs [mm]",
        "l=210        ! length of the cleat [mm]",
        "e=45         ! distance top beam flange to top of cleat [mm]",
        "; leg at supporting member (index 'l')",
        "bl2=90       ! width of the cleat [mm]",
        "nl1=3        ! number of bolt rows (direction 1)",
        "pl1=45,60,60,45",
        "nl2=1        ! number of bolt columns (direction 2)",
        "pl2=40,50",
        "Boltsl=Bolt1",
        "; leg at supported member(index 'r')",
        "br2=90       ! width of the cleat [mm]",
        "nr1=2        ! number of bolt rows (direction 1)",
        "pr1=45,120,45",
        "nr2=1        ! number of bolt columns (direction 2)",
        "pr2=40,50",
        "Boltsr=Bolt2",
        "Mat=Matcl1",
    };
    // The whole cleat section is compared. The leg at the supporting member uses index l and the
    // leg at the supported member index r, and each leg names its own bolt section. The radius
    // line is built from the angle's r1, padded to ten characters before " ! ", so the test does
    // not depend on the angle table's value.
    EXPECT_THAT(section(lines, "Cleat1"), ElementsAreArray(cleat));
    // The two legs' bolt sections each point to a material section of their own, Matb3 and Matb4.
    EXPECT_THAT(section(lines, "Bolt1"), ::testing::Contains("Mat=Matb3"));
    EXPECT_THAT(section(lines, "Bolt2"), ::testing::Contains("Mat=Matb4"));
    // The notched beam: its notch section after its materials.
    const auto beam = section(lines, "Beam");
    // The notched beam's section carries the lateral-torsional restraint flag, the beam length and
    // a reference to its notch section.
    EXPECT_THAT(beam, ::testing::Contains("ResLTB=0     ! Supported Beam (notched) Restrained to LTB"));
    EXPECT_THAT(beam, ::testing::Contains("Lb=5000      ! Length of Beam [mm]"));
    EXPECT_THAT(beam, ::testing::Contains("Notch=Notch2"));
    // The notch section gives length, height and radius, then the opposite side's length and
    // height. h_Op 30 is the value the reader test reads back.
    EXPECT_THAT(section(lines, "Notch2"),
                ElementsAreArray({"[Notch2]", "NotchType=1", "l=100        ! Length of the notch [mm]",
                                  "h=40         ! Height of the notch [mm]", "r=10         ! Radius [mm]",
                                  "l_Op=80      ! Length of the notch (opposite side) [mm]",
                                  "h_Op=30      ! Height of the notch (opposite side) [mm]"}));
}

// PitchList writes the given distances and then what remains of the total; PitchListReversed
// writes the same list backwards. For example 200 - 50 - 70 = 80 gives "50,70,80".
TEST(SimpleWriter, PitchLists)
{
    std::array<double, 12> d{};
    d[0] = 50, d[1] = 70;
    EXPECT_EQ(PitchList(2, d, 200), "50,70,80");
    EXPECT_EQ(PitchListReversed(2, d, 200), "80,70,50");
    // A count of 0 still writes the first distance and then the whole total, while a count of 1
    // subtracts it: 200 - 50 = 150.
    EXPECT_EQ(PitchList(0, d, 200), "50,200");
    EXPECT_EQ(PitchList(1, d, 200), "50,150");
    // A part too small for the distances before the last: what it leaves is no distance,
    // written as not given (0) for the library to refuse, never below nothing.
    EXPECT_EQ(PitchList(2, d, 100), "50,70,0");
    // 25 - 50 = -25 becomes 0, and in the reversed list it comes first.
    EXPECT_EQ(PitchListReversed(1, d, 25), "0,50");
}

TEST(SimpleWriter, ConfigurationsOfTheJointLine)
{
    // Each case holds the joint's configuration code, whether the column is taken about its strong
    // axis, the expected joint line and the column's expected z1.
    const struct {
        int codCfg;
        bool strong;
        std::string line;
        const char* z1;
    } cases[] = {
        {1, true, "1=Joint1,3,11,0", "99999"},
        {2, false, "1=Joint1,-4,11,0", "99999"},
        // End of a column: z1 = h_b / 2 + e_c = 225 + 30.
        {3, true, "1=Joint1,3,11,1", "255"},
        {4, false, "1=Joint1,-4,11,1", "255"},
        {5, true, "1=Joint1,1,11,0", "99999"},
        {6, true, "1=Joint1,2,11,0", "99999"},
        {7, true, "1=Joint1,-2,11,0", "99999"},
        // Outside the range: no configuration, never the one of the joint before.
        {0, true, "1=Joint1,0,11,0", "99999"},
    };
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::HeaderPlate);
    // e = 30 makes the column-end z1 a distinct value: 450 / 2 + 30 = 255. Cases without the end
    // flag keep 99999.
    j.c->e = 30.0;
    // One joint and one environment are reused, so each case stores the joint again before
    // writing. The last case, code 0, follows code 7 and so shows that nothing carries over.
    for (const auto& c : cases) {
        j.Cod_Cfg = c.codCfg;
        j.c->strong = c.strong;
        env.store(j);
        const auto lines = env.write(j);
        EXPECT_EQ(section(lines, "Joints").back(), c.line) << c.codCfg;
        EXPECT_THAT(section(lines, "Joint1"),
                    ::testing::Contains("SupportingMember=Column,0,0," + std::string(c.z1) + ",0,0,-99999,0"))
            << c.codCfg;
    }
    // After code 0 the writer has left IfConfig 0 and IfDoubleSided false, not code 7's values.
    EXPECT_EQ(j.IfConfig, 0);
    EXPECT_FALSE(j.IfDoubleSided);
}

TEST(SimpleWriter, DesignCodesOtherThanEurocodeWriteOneFactor)
{
    // A new environment is built for each code before the project's design code is changed.
    for (int code : {0, 2, 3}) {
        CalcEnv env;
        Project().SetDesignCode(code);
        TJointData j;
        jointsamples::fill(j, Kind::HeaderPlate);
        env.store(j);
        const auto project = section(env.write(j), "Project");
        // The [Project] section for code 1 has five partial factors. For these codes exactly one
        // line starts with "Gamma", and it is the section's last line, beginning "GammaMDIN=".
        EXPECT_EQ(std::count_if(project.begin(), project.end(),
                                [](const std::string& l) { return l.rfind("Gamma", 0) == 0; }),
                  1)
            << code;
        EXPECT_EQ(project.back().rfind("GammaMDIN=", 0), 0u) << code;
    }
}

TEST(SimpleWriter, UserDefinedMaterialWritesItsOwnStrengths)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::HeaderPlate);
    // The plate's material is changed through its pointer before the joint is stored, so the
    // writer sees the user values.
    TMetal& m = *j.ep->Material;
    m.IsUserMaterial = true;
    m.UserName = "Special";
    m.UsedFy[0] = 300.0;
    m.UsedFu[0] = 450.0;
    env.store(j);
    // The name is the user name in capitals and the caption is the name as typed. The strengths
    // are UsedFy[0] and UsedFu[0].
    EXPECT_THAT(section(env.write(j), "Matpl"),
                ElementsAreArray({"[Matpl]", "Name=SPECIAL", "Caption=Special",
                                  "fy=300       ! yield strength [N/mm2]",
                                  "fu=450       ! ultimate strength [N/mm2]"}));
    // A user material writes without any message.
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.last();
}

TEST(SimpleWriter, ThicknessBeyondTheTableGivesTheMessageAndNoStrengths)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, Kind::HeaderPlate);
    j.ep->SetT(300.0);  // beyond the last range of S 275 (250 mm)
    env.store(j);
    // The section stops after Caption: neither fy nor fu is written, and a message reports the
    // missing strength for that thickness.
    EXPECT_THAT(section(env.write(j), "Matpl"),
                ElementsAreArray({"[Matpl]", "Name=S275", "Caption=S 275"}));
    EXPECT_THAT(env.messages.last(),
                ::testing::HasSubstr("Internal in MATERIAL.DBF (238) - No strength specified for t=300mm."));
}

}  // namespace

// The simple interface file as the library reads it: the table of its keys, the file
// read through it, the values two files give differently, and the caller's file with
// only what the joint changed put in.
#include "common/simplefile.h"

#include <gtest/gtest.h>

#include <string>

namespace sf = zub::simplefile;

namespace {

sf::View viewOf(const std::string& text, int joints = -1)
{
    zub::IniFile ini;
    ini.parse(text);
    return sf::Read(ini, joints);
}

/// Another program's file: its own section names, comments, a steel section that every
/// member names, a section of its own, keys left to the library's defaults (no
/// ShearInThread, no l_Op, no Lb) and a bolt area of its own precision.
const std::string kHanded =
    "; Zub Interface2 (for simple joints)\r\n"
    "; exported by CAD\r\n"
    "[Settings]\r\nOutputLanguage=uk\r\n"
    "[Project]\r\nCaption=Hall\r\nDesignCode=1\r\nGammaM0=1.1\r\nGammaM1=1.1\r\nGammaM2=1.25\r\n"
    "GammaMb=1.25\r\nGammaMw=1.25\r\n"
    "[Joints]\r\nCount=1\r\n1=J,3,13\r\n"
    "[J]\r\nName=F1\r\nSupportingMember=COL,1500000,0,-2000,1500000,0,2000\r\n"
    "SupportedMember=BM,1500100,0,0,1506100,0,0\r\nCount=1\r\n; the fin plate\r\n1=FP,1,65,0,-22.2\r\n"
    "[COL]\r\nCaption=HEB 200\r\nProfiletype=1\r\nb1=200\r\nt1=15\r\nr=18\r\nh=200\r\ntw=9\r\nb2=200\r\nt2=15\r\n"
    "Mat1=ST\r\nMatw=ST\r\nMat2=ST\r\n"
    "[BM]\r\nCaption=IPE 360\r\nProfiletype=1\r\nb1=170\r\nt1=12.7\r\nr=18\r\nh=360\r\ntw=8\r\nb2=170\r\n"
    "t2=12.7\r\nMat1=ST\r\nMatw=ST\r\nMat2=ST\r\nNotch=NB\r\n"
    "[NB]\r\nNotchType=1\r\nl=100\r\nh=40\r\n"
    "[ST]\r\nCaption=S235\r\nfy=235\r\nfu=360\r\n"
    "[FP]\r\nh=230\r\nb=150\r\nt=10   ! plate\r\ne=45\r\nn1=3\r\np1=45,70,70,45\r\nn2=1\r\np2=50,100\r\n"
    "Mat=ST\r\nBolts=BT\r\nWelds=WD\r\n"
    "[BT]\r\nCaption=M20\r\nAb=314\r\nAsb=245\r\nd0=22\r\nd=20\r\nMat=G88\r\n"
    "[G88]\r\nCaption=8.8\r\nfy=640\r\nfu=800\r\n"
    "[WD]\r\naw=5\r\n"
    "[CADInfo]\r\nLayer=Steel\r\n"
    "[Forces]\r\nIsForces=1\r\nVSd1=100\r\n";

/// The same joint as the program writes it (its names, its keys, the table's bolt area,
/// the opposite notch of the same size, and its own member lines).
std::string programFile(const std::string& plateT = "10", const std::string& beamFy = "235",
                        const std::string& notch = "Notch2")
{
    std::string t =
        "; Zub Interface2 (for simple joints)\n\n[Settings]\nCreated=Zub for CAD\nOutputLanguage=UK\n"
        "AlternTStub=FALSE\n\n[Project]\nName=Hall\nCaption=Hall\nDesignCode=1  ! Eurocode 3\n"
        "GammaM0=1.1\nGammaM1=1.1\nGammaM2=1.25\nGammaMb=1.25\nGammaMw=1.25\n\n"
        "[Joints]\nCount=1\n1=Joint1,3,13,0\n\n"
        "[Joint1]\nName=F1\nSupportingMember=Column,0,0,99999,0,0,-99999,0\n"
        "SupportedMember=Beam,110,0,0,5780,0,0,0\nCount=1\n1=Plate1,1,65,9,-22.2\nAlpha_BS=1\nBeta_BS=1\n\n"
        "[Column]\nName=HEB 200\nCaption=HEB 200\nType=HEB\nSize=200\nProfileType=1\nb1=200\nt1=15\nr=18\n"
        "h=200\ntw=9\nb2=200\nt2=15\nL=0\ne=9999\nMat1=Mat11\nMatw=Matw1\nMat2=Mat21\n"
        "[Mat11]\nCaption=S 235\nfy=235\nfu=360\n[Matw1]\nCaption=S 235\nfy=235\nfu=360\n"
        "[Mat21]\nCaption=S 235\nfy=235\nfu=360\n\n"
        "[Beam]\nName=IPE 360\nCaption=IPE 360\nType=IPE\nSize=360\nProfileType=1\nb1=170\nt1=12.7\nr=18\n"
        "h=360\ntw=8\nb2=170\nt2=12.7\nL=6000\ne=9999\nMat1=Mat12\nMatw=Matw2\nMat2=Mat22\n";
    if (!notch.empty())
        t += "ResLTB=0\nLb=100000\nNotch=" + notch + "\n";
    t += "[Mat12]\nCaption=S 235\nfy=" + beamFy + "\nfu=360\n[Matw2]\nCaption=S 235\nfy=" + beamFy +
         "\nfu=360\n[Mat22]\nCaption=S 235\nfy=" + beamFy + "\nfu=360\n";
    if (!notch.empty())
        t += "[" + notch + "]\nNotchType=1\nl=100\nh=40\nr=0\nl_Op=100\nh_Op=40\n";
    t += "\n[Plate1]\nName=230X150X" + plateT + "\nh=230\nb=150\nt=" + plateT +
         "\ne=45\nn1=3\np1=45,70,70,45\nn2=1\np2=50,100\nMat=Matpl\nBolts=Bolt1\nWelds=Welds1\n"
         "[Matpl]\nCaption=S 235\nfy=235\nfu=360\n"
         "[Bolt1]\nName=M20\nCaption=M20\nd=20\nd0=22\nAb=314.2\nAsb=245\ntn=16\nShearInThread=0\nMat=Matb1\n"
         "[Matb1]\nCaption=8.8\nfy=640\nfu=800\n[Welds1]\naw=5\n\n"
         "[Forces]\nIsForces=1\nVSd1=100.0000\nIsStructuralIntegrity=0\nF_Tie_Sd=75.0000\n";
    return t;
}

}  // namespace

// The table gives the library's defaults; a file read through it takes them where it
// gives nothing.
TEST(SimpleFile, ReadAsTheLibraryReadsIt)
{
    const sf::View v = viewOf(kHanded);
    const struct {
        const char* path;
        double value;
    } numbers[] = {
        {"J1/E1/Bolts/ShearInThread", 0},  // no key: the shank
        {"J1/M1/Notch/l_Op", 100},         // no key: the notch's own l
        {"J1/M1/Notch/h_Op", 40},
        {"J1/M1/Lb", 100000},
        {"J1/Alpha_BS", 1},
        {"J1/E1/t", 10},                   // up to the "!"
        {"J1/E1/Bolts/Ab", 314},
        {"J1/SupportedMember#alpha", 0},   // from the ends' differences
        {"Joints/1#3", 0},                 // no end flag
    };
    for (const auto& n : numbers) {
        const sf::Entry* e = v.find(n.path);
        ASSERT_NE(e, nullptr) << n.path;
        EXPECT_DOUBLE_EQ(e->number, n.value) << n.path;
    }
    EXPECT_EQ(v.find("J1/E1/p1")->value, "45,70,70,45");
    EXPECT_EQ(v.sectionOf("J1/M1/Mat1"), "ST");
    EXPECT_EQ(v.find("J1/E1/Bolts/Mat/fy")->section, "G88");
    ASSERT_NE(sf::Find(sf::Part::Bolts, "shearinthread"), nullptr);
    EXPECT_EQ(sf::Find(sf::Part::Member, "Lb")->fallback, 100000.0);
    EXPECT_EQ(v.jointCount, 1);
}

// What the program's file gives otherwise than the caller's, as the library reads both:
// numbers at the precision the caller writes them (314 holds the table's 314.2), an
// opposite notch of its own where the caller gave none, a strength of its own, and a
// second joint. Texts (captions, grade names) and the coordinate system of the member
// lines do not count; their inclination does.
TEST(SimpleFile, DifferencesAreWhatTheLibraryReadsOtherwise)
{
    // The opposite notch as the library reads the caller's file: the notch's own.
    EXPECT_TRUE(sf::Differences(viewOf(kHanded, 1), viewOf(programFile())).empty());

    const struct {
        const char* what;
        std::string mine;
        const char* path;
    } cases[] = {
        {"steel of the file's strengths replaced", programFile("10", "275"), "J1/M1/Mat1/fy"},
        {"opposite notch of 0", [] {
             std::string t = programFile();
             t.replace(t.find("l_Op=100"), 8, "l_Op=0");
             return t;
         }(), "J1/M1/Notch/l_Op"},
        {"thread in place of the shank", [] {
             std::string t = programFile();
             t.replace(t.find("ShearInThread=0"), 15, "ShearInThread=1");
             return t;
         }(), "J1/E1/Bolts/ShearInThread"},
        {"notch lost", programFile("10", "235", ""), "J1/M1/Notch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sf::View theirs = viewOf(kHanded, 1), mine = viewOf(c.mine);
        const auto d = sf::Differences(theirs, mine);
        ASSERT_FALSE(d.empty());
        bool found = false;
        for (const sf::Difference& x : d)
            found = found || (x.handed && x.handed->path == c.path);
        EXPECT_TRUE(found) << d.front().handed->path;
    }
    // A steel grade given to two decimals more than the program's: 235.004 is 235.00.
    EXPECT_TRUE(sf::SameAtPrecision(235.0, "235.00", 235.004));
    EXPECT_FALSE(sf::SameAtPrecision(235.0, "235.00", 235.006));
    EXPECT_TRUE(sf::SameAtPrecision(5.711, "5.711", 5.7113));

    std::string two = kHanded;
    two.replace(two.find("Count=1\r\n1=J"), 12, "Count=2\r\n2=J2,3,13\r\n1=J");
    two += "[J2]\r\nName=F2\r\n";
    const sf::View all = viewOf(two);
    EXPECT_EQ(all.jointCount, 2);
    ASSERT_EQ(all.jointNames.size(), 2u);
    EXPECT_EQ(all.jointNames[1], "F2");
}

// Back to the caller: a joint left as it was taken in gives the caller's file byte for
// byte; a change goes into the caller's own section and line, everything else stays
// (comments, names, the section of its own, 314, no opposite notch); a value of a
// section that several parts share is given a copy of its own.
TEST(SimpleFile, OnlyWhatTheJointChangedGoesBack)
{
    const sf::View handed = viewOf(kHanded, 1), before = viewOf(programFile());
    EXPECT_EQ(sf::ApplyChanges(kHanded, handed, before, viewOf(programFile())), kHanded);

    // The plate 12 thick: one line, its comment kept.
    std::string expected = kHanded;
    expected.replace(expected.find("t=10   ! plate"), 14, "t=12   ! plate");
    EXPECT_EQ(sf::ApplyChanges(kHanded, handed, before, viewOf(programFile("12"))), expected);

    // The beam's steel of 275: the columns' and the plate's stay with [ST], the beam's
    // parts get a copy of it.
    const std::string beam = sf::ApplyChanges(kHanded, handed, before, viewOf(programFile("10", "275")));
    zub::IniFile b;
    b.parse(beam);
    const std::string beamSteel = b.readString("BM", "Mat1");
    EXPECT_NE(beamSteel, "ST");
    EXPECT_EQ(b.readString("BM", "Matw"), beamSteel);
    EXPECT_EQ(b.readString(beamSteel, "fy"), "275");
    EXPECT_EQ(b.readString(beamSteel, "Caption"), "S235");
    EXPECT_EQ(b.readString("ST", "fy"), "235");
    EXPECT_EQ(b.readString("COL", "Mat1"), "ST");
    EXPECT_EQ(b.readString("FP", "Mat"), "ST");
    EXPECT_EQ(b.readString("CADInfo", "Layer"), "Steel");
    EXPECT_FALSE(b.hasKey("NB", "l_Op"));
    EXPECT_EQ(b.readString("BT", "Ab"), "314");
    EXPECT_NE(beam.find("; the fin plate\r\n1=FP,1,65,0,-22.2\r\n"), std::string::npos);
    EXPECT_NE(beam.find("SupportedMember=BM,1500100,0,0,1506100,0,0\r\n"), std::string::npos);
    for (std::size_t at = beam.find('\n'); at != std::string::npos; at = beam.find('\n', at + 1))
        ASSERT_EQ(beam[at - 1], '\r') << "a line end without CR at " << at;

    // The notch taken away, then given again: the reference emptied; a notch where the
    // caller had none becomes a section of the program's name.
    const std::string without = sf::ApplyChanges(kHanded, handed, before, viewOf(programFile("10", "235", "")));
    zub::IniFile w;
    w.parse(without);
    EXPECT_EQ(w.readString("BM", "Notch", "(missing)"), "");
    EXPECT_TRUE(w.hasSection("NB"));  // kept, as every section of the caller's

    std::string noNotch = kHanded;
    noNotch.replace(noNotch.find("Notch=NB\r\n"), 10, "");
    const sf::View noNotchView = viewOf(noNotch, 1);
    const std::string withNotch = sf::ApplyChanges(noNotch, noNotchView, viewOf(programFile("10", "235", "")),
                                                   viewOf(programFile()));
    zub::IniFile n;
    n.parse(withNotch);
    ASSERT_EQ(n.readString("BM", "Notch"), "Notch2") << withNotch;
    EXPECT_EQ(n.readString("Notch2", "NotchType"), "1");
    EXPECT_EQ(n.readString("Notch2", "h"), "40");
    EXPECT_TRUE(sf::Differences(viewOf(withNotch, 1), viewOf(programFile())).empty());
}

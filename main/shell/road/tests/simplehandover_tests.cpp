// Simple joints that another program writes and hands over in interface mode: every
// kind the simple library takes, to each design code, written by hand in two forms (as a
// frame-model program writes them, with its own section names, member lines from the
// members' axes and keys of its own; and with the keys the program itself writes). The
// program is started as the caller starts it, the form left with Cancel, and the joint
// sent back through the main window: the library calculates the file handed back as it
// calculates the file handed over, and the file has lost no key.
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "calcio/handedfile.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"

#include "model/mylib.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Kind { HeaderPlate, FinPlate, WebCleats };

const char* kindName(Kind k)
{
    return k == Kind::HeaderPlate ? "HeaderPlate" : k == Kind::FinPlate ? "FinPlate" : "WebCleats";
}

/// A rolled section as a caller writes it [mm].
struct Rolled {
    const char* caption;
    const char* type;
    const char* size;
    double h, b, tw, tf, r;
};

// Dimensions of EN 10365 and BS 4-1, as the section library holds them.
const Rolled kHEB200{"HEB 200", "HEB", "200", 200, 200, 9.0, 15.0, 18};
const Rolled kIPE360{"IPE 360", "IPE", "360", 360, 170, 8.0, 12.7, 18};
const Rolled kUC254{"UC 254x254x73", "UC", "254x254x73", 254.1, 254.6, 8.6, 14.2, 12.7};
const Rolled kUB406{"UB 406x178x54", "UB", "406x178x54", 402.6, 177.7, 7.7, 10.9, 10.2};

/// One joint handed over: a kind to a design code (1 Eurocode 3, 2 DIN 18800, 3 BS 5950-1).
struct HandedJoint {
    Kind kind;
    int code;
    bool frameModel;  //!< written as a frame-model program writes it, else with the program's keys

    bool bs() const { return code == 3; }
    const Rolled& column() const { return bs() ? kUC254 : kHEB200; }
    const Rolled& beam() const { return bs() ? kUB406 : kIPE360; }
    /// All parts 16 mm thick or less: the grade's first thickness range. The BS path
    /// knows its grades by their names as BS 5950-1 writes them.
    const char* grade() const { return bs() ? "S 275" : "S235"; }
    double fy() const { return bs() ? 275 : 235; }
    double fu() const { return bs() ? 410 : 360; }
    /// 3 at a column's flange; the fin plate on the column's web (4).
    int config() const { return kind == Kind::FinPlate ? 4 : 3; }
    int connection() const { return kind == Kind::HeaderPlate ? 11 : kind == Kind::FinPlate ? 13 : 12; }
    /// A notch at the top of the beam (BS fin plate) and the tying check (BS header plate).
    bool notched() const { return bs() && kind == Kind::FinPlate; }
    bool tying() const { return bs() && kind == Kind::HeaderPlate; }
};

std::string num(double v) { return FloatToDotStr(v + 0.0); }

// The connecting elements, 10 mm gap between the beam's end and the column:
//   header plate 200 x 150 x 10, top 40 below the beam's top, 2 x 2 M20:
//     centre x = -t / 2 = -5, z = -h_b / 2 + 40 + 200 / 2;
//   fin plate 230 x 150 x 10, top 45 below the beam's top, one line of 3 M20, 50 from the
//     column's face: centre x = b / 2 - gap = 75 - 10 = 65, z = -h_b / 2 + 45 + 230 / 2;
//   web cleats L 90x90x8, 200 long, top 50 below the beam's top, 2 M20 in each leg:
//     heel x = -gap = -10, z = -h_b / 2 + 50 + 200 / 2.
constexpr double kGap = 10.0;

std::string elementLine(const HandedJoint& j, const std::string& name)
{
    const double hb = j.beam().h;
    switch (j.kind) {
        case Kind::HeaderPlate: return name + ",1,-5,0," + num(-hb / 2 + 40 + 100);
        case Kind::FinPlate:
            return name + ",1,65," + (j.frameModel ? "0" : num(j.beam().tw / 2 + 5)) + "," +
                   num(-hb / 2 + 45 + 115);
        case Kind::WebCleats: return name + ",2,-10,0," + num(-hb / 2 + 50 + 100);
    }
    return {};
}

std::string memberKeys(const HandedJoint& j, const Rolled& s, bool supported, const std::string& mat1,
                       const std::string& matw, const std::string& mat2, const std::string& notch)
{
    std::string t = "Caption=" + std::string(s.caption) + "\n";
    if (j.frameModel)
        t += "Profiletype=1\n";
    else
        t += "Name=" + std::string(s.caption) + "\nType=" + s.type + "\nSize=" + s.size +
             "\n;ProfileType: 0=nil, 1=rolled, 2=welded1\nProfileType=1\n";
    t += "b1=" + num(s.b) + "\nt1=" + num(s.tf) + "\nr=" + num(s.r) + "\nh=" + num(s.h) + "\ntw=" + num(s.tw) +
         "\nb2=" + num(s.b) + "\nt2=" + num(s.tf) + "\n";
    if (j.frameModel)
        t += "a1=0\na2=0\ne=0\n";
    else
        t += "L=" + std::string(supported ? "6000" : "0") + "\ne=9999\n";
    t += "Mat1=" + mat1 + "\nMatw=" + matw + "\nMat2=" + mat2 + "\n";
    if (supported && (j.notched() || j.frameModel))
        t += "ResLTB=1\nLb=6000\n";
    if (supported && j.notched())
        t += "Notch=" + notch + "\n";
    else if (j.frameModel)
        t += "Notch=\n";
    return t;
}

std::string steel(const HandedJoint& j, const std::string& section)
{
    return "[" + section + "]\nName=" + j.grade() + "\nCaption=" + j.grade() + "\nfy=" + num(j.fy()) +
           "\nfu=" + num(j.fu()) + "\n";
}

std::string bolt(const std::string& section, const std::string& grade, bool frameModel)
{
    std::string t = "[" + section + "]\n";
    t += frameModel ? "Caption=M20 8.8\n" : "Name=M20\nCaption=M20\n";
    t += "d=20\nd0=22\nAb=314.2\nAsb=245\n";
    if (!frameModel)
        t += "tn=16\nth=12.5\ndh=32.95\nnw=0\ntw=3\ndw=37\n";
    t += "ShearInThread=1\nMat=" + grade + "\n[" + grade + "]\nCaption=8.8\nfy=640\nfu=800\n";
    return t;
}

/// The file as the caller writes it.
std::string handedFile(const HandedJoint& j)
{
    const bool fm = j.frameModel;
    std::string t = "; Zub Interface2 (for simple joints)\n";
    t += fm ? "; Frame A, exported by CAD\n[Settings]\nOutputLanguage=uk\n"
            : "; This file has been created by CAD\n\n[Settings]\nCreated=CAD\nAppDir=C:\\Zub\\\n"
              "WorkDir=C:\\Hall\\\nScreenLanguage=UK\nOutputLanguage=UK\nAlternTStub=FALSE\n";
    t += "[Project]\nName=Hall\nCaption=Hall, frame A\n";
    t += fm ? "Subtitle=Frame A\nCorrEnv=0\n" : "Subtitle1=Frame A\nClient=\nEngineer=\nDate=\nProfileCoding=1\n";
    t += "DesignCode=" + std::to_string(j.code) + "\n";
    if (j.code == 1)
        t += "GammaM0=1.1\nGammaM1=1.1\nGammaM2=1.25\nGammaMb=1.25\nGammaMw=1.25\n";
    else if (j.code == 2)
        t += "GammaMDIN=1.1\n";
    const std::string joint = fm ? "J" : "Joint1";
    t += "[Joints]\nCount=1\n1=" + joint + "," + std::to_string(j.config()) + "," +
         std::to_string(j.connection()) + (fm ? "" : ",0") + "\n";
    t += "[" + joint + "]\nName=F1\nCaption=Beam to column\n";
    if (fm) {
        t += "SupportingMember=COL,0,0,0,0,0,3000\nSupportedMember=BM,0,0,0,6000,0,0\n";
    } else {
        // The beam's end from the column's axis: past half the column's depth (flange)
        // or half its web (web), and the plate or the gap; x2 = L - 2 x1.
        const double s = j.config() == 3 ? j.column().h / 2 : j.column().tw / 2;
        const double x1 = s + (j.kind == Kind::HeaderPlate ? 10 : kGap);
        t += "SupportingMember=Column,0,0,99999,0,0,-99999,0\nSupportedMember=Beam," + num(x1) + ",0,0," +
             num(6000 - 2 * x1) + ",0,0,0\n";
    }
    const std::string element = fm ? (j.kind == Kind::WebCleats ? "CL" : "PL")
                                   : (j.kind == Kind::WebCleats ? "Cleat1" : "Plate1");
    t += "Alpha_BS=1\nBeta_BS=1\nCount=1\n1=" + elementLine(j, element) + "\n";

    const std::string col = fm ? "COL" : "Column", bm = fm ? "BM" : "Beam";
    t += "[" + col + "]\n" +
         memberKeys(j, j.column(), false, fm ? "ST" : "Mat11", fm ? "ST" : "Matw1", fm ? "ST" : "Mat21", "");
    t += "[" + bm + "]\n" +
         memberKeys(j, j.beam(), true, fm ? "ST" : "Mat12", fm ? "ST" : "Matw2", fm ? "ST" : "Mat22",
                    fm ? "NB" : "Notch2");
    if (fm)
        t += steel(j, "ST");
    else
        for (const char* m : {"Mat11", "Matw1", "Mat21", "Mat12", "Matw2", "Mat22"})
            t += steel(j, m);
    if (j.notched())
        t += "[" + std::string(fm ? "NB" : "Notch2") + "]\nNotchType=1\nl=100\nh=40\nr=10\n" +
             (fm ? "" : "l_Op=100\nh_Op=40\n");

    const std::string mat = fm ? "ST" : j.kind == Kind::WebCleats ? "Matcl1" : "Matpl";
    const std::string bolts = fm ? "BT" : "Bolt1", grade = fm ? "G88" : "Matb1";
    const std::string welds = fm ? "WD" : "Welds1";
    t += "[" + element + "]\nCaption=";
    switch (j.kind) {
        case Kind::HeaderPlate:
            t += "200*150*10\nh=200\nb=150\nt=10\ne=40\nn1=2\np1=50,100,50\nn2=2\np2=35,80,35\n";
            break;
        case Kind::FinPlate: t += "230*150*10\nh=230\nb=150\nt=10\ne=45\nn1=3\np1=45,70,70,45\nn2=1\np2=50,100\n"; break;
        case Kind::WebCleats:
            t += "L 90x90x8\nt=8\nr=11\nl=200\ne=50\nbl2=90\nnl1=2\npl1=50,100,50\nnl2=1\npl2=40,50\n"
                 "Boltsl=" + bolts + "\nbr2=90\nnr1=2\npr1=50,100,50\nnr2=1\npr2=50,40\nBoltsr=" +
                 (fm ? bolts : "Bolt2") + "\n";
            break;
    }
    t += "Mat=" + mat + "\n";
    if (j.kind != Kind::WebCleats)
        t += "Bolts=" + bolts + "\nWelds=" + welds + "\n";
    if (!fm)
        t += steel(j, mat);
    t += bolt(bolts, j.kind == Kind::WebCleats && !fm ? "Matb3" : grade, fm);
    if (j.kind == Kind::WebCleats && !fm)
        t += bolt("Bolt2", "Matb4", fm);
    if (j.kind != Kind::WebCleats) {
        t += "[" + welds + "]\n";
        if (fm)
            t += "Caption=Fillet weld\nWeldType=0\n";
        t += j.kind == Kind::HeaderPlate ? "aw=4\nElClass=35\n" : "aw=5\n";
        if (fm)
            t += j.kind == Kind::HeaderPlate ? "pw_BS=0\n" : "ElClass=0\npw_BS=0\n";
    }
    if (fm)
        t += "[CADInfo]\nLayer=Steel\nModel=Hall.cad\n";
    t += "[Forces]\nIsForces=1\nVSd1=100\nIsStructuralIntegrity=" + std::string(j.tying() ? "1" : "0") +
         "\nF_Tie_Sd=" + (j.tying() ? "80" : "0") + "\n";
    return t;
}

/// Where each section of the handed file stands in the file the program writes.
std::map<std::string, std::string> writtenSections(const HandedJoint& j, const zub::IniFile& handed)
{
    std::map<std::string, std::string> at;
    for (const std::string& s : handed.sections())
        at[s] = s;
    if (j.frameModel) {
        const bool cleats = j.kind == Kind::WebCleats;
        at["J"] = "Joint1";
        at["COL"] = "Column";
        at["BM"] = "Beam";
        at[cleats ? "CL" : "PL"] = cleats ? "Cleat1" : "Plate1";
        at["ST"] = "Mat11";  // the first part that names it
        at["BT"] = "Bolt1";
        at["G88"] = cleats ? "Matb3" : "Matb1";
        at["WD"] = "Welds1";
        at["NB"] = "Notch2";
    }
    return at;
}

std::string fileBytes(const std::string& path)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    return bytes;
}

/// The library's results of a data file, calculated in a folder of their own: the
/// results file and every check value.
std::string libraryResults(const std::string& dataFile)
{
    std::string error;
    if (!LoadCalculationLibraries(AppDir, error))
        return error;
    shelltest::TempFolder work;
    work.write("Input.dat", fileBytes(dataFile));
    SimpleLib().calcJoint(AppDir, work.dir(), work.file("Input.dat"));
    return fileBytes(zub::findFileNoCase(work.dir(), "results1.out")) + "\n" +
           fileBytes(zub::findFileNoCase(work.dir(), "firstresults1.out"));
}

/// The input form, seen modal, left with Cancel.
void cancelForm(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    ASSERT_TRUE(userinput::Click(form->BtnCancel));
}

void PrintTo(Kind k, std::ostream* os) { *os << kindName(k); }

class SimpleHandOver : public ::testing::TestWithParam<std::tuple<Kind, int>> {};

}  // namespace

TEST_P(SimpleHandOver, LibraryCalculatesTheFileHandedBackAsTheFileHandedOver)
{
    for (const bool frameModel : {true, false}) {
        const HandedJoint j{std::get<0>(GetParam()), std::get<1>(GetParam()), frameModel};
        SCOPED_TRACE(frameModel ? "frame-model form" : "the program's keys");
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        const std::string handed = handedFile(j);
        caller.write("joint.ini", handed);
        const std::string before = libraryResults(caller.file("joint.ini"));
        ASSERT_EQ(before.find("not calculated"), std::string::npos) << before;
        ASSERT_NE(before.find(" kN "), std::string::npos) << before;

        roadtest::ModalAnswers answers({cancelForm});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        const std::string written = fileBytes(caller.file("joint.ini"));
        ASSERT_NE(written, handed);
        EXPECT_NE(written.find("Created=Zub for CAD"), std::string::npos);

        const std::string after = libraryResults(caller.file("joint.ini"));
        EXPECT_EQ(after, before) << written;
        // The fin plate's bolt line stands 50 mm from the column's face and the beam's
        // end 10 mm from it: the bolts' end distance in the beam's web is 50 - 10 = 40 mm
        // (e_2 across the vertical force to Eurocode 3, e_1 along the horizontal one to
        // DIN 18800).
        if (j.kind == Kind::FinPlate && !j.bs()) {
            const char* endDistance = j.code == 1
                                          ? "[SupportedBeamVerticalBearing]\nex=e#Dx#d = e#D2#d = 40.00 mm"
                                          : "[SupportedBeamHorizontalBearing 1 1]\nBoltRow=i = 1\nBoltCol=j = 1\n"
                                            "e1=e#D1#d = 40.00 mm";
            EXPECT_NE(after.find(endDistance), std::string::npos) << after;
        }

        zub::IniFile in, out;
        in.parse(handed);
        out.parse(written);
        const auto at = writtenSections(j, in);
        for (const std::string& s : in.sections())
            for (const std::string& key : in.keys(s))
                EXPECT_TRUE(out.hasKey(at.at(s), key)) << "[" << s << "] " << key << " in [" << at.at(s) << "]";
        HandedFile().Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndCode, SimpleHandOver,
                         ::testing::Combine(::testing::Values(Kind::HeaderPlate, Kind::FinPlate, Kind::WebCleats),
                                            ::testing::Values(1, 2, 3)),
                         [](const auto& info) {
                             const int code = std::get<1>(info.param);
                             return std::string(kindName(std::get<0>(info.param))) +
                                    (code == 1 ? "EC3" : code == 2 ? "DIN" : "BS");
                         });

// A file whose joint could not be taken in is not the program's to write: after the one
// message at the start, the form left with Cancel, "Back to CAD" leaves the file as it
// was handed over and says so.
TEST(SimpleHandOverRefused, FileIsLeftAsItWasOnTheWayBack)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    std::string handed = handedFile({Kind::FinPlate, 1, true});
    handed.replace(handed.find("\nt=10\n"), 6, "\nt=-10\n");
    caller.write("joint.ini", handed);

    roadtest::ModalAnswers answers({cancelForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    ASSERT_EQ(env.messageTexts().size(), 1u);
    EXPECT_NE(env.messageTexts().front().find("[PL] t=-10"), std::string::npos) << env.messageTexts().front();

    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_FALSE(start.Main()->isVisible());
    EXPECT_EQ(fileBytes(caller.file("joint.ini")), handed);
    ASSERT_EQ(env.messageTexts().size(), 2u) << env.messageTexts().back();
    EXPECT_EQ(env.messageTexts().back(), "The file " + caller.file("joint.ini") +
                                             " was not taken in when the program started: it is left as it was.");
}

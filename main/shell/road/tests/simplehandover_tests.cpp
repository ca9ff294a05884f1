// Simple joints that another program writes and hands over in interface mode: every
// kind the simple library takes, to each design code, written by hand in two forms (as a
// frame-model program writes them, with its own section names, member lines from the
// members' axes and keys of its own; and with the keys the program itself writes). The
// program is started as the caller starts it, the form left with Cancel or calculated,
// and the joint sent back through the main window: the joint the program takes in is the
// one the library calculates from the file, and the file goes back as it was with only
// what the joint changed; a file the program cannot hold whole is named at the start
// and left byte for byte.
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "calcio/handedfile.h"
#include "shell/checks/frmchkdata.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/notchframe.h"
#include "shell/frames/plateframe.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "model/project.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/plate.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/simplefile.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <vector>

using roadtest::fileBytes;
using roadtest::replaced;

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
        // A fin plate's welds of 7 mm keep BS 5950-1's leg of 0.8 t_p on the plate
        // made 12 mm thick too (s = 7 / 0.7 = 10.0 mm >= 9.6 mm).
        t += j.kind == Kind::HeaderPlate ? "aw=4\nElClass=35\n" : "aw=7\n";
        if (fm)
            t += j.kind == Kind::HeaderPlate ? "pw_BS=0\n" : "ElClass=0\npw_BS=0\n";
    }
    if (fm)
        t += "[CADInfo]\nLayer=Steel\nModel=Hall.cad\n";
    t += "[Forces]\nIsForces=1\nVSd1=100\nIsStructuralIntegrity=" + std::string(j.tying() ? "1" : "0") +
         "\nF_Tie_Sd=" + (j.tying() ? "80" : "0") + "\n";
    return t;
}

/// The library's results of a data file, calculated in a folder of their own: the
/// results file and every check value.
std::string libraryResults(const std::string& dataFile)
{
    return roadtest::simpleLibraryOn(dataFile, [](const std::string& dir) {
        return fileBytes(zub::findFileNoCase(dir, "results1.out")) + "\n" +
               fileBytes(zub::findFileNoCase(dir, "firstresults1.out"));
    });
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
        // Nothing changed in the form: the file goes back byte for byte.
        const std::string written = fileBytes(caller.file("joint.ini"));
        EXPECT_EQ(written, handed);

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

namespace {

std::string exampleFile(const char* name)
{
    return fileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/simple/") + name);
}

/// The input form, seen modal: the joint calculated as it came.
void calculateInForm(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    ASSERT_TRUE(userinput::Click(form->BtnCalc));
}

/// The check's report, kept where the check shows its window.
roadtest::ModalAnswers::Action closeKeepingReport(std::string& report)
{
    return [&report](QWidget* w) {
        if (auto* c = dynamic_cast<TFrmChkData*>(w))
            report = c->TX->toPlainText().toStdString();
        w->close();
    };
}

/// The caller's file in the languages the program writes into its data file (UK), which
/// are the program's, not the joint's.
std::string inProgramLanguages(const std::string& text)
{
    std::string t = zub::simplefile::SetValue(text, "Settings", "OutputLanguage", "UK");
    return zub::simplefile::SetValue(t, "Settings", "ScreenLanguage", "UK");
}

/// `text` with its lines ended by `ends` in turn.
std::string lineEnds(const std::string& text, const std::vector<std::string>& ends)
{
    std::string out;
    std::size_t n = 0;
    for (const std::string& line : zub::splitLines(text))
        out += line + ends[n++ % ends.size()];
    return out;
}

/// The input form, seen modal: the fin plate made 12 mm thick, the form left with Close.
void finPlateMadeThicker(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    ASSERT_NE(form, nullptr) << typeid(*w).name();
    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
    ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetFinPlate));
    ASSERT_TRUE(userinput::Type(form->FrameFinPlate->EditT, "12"));
    ASSERT_TRUE(userinput::Click(form->BtnClose));
}

struct HeldCase {
    const char* name;
    std::string file;
    std::function<void(const TJointData&)> expect;
    bool example = false;  //!< a shipped example: its check is clean too
    std::string calculated{};  //!< in the library's results of the form's data file, by hand
};

}  // namespace

// Files the program holds whole: each handed over, calculated in the form as it came,
// and sent back. No message at the start; the library's results on the data file the
// program calculated equal its results on the caller's file; the file goes back byte
// for byte. Before, the program put its own grade's strengths in place of the file's
// (S 275 of fy = 255 calculated with 275: V_Rd 7.9 % unsafe), took a missing
// ShearInThread for the thread, dropped a notch at a column, took a missing end flag for
// the column's end, and refused the shipped examples.
TEST(SimpleHandOverHeld, TheJointIsTheOneTheLibraryCalculates)
{
    const HeldCase cases[] = {
        {"EC3 header plate, S 275 of fy = 255",
         replaced(handedFile({Kind::HeaderPlate, 1, true}), "Caption=S235\nfy=235\nfu=360", "Caption=S 275\nfy=255\nfu=410"),
         [](const TJointData& j) {
             // The file's strengths as a grade of its own: the table's S 275 gives 275.
             EXPECT_TRUE(j.ep->Material->IsUserMaterial);
             EXPECT_DOUBLE_EQ(j.ep->Material->GetFy(0), 255.0);
             EXPECT_DOUBLE_EQ(j.b->Material->GetFy(1), 255.0);
             EXPECT_DOUBLE_EQ(j.b->Material->GetFu(1), 410.0);
         }},
        {"DIN web cleats, S 235 of fy = 240",
         replaced(handedFile({Kind::WebCleats, 2, true}), "Caption=S235\nfy=235", "Caption=S235\nfy=240"),
         [](const TJointData& j) { EXPECT_DOUBLE_EQ(j.cl2->Angle->Material->GetFy(0), 240.0); }},
        // The file's own DIN 18800 factor, not the project's 1.1: a bolt of 8.8 sheared
        // in its thread, F_V,Rd = A_sp alpha_a f_u,b,k / gamma_M = 245 x 0.6 x 800 / 1.2 =
        // 98 000 N (with 1.1: 106.91 kN).
        {"DIN fin plate, GammaMDIN = 1.2",
         replaced(handedFile({Kind::FinPlate, 2, true}), "GammaMDIN=1.1", "GammaMDIN=1.2"),
         [](const TJointData&) { EXPECT_DOUBLE_EQ(Project().GammaMDIN(), 1.2); }, false,
         "F#DV,Rd#d = A#Dsp#d * #Sa#Da#d * f#Du,b,k#d / #Sg#DMDIN#d = 98.00 kN"},
        {"DIN fin plate, S 235 of fy = 240",
         replaced(handedFile({Kind::FinPlate, 2, true}), "Caption=S235\nfy=235", "Caption=S235\nfy=240"),
         [](const TJointData& j) { EXPECT_DOUBLE_EQ(j.fp->Material->GetFy(0), 240.0); }},
        {"EC3 header plate of the table's S 235",
         handedFile({Kind::HeaderPlate, 1, true}),
         [](const TJointData& j) {
             EXPECT_FALSE(j.ep->Material->IsUserMaterial);
             EXPECT_EQ(j.ep->Material->GetMaterialName(0), "S 235");
         }},
        {"no ShearInThread: the shank",
         replaced(handedFile({Kind::HeaderPlate, 1, true}), "ShearInThread=1\n", ""),
         [](const TJointData& j) { EXPECT_FALSE(j.ep->Bolts->Bolt.ShearInThread); }},
        {"notched beam at a column web", exampleFile("finplate-bs5950.ini"),
         [](const TJointData& j) {
             EXPECT_TRUE(j.b->Notch->Present);
             EXPECT_EQ(j.b->Notch->typ, 1);
             EXPECT_DOUBLE_EQ(j.b->Notch->l, 100.0);
             EXPECT_DOUBLE_EQ(j.b->Notch->h, 40.0);
             EXPECT_DOUBLE_EQ(j.b->Notch->Lopp, 100.0);  // the opposite notch, as the library reads it
             EXPECT_DOUBLE_EQ(j.b->Notch->Hopp, 40.0);
             EXPECT_EQ(j.Cod_Cfg, 1);  // no end flag: a continuous column
         },
         true},
        {"notched beam, end flag 0", replaced(exampleFile("finplate-bs5950.ini"), "1=JointB,4,13", "1=JointB,4,13,0"),
         [](const TJointData& j) { EXPECT_TRUE(j.b->Notch->Present); }},
        {"no end flag: a continuous column", exampleFile("finplate-ec3.ini"),
         [](const TJointData& j) { EXPECT_EQ(j.Cod_Cfg, 1); }, true},
        {"header plate example", exampleFile("headerplate-ec3.ini"), [](const TJointData&) {}, true},
        {"cleats example", exampleFile("cleats-din.ini"), [](const TJointData&) {}, true},
        // As other programs write files the library reads: the program refused the first
        // as of neither form and the second for "3 bolts in a row", and took the third
        // for a file that names no project.
        {"a byte order mark first", "\xEF\xBB\xBF" + exampleFile("finplate-ec3.ini"), [](const TJointData&) {}, true},
        {"a whole number followed by words", replaced(exampleFile("finplate-ec3.ini"), "n1=3\n", "n1=3 bolts in a row\n"),
         [](const TJointData& j) { EXPECT_EQ(j.fp->Bolts->n2, 3); }, true},  // the plate's rows
        {"a CR alone ending each line", lineEnds(exampleFile("finplate-ec3.ini"), {"\r"}), [](const TJointData&) {}, true},
        {"LF and CR LF by turns", lineEnds(exampleFile("cleats-din.ini"), {"\n", "\r\n"}), [](const TJointData&) {}, true},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write("joint.ini", c.file);
        caller.write("languages.ini", inProgramLanguages(c.file));
        const std::string before = libraryResults(caller.file("languages.ini"));
        ASSERT_EQ(before.find("not calculated"), std::string::npos) << before;

        std::string report;
        roadtest::ModalAnswers answers({calculateInForm, closeKeepingReport(report)});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        if (c.example) {
            EXPECT_EQ(answers.Seen().size(), 1u) << report;
        }
        c.expect(start.CurrentJoint());
        const std::string input = zub::findFileNoCase(caller.dir(), "Input.dat");
        ASSERT_TRUE(std::filesystem::exists(input)) << report;
        const std::string calculated = libraryResults(input);
        EXPECT_EQ(calculated, before);
        EXPECT_NE(calculated.find(c.calculated), std::string::npos) << c.calculated;

        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        EXPECT_EQ(fileBytes(caller.file("joint.ini")), c.file);
        HandedFile().Clear();
    }
}

// A file without a project's name is a project named as the file is; a shipped example
// opens so.
TEST(SimpleHandOverHeld, AFileWithoutAProjectNameIsAProjectOfItsName)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    caller.write("finplate-bs5950.ini", exampleFile("finplate-bs5950.ini"));
    roadtest::ModalAnswers answers({cancelForm});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("finplate-bs5950.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(Project().Name(), "finplate-bs5950");
    EXPECT_EQ(Project().CurrentJoint(), "B1");
    HandedFile().Clear();
}

// A value changed in the form goes back into the caller's own line, and nothing else
// changes: comments, section names, the caller's own section and the bolt area of 314
// stay as they were.
TEST(SimpleHandOverHeld, OnlyWhatTheFormChangedGoesBack)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed = replaced(handedFile({Kind::FinPlate, 1, true}), "Ab=314.2", "Ab=314");
    caller.write("joint.ini", handed);
    roadtest::ModalAnswers answers({finPlateMadeThicker});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_DOUBLE_EQ(start.CurrentJoint().fp->t, 12.0);
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    // The plate's caption is its dimensions: it follows them.
    EXPECT_EQ(fileBytes(caller.file("joint.ini")),
              replaced(replaced(handed, "t=10\ne=45", "t=12\ne=45"), "Caption=230*150*10", "Caption=230*150*12"));
    HandedFile().Clear();
}

// Files the program cannot hold whole: one message at the start names what and why, the
// form opens on what the program holds, and "Back to CAD" leaves the file byte for byte
// and says so. Before, a second joint was lost (its data written under the first one's
// section).
TEST(SimpleHandOverNotHeld, TheFileIsNamedAtTheStartAndLeftAsItWas)
{
    const std::string ec3 = exampleFile("finplate-ec3.ini");
    std::string two = replaced(ec3, "[Project]\n", "[Project]\nName=TwoJoints\n");
    two = replaced(two, "Count=1\n1=Joint1,3,13\n", "Count=2\n1=Joint1,3,13\n2=Joint2,3,13\n");
    {
        // The second joint: the first one's section again, named J2, with a key of the caller's.
        const auto from = two.find("[Joint1]\n");
        const auto to = two.find("[Column]\n");
        two += replaced(replaced(two.substr(from, to - from), "[Joint1]\n", "[Joint2]\nCadLayer=Level2\n"),
                        "Name=J1\n", "Name=J2\n");
    }
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> said;  // in the message at the start
        bool taken;                     // the joint was taken in (the form shows it)
    } cases[] = {
        {"two joints", two, {"The file holds 2 joints; Zub holds one: the first, J1 (not taken in: J2)."}, true},
        // The EC3 fin plate's place enters its calculation: its gap below the beam's
        // flange, and the web's shear area with it.
        {"an element at two heights", replaced(ec3, "1=FinPlate,1,40,0,0", "1=FinPlate,1,40,0,-20"),
         {"The data file gives what Zub cannot hold in the joint:", "[Joint1] 1 (position z relative to the supported member): the file gives -20, Zub holds 0."},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write("joint.ini", c.file);
        roadtest::ModalAnswers answers({cancelForm});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(answers.Saw("TFrmInput1"));
        ASSERT_EQ(env.messageTexts().size(), 1u);
        for (const std::string& s : c.said)
            EXPECT_NE(env.messageTexts().front().find(s), std::string::npos) << env.messageTexts().front();
        EXPECT_EQ(start.CurrentJoint().fp->Present, c.taken);

        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        EXPECT_EQ(fileBytes(caller.file("joint.ini")), c.file);
        ASSERT_EQ(env.messageTexts().size(), 2u);
        EXPECT_NE(env.messageTexts().back().find("left as it was"), std::string::npos) << env.messageTexts().back();
        HandedFile().Clear();
    }
}

// A file its owner made read-only is not written over: the user is told when the joint
// opens and again on the way back, and the file keeps its bytes and its mode. It was
// replaced without a word and made 0644; then it was told only on the way back, after
// the user had edited and calculated.
TEST(SimpleHandOverNotHeld, AReadOnlyFileIsNotWritten)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed = handedFile({Kind::FinPlate, 1, true});
    caller.write("joint.ini", handed);
    namespace fs = std::filesystem;
    fs::permissions(caller.file("joint.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    roadtest::ModalAnswers answers({finPlateMadeThicker});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    // Said before the user edits and calculates, not only on the way back.
    ASSERT_EQ(env.messageTexts().size(), 1u);
    EXPECT_EQ(env.messageTexts().front(), "The file " + caller.file("joint.ini") +
                                              " is read-only: the joint can be edited and calculated, but \"Back to "
                                              "CAD\" cannot write it back.");
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_EQ(fileBytes(caller.file("joint.ini")), handed);
    EXPECT_EQ(fs::status(caller.file("joint.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(env.messageTexts().size(), 2u);
    EXPECT_EQ(env.messageTexts().back(), "The file " + caller.file("joint.ini") +
                                             " is read-only: the joint was not written back into it.");
    fs::permissions(caller.file("joint.ini"), fs::perms::owner_write, fs::perm_options::add);
    HandedFile().Clear();
}

// A folder of a name beyond ASCII ("Träger Projekt", as the file system spells it in
// UTF-8) shows as it is named in the status bar and in the command line's error box;
// both showed "TrÃ¤ger Projekt".
TEST(SimpleHandOverHeld, AFolderBeyondAsciiShowsAsItIsNamed)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string folder = caller.dir() + "Tr\xC3\xA4ger Projekt/";
    std::filesystem::create_directories(folder);
    zub::writeOwnFile(folder + "joint.ini", handedFile({Kind::FinPlate, 1, true}));
    {
        roadtest::ModalAnswers answers({cancelForm});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + folder + "joint.ini"});
        ASSERT_TRUE(start.Run());
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        start.Main()->RefreshMainWindow();
        EXPECT_TRUE(start.Main()->StatusWorkDir->text().contains(QString::fromUtf8("Tr\xC3\xA4ger Projekt")))
            << start.Main()->StatusWorkDir->text().toStdString();
        HandedFile().Clear();
    }
    // A file that is missing, and a folder where the file is named.
    std::filesystem::create_directories(folder + "folder.ini");
    for (const char* name : {"missing.ini", "folder.ini"}) {
        env.messages.clear();
        roadtest::ModalAnswers answers;
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + folder + name});
        ASSERT_TRUE(start.Run());
        ASSERT_FALSE(env.messageTexts().empty());
        // The message is the program's text, in its code page: "ä" is the byte 0xE4.
        EXPECT_NE(env.messageTexts().front().find("Tr\xE4ger Projekt/" + std::string(name)), std::string::npos)
            << env.messageTexts().front();
    }
}

// Handed over from "Projekt Müller Straße/Anschluss Größe 1.ini" (a file that names no
// project), the project's files were made as "Anschluss GrÃ¶ÃŸe 1.zdf" and ".zpf": the
// name encoded twice. A moment file named so, without a project or joint line, was
// the same. The files on disk are named in the UTF-8 of the given names, and the
// project is that name.
TEST(SimpleHandOverHeld, AFileNamedBeyondAsciiMakesFilesOfItsName)
{
    const std::string moment = [] {
        std::string bytes =
            fileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/flush_endplate_ec3.dat"));
        for (const char* star : {"*Project=", "*JOINT=", "*JOINT_ID="}) {
            const std::size_t at = bytes.find(star);
            EXPECT_NE(at, std::string::npos) << star;
            if (at != std::string::npos)
                bytes.erase(at, bytes.find('\n', at) + 1 - at);
        }
        return bytes;
    }();
    const struct {
        const char* file;
        std::string bytes;
        const char* joint;
    } cases[] = {{"Anschluss Gr\xC3\xB6\xC3\x9F" "e 1.ini", exampleFile("finplate-bs5950.ini"), "B1"},
                 {"Anschluss Gr\xC3\xB6\xC3\x9F" "e 2.dat", moment, "Anschluss Gr\xF6\xDF" "e 2"}};
    for (const auto& c : cases) {
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        const std::string folder = caller.dir() + "Projekt M\xC3\xBCller Stra\xC3\x9F" "e/";
        std::filesystem::create_directories(folder);
        zub::writeOwnFile(folder + c.file, c.bytes);
        roadtest::ModalAnswers answers({cancelForm});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + folder + c.file});
        ASSERT_TRUE(start.Run()) << c.file;
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        const std::string stem = std::filesystem::path(c.file).stem().string();
        std::set<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            made.insert(entry.path().filename().string());
        EXPECT_TRUE(made.contains(stem + ".zpf")) << c.file;
        EXPECT_TRUE(made.contains(stem + ".zdf")) << c.file;
        for (const std::string& name : made)
            EXPECT_EQ(name.find("\xC3\x83"), std::string::npos) << name << ": encoded twice";
        // The program's text of the name: "ö" is the byte 0xF6 of its code page.
        EXPECT_EQ(Project().Name(), std::string("Anschluss Gr\xF6\xDF" "e ") + stem.back()) << c.file;
        EXPECT_EQ(Project().CurrentJoint(), c.joint) << c.file;
        HandedFile().Clear();
    }
}

// Handed over as "Łódź 1.ini" (naming no project) or "Anschluss €∑.dat" (naming neither
// project nor joint), the project took the file's name, which its files cannot keep in
// their code page: the name was encoded twice on disk. Said once before anything is
// made, naming those characters as the name has them ("∑", not the "€" it keeps);
// nothing is made and the start is an ordinary one. A file that names its project is
// taken whatever its own name.
TEST(SimpleHandOverHeld, AFileNamedBeyondTheCodePageIsRefusedWhereItNamesTheProject)
{
    std::string moment =
        fileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/flush_endplate_ec3.dat"));
    for (const char* star : {"*Project=", "*JOINT=", "*JOINT_ID="})
        if (const std::size_t at = moment.find(star); at != std::string::npos)
            moment.erase(at, moment.find('\n', at) + 1 - at);
    std::string named = exampleFile("finplate-bs5950.ini");
    named.insert(named.find("[Project]\n") + 10, "Name=Hall\n");
    const struct {
        const char* file;
        std::string bytes;
        const char* said;  // the characters said, UTF-8; none where the file is taken
    } cases[] = {{"\xC5\x81\xC3\xB3" "d\xC5\xBA 1.ini", exampleFile("finplate-bs5950.ini"), "characters \xC5\x81, \xC5\xBA."},
                 {"Anschluss \xE2\x82\xAC\xE2\x88\x91.dat", moment, "characters \xE2\x88\x91."},
                 {"Anschluss \xE2\x88\x91 3.ini", named, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        const std::string path = caller.dir() + c.file;
        zub::writeOwnFile(path, c.bytes);
        roadtest::ModalAnswers answers(c.said ? std::deque<roadtest::ModalAnswers::Action>{}
                                              : std::deque<roadtest::ModalAnswers::Action>{cancelForm});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + path});
        ASSERT_TRUE(start.Run());
        std::set<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(caller.dir()))
            made.insert(entry.path().filename().string());
        if (!c.said) {
            EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
            EXPECT_EQ(made, (std::set<std::string>{c.file, "Hall.zpf", "Hall.zdf"}));
            EXPECT_EQ(Project().Name(), "Hall");
            HandedFile().Clear();
            continue;
        }
        ASSERT_EQ(env.messages.size(), 1u) << ::testing::PrintToString(env.messageTexts());
        const TMessageDialog& m = env.messages.front();
        EXPECT_TRUE(m.utf8);
        EXPECT_NE(m.message.find("The file '" + path + "'"), std::string::npos) << m.message;
        EXPECT_NE(m.message.find(c.said), std::string::npos) << m.message;
        EXPECT_EQ(m.message.find("COMMAND LINE ERROR"), std::string::npos) << m.message;
        EXPECT_EQ(made, std::set<std::string>{c.file});
        EXPECT_TRUE(CallerName.empty());
        EXPECT_FALSE(HandedFile().Taken());
        EXPECT_EQ(fileBytes(path), c.bytes);
    }
}

// A two-sided BS 5950-1 fin plate whose notch the caller gives as l = 100, h = 40 and no
// l_Op: the form shows the notch at the other end of the beam as the library reads it,
// 100 long. The user makes this end's notch 60 long; the other end stays 100, as shown.
// Calculate in the form and the library on the file handed back both take the longer
// notch, c = max(c_Joint; c_Opposite) = max(60; 100) = 100 mm. Before, the file got
// l=60 alone, so the library took l_Op = 60 too: a shorter effective length than the
// form showed, unsafe.
TEST(SimpleHandOverHeld, TheOppositeNotchShownIsTheOneCalculated)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed = replaced(exampleFile("finplate-bs5950.ini"), "1=JointB,4,13", "1=JointB,-4,13");
    caller.write("joint.ini", handed);
    std::string shownOpposite, report;
    roadtest::ModalAnswers answers({[&shownOpposite](QWidget* w) {
                                        auto* form = dynamic_cast<TFrmInput1*>(w);
                                        ASSERT_NE(form, nullptr) << typeid(*w).name();
                                        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
                                        ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetNotch));
                                        shownOpposite = form->FrameNotch1->EdLopp->text().toStdString();
                                        ASSERT_TRUE(userinput::Type(form->FrameNotch1->EditA, "60"));
                                        ASSERT_TRUE(userinput::Click(form->BtnCalc));
                                    },
                                    closeKeepingReport(report)});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_EQ(shownOpposite, "100");
    const std::string input = zub::findFileNoCase(caller.dir(), "Input.dat");
    ASSERT_TRUE(std::filesystem::exists(input)) << report;
    const std::string calculated = libraryResults(input);
    EXPECT_NE(calculated.find("max ( 60.0 ; 100.0 ) = 100.0 mm"), std::string::npos) << calculated;

    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    const std::string back = fileBytes(caller.file("joint.ini"));
    caller.write("languages.ini", inProgramLanguages(back));
    EXPECT_EQ(libraryResults(caller.file("languages.ini")), calculated) << back;
    HandedFile().Clear();
}

// The caller's lines stay as the caller wrote them: a plate captioned "HP" keeps its
// caption when its thickness changes in the form, and every line keeps its own end (LF
// and CR LF by turns); only the thickness's line changes. Before, the caption became
// "230*150*12" and every line of the file ended in CR LF.
TEST(SimpleHandOverHeld, TheCallersCaptionsAndLineEndsStay)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    const std::string handed =
        lineEnds(replaced(handedFile({Kind::FinPlate, 1, true}), "Caption=230*150*10", "Caption=HP"), {"\n", "\r\n"});
    caller.write("joint.ini", handed);
    roadtest::ModalAnswers answers({finPlateMadeThicker});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
    ASSERT_TRUE(start.Run());
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    std::string expected = handed;
    expected.replace(expected.find("\nt=10") + 1, 4, "t=12");
    EXPECT_EQ(fileBytes(caller.file("joint.ini")), expected);
    HandedFile().Clear();
}

// A plate made thicker in the form and handed back: a header plate's centre is half its
// thickness before the beam's end, so its place in the caller's element line follows
// (x from -5 to -6 mm), and "Back to CAD" says so, with where it stands and both values;
// a fin plate's place does not follow its thickness, and nothing more is said. The
// caller's file then holds only the typed value and what follows from it. Before, the
// header plate's line changed without a word.
TEST(SimpleHandOverHeld, APlaceThatFollowsATypedValueIsSaidAtBack)
{
    const struct {
        const char* name;
        std::string file;
        bool header;
        std::string line, moved;  //!< the element line handed over and handed back
    } cases[] = {
        {"header plate", exampleFile("headerplate-ec3.ini"), true, "1=HeaderPlate,1,-5,0,0", "1=HeaderPlate,1,-6,0,0"},
        {"fin plate", exampleFile("finplate-ec3.ini"), false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write("joint.ini", c.file);
        roadtest::ModalAnswers answers({[&c](QWidget* w) {
            auto* form = dynamic_cast<TFrmInput1*>(w);
            ASSERT_NE(form, nullptr) << typeid(*w).name();
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
            ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, c.header ? form->SheetEndPlate : form->SheetFinPlate));
            ASSERT_TRUE(userinput::Type((c.header ? form->FrameEndPlate : form->FrameFinPlate)->EditT, "12"));
            ASSERT_TRUE(userinput::Click(form->BtnClose));
        }});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
        ASSERT_TRUE(start.Run());
        ASSERT_TRUE(answers.Saw("TFrmInput1"));
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        ASSERT_DOUBLE_EQ((c.header ? start.CurrentJoint().ep : start.CurrentJoint().fp)->t, 12.0);
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        const std::string back = fileBytes(caller.file("joint.ini"));
        EXPECT_NE(back.find("\nt=12"), std::string::npos) << back;
        if (!c.header) {
            EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        } else {
            ASSERT_NE(c.file.find(c.line), std::string::npos);
            EXPECT_NE(back.find(c.moved), std::string::npos) << back;
            ASSERT_EQ(env.messages.size(), 1u) << ::testing::PrintToString(env.messageTexts());
            const std::string& said = env.messages.front().message;
            EXPECT_NE(said.find("[Joint1] 1 (position x relative to the supported member): now -6, before -5"),
                      std::string::npos)
                << said;
            // Nothing else of the line was said: the typed thickness is the user's own.
            EXPECT_EQ(said.find("thickness"), std::string::npos) << said;
        }
        HandedFile().Clear();
    }
}

namespace {

/// The input form, seen modal: the header plate (else the fin plate) made `t` thick, the
/// form left with Close.
roadtest::ModalAnswers::Action plateMadeThicker(bool header, const char* t)
{
    return [header, t](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, header ? form->SheetEndPlate : form->SheetFinPlate));
        ASSERT_TRUE(userinput::Type((header ? form->FrameEndPlate : form->FrameFinPlate)->EditT, t));
        ASSERT_TRUE(userinput::Click(form->BtnClose));
    };
}

}  // namespace

// An element's place that the library calculates nothing different with blocks no edit:
// a header plate file handed over and back, the caller then makes the plate 14 thick and
// leaves its element line at x = -5 (the centre of the plate of 10; Zub places the plate
// of 14 at -7, and the library reads no x of a header plate); a notched BS 5950-1 fin
// plate whose element line gives z = 0 where its section's e = 60 places it at
// -402.6 / 2 + 60 + 250 / 2 = -16.3 (BS 5950-1 places the plate by e alone). The start
// says which places stay as the file gives them; an edit in the form then goes back, and the
// caller's place stays. Before, the start said "Back to CAD" would leave the file as it
// was, and it did: the edit was lost.
TEST(SimpleHandOverHeld, APlaceTheLibraryCalculatesNothingWithBlocksNoEdit)
{
    const struct {
        const char* name;
        std::string file;
        bool header;
        const char* said;  //!< the place, as the start names it
        std::string typed, before, after;  //!< the thickness typed, its line before and after
    } cases[] = {
        {"header plate made 14 thick by the caller", replaced(exampleFile("headerplate-ec3.ini"), "\nt=10\n", "\nt=14\n"),
         true, "[Joint1] 1 (position x relative to the supported member): the file gives -5, Zub holds -7.", "15",
         "\nt=14\n", "\nt=15\n"},
        {"notched BS fin plate at z = 0",
         replaced(exampleFile("finplate-bs5950.ini"), "1=Fin,1,40,0,-16.3", "1=Fin,1,40,0,0"), false,
         "[JointB] 1 (position z relative to the supported member): the file gives 0, Zub holds -16.3.", "12",
         "\nt=10\n", "\nt=12\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadtest::Environment env;
        env.settings();
        shelltest::TempFolder caller;
        caller.write("joint.ini", c.file);
        ASSERT_NE(c.file.find(c.before), std::string::npos);
        roadtest::ModalAnswers answers({plateMadeThicker(c.header, c.typed.c_str())});
        TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.ini")});
        ASSERT_TRUE(start.Run());
        ASSERT_TRUE(answers.Saw("TFrmInput1"));
        ASSERT_EQ(env.messageTexts().size(), 1u) << ::testing::PrintToString(env.messageTexts());
        const std::string said = env.messageTexts().front();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("\"Back to CAD\" keeps the file's places and writes what you change in the joint."),
                  std::string::npos)
            << said;
        start.Main()->show();
        ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
        // The edit goes back; the caller's place and every other line stay.
        std::string expected = c.file;
        expected.replace(expected.find(c.before), c.before.size(), c.after);
        const std::string back = fileBytes(caller.file("joint.ini"));
        EXPECT_EQ(back, expected);
        EXPECT_EQ(env.messageTexts().size(), 1u) << ::testing::PrintToString(env.messageTexts());
        HandedFile().Clear();
    }
}

// The last guard before a result: a check whose resistance is at or below zero, or none,
// stops the joint, named as the note heads it, with what it gave and the figures it
// came from.
#include "simple_fixture.h"

#include "simple/guard.h"
#include "simple/headerpl.h"
#include "simple/olftext.h"
#include "simple/readdat.h"
#include "simple/variables.h"

#include <gtest/gtest.h>

using namespace simple;
using namespace simpletest;

TEST(ResistanceGuard, ARecordsMarkupReadsAsPlainText)
{
    const struct {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"#Sa#D2#d = p#D1#d / 3d#D0#d - 1/4 = -0.10 ", "alpha_2 = p_1 / 3d_0 - 1/4 = -0.10 "},
        {"F#Db,Rd#d=  2.5 * #Sr * #Sa * d * t * f#Du#d / #Sg#DMb#d", "F_b,Rd=  2.5 * rho * alpha * d * t * f_u / gamma_Mb"},
        {"F#Dv#d= f / ( 1 + 1 / P#DvN#d#U 2#u ) #LE 0.75* P#DvN#d", "F_v= f / ( 1 + 1 / P_vN^ 2 ) <= 0.75* P_vN"},
        {"e#Dx#d < 1.5 d#D0#d  #S\xDE  #Sr", "e_x < 1.5 d_0  =>  rho"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainSymbol(c.markup), c.plain);
}

// The fixture's header plate with its weld made nothing after the reading (the reader
// refuses a weld of no throat in a file): F_W,Rd = a l f_u / (sqrt 3 beta_w gamma_Mw) = 0
// with a = 0. The note heads the check "Welds in shear"; of its figures a = 0 is the one
// at or below zero.
TEST(ResistanceGuard, AWeldOfNoThroatStopsTheJointNamedAsItsNoteHeadsIt)
{
    TempDir dir;
    dir.write("in.ini", OneJointFile);
    ASSERT_TRUE(ReadDataFile(dir.file("in.ini")));
    OutputLanguage = "uk";
    OutputTexts = LoadOutputTexts(programDir(), OutputLanguage);
    zub::IniFile first;
    TJoint& joint = Joints.at(0);
    joint.FirstResults = &first;
    joint.Connections.at(0).Plate.Welds.aw = 0.0;
    ResetGuard();
    ASSERT_TRUE(CheckHeaderPlate(joint));
    ASSERT_TRUE(NoResistanceFound());
    EXPECT_EQ(NoResistanceFound()->section, "Weld");
    EXPECT_EQ(EurocodeNoResistance(joint), "Welds in shear gives F_W,Rd = 0.00 kN, from a = 0.00 mm");
    joint.FirstResults = nullptr;
    OutputTexts = nullptr;
    ResetGuard();
}

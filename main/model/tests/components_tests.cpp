// Members, notch, plates, cleats and haunch: section look-ups, captions, the extents
// passed to the bolt groups and the values corrected while loading.
#include "model/boltdata.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/material.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/plate.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using modeltest::MessageRecorder;

class Components : public ::testing::Test {
protected:
    // Each test here reads sections and angles from the delivered tables, so they are opened
    // before every test; the plain TEST cases below do without them.
    void SetUp() override { modeltest::OpenDeliveredTables(); }
};

TEST_F(Components, MemberTakesItsSectionFromTheLibrary)
{
    TMember m;
    m.SetPresent(true);
    m.SetSectionType("IPE");
    m.SetSectionSize("400");
    // IPE 400 of EN 10365: h 400, b 180, tw 8.6, tf 13.5, r 21.
    EXPECT_EQ(m.proftyp, TMember::kRolled);
    EXPECT_EQ(m.GetH(), 400.0);
    EXPECT_EQ(m.GetB(), 180.0);
    EXPECT_EQ(m.GetB2(), 180.0);
    EXPECT_EQ(m.GetTw(), 8.6);
    EXPECT_EQ(m.GetTf2(), 13.5);
    EXPECT_EQ(m.GetR1(), 21.0);
    EXPECT_EQ(m.GetA2(), 21.0);  // r2 = r1
    EXPECT_FALSE(m.SectionNotFound);
    EXPECT_FALSE(m.Caption.empty());
    EXPECT_EQ(m.Caption, m.SectionName);
}

TEST_F(Components, SectionTheLibraryDoesNotHoldKeepsNoEarlierDimensions)
{
    TMember m;
    m.SetPresent(true);
    m.SetSectionType("IPE");
    m.SetSectionSize("400");
    // Size 401 follows a valid 400, so the zeros below show that a failed look-up clears the
    // earlier IPE 400 dimensions instead of keeping them; asking for 400 again restores them.
    m.SetSectionSize("401");
    EXPECT_TRUE(m.SectionNotFound);
    EXPECT_EQ(m.GetH(), 0.0);
    EXPECT_EQ(m.GetTw(), 0.0);
    // A failed look-up also leaves both of these flags set to true.
    EXPECT_TRUE(m.IsGrade460);
    EXPECT_TRUE(m.IsDravok);
    EXPECT_EQ(m.Caption, "");
    m.SetSectionSize("400");
    EXPECT_FALSE(m.SectionNotFound);
    EXPECT_EQ(m.GetH(), 400.0);
}

TEST_F(Components, WeldedSectionStartsFromTheCatalogueOnlyWhenEmpty)
{
    TMember m;
    m.SetSectionType("IPE");
    m.SetSectionSize("400");
    // Switching to welded copies the catalogue IPE 400 into the user section, because Usr is still
    // all zero here.
    m.SetSectionKind(TMember::kWelded);
    EXPECT_EQ(m.Usr.h, 400.0);
    EXPECT_EQ(m.Usr.b1, 180.0);
    EXPECT_EQ(m.Usr.t2, 13.5);

    // Usr is cleared and only h is given, so the round trip through rolled must not refill b1 from
    // the catalogue and must not overwrite h = 500.
    m.Usr = TMember::TUserSection{};
    m.Usr.h = 500.0;  // given by the user
    m.SetSectionKind(TMember::kRolled);
    m.SetSectionKind(TMember::kWelded);
    EXPECT_EQ(m.Usr.h, 500.0);
    EXPECT_EQ(m.Usr.b1, 0.0);
}

TEST(Notch, CaptionNeedsTypeDepthAndLength)
{
    TNotch n;
    n.SetPresent(true);
    n.SetType(2);
    n.SetH(20.0);
    // A depth alone is not enough: the caption appears only once the length is also set, and
    // clearing presence empties it again.
    EXPECT_EQ(n.Caption, "");
    n.SetL(50.0);
    EXPECT_EQ(n.Caption, "Notch");
    n.SetPresent(false);
    EXPECT_EQ(n.Caption, "");
}

TEST(Notch, OptimalLengthFromEndPlateAndSupportingFlange)
{
    TJointData j;
    TNotch& n = *j.b->Notch;
    n.l = 100.0;
    // With no joint there is no plate or flange to allow for, so the result is l + 10 = 110.
    EXPECT_EQ(n.OptimalLength(nullptr, 10.0), 110.0);
    // d = round(l + t - (B - tw) / 2) = round(100 + 15 - (300 - 10) / 2) = -30;
    // l - d + 10 = 140.
    j.ep->Present = true;
    j.ep->t = 15.0;
    j.c->Userdef = true;
    j.c->Usr.b1 = 300.0;
    j.c->Usr.tw = 10.0;
    EXPECT_EQ(n.OptimalLength(&j, 10.0), 140.0);
    // Without an end plate the beam's gap stands for t: round(100 + 20.5 - 145) = round(-24.5)
    // = -24 (halves to even); 100 + 24 + 10 = 134.
    j.ep->Present = false;
    j.b->gap = 20.5;
    EXPECT_EQ(n.OptimalLength(&j, 10.0), 134.0);
}

TEST(Plate, ExtentsFollowThePlateKind)
{
    TPlate fin(TPlate::kFinPlate), end(TPlate::kEndPlate);
    for (TPlate* p : {&fin, &end}) {
        p->SetH(200.0);
        p->SetB(100.0);
    }
    // The fin plate hands its width (100) to Extent1 and its height (200) to Extent2; the end
    // plate hands them over the other way round.
    EXPECT_EQ(fin.Bolts->Extent1, 100.0);
    EXPECT_EQ(fin.Bolts->Extent2, 200.0);
    EXPECT_EQ(end.Bolts->Extent1, 200.0);
    EXPECT_EQ(end.Bolts->Extent2, 100.0);

    EXPECT_EQ(end.Caption, "");
    end.SetPresent(true);
    end.SetT(12.5);
    // The caption is h/b/t and appears only after the plate is present and its thickness is set.
    EXPECT_EQ(end.Caption, "200/100/12.5");
}

TEST(Plate, AssignCopiesGeometryButNotPresenceOrElectrode)
{
    TPlate source, target;
    source.Present = true;
    source.Elect = 42;
    source.SetH(300.0);
    source.SetB(150.0);
    source.t = 15.0;
    source.e = -40.0;
    source.afb_w = 7.0;
    source.awb_w = 5.0;
    source.Bolts->n1 = 4;
    target.Elect = 35;
    // Assign takes over the geometry, the welds and the bolt group, and the bolt extents follow
    // the new h; the target keeps its own Present (false) and Elect (35).
    target.Assign(source);
    EXPECT_FALSE(target.Present);
    EXPECT_EQ(target.Elect, 35);
    EXPECT_EQ(target.h, 300.0);
    EXPECT_EQ(target.Bolts->Extent1, 300.0);
    EXPECT_EQ(target.t, 15.0);
    EXPECT_EQ(target.e, -40.0);
    EXPECT_EQ(target.afb_w, 7.0);
    EXPECT_EQ(target.Bolts->n1, 4);
    TMember other;
    // Assigning from a member instead of a plate throws EAssignError.
    EXPECT_THROW(target.Assign(other), EAssignError);
}

TEST_F(Components, CleatLegsAndBoltExtentsFollowTheAngle)
{
    MessageRecorder messages;
    TCleat cleat(TCleat::kWebCleats);
    cleat.SetPresent(true);
    cleat.Angle->SetL(210.0);
    // A length without a size leads to no look-up, so the caption stays empty.
    EXPECT_EQ(cleat.Caption, "");  // no size, no look-up
    cleat.Angle->SetSize("90x90x10");
    EXPECT_EQ(cleat.Caption, "L 90x90x10");
    EXPECT_EQ(cleat.leg1, 90.0);
    EXPECT_EQ(cleat.Angle->tf, 10.0);
    // Leg 90 becomes Extent1 of both bolt groups, and the angle length 210 becomes Extent2 of the
    // beam bolts.
    EXPECT_EQ(cleat.BeamBolts->Extent1, 90.0);
    EXPECT_EQ(cleat.BeamBolts->Extent2, 210.0);
    EXPECT_EQ(cleat.ColumnBolts->Extent1, 90.0);
    EXPECT_TRUE(messages.shown.empty());

    // An unknown size shows exactly one message and resets leg1 and the bolt extents to zero.
    cleat.Angle->SetSize("91x91x10");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last(),
              "Error in Database Profile.dbf (seek1)\r\nSize 91x91x10 (L-profile) not found\r\n"
              "Please contact your local Zub-distributor");
    EXPECT_TRUE(cleat.Angle->SizeNotFound);
    EXPECT_EQ(cleat.leg1, 0.0);
    EXPECT_EQ(cleat.BeamBolts->Extent1, 0.0);
}

TEST(Haunch, OwnCaptionStaysEmpty)
{
    THaunch h;
    h.SetPresent(true);
    h.SetL(600.0);
    h.SetH(300.0);
    h.tw = 8.0;
    // Even with length, depth and web thickness set, UpdateCaption leaves the haunch's caption
    // empty.
    h.UpdateCaption();
    EXPECT_EQ(h.Caption, "");
}

// Values that the reader corrects or derives, written straight into a record.
struct LoadCase {
    // Name of the table column that the text in value is written to.
    const char* column;
    const char* value;
    // Names the joint field to read back, which can differ from the column, as with Elect_ep
    // giving ep->Elect.
    const char* what;
    double expected;
    bool tyingChecked = false;  //!< the record asks for the tying check
};

TEST(JointLoad, ValuesCorrectedWhileReading)
{
    // Worked cases: F_Tie 60 rises to 75 only when IsStrucInt is set, and stays 60 otherwise;
    // Alpha_BS 0 becomes 1; cod_conn 12.6 rounds to 13; Elect 0 becomes 35, while 42 stays.
    const LoadCase cases[] = {
        // The tying check's smallest force is 75 kN; a force no check uses stays.
        {"F_Tie", "60", "F_Tie", 75.0, true}, {"F_Tie", "80", "F_Tie", 80.0, true},
        {"F_Tie", "0", "F_Tie", 0.0},        {"F_Tie", "60", "F_Tie", 60.0},
        {"Alpha_BS", "0", "Alpha_BS", 1.0}, {"Beta_BS", "0.8", "Beta_BS", 0.8},
        {"cod_conn", "12.6", "Cod_Conn", 13.0}, {"Elect_ep", "0", "Elect", 35.0},
        {"Elect_ep", "42", "Elect", 42.0},  {"Cod_s", "13.4", "Cod_s", 13.0},
    };
    TempDir dir;
    TTable table;
    modeltest::OpenNewJointTable(table, dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value + (c.tyingChecked ? ", tying checked" : ""));
        // Every case appends its own record and loads it into a fresh joint, so no case sees
        // another case's values.
        table.Append();
        table.FieldByName(c.column).SetAsString(c.value);
        table.FieldByName("IsStrucInt").SetAsBoolean(c.tyingChecked);
        table.Post();
        TJointData joint;
        LoadJointFromTable(table, joint);
        const std::string what = c.what;
        // Selects the field named by what, falling back to Cod_s.
        const double got = what == "F_Tie"      ? joint.F_Tie
                           : what == "Alpha_BS" ? joint.Alpha_BS
                           : what == "Beta_BS"  ? joint.Beta_BS
                           : what == "Cod_Conn" ? joint.Cod_Conn
                           : what == "Elect"    ? joint.ep->Elect
                                                : joint.Cod_s;
        EXPECT_EQ(got, c.expected);
        EXPECT_TRUE(joint.Loaded);
    }
}

TEST(JointLoad, WeldFlagsAndTheSharedShearColumn)
{
    TempDir dir;
    TTable table;
    modeltest::OpenNewJointTable(table, dir);
    table.Append();
    table.FieldByName("WeldUFl").SetAsBoolean(true);
    table.FieldByName("WeldLFl").SetAsBoolean(true);
    table.FieldByName("Framing").SetAsInteger(1);
    table.FieldByName("vb1").SetAsFloat(85.5);
    table.Post();

    TJointData joint;
    // Vb1 is set before loading to show that reading the record clears it.
    joint.Vb1 = 12.0;
    LoadJointFromTable(table, joint);
    // The two weld flags together give WeldFlags = 20.
    EXPECT_EQ(joint.WeldFlags, 4 + 16);
    // With Framing 1 the vb1 column is read into VB1 = 85.5, and Vb1 is reset to 0.
    EXPECT_EQ(joint.VB1, 85.5);
    EXPECT_EQ(joint.Vb1, 0.0);  // the shear of the joint read before is not this record's
}

}  // namespace

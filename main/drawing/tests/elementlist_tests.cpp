// The element list of fixture joints: counts, kinds, positions and extents worked out
// here from the joint's own dimensions.
#include "drawing/drawslots.h"
#include "drawing/elementlist.h"

#include "drawingfixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using drawtest::CountKinds;
using jointsamples::Kind;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double tol = 1e-6;

class ElementListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ActiveDrawSlot = 0;
        DrawPanels[0] = TDrawPanel{"All", false, "", 0, 0};
        HighlightedComponent = 0;
    }
    drawtest::DeliveredTables tables;
    modeltest::MessageRecorder messages;
    TElementList list;

    std::vector<const StBeschR*> OfKind(const std::string& kind) const
    {
        std::vector<const StBeschR*> out;
        for (const StBeschR& e : list)
            if (e.Kind == kind)
                out.push_back(&e);
        return out;
    }
};

void ExpectPoint(const std::array<double, 3>& p, double x, double y, double z)
{
    EXPECT_NEAR(p[0], x, tol);
    EXPECT_NEAR(p[1], y, tol);
    EXPECT_NEAR(p[2], z, tol);
}

TEST_F(ElementListTest, TwoSidedEndPlateWithHaunchStiffenersAndPlates)
{
    TJointData j;
    drawtest::Sample(j, Kind::MomentEndPlate);  // configuration 2, HEB 300 strong, IPE 400
    BuildElementList(j, list);
    EXPECT_EQ(ElementListJoint, &j);

    // Per side: end plate, 5 x 2 bolts, beam, haunch, 2 backing plates; welds: top 1,
    // bottom 2 (split at the haunch web), web 2, beside the web 2 + 2, flange tips 4
    // (the plate, 200 wide, passes b + 2 tw = 197.2 and reaches over and under the beam).
    // Once: column, web plate, one stiffener pair (code 13: d_s above the reference).
    const auto kinds = CountKinds(list);
    EXPECT_EQ(kinds.at("Column"), 1);
    EXPECT_EQ(kinds.at("Futter"), 4);
    EXPECT_EQ(kinds.at("Platt"), 2);
    EXPECT_EQ(kinds.at("PSchr"), 20);
    EXPECT_EQ(kinds.at("Beam"), 2);
    EXPECT_EQ(kinds.at("fKehl"), 2 * 3);
    EXPECT_EQ(kinds.at("wKehl"), 2 * 10);
    EXPECT_EQ(kinds.at("IVout"), 2);
    EXPECT_EQ(kinds.at("SPlatt"), 1);
    EXPECT_EQ(kinds.at("Steif2"), 2);
    EXPECT_EQ(list.Count(), 60);
    EXPECT_EQ(list(61).Name, ElementListEnd);

    const double h_c = 300, t1_c = 19, r_c = 27, h_b = 400, t_ep = 20, e_ep = -60, h_ep = 520;
    const double a = 5 * pi / 180, hv = h_b / std::cos(a);
    // End plates against both column flanges, top edge e_ep below the beam's top.
    const auto plates = OfKind("Platt");
    ExpectPoint(plates[0]->Origin, h_c / 2 + t_ep / 2, hv / 2 - h_ep - e_ep, 0);
    ExpectPoint(plates[1]->Origin, -(h_c / 2 + t_ep / 2), hv / 2 - h_ep - e_ep, 0);
    EXPECT_EQ(plates[0]->SectionCode, 3);
    EXPECT_EQ(plates[1]->SectionCode, 0);
    // First bolt: first row p1[0] = 50 under the plate's top, first column p2[0] = 50
    // from the plate's edge; through flange, plate and (upper rows) backing plate.
    const auto bolts = OfKind("PSchr");
    const double y0 = hv / 2 - e_ep - 50;
    ExpectPoint(bolts[0]->Origin, h_c / 2 + t_ep, y0, -100 + 50);
    ExpectPoint(bolts[0]->Axis, -(t1_c + t_ep + 15), 0, 0);
    EXPECT_EQ(bolts[0]->ElevationCode, 2);
    EXPECT_EQ(bolts[1]->ElevationCode, 0);
    EXPECT_NEAR(bolts[1]->Origin[2], -100 + 150, tol);
    // Rows below the backing plate (first row + e1 - h - d0 = y0 + 40 - 200 - d0) do not
    // pass it: the third row lies 190 below the first.
    ExpectPoint(bolts[4]->Axis, -(t1_c + t_ep), 0, 0);
    EXPECT_EQ(bolts[0]->d[1], 24.0);
    EXPECT_EQ(bolts[10]->SectionCode, 0);
    EXPECT_NEAR(bolts[10]->Origin[0], -(h_c / 2 + t_ep), tol);

    // Beam from the end plate's face along its inclination, 2 h_b long (at least 1.2 l_hb).
    const auto beams = OfKind("Beam");
    const double L = std::max(2 * h_b, 1.2 * 600);
    ExpectPoint(beams[0]->Origin, h_c / 2 + t_ep /* the gap: the plate, no cleats */, 0, 0);
    ExpectPoint(beams[1]->Axis, -std::cos(a) * L, std::sin(a) * L, 0);

    // Haunch: triangle over the sloped flange.
    const auto haunch = OfKind("IVout");
    const double u = std::cos(a) * 600, v = std::sin(a) * 600 + 250;
    const double slope = std::atan(v / u), hyp = std::hypot(u, v);
    const double q = (250.0 * 250 - 600.0 * 600 + hyp * hyp) / (2 * hyp);
    EXPECT_NEAR(haunch[0]->d[1], std::sqrt(250.0 * 250 - q * q), 1e-9);
    EXPECT_NEAR(haunch[0]->d[6], slope, 1e-12);
    EXPECT_NEAR(haunch[0]->d[7], (pi - a) - (pi / 2 - slope), 1e-12);
    ExpectPoint(haunch[1]->Origin, -(h_c / 2 + t_ep), -hv / 2, 0);

    // Stiffener code 13: own length l_s = 262 = the clear depth 300 - 2 x 19; the
    // corner cut 1.5 r = 40.5 makes it the outline with two snipes; d_s = 10 above the
    // mid-level of the haunch's flange.
    const auto st = OfKind("Steif2");
    const double y_r = -hv / 2 - 250 + 13.5 / (2 * std::cos(slope));
    ExpectPoint(st[0]->Origin, 0, y_r + 10 - 15.0 / 2, -11.0 / 2);
    ExpectPoint(st[1]->Origin, 0, y_r + 10 + 15.0 / 2, 11.0 / 2);
    ExpectPoint(st[1]->Axis, 0, -15, 0);
    EXPECT_DOUBLE_EQ(st[0]->d[2], 262);
    EXPECT_DOUBLE_EQ(st[0]->d[4], 1.5 * r_c);

    // Web plate centred on the column, top edge e_wp above the beam's top.
    const auto wp = OfKind("SPlatt");
    ExpectPoint(wp[0]->Origin, 0, hv / 2 + 5 - 262.0 / 2, 11.0 / 2);

    // Backing plates against the inner face of the flange, top edge e1 above the first
    // bolt row, outer edge e2 beyond the first bolt column.
    const auto bp = OfKind("Futter");
    ExpectPoint(bp[0]->Origin, h_c / 2 - t1_c - 15, y0 + 40 - 100,
                50 + 200.0 / 2 - 50 - 100.0 / 2);
    ExpectPoint(bp[1]->Origin, h_c / 2 - t1_c - 15, y0 + 40 - 100,
                -(50 + 200.0 / 2 - 50 - 100.0 / 2));
    ExpectPoint(bp[2]->Axis, -15, 0, 0);

    // Bottom flange weld split at the haunch web; the top weld follows the inclination.
    const auto fk = OfKind("fKehl");
    EXPECT_NEAR(fk[0]->Origin[1], hv / 2, tol);  // plate above the beam: at the beam's top
    EXPECT_NEAR(fk[0]->d[2], a, 1e-12);
    EXPECT_NEAR(fk[1]->Axis[2], 180.0 / 2 - 8.6, tol);
    EXPECT_NEAR(fk[2]->Origin[2], 8.6, tol);
    EXPECT_DOUBLE_EQ(fk[1]->d[7], 0.0);
    EXPECT_DOUBLE_EQ(fk[2]->d[6], 0.0);
}

TEST_F(ElementListTest, ColumnOnItsWeakAxis)
{
    const double tw_c = 11, t_ep = 20, t1_c = 19;
    {
        TJointData j;
        drawtest::EndPlateJoint(j, 1, false);
        BuildElementList(j, list);
        const auto column = OfKind("Column");
        ASSERT_EQ(column.size(), 1u);
        EXPECT_EQ(column[0]->ElevationCode, 4);
        EXPECT_EQ(column[0]->SectionCode, 2);
        EXPECT_EQ(column[0]->Roll, 0.0);
        const auto bolts = OfKind("PSchr");
        ASSERT_EQ(bolts.size(), 10u);
        EXPECT_NEAR(bolts[0]->Origin[0], tw_c / 2 + t_ep, tol);
        ExpectPoint(bolts[0]->Axis, -(tw_c + t_ep), 0, 0);
        EXPECT_NEAR(OfKind("Platt")[0]->Origin[0], tw_c / 2 + t_ep / 2, tol);
        EXPECT_NEAR(OfKind("Beam")[0]->Origin[0], tw_c / 2 + t_ep, tol);
    }
    {
        // Two-sided: one set of bolts through both plates.
        TJointData j;
        drawtest::EndPlateJoint(j, 2, false);
        BuildElementList(j, list);
        const auto bolts = OfKind("PSchr");
        ASSERT_EQ(bolts.size(), 10u);
        for (const StBeschR* b : bolts)
            ExpectPoint(b->Axis, -(tw_c + 2 * t_ep), 0, 0);
        EXPECT_EQ(OfKind("Platt").size(), 2u);
    }
    {
        // Strong axis for comparison: the column is rolled -90 degrees.
        TJointData j;
        drawtest::EndPlateJoint(j, 1, true);
        BuildElementList(j, list);
        EXPECT_EQ(OfKind("Column")[0]->Roll, -90.0);
        ExpectPoint(OfKind("PSchr")[0]->Axis, -(t1_c + t_ep), 0, 0);
    }
}

TEST_F(ElementListTest, FinPlateBeamToBeam)
{
    TJointData j;
    drawtest::Sample(j, Kind::FinPlate);  // configuration 6: IPE 300 on a HEB 300 (weak)
    BuildElementList(j, list);
    const auto kinds = CountKinds(list);
    // Supporting beam, beam, fin plate with 1 x 3 bolts and two welds; no beam welds.
    EXPECT_EQ(kinds.at("Column"), 1);
    EXPECT_EQ(kinds.at("Beam"), 1);
    EXPECT_EQ(kinds.at("SPlatt"), 1);
    EXPECT_EQ(kinds.at("PSchr"), 3);
    EXPECT_EQ(kinds.at("fKehl"), 2);
    EXPECT_EQ(kinds.count("wKehl"), 0u);
    EXPECT_EQ(list.Count(), 8);

    const double h_b = 300, tw_b = 7.1, h_c = 300, tw_c = 11, gap = 15;
    const double b_fp = 110, h_fp = 230, t_fp = 10, e_fp = 40;
    double above = 0;
    const double length = ColumnLength(j, above);
    // Beam to beam: the supporting beam runs across with its top e_c above the beam's.
    const StBeschR& c = *OfKind("Column")[0];
    ExpectPoint(c.Origin, 0, h_b / 2 - h_c / 2 + j.c->e, -length / 2);
    ExpectPoint(c.Axis, 0, 0, length);
    EXPECT_EQ(c.ElevationCode, 1);
    EXPECT_NEAR(OfKind("Beam")[0]->Origin[0], tw_c / 2 + gap, tol);

    const StBeschR& p = *OfKind("SPlatt")[0];
    ExpectPoint(p.Origin, tw_c / 2 + b_fp / 2, h_b / 2 - e_fp, tw_b / 2 + t_fp / 2);
    ExpectPoint(p.Axis, 0, -h_fp, 0);
    // Bolt levels down the plate from its top edge, one bolt 50 from its free edge.
    const auto bolts = OfKind("PSchr");
    for (int k = 0; k < 3; ++k) {
        ExpectPoint(bolts[k]->Origin, tw_c / 2 + b_fp - 50, h_b / 2 - e_fp - (40 + 75 * k),
                    tw_b / 2 + t_fp);
        ExpectPoint(bolts[k]->Axis, 0, 0, -(tw_b + t_fp));
        EXPECT_EQ(bolts[k]->PartCode, 8);
    }
    const auto welds = OfKind("fKehl");
    EXPECT_NEAR(welds[0]->Origin[2], tw_b / 2 + t_fp, tol);
    EXPECT_NEAR(welds[1]->Origin[2], tw_b / 2, tol);
    EXPECT_DOUBLE_EQ(welds[0]->d[3], pi / 2);
    EXPECT_DOUBLE_EQ(welds[1]->d[2], -pi / 2);
}

TEST_F(ElementListTest, WebCleatsBeamToBeamWithNotchedBeam)
{
    TJointData j;
    drawtest::Sample(j, Kind::DoubleCleatsNotched);  // configuration 7, notch type 1
    BuildElementList(j, list);
    const auto kinds = CountKinds(list);
    EXPECT_EQ(kinds.at("Cleat"), 4);
    EXPECT_EQ(kinds.count("Beam"), 0u);
    EXPECT_EQ(kinds.at("IStum"), 4);
    EXPECT_EQ(kinds.at("Notche"), 2);
    // Column leg: the first side only (one bolt through both angles), k = +1 and -1,
    // 1 x 3 each; beam leg: both sides, angle k = +1 only, 1 x 2 each.
    EXPECT_EQ(kinds.at("PSchr"), 6 + 4);

    const double h_b = 300, tw_b = 7.1, tw_c = 11, t_a = 10, e = 45, L = 210;
    const auto cleats = OfKind("Cleat");
    ExpectPoint(cleats[0]->Origin, tw_c / 2, h_b / 2 - e, tw_b / 2);
    ExpectPoint(cleats[0]->Axis, 0, -L, 0);
    ExpectPoint(cleats[1]->Origin, -tw_c / 2, h_b / 2 - e, -tw_b / 2);
    ExpectPoint(cleats[2]->Origin, tw_c / 2, h_b / 2 - e - L, -tw_b / 2);
    // Its reversed axis mirrors it through the web; rolled over as well, its leg would
    // point into the supporting member. The second side's angles are rolled over, their
    // legs pointing the other way along the beam.
    EXPECT_EQ(cleats[0]->Roll, 0.0);
    EXPECT_EQ(cleats[2]->Roll, 0.0);
    EXPECT_EQ(cleats[1]->Roll, 180.0);
    EXPECT_EQ(cleats[3]->Roll, 180.0);
    EXPECT_EQ(cleats[0]->PartCode, 6);

    int column = 0, beam = 0;
    for (const StBeschR* b : OfKind("PSchr")) {
        if (b->PartCode == 5) {
            ++column;
            EXPECT_GT(b->Origin[0], 0.0);  // first side only
            ExpectPoint(b->Axis, -(tw_c + 2 * t_a), 0, 0);
        } else {
            ASSERT_EQ(b->PartCode, 4);
            ++beam;
            EXPECT_NEAR(std::abs(b->Axis[2]), tw_b + 2 * t_a, tol);
            EXPECT_NEAR(std::abs(b->Origin[2]), tw_b / 2 + t_a, tol);
        }
    }
    EXPECT_EQ(column, 6);
    EXPECT_EQ(beam, 4);
    // First column-leg bolt: 45 below the cleat's top, 40 beside the web face.
    const StBeschR* first = OfKind("PSchr")[0];
    ExpectPoint(first->Origin, tw_c / 2 + t_a, h_b / 2 - e - 45, tw_b / 2 + 40);

    // Notch type 1: the top stub starts after the notch length, the bottom stub runs
    // the full drawn length; the notched web from the supporting member's web.
    const auto stubs = OfKind("IStum");
    const double gap = 15, l_n = 100, length = 2 * h_b;
    ExpectPoint(stubs[0]->Origin, tw_c / 2 + gap + l_n, 0, 0);
    ExpectPoint(stubs[0]->Axis, length - l_n, 0, 0);
    EXPECT_EQ(stubs[0]->Roll, 180.0);
    EXPECT_EQ(stubs[0]->SectionCode, 0);
    ExpectPoint(stubs[1]->Axis, length, 0, 0);
    EXPECT_EQ(stubs[1]->SectionCode, 1);
    const StBeschR& notch = *OfKind("Notche")[0];
    ExpectPoint(notch.Origin, gap + tw_c / 2, 0, -tw_b / 2);
    const double t1 = 10.7, r = 15;
    EXPECT_DOUBLE_EQ(notch.d[2], h_b - 2 * (t1 + r));
    EXPECT_DOUBLE_EQ(notch.d[3], 40 - (t1 + r + 10));
    EXPECT_DOUBLE_EQ(notch.d[9], 1);
}

// The cleat frame draws the leg of its tab with that leg's bolts: the beam leg's frame
// showed no holes, its bolts never marked shown (they stand on the upper angle, one
// bolt through the web and both angles). Each leg marks the bolts of one side.
TEST_F(ElementListTest, WebCleatLegShownInItsFrameMarksItsBolts)
{
    TJointData j;
    drawtest::Sample(j, Kind::DoubleCleatsNotched);  // beam leg 1 x 2, column leg 1 x 3
    for (bool beamLeg : {true, false}) {
        SCOPED_TRACE(beamLeg ? "beam leg" : "supporting leg");
        j.cl2->BeamBolts->ShownInFrame = beamLeg;
        j.cl2->ColumnBolts->ShownInFrame = !beamLeg;
        BuildElementList(j, list);
        int shown = 0, other = 0;
        for (const StBeschR* b : OfKind("PSchr")) {
            shown += b->PartCode == (beamLeg ? 4 : 5) && (beamLeg ? b->Leg1Shown : b->Leg2Shown);
            other += b->PartCode == (beamLeg ? 5 : 4) && (b->Leg1Shown || b->Leg2Shown);
        }
        EXPECT_EQ(shown, beamLeg ? 2 : 3);
        EXPECT_EQ(other, 0);
        int cleats = 0;
        for (const StBeschR* c : OfKind("Cleat"))
            cleats += (beamLeg ? c->Leg1Shown : c->Leg2Shown) ? 1 : 0;
        EXPECT_EQ(cleats, 1);
    }
}

TEST_F(ElementListTest, NotchTypesAndUnknownType)
{
    TJointData j;
    drawtest::Sample(j, Kind::DoubleCleatsNotched);
    j.b->Notch->typ = 5;  // bottom only: the top stub keeps its full length
    BuildElementList(j, list);
    auto stubs = OfKind("IStum");
    EXPECT_NEAR(stubs[0]->Length(), 2 * 300.0, tol);
    EXPECT_NEAR(stubs[1]->Length(), 2 * 300.0 - 100, tol);

    j.b->Notch->typ = 9;  // not a notch type: the plain beam is drawn
    BuildElementList(j, list);
    EXPECT_EQ(OfKind("IStum").size(), 0u);
    EXPECT_EQ(OfKind("Notche").size(), 0u);
    EXPECT_EQ(OfKind("Beam").size(), 2u);

    // A notch of no length and no depth cuts nothing: the whole beams, webs included.
    j.b->Notch->typ = 1;
    j.b->Notch->l = 0;
    j.b->Notch->h = 0;
    BuildElementList(j, list);
    EXPECT_EQ(OfKind("Notche").size(), 0u);
    EXPECT_EQ(OfKind("Beam").size(), 2u);
}

TEST_F(ElementListTest, FlangeCleats)
{
    TJointData j;
    drawtest::FlangeCleatJoint(j);
    BuildElementList(j, list);
    const auto kinds = CountKinds(list);
    EXPECT_EQ(kinds.at("Cleat"), 2);
    EXPECT_EQ(kinds.at("PSchr"), 2 * (2 + 2));
    const double h_c = 300, h_b = 300, t1_b = 10.7, t1_c = 19, t_a = 10, L = 160;
    const auto cleats = OfKind("Cleat");
    ExpectPoint(cleats[0]->Origin, h_c / 2, h_b / 2, -L / 2);
    ExpectPoint(cleats[0]->Axis, 0, 0, L);
    ExpectPoint(cleats[1]->Origin, h_c / 2, -h_b / 2, L / 2);
    EXPECT_EQ(cleats[1]->PartCode, 7);
    EXPECT_EQ(cleats[0]->ElevationCode, 1);

    std::vector<const StBeschR*> columnLeg, beamLeg;
    for (const StBeschR* b : OfKind("PSchr"))
        (b->PartCode == 3 ? columnLeg : beamLeg).push_back(b);
    ASSERT_EQ(columnLeg.size(), 4u);
    ASSERT_EQ(beamLeg.size(), 4u);
    // Column leg of the top angle: 55 above the beam's top, 40 and 120 from the end.
    ExpectPoint(columnLeg[0]->Origin, h_c / 2 + t_a, h_b / 2 + 55, L / 2 - 40);
    ExpectPoint(columnLeg[1]->Origin, h_c / 2 + t_a, h_b / 2 + 55, L / 2 - 120);
    ExpectPoint(columnLeg[0]->Axis, -(t1_c + t_a), 0, 0);
    // Beam leg of the top angle: on its outer face, down through the flange.
    ExpectPoint(beamLeg[0]->Origin, h_c / 2 + 55, h_b / 2 + t_a, -L / 2 + 40);
    ExpectPoint(beamLeg[0]->Axis, 0, -(t1_b + t_a), 0);
    // The bottom angle: mirrored in y, the same z positions k (-L/2 + P2).
    ExpectPoint(beamLeg[2]->Origin, h_c / 2 + 55, -(h_b / 2 + t_a), L / 2 - 40);
    ExpectPoint(beamLeg[2]->Axis, 0, t1_b + t_a, 0);
}

TEST_F(ElementListTest, WeldedStraightToTheColumnLeavesTheJointAlone)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    j.ep->cod = 0;
    j.c->e = 30;
    const double widthBefore = j.ep->b;
    BuildElementList(j, list);
    EXPECT_EQ(OfKind("Platt").size(), 0u);
    EXPECT_EQ(OfKind("PSchr").size(), 0u);
    EXPECT_EQ(j.ep->b, widthBefore);  // the drawing never writes into the joint
    // The flange of the HEB 300 (300 wide) passes b + 2 tw = 197.2 of the IPE 400: tip
    // welds, and the bottom weld always at the beam's bottom (unlimited height).
    const auto fk = OfKind("fKehl");
    ASSERT_EQ(fk.size(), 2u);
    const double hv = 400.0;
    EXPECT_NEAR(fk[1]->Origin[1], -hv / 2, tol);
    EXPECT_NEAR(fk[0]->Origin[1], hv / 2 - 30, tol);  // the "plate's" top edge: e_c
    EXPECT_NEAR(fk[0]->Origin[0], 300.0 / 2, tol);   // no plate thickness
    // Tip welds: top flange (j = 2) only where the plate reaches over it (not T: no),
    // under it (C: yes); bottom flange (j = 1): over it (not T: no), beyond (C: yes).
    int tips = 0;
    for (const StBeschR& e : list)
        if (e.Kind == "wKehl" && e.Axis[2] == 0.0 && e.Axis[0] == 0.0 && std::abs(e.Origin[2]) == 90.0)
            ++tips;
    EXPECT_EQ(tips, 2);

    // A beam splice: the joint's supporting member keeps its catalogue height.
    TJointData splice;
    drawtest::EndPlateJoint(splice, 5, true);
    const double h = splice.c->Cat.h;
    BuildElementList(splice, list);
    EXPECT_EQ(splice.c->Cat.h, h);
    EXPECT_NEAR(OfKind("Platt")[0]->Origin[0], 20.0 / 2, tol);
}

TEST_F(ElementListTest, HeaderPlateWithWebWeldsOnly)
{
    TJointData j;
    drawtest::Sample(j, Kind::HeaderPlate);  // connection 11, WeldFlags web only
    j.ep->cod = 1;
    BuildElementList(j, list);
    const auto kinds = CountKinds(list);
    EXPECT_EQ(kinds.count("fKehl"), 0u);
    EXPECT_EQ(kinds.at("wKehl"), 2);
    // A welded beam section: four web-to-flange welds along the beam.
    EXPECT_EQ(kinds.at("fKehl1"), 4);
    for (const StBeschR& e : list) {
        if (e.Kind == "fKehl1") {
            EXPECT_EQ(e.Name, "Test");
            EXPECT_DOUBLE_EQ(e.d[1], 4.0);  // the section's a1
        }
    }
    // Web welds between the header plate's edges (e 50 below the top, 200 high).
    const auto web = OfKind("wKehl");
    const double h_b = 450;
    EXPECT_NEAR(web[0]->Origin[1], h_b / 2 - 50 - 200, tol);
    EXPECT_NEAR(web[0]->Axis[1], 200, tol);
    EXPECT_NEAR(web[1]->Origin[1], h_b / 2 - 50, tol);
}

TEST_F(ElementListTest, HighlightAndConfigurationZero)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    DrawPanels[0].Highlight = true;
    HighlightedComponent = 3;
    BuildElementList(j, list);
    for (const StBeschR& e : list) {
        const bool plate = e.Kind == "Platt" || e.Kind == "PSchr";
        EXPECT_EQ(e.ColourClass == 5, plate) << e.Kind;
    }
    DrawPanels[0].Highlight = false;
    BuildElementList(j, list);
    EXPECT_EQ(OfKind("Platt")[0]->ColourClass, 3);

    j.SetCodCfg(0);
    BuildElementList(j, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list(1).Kind, "Column");
    EXPECT_EQ(list(1).Length(), 0.0);
}

TEST_F(ElementListTest, MetafileDrawsShorterMembers)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    const double h_b = 400, h_c = 300;
    EXPECT_DOUBLE_EQ(BeamLength(j), 2 * h_b);
    double above = 0;
    // Beam to column: above = 2 h_c (more than h_c/2 - e_ep = 210).
    EXPECT_DOUBLE_EQ(ColumnLength(j, above), 2 * h_c + h_b + 2 * h_c);
    EXPECT_DOUBLE_EQ(above, 2 * h_c);
    DrawPanels[5].OutputKind = "Meta";
    ActiveDrawSlot = 5;
    EXPECT_DOUBLE_EQ(BeamLength(j), 1.5 * h_b);
    EXPECT_DOUBLE_EQ(ColumnLength(j, above), h_c + h_b + h_c);
    ActiveDrawSlot = 0;
    DrawPanels[5] = TDrawPanel{};
}

TEST_F(ElementListTest, FullListDropsTheRestWithOneMessage)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 2, true);
    TBoltData& g = *j.ep->Bolts;
    g.n1 = 11, g.n2 = 11;
    g.p1.fill(40.0);
    g.p2.fill(15.0);
    BuildElementList(j);  // 2 sides x 121 bolts do not fit
    EXPECT_EQ(ElementList.Count(), TElementList::MaxElements);
    EXPECT_GT(ElementList.Dropped(), 0);
    EXPECT_EQ(ElementList(TElementList::MaxElements + 1).Name, ElementListEnd);
    ASSERT_EQ(messages.shown.size(), 1u);
    BuildElementList(j);  // still too large: not reported again
    EXPECT_EQ(messages.shown.size(), 1u);
    g.n1 = 2, g.n2 = 2;
    BuildElementList(j);
    EXPECT_EQ(ElementList.Dropped(), 0);
    // Every element of a new build starts cleared.
    for (const StBeschR& e : ElementList) {
        if (e.Kind == "PSchr") {
            EXPECT_EQ(e.OutlineCounts[0], 0);
        }
    }
}

}  // namespace

// The notched beam of a joint to a column's flange (configuration 3, strong axis) stands
// the gap before the flange's face, h_c / 2 from the column's axis, as the beam without
// a notch does: it was drawn from the web, its end inside the flange.
TEST_F(ElementListTest, ANotchedBeamOnAColumnFlangeStandsBeforeTheFlange)
{
    TJointData j;
    drawtest::Sample(j, Kind::DoubleCleatsNotched);
    j.SetCodCfg(3);
    j.c->strong = true;
    const double gap = 15;
    ASSERT_DOUBLE_EQ(j.b->gap, gap);
    const double face = j.c->GetH() / 2;
    BuildElementList(j, list);
    const auto stubs = OfKind("IStum");
    ASSERT_EQ(stubs.size(), 2u);  // one beam: its top and its bottom
    ExpectPoint(stubs[0]->Origin, face + gap + 100, 0, 0);  // the top stub after the notch
    ExpectPoint(stubs[1]->Origin, face + gap, 0, 0);
    EXPECT_NEAR(OfKind("Notche")[0]->Origin[0], face + gap, tol);
    // Without the notch the whole beam stands there as well.
    j.b->Notch->SetPresent(false);
    BuildElementList(j, list);
    EXPECT_NEAR(OfKind("Beam")[0]->Origin[0], face + gap, tol);
}

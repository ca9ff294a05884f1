// Meshes of the element kinds: outlines, closed side strips, oriented cap faces,
// silhouettes, and the bolt assembly.
#include "drawing/elementmesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

StBeschR Element(const char* kind, std::initializer_list<double> d, int sectionKind = 1)
{
    StBeschR e;
    e.Kind = kind;
    e.SectionKind = sectionKind;
    int i = 1;
    for (double v : d)
        e.d[i++] = v;
    return e;
}

/// Signed area of each cap face (polygon fan), in the order of the cap list.
std::vector<double> FaceAreas(const TMesh& m)
{
    std::vector<double> areas;
    int pos = 1;
    for (int f = 1; f <= m.Caps[0]; ++f) {
        const int code = m.Caps[pos++];
        int count = code == CapQuad ? 4 : code == CapTriangle ? 3 : m.Caps[pos++];
        std::vector<int> idx;
        for (int k = 0; k < count; ++k) idx.push_back(std::abs(m.Caps[pos++]));
        double a = 0;
        for (int k = 0; k < count; ++k) {
            const int p = idx[k], q = idx[(k + 1) % count];
            a += m.OutlineX[p] * m.OutlineY[q] - m.OutlineX[q] * m.OutlineY[p];
        }
        areas.push_back(a / 2);
        EXPECT_LE(pos, TMesh::Size);
    }
    return areas;
}

struct MeshCase {
    const char* name;
    StBeschR element;
    int points;
    int faces;
    int strip;
    int contours = 1;  // side-strip loops
};

class MeshKinds : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshKinds, OutlineClosedAndFacesOriented)
{
    const MeshCase& c = GetParam();
    StBeschR e = c.element;
    TMesh m;
    ASSERT_TRUE(BuildMesh(e, m));
    EXPECT_EQ(m.Points, c.points);
    EXPECT_EQ(m.Caps[0], c.faces);
    EXPECT_EQ(m.Side[0], c.strip);
    // The strip runs round and ends where it began; sections with two contours close
    // each on its own.
    const int loop = m.Side[0] / c.contours;
    for (int k = 0; k < c.contours; ++k)
        EXPECT_EQ(m.Side[1 + k * loop], m.Side[(k + 1) * loop]) << "loop " << k;
    for (int q = 1; q <= m.Side[0]; ++q) {
        EXPECT_GE(m.Side[q], 1);
        EXPECT_LE(m.Side[q], m.Points);
        EXPECT_GT(m.SideShades[q], 0) << q;
    }
    // All cap faces turn the same way, none is empty; so the cap is one surface.
    const std::vector<double> areas = FaceAreas(m);
    double total = 0;
    int positive = 0, negative = 0;
    for (double a : areas) {
        total += a;
        if (a > 1e-9) ++positive;
        if (a < -1e-9) ++negative;
    }
    EXPECT_TRUE(positive == 0 || negative == 0) << positive << " / " << negative;
    EXPECT_GT(std::abs(total), 1.0);
    // Every silhouette index names an outline point.
    for (int g = 0; g < 3; ++g)
        for (int k = 1; k <= e.OutlineCounts[g]; ++k) {
            EXPECT_GE(e.OutlineCounts[g + 3 * k], 1);
            EXPECT_LE(e.OutlineCounts[g + 3 * k], m.Points);
        }
}

const MeshCase meshCases[] = {
    {"rolled_I", Element("Beam", {400, 180, 8.6, 13.5, 21}), 36, 15, 37},
    {"plain_I", Element("Column", {300, 300, 11, 19, 0}), 12, 3, 16},
    {"tiny_fillets", Element("Beam", {300, 150, 7.1, 10.7, 0.0002}), 36, 15, 37},
    {"RHS", Element("Column", {200, 100, 0, 8, 0}, 3), 56, 28, 58, 2},
    {"CHS", Element("Column", {168.3, 0, 0, 8, 0}, 4), 96, 48, 98, 2},
    {"haunch", Element("IVout", {230, 180, 8.6, 13.5, 5}), 20, 8, 21},
    {"stub", Element("IStum", {34.5, 180, 8.6, 13.5, 21, 0, 0, 400}), 20, 8, 21},
    {"plate", Element("Platt", {20, 200}), 4, 1, 5},
    {"weld", Element("fKehl", {6, pi / 2, pi}), 3, 1, 4},
    {"weld_at_root", Element("fKehl1", {4, 4, -200, pi / 2}), 3, 1, 4},
    {"circle", Element("Kreis", {30}), 12, 1, 13},
    {"stiffener_1", Element("Steif1", {0, 262, 140, 40}), 5, 1, 6},
    {"stiffener_2", Element("Steif2", {0, 262, 140, 40}), 6, 1, 7},
    {"angle", Element("Cleat", {90, 90, 10, 11, 5.5}), 24, 9, 25},
    {"notch_1", Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0, 1}), 19, 17, 20},
    {"notch_2", Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0.1, 2}), 43, 41, 44},
    {"notch_3", Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0, 3}), 38, 34, 40, 2},
    {"notch_4", Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0, 4}), 86, 82, 88, 2},
    {"notch_5", Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0, 5}), 19, 17, 20},
    {"notch_6", Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, -0.1, 6}), 43, 41, 44},
};

INSTANTIATE_TEST_SUITE_P(Kinds, MeshKinds, ::testing::ValuesIn(meshCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementMesh, RootRadiusChoosesTheOutline)
{
    TMesh m;
    StBeschR e = Element("Beam", {400, 180, 8.6, 13.5, 21});
    ASSERT_TRUE(BuildMesh(e, m));
    // Quadrant 1 starts on the web face at the foot of the fillet and ends at the flange tip.
    EXPECT_NEAR(m.OutlineX[1], -8.6 / 2, 1e-12);
    EXPECT_NEAR(m.OutlineY[1], 200 - 13.5 - 21, 1e-12);
    EXPECT_NEAR(m.OutlineX[9], -90, 1e-12);
    EXPECT_NEAR(m.OutlineY[9], 200, 1e-12);
    // Point 10 mirrors point 1 in x, 19 in y, 28 in both.
    EXPECT_NEAR(m.OutlineX[10], 8.6 / 2, 1e-12);
    EXPECT_NEAR(m.OutlineY[19], -(200 - 13.5 - 21), 1e-12);
    // The fillet's side shades run from H down to M in 6 steps (100 to 80).
    const int fillet[7] = {100, 97, 93, 90, 87, 83, 80};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(m.SideShades[4 + k], fillet[k]);
    // Silhouettes: flange faces seen along x, flange tips along y, tips and web faces.
    EXPECT_EQ(e.OutlineCounts[0], 4);
    EXPECT_EQ(e.OutlineCounts[3], 9);
    EXPECT_EQ(e.OutlineCounts[1], 2);
    EXPECT_EQ(e.OutlineCounts[2], 4);
    EXPECT_EQ(e.OutlineCounts[2 + 3 * 2], 1);
}

TEST(ElementMesh, HollowRectangleWithoutCornerRadius)
{
    // Wall 8 and no radius: outer radius 16, inner 8.
    TMesh m;
    StBeschR e = Element("Column", {200, 100, 0, 8, 0}, 3);
    ASSERT_TRUE(BuildMesh(e, m));
    EXPECT_NEAR(m.OutlineX[1], 50 - 16, 1e-12);
    EXPECT_NEAR(m.OutlineY[1], 100, 1e-12);
    EXPECT_NEAR(m.OutlineX[7], 50, 1e-12);   // end of the first arc: the right side
    EXPECT_NEAR(m.OutlineY[7], 100 - 16, 1e-12);
    EXPECT_NEAR(m.OutlineX[29], 50 - 16, 1e-12);
    EXPECT_NEAR(m.OutlineY[29], 100 - 16 + 8, 1e-12);
}

TEST(ElementMesh, StiffenerWithTwoSnipesListsSevenSilhouettePoints)
{
    TMesh m;
    StBeschR e = Element("Steif2", {0, 262, 140, 40});
    ASSERT_TRUE(BuildMesh(e, m));
    EXPECT_EQ(e.OutlineCounts[0], 7);
    EXPECT_EQ(e.OutlineCounts[1], 7);
    EXPECT_EQ(e.OutlineCounts[1 + 3 * 7], 1);  // index 22: the closing point
    EXPECT_EQ(e.OutlineCounts[0 + 3 * 6], 6);
}

TEST(ElementMesh, NotchTypeThreeIsSymmetricAndTilted)
{
    TMesh m;
    StBeschR e = Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0, 3});
    ASSERT_TRUE(BuildMesh(e, m));
    for (int p = 1; p <= 19; ++p) {
        EXPECT_DOUBLE_EQ(m.OutlineX[p + 19], m.OutlineX[p]);
        EXPECT_DOUBLE_EQ(m.OutlineY[p + 19], -m.OutlineY[p]);
    }
    const double e0 = 248.6 / 2 - 40;
    EXPECT_DOUBLE_EQ(m.OutlineY[1], e0 - 10);  // on the end line, kept with no tilt
    // Tilted by 0.1: end-line points stretch by 1 / cos, the rest turn about the origin.
    StBeschR t = Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0.1, 3});
    ASSERT_TRUE(BuildMesh(t, m));
    EXPECT_NEAR(m.OutlineX[1], 0, 1e-12);
    EXPECT_NEAR(m.OutlineY[1], (e0 - 10) / std::cos(0.1), 1e-12);
    EXPECT_NEAR(m.OutlineX[3], 600 * std::cos(0.1) - 0 * std::sin(0.1), 1e-9);
    EXPECT_NEAR(m.OutlineY[3], 600 * std::sin(0.1), 1e-9);
    EXPECT_EQ(t.OutlineCounts[3 + 3], 20);
}

TEST(ElementMesh, UnknownNotchTypeAndKindDrawNothing)
{
    TMesh m;
    StBeschR good = Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0, 1});
    ASSERT_TRUE(BuildMesh(good, m));
    StBeschR bad = Element("Notche", {600, 248.6, 40, 10, 100, 0, 0, 0, 7});
    EXPECT_FALSE(BuildMesh(bad, m));
    EXPECT_EQ(m.Points, 0);  // not the previous notch's outline
    EXPECT_EQ(m.Caps[0], 0);
    EXPECT_EQ(m.Side[0], 0);
    StBeschR other = Element("Unknown", {1, 2});
    EXPECT_FALSE(BuildMesh(other, m));
}

TEST(ElementMesh, BoltAssembly)
{
    // M20: head 13, nut 16, washer 36, width across corners 32.95.
    const auto parts = BoltParts(20, 39, 3);
    EXPECT_EQ(parts[0].depth, 13);
    EXPECT_EQ(parts[0].offset, -13);
    EXPECT_EQ(parts[0].segments, 6);
    EXPECT_DOUBLE_EQ(parts[0].radius, 32.95 / 2);
    EXPECT_EQ(parts[1].radius, 18);
    EXPECT_EQ(parts[1].offset, 39);
    EXPECT_EQ(parts[2].depth, 16);
    EXPECT_EQ(parts[2].offset, 39 + 3);
    EXPECT_EQ(parts[3].depth, 39 + 29);  // L + m + 13
    EXPECT_EQ(parts[3].radius, 10);
    // A size not in the table is invisible.
    for (const TBoltPart& p : BoltParts(21, 39, 3))
        EXPECT_EQ(p.radius, 0);
    // Hexagon: silhouettes at Round(2.5) = 2 and Round(5.5) = 6, and 1 and 4.
    TMesh m;
    std::array<int, 33> counts{};
    BuildCircleMesh(6, 10, false, m, &counts);
    EXPECT_EQ(counts[3], 2);
    EXPECT_EQ(counts[6], 6);
    EXPECT_EQ(counts[4], 1);
    EXPECT_EQ(counts[7], 4);
    EXPECT_EQ(m.SideShades[1], 60);
    EXPECT_EQ(m.SideShades[2], 50);
}

TEST(ElementMesh, ShadesFollowTheTwoLevels)
{
    ShadeHigh = 90;
    ShadeLow = 40;
    TMesh m;
    StBeschR e = Element("Platt", {20, 200});
    BuildMesh(e, m);
    ShadeHigh = 100;
    ShadeLow = 50;
    EXPECT_EQ(m.CapShades[1], 90);
    // M = (S + H) div 2 with S = Round(40 + 0.2 x 50) = 50.
    EXPECT_EQ(m.SideShades[2], 70);
    EXPECT_EQ(ShadeStep(3, 6, 100, 80), 90);
}

}  // namespace

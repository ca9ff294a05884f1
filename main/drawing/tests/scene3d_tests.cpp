// The 3D scene without a GL context: the calls of one joint recorded in order, the
// camera, and the 3D mouse.
#include "drawing/colourprofiles.h"
#include "drawing/elementlist.h"
#include "drawing/elementmesh.h"
#include "drawing/scene3d.h"

#include "drawingfixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

/// Records every call by name, with the arguments that the tests look at.
class Recorder : public TGLCalls {
public:
    std::vector<std::string> calls;
    std::vector<std::array<double, 9>> lookAts;
    std::vector<double> scales;
    std::map<std::string, int> count;

    void Add(const std::string& c) { calls.push_back(c); ++count[c]; }
    void NewList(int list) override { Add("NewList " + std::to_string(list)); }
    void EndList() override { Add("EndList"); }
    void CallList(int list) override { Add("CallList " + std::to_string(list)); }
    void ListState() override { Add("ListState"); }
    void FrontFace(bool cw) override { Add(cw ? "FrontFace CW" : "FrontFace CCW"); }
    void Begin(Primitive p) override { Add("Begin " + std::to_string(int(p))); }
    void End() override { Add("End"); }
    void EdgeFlag(bool e) override { Add(e ? "EdgeFlag on" : "EdgeFlag off"); }
    void Vertex(double, double, double) override { ++count["Vertex"]; }
    void Colour(float, float, float) override { ++count["Colour"]; }
    void PushMatrix() override { Add("PushMatrix"); }
    void PopMatrix() override { Add("PopMatrix"); }
    void Translate(double, double, double) override { Add("Translate"); }
    void Rotate(double, double, double, double) override { Add("Rotate"); }
    void Scale(double s) override { Add("Scale"); scales.push_back(s); }
    void LookAt(double ex, double ey, double ez, double cx, double cy, double cz, double ux,
                double uy, double uz) override
    {
        Add("LookAt");
        lookAts.push_back({ex, ey, ez, cx, cy, cz, ux, uy, uz});
    }
};

class Scene3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (TDrawPanel& panel : DrawPanels)
            panel = TDrawPanel{};
        for (TViewSettings& view : ViewSettings)
            view = DefaultViewSettings();
        ActiveDrawSlot = CurrentDrawSlot = 0;
        RebuildGeometry = true;
        MixColourTable();
    }
    drawtest::DeliveredTables tables;
    modeltest::MessageRecorder messages;
};

TEST_F(Scene3DTest, OneJointRecordedInOrder)
{
    TJointData j;
    drawtest::EndPlateJoint(j, 1, true);
    BuildElementList(j);
    DrawnJoint = &j;
    Recorder gl;
    DrawScene3D(gl, 0, 400, 300);
    // Camera first, then the list compiled and called.
    ASSERT_GE(gl.calls.size(), 6u);
    EXPECT_EQ(gl.calls[0], "LookAt");
    EXPECT_EQ(gl.calls[1], "Scale");
    EXPECT_EQ(gl.calls[2], "Translate");
    EXPECT_EQ(gl.calls[3], "NewList 1");
    EXPECT_EQ(gl.calls[4], "ListState");
    EXPECT_EQ(gl.calls[gl.calls.size() - 2], "EndList");
    EXPECT_EQ(gl.calls.back(), "CallList 1");
    // Eye 7000 x axis 3 of the default angles, up (0, cos 0.4, 0).
    const auto& look = gl.lookAts[0];
    EXPECT_NEAR(look[0], -7000 * std::cos(0.4) * std::sin(-0.4), 0.01);
    EXPECT_NEAR(look[1], 7000 * std::sin(0.4), 0.01);
    EXPECT_NEAR(look[7], std::cos(0.4), 1e-6);

    // Every prism is placed inside its own matrix; bolts as four prisms each.
    int bolts = 0, prisms = 0;
    TMesh mesh;
    for (int i = 1; i <= ElementList.Count(); ++i) {
        StBeschR e = ElementList(i);
        if (e.Kind == "PSchr")
            ++bolts;
        else if (BuildMesh(e, mesh))
            ++prisms;
    }
    EXPECT_EQ(bolts, 10);
    EXPECT_EQ(gl.count["PushMatrix"], prisms + 4 * bolts);
    EXPECT_EQ(gl.count["PopMatrix"], gl.count["PushMatrix"]);
    EXPECT_EQ(gl.count["Rotate"], 3 * gl.count["PushMatrix"]);
    EXPECT_EQ(gl.count["Begin 0"] + gl.count["Begin 1"] + gl.count["Begin 2"] + gl.count["Begin 3"],
              gl.count["End"]);
    EXPECT_GT(gl.count["EdgeFlag off"], 0);  // the inner seams of the I sections' caps

    // A drag repaints with the list it has.
    RebuildGeometry = false;
    Recorder drag;
    DrawScene3D(drag, 0, 400, 300);
    EXPECT_EQ(drag.calls, (std::vector<std::string>{"LookAt", "Scale", "Translate", "CallList 1"}));
    RebuildGeometry = true;
}

TEST_F(Scene3DTest, OneMeshTwoCapsAndASideStrip)
{
    TMesh m;
    StBeschR plate;
    plate.Kind = "Platt";
    plate.d[1] = 20, plate.d[2] = 100;
    ASSERT_TRUE(BuildMesh(plate, m));
    Recorder gl;
    RenderMesh(gl, m, MixColour(1, 0, 0, 1), 300, 0, 0);
    EXPECT_EQ(gl.calls, (std::vector<std::string>{
                            "FrontFace CW", "Begin 1", "EdgeFlag off", "EdgeFlag on", "EdgeFlag off",
                            "EdgeFlag on", "End", "FrontFace CCW", "Begin 1", "EdgeFlag off",
                            "EdgeFlag on", "EdgeFlag off", "EdgeFlag on", "End", "FrontFace CCW",
                            "Begin 2", "End"}));
    EXPECT_EQ(gl.count["Vertex"], 4 + 4 + 2 * 5);
    EXPECT_EQ(ShadeColour(MixColour(1, 0.5, 0, 1), 50), TColor(128 + 256 * 64));
}

TEST_F(Scene3DTest, MouseScaleTranslateRotate)
{
    TMouse3D mouse;
    TViewSettings& v = ViewSettings[0];
    // Scale: 10 times per 100 pixels down; 40 is accepted, beyond that the scale stays.
    v.Mouse3D = 1;
    v.Scale3D = v.Scale3DBase = 4.0f;
    mouse.Down(true, 0, 0);
    ASSERT_TRUE(mouse.Move(0, 100));
    EXPECT_NEAR(v.Scale3D, 40.0, 1e-3);
    mouse.Move(0, 101);
    EXPECT_NEAR(v.Scale3D, 40.0, 1e-3);
    mouse.Up();
    EXPECT_NEAR(v.Scale3DBase, 40.0, 1e-3);

    // Translate: a tenth as far per pixel after scaling by 10.
    v = DefaultViewSettings();
    v.Mouse3D = 2;
    v.Scale3D = v.Scale3DBase = 10.0f;
    mouse.Down(true, 0, 0);
    mouse.Move(100, 0);
    const double moved = std::sqrt(v.TransX * v.TransX + v.TransY * v.TransY + v.TransZ * v.TransZ);
    EXPECT_NEAR(moved, 100 * 3.5 / 10, 1e-3);
    mouse.Up();

    // Rotate: one degree per pixel from the angles at the press.
    v = DefaultViewSettings();
    v.Mouse3D = 3;
    mouse.Down(true, 10, 10);
    mouse.Move(40, 30);
    EXPECT_NEAR(v.Angle1, 0.4 + 20 * pi / 180, 1e-6);
    EXPECT_NEAR(v.Angle2, -0.4 + 30 * pi / 180, 1e-6);
    EXPECT_NEAR(v.UpY, std::cos(v.Angle1), 1e-6);
    mouse.Up();

    // A press with another button or a modifier starts nothing.
    const TViewSettings before = v;
    mouse.Down(false, 0, 0);
    EXPECT_FALSE(mouse.Move(50, 50));
    EXPECT_EQ(v, before);
}

/// The scene as the view shows it: the camera calls made before the list, the
/// vertices the list places, and each vertex taken through the camera and the view's
/// projection to the view's pixels (x right, y up from the view's centre).
class Projector : public TGLCalls {
public:
    using M = std::array<std::array<double, 4>, 4>;
    std::vector<std::array<double, 3>> world;  // every vertex placed by the list

    void NewList(int) override { inList_ = true; }
    void EndList() override { inList_ = false; }
    void CallList(int) override {}
    void ListState() override {}
    void FrontFace(bool) override {}
    void Begin(Primitive) override {}
    void End() override {}
    void EdgeFlag(bool) override {}
    void Colour(float, float, float) override {}
    void PushMatrix() override { stack_.push_back(model_); }
    void PopMatrix() override { model_ = stack_.back(), stack_.pop_back(); }
    void Translate(double x, double y, double z) override
    {
        M t = Identity();
        t[0][3] = x, t[1][3] = y, t[2][3] = z;
        Apply(t);
    }
    void Scale(double s) override
    {
        M t = Identity();
        t[0][0] = t[1][1] = t[2][2] = s;
        Apply(t);
    }
    void Rotate(double degrees, double x, double y, double z) override
    {
        const double n = std::sqrt(x * x + y * y + z * z);
        x /= n, y /= n, z /= n;
        const double a = degrees * pi / 180, c = std::cos(a), s = std::sin(a), k = 1 - c;
        M r = Identity();
        r[0] = {k * x * x + c, k * x * y - s * z, k * x * z + s * y, 0};
        r[1] = {k * x * y + s * z, k * y * y + c, k * y * z - s * x, 0};
        r[2] = {k * x * z - s * y, k * y * z + s * x, k * z * z + c, 0};
        Apply(r);
    }
    void Vertex(double x, double y, double z) override
    {
        const auto p = Times(model_, {x, y, z});
        world.push_back(p);
    }
    /// gluLookAt as its manual gives it.
    void LookAt(double ex, double ey, double ez, double cx, double cy, double cz, double ux,
                double uy, double uz) override
    {
        std::array<double, 3> f{cx - ex, cy - ey, cz - ez};
        Unit(f);
        std::array<double, 3> up{ux, uy, uz};
        std::array<double, 3> s = Cross(f, up);
        Unit(s);
        const std::array<double, 3> u = Cross(s, f);
        M v = Identity();
        v[0] = {s[0], s[1], s[2], 0};
        v[1] = {u[0], u[1], u[2], 0};
        v[2] = {-f[0], -f[1], -f[2], 0};
        M t = Identity();
        t[0][3] = -ex, t[1][3] = -ey, t[2][3] = -ez;
        Apply(v);
        Apply(t);
    }

    /// Pixels from the view's centre of a point seen by the camera: the perspective of
    /// the whole-joint views, or the member view's 110 pixels per unit without one.
    std::array<double, 2> Pixels(const std::array<double, 3>& p, int /*width*/, int height, bool member) const
    {
        const auto e = Times(camera_, p);
        if (member)
            return {e[0] * 110, e[1] * 110};
        const double f = 1 / std::tan(10.0 / 2 * pi / 180);
        return {f * e[0] / -e[2] * height / 2, f * e[1] / -e[2] * height / 2};
    }

private:
    static M Identity()
    {
        M m{};
        for (int i = 0; i < 4; ++i)
            m[i][i] = 1;
        return m;
    }
    static std::array<double, 3> Times(const M& m, const std::array<double, 3>& p)
    {
        std::array<double, 3> r{};
        for (int i = 0; i < 3; ++i)
            r[i] = m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3];
        return r;
    }
    static std::array<double, 3> Cross(const std::array<double, 3>& a, const std::array<double, 3>& b)
    {
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }
    static void Unit(std::array<double, 3>& v)
    {
        const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        for (double& c : v)
            c /= n;
    }
    void Apply(const M& t)
    {
        M& m = inList_ ? model_ : camera_;
        M r{};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k)
                    r[i][j] += m[i][k] * t[k][j];
        m = r;
    }
    bool inList_ = false;
    M camera_ = Identity(), model_ = Identity();
    std::vector<M> stack_;
};

struct Fit {
    double largest = 0;  // the largest share of the half-view a vertex reaches
    bool inside = true;
};

Fit Projected(const Projector& p, int width, int height, bool member)
{
    Fit fit;
    for (const auto& v : p.world) {
        const auto px = p.Pixels(v, width, height, member);
        const double share = std::max(std::abs(px[0]) / (width / 2.0), std::abs(px[1]) / (height / 2.0));
        fit.largest = std::max(fit.largest, share);
        fit.inside = fit.inside && share <= 1.0;
    }
    return fit;
}

// The 3D views showed the IPE/HEB examples so large that the column's ends and the
// beam's end lay outside. Every joint opens whole in the view, turned or not, in a
// wide, a small and a tall view, and large: the view holds the sphere round the joint,
// so that no turn takes a part out, and some part reaches a third of the half-view.
TEST_F(Scene3DTest, WholeJointLiesInsideTheView)
{
    const struct {
        const char* name;
        void (*build)(TJointData&);
    } joints[] = {
        {"extended end plate", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::MomentEndPlate); }},
        {"two-sided end plate", [](TJointData& j) { drawtest::EndPlateJoint(j, 2, true); }},
        {"weak axis", [](TJointData& j) { drawtest::EndPlateJoint(j, 1, false); }},
        {"fin plate", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::FinPlate); }},
        {"web cleats", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::DoubleCleatsNotched); }},
    };
    const std::array<int, 2> sizes[] = {{400, 300}, {480, 280}, {260, 460}};
    for (const auto& joint : joints)
        for (const auto& [width, height] : sizes)
            for (double turn : {0.0, 60.0, 150.0}) {
                SCOPED_TRACE(testing::Message() << joint.name << " " << width << " x " << height
                                                << " turned " << turn);
                TJointData j;
                joint.build(j);
                j.Loaded = true;
                ViewSettings[0] = DefaultViewSettings();
                ViewSettings[0].Angle2 += float(turn * pi / 180);
                UpdateViewAxes(ViewSettings[0]);
                BuildElementList(j);
                DrawnJoint = &j;
                Projector gl;
                DrawScene3D(gl, 0, width, height);
                ASSERT_GT(gl.world.size(), 100u);
                const Fit fit = Projected(gl, width, height, false);
                EXPECT_TRUE(fit.inside) << "reaches " << fit.largest << " of the half-view";
                EXPECT_GT(fit.largest, 0.33);
            }
}

// The member frame showed the top flange and the web of its section only, and a column
// on its weak axis too large and cut off. Beam and column, each axis, lie whole in the
// view and fill most of it.
TEST_F(Scene3DTest, MemberViewShowsTheWholeSection)
{
    DrawPanels[6].ViewName = "Beam";
    ActiveDrawSlot = 6;
    for (bool strong : {true, false})
        for (int member : {1, 2})
            for (const auto& [width, height] : {std::array<int, 2>{300, 200}, std::array<int, 2>{150, 260}}) {
                SCOPED_TRACE(testing::Message() << (strong ? "strong" : "weak") << " axis, member "
                                                << member << ", " << width << " x " << height);
                TJointData j;
                drawtest::EndPlateJoint(j, 1, strong);
                drawtest::Rolled(*j.c, "IPE", "360", "S 235");  // deeper than wide
                j.Loaded = true;
                HighlightedComponent = member;
                BuildElementList(j);
                DrawnJoint = &j;
                ActiveDrawSlot = 6;
                Projector gl;
                DrawScene3D(gl, 6, width, height);
                ASSERT_GT(gl.world.size(), 10u);
                const Fit fit = Projected(gl, width, height, true);
                EXPECT_TRUE(fit.inside) << "reaches " << fit.largest << " of the half-view";
                EXPECT_GT(fit.largest, 0.8);
            }
    HighlightedComponent = 0;
}

}  // namespace

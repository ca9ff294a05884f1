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

}  // namespace

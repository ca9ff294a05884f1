// The OpenGL 3D view on a display (the test runs under xvfb-run): every fixture joint
// drawn, turned with the mouse, and two views that keep their own scenes.
#include "drawing/colourprofiles.h"
#include "drawing/drawslots.h"
#include "drawing/windows/drawview.h"
#include "drawing/windows/view3d.h"

#include "model/project.h"

#include "common/ini.h"

#include "drawingfixtures.h"
#include "shelltest.h"
#include "viewpictures.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

namespace {

using viewtest::DifferentShare;
using viewtest::DrawnShare;

class View3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mesa's shader cache would go into the test's own cache folder.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        shelltest::App();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !OpenGLAvailable())
            GTEST_SKIP() << "no display with OpenGL: run under xvfb-run -a -s \"-screen 0 "
                            "1280x1024x24\" (platform "
                         << QGuiApplication::platformName().toStdString() << ")";
        Project().SetCurrentJoint("J-1");
        for (TDrawPanel& panel : DrawPanels)
            panel = TDrawPanel{};
        for (TViewSettings& view : ViewSettings) {
            view = DefaultViewSettings();
            view.ViewKind = 3;
        }
        RebuildGeometry = true;
        HighlightedComponent = 0;
        zub::IniFile none;
        LoadColourProfile(none, "Zub");
    }
    void TearDown() override { Project().SetCurrentJoint("<Joint not specified>"); }

    static void Drag(QWidget& w, QPoint from, QPoint to) { viewtest::LeftDrag(w, from, to); }

    shelltest::UserFolders user;
    drawtest::DeliveredTables tables;
};

struct Fixture {
    const char* name;
    std::function<void(TJointData&)> build;
};

const Fixture fixtures[] = {
    {"endplate_two_sided", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::MomentEndPlate); }},
    {"endplate_one_sided", [](TJointData& j) { drawtest::EndPlateJoint(j, 1, true); }},
    {"weak_axis", [](TJointData& j) { drawtest::EndPlateJoint(j, 1, false); }},
    {"header_plate", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::HeaderPlate); }},
    {"fin_plate", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::FinPlate); }},
    {"web_cleats_notched", [](TJointData& j) { drawtest::Sample(j, jointsamples::Kind::DoubleCleatsNotched); }},
    {"flange_cleats", [](TJointData& j) { drawtest::FlangeCleatJoint(j); }},
};

class View3DFixtures : public View3DTest, public ::testing::WithParamInterface<Fixture> {};

TEST_P(View3DFixtures, EveryFixtureDrawnAndTurnedWithTheMouse)
{
    const Fixture& f = GetParam();
    TJointData joint;
    f.build(joint);
    joint.Loaded = true;
    std::unique_ptr<QWidget> w(CreateJointView3D(0, nullptr));
    auto* view = qobject_cast<TView3D*>(w.get());
    ASSERT_NE(view, nullptr);
    view->SetJoint(&joint);
    view->resize(320, 240);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QImage first = view->grabFramebuffer();
    EXPECT_GT(DrawnShare(first), 0.03);
    viewtest::ExpectLikeReference(first, QStringLiteral("view3d_%1").arg(f.name), 0.02);

    Drag(*view, {160, 120}, {220, 100});   // 60 degrees about the vertical axis
    EXPECT_NEAR(ViewSettings[0].Angle2, -0.4 + 60 * std::numbers::pi / 180, 1e-5);
    const QImage turned = view->grabFramebuffer();
    EXPECT_GT(DrawnShare(turned), 0.03);
    EXPECT_GT(DifferentShare(first, turned), 0.02);
    viewtest::ExpectLikeReference(turned, QStringLiteral("view3d_%1_turned").arg(f.name), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Joints, View3DFixtures, ::testing::ValuesIn(fixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(View3DTest, TwoViewsKeepTheirOwnScenes)
{
    TJointData endPlate, finPlate;
    drawtest::EndPlateJoint(endPlate, 2, true);
    drawtest::Sample(finPlate, jointsamples::Kind::FinPlate);
    endPlate.Loaded = finPlate.Loaded = true;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* a = qobject_cast<TView3D*>(CreateJointView3D(0, &window));
    auto* b = qobject_cast<TView3D*>(CreateJointView3D(3, &window));
    ASSERT_TRUE(a && b);
    layout->addWidget(a);
    layout->addWidget(b);
    a->SetJoint(&endPlate);
    b->SetJoint(&finPlate);
    window.resize(660, 260);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage aBefore = a->grabFramebuffer();
    b->Redraw();   // b compiles its scene last
    ASSERT_GT(DifferentShare(aBefore, b->grabFramebuffer().scaled(aBefore.size())), 0.01);

    // Turning a replays a's own list, a's joint and not b's, and turns a's own slot
    // even while the drawing window's slot is the current one.
    CurrentDrawSlot = 3;
    const TViewSettings slot3 = ViewSettings[3];
    Drag(*a, {100, 100}, {130, 100});
    const QImage aTurned = a->grabFramebuffer();
    EXPECT_GT(DifferentShare(aBefore, aTurned), 0.01);
    EXPECT_EQ(ViewSettings[3], slot3);
    EXPECT_NEAR(ViewSettings[0].Angle2, -0.4 + 30 * std::numbers::pi / 180, 1e-5);
    a->Redraw();   // compiled anew: the same picture
    EXPECT_LT(DifferentShare(aTurned, a->grabFramebuffer()), 0.002);
    CurrentDrawSlot = 0;
}

}  // namespace

namespace {

/// The smallest rectangle holding every pixel that differs from `back`.
QRect DrawnBox(const QImage& image, QRgb back)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (back & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The member view shows the beam or the column alone, its section whole in the middle
// of the view and as large as fits with a rim: at the share f of the view that it
// fills, the section stands upright x across mm, at f min(H / upright, W / across)
// pixels a mm. A column on its weak axis is seen turned: its depth runs across (it was
// drawn with its depth upright, too large and cut off).
TEST_F(View3DTest, MemberViewFillsTheViewWithOneMember)
{
    constexpr int W = 300, H = 200;
    DrawPanels[6].ViewName = "Beam";
    struct Case {
        const char* name;
        int component;
        bool strong;
        double upright, across;   // [mm]
    };
    for (const Case& c : {Case{"1", 1, true, 400, 180}, Case{"2", 2, true, 360, 170},
                          Case{"2_weak_axis", 2, false, 170, 360}}) {
        SCOPED_TRACE(c.name);
        TJointData joint;
        drawtest::EndPlateJoint(joint, 1, c.strong);   // IPE 400 (h 400, b 180) ...
        drawtest::Rolled(*joint.c, "IPE", "360", "S 235");  // ... on an IPE 360 (h 360, b 170)
        joint.Loaded = true;
        HighlightedComponent = c.component;
        TView3D view(6);
        view.SetJoint(&joint);
        view.resize(W, H);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grabFramebuffer();
        const QRect box = DrawnBox(image, QColor(ColorRed(ColourTable[0]), ColorGreen(ColourTable[0]),
                                                 ColorBlue(ColourTable[0])).rgb());
        const double pixelsPerMm = ViewFill * std::min(H / c.upright, W / c.across);
        EXPECT_NEAR(box.height(), c.upright * pixelsPerMm, 3);
        EXPECT_NEAR(box.width(), c.across * pixelsPerMm, 3);
        EXPECT_NEAR(box.center().x(), W / 2.0, 3);
        EXPECT_NEAR(box.center().y(), H / 2.0, 3);
        viewtest::ExpectLikeReference(image, QStringLiteral("view3d_member_%1").arg(c.name), 0.02);
    }
    HighlightedComponent = 0;
}

}  // namespace

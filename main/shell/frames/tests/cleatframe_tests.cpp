// The cleat frame bound to the web cleats of a sample joint, and to flange cleats.
#include "shell/frames/cleatframe.h"

#include "model/boltdata.h"
#include "shell/frames/boltdataframe.h"
#include "model/cleat.h"
#include "framestest.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/jointpaintbox.h"
#include "ui/tests/userinput.h"
#include "model/member.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTabBar>

namespace {

using jointsamples::Kind;

// Attaching the web cleat cl2 fills the fields from the cleat. Tab 0 binds the shared bolt frame
// to the column bolts and tab 1 to the beam bolts, and only the bound group keeps ShownInFrame.
// Committing e with Enter stores it and asks for one redraw, while Escape discards the typing.
TEST(FrameCleat, WebCleatsShowTheAngleAndTheChosenLeg)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::DoubleCleatsNotched);
    TCleat& cleat = *joint->cl2;  // 90x90x10, L 210, e 45
    TFrameCleat frame;
    frame.show();
    frame.Attach(&cleat, 1, joint->b.get());
    // The field checks below run only after Refresh, which follows Attach.
    frame.Refresh();
    EXPECT_EQ(frame.CoBoxSizeCl->currentText(), "90x90x10");
    EXPECT_EQ(frame.EditLCl->text(), "210");
    EXPECT_EQ(frame.EditE->text(), "45");
    EXPECT_TRUE(frame.EditE->isEnabled());
    EXPECT_EQ(frame.TabCtrl->currentIndex(), 0);
    EXPECT_EQ(frame.FrameBoltData1->Group(), cleat.ColumnBolts.get());
    EXPECT_TRUE(cleat.ColumnBolts->ShownInFrame);
    EXPECT_EQ(frame.FrameBoltData1->EditRows->value(), 3);

    // Switching the tab moves both the bound group and the ShownInFrame flag, so the row count
    // changes from 3 to 2.
    frame.TabCtrl->setCurrentIndex(1);
    EXPECT_EQ(frame.FrameBoltData1->Group(), cleat.BeamBolts.get());
    EXPECT_TRUE(cleat.BeamBolts->ShownInFrame);
    EXPECT_FALSE(cleat.ColumnBolts->ShownInFrame);
    EXPECT_EQ(frame.FrameBoltData1->EditRows->value(), 2);

    // The counter is hooked only after the tab switch, so it counts just the commit of e.
    int redraws = 0;
    cleat.OnRedraw = [&](TJointComponent*) { ++redraws; };
    framestest::TypeInto(frame.EditE, "50");
    EXPECT_DOUBLE_EQ(cleat.e, 50.0);
    EXPECT_EQ(redraws, 1);
    // Escape leaves both the cleat and the field at the committed 50, not the typed 70.
    framestest::TypeInto(frame.EditE, "70", Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(cleat.e, 50.0);
    EXPECT_EQ(frame.EditE->text(), "50");
}

// The picture shows the leg whose tab is chosen: switching the tab paints it again and
// asks the form for its drawings, before anything is typed.
TEST(FrameCleat, SwitchingTheLegRedrawsItsPicture)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::DoubleCleatsNotched);
    TCleat& cleat = *joint->cl2;
    TFrameCleat frame;
    frame.show();
    frame.Attach(&cleat, 1, joint->b.get());
    frame.PBoxCleat->Bind(7, joint.get());  // as the form binds it
    // Lets the first paint run so that the baseline paint count taken in the loop is settled.
    QApplication::processEvents();
    int redraws = 0;
    cleat.OnRedraw = [&](TJointComponent*) { ++redraws; };
    // The order 1, 0, 1 switches in both directions. Each switch must add at least one paint and
    // exactly one redraw request.
    for (int leg : {1, 0, 1}) {
        SCOPED_TRACE(leg);
        const int painted = frame.PBoxCleat->PaintCount();
        const int asked = redraws;
        // The tab is chosen through user input, not setCurrentIndex. ASSERT stops the test if the
        // tab cannot be chosen.
        ASSERT_TRUE(userinput::ChooseTab(frame.TabCtrl, leg));
        QApplication::processEvents();
        EXPECT_GT(frame.PBoxCleat->PaintCount(), painted);
        EXPECT_EQ(redraws, asked + 1);
        EXPECT_TRUE((leg == 1 ? cleat.BeamBolts : cleat.ColumnBolts)->ShownInFrame);
    }
}

TEST(FrameCleat, WebCleatWithoutPositionIsCentredOnTheBeam)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::DoubleCleatsNotched);
    TCleat& cleat = *joint->cl2;
    TFrameCleat frame;
    frame.show();
    frame.Attach(&cleat, 1, joint->b.get());
    frame.Refresh();
    // Empties the position field without committing it, so the cleat has no position when the
    // length is committed next.
    frame.EditE->ShowText(QString());
    // Committing L with an empty e centres the cleat: beam depth 300 and L 200 give e 50, which is
    // written back to the field.
    framestest::TypeInto(frame.EditLCl, "200");
    EXPECT_DOUBLE_EQ(cleat.Angle->L, 200.0);
    // IPE 300: e = 300 / 2 - 200 / 2
    EXPECT_DOUBLE_EQ(cleat.e, 50.0);
    EXPECT_EQ(frame.EditE->text(), "50");
}

// A flange cleat given a position of 30 shows an empty, disabled e field after Refresh, and its e
// is set back to 0.
TEST(FrameCleat, FlangeCleatsHaveNoPosition)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::DoubleCleatsNotched);
    TCleat& cleat = *joint->cl1;
    cleat.SetPresent(true);
    cleat.Angle->SetSize("90x90x10");
    cleat.Angle->SetL(150);
    // A nonzero e, so the test can see Refresh clear it.
    cleat.SetE(30);
    TFrameCleat frame;
    frame.show();
    frame.Attach(&cleat, 1, joint->b.get());
    frame.Refresh();
    EXPECT_EQ(frame.EditE->text(), "");
    EXPECT_FALSE(frame.EditE->isEnabled());
    EXPECT_DOUBLE_EQ(cleat.e, 0.0);
}

TEST(FrameCleat, SizeChoiceTakesTheAngle)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::DoubleCleatsNotched);
    TCleat& cleat = *joint->cl2;
    TFrameCleat frame;
    frame.show();
    frame.Attach(&cleat, 1, joint->b.get());
    frame.Refresh();
    const int index = frame.CoBoxSizeCl->findText("100x100x10");
    ASSERT_GE(index, 0);
    frame.CoBoxSizeCl->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, so activated is emitted to stand for the
    // user's choice. The angle then takes size and h 100, and the column bolts' Extent1 follows as
    // 100.
    emit frame.CoBoxSizeCl->activated(index);
    EXPECT_EQ(cleat.Angle->size, "100x100x10");
    EXPECT_DOUBLE_EQ(cleat.Angle->h, 100.0);
    EXPECT_DOUBLE_EQ(cleat.ColumnBolts->Extent1, 100.0);
}

}  // namespace

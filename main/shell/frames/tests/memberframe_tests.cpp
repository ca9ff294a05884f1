// The member frame bound to the members of sample joints.
#include "shell/frames/memberframe.h"

#include "framestest.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/jointpaintbox.h"
#include "model/member.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

using jointsamples::Kind;

TEST(FrameMember, ShowsAnUnequalWeldedSection)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    TMember& beam = *joint->b;  // welded: b1 200, t1 12, b2 180, t2 10, h 450, tw 8, a 4 / 6
    TFrameMember frame;
    frame.Attach(&beam, 1);
    frame.Refresh();
    const TSectionBoxes& boxes = frame.Boxes;
    EXPECT_FALSE(boxes.GBoxLowerFlange->isHidden());
    EXPECT_FALSE(boxes.GBoxWeb->isHidden());
    EXPECT_EQ(boxes.GBoxUpperFlange->title(), "Upper flange");
    EXPECT_EQ(boxes.EditB1->text(), "200");
    EXPECT_EQ(boxes.EditD->text(), "428") << "hw = h - t1 - t2 = 450 - 12 - 10";
    EXPECT_EQ(boxes.EditD->toolTip(), "= h - t1 - t2");
    EXPECT_EQ(boxes.EditA2->text(), "6");
    EXPECT_EQ(boxes.LbA1->text(), "a =");
    EXPECT_FALSE(boxes.EditH->isEnabled()) << "the section is chosen in the lists, not typed here";

    // The member's own change reaches the frame through its refresh event.
    beam.SetSymmetric(true);
    EXPECT_TRUE(boxes.GBoxLowerFlange->isHidden());
    EXPECT_EQ(boxes.GBoxUpperFlange->title(), "Flanges");
    EXPECT_EQ(boxes.EditD->toolTip(), "= h - 2t");
}

TEST(FrameMember, RolledSectionShowsTheRootRadius)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::MomentEndPlate);
    TFrameMember frame;
    frame.Attach(joint->b.get(), 1);  // IPE 400
    frame.Refresh();
    EXPECT_EQ(frame.Boxes.LbA1->text(), "r =");
    EXPECT_EQ(frame.Boxes.EditH->text(), "400");
    EXPECT_TRUE(frame.ChkBoxSymmetry->isChecked()) << "a rolled section is symmetric";
    // h - 2 t_f is the web between the flanges, h_w; a section table's d is the straight
    // part of the web, without the root radii: the field is named as what it shows.
    EXPECT_EQ(frame.Boxes.EditD->text(), "373") << "400 - 2 x 13.5";
    QString label;
    for (const QLabel* l : frame.Boxes.GBoxWeb->findChildren<QLabel*>())
        if (l->buddy() == frame.Boxes.EditD)
            label = l->text();
    EXPECT_EQ(label.toStdString(), "hw =");
}

TEST(FrameMember, DetachesFromTheMemberWhenDestroyed)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    {
        TFrameMember frame;
        frame.Attach(joint->b.get(), 1);
    }
    joint->b->SetSymmetric(true);  // no frame left to refresh
    SUCCEED();
}

TEST(FrameMember, DrawingAreaRedrawsOncePerMemberChange)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    TFrameMember frame;
    frame.resize(600, 400);
    frame.PBoxProfile->Bind(6, joint.get());
    joint->b->OnRedraw = [&](TJointComponent*) { frame.PBoxProfile->Redraw(); };
    frame.Attach(joint->b.get(), 1);
    frame.show();
    QCoreApplication::processEvents();
    const int before = frame.PBoxProfile->PaintCount();
    joint->b->SetSymmetric(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.PBoxProfile->PaintCount(), before + 1);
    QImage image(frame.PBoxProfile->size(), QImage::Format_RGB32);
    frame.PBoxProfile->render(&image);  // paints through the drawing entry without fault
}

}  // namespace

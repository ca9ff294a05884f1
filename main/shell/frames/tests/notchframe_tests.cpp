// The notch frame bound to the notch of a sample beam.
#include "shell/frames/notchframe.h"

#include "framestest.h"
#include "shell/frames/frameedit.h"
#include "model/member.h"
#include "model/notch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QToolButton>

namespace {

using jointsamples::Kind;

struct NotchFixture : ::testing::Test {
    framestest::Environment env;
    std::unique_ptr<TJointData> joint = framestest::SampleJoint(Kind::DoubleCleatsNotched);
    TNotch& notch = *joint->b->Notch;
    int designCode = 1;
    int redraws = 0;
    TFrameNotch frame;

    void SetUp() override
    {
        joint->OnNotify = [this](const std::string& request, TJointComponent*, TNtcContainer* data) {
            if (data && request == NtcGetDesignCode)
                data->Value = designCode;
        };
        notch.OnRedraw = [this](TJointComponent*) { ++redraws; };
        frame.show();
        frame.Attach(&notch);
    }
};

TEST_F(NotchFixture, ShowsTheNotch)
{
    EXPECT_EQ(frame.EditA->text(), "100");
    EXPECT_EQ(frame.EditE->text(), "40");
    EXPECT_EQ(frame.EditR->text(), "10");
    EXPECT_TRUE(frame.SpeedButtons[0]->isChecked());
    EXPECT_FALSE(frame.ImageNotch135->isHidden());
    EXPECT_TRUE(frame.ImageNotch246->isHidden());
    EXPECT_FALSE(frame.PanAddData->isHidden());
    EXPECT_EQ(frame.EdLopp->text(), "80");
    EXPECT_EQ(frame.Joint(), joint.get());
}

TEST_F(NotchFixture, CommittedEditReachesTheNotchOnceAndEscapeRestores)
{
    framestest::TypeInto(frame.EditA, "125");
    EXPECT_DOUBLE_EQ(notch.l, 125.0);
    EXPECT_EQ(redraws, 1);
    framestest::TypeInto(frame.EditA, "77", Qt::Key_Escape);
    EXPECT_EQ(frame.EditA->text(), "125");
    EXPECT_DOUBLE_EQ(notch.l, 125.0);
    // Leaving the edit unchanged commits nothing.
    frame.EditA->setFocus();
    frame.EditE->setFocus();
    EXPECT_EQ(redraws, 1);
    // A minus is no key of a length.
    framestest::TypeInto(frame.EditE, "-30");
    EXPECT_DOUBLE_EQ(notch.h, 30.0);
}

TEST_F(NotchFixture, TypeButtonSetsTheType)
{
    QTest::mouseClick(frame.SpeedButtons[3], Qt::LeftButton);
    EXPECT_EQ(notch.typ, 4);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(frame.SpeedButtons[3]->isChecked());
    EXPECT_FALSE(frame.SpeedButtons[0]->isChecked());
    EXPECT_FALSE(frame.ImageNotch246->isHidden());
}

TEST_F(NotchFixture, BsCheckDataAreStored)
{
    frame.ChkBoxResLTB->click();
    EXPECT_TRUE(notch.ResLTB);
    EXPECT_TRUE(frame.PanAddData->isHidden());
    frame.ChkBoxResLTB->click();
    framestest::TypeInto(frame.EdBeamLength, "6400");
    EXPECT_DOUBLE_EQ(notch.Lb, 6400.0);
}

TEST(NotchOffer, TypesByJointAndDesignCode)
{
    struct Case { int framing, designCode; bool bsBox; bool even; } cases[] = {
        {1, 3, true, false},   // simple joint to BS 5950: types 1, 3, 5 only
        {1, 1, false, true},
        {2, 3, false, true},
        {1, 2, false, true},
    };
    for (const Case& c : cases) {
        const TNotchOffer offer = NotchOffer(c.framing, c.designCode);
        EXPECT_EQ(offer.bsBox, c.bsBox) << c.framing << "/" << c.designCode;
        EXPECT_TRUE(offer.typeEnabled[0] && offer.typeEnabled[2] && offer.typeEnabled[4]);
        EXPECT_EQ(offer.typeEnabled[1] && offer.typeEnabled[3] && offer.typeEnabled[5], c.even);
    }
}

TEST_F(NotchFixture, BsSimpleJointOffersOddTypes)
{
    designCode = 3;
    frame.Refresh();
    EXPECT_FALSE(frame.GBoxSimpleBS->isHidden());
    EXPECT_FALSE(frame.SpeedButtons[1]->isEnabled());
    EXPECT_TRUE(frame.SpeedButtons[2]->isEnabled());
    designCode = 1;
    frame.Refresh();
    EXPECT_TRUE(frame.GBoxSimpleBS->isHidden());
    EXPECT_TRUE(frame.SpeedButtons[1]->isEnabled());
}

TEST_F(NotchFixture, LengthHintNamesTheRecommendedLength)
{
    frame.RefreshLengthHint();
    const QString hint = frame.EditA->toolTip();
    EXPECT_TRUE(hint.startsWith("Notch length L\r\nRecommended length = ")) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(" mm"));
}

}  // namespace

TEST_F(NotchFixture, TypeButtonsShowTheirPicturesAndTheBoxNamesTheChoice)
{
    // Six different pictures, one per type.
    std::vector<QImage> pictures;
    for (QToolButton* b : frame.SpeedButtons) {
        ASSERT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        pictures.push_back(b->icon().pixmap(b->iconSize()).toImage());
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t k = i + 1; k < pictures.size(); ++k)
            EXPECT_NE(pictures[i], pictures[k]) << i + 1 << " and " << k + 1;
    // Once a type is picked nothing on the page says that none is.
    QTest::mouseClick(frame.SpeedButtons[1], Qt::LeftButton);
    EXPECT_EQ(notch.typ, 2);
    EXPECT_FALSE(frame.GBoxType->title().contains("not selected")) << frame.GBoxType->title().toStdString();
}

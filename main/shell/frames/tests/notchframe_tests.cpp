// The notch frame bound to the notch of a sample beam.
#include "shell/frames/notchframe.h"

#include "framestest.h"
#include "shell/frames/frameedit.h"
#include "model/member.h"
#include "model/notch.h"
#include "model/wintext.h"
#include "ui/screenlanguage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QToolButton>

#include <cstdlib>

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

// The picture beside the type buttons shows the notch chosen: a top notch (types 1 and
// 2) cuts the top flange only, 5 and 6 the bottom one, 3 and 4 both. It showed notches
// top and bottom whatever the type. Read off the picture's corners at the supporting
// member's side: the beam's fill where the flange stays, the background where it is cut.
TEST_F(NotchFixture, PictureCutsTheFlangesOfTheTypeChosen)
{
    frame.resize(600, 500);
    // Pixels of the beam's fill (each channel within 8 of it; the background is grey).
    const auto filled = [](const QImage& part) {
        const QImage a = part.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                n += std::abs(qRed(p) - 200) <= 8 && std::abs(qGreen(p) - 210) <= 8 && std::abs(qBlue(p) - 230) <= 8;
            }
        return n;
    };
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        QToolButton* button = frame.SpeedButtons[static_cast<size_t>(type - 1)];
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(notch.typ, type);
        QWidget* picture = type % 2 == 1 ? frame.ImageNotch135 : frame.ImageNotch246;
        ASSERT_TRUE(picture->isVisible());
        const QImage image = picture->grab().toImage();
        // The beam end within a margin of 10 px; each notch is 35 % of it long and 25 %
        // deep. A corner of the notch, clear of its label in the middle.
        const QRectF r = QRectF(image.rect()).adjusted(10, 10, -10, -10);
        const double l = 0.35 * r.width(), h = 0.25 * r.height();
        const QRect topCorner(QPointF(r.left() + 3, r.top() + 3).toPoint(), QSizeF(l / 4, h / 4).toSize());
        const QRect bottomCorner(QPointF(r.left() + 3, r.bottom() - 3 - h / 4).toPoint(), QSizeF(l / 4, h / 4).toSize());
        const int corner = topCorner.width() * topCorner.height();
        ASSERT_GT(corner, 50);
        const int top = filled(image.copy(topCorner));
        const int bottom = filled(image.copy(bottomCorner));
        const bool cutTop = type <= 4, cutBottom = type >= 3;
        EXPECT_EQ(top < corner / 10, cutTop) << top << " of " << corner;
        EXPECT_EQ(bottom < corner / 10, cutBottom) << bottom << " of " << corner;
        EXPECT_EQ(top > corner * 9 / 10, !cutTop) << top << " of " << corner;
        EXPECT_EQ(bottom > corner * 9 / 10, !cutBottom) << bottom << " of " << corner;
    }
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
    // Once a type is picked nothing on the page says that none is, in either language.
    QTest::mouseClick(frame.SpeedButtons[1], Qt::LeftButton);
    EXPECT_EQ(notch.typ, 2);
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        SetProgramLanguage(language);
        ApplyScreenLanguage(ProgramLanguageFilePath());
        const QString notSelected = FromWin1252(LangText("CheckData", "NotSelected"));
        ASSERT_FALSE(notSelected.isEmpty());
        EXPECT_FALSE(frame.GBoxType->title().contains(notSelected)) << frame.GBoxType->title().toStdString();
    }
    SetProgramLanguage("UK");
    ApplyScreenLanguage(ProgramLanguageFilePath());
}

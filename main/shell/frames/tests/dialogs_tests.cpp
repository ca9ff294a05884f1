// The user-section, user-material and keep-or-redefine dialogs: what they return on
// OK, that Cancel changes nothing, and that non-positive values are refused.
#include "shell/frames/frmdlgcomp.h"
#include "shell/frames/frmmaterial.h"
#include "shell/frames/frmmember.h"
#include "shell/frames/userdialogs.h"

#include "framestest.h"
#include "keywalk.h"
#include "screenwalk.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/jointpaintbox.h"
#include "model/material.h"
#include "model/member.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using jointsamples::Kind;

/// Acts on the modal dialog of type D as soon as it shows.
template <class D>
void OnDialog(std::function<void(D&)> act)
{
    // The zero-delay timer runs only once the modal dialog's event loop is turning. The dialog
    // call that follows blocks until act accepts or rejects the dialog.
    QTimer::singleShot(0, [act] {
        // dynamic_cast yields null when the active modal widget is of another type. ASSERT_NE then
        // returns from the lambda without calling act.
        auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// Types like TypeInto but sends no Enter. The checks after each call show the dialog's fields
// reacting to the keys alone.
void Type(TFrameEdit* edit, const char* text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// WebDepth subtracts both flange thicknesses (300 - 10 - 10 = 280, 300 - 12 - 8 = 280), and
// SectionHeight adds them (200 + 10 + 10 = 220). A height of 15 with t 10 gives 15 - 20 = -5,
// which is returned as 0.
TEST(SectionHeight, DepthAndHeightFollowEachOther)
{
    EXPECT_DOUBLE_EQ(WebDepth(300, 10, 10, true), 280.0);
    EXPECT_DOUBLE_EQ(SectionHeight(200, 10, 10, true), 220.0);
    EXPECT_DOUBLE_EQ(WebDepth(300, 12, 8, false), 280.0);
    EXPECT_DOUBLE_EQ(WebDepth(15, 10, 10, true), 0.0) << "a height below 2 t";
}

// The dialog opens with the lower flange copied from the upper one (b2 200, t2 12). Typing h
// updates hw, and typing hw updates h. OK stores h 224, b2 200, t2 12 and a2 4, keeps the section
// welded and fires exactly one refresh.
TEST(UserSection, StartsSymmetricAndStoresOnOk)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    TMember& beam = *joint->b;  // welded, b1 200 t1 12 a1 4, b2 180 t2 10 a2 6, h 450
    int refreshes = 0;
    beam.OnRefresh = [&](TJointComponent*) { ++refreshes; };
    OnDialog<TFrmMember>([](TFrmMember& d) {
        EXPECT_EQ(d.Boxes.EditB2->text(), "200");
        EXPECT_EQ(d.Boxes.EditT2->text(), "12");
        EXPECT_EQ(d.CBoxType->currentIndex(), 1);
        EXPECT_EQ(screenwalk::Plain(d.Boxes.LbA1->text()), "a =");
        Type(d.Boxes.EditH, "300");
        EXPECT_EQ(d.Boxes.EditD->text(), "276");  // 300 - 12 - 12
        Type(d.Boxes.EditD, "200");
        EXPECT_EQ(d.Boxes.EditH->text(), "224");  // 200 + 12 + 12
        d.accept();
    });
    // EditUserSection returns true when the dialog is accepted.
    EXPECT_TRUE(EditUserSection(beam, "Beam"));
    EXPECT_DOUBLE_EQ(beam.Usr.h, 224.0);
    EXPECT_DOUBLE_EQ(beam.Usr.b2, 200.0);
    EXPECT_DOUBLE_EQ(beam.Usr.t2, 12.0);
    EXPECT_DOUBLE_EQ(beam.Usr.a2, 4.0);
    EXPECT_EQ(beam.proftyp, TMember::kWelded);
    EXPECT_EQ(refreshes, 1) << "one change, one event";
}

// The dialog's sketch is the section as typed, drawn to scale: as wide as deep, then
// twice as deep as wide.
TEST(UserSection, SketchFollowsTheTypedSectionToScale)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    TMember& beam = *joint->b;
    OnDialog<TFrmMember>([](TFrmMember& d) {
        const auto proportion = [&d] {  // width over depth of what is drawn
            const QImage image = d.PBoxProfile->grab().toImage();
            // The top-left pixel is taken as the background, and the loops find the bounding box
            // of every other pixel.
            const QRgb back = image.pixel(0, 0);
            int left = image.width(), right = -1, top = image.height(), bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != back)
                        left = std::min(left, x), right = std::max(right, x),
                        top = std::min(top, y), bottom = std::max(bottom, y);
            // Returns 0 when nothing is drawn. Otherwise it returns the inclusive width over the
            // inclusive height, so a 101 by 101 box gives 1.0.
            return right < 0 ? 0.0 : double(right - left + 1) / (bottom - top + 1);
        };
        // With b1 300 and h 300 the sketch is square. Then h 600 halves the proportion to 0.5. The
        // 0.03 tolerance absorbs pixel rounding.
        Type(d.Boxes.EditB1, "300");
        Type(d.Boxes.EditH, "300");
        EXPECT_NEAR(proportion(), 1.0, 0.03);
        Type(d.Boxes.EditH, "600");
        EXPECT_NEAR(proportion(), 0.5, 0.03);
        d.reject();
    });
    EXPECT_FALSE(EditUserSection(beam, "Beam"));
}

TEST(UserSection, CancelChangesNothing)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    TMember& beam = *joint->b;
    // The section is copied before the dialog, so its values can be compared after the cancel.
    const TMember::TUserSection before = beam.Usr;
    OnDialog<TFrmMember>([](TFrmMember& d) {
        Type(d.Boxes.EditH, "999");
        // Type and symmetry are changed too. After reject, symm must still be false and proftyp
        // still welded.
        d.CBoxType->setCurrentIndex(0);
        d.ChkBoxSymmetry->click();
        d.reject();
    });
    EXPECT_FALSE(EditUserSection(beam, "Beam"));
    EXPECT_DOUBLE_EQ(beam.Usr.h, before.h);
    EXPECT_DOUBLE_EQ(beam.Usr.b2, before.b2);
    EXPECT_FALSE(beam.symm);
    EXPECT_EQ(beam.proftyp, TMember::kWelded);
}

TEST(UserSection, NonPositiveDimensionIsRefused)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    TMember& beam = *joint->b;
    // Environment records message boxes, so env is captured to count and read them.
    OnDialog<TFrmMember>([&env](TFrmMember& d) {
        Type(d.Boxes.EditTw, "0");
        // Accepting with tw 0 is refused: the dialog stays visible and exactly one message is
        // recorded. Only the reject that follows closes it, and tw keeps its 8.
        d.accept();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_NE(env.messages[0].message.find("must be greater than 0"), std::string::npos);
        d.reject();
    });
    EXPECT_FALSE(EditUserSection(beam, "Beam"));
    EXPECT_DOUBLE_EQ(beam.Usr.tw, 8.0);
}

// For a material that is not a welded section's, only the measured panel and one tab show, and fy
// is prefilled with 355 from the grade. OK stores fy, fu and the user name and clears
// IsUserStrength.
TEST(UserMaterial, RolledSectionGivesStrengthsOnly)
{
    framestest::Environment env;
    TMetal steel;
    steel.SetMaterialName(0, "S 355");
    steel.IsUserStrength = true;
    OnDialog<TFrmMaterial>([](TFrmMaterial& d) {
        EXPECT_TRUE(d.PanTop->isHidden());
        EXPECT_FALSE(d.PanMeasured->isHidden());
        EXPECT_TRUE(d.PanNominal->isHidden());
        EXPECT_EQ(d.TabControl->count(), 1);
        EXPECT_EQ(d.EditFy->text(), "355");
        Type(d.EditFy, "300");
        Type(d.EditFu, "440");
        d.EditUserMatName->setText("Tested plate");
        d.accept();
    });
    EXPECT_TRUE(EditUserMaterial(steel, {"Plate"}, 1));
    EXPECT_FALSE(steel.IsUserStrength);
    EXPECT_DOUBLE_EQ(steel.UsedFy[0], 300.0);
    EXPECT_DOUBLE_EQ(steel.UsedFu[0], 440.0);
    EXPECT_EQ(steel.UserName, "Tested plate");
    EXPECT_FALSE(steel.IsUserMaterial) << "the dialog does not switch the user material on";
}

// A welded section shows three tabs with the nominal material checked. Each tab keeps its own
// grade, so returning to tab 1 shows S 355 again, and OK stores one name per part.
TEST(UserMaterial, WeldedSectionKeepsEachTab)
{
    framestest::Environment env;
    TMetal steel;
    steel.IsWeldedSection = true;
    steel.IsUserStrength = true;
    for (int p = 0; p < 3; ++p)
        steel.SetMaterialName(p, "S 235");
    OnDialog<TFrmMaterial>([](TFrmMaterial& d) {
        EXPECT_FALSE(d.PanTop->isHidden());
        EXPECT_TRUE(d.RBtnNominalMaterial->isChecked());
        EXPECT_FALSE(d.PanNominal->isHidden());
        EXPECT_FALSE(d.EditUserMatName->isEnabled());
        ASSERT_EQ(d.TabControl->count(), 3);
        d.TabControl->setCurrentIndex(1);
        d.CBoxMaterial->setCurrentIndex(d.CBoxMaterial->findText("S 355"));
        d.TabControl->setCurrentIndex(2);
        d.CBoxMaterial->setCurrentIndex(d.CBoxMaterial->findText("S 275"));
        d.TabControl->setCurrentIndex(1);
        EXPECT_EQ(d.CBoxMaterial->currentText(), "S 355");
        d.accept();
    });
    EXPECT_TRUE(EditUserMaterial(steel, {"Upper flange", "Web", "Lower flange"}, 1));
    EXPECT_TRUE(steel.IsUserStrength);
    EXPECT_EQ(steel.PartNames[0], "S 235");
    EXPECT_EQ(steel.PartNames[1], "S 355");
    EXPECT_EQ(steel.PartNames[2], "S 275");
}

// S 460 is not in the list. A zero fy is refused with one message, and Cancel keeps the name and
// fy 460.
TEST(UserMaterial, CancelChangesNothingAndZeroStrengthIsRefused)
{
    framestest::Environment env;
    TMetal steel;
    steel.IsUserStrength = true;  // not a welded section's material
    steel.SetMaterialName(0, "S 460");  // a grade the list does not offer
    OnDialog<TFrmMaterial>([&env](TFrmMaterial& d) {
        Type(d.EditFy, "0");
        d.accept();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(env.messages.size(), 1u);
        d.reject();
    });
    EXPECT_FALSE(EditUserMaterial(steel, {"Plate"}, 1));
    EXPECT_TRUE(steel.IsUserStrength);
    EXPECT_EQ(steel.PartNames[0], "S 460");
    EXPECT_DOUBLE_EQ(steel.UsedFy[0], 460.0);
}

// The user-section and user-material dialogs had no letters on their fields. Each
// label and button gets one of its own, in either language, where its caption has a
// free one.
TEST(UserDialogs, EachLabelAndButtonHasALetterOfItsOwn)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);
    TMetal steel;
    steel.SetMaterialName(0, "S 355");
    auto look = [](QWidget& d, const std::string& what) {
        // gtest evaluates the streamed message only on failure, so front() is called only when the
        // list is not empty.
        EXPECT_TRUE(keywalk::LettersTwice(&d).empty()) << what << ": " << keywalk::LettersTwice(&d).front();
        for (const std::string& left : keywalk::LabelsLeftWithoutAFreeLetter(&d))
            ADD_FAILURE() << what << ": " << left;
        // OK and Cancel among them.
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
            // Only visible buttons whose caption has a typable character must carry a letter.
            if (b->isVisible() && std::any_of(b->text().begin(), b->text().end(), keywalk::Typable)) {
                EXPECT_FALSE(keywalk::Letter(b->text()).isNull()) << what << ": " << b->text().toStdString();
            }
        }
    };
    for (const char* language : {"UK", "DE"}) {
        SetProgramLanguage(language);
        OnDialog<TFrmMember>([&](TFrmMember& d) {
            look(d, std::string(language) + " user section");
            d.reject();
        });
        EditUserSection(*joint->b, "Beam");
        OnDialog<TFrmMaterial>([&](TFrmMaterial& d) {
            look(d, std::string(language) + " user material");
            d.reject();
        });
        EditUserMaterial(steel, {"Plate", "Web"}, 2);
    }
    // Puts the language back to UK, the one Environment set, after the DE pass.
    SetProgramLanguage("UK");
}

// Returns 2 for the second item accepted and 1 for the default first item. Cancel returns 0 even
// after the second item was clicked.
TEST(ComponentChoice, ReturnsTheChoice)
{
    framestest::Environment env;
    OnDialog<TFrmDlgComp>([](TFrmDlgComp& d) {
        EXPECT_EQ(d.windowTitle(), "Stiffeners");
        EXPECT_TRUE(d.Item1->isChecked());
        d.Item2->click();
        d.accept();
    });
    EXPECT_EQ(AskComponentData("Stiffeners", "Stiffeners were defined before"), 2);
    OnDialog<TFrmDlgComp>([](TFrmDlgComp& d) { d.accept(); });
    EXPECT_EQ(AskComponentData("Haunch", "A haunch was defined before"), 1);
    OnDialog<TFrmDlgComp>([](TFrmDlgComp& d) {
        d.Item2->click();
        d.reject();
    });
    EXPECT_EQ(AskComponentData("Haunch", "A haunch was defined before"), 0);
}

}  // namespace

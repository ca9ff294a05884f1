// What the input form stores when it is closed after an edit: the weld code that the
// connection gives, whatever the record held before, and nothing of what the form greys
// out for the joint's kind. Closed without an edit, it stores nothing.
#include "inputform_fixture.h"

#include "shell/frames/frameedit.h"
#include "shell/frames/plateframe.h"
#include "userinput.h"
#include "model/wintext.h"

#include <QPushButton>

namespace {

using inputtest::InputForm;

QString MainInput(const char* key) { return FromWin1252(LangText("MainInput", key)); }

class StoredByTheForm : public InputForm {
protected:
    /// The sample end-plate joint as a record, with its throats given (not designed).
    void EndPlateRecord()
    {
        TJointData sample;
        jointsamples::fill(sample, jointsamples::Kind::MomentEndPlate);
        sample.WeldOptim = false;
        SaveJointToTable(table, sample, /*append=*/true);
        Project().SetCurrentJoint(sample.Joint_ID);
    }
    /// Changes one column of the stored record, as another program may have left it.
    template <typename Set>
    void ChangeRecord(Set set)
    {
        table.Edit();
        set(table);
        table.Post();
    }
    /// An edit: the end plate 1 mm thicker.
    void ThickerPlate()
    {
        TFrmInput1& f = *form;
        ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(f.PgCtrlComp, f.SheetEndPlate));
        ASSERT_TRUE(userinput::Type(f.FrameEndPlate->EditT, QString::number(joint.ep->t + 1.0)));
    }
    /// Leaves the form with its close button, as the user keeps what the form shows.
    void CloseWithButton()
    {
        ASSERT_TRUE(userinput::Click(form->BtnClose));
        QApplication::processEvents();
        ASSERT_FALSE(form->isVisible());
    }
};

// A joint whose record says "no welds" (as an imported joint's did) while its end
// plate is welded to the beam: the form works with the welds; closed untouched it
// leaves the record as it was, closed after an edit it stores the code that brings the
// welds into the data file.
TEST_F(StoredByTheForm, WeldCodeFollowsTheConnection)
{
    EndPlateRecord();
    ChangeRecord([](TTable& t) { t.FieldByName("cod_w").SetAsInteger(0); });
    Open();
    EXPECT_EQ(joint.Cod_w, 1);
    CloseWithButton();
    TJointData stored;
    ReadRecord(stored);
    EXPECT_EQ(stored.Cod_w, 0);

    Open();
    ThickerPlate();
    CloseWithButton();
    ReadRecord(stored);
    EXPECT_EQ(stored.Cod_w, 1);
    EXPECT_DOUBLE_EQ(stored.ep->afb_w, 8.0);
}

// The distance of the column end, typed for a joint at the column end and greyed out
// when the joint goes back to a continuous column, is not kept: the record holds 0.
TEST_F(StoredByTheForm, ColumnEndDistanceGreyedOutIsNotStored)
{
    EndPlateRecord();
    ChangeRecord([](TTable& t) { t.FieldByName("e_c").SetAsFloat(0.0); });
    Open();
    TFrmInput1& f = *form;
    ASSERT_TRUE(userinput::ChooseTab(f.PageCtrl, f.TabSheetGeneral));
    ASSERT_TRUE(userinput::Choose(f.CoBoxConfig, MainInput("Config3")));
    ASSERT_EQ(joint.Cod_Cfg, 3);
    ASSERT_TRUE(userinput::Type(f.EditEc, "150"));
    EXPECT_DOUBLE_EQ(joint.c->e, 150.0);
    ASSERT_TRUE(userinput::Choose(f.CoBoxConfig, MainInput("Config1")));
    ASSERT_EQ(joint.Cod_Cfg, 1);
    EXPECT_FALSE(f.EditEc->isEnabled());
    CloseWithButton();
    TJointData stored;
    ReadRecord(stored);
    EXPECT_EQ(stored.Cod_Cfg, 1);
    EXPECT_DOUBLE_EQ(stored.c->e, 0.0);
}

// The forces of a load case the moment sign leaves out are hidden: they are stored
// as 0.
TEST_F(StoredByTheForm, ForcesGreyedOutAreNotStored)
{
    EndPlateRecord();  // both signs, forces given
    ChangeRecord([](TTable& t) {
        t.FieldByName("MomentSign").SetAsInteger(1);
        t.FieldByName("flag_force").SetAsBoolean(true);
    });
    Open();
    ThickerPlate();
    CloseWithButton();
    TJointData stored;
    ReadRecord(stored);
    EXPECT_DOUBLE_EQ(stored.Mb1, 211.5);  // the positive case is shown and kept
    EXPECT_DOUBLE_EQ(stored.Mb1neg, 0.0);
    EXPECT_DOUBLE_EQ(stored.Mc2neg, 0.0);
    EXPECT_DOUBLE_EQ(stored.Mb2neg, 0.0);
}

}  // namespace

// A form opened on new records, one case after the other on a joint table of its own,
// the joint's kind chosen and a component page brought to the front as the user does.
#pragma once

#include "inputform_fixture.h"

#include "userinput.h"

#include "shell/input/jointkindrules.h"

#include <QRadioButton>

#include <filesystem>

namespace inputtest {

class KindEntry : public InputForm {
protected:
    TFrmInput1& F() { return *form; }

    /// The next case on a joint table of its own.
    void Fresh()
    {
        TearDown();
        std::filesystem::remove(user.home.file("P.zdf"));
        SetUp();
    }
    /// A new record of a kind the lists do not offer (welded, header plate, fin plate):
    /// its codes stand in the record as an imported joint holds them.
    void NewRecordOfKind(int framing, int cfg, int conn)
    {
        NewRecord();
        jointsamples::handedOverKind(table, framing, cfg, conn);
    }
    /// Simple (1) or moment joint (2), its configuration and its connection.
    void ChooseKind(int framing, int cfg, int conn)
    {
        ASSERT_TRUE(userinput::ChooseTab(F().PageCtrl, F().TabSheetGeneral));
        ASSERT_TRUE(userinput::Click(framing == 1 ? F().RBtnSimple : F().RBtnMoment));
        ASSERT_TRUE(userinput::Choose(
            F().CoBoxConfig, F().CoBoxConfig->itemText(ChoiceIndex(ConfigChoices(framing), cfg))));
        ASSERT_TRUE(userinput::ChooseTab(F().PageCtrl, F().TabSheetConnection));
        ASSERT_TRUE(userinput::Choose(
            F().CoBoxConnec, F().CoBoxConnec->itemText(ChoiceIndex(ConnectionChoices(framing), conn))));
    }
    /// A page of the components in front.
    void ShowSheet(QWidget* sheet)
    {
        ASSERT_TRUE(userinput::ChooseTab(F().PageCtrl, F().TabSheetComponents));
        ASSERT_TRUE(userinput::ChooseTab(F().PgCtrlComp, sheet));
    }
};

}  // namespace inputtest

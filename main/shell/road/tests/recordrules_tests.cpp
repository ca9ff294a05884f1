// The moment library's reader refuses a joint whose bolts sit where no shop can put
// them; the form's check says so before Calculate, by the reader's own rules, naming the
// field as the page labels it and the value that clears it.
#include "roadtest.h"
#include "userinput.h"

#include "calcio/resultstate.h"
#include "shell/checks/frmchkdata.h"
#include "shell/frames/boltdataframe.h"
#include "shell/frames/plateframe.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "shell/road/startup.h"

#include "model/mylib.h"

#include "common/files.h"

#include <QApplication>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

TFrmInput1* formOf(QWidget* w)
{
    auto* form = dynamic_cast<TFrmInput1*>(w);
    EXPECT_NE(form, nullptr) << typeid(*w).name();
    return form;
}

}  // namespace

// The shipped extended end plate (M20 in holes of d0 = 22 mm) handed over; on the end
// plate's page the bolts' edge distance e2 typed 25 mm instead of 50. Eurocode 3 asks
// 1.2 d0 = 26.4 mm of it: the check names the entry and that bound once, in the page's
// words; 26.4 typed, it is clean, Calculate calculates, and the value goes back.
TEST(RecordRules, EdgeDistanceTypedShortIsNamedWithTheBoundThatClearsIt)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    caller.write("joint.dat", roadtest::fileBytes(AppDir + "examples/moment/extended_endplate_ec3.dat"));
    const auto typeE2 = [](const char* value) {
        return [value](QWidget* w) {
            TFrmInput1* form = formOf(w);
            ASSERT_NE(form, nullptr);
            // The form in front, as the user's click on it puts it.
            QApplication::setActiveWindow(form);
            ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, form->TabSheetComponents));
            ASSERT_TRUE(userinput::ChooseTab(form->PgCtrlComp, form->SheetEndPlate));
            ASSERT_TRUE(userinput::TypeInCell(form->FrameEndPlate->FrameBoltData1->StringGrid1, 1, 1, value));
            ASSERT_TRUE(userinput::Click(form->BtnCheckAllData));
        };
    };
    std::string refused, cleared;
    const auto read = [](std::string& report) {
        return [&report](QWidget* w) {
            auto* check = dynamic_cast<TFrmChkData*>(w);
            ASSERT_NE(check, nullptr) << typeid(*w).name();
            report = check->TX->toPlainText().toStdString();
            w->close();
        };
    };
    roadtest::ModalAnswers answers({typeE2("25"), read(refused), typeE2("26.4"), read(cleared),
                                    [](QWidget* w) {
                                        TFrmInput1* form = formOf(w);
                                        ASSERT_NE(form, nullptr);
                                        ASSERT_TRUE(userinput::Click(form->BtnCalc));
                                    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("joint.dat")});
    ASSERT_TRUE(start.Run());
    EXPECT_NE(refused.find("Horizontal e2 < 1.2d0"), std::string::npos) << refused;
    const std::string bound = "Horizontal e2 at least 26.4 mm";
    EXPECT_NE(refused.find(bound), std::string::npos) << refused;
    EXPECT_EQ(refused.find(bound, refused.find(bound) + 1), std::string::npos) << refused;
    EXPECT_EQ(refused.find("record"), std::string::npos) << refused;
    EXPECT_EQ(cleared.find("1.2d0"), std::string::npos) << cleared;
    EXPECT_NE(cleared.find("\t0 " + LangText("CheckData", "Errors")), std::string::npos) << cleared;
    EXPECT_TRUE(ResultsAvailable) << roadtest::fileBytes(zub::findFileNoCase(caller.dir(), "PROTOCOL.OUT"));
    start.Main()->show();
    ASSERT_TRUE(userinput::Click(start.Main()->BtnBackTo));
    EXPECT_NE(roadtest::fileBytes(caller.file("joint.dat")).find("  55     26.40"), std::string::npos);
}

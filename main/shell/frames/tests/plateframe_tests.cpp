// The plate frame and its bolt-group frame bound to the end plate of a sample joint.
#include "shell/frames/plateframe.h"

#include "shell/frames/boltdataframe.h"
#include "framestest.h"
#include "shell/frames/frameedit.h"
#include "shell/frames/jointpaintbox.h"
#include "model/plate.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using jointsamples::Kind;

struct PlateFixture : ::testing::Test {
    framestest::Environment env;
    std::unique_ptr<TJointData> joint = framestest::SampleJoint(Kind::HeaderPlate);
    // 200 x 150 x 10, e 50, M16 8.8: 3 rows down the plate (40, 60, 60, 40), a pair of
    // columns across it (35, 80, 35).
    TPlate& plate = *joint->ep;
    TFramePlate frame;
    std::string status;

    void SetUp() override
    {
        // The input form's redraw: every redraw request repaints the drawing area once.
        auto redraw = [this](TJointComponent*) { frame.PBoxPlate->Redraw(); };
        plate.OnRedraw = redraw;
        plate.Bolts->OnRedraw = redraw;
        frame.FrameBoltData1->OnRedrawJoint = [this] { frame.PBoxPlate->Redraw(); };
        frame.FrameBoltData1->OnStatusText = [this](const std::string& text) { status = text; };
        frame.PBoxPlate->Bind(4, joint.get());
        frame.resize(800, 600);
        frame.show();
        frame.Attach(&plate, 1);
        frame.Refresh();
    }
    /// Paintings of the drawing area once the events of the last action are handled.
    int redraws() const
    {
        QCoreApplication::processEvents();
        return frame.PBoxPlate->PaintCount();
    }
};

TEST_F(PlateFixture, ShowsThePlateAndItsBolts)
{
    EXPECT_EQ(frame.EditH->text(), "200");
    EXPECT_EQ(frame.EditE->text(), "50");
    EXPECT_EQ(frame.CBoxMatCl->currentText(), "S 275");
    EXPECT_FALSE(frame.ChkBoxConstPitches->isEnabled());
    TFrameBoltData& bolts = *frame.FrameBoltData1;
    EXPECT_EQ(bolts.CBoxBoltSize->currentText(), "M16");
    EXPECT_EQ(bolts.CBoxMatBolt->currentText(), "8.8");
    EXPECT_EQ(bolts.EditCols->value(), 2);
    EXPECT_EQ(bolts.EditRows->value(), 3);
    EXPECT_EQ(bolts.StringGrid1->rowCount(), 4);
    EXPECT_EQ(bolts.StringGrid1->item(3, 0)->text(), "e2n");
    EXPECT_EQ(bolts.StringGrid1->item(2, 1)->text(), "80");
    EXPECT_EQ(bolts.StringGrid2->rowCount(), 5);
    EXPECT_EQ(bolts.StringGrid2->item(4, 0)->text(), "e1n");
    EXPECT_EQ(bolts.EditNwash->value(), 2);
}

// A simple joint to BS 5950-1 offers the bolt grades that code calculates, any other
// design code every grade of the table.
TEST_F(PlateFixture, BoltGradesAreThoseTheDesignCodeCalculates)
{
    const auto offered = [this] {
        std::vector<std::string> grades;
        const QComboBox* list = frame.FrameBoltData1->CBoxMatBolt;
        for (int i = 0; i < list->count(); ++i)
            grades.push_back(list->itemText(i).toStdString());
        return grades;
    };
    frame.Attach(&plate, 3);
    frame.Refresh();
    EXPECT_EQ(offered(), (std::vector<std::string>{"4.6", "8.8", "10.9"}));
    EXPECT_EQ(frame.FrameBoltData1->CBoxMatBolt->currentText(), "8.8");
    frame.Attach(&plate, 1);
    frame.Refresh();
    EXPECT_EQ(offered().size(), 8u);
}

TEST_F(PlateFixture, CommittedEditReachesThePlateOnceAndEscapeRestores)
{
    const int before = redraws();
    framestest::TypeInto(frame.EditH, "240");
    EXPECT_DOUBLE_EQ(plate.h, 240.0);
    EXPECT_EQ(redraws(), before + 1);
    framestest::TypeInto(frame.EditT, "99", Qt::Key_Escape);
    EXPECT_EQ(frame.EditT->text(), "10");
    EXPECT_DOUBLE_EQ(plate.t, 10.0);
    // The plate's position may lie above the beam's top edge.
    framestest::TypeInto(frame.EditE, "-15");
    EXPECT_DOUBLE_EQ(plate.e, -15.0);
    EXPECT_EQ(redraws(), before + 2);
}

// Text pasted into a number field (10 kB of letters) became 0 without a word. The field
// refuses it, naming itself, and shows the plate's value again, which the plate keeps;
// a number pasted is taken.
TEST_F(PlateFixture, PastedTextThatIsNoNumberIsRefusedNamingTheField)
{
    const auto paste = [this](const QString& text) {
        QApplication::clipboard()->setText(text);
        frame.EditH->setFocus();
        frame.EditH->selectAll();
        QTest::keySequence(frame.EditH, QKeySequence::Paste);
        QTest::keyClick(frame.EditH, Qt::Key_Return);
    };
    paste(QString(10240, QLatin1Char('x')));
    EXPECT_DOUBLE_EQ(plate.h, 200.0);
    EXPECT_EQ(frame.EditH->text(), "200");
    ASSERT_EQ(env.messages.size(), 1u);
    const std::string& said = env.messages[0].message;
    EXPECT_EQ(said.rfind("Plate Height: the text typed is no number and is not taken: 'xxx", 0), 0u) << said.substr(0, 200);
    EXPECT_NE(said.find("(10240 characters)"), std::string::npos) << said.substr(0, 300);
    EXPECT_LT(said.size(), 400u);

    paste(QStringLiteral("260"));
    EXPECT_DOUBLE_EQ(plate.h, 260.0);
    EXPECT_EQ(env.messages.size(), 1u);
}

// A number of 10000 digits pasted into the thickness showed "0", the plate vanished
// from the drawing and the check named it "inf". A number larger than any the field
// holds is refused as a text that is no number is, naming the field; the plate and the
// field keep their 10 mm. One too small for any double is 0.
TEST_F(PlateFixture, PastedNumberNoFieldHoldsIsRefusedNamingTheField)
{
    for (const QString& text : {QString(10000, QLatin1Char('9')), QStringLiteral("1e999"), QStringLiteral("-1e999")}) {
        SCOPED_TRACE(text.left(12).toStdString());
        env.messages.clear();
        QApplication::clipboard()->setText(text);
        frame.EditT->setFocus();
        frame.EditT->selectAll();
        QTest::keySequence(frame.EditT, QKeySequence::Paste);
        QTest::keyClick(frame.EditT, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(plate.t, 10.0);
        EXPECT_EQ(frame.EditT->text(), "10");
        ASSERT_EQ(env.messages.size(), 1u);
        const std::string& said = env.messages[0].message;
        EXPECT_EQ(said.rfind("Plate Thickness: the number typed is larger than any number the field can hold "
                             "and is not taken: '" + text.left(3).toStdString(), 0),
                  0u)
            << said.substr(0, 200);
        EXPECT_LT(said.size(), 400u);
    }
}

TEST_F(PlateFixture, GradeChoiceNamesThePlatesMaterial)
{
    frame.CBoxMatCl->setCurrentIndex(frame.CBoxMatCl->findText("S 355"));
    emit frame.CBoxMatCl->activated(frame.CBoxMatCl->currentIndex());
    EXPECT_EQ(plate.Material->PartNames[0], "S 355");
    EXPECT_FALSE(frame.BtnUserMatCl->isEnabled());
}

TEST_F(PlateFixture, TypedPitchCompletesTheListAndRedrawsOnce)
{
    TFrameBoltData& bolts = *frame.FrameBoltData1;
    const int before = redraws();
    // Direction 1 runs down the plate, in the vertical grid: 40, 60, 60, 40 on 200.
    QTableWidget* grid = bolts.StringGrid2;
    grid->item(2, 1)->setText("70");  // p1 typed and committed
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[1], 70.0);
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[3], 30.0);  // 200 - 40 - 70 - 60
    EXPECT_EQ(grid->item(4, 1)->text(), "30");
    EXPECT_EQ(redraws(), before + 1);
    EXPECT_EQ(bolts.Rules().EditedRow(), 0);
}

// Text that is no number committed into a pitch cell (a paste) read as a pitch of 0:
// the grid refuses it, naming itself, and shows the pitch held again, which the plate
// keeps.
TEST_F(PlateFixture, PitchTextThatIsNoNumberIsRefusedNamingTheGrid)
{
    TFrameBoltData& bolts = *frame.FrameBoltData1;
    QTableWidget* grid = bolts.StringGrid2;
    const QString held = grid->item(2, 1)->text();
    const double pitch = plate.Bolts->p1[1];
    grid->item(2, 1)->setText(QString(10240, QLatin1Char('x')));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[1], pitch);
    EXPECT_EQ(grid->item(2, 1)->text(), held);
    ASSERT_EQ(env.messages.size(), 1u);
    const std::string& said = env.messages[0].message;
    EXPECT_NE(said.find("the text typed is no number and is not taken: 'xxx"), std::string::npos) << said.substr(0, 200);
    EXPECT_LT(said.size(), 400u);

    // Nor is a pitch of more digits than any number has.
    grid->item(2, 1)->setText(QString(400, QLatin1Char('9')));
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[1], pitch);
    EXPECT_EQ(grid->item(2, 1)->text(), held);
    ASSERT_EQ(env.messages.size(), 2u);
    EXPECT_NE(env.messages[1].message.find("the number typed is larger than any number the field can hold"),
              std::string::npos)
        << env.messages[1].message.substr(0, 200);
}

TEST_F(PlateFixture, CountChangeRepeatsThePitch)
{
    TFrameBoltData& bolts = *frame.FrameBoltData1;
    // Down the plate 40 + 60 + 60 + 40: heightened to 250, the last edge takes the 50 mm.
    framestest::TypeInto(frame.EditH, "250");
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[3], 90.0);
    const int before = redraws();
    bolts.EditRows->stepUp();  // 3 -> 4 rows: 40, 60, 60, 60, 250 - 220
    EXPECT_EQ(plate.Bolts->n1, 4);
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[3], 60.0);
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[4], 30.0);
    EXPECT_EQ(bolts.StringGrid2->rowCount(), 6);
    EXPECT_EQ(redraws(), before + 1);
    // The last edge distance gave way from 90 to 30: said.
    EXPECT_EQ(status, LangFormat("Endplate", "GaveWay", {GridEntryName(gridVertical, 4, 4), "30"}));
    // A fifth row at 60 would end 40 + 4 x 60 = 280 mm from the edge of the 250 mm, and
    // the last edge needs the M16's hole radius, 18 / 2 = 9 more: 289. Refused, said in
    // the status line and a message naming the last edge and the Height that holds it.
    bolts.EditRows->stepUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(plate.Bolts->n1, 4);
    EXPECT_EQ(bolts.EditRows->value(), 4);
    EXPECT_DOUBLE_EQ(plate.Bolts->p1[4], 30.0);
    const std::string height = LangText("Plate", "Height");
    EXPECT_EQ(status, LangFormat("Endplate", "NotTaken",
                                 {LangText("Endplate", "Rows") + " 5", GridEntryName(gridVertical, 5, 5), "9", "289",
                                  height, "250"}) +
                          " " + LangFormat("Endplate", "TypeExtentAtLeast", {height, "289"}));
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].message, status);
    // A count beyond the limits is refused with the status text.
    bolts.CountChanged(gridVertical, 12);
    EXPECT_EQ(status, "Data error (OUT OF RANGE): Min=1 , Max=11");
    EXPECT_EQ(plate.Bolts->n1, 4);
    EXPECT_EQ(bolts.EditRows->value(), 4);
}

// A row added below the one row of a plate takes the least pitch of the code the joint
// is calculated by, the frame's: with M20 (holes 22, washers 37) 2.2 d0 = 48.4, whole
// millimetres up 49, under Eurocode 3; 2.5 d = 50 under BS 5950-1. The last edge takes
// the rest of the 200: 160 - 49 = 111, 160 - 50 = 110.
TEST_F(PlateFixture, ARowAddedBelowOneRowTakesTheLeastPitchOfTheJointsCode)
{
    TFrameBoltData& bolts = *frame.FrameBoltData1;
    for (const auto& [code, pitch] : {std::pair{1, 49.0}, std::pair{3, 50.0}}) {
        SCOPED_TRACE(code);
        plate.Bolts->n1 = 1;
        plate.Bolts->p1 = {40, 160};
        frame.Attach(&plate, code);
        frame.Refresh();
        bolts.CBoxBoltSize->setCurrentIndex(bolts.CBoxBoltSize->findText("M20"));
        emit bolts.CBoxBoltSize->activated(bolts.CBoxBoltSize->currentIndex());
        ASSERT_EQ(plate.Bolts->Bolt.name, "M20");
        bolts.EditRows->stepUp();
        EXPECT_EQ(plate.Bolts->n1, 2);
        EXPECT_DOUBLE_EQ(plate.Bolts->p1[1], pitch);
        EXPECT_DOUBLE_EQ(plate.Bolts->p1[2], 160 - pitch);
    }
}

TEST_F(PlateFixture, BoltOptionsAndWashers)
{
    TFrameBoltData& bolts = *frame.FrameBoltData1;
    bolts.ChkBoxPrestressed->click();
    EXPECT_TRUE(plate.Bolts->Bolt.Prestressed);
    const int before = redraws();
    bolts.EditNwash->setValue(1);
    EXPECT_EQ(plate.Bolts->Bolt.Washers, 1);
    EXPECT_EQ(redraws(), before + 1);
    bolts.CBoxBoltSize->setCurrentIndex(bolts.CBoxBoltSize->findText("M20"));
    emit bolts.CBoxBoltSize->activated(bolts.CBoxBoltSize->currentIndex());
    EXPECT_EQ(plate.Bolts->Bolt.name, "M20");
    EXPECT_DOUBLE_EQ(plate.Bolts->Bolt.d, 20.0);
}

}  // namespace

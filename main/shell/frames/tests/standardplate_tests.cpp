// The standard-plate catalogue and dialog: the records of one connection and beam,
// loading the chosen plate, and Cancel.
#include "shell/frames/frmload.h"

#include "framestest.h"
#include "model/boltdata.h"
#include "drawing/drawslots.h"
#include "model/member.h"
#include "model/material.h"
#include "model/plate.h"

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace {

using jointsamples::Kind;

// Matching filters the catalogue by connection code, profile family and size. Connection 11 with
// IPE 300 gives two records and 13 gives one. A different size or connection code gives none. The
// catalogue file must open from AppDir first.
TEST(StandardPlates, RecordsOfTheConnectionAndBeam)
{
    framestest::Environment env;
    TStandardPlates catalogue;
    ASSERT_TRUE(catalogue.Open(AppDir + "DSTV.dbf"));
    const auto headers = catalogue.Matching(11, "IPE", "300");
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].id, "HP-IPE300-3");
    EXPECT_EQ(catalogue.Matching(13, "IPE", "300").size(), 1u);
    EXPECT_TRUE(catalogue.Matching(11, "IPE", "330").empty());
    EXPECT_TRUE(catalogue.Matching(12, "IPE", "300").empty());
}

TEST(StandardPlates, DialogLoadsTheChosenPlate)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::FinPlate);  // IPE 300, connection 13
    TPlate& plate = *joint->fp;
    plate.CodConn = 13;
    const int slot = CurrentDrawSlot;
    // The dialog runs modally inside LoadStandardPlate, so the checks are queued on a zero-delay
    // timer that fires once the modal loop runs. While the dialog is open it previews in draw slot
    // 2, and accept() hands control back.
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<TFrmLoad*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->DBGrid->rowCount(), 1);
        EXPECT_TRUE(d->BtnLoad->isEnabled());
        EXPECT_EQ(d->StatusBar->currentMessage(), "1 standard plate found");
        EXPECT_EQ(CurrentDrawSlot, 2);
        EXPECT_DOUBLE_EQ(d->Preview().fp->h, 230.0);
        d->accept();
    });
    // After OK the plate takes the chosen record's height, thickness, bolt pattern and grades, and
    // the draw slot used before the dialog is current again.
    EXPECT_TRUE(LoadStandardPlate(plate, joint->b.get()));
    EXPECT_EQ(CurrentDrawSlot, slot);
    EXPECT_DOUBLE_EQ(plate.h, 230.0);
    EXPECT_DOUBLE_EQ(plate.t, 10.0);
    EXPECT_EQ(plate.Bolts->n2, 3);
    EXPECT_DOUBLE_EQ(plate.Bolts->p2[1], 75.0);
    EXPECT_EQ(plate.Bolts->Grade().PartNames[0], "8.8");
    EXPECT_EQ(plate.Material->PartNames[0], "S 275");
}

TEST(StandardPlates, NoRecordsDisableLoadingAndCancelChangesNothing)
{
    framestest::Environment env;
    auto joint = framestest::SampleJoint(Kind::HeaderPlate);  // a user section: no catalogue plates
    TPlate& plate = *joint->ep;
    plate.CodConn = 11;
    // With no matching record the load button stays disabled. reject() makes LoadStandardPlate
    // return false, and the plate keeps its 200 mm height.
    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<TFrmLoad*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->DBGrid->rowCount(), 0);
        EXPECT_FALSE(d->BtnLoad->isEnabled());
        EXPECT_EQ(d->StatusBar->currentMessage(), "No standard plate found");
        d->reject();
    });
    EXPECT_FALSE(LoadStandardPlate(plate, joint->b.get()));
    EXPECT_DOUBLE_EQ(plate.h, 200.0);
}

}  // namespace

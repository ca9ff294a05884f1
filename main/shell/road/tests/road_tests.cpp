// The whole road once, as an engineer walks it: the program started with the
// disclaimer's switch, a project made, a joint added and entered in the input form,
// calculated by the real library; the results in the result box and the curves, the
// note at each output level, the summary sheet printed by the real printing library.
#include "shell/road/startup.h"

#include "roadtest.h"

#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "calcio/windows/frmresults.h"
#include "shell/input/input_forces.h"
#include "shell/projman/projectops.h"
#include "ui/qonchoices.h"
#include "ui/qonedits.h"

#include "calcio/curvestore.h"
#include "calcio/resultbox.h"
#include "calcio/resultstate.h"

#include "common/files.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStatusBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

/// The text of a PDF file, as pdftotext reads it.
QString pdfText(const std::string& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The value of record `record` of a moment data file (columns 6 to 14).
double recordValue(const std::string& path, int record)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    for (const std::string& line : zub::splitLines(bytes))
        if (!line.empty() && line[0] != '*' && StrToIntSafe(line.substr(0, 4)) == record)
            return StrToFloatSafe(line.size() > 5 ? line.substr(5, 9) : "");
    return -1.0;
}

}  // namespace

TEST(Road, StartEnterCalculatePrint)
{
    roadtest::Environment env;
    env.settings();
    TStartUp start({"/AGREE_DISCLAIMER"});
    ASSERT_TRUE(start.Run());
    TFrmMain& main = *start.Main();
    main.show();

    ASSERT_TRUE(roadtest::AddRoadProject(start.CurrentJoint()));
    main.ClearResultDisplay();
    ASSERT_TRUE(main.BtnInput->isEnabled());

    // The form: the beam's moment typed on the forces page, then calculate.
    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr) << typeid(*w).name();
        form->PageCtrl->setCurrentWidget(form->TabSheetForces);
        // Forces are typed only once the page says they are given.
        TCheckBoxQon* given = form->PageForcesMoment->ChkBoxForces;
        if (!given->isChecked())
            given->click();
        TRealEditQon* mb1 = form->PageForcesMoment->Pos.Mb1;
        ASSERT_TRUE(mb1->isEnabled());
        mb1->setFocus();
        mb1->selectAll();
        QTest::keyClicks(mb1, QStringLiteral("120"));
        QTest::keyClick(mb1, Qt::Key_Return);
        form->BtnCalc->click();
    }});
    main.BtnInput->click();
    EXPECT_TRUE(answers.Saw("TFrmInput1"));
    EXPECT_EQ(answers.Seen().size(), 1u);
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
    EXPECT_DOUBLE_EQ(recordValue(zub::findFileNoCase(WorkDir, "Input.dat"), 156), 120.0);
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_DOUBLE_EQ(start.CurrentJoint().Mb1, 120.0);

    // The result box and the curves.
    QImage box(800, 800, QImage::Format_RGB32);
    QPainter p(&box);
    const QSize size = DrawResultBox(p, main.font(), start.CurrentJoint(), Qt::white);
    p.end();
    EXPECT_GT(size.height(), 100);
    EXPECT_GT(CurveStore().Count(TCurveStore::kBiLinear), 1);

    // The note at each output level, longer with each level.
    {
        TFrmResults results;
        results.show();
        QAction* levels[] = {results.OutputLevel1, results.OutputLevel2, results.OutputLevel3,
                             results.OutputLevel4};
        int previous = 0;
        for (QAction* level : levels) {
            level->trigger();
            const int blocks = results.TXView->document()->blockCount();
            EXPECT_GT(blocks, previous);
            previous = blocks;
        }
        EXPECT_TRUE(results.TXView->toPlainText().contains(QStringLiteral("IPE 360")));
    }

    // The summary sheet, printed by the printing library into a PDF file.
    const std::string pdf = env.home.file("summary.pdf");
    setenv("ZUB_PRINT_FILE", pdf.c_str(), 1);
    main.DoPrint->trigger();
    unsetenv("ZUB_PRINT_FILE");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("IPE 360"))) << text.toStdString();
    // The sheet's header names the joint by its name, not its ID.
    ASSERT_FALSE(start.CurrentJoint().Joint_Nam.empty());
    EXPECT_TRUE(text.contains(QString::fromStdString(start.CurrentJoint().Joint_Nam)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("positive moment"))) << text.toStdString();
    EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
}

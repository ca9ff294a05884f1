// The curves window on the results of an example joint calculated by the real moment
// library: the diagram as drawn (against its reference picture), the curves chosen in
// the View menu, the zoom to a dragged band and back, the scale window with its
// refusals, the data window listing the points of the result file, printing and saving.
#include "calcio/windows/frmcurdata.h"
#include "calcio/windows/frmcurscale.h"
#include "calcio/windows/frmcurves.h"
#include "momentexample.h"
#include "shelltest.h"

#include "germantexts.h"
#include "keywalk.h"
#include "pdfcheck.h"
#include "picturetest.h"

#include "calcio/curveaxes.h"
#include "calcio/tests/chartlabels.h"
#include "calcio/curvedraw.h"
#include "calcio/curvestore.h"
#include "calcio/pixels.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"

#include "model/jointdata.h"
#include "model/project.h"
#include "ui/screenlanguage.h"
#include "model/mylib.h"
#include "model/wintext.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/tests/foreignentry.h"

#include <iostream>
#include <optional>

#include <QAction>
#include <QBuffer>
#include <QChartView>
#include <QFontMetrics>
#include <QPainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <filesystem>

namespace {

/// The results of "both_signs_ec3.dat" under design procedure 3 (all three curves) in
/// a scratch working directory, read as the main window reads them; the current joint
/// a moment joint of that procedure.
struct CurvesFixture : ::testing::Test {
    shelltest::UserFolders user;
    shelltest::TempFolder work;
    TJointData joint;
    bool calculated = false;

    void SetUp() override
    {
        std::filesystem::create_directories(user.home.path / "runtime");
        chmod(user.home.file("runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", user.home.file("runtime").c_str(), 1);
        WorkDir = work.dir();
        SetProgramLanguage("UK");
        CurveStore().ClearAll();
        MomentView = kPositiveMoment;
        CurveKind = kCurveNone;
        CurveChoice = {};
        MultipleCurveView = false;
        joint.Joint_ID = "J7";
        joint.Framing = 2;
        joint.DesignProc = 3;
        ResultSource() = {};
        ResultSource().CurrentJoint = &joint;
        calculated = calciotest::CalculateMomentExample(
            work.dir(), "both_signs_ec3.dat", {{"DESIGNPROC", "3"}, {"WELDDESIGN", "2"}});
        if (calculated)
            calculated = ReadResultCurves(kPositiveMoment, true);
        ResultsAvailable = calculated;
    }
    void TearDown() override
    {
        ResultsAvailable = false;
        ResultSource() = {};
        CurveChoice = {};
        SetProgramLanguage("none-open");
    }

    /// The window at a fixed size, shown.
    static void show(TfrmCurves& w)
    {
        w.resize(600, 400);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.resize(600, 400);
        QApplication::processEvents();
    }

    /// The points of series tag `tag` as the result file writes them: the rotation and
    /// moment texts of every line of that tag without asterisks.
    std::vector<std::pair<std::string, std::string>> filePoints(char tag) const
    {
        std::string bytes;
        zub::readFileBytes(zub::findFileNoCase(work.dir(), "results1.out"), bytes);
        std::vector<std::pair<std::string, std::string>> points;
        for (const std::string& line : zub::splitLines(bytes)) {
            if (line.empty() || line[0] != tag || line.find('*') != std::string::npos)
                continue;
            std::istringstream fields(line.substr(1));
            std::string x, y;
            fields >> x >> y;
            points.emplace_back(x, y);
        }
        return points;
    }
};

using picturetest::countColour;
using picturetest::matchesReference;

const QColor kGreen(0, 128, 0), kBlue(0, 0, 255), kRed(255, 0, 0);

}  // namespace

// The axes of the curves window carry the texts of the main window's chart, in the
// program's language: the rotation "Verdrehung phi [rad]" in German, as the chart
// beside the drawing says, not a fixed English "Phi [rad]".
TEST_F(CurvesFixture, AxisTitlesOfTheMainWindowsChartInTheProgramsLanguage)
{
    ASSERT_TRUE(calculated) << "the example did not calculate";
    const struct {
        const char* code;
        const char* rotation;
    } languages[] = {{"UK", "phi [rad]"}, {"DE", "Verdrehung phi [rad]"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(SetProgramLanguage(l.code));
        TfrmCurves w;
        show(w);
        // What the axes box paints, as the texts an SVG file keeps of it.
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(w.PaintBox1->size());
        generator.setViewBox(QRect(QPoint(0, 0), w.PaintBox1->size()));
        {
            QPainter painter(&generator);
            w.PaintBox1->render(&painter);
        }
        QStringList texts;
        static const QRegularExpression text(QStringLiteral(R"(<text[^>]*>([^<]*)</text>)"));
        for (auto m = text.globalMatch(QString::fromUtf8(svg.data())); m.hasNext();)
            texts << m.next().captured(1).trimmed();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(l.rotation))) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts.contains(FromWin1252(LangText("Results", "ChartRotation"))));
        EXPECT_TRUE(texts.contains(QStringLiteral("M [kNm]"))) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("Phi [rad]")));
    }
}

// The bi-linear curve with its strength bounds (rigid magenta, pinned red), axes and
// labels, as the reference shows them, the rotation axis fitting the curves; the View
// menu's marks add and remove the tri-linear and non-linear curves, and the main
// window is told of each change.
TEST_F(CurvesFixture, DiagramShowsTheMarkedCurvesOfTheResults)
{
    ASSERT_TRUE(calculated) << "the example did not calculate";
    ASSERT_GT(CurveStore().Count(TCurveStore::kBiLinear), 1);
    ASSERT_GT(CurveStore().Count(TCurveStore::kTriLinear), 1);
    ASSERT_GT(CurveStore().Count(TCurveStore::kNonLinear), 1);
    TfrmCurves w;
    int told = 0;
    w.OnCurvesChanged = [&told] { ++told; };
    show(w);
    EXPECT_TRUE(w.bilinearcurve1->isChecked());
    EXPECT_FALSE(w.trilinearcurve1->isChecked());
    EXPECT_TRUE(w.PaintBox1->isVisible());
    EXPECT_EQ(w.PaintBox2->parentWidget(), w.PaintBox1);
    // The axes cover the curves read: from 0 and beyond the largest moment.
    double maxM = 0.0;
    for (int i = 1; i <= CurveStore().Count(TCurveStore::kBiLinear); ++i)
        maxM = std::max(maxM, CurveStore().Point(TCurveStore::kBiLinear, i).Y);
    EXPECT_LE(CurveAxes()(2).AxisMin, 0.0);
    EXPECT_GE(CurveAxes()(2).AxisMax, maxM);
    // The rotation axis ends where the curves do, not where a boundary line does.
    double minPhi = 1e100, maxPhi = -1e100;
    for (int s : {TCurveStore::kBiLinear, TCurveStore::kTriLinear, TCurveStore::kNonLinear})
        for (int i = 1; i <= CurveStore().Count(s); ++i) {
            minPhi = std::min(minPhi, CurveStore().Point(s, i).X);
            maxPhi = std::max(maxPhi, CurveStore().Point(s, i).X);
        }
    EXPECT_DOUBLE_EQ(CurveAxes()(1).AxisMax, NiceAxisRange(minPhi, maxPhi).AxisMax);

    EXPECT_TRUE(matchesReference(w.PaintBox1->grab().toImage(), "curves-bilinear.png"));
    QImage inner = w.PaintBox2->grab().toImage();
    EXPECT_GT(countColour(inner, kGreen), 100);
    EXPECT_EQ(countColour(inner, kBlue), 0);

    // Each mark chooses its curve; the bi-linear one can be taken away.
    w.trilinearcurve1->trigger();
    w.nonlinearcurve1->trigger();
    w.bilinearcurve1->trigger();
    EXPECT_FALSE(CurveChoice.BiLinear);
    EXPECT_TRUE(CurveChoice.TriLinear);
    EXPECT_TRUE(CurveChoice.NonLinear);
    EXPECT_EQ(told, 3);
    inner = w.PaintBox2->grab().toImage();
    EXPECT_EQ(countColour(inner, kGreen, 20), 0);
    EXPECT_GT(countColour(inner, kBlue), 100);
    EXPECT_GT(countColour(inner, kRed), 100);

    // The main window's curve buttons set the marks back.
    CurveChoice = {true, false, false};
    w.SyncCurveChoice();
    EXPECT_TRUE(w.bilinearcurve1->isChecked());
    EXPECT_FALSE(w.nonlinearcurve1->isChecked());
    EXPECT_TRUE(user.messages.empty());
}

// Every line drawn has a legend entry in its own colour, width and dash, named as the
// curve it is: each curve with its two boundaries, a pair two curves share once, and
// two pairs on one diagram named after their curves. The multiple-curve view draws the
// curves alone.
TEST_F(CurvesFixture, LegendNamesEveryLineInItsColourAndDash)
{
    ASSERT_TRUE(calculated);
    // The boundaries in the main window's colours: rigid magenta, pinned red.
    const QColor rigid(128, 0, 128), pinned(255, 0, 0);
    struct Entry {
        int series;
        QColor colour;
        int width;
        Qt::PenStyle style;
        const char* text;
    };
    const struct Case {
        int designProc;
        TCurveChoice choice;
        bool multiple;
        std::vector<Entry> entries;
    } cases[] = {
        {1, {true, false, false}, false,
         {{1, kGreen, 2, Qt::SolidLine, "joint"}, {4, rigid, 1, Qt::DashLine, "rigid bound"},
          {5, pinned, 1, Qt::DashLine, "pinned bound"}}},
        {2, {true, false, false}, false,
         {{1, kGreen, 2, Qt::SolidLine, "joint"}, {6, rigid, 1, Qt::DashLine, "rigid bound"},
          {7, pinned, 1, Qt::DashLine, "pinned bound"}}},
        {3, {false, true, true}, false,
         {{2, kBlue, 2, Qt::SolidLine, "tri-linear curve"}, {4, rigid, 1, Qt::DashLine, "rigid bound"},
          {5, pinned, 1, Qt::DashLine, "pinned bound"}, {3, kRed, 2, Qt::SolidLine, "non-linear curve"}}},
        {3, {true, true, false}, false,
         {{1, kGreen, 2, Qt::SolidLine, "bi-linear curve"},
          {6, rigid, 1, Qt::DashLine, "rigid bound (bi-linear curve)"},
          {7, pinned, 1, Qt::DashLine, "pinned bound (bi-linear curve)"},
          {2, kBlue, 2, Qt::SolidLine, "tri-linear curve"},
          {4, rigid, 1, Qt::DashDotLine, "rigid bound (tri-linear curve)"},
          {5, pinned, 1, Qt::DashDotLine, "pinned bound (tri-linear curve)"}}},
        {3, {true, false, true}, true,
         {{1, kGreen, 2, Qt::SolidLine, "bi-linear curve"}, {3, kRed, 2, Qt::SolidLine, "non-linear curve"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.designProc) + (c.multiple ? " multiple" : ""));
        CurveChoice = c.choice;
        MultipleCurveView = c.multiple;
        const std::vector<TCurveLine> lines = CurveLines(c.designProc);
        ASSERT_EQ(lines.size(), c.entries.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].Series, c.entries[i].series) << i;
            EXPECT_EQ(lines[i].Colour, c.entries[i].colour) << i;
            EXPECT_EQ(lines[i].Width, c.entries[i].width) << i;
            EXPECT_EQ(lines[i].Style, c.entries[i].style) << i;
            EXPECT_EQ(lines[i].Text, c.entries[i].text) << i;
        }
    }
    MultipleCurveView = false;

    // The three curves with both pairs of boundaries, as the window shows them: the
    // legend in a corner where it hides no line (the reference was looked at).
    CurveChoice = {true, true, true};
    TfrmCurves w;
    show(w);
    w.SyncCurveChoice();
    QApplication::processEvents();
    EXPECT_TRUE(matchesReference(w.PaintBox1->grab().toImage(), "curves-three-legend.png"));
    QImage box(w.PaintBox2->size(), QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter p(&box);
    p.setFont(w.PaintBox2->font());
    const QRect legend = DrawCurveLegend(p, box.size(), CurveAxes(), CurveLines(3));
    p.end();
    // Whole inside the diagram, never cut at its edge.
    EXPECT_FALSE(legend.isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), box.size()).contains(legend));
}

// Under design procedures 1 and 2 the curve follows the procedure: the three marks are
// not offered. The interaction view shows the result chart instead of the diagram.
TEST_F(CurvesFixture, CommandsFollowTheProcedureAndTheView)
{
    ASSERT_TRUE(calculated);
    const struct {
        int designProc, view;
        bool zoomMode;
        bool curveItems, zoom, complete, diagram;
    } rows[] = {
        {3, kPositiveMoment, false, true, true, false, true},
        {3, kNegativeMoment, true, true, true, true, true},
        {1, kPositiveMoment, false, false, true, false, true},
        {2, kNegativeMoment, false, false, true, false, true},
        {3, kInteraction, true, false, false, false, false},
    };
    for (const auto& r : rows) {
        const TCurvesCommands c = CurvesCommands(r.designProc, r.view, r.zoomMode);
        EXPECT_EQ(c.CurveItems, r.curveItems) << r.designProc << " " << r.view;
        EXPECT_EQ(c.Zoom, r.zoom) << r.designProc << " " << r.view;
        EXPECT_EQ(c.CompleteCurve, r.complete) << r.designProc << " " << r.view;
        EXPECT_EQ(c.Diagram, r.diagram) << r.designProc << " " << r.view;
        EXPECT_EQ(c.Scale, r.diagram);
    }

    joint.DesignProc = 1;
    TfrmCurves w;
    show(w);
    EXPECT_FALSE(w.trilinearcurve1->isEnabled());
    EXPECT_FALSE(w.completecurve1->isEnabled());
    // The greyed curve items say why, in their hints and in the status bar.
    for (QAction* a : {w.bilinearcurve1, w.trilinearcurve1, w.nonlinearcurve1}) {
        EXPECT_EQ(a->toolTip().toStdString(),
                  "Curves are chosen under design procedure 3 only: procedures 1 and 2 give the bi-linear curve alone.");
        EXPECT_EQ(a->statusTip(), a->toolTip());
        // Named as one word, as the curves' legend names them.
        EXPECT_FALSE(a->text().contains(QStringLiteral(" - "))) << a->text().toStdString();
    }
    EXPECT_TRUE(w.View1->toolTipsVisible());
    w.close();
    joint.DesignProc = 3;
    show(w);
    EXPECT_TRUE(w.trilinearcurve1->isEnabled());
    EXPECT_TRUE(w.trilinearcurve1->statusTip().isEmpty());
    w.close();

    joint.DesignProc = 3;
    MomentView = kInteraction;
    ASSERT_TRUE(calciotest::CalculateMomentExample(work.dir(), "interaction_ec3.dat"));
    ASSERT_TRUE(ReadResultCurves(kInteraction, true));
    show(w);
    ASSERT_NE(w.MPhiChart1, nullptr);
    EXPECT_TRUE(w.MPhiChart1->isVisible());
    EXPECT_FALSE(w.PaintBox1->isVisible());
    EXPECT_FALSE(w.Zoom1->isEnabled());
    EXPECT_FALSE(w.Scale1->isEnabled());
    // The window is titled for what it shows: no moment-rotation curve here.
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("M-N interaction"))) << w.windowTitle().toStdString();
    EXPECT_FALSE(w.windowTitle().contains(QStringLiteral("M-phi"))) << w.windowTitle().toStdString();
    // As large as it opens and as small as it goes, every tick label of the chart whole.
    QApplication::processEvents();
    EXPECT_EQ(chartlabels::Joined(chartlabels::TickLabelFaults(w.MPhiChart1)), "");
    w.resize(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(chartlabels::Joined(chartlabels::TickLabelFaults(w.MPhiChart1)), "")
        << w.MPhiChart1->width() << " x " << w.MPhiChart1->height();
    // Back to a moment view: the chart goes, the diagram comes back.
    MomentView = kPositiveMoment;
    ASSERT_TRUE(ReadResultCurves(kPositiveMoment, true));
    EXPECT_EQ(w.MPhiChart1, nullptr);
    EXPECT_TRUE(w.PaintBox1->isVisible());
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("M-phi"))) << w.windowTitle().toStdString();
}

// A band dragged over the diagram in zoom mode becomes the axes' range (widened to the
// box's proportions); "complete curve" brings the ranges before the zoom back.
TEST_F(CurvesFixture, ZoomToADraggedBandAndBack)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    show(w);
    const TCurveAxes before = CurveAxes();
    EXPECT_FALSE(w.completecurve1->isEnabled());
    // Outside zoom mode a drag changes nothing.
    QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(CurveAxes()(1).AxisMax, before(1).AxisMax);

    w.Zoom1->trigger();
    EXPECT_TRUE(w.completecurve1->isEnabled());
    const int W = w.PaintBox2->width(), H = w.PaintBox2->height();
    // The band from next to the top-left corner (QTest takes (0, 0) as the middle) to
    // the middle of the box.
    const QPoint end(W / 2, H / 2);
    QTest::mousePress(w.PaintBox2, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(w.PaintBox2, end);
    QTest::mouseRelease(w.PaintBox2, Qt::LeftButton, {}, end);
    // phi = phi_min + x / W x span, M = M_max - y / H x span at the band's corners,
    // within two pixels of the widening to the box's proportions.
    const double spanPhi = before(1).AxisMax - before(1).AxisMin;
    const double spanM = before(2).AxisMax - before(2).AxisMin;
    EXPECT_NEAR(CurveAxes()(1).AxisMin, before(1).AxisMin + spanPhi / W, 1e-12);
    EXPECT_NEAR(CurveAxes()(1).AxisMax, before(1).AxisMin + 0.5 * spanPhi, 2.0 * spanPhi / W);
    EXPECT_NEAR(CurveAxes()(2).AxisMax, before(2).AxisMax - spanM / H, 1e-9);
    EXPECT_NEAR(CurveAxes()(2).AxisMin, before(2).AxisMax - 0.5 * spanM, 2.0 * spanM / H);

    // A second zoom keeps the ranges of the first start; "complete curve" restores them.
    w.Zoom1->trigger();
    w.completecurve1->trigger();
    EXPECT_EQ(CurveAxes()(1).AxisMax, before(1).AxisMax);
    EXPECT_EQ(CurveAxes()(2).AxisMin, before(2).AxisMin);
    EXPECT_EQ(CurveAxes()(2).TickCount, before(2).TickCount);
    EXPECT_FALSE(w.completecurve1->isEnabled());
}

// The scale window shows the axes, refuses a text that is not a number and a step of 0
// (the edit keeps the focus, the axes stay, the message says why), and "back to given
// scale" restores the ranges that cover the curves.
TEST_F(CurvesFixture, ScaleWindowSetsTheAxes)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    int told = 0;
    w.OnCurvesChanged = [&told] { ++told; };
    show(w);
    const TCurveAxes given = CurveAxes();
    w.Scale1->trigger();
    TfrmCurScale& s = *w.CurScale;
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(s.StepXEdit->text().toStdString(), zub::formatFixed(given(1).AxisStep, 3));
    EXPECT_EQ(s.MaxValYEdit->text().toStdString(), zub::formatFixed(given(2).AxisMax, 1));

    s.MinValXEdit->setText("0");
    s.MaxValXEdit->setText("0.02");
    s.StepXEdit->setText("0");
    s.MinValYEdit->setText("0");
    s.MaxValYEdit->setText("300");
    s.StepYEdit->setText("fifty");
    QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_EQ(user.messages[0].message, "Moment [kNm], Step: 'fifty' is not a number.");
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.focusWidget(), s.StepYEdit);
    EXPECT_EQ(CurveAxes()(2).AxisStep, given(2).AxisStep);
    EXPECT_EQ(told, 0);

    // A rotation step of 0 is refused, not quietly made the least.
    s.StepYEdit->setText("50");
    QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(user.messages[1].message,
              "phi [rad], Step: the step must be at least 0.000001 rad: the labels show no finer one.");
    EXPECT_EQ(s.focusWidget(), s.StepXEdit);
    EXPECT_EQ(told, 0);

    s.StepXEdit->setText("0.001");
    QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(told, 1);
    EXPECT_DOUBLE_EQ(CurveAxes()(1).AxisMax, 0.02);
    EXPECT_DOUBLE_EQ(CurveAxes()(1).AxisStep, 0.001);
    EXPECT_DOUBLE_EQ(CurveAxes()(2).AxisStep, 50.0);
    EXPECT_EQ(CurveAxes()(2).TickCount, 7);  // 0, 50, ..., 300

    // Cancel keeps the axes; back to the given scale restores the covering ranges.
    w.Scale1->trigger();
    s.MaxValYEdit->setText("999");
    QTest::mouseClick(s.ButtonCancel, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(CurveAxes()(2).AxisMax, 300.0);
    w.Scale1->trigger();
    EXPECT_EQ(s.MaxValYEdit->text(), QStringLiteral("300.0"));
    QTest::mouseClick(s.ButtonOK2, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(CurveAxes()(1).AxisMax, given(1).AxisMax);
    EXPECT_DOUBLE_EQ(CurveAxes()(2).AxisStep, given(2).AxisStep);
    EXPECT_EQ(told, 2);
}

// Keys of the curves window and its scale window: the scale window's two "OK"
// buttons both had Alt+O, which clicked neither; each has a letter of its own now and
// clicks its button. Escape closes the curves window as it closes the results and the
// protocol, and so does Ctrl+W.
TEST_F(CurvesFixture, EachCommandByKeyboard)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    show(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const TCurveAxes given = CurveAxes();
    TfrmCurScale& s = *w.CurScale;
    // The focus put into each window as a window manager puts it at a click.
    const auto scaleWindow = [&] {
        w.Scale1->trigger();
        QApplication::setActiveWindow(&s);
        if (!QTest::qWaitForWindowActive(&s))
            return false;
        s.MinValXEdit->setFocus(Qt::ActiveWindowFocusReason);
        return QApplication::focusWidget() == s.MinValXEdit;
    };
    ASSERT_TRUE(scaleWindow());
    const QChar apply = keywalk::Letter(s.ButtonOk1->text()), back = keywalk::Letter(s.ButtonOK2->text());
    ASSERT_FALSE(apply.isNull());
    ASSERT_FALSE(back.isNull());
    EXPECT_NE(apply, back) << s.ButtonOK2->text().toStdString();
    const std::vector<std::string> twice = keywalk::LettersTwice(&s);
    EXPECT_TRUE(twice.empty()) << twice.front();
    const auto letterKey = [](QChar l) { return static_cast<Qt::Key>(Qt::Key_A + (l.unicode() - 'a')); };

    s.MaxValYEdit->setText("300");
    const std::string focus = keywalk::Focused();
    keywalk::Press(letterKey(apply), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&s] { return !s.isVisible(); }, 1000))
        << "Alt+" << QString(apply).toStdString() << " from " << focus << ", now " << keywalk::Focused();
    EXPECT_DOUBLE_EQ(CurveAxes()(2).AxisMax, 300.0);
    ASSERT_TRUE(scaleWindow());
    keywalk::Press(letterKey(back), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&s] { return !s.isVisible(); }, 1000)) << "Alt+" << QString(back).toStdString();
    EXPECT_DOUBLE_EQ(CurveAxes()(2).AxisMax, given(2).AxisMax);

    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } closing[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier},
                   {"the system's close key", QKeySequence(QKeySequence::Close)[0].key(),
                    QKeySequence(QKeySequence::Close)[0].keyboardModifiers()}};
    for (const auto& c : closing) {
        SCOPED_TRACE(c.name);
        show(w);
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.BtnClose->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w.BtnClose);
        keywalk::Press(c.key, c.modifiers);
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_TRUE(user.messages.empty());
}

// The data window lists every point of the three curves with the rotation and moment
// as the result file writes them (8 and 4 decimals).
TEST_F(CurvesFixture, DataWindowListsThePointsOfTheResultFile)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    show(w);
    w.Mphidata1->trigger();
    ASSERT_TRUE(w.CurData->isVisible());
    const std::pair<QPlainTextEdit*, char> memos[] = {
        {w.CurData->bimemo, '1'}, {w.CurData->trimemo, '2'}, {w.CurData->nonmemo, '3'}};
    for (const auto& [memo, tag] : memos) {
        const auto points = filePoints(tag);
        const QStringList lines = memo->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), static_cast<int>(points.size())) << tag;
        ASSERT_GT(points.size(), 1u);
        for (size_t i = 0; i < points.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(lines[static_cast<int>(i)].toStdString(),
                      " x" + n + ": " + points[i].first + "      y" + n + ": " + points[i].second)
                << tag;
        }
    }
    QTest::mouseClick(w.CurData->Button1, Qt::LeftButton);
    EXPECT_FALSE(w.CurData->isVisible());
}

// The diagram printed on a landscape page and saved as an SVG picture under the
// joint's ID in the working directory; a cancelled save writes nothing.
TEST_F(CurvesFixture, PrintAndSaveTheDiagram)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    show(w);
    const std::string pdf = work.file("curves.pdf");
    w.AskPrinter = [&pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    };
    // The printed diagram says whose it is: the project and the joint.
    Project().SetTitle1("Hall Nord");
    joint.Joint_Nam = "Eaves west";
    w.Print1->trigger();
    const pdfcheck::Document doc = pdfcheck::Read(pdf);
    EXPECT_EQ(doc.pages, 1);
    EXPECT_GT(doc.pageWidth, doc.pageHeight);
    for (const char* word : {"Project:", "Hall", "Nord", "Eaves", "west", "(J7)"})
        EXPECT_FALSE(doc.find(QString::fromLatin1(word)).empty()) << word;
    // The rotation axis is titled as on the screen, word by word.
    for (const QString& word : FromWin1252(LangText("Results", "ChartRotation")).split(QLatin1Char(' ')))
        EXPECT_FALSE(doc.find(word).empty()) << word.toStdString();
    const QImage page = pdfcheck::Render(pdf, 1, 50, work.file("page"));
    EXPECT_GT(countColour(page, kGreen), 50);

    QString offered;
    w.AskSaveFile = [&offered](QWidget*, const QString& suggested) {
        offered = suggested;
        return QString();
    };
    w.Save1->trigger();
    EXPECT_EQ(offered.toStdString(), work.dir() + "J7.svg");
    EXPECT_FALSE(std::filesystem::exists(work.file("J7.svg")));
    w.AskSaveFile = [](QWidget*, const QString& suggested) { return suggested; };
    w.Save1->trigger();
    QSvgRenderer svg(QString::fromStdString(work.file("J7.svg")));
    ASSERT_TRUE(svg.isValid());
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    svg.render(&p, QRectF(0, 0, 400, 300));
    p.end();
    EXPECT_GT(countColour(picture, kGreen), 30);
    EXPECT_TRUE(user.messages.empty());
}

// The picture saved to a name the user chose replaces only a regular file there: a
// device node, a FIFO or a folder stays as it is and the message names it; a link is
// the user's own and is written through, into the file it points to, and stays a link.
TEST_F(CurvesFixture, SavedPictureReplacesOnlyAFile)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    show(w);
    const std::string path = work.file("picture.svg");
    const std::string outside = work.file("elsewhere/mine.svg");
    w.AskSaveFile = [&path](QWidget*, const QString&) { return QString::fromStdString(path); };
    for (const zubtest::Foreign kind : zubtest::kForeignKinds) {
        SCOPED_TRACE(zubtest::foreignName(kind));
        std::filesystem::create_directories(work.file("elsewhere"));
        std::optional<zubtest::ForeignEntry> entry(std::in_place, kind, path, outside);
        if (entry->made()) {
            user.messages.clear();
            w.Save1->trigger();
            if (kind == zubtest::Foreign::Link) {
                EXPECT_TRUE(user.messages.empty());
                entry.reset();
                EXPECT_TRUE(std::filesystem::is_symlink(path));
                EXPECT_TRUE(QSvgRenderer(QString::fromStdString(outside)).isValid());
            } else {
                ASSERT_EQ(user.messages.size(), 1u);
                EXPECT_NE(user.messages.front().message.find(path + "' is not a regular file"), std::string::npos)
                    << user.messages.front().message;
                entry->expectUnchanged();
            }
        }
        entry.reset();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        std::filesystem::remove_all(work.file("elsewhere"), ec);
        for (const auto& e : std::filesystem::directory_iterator(work.path))
            EXPECT_FALSE(e.path().filename().string().starts_with(".zubtmp")) << e.path();
    }
}

// The diagram printed to a PDF file the user chose goes only into a regular file: a
// device node, a FIFO or a folder stays as it is, nothing is painted into it, and the
// message names it; a link is the user's own and is followed to its file.
TEST_F(CurvesFixture, PrintedPdfGoesOnlyIntoAFile)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    show(w);
    const std::string path = work.file("curves.pdf");
    const std::string outside = work.file("elsewhere/mine.pdf");
    w.AskPrinter = [&path](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        return true;
    };
    for (const zubtest::Foreign kind : zubtest::kForeignKinds) {
        SCOPED_TRACE(zubtest::foreignName(kind));
        std::filesystem::create_directories(work.file("elsewhere"));
        std::optional<zubtest::ForeignEntry> entry(std::in_place, kind, path, outside);
        if (!entry->made()) {
            std::cout << "[  SKIPPED ] no device node may be made here\n";
            continue;
        }
        user.messages.clear();
        w.Print1->trigger();
        if (kind == zubtest::Foreign::Link) {
            EXPECT_TRUE(user.messages.empty());
            entry.reset();
            EXPECT_TRUE(std::filesystem::is_symlink(path));
            EXPECT_EQ(pdfcheck::Read(outside).pages, 1);
        } else {
            ASSERT_EQ(user.messages.size(), 1u);
            EXPECT_NE(user.messages.front().message.find(path + "' is not a regular file"), std::string::npos)
                << user.messages.front().message;
            entry->expectUnchanged();
        }
        entry.reset();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        std::filesystem::remove_all(work.file("elsewhere"), ec);
        for (const auto& e : std::filesystem::directory_iterator(work.path))
            EXPECT_FALSE(e.path().filename().string().starts_with(".zubtmp")) << e.path();
    }
}

// A font tried in the font dialog shows at once and moves the inner box; a cancelled
// dialog leaves the font as it was. The colour dialog gives the diagram its background.
TEST_F(CurvesFixture, FontAndBackgroundOfTheDiagram)
{
    ASSERT_TRUE(calculated);
    TfrmCurves w;
    show(w);
    const QFont before = w.PaintBox1->font();
    const QRect inner = w.PaintBox2->geometry();
    QFont large(before);
    large.setPointSize(16);
    QRect tried;
    w.AskFont = [&](QFont&, QWidget*, std::function<void(const QFont&)> apply) {
        apply(large);
        tried = w.PaintBox2->geometry();
        return false;
    };
    w.Font1->trigger();
    // The labels' margin is N(1.5 x the width of "XXXX") of the font tried.
    EXPECT_EQ(tried.left(), NearestPixel(1.5 * QFontMetrics(large).horizontalAdvance("XXXX")));
    EXPECT_GT(tried.left(), inner.left());
    EXPECT_EQ(w.PaintBox1->font(), before);
    EXPECT_EQ(w.PaintBox2->geometry(), inner);
    w.AskFont = [&](QFont& font, QWidget*, std::function<void(const QFont&)>) {
        font = large;
        return true;
    };
    w.Font1->trigger();
    EXPECT_EQ(w.PaintBox1->font().pointSize(), 16);
    EXPECT_EQ(w.PaintBox2->geometry().left(), tried.left());

    w.AskColour = [](const QColor&, QWidget*) { return QColor(255, 255, 192); };
    w.Colors1->trigger();
    EXPECT_GT(countColour(w.PaintBox2->grab().toImage(), QColor(255, 255, 192), 4), 1000);
    w.AskColour = [](const QColor&, QWidget*) { return QColor(); };  // cancelled
    w.Colors1->trigger();
    EXPECT_GT(countColour(w.PaintBox2->grab().toImage(), QColor(255, 255, 192), 4), 1000);
}

// A rigid joint (a welded joint whose column is stiffened at both beam flanges and in
// its web panel, design procedure 1) does not rotate before its resistance: the
// results file puts every point of its bi-linear curve at phi = 0, up to MjRd =
// 145.15 kNm, beside boundary lines that do rotate. The diagram keeps its origin in the
// corner and shows the curve whole, in its colour, standing on the moment axis.
TEST_F(CurvesFixture, RigidJointCurveStandsOnTheMomentAxis)
{
    joint.DesignProc = 1;
    // In place of the calculated joint's results, whatever the case of their name.
    zub::writeOwnFile(zub::pathForNewFile(work.dir(), "RESULTS1.OUT"),
                        "B  490\nA    0\nC   497\n"
                        "1    0.00000000     0.0000\n1    0.00000000   145.1512\n"
                        "8    0.00000000     0.0000\n8    0.00239030   108.8634\n"
                        "E    0.00000000     0.0000\nE    0.01784760    50.8029\n"
                        "9    0.00000000     0.0000\n9    0.00478061   108.8634\n"
                        "N    0.00000000     0.0000\nN    0.03569520    50.8029\n"
                        "5    145.2 kNm <  150.0 kNm $501\n6    620.6 kN >  100.0 kN $500\n"
                        "7     rigid\nF      rigid\nD  407\n");
    ASSERT_TRUE(ReadResultCurves(kPositiveMoment, true));
    ResultsAvailable = true;
    ASSERT_EQ(CurveStore().Count(TCurveStore::kBiLinear), 2);
    TfrmCurves w;
    show(w);
    ASSERT_TRUE(w.PaintBox2->isVisible());
    const TCurveAxes& axes = CurveAxes();
    EXPECT_EQ(axes(1).AxisMin, 0.0);
    EXPECT_GE(axes(1).AxisMax, 0.0357);  // the boundary lines
    EXPECT_EQ(axes(2).AxisMin, 0.0);
    EXPECT_GE(axes(2).AxisMax, 145.15);

    // The curve: the first pixel columns, from the bottom up to MjRd, in green (but at the
    // origin, where the dashed boundary lines start too).
    const QImage inner = w.PaintBox2->grab().toImage();
    const int H = inner.height();
    const int top = H - NearestPixel(145.15 / axes(2).AxisMax * H);
    int greenRows = 0;
    for (int y = top + 2; y < H - 4; ++y) {
        bool green = false;
        for (int x = 0; x < 3; ++x)
            green = green || countColour(inner.copy(x, y, 1, 1), kGreen) == 1;
        greenRows += green;
    }
    EXPECT_EQ(greenRows, (H - 4) - (top + 2)) << "the curve is hidden on the moment axis";
    // Above MjRd the axis is the box's black edge again: the curve ends at the resistance.
    EXPECT_EQ(countColour(inner.copy(0, 0, 3, std::max(1, top - 2)), kGreen), 0);
    w.close();
}

namespace {

/// A number shown with a point between two digits, where a German screen shows a comma.
bool ShowsDecimalPoint(const QString& text)
{
    static const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
    return point.match(text).hasMatch();
}

/// What the painted box shows, as an SVG file keeps it.
QString PaintedSvg(QWidget* box)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(box->size());
    generator.setViewBox(QRect(QPoint(0, 0), box->size()));
    {
        QPainter painter(&generator);
        box->render(&painter);
    }
    return QString::fromUtf8(svg.data());
}

/// The texts that the painted box shows, as an SVG file keeps them.
QStringList PaintedTexts(QWidget* box)
{
    QStringList texts;
    static const QRegularExpression text(QStringLiteral(R"(<text[^>]*>([^<]*)</text>)"));
    for (auto m = text.globalMatch(PaintedSvg(box)); m.hasNext();)
        texts << m.next().captured(1).trimmed();
    return texts;
}

}  // namespace

// A German screen over the curves window, its data and its scale windows: no English
// text where a German one exists, and every number with the decimal comma (the axes'
// labels, the value under the mouse, the curve data, the scale's fields and messages).
TEST_F(CurvesFixture, GermanScreenReadsGermanWithDecimalCommas)
{
    ASSERT_TRUE(calculated);
    ApplyScreenLanguage(AppDir + "DE.PLF");
    struct Back {
        ~Back() { ApplyScreenLanguage(AppDir + "UK.PLF"); }
    } back;
    // English texts that German also uses for some text ("Zoom") are German too.
    auto english = germantexts::EnglishWithGerman(AppDir);
    ASSERT_FALSE(english.empty());
    zub::IniFile de;
    ASSERT_TRUE(de.load(AppDir + "DE.PLF"));
    for (const std::string& section : de.sections())
        for (const std::string& key : de.keys(section))
            for (const QString& text : germantexts::Shown(de.readString(section, key)))
                english.erase(text);
    TfrmCurves w;
    show(w);

    const QStringList labels = PaintedTexts(w.PaintBox1);
    ASSERT_GT(labels.size(), 4);
    bool comma = false;
    for (const QString& label : labels) {
        EXPECT_FALSE(ShowsDecimalPoint(label)) << label.toStdString();
        comma = comma || label.contains(QLatin1Char(','));
    }
    EXPECT_TRUE(comma) << labels.join(QLatin1Char('|')).toStdString();

    QTest::mouseMove(w.PaintBox2, QPoint(w.PaintBox2->width() / 3, w.PaintBox2->height() / 3));
    const QString value = w.StatusText->text();
    EXPECT_TRUE(value.contains(QLatin1Char(','))) << value.toStdString();
    EXPECT_FALSE(ShowsDecimalPoint(value)) << value.toStdString();

    w.Mphidata1->trigger();
    for (QPlainTextEdit* memo : {w.CurData->bimemo, w.CurData->trimemo, w.CurData->nonmemo}) {
        const QString data = memo->toPlainText();
        ASSERT_FALSE(data.isEmpty());
        EXPECT_TRUE(data.contains(QLatin1Char(',')));
        EXPECT_FALSE(ShowsDecimalPoint(data)) << data.left(80).toStdString();
    }

    w.Scale1->trigger();
    TfrmCurScale& s = *w.CurScale;
    // The rotation's fields are labelled as the axis is titled.
    EXPECT_EQ(s.LbRotation->text().remove(QLatin1Char('&')).toStdString(), "Verdrehung phi [rad]");
    for (QLineEdit* e : {s.MinValXEdit, s.MaxValXEdit, s.StepXEdit, s.MinValYEdit, s.MaxValYEdit, s.StepYEdit})
        EXPECT_FALSE(ShowsDecimalPoint(e->text())) << e->objectName().toStdString() << " " << e->text().toStdString();
    EXPECT_TRUE(s.StepXEdit->text().contains(QLatin1Char(','))) << s.StepXEdit->text().toStdString();
    s.StepXEdit->setText(QStringLiteral("0,0000001"));
    QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
    s.StepXEdit->setText(QStringLiteral("fünf"));
    QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
    s.StepXEdit->setText(QStringLiteral("0,005"));
    s.MaxValXEdit->setText(QStringLiteral("-1"));
    QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
    ASSERT_EQ(user.messages.size(), 3u);
    EXPECT_EQ(FromWin1252(user.messages[0].message).toStdString(),
              "Verdrehung phi [rad], Schritt: der Schritt muss mindestens 0,000001 rad betragen: feinere zeigen die "
              "Beschriftungen nicht.");
    EXPECT_EQ(FromWin1252(user.messages[1].message).toStdString(), "Verdrehung phi [rad], Schritt: 'fünf' ist keine Zahl.");
    EXPECT_EQ(FromWin1252(user.messages[2].message).toStdString(),
              "Verdrehung phi [rad], Maximum: das Maximum muss größer als das Minimum sein.");

    for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.CurData),
                            static_cast<QWidget*>(w.CurScale)})
        for (const std::string& found : germantexts::EnglishShown(window, english))
            ADD_FAILURE() << found;
}

namespace {

/// A number as a label shows it, read with either decimal sign.
double LabelValue(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

/// The labels of the two axes as the painted box shows them, as an SVG file keeps them
/// with their places: the rotation's share one line under the diagram (left to right),
/// the moment's one column left of it (bottom to top).
struct PaintedAxes {
    QStringList rotation, moment;
};
PaintedAxes PaintedAxisLabels(QWidget* box)
{
    struct Label {
        QString text;
        double x, y;
    };
    std::vector<Label> numbers;
    static const QRegularExpression text(QStringLiteral(R"re(<text[^>]*\bx="([-0-9.]+)"[^>]*\by="([-0-9.]+)"[^>]*>([^<]*)</text>)re"));
    static const QRegularExpression number(QStringLiteral(R"(^-?\d+([.,]\d+)?$)"));
    for (auto m = text.globalMatch(PaintedSvg(box)); m.hasNext();) {
        const auto found = m.next();
        const QString t = found.captured(3).trimmed();
        if (number.match(t).hasMatch())
            numbers.push_back({t, found.captured(1).toDouble(), found.captured(2).toDouble()});
    }
    // The line that most numbers share is the rotation's, the column the moment's.
    std::map<double, int> rows, columns;
    for (const Label& l : numbers) {
        ++rows[l.y];
        ++columns[l.x];
    }
    const auto most = [](const std::map<double, int>& counts) {
        double at = 0.0;
        int n = 0;
        for (const auto& [place, count] : counts)
            if (count > n)
                at = place, n = count;
        return at;
    };
    const double row = most(rows), column = most(columns);
    std::vector<Label> rotation, moment;
    for (const Label& l : numbers) {
        if (l.y == row)
            rotation.push_back(l);
        else if (l.x == column)
            moment.push_back(l);
    }
    std::sort(rotation.begin(), rotation.end(), [](const Label& a, const Label& b) { return a.x < b.x; });
    std::sort(moment.begin(), moment.end(), [](const Label& a, const Label& b) { return a.y > b.y; });
    PaintedAxes axes;
    for (const Label& l : rotation)
        axes.rotation << l.text;
    for (const Label& l : moment)
        axes.moment << l.text;
    return axes;
}

/// Every label names a tick of `step` to its decimals (half a unit of its last digit at
/// most from a multiple), no two alike, the last `last`.
void ExpectLabelsOfTicks(const QStringList& labels, double step, const QString& last)
{
    ASSERT_GE(labels.size(), 2) << labels.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < labels.size(); ++i) {
        const QString& l = labels[i];
        const int decimals = static_cast<int>(l.size() - 1 - std::max(l.indexOf('.'), l.indexOf(',')));
        const double value = LabelValue(l);
        EXPECT_LE(std::fabs(value - std::round(value / step) * step), 0.5 * std::pow(10.0, -decimals) + 1e-12)
            << l.toStdString();
        if (i > 0) {
            EXPECT_GT(value, LabelValue(labels[i - 1])) << labels.join(QLatin1Char('|')).toStdString();
        }
    }
    EXPECT_EQ(labels.last().toStdString(), last.toStdString()) << labels.join(QLatin1Char('|')).toStdString();
}

}  // namespace

// A stiff joint's curve (the extended end plate example, phi up to 0.00234 rad, M up to
// 120.5 kNm), as an engineer reads it off the diagram, in English and German, in a small
// and a large window. By hand: rotation c = 0.00234414 / 5.1 = 0.00045964, scale 10^4,
// e = 0.662 < log 5: steps of 0.0005 rad to 0.0025; moment c = 23.63, e = 0.373 <
// log 2.5: steps of 25 kNm to 125. The rotation read "0.000 0.001 0.001 0.002 0.002
// 0.003", and the scale window offered "0.003" by "0.001" and refused the step drawn.
// Now every label names its own tick, the scale window shows the grid drawn and takes
// it back as it stands, and a finer step typed is labelled finer.
TEST_F(CurvesFixture, AxisLabelsNameTheirTicksAndTheScaleWindowTheGridDrawn)
{
    joint.DesignProc = 1;
    ASSERT_TRUE(calciotest::CalculateMomentExample(work.dir(), "extended_endplate_ec3.dat"));
    ASSERT_TRUE(ReadResultCurves(kPositiveMoment, true));
    struct Back {
        ~Back() { ApplyScreenLanguage(AppDir + "UK.PLF"); }
    } back;
    const struct {
        const char* language;
        QSize size;
        const char* rotationEnd;
        const char* step;
    } cases[] = {{"UK", {600, 400}, "0.0025", "0.0005"},
                 {"UK", {1000, 700}, "0.0025", "0.0005"},
                 {"DE", {600, 400}, "0,0025", "0,0005"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.size.width()));
        ApplyScreenLanguage(AppDir + c.language + ".PLF");
        user.messages.clear();
        TfrmCurves w;
        show(w);
        w.resize(c.size);
        QApplication::processEvents();
        const PaintedAxes drawn = PaintedAxisLabels(w.PaintBox1);
        ExpectLabelsOfTicks(drawn.rotation, 0.0005, QString::fromLatin1(c.rotationEnd));
        ExpectLabelsOfTicks(drawn.moment, 25.0, QString::fromLatin1(c.language[0] == 'D' ? "125,0" : "125.0"));

        w.Scale1->trigger();
        TfrmCurScale& s = *w.CurScale;
        ASSERT_TRUE(s.isVisible());
        EXPECT_EQ(s.MaxValXEdit->text().toStdString(), c.rotationEnd);
        EXPECT_EQ(s.StepXEdit->text().toStdString(), c.step);
        ASSERT_TRUE(s.ButtonOk1->isEnabled());
        QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
        EXPECT_TRUE(user.messages.empty()) << user.messages.front().message;
        EXPECT_FALSE(s.isVisible());
        EXPECT_NEAR(CurveAxes()(1).AxisStep, 0.0005, 1e-15);
        EXPECT_NEAR(CurveAxes()(1).AxisMax, 0.0025, 1e-15);
        EXPECT_EQ(CurveAxes()(1).TickCount, 6);
        EXPECT_EQ(PaintedAxisLabels(w.PaintBox1).rotation.join(QLatin1Char('|')).toStdString(),
                  drawn.rotation.join(QLatin1Char('|')).toStdString());
        w.close();
    }

    // A finer step typed is labelled to its own last digit; "back to given scale"
    // brings the grid of the results back.
    ApplyScreenLanguage(AppDir + "UK.PLF");
    TfrmCurves w;
    show(w);
    w.resize(1000, 700);
    QApplication::processEvents();
    const PaintedAxes given = PaintedAxisLabels(w.PaintBox1);
    w.Scale1->trigger();
    TfrmCurScale& s = *w.CurScale;
    s.MaxValXEdit->setText(QStringLiteral("0.001"));
    s.StepXEdit->setText(QStringLiteral("0.00025"));
    QTest::mouseClick(s.ButtonOk1, Qt::LeftButton);
    EXPECT_TRUE(user.messages.empty());
    ExpectLabelsOfTicks(PaintedAxisLabels(w.PaintBox1).rotation, 0.00025, QStringLiteral("0.00100"));
    w.Scale1->trigger();
    QTest::mouseClick(s.ButtonOK2, Qt::LeftButton);
    EXPECT_EQ(PaintedAxisLabels(w.PaintBox1).rotation.join(QLatin1Char('|')).toStdString(),
              given.rotation.join(QLatin1Char('|')).toStdString());
}

// The result chart: which store series each view and curve kind shows, the axes
// around the data, and the Qt chart with its saved interaction picture.
#include "resulttest.h"

#include "calcio/chartplan.h"
#include "calcio/resultchart.h"
#include "calcio/resultreader.h"
#include "chartlabels.h"

#include "common/files.h"
#include "common/tests/foreignentry.h"

#include <QChart>
#include <QLocale>
#include <QRegularExpression>
#include <QGraphicsTextItem>
#include <QChartView>
#include <QFile>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QValueAxis>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace resulttest;

namespace {

class ResultChart : public ResultFixture {};

/// A store with distinct point counts per series: series s holds s + 1 points.
TCurveStore numberedStore()
{
    TCurveStore store;
    for (int s = 1; s <= 7; ++s)
        for (int i = 0; i <= s; ++i)
            store.Add(s, {0.001 * i, 10.0 * i * s});
    return store;
}

/// The texts the chart shows, drawn from `plan`: among them the axes' numbers.
QStringList ChartAxisLabels(const TChartPlan& plan)
{
    QWidget parent;
    parent.resize(640, 420);
    QChartView* view = CreateResultChart(&parent);
    view->resize(640, 420);
    parent.show();
    QApplication::processEvents();
    ApplyChartPlan(view->chart(), plan);
    QApplication::processEvents();
    QStringList labels;
    for (const QGraphicsItem* item : view->scene()->items())
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item); t && t->isVisible())
            labels << t->toPlainText();
    return labels;
}

}  // namespace

// Moment views: the joint's curve of the curve kind, and the stiffness boundaries
// (series 4, 5) for procedure 1 and the tri- and non-linear curves, else the strength
// boundaries (6, 7).
TEST_F(ResultChart, MomentViewSeriesByCurveKind)
{
    const TCurveStore store = numberedStore();
    const struct Case {
        int kind;
        int curve, rigid, pinned;
    } cases[] = {{1, 1, 4, 5}, {2, 1, 6, 7}, {3, 1, 6, 7}, {4, 2, 4, 5}, {5, 3, 4, 5}, {0, 1, 6, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const TChartPlan plan = BuildChartPlan(kPositiveMoment, c.kind, store, "");
        ASSERT_EQ(plan.Series.size(), 3u);
        EXPECT_EQ(plan.Series[0].Title, "joint");
        EXPECT_EQ(plan.Series[0].Colour, QColor(0, 128, 0));
        EXPECT_EQ(plan.Series[0].Width, 2);
        EXPECT_EQ(plan.Series[0].Data.size(), size_t(c.curve + 1));
        EXPECT_EQ(plan.Series[1].Title, "rigid bound");
        EXPECT_EQ(plan.Series[1].Colour, QColor(128, 0, 128));
        EXPECT_EQ(plan.Series[1].Data.size(), size_t(c.rigid + 1));
        EXPECT_EQ(plan.Series[2].Title, "pinned bound");
        EXPECT_EQ(plan.Series[2].Colour, QColor(255, 0, 0));
        EXPECT_EQ(plan.Series[2].Data.size(), size_t(c.pinned + 1));
        EXPECT_EQ(plan.FootTitle, "phi [rad]");
        EXPECT_EQ(plan.TopTitle, "M [kNm]");
        EXPECT_TRUE(plan.Labels.empty());
    }
    EXPECT_EQ(BuildChartPlan(kNegativeMoment, 1, store, "J 7").TopTitle, std::string(55, ' ') + "J 7\nM [kNm]");
}

// Graph -> Multiple curves with the bi-, tri- and non-linear curve chosen: the three
// curves in their colours, named as the curve window names them, and no boundary lines.
TEST_F(ResultChart, MultipleCurvesShowEachCurveWithoutBounds)
{
    const TCurveStore store = numberedStore();
    MultipleCurveView = true;
    CurveChoice = {true, true, true};
    TChartPlan plan = BuildChartPlan(kPositiveMoment, kCurveBiLinear, store, "");
    ASSERT_EQ(plan.Series.size(), 3u);
    const char* titles[] = {"bi-linear curve", "tri-linear curve", "non-linear curve"};
    const QColor colours[] = {BiLinearColour, TriLinearColour, NonLinearColour};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.Series[i].Title, titles[i]);
        EXPECT_EQ(plan.Series[i].Colour, colours[i]);
        EXPECT_EQ(plan.Series[i].Data.size(), i + 2);  // series 1, 2, 3 of the store
    }
    // Two of them chosen: two curves; Multiple curves off: one curve with its bounds.
    CurveChoice = {false, true, true};
    plan = BuildChartPlan(kPositiveMoment, kCurveTriLinear, store, "");
    ASSERT_EQ(plan.Series.size(), 2u);
    EXPECT_EQ(plan.Series[0].Title, "tri-linear curve");
    MultipleCurveView = false;
    EXPECT_EQ(BuildChartPlan(kPositiveMoment, kCurveTriLinear, store, "").Series[1].Title, "rigid bound");
}

// The interaction view plots ratios of the resistances and names each point set.
TEST_F(ResultChart, InteractionAxesAreRatiosAndEachSetIsNamed)
{
    const TCurveStore store = numberedStore();
    const TChartPlan plan = BuildChartPlan(kInteraction, kCurveNone, store, "");
    EXPECT_EQ(plan.FootTitle, "M / Mj,Rd [-]");
    EXPECT_EQ(plan.TopTitle, "N / Nj,Rd [-]");
    EXPECT_EQ(plan.Series[0].Title, "M-N interaction");
    EXPECT_EQ(plan.Series[1].Title, "simplified interaction");
}

// Axes 5 % beyond the data, out to the next labelled tick at either end (E1's curve to
// 123.3 kNm ended at 129.5 kNm, above its last label 100): curves from the origin start
// at 0; a range below 5 is labelled every 0.1 while that gives labels, a rotation range
// of a few mrad gets steps of its own; an axis that spans 0 in the interaction view is
// crossed there.
TEST_F(ResultChart, AxesAroundTheData)
{
    TCurveStore store;
    store.Add(1, {0.0, 0.0});
    store.Add(1, {0.004, 120.0});
    TChartPlan plan = BuildChartPlan(kPositiveMoment, 1, store, "");
    EXPECT_EQ(plan.Bottom.Min, 0.0);
    EXPECT_DOUBLE_EQ(plan.Bottom.Max, 0.005);
    EXPECT_EQ(plan.Left.Min, 0.0);
    EXPECT_DOUBLE_EQ(plan.Left.Max, 150.0);  // 126 in steps of 25
    EXPECT_DOUBLE_EQ(plan.Left.TickInterval, 25.0);
    EXPECT_DOUBLE_EQ(plan.Bottom.TickInterval, 0.001);  // 0..0.0042 in even steps
    EXPECT_EQ(plan.Bottom.ZeroPercent, -1);
    EXPECT_TRUE(plan.Bottom.LineVisible);

    // A positive smallest value: the axis starts 5 % below it, not above.
    store.ClearAll();
    store.Add(1, {0.5, 100.0});
    store.Add(1, {2.0, 200.0});
    plan = BuildChartPlan(kPositiveMoment, 1, store, "");
    // Range 0.475..2.1: about five steps of 0.5 (c = 1.625 / 5.1 = 0.319, x 10 = 3.19,
    // factor 5), from the step below 0.475 to the one above 2.1.
    EXPECT_DOUBLE_EQ(plan.Bottom.TickInterval, 0.5);
    EXPECT_DOUBLE_EQ(plan.Bottom.Min, 0.0);
    EXPECT_DOUBLE_EQ(plan.Bottom.Max, 2.5);
    EXPECT_DOUBLE_EQ(plan.Left.Min, 75.0);  // 95..210 in steps of 25
    EXPECT_DOUBLE_EQ(plan.Left.Max, 225.0);

    // E1's curve to 123.3 kNm: labelled 0, 50, 100 and 150 at the axis' end.
    store.ClearAll();
    store.Add(1, {0.0, 0.0});
    store.Add(1, {0.0023, 123.3});
    plan = BuildChartPlan(kPositiveMoment, 1, store, "");
    EXPECT_DOUBLE_EQ(plan.Left.TickInterval, 50.0);
    EXPECT_DOUBLE_EQ(plan.Left.Max, 150.0);

    // Interaction: moments -300..300 put the left axis through the middle (50 %).
    store.ClearAll();
    store.Add(2, {-300.0, -1.0});
    store.Add(3, {300.0, 0.5});
    plan = BuildChartPlan(kInteraction, 0, store, "");
    EXPECT_EQ(plan.Bottom.ZeroPercent, 50);
    EXPECT_FALSE(plan.Bottom.LineVisible);
    // N from -1.05 to 0.525 in steps of 0.5: -1.5..1, 0 at 1.5 / 2.5 = 60 %.
    EXPECT_DOUBLE_EQ(plan.Left.Min, -1.5);
    EXPECT_DOUBLE_EQ(plan.Left.Max, 1.0);
    EXPECT_EQ(plan.Left.ZeroPercent, 60);
    ASSERT_EQ(plan.Series.size(), 6u);
    EXPECT_FALSE(plan.Series[4].InLegend);
    EXPECT_EQ(plan.Series[4].Data.front().X, plan.Bottom.Min);
    EXPECT_EQ(plan.Series[4].Data.back().X, plan.Bottom.Max);
    EXPECT_EQ(plan.Series[5].Data.front().Y, plan.Left.Min);
    EXPECT_EQ(plan.Series[5].Data.back().Y, plan.Left.Max);
    // The labels of the two halves at 0.9 of the extreme forces, 0.2 of the largest moment.
    ASSERT_EQ(plan.Labels.size(), 2u);
    EXPECT_EQ(plan.Labels[0].Text, "Compression");
    EXPECT_DOUBLE_EQ(plan.Labels[0].Y, 0.45);
    EXPECT_DOUBLE_EQ(plan.Labels[1].Y, -0.9);
    EXPECT_DOUBLE_EQ(plan.Labels[1].X, 60.0);

    // Nothing to show: a plain 0..1 range instead of +-1e10 (1.05 to its tick 1.25).
    plan = BuildChartPlan(kPositiveMoment, 1, TCurveStore(), "");
    EXPECT_EQ(plan.Bottom.Min, 0.0);
    EXPECT_DOUBLE_EQ(plan.Bottom.Max, 1.25);
}

// The interaction of the example joint in a chart: its series, colours, legend and
// axes as the plan says, the picture saved as "MN.svg", and the chart as drawn.
TEST_F(ResultChart, InteractionChartOfTheExample)
{
    ASSERT_TRUE(calculateMoment("interaction_ec3.dat"));
    ResultSource().ResearchMode = true;  // the interaction diagram itself is shown too
    ASSERT_TRUE(ReadResultCurves(kInteraction, false));
    QFile::remove(InteractionChartPath());

    QWidget parent;
    parent.resize(640, 420);
    QChartView* view = CreateResultChart(&parent);
    view->resize(640, 420);
    parent.show();
    QApplication::processEvents();
    const TChartPlan plan = DrawMNInteraction(view->chart(), kInteraction, 0);
    QChart* chart = view->chart();

    const auto series = chart->series();
    ASSERT_EQ(series.size(), 6);
    const char* names[] = {"M-N interaction", "simplified interaction",
                           "EN 1993", "Load cases", "", ""};
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(128, 0, 128), QColor(0, 0, 255),
                              Qt::black, Qt::black};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto* xy = static_cast<QXYSeries*>(series[i]);
        EXPECT_EQ(xy->name().toStdString(), names[i]);
        EXPECT_EQ(xy->color(), colours[i]);
        EXPECT_EQ(xy->count(), static_cast<int>(plan.Series[static_cast<size_t>(i)].Data.size()));
        // The legend names the series with points (the library's interaction file
        // gives no second code curve).
        EXPECT_EQ(chart->legend()->markers(xy).at(0)->isVisible(), i < 4 && xy->count() > 0);
    }
    EXPECT_EQ(series[3]->type(), QAbstractSeries::SeriesTypeScatter);
    EXPECT_EQ(static_cast<QXYSeries*>(series[3])->count(), CurveStore().Count(4));
    EXPECT_EQ(static_cast<QXYSeries*>(series[0])->count(), CurveStore().Count(1));
    auto* bottom = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).at(0));
    auto* left = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).at(0));
    EXPECT_DOUBLE_EQ(bottom->min(), plan.Bottom.Min);
    EXPECT_DOUBLE_EQ(bottom->max(), plan.Bottom.Max);
    EXPECT_DOUBLE_EQ(left->max(), plan.Left.Max);
    EXPECT_DOUBLE_EQ(bottom->tickInterval(), plan.Bottom.TickInterval);
    EXPECT_GE(plan.Bottom.TickInterval, 0.1);
    EXPECT_FALSE(bottom->isLineVisible());

    // The saved picture is a valid SVG of the chart's size.
    QSvgRenderer svg(InteractionChartPath());
    ASSERT_TRUE(svg.isValid()) << InteractionChartPath().toStdString();
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 640, 420));

    QApplication::processEvents();
    EXPECT_TRUE(matchesReference(view->grab().toImage(), "chart-interaction.png", 0.02));

    // Drawn again for a moment view it holds three series and writes no picture.
    QFile::remove(InteractionChartPath());
    ASSERT_TRUE(calculateMoment("both_signs_ec3.dat"));
    ASSERT_TRUE(ReadResultCurves(kNegativeMoment, false));
    ResultSource().ResearchMode = false;
    DrawMNInteraction(chart, kNegativeMoment, 1);
    EXPECT_EQ(chart->series().size(), 3);
    EXPECT_EQ(chart->axes().size(), 2);
    EXPECT_FALSE(QFile::exists(InteractionChartPath()));
    QApplication::processEvents();
    EXPECT_TRUE(matchesReference(view->grab().toImage(), "chart-moment.png", 0.02));
}

// On a German screen the axes' numbers show the decimal comma the user types.
TEST_F(ResultChart, GermanScreenShowsTheAxesWithTheDecimalComma)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TCurveStore store;
    store.Add(1, {0.0, 0.0});
    store.Add(1, {0.004, 2.4});
    const QStringList labels = ChartAxisLabels(BuildChartPlan(kPositiveMoment, 1, store, ""));
    QLocale::setDefault(before);
    const QString all = labels.join(QLatin1Char('|'));
    EXPECT_TRUE(labels.contains(QStringLiteral("0,001"))) << all.toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("0,5"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << all.toStdString();
}

// The main window's curve pane labels each tick to the decimals its interval needs: a
// moment of 1000 kNm read "1e+03" and 1250 "1.25e+03", the rotations "0 0.005 0.01".
// Axes 5 % beyond the data, steps by hand: 0.0024 rad -> 0..0.00252, c = 0.000494,
// x 10^4 = 4.94, e = 0.694: factor 5, 0.0005; 123.3 kNm -> 0..129.5, c = 25.4, e =
// 0.405: factor 5, 50; 0.03 rad -> 0..0.0315, c = 0.00618 x 1000, e = 0.791: 0.01;
// 1200 kNm -> 0..1260, c = 247, e = 0.393: factor 2.5, 250; interaction ratios
// -1.05..1.05: c = 0.412 x 10, e = 0.615: factor 5, 0.5.
TEST_F(ResultChart, AxisLabelsNameTheirTicks)
{
    const struct Case {
        const char* name;
        int view;
        double x0, x1, y0, y1;
        int bottomDecimals, leftDecimals;
        std::vector<const char*> shown;
    } cases[] = {
        {"a stiff joint", kPositiveMoment, 0.0, 0.0024, 0.0, 123.3, 4, 0,
         {"0.0000", "0.0005", "0.0010", "0.0015", "0.0020", "0.0025", "0", "50", "100"}},
        {"a strong joint", kPositiveMoment, 0.0, 0.03, 0.0, 1200.0, 2, 0,
         {"0.00", "0.01", "0.02", "0.03", "250", "750", "1000", "1250"}},
        {"interaction", kInteraction, -1.0, 1.0, -1.0, 1.0, 1, 1, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurveStore store;
        store.Add(c.view == kInteraction ? 2 : 1, {c.x0, c.y0});
        store.Add(c.view == kInteraction ? 2 : 1, {c.x1, c.y1});
        const TChartPlan plan = BuildChartPlan(c.view, 1, store, "");
        EXPECT_EQ(plan.Bottom.LabelDecimals, c.bottomDecimals);
        EXPECT_EQ(plan.Left.LabelDecimals, c.leftDecimals);
        const QStringList labels = ChartAxisLabels(plan);
        const std::string all = labels.join(QLatin1Char('|')).toStdString();
        for (const char* label : c.shown)
            EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label << " in " << all;
        EXPECT_FALSE(labels.join(QLatin1Char('|')).contains(QRegularExpression(QStringLiteral("\\de[-+]")))) << all;
    }
}

// An axis too short for its labels gets fewer of them, each on a tick the plan had, the
// ends out to the new interval and its decimals, rather than labels the chart cuts.
// Labels measured at 6 px a character, 12 px beside each: a label of n characters
// needs 6 n + 12 px of the room's share, room / labels.
TEST(ChartAxisFit, FewerLabelsWhereTheRoomIsShort)
{
    const auto sixPerCharacter = [](const std::string& t) { return 6.0 * static_cast<double>(t.size()); };
    TChartAxisPlan rotation;  // 0..0.0025 rad by 0.0005: six labels "0.0000", 48 px each
    rotation.Max = 0.0025;
    rotation.TickInterval = 0.0005;
    rotation.LabelDecimals = 4;
    TChartAxisPlan moment;  // 0..150 kNm by 50: four labels, 14 px high
    moment.Max = 150.0;
    moment.TickInterval = 50.0;
    moment.LabelDecimals = 0;
    const struct Case {
        const char* name;
        TChartAxisPlan axis;
        double room;
        bool vertical;
        double interval, max;
        int decimals;
        std::vector<std::string> labels;
    } cases[] = {
        // 400 / 6 = 66.7 >= 48: as planned.
        {"room enough", rotation, 400.0, false, 0.0005, 0.0025, 4,
         {"0.0000", "0.0005", "0.0010", "0.0015", "0.0020", "0.0025"}},
        // 200 / 6 = 33.3 < 48; by 0.001 to 0.003: 200 / 4 = 50 >= 5 x 6 + 12 = 42.
        {"twice the interval", rotation, 200.0, false, 0.001, 0.003, 3, {"0.000", "0.001", "0.002", "0.003"}},
        // 100 / 4 = 25 < 42; by 0.002 to 0.004: 100 / 3 = 33.3 < 42; by 0.0025: 100 / 2
        // = 50 >= 48.
        {"the two ends", rotation, 100.0, false, 0.0025, 0.0025, 4, {"0.0000", "0.0025"}},
        // Heights: 14 + 12 = 26 px; 80 / 4 = 20 < 26; by 100 to 200: 80 / 3 = 26.7.
        {"a low pane", moment, 80.0, true, 100.0, 200.0, 0, {"0", "100", "200"}},
        // No room at all: the two ends, however cut.
        {"no room", moment, 10.0, true, 200.0, 200.0, 0, {"0", "200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TChartAxisPlan fitted =
            FitAxisToRoom(c.axis, c.room, 12.0,
                          c.vertical ? std::function<double(const std::string&)>([](const std::string&) { return 14.0; })
                                     : std::function<double(const std::string&)>(sixPerCharacter));
        EXPECT_DOUBLE_EQ(fitted.TickInterval, c.interval);
        EXPECT_EQ(fitted.Min, 0.0);
        EXPECT_DOUBLE_EQ(fitted.Max, c.max);
        EXPECT_EQ(fitted.LabelDecimals, c.decimals);
        EXPECT_EQ(AxisPlanLabels(fitted), c.labels);
    }
}

// F1's curve in the main window's pane read "0.00... 0.00... 0.01..." on the rotation
// axis, on a German screen "0,0... 0,0...": the chart cut each label to its share of
// the axis. Drawn large, smaller and at the least size its pane is kept at, in both
// languages, every label of both axes reads whole, within the view, clear of the next
// and unlike every other.
TEST_F(ResultChart, TickLabelsReadWholeAtEverySize)
{
    const QLocale before;
    const struct {
        const char* name;
        int view;
        std::vector<TCurvePoint> points;
    } charts[] = {
        {"a stiff joint", kPositiveMoment, {{0.0, 0.0}, {0.0024, 123.3}}},
        {"a flush plate", kPositiveMoment, {{0.0, 0.0}, {0.0113, 48.7}}},
        {"a strong joint", kPositiveMoment, {{-0.03, -1200.0}, {0.03, 1200.0}}},
        {"interaction", kInteraction, {{-1.0, -1.0}, {1.0, 1.0}}},
    };
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (const auto& c : charts) {
            TCurveStore store;
            for (const TCurvePoint& p : c.points)
                store.Add(c.view == kInteraction ? 2 : 1, p);
            const TChartPlan plan = BuildChartPlan(c.view, 1, store, "");
            QWidget parent;
            QChartView* view = CreateResultChart(&parent);
            parent.show();
            ApplyChartPlan(view->chart(), plan);
            EXPECT_FALSE(ResultChartLeastSize(view->chart()).isValid()) << "measured before a layout";
            parent.resize(640, 420);
            view->resize(640, 420);
            QApplication::processEvents();
            // The least size the pane is kept at: a small pane's, not a large one's.
            const QSize least = ResultChartLeastSize(view->chart());
            EXPECT_LE(least.width(), 400) << c.name;
            EXPECT_LE(least.height(), 260) << c.name;
            for (const QSize& size : {QSize(640, 420), QSize(400, 260), least.grownBy({0, 0, 30, 20}), least}) {
                SCOPED_TRACE(locale.name().toStdString() + ", " + c.name + ", " + std::to_string(size.width()) +
                             " x " + std::to_string(size.height()));
                parent.resize(size);
                view->resize(size);
                QApplication::processEvents();
                EXPECT_EQ(chartlabels::Joined(chartlabels::TickLabelFaults(view)), "");
                // Each label stands on a tick of the plan's interval.
                const auto shown = chartlabels::ShownAxisLabels(view);
                for (const QString& t : shown[0].texts) {
                    const double ticks = locale.toDouble(t) / plan.Bottom.TickInterval;
                    EXPECT_NEAR(ticks, std::round(ticks), 1e-4) << t.toStdString();
                }
            }
        }
    }
    QLocale::setDefault(before);
}

// A chart that is not shown is saved at a default size.
TEST_F(ResultChart, SavedWithoutAView)
{
    QChart chart;
    ApplyChartPlan(&chart, BuildChartPlan(kInteraction, 0, numberedStore(), ""));
    const QString path = QString::fromStdString(work.file("MN.svg"));
    ASSERT_TRUE(SaveChartSvg(&chart, path, zub::Links::Refuse));
    QSvgRenderer svg(path);
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 600, 400));
    EXPECT_FALSE(SaveChartSvg(&chart, QString::fromStdString(work.file("no-folder/MN.svg")), zub::Links::Refuse));
}

// The picture replaces only a regular file: a device node, a FIFO or a folder at its
// name stays as it is and the save fails. A link stays too: the program's own picture is
// not written through it, a picture the user named is written into the file it points
// to, beside that file, and the link stays a link.
TEST_F(ResultChart, SavedOnlyOverAFile)
{
    QChart chart;
    ApplyChartPlan(&chart, BuildChartPlan(kInteraction, 0, numberedStore(), ""));
    for (const zub::Links links : {zub::Links::Refuse, zub::Links::WriteThrough}) {
        for (const zubtest::Foreign kind : zubtest::kForeignKinds) {
            const bool through = kind == zubtest::Foreign::Link && links == zub::Links::WriteThrough;
            SCOPED_TRACE(std::string(zubtest::foreignName(kind)) + (through ? ", the user's" : ""));
            const Folder folder;
            std::filesystem::create_directories(folder.file("elsewhere"));
            const std::string path = folder.file("MN.svg");
            const std::string outside = folder.file("elsewhere/mine.svg");
            std::optional<zubtest::ForeignEntry> entry(std::in_place, kind, path, outside);
            if (!entry->made())
                continue;  // no device node may be made here
            errno = 0;
            const bool saved = SaveChartSvg(&chart, QString::fromStdString(path), links);
            if (!through) {
                EXPECT_FALSE(saved);
                EXPECT_EQ(errno, kind == zubtest::Foreign::Link ? zub::kLinkNotFollowed : zub::kNotARegularFile);
                entry->expectUnchanged();
            } else {
                EXPECT_TRUE(saved);
                entry.reset();
                EXPECT_TRUE(std::filesystem::is_symlink(path));
                EXPECT_TRUE(QSvgRenderer(QString::fromStdString(outside)).isValid());
            }
            std::vector<std::string> left;
            for (const auto& e : std::filesystem::directory_iterator(folder.path))
                left.push_back(e.path().filename().string());
            std::sort(left.begin(), left.end());
            EXPECT_EQ(left, (std::vector<std::string>{"MN.svg", "elsewhere"}));
        }
    }
}

// Outside research mode the interaction diagram itself is not read: its series stays
// empty, and the legend names only what the chart shows.
TEST_F(ResultChart, LegendLeavesAnEmptySeriesOut)
{
    ASSERT_TRUE(calculateMoment("interaction_ec3.dat"));
    ResultSource().ResearchMode = false;
    ASSERT_TRUE(ReadResultCurves(kInteraction, false));
    ASSERT_EQ(CurveStore().Count(TCurveStore::kBiLinear), 0);

    QChartView view;
    view.resize(640, 420);
    view.show();
    DrawMNInteraction(view.chart(), kInteraction, 0);
    QApplication::processEvents();
    QStringList named;
    for (QLegendMarker* m : view.chart()->legend()->markers())
        if (m->isVisible())
            named << m->label();
    // The library's interaction file has the simplified polygon (series 2), named for
    // what it is, and the load cases, no second code curve.
    ASSERT_EQ(CurveStore().Count(TCurveStore::kNonLinear), 0);
    EXPECT_EQ(named, QStringList({"simplified interaction", "Load cases"}));
}

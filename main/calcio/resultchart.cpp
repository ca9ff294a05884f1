#include "resultchart.h"

#include "resultstate.h"

#include "common/files.h"
#include "model/jointdata.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QLocale>
#include <QValueAxis>

#include <cmath>
#include <functional>

namespace {

QFont titleFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    return f;
}

/// Texts placed on the chart at data positions or beside the plot area; they follow
/// the plot area when the chart is resized.
class TChartTexts : public QObject {
public:
    TChartTexts(QChart* chart, const TChartPlan& plan) : QObject(chart), chart_(chart)
    {
        setObjectName(QStringLiteral("chartTexts"));
        top_ = text(FromWin1252(plan.TopTitle), QStringLiteral("topTitle"));
        foot_ = text(FromWin1252(plan.FootTitle), QStringLiteral("footTitle"));
        for (const TChartLabelPlan& l : plan.Labels)
            labels_.push_back({text(FromWin1252(l.Text), QStringLiteral("label")), QPointF(l.X, l.Y)});
        connect(chart, &QChart::plotAreaChanged, this, [this] { place(); });
        place();
    }
    /// Takes the texts off the chart (when the chart goes, its items go with it).
    void removeItems()
    {
        delete top_;
        delete foot_;
        for (auto& l : labels_)
            delete l.item;
        top_ = foot_ = nullptr;
        labels_.clear();
    }

private:
    struct Label {
        QGraphicsSimpleTextItem* item;
        QPointF at;
    };

    QGraphicsSimpleTextItem* text(const QString& s, const QString& name)
    {
        auto* item = new QGraphicsSimpleTextItem(s, chart_);
        item->setFont(titleFont());
        item->setBrush(Qt::black);
        item->setData(0, name);
        item->setZValue(10);
        return item;
    }

    void place()
    {
        const QRectF plot = chart_->plotArea();
        top_->setPos(plot.left(), std::max(0.0, plot.top() - top_->boundingRect().height() - 4));
        foot_->setPos(plot.right() - foot_->boundingRect().width(),
                      chart_->size().height() - foot_->boundingRect().height() - 4);
        const auto series = chart_->series();
        if (series.isEmpty())
            return;
        for (auto& l : labels_)
            l.item->setPos(chart_->mapToPosition(l.at, series.first()));
    }

    QChart* chart_;
    QGraphicsSimpleTextItem* top_ = nullptr;
    QGraphicsSimpleTextItem* foot_ = nullptr;
    std::vector<Label> labels_;
};

/// The range, ticks and label format of an axis.
void applyTicks(QValueAxis* axis, const TChartAxisPlan& a)
{
    axis->setRange(a.Min, a.Max);
    axis->setTickInterval(a.TickInterval);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(a.LabelDecimals));
}

void applyAxis(QValueAxis* axis, const TChartAxisPlan& a)
{
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setLineVisible(a.LineVisible);
    axis->setLabelsFont(titleFont());
    axis->setGridLineColor(QColor(224, 224, 224));
    applyTicks(axis, a);
}

/// Fits each axis' labels to the room the plot area gives them whenever it changes:
/// the chart cuts a label longer than its share of the axis ("0.00..."), so a small
/// pane shows fewer labels rather than cut ones. The axis lines drawn through the
/// origin follow the axes' ends.
class TAxisFit : public QObject {
public:
    TAxisFit(QChart* chart, const TChartPlan& plan, QValueAxis* bottom, QValueAxis* left,
             QXYSeries* bottomLine, QXYSeries* leftLine)
        : QObject(chart), chart_(chart), plan_{plan.Bottom, plan.Left}, axes_{bottom, left},
          lines_{bottomLine, leftLine}, shown_{plan.Bottom, plan.Left}
    {
        setObjectName(QStringLiteral("axisFit"));
        connect(chart, &QChart::plotAreaChanged, this, [this] { fit(); });
        fit();
    }

private:
    static bool same(const TChartAxisPlan& a, const TChartAxisPlan& b)
    {
        return a.Min == b.Min && a.Max == b.Max && a.TickInterval == b.TickInterval &&
               a.LabelDecimals == b.LabelDecimals;
    }

public:
    /// The least size of the chart at which each axis shows its fewest labels whole:
    /// the chart as laid out now, its plot area made the least the labels need; empty
    /// before the chart is laid out.
    QSize leastSize()
    {
        const QSizeF size = chart_->size();
        const QRectF plot = chart_->plotArea();
        if (plot.width() < 1.0 || plot.height() < 1.0)
            return QSize();  // not laid out yet
        const QFontMetricsF metrics(titleFont());
        const QSizeF least = size - plot.size() +
                             QSizeF(LeastAxisRoom(plan_[0], kGap, extent(metrics, 0)),
                                    LeastAxisRoom(plan_[1], kGap, extent(metrics, 1)));
        // A few pixels more for the rounding of the chart's layout.
        constexpr int kSlack = 4;  // [px]
        return QSize(static_cast<int>(std::ceil(least.width())) + kSlack,
                     static_cast<int>(std::ceil(least.height())) + kSlack);
    }

private:
    // Beside its text a label keeps the chart's padding on either side (4 px) and a
    // little more, so that two labels never touch.
    static constexpr double kGap = 12.0;  // [px]

    /// A label's extent along the bottom (0) or left (1) axis.
    static std::function<double(const std::string&)> extent(const QFontMetricsF& metrics, int axis)
    {
        if (axis == 0)
            return [metrics](const std::string& t) { return metrics.boundingRect(QString::fromStdString(t)).width(); };
        return [metrics](const std::string&) { return metrics.height(); };
    }

    void fit()
    {
        const QRectF plot = chart_->plotArea();
        if (plot.width() < 1.0 || plot.height() < 1.0)
            return;
        const QFontMetricsF metrics(titleFont());
        const double room[2] = {plot.width(), plot.height()};
        for (int i = 0; i < 2; ++i) {
            const TChartAxisPlan fitted = FitAxisToRoom(plan_[i], room[i], kGap, extent(metrics, i));
            if (same(fitted, shown_[i]))
                continue;
            shown_[i] = fitted;
            applyTicks(axes_[i], fitted);
            if (lines_[i]) {
                if (i == 0)
                    lines_[i]->replace({QPointF(fitted.Min, 0.0), QPointF(fitted.Max, 0.0)});
                else
                    lines_[i]->replace({QPointF(0.0, fitted.Min), QPointF(0.0, fitted.Max)});
            }
        }
    }

    QChart* chart_;
    TChartAxisPlan plan_[2];
    QValueAxis* axes_[2];
    QXYSeries* lines_[2];
    TChartAxisPlan shown_[2];
};

}  // namespace

QChartView* CreateResultChart(QWidget* parent)
{
    auto* chart = new QChart();
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QStringLiteral("MPhiChart1"));
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::white);
    return view;
}

void ApplyChartPlan(QChart* chart, const TChartPlan& plan)
{
    if (auto* old = static_cast<TChartTexts*>(chart->findChild<QObject*>(QStringLiteral("chartTexts"),
                                                   Qt::FindDirectChildrenOnly))) {
        old->removeItems();
        delete old;
    }
    chart->removeAllSeries();

    // The axes' numbers in the screen's locale (its decimal separator), taken anew at
    // each drawing so that a language switch shows at the next one.
    // No group separator: a German "1.000" would read as one with a decimal point.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitle(QString());
    chart->setMargins(QMargins(8, 24, 8, 20));
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(titleFont());
    // Each entry shows its line as drawn, its colour, width and dash, not a square that
    // gives a thin line's colour more weight than the line has on the chart.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    // The chart keeps its two axes from one drawing to the next (an axis removed from a
    // shown chart leaves its grid behind in Qt 6.4).
    auto axis = [chart](Qt::Orientation orientation, Qt::Alignment alignment) {
        const auto existing = chart->axes(orientation);
        if (!existing.isEmpty())
            return static_cast<QValueAxis*>(existing.first());
        auto* created = new QValueAxis(chart);
        chart->addAxis(created, alignment);
        return created;
    };
    QValueAxis* bottom = axis(Qt::Horizontal, Qt::AlignBottom);
    QValueAxis* left = axis(Qt::Vertical, Qt::AlignLeft);
    applyAxis(bottom, plan.Bottom);
    applyAxis(left, plan.Left);

    if (auto* old = chart->findChild<QObject*>(QStringLiteral("axisFit"), Qt::FindDirectChildrenOnly))
        delete old;
    std::vector<QXYSeries*> added;
    for (const TChartSeriesPlan& s : plan.Series) {
        QXYSeries* series = nullptr;
        if (s.Points) {
            auto* points = new QScatterSeries(chart);
            points->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
            points->setMarkerSize(7);
            points->setColor(s.Colour);
            points->setBorderColor(Qt::transparent);
            series = points;
        } else {
            auto* line = new QLineSeries(chart);
            line->setPen(QPen(s.Colour, s.Width));
            series = line;
        }
        series->setName(FromWin1252(s.Title));
        for (const TCurvePoint& p : s.Data)
            series->append(p.X, p.Y);
        chart->addSeries(series);
        added.push_back(series);
        series->attachAxis(bottom);
        series->attachAxis(left);
        if (!s.InLegend)
            for (QLegendMarker* m : chart->legend()->markers(series))
                m->setVisible(false);
    }
    // The interaction view ends with its two axes drawn through the origin.
    const bool axisLines = plan.View == kInteraction && added.size() >= 2;
    new TAxisFit(chart, plan, bottom, left, axisLines ? added[added.size() - 2] : nullptr,
                 axisLines ? added.back() : nullptr);
    new TChartTexts(chart, plan);
}

TChartPlan DrawMNInteraction(QChart* chart, int view, int curveKind)
{
    const TResultSource& src = ResultSource();
    const std::string id = src.ResearchMode && src.CurrentJoint ? src.CurrentJoint->Joint_ID : std::string();
    const TChartPlan plan = BuildChartPlan(view, curveKind, CurveStore(), id);
    ApplyChartPlan(chart, plan);
    if (view == kInteraction)
        SaveChartSvg(chart, InteractionChartPath(), zub::Links::Refuse);
    return plan;
}

QSize ResultChartLeastSize(QChart* chart)
{
    auto* fit = dynamic_cast<TAxisFit*>(chart->findChild<QObject*>(QStringLiteral("axisFit"),
                                                                     Qt::FindDirectChildrenOnly));
    return fit ? fit->leastSize() : QSize();
}

QString InteractionChartPath()
{
    // The picture keeps the spelling it has; the new one replaces it whole.
    return QString::fromStdString(zub::findFileNoCase(UserCacheDir(), "MN.svg"));
}

bool SaveChartSvg(QChart* chart, const QString& path, zub::Links links)
{
    QSizeF size = chart->size();
    const QSizeF saved = size;
    if (size.width() < 10 || size.height() < 10) {
        size = QSizeF(600, 400);
        chart->resize(size);
    }
    if (chart->layout())
        chart->layout()->activate();
    // The chart renders through a scene; one that is not shown gets a scene for now.
    QGraphicsScene* scene = chart->scene();
    std::unique_ptr<QGraphicsScene> own;
    if (!scene) {
        own = std::make_unique<QGraphicsScene>();
        own->addItem(chart);
        scene = own.get();
        if (chart->layout())
            chart->layout()->activate();
    }
    // Drawn in memory, then written whole or not at all by the writer of files, which
    // replaces nothing but a regular file.
    QByteArray picture;
    bool ok = false;
    {
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setTitle(QStringLiteral("M-N interaction"));
        QPainter painter;
        if (painter.begin(&svg)) {
            scene->render(&painter, QRectF(QPointF(0, 0), size), chart->sceneBoundingRect());
            ok = painter.end();
        }
    }
    if (own)
        own->removeItem(chart);
    if (saved != size)
        chart->resize(saved);
    if (!ok)
        return false;
    const std::string file = QFile::encodeName(path).toStdString();
    const std::string_view bytes(picture.constData(), static_cast<std::size_t>(picture.size()));
    return links == zub::Links::WriteThrough ? zub::writeUserFile(file, bytes) : zub::writeOwnFile(file, bytes);
}

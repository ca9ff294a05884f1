// The tick labels of a shown result chart as the chart itself laid them out: each whole
// (no "..." of a cut text, a number as a whole), inside the view, clear of its
// neighbours on the axis, and no two of one axis alike.
#pragma once

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace chartlabels {

struct TAxisLabels {
    QStringList texts;
    std::vector<QRectF> rects;  //!< in the view's pixels
};

/// The visible labels of the bottom (0) and left (1) axis: the chart's text items that
/// stand below or left of the plot area, not in the legend (an empty one shows
/// nothing: the axes' titles, which these charts leave empty).
inline std::vector<TAxisLabels> ShownAxisLabels(QChartView* view)
{
    std::vector<TAxisLabels> axes(2);
    QChart* chart = view->chart();
    const QRectF plot = chart->plotArea();
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty() ||
            chart->legend()->isAncestorOf(text))
            continue;
        const QRectF scene = text->sceneBoundingRect();
        const QRectF rect = view->mapFromScene(scene).boundingRect();
        const int axis = scene.top() >= plot.bottom() - 1.0 ? 0 : scene.right() <= plot.left() + 1.0 ? 1 : -1;
        if (axis < 0)
            continue;
        axes[static_cast<size_t>(axis)].texts << text->toPlainText();
        axes[static_cast<size_t>(axis)].rects.push_back(rect);
    }
    return axes;
}

/// What is wrong with the chart's tick labels, one line each; empty when every label
/// reads whole and apart. `room` is the view's own rectangle.
inline std::vector<std::string> TickLabelFaults(QChartView* view)
{
    std::vector<std::string> faults;
    const QRectF room = QRectF(view->viewport()->rect());
    const QRegularExpression number(QStringLiteral("^-?\\d+([.,]\\d+)?$"));
    const char* names[] = {"bottom", "left"};
    const std::vector<TAxisLabels> axes = ShownAxisLabels(view);
    for (size_t a = 0; a < axes.size(); ++a) {
        const TAxisLabels& labels = axes[a];
        const std::string axis = names[a];
        if (labels.texts.size() < 2)
            faults.push_back(axis + " axis: " + std::to_string(labels.texts.size()) + " labels");
        for (qsizetype i = 0; i < labels.texts.size(); ++i) {
            const QString& t = labels.texts[i];
            const QRectF& r = labels.rects[static_cast<size_t>(i)];
            if (!number.match(t).hasMatch())
                faults.push_back(axis + " axis: \"" + t.toStdString() + "\" is no whole number");
            if (!room.contains(r))
                faults.push_back(axis + " axis: \"" + t.toStdString() + "\" leaves the view");
            for (qsizetype j = i + 1; j < labels.texts.size(); ++j) {
                if (labels.texts[j] == t)
                    faults.push_back(axis + " axis: two labels read \"" + t.toStdString() + "\"");
                if (r.intersects(labels.rects[static_cast<size_t>(j)]))
                    faults.push_back(axis + " axis: \"" + t.toStdString() + "\" and \"" +
                                     labels.texts[j].toStdString() + "\" overlap");
            }
        }
    }
    return faults;
}

inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

}  // namespace chartlabels

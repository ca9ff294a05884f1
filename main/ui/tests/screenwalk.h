// A window looked at as its user sees it: every page of it brought to the front by a
// click on its tab, what is cut off on each (a control outside its parent, a text
// wider or taller than its control, a tab text elided or out of sight, a grid that
// shows a single row of several), and the texts it shows (captions, tabs, list
// entries, hints, chart legends and titles) for a look at their language.
#pragma once

#include "userinput.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QToolButton>

#include "ui/qonedits.h"  // after <QStatusBar>, which its edits use

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace screenwalk {

/// The widget's place in its window: the names of its ancestors and its own.
inline std::string Path(const QWidget* w)
{
    QStringList names;
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
    if (w->objectName().isEmpty())
        names << QString::fromLatin1(w->metaObject()->className());
    return names.join(QLatin1Char('/')).toStdString();
}

/// A caption as it is drawn: without the "&" of its accelerator ("&&" stands for one).
inline QString Plain(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

/// Widgets Qt makes inside its own controls (scroll bars, viewports, a spin box's
/// line edit, the tab bar's scroll buttons): they are the control's own business.
inline bool IsInternal(const QWidget* w)
{
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<const QLineEdit*>(p))
            return true;
    return qobject_cast<const QScrollBar*>(w) != nullptr;
}

/// True where the parent lets the widget scroll, so that part of it may stand outside.
inline bool ScrollsInParent(const QWidget* w)
{
    const QWidget* p = w->parentWidget();
    if (!p)
        return false;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
    return area && area->viewport() == p;
}

inline int TextWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().horizontalAdvance(Plain(text));
}

/// What is cut off among the shown controls of `window` as it stands, one line each.
inline std::vector<std::string> CutOff(QWidget* window)
{
    std::vector<std::string> found;
    auto report = [&](const QWidget* w, const std::string& what) {
        found.push_back(Path(w) + ": " + what);
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || IsInternal(w))
            continue;
        QWidget* parent = w->parentWidget();
        if (!w->isWindow() && parent && !ScrollsInParent(w) &&
            !QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
            report(w, "stands outside its parent (" + std::to_string(w->x()) + "," +
                          std::to_string(w->y()) + " " + std::to_string(w->width()) + "x" +
                          std::to_string(w->height()) + " in " + std::to_string(parent->width()) +
                          "x" + std::to_string(parent->height()) + ")");
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    report(w, "text \"" + label->text().toStdString() + "\" is taller than its label");
            } else {
                const QSize need = label->minimumSizeHint();
                if (need.width() > label->width() || need.height() > label->height())
                    report(w, "text \"" + label->text().toStdString() + "\" needs " +
                                  std::to_string(need.width()) + "x" + std::to_string(need.height()) +
                                  ", has " + std::to_string(label->width()) + "x" +
                                  std::to_string(label->height()));
            }
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (!b->text().isEmpty() && b->sizeHint().width() > b->width())
                report(w, "text \"" + b->text().toStdString() + "\" needs " +
                              std::to_string(b->sizeHint().width()) + ", has " + std::to_string(b->width()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            const bool icon = !b->icon().isNull() &&
                              !(qobject_cast<QToolButton*>(b) &&
                                static_cast<QToolButton*>(b)->toolButtonStyle() == Qt::ToolButtonIconOnly);
            if (qobject_cast<QToolButton*>(b) &&
                static_cast<QToolButton*>(b)->toolButtonStyle() == Qt::ToolButtonIconOnly &&
                !b->icon().isNull())
                continue;  // shows its picture only
            const int need = TextWidth(b, b->text()) + 6 + (icon ? b->iconSize().width() + 4 : 0);
            if (need > b->width())
                report(w, "text \"" + b->text().toStdString() + "\" needs " + std::to_string(need) +
                              ", has " + std::to_string(b->width()));
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            const int need = TextWidth(box, box->title()) + 16 + (box->isCheckable() ? 20 : 0);
            if (!box->title().isEmpty() && need > box->width())
                report(w, "title \"" + box->title().toStdString() + "\" needs " + std::to_string(need) +
                              ", has " + std::to_string(box->width()));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
                continue;
            if (qobject_cast<QComboBox*>(edit->parentWidget()))
                continue;  // the combo box's own field, looked at as the combo box
            QStyleOptionFrame opt;
            opt.initFrom(edit);
            opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
            const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
            const QMargins m = edit->textMargins();
            const int room = contents.width() - m.left() - m.right() - 2 * 2;  // 2 px each side
            // A number edit has room for the numbers its user types, not only for the one shown.
            const bool number = dynamic_cast<TRealEditQon*>(edit) != nullptr;
            const int need = std::max(edit->fontMetrics().horizontalAdvance(edit->text()),
                                      number ? edit->fontMetrics().horizontalAdvance(QStringLiteral("-000.0")) : 0);
            if (need > room)
                report(w, "value \"" + edit->text().toStdString() + "\" needs " + std::to_string(need) +
                              ", has " + std::to_string(room));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->currentText().isEmpty())
                continue;
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            opt.frame = combo->hasFrame();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                               QStyle::SC_ComboBoxEditField, combo);
            const int need = combo->fontMetrics().horizontalAdvance(combo->currentText()) +
                             (combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4);
            if (need > field.width())
                report(w, "entry \"" + combo->currentText().toStdString() + "\" needs " +
                              std::to_string(need) + ", has " + std::to_string(field.width()));
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const QRect r = bar->tabRect(i);
                const std::string text = Plain(bar->tabText(i)).toStdString();
                if (!bar->rect().contains(r))
                    report(w, "tab \"" + text + "\" is out of sight");
                else if (TextWidth(bar, bar->tabText(i)) + 8 > r.width())
                    report(w, "tab \"" + text + "\" is cut (" + std::to_string(r.width()) + " px)");
            }
        } else if (auto* table = qobject_cast<QTableView*>(w)) {
            const QAbstractItemModel* model = table->model();
            if (model && model->rowCount() >= 2) {
                const int need = table->rowHeight(0) + table->rowHeight(1);
                if (table->viewport()->height() < need)
                    report(w, "shows fewer than two of its " + std::to_string(model->rowCount()) + " rows");
            }
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            // An editor that scrolls sideways by design shows its long lines so.
            if (memo->lineWrapMode() != QPlainTextEdit::NoWrap ||
                memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
                continue;
            int widest = 0;
            for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
                widest = std::max(widest, memo->fontMetrics().horizontalAdvance(line));
            const int room = memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
            if (widest > room)
                report(w, "lines need " + std::to_string(widest) + " px, shows " + std::to_string(room));
        } else if (auto* list = qobject_cast<QListView*>(w)) {
            if (list->model() && list->model()->rowCount() > 0 &&
                !list->horizontalScrollBar()->isVisible() &&
                list->sizeHintForColumn(0) > list->viewport()->width())
                report(w, "entries need " + std::to_string(list->sizeHintForColumn(0)) + " px, shows " +
                              std::to_string(list->viewport()->width()));
        }
    }
    return found;
}

/// One text shown and where.
struct ShownText {
    std::string where;
    QString text;
};

/// Every text the shown controls of `window` show or give as hints, the window's
/// title, its menus, status bar and charts included.
inline std::vector<ShownText> Texts(QWidget* window)
{
    std::vector<ShownText> texts;
    auto add = [&](const QWidget* w, const QString& text, const char* what) {
        if (!text.trimmed().isEmpty())
            texts.push_back({Path(w) + " (" + what + ")", Plain(text)});
    };
    add(window, window->windowTitle(), "title");
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || IsInternal(w))
            continue;
        add(w, w->toolTip(), "hint");
        if (auto* label = qobject_cast<QLabel*>(w)) {
            add(w, label->text(), "caption");
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(w, b->text(), "caption");
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            add(w, box->title(), "title");
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, combo->itemText(i), "entry");
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) {
                    add(w, bar->tabText(i), "tab");
                    add(w, bar->tabToolTip(i), "tab hint");
                }
        } else if (auto* status = qobject_cast<QStatusBar*>(w)) {
            add(w, status->currentMessage(), "status");
        } else if (auto* menus = qobject_cast<QMenuBar*>(w)) {
            std::function<void(const QList<QAction*>&)> actions = [&](const QList<QAction*>& list) {
                for (QAction* a : list) {
                    if (!a->isVisible() || a->isSeparator())
                        continue;
                    add(w, a->text(), "menu");
                    if (a->menu())
                        actions(a->menu()->actions());
                }
            };
            actions(menus->actions());
        } else if (auto* view = qobject_cast<QChartView*>(w)) {
            QChart* chart = view->chart();
            if (!chart)
                continue;
            add(w, chart->title(), "chart title");
            for (QAbstractSeries* s : chart->series())
                for (QLegendMarker* m : chart->legend()->markers(s))
                    if (m->isVisible())
                        add(w, m->label(), "legend");
            for (QAbstractAxis* a : chart->axes())
                if (a->isVisible() && a->isTitleVisible())
                    add(w, a->titleText(), "axis title");
        }
        if (auto* table = qobject_cast<QTableView*>(w)) {
            for (QHeaderView* h : {table->horizontalHeader(), table->verticalHeader()})
                if (h->isVisible() && h->model())
                    for (int i = 0; i < h->count(); ++i)
                        add(w, h->model()->headerData(i, h->orientation()).toString(), "heading");
        }
    }
    return texts;
}

/// Tabs of one tab bar that read alike, so that the user cannot tell their pages apart.
inline std::vector<std::string> TabsAlike(QWidget* window)
{
    std::vector<std::string> found;
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisible())
            continue;
        std::set<QString> seen;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && !seen.insert(Plain(bar->tabText(i))).second)
                found.push_back(Path(bar) + ": two tabs read \"" + Plain(bar->tabText(i)).toStdString() + "\"");
    }
    return found;
}

/// Brings every page of `window` to the front in turn, by a click on its tab (pages
/// inside pages too), and calls `look` with the page's name: once before any click
/// for the window as it opened.
inline void EachPage(QWidget* window, const std::function<void(const std::string&)>& look)
{
    look("as opened");
    std::function<void(QWidget*, const std::string&)> pagesOf = [&](QWidget* scope, const std::string& path) {
        for (QTabWidget* tabs : scope->findChildren<QTabWidget*>()) {
            // Only the tab widgets of this level: none between them and the scope.
            bool direct = true;
            for (QWidget* p = tabs->parentWidget(); p && p != scope; p = p->parentWidget())
                if (qobject_cast<QTabWidget*>(p))
                    direct = false;
            if (!direct || !tabs->isVisible())
                continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                    continue;
                QWidget* page = tabs->widget(i);
                if (!userinput::ChooseTab(tabs, page))
                    continue;
                const std::string name = path + "/" + Plain(tabs->tabText(i)).toStdString();
                look(name);
                pagesOf(page, name);
            }
        }
    };
    pagesOf(window, "");
}

}  // namespace screenwalk

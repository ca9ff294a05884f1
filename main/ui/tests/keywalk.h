// A window walked with the keyboard alone: keys pressed where the focus stands, the
// control that has the focus named, and the letters (Alt+letter) a window offers, so
// that a test can hold each one to being unique in its scope.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace keywalk {

/// The control that has the focus, by its object name (its class where it has none),
/// or "(none)".
inline std::string Focused()
{
    const QWidget* w = QApplication::focusWidget();
    if (!w)
        return "(none)";
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                      : w->objectName())
        .toStdString();
}

/// Presses `key` where the focus stands (on the active window where nothing has it),
/// as the user's keyboard does.
inline void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

/// The accelerator letter of a caption ("&Eingabe" gives 'e'), 0 for none.
inline QChar Letter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

/// A letter Alt goes with: a to z or 0 to 9.
inline bool Typable(QChar c)
{
    const QChar l = c.toLower();
    return (l >= QLatin1Char('a') && l <= QLatin1Char('z')) || (l >= QLatin1Char('0') && l <= QLatin1Char('9'));
}

/// Alt and `letter` (a to z, 0 to 9) where the focus stands.
inline void PressLetter(QChar letter)
{
    const QChar l = letter.toLower();
    const int key = l.isDigit() ? Qt::Key_0 + (l.unicode() - '0') : Qt::Key_A + (l.unicode() - 'a');
    Press(key, Qt::AltModifier);
}

/// The captions `window` shows that may carry a letter: its shown buttons, labels of a
/// control, group boxes' titles, tabs and the menu bar's titles; the menus of its menu
/// bar into `menus` where given.
inline std::vector<QString> ShownCaptions(QWidget* window, QList<QMenu*>* menus = nullptr)
{
    std::vector<QString> captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible())
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            captions.push_back(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            captions.push_back(l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            captions.push_back(g->title());
        else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i))
                    captions.push_back(bar->tabText(i));
        } else if (auto* menuBar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : menuBar->actions())
                if (a->isVisible()) {
                    captions.push_back(a->text());
                    if (a->menu() && menus)
                        *menus << a->menu();
                }
        }
    }
    return captions;
}

namespace detail {

/// One line for each letter that `letters` holds for more than one caption, in `scope`.
inline void AddLettersTwice(const std::multimap<QChar, QString>& letters, const std::string& scope,
                            std::vector<std::string>& found)
{
    for (auto it = letters.begin(); it != letters.end();) {
        auto range = letters.equal_range(it->first);
        if (std::distance(range.first, range.second) > 1) {
            std::string line = scope + ": Alt+" + QString(it->first).toStdString() + " for";
            for (auto r = range.first; r != range.second; ++r)
                line += " \"" + r->second.toStdString() + "\"";
            found.push_back(line);
        }
        it = range.second;
    }
}

inline void AddLetter(std::multimap<QChar, QString>& into, const QString& text)
{
    const QChar c = Letter(text);
    if (!c.isNull())
        into.emplace(c, text);
}

}  // namespace detail

/// Letters used twice among the shown entries of each of `menus` and of their submenus
/// (each menu a scope of its own): one line each, the letter and the captions.
inline std::vector<std::string> MenuLettersTwice(QList<QMenu*> menus)
{
    std::vector<std::string> found;
    for (int m = 0; m < menus.size(); ++m) {
        std::multimap<QChar, QString> entries;
        for (QAction* a : menus[m]->actions())
            if (a->isVisible() && !a->isSeparator()) {
                detail::AddLetter(entries, a->text());
                if (a->menu())
                    menus << a->menu();
            }
        detail::AddLettersTwice(entries, "menu \"" + menus[m]->title().toStdString() + "\"", found);
    }
    return found;
}

/// Letters used twice in one scope of `window`: among its shown controls (see
/// `ShownCaptions`), and among the entries of each of its menus. One line each: the
/// letter and the captions.
inline std::vector<std::string> LettersTwice(QWidget* window)
{
    std::vector<std::string> found;
    QList<QMenu*> menus;
    std::multimap<QChar, QString> own;
    for (const QString& caption : ShownCaptions(window, &menus))
        detail::AddLetter(own, caption);
    detail::AddLettersTwice(own, "window", found);
    for (const std::string& line : MenuLettersTwice(menus))
        found.push_back(line);
    return found;
}

/// The shown labels of a shown, enabled control in `window` that go without a letter
/// while one of their caption's is free in the window: one line each.
inline std::vector<std::string> LabelsLeftWithoutAFreeLetter(QWidget* window)
{
    std::set<QChar> shown;
    for (const QString& caption : ShownCaptions(window))
        if (const QChar l = Letter(caption); !l.isNull())
            shown.insert(l);
    std::vector<std::string> found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* field = label->buddy();
        if (!label->isVisible() || !field || !field->isVisible() || !field->isEnabled() ||
            !Letter(label->text()).isNull())
            continue;
        for (QChar c : label->text())
            if (Typable(c) && !shown.contains(c.toLower())) {
                found.push_back("\"" + label->text().toStdString() + "\" has no letter while Alt+" +
                                QString(c.toLower()).toStdString() + " is free");
                break;
            }
    }
    return found;
}

}  // namespace keywalk

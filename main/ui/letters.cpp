#include "letters.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <QToolBar>
#include <QToolButton>
#include <QAction>
#include <QKeySequence>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace {

/// Where the accelerator letter of `caption` stands (after its "&"), or -1.
qsizetype LetterAt(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

}  // namespace

QChar CaptionLetter(const QString& caption)
{
    const qsizetype at = LetterAt(caption);
    return at < 0 ? QChar() : caption[at].toLower();
}

namespace {

/// A to z and 0 to 9: what a keyboard of any layout types with Alt.
bool Typable(QChar c)
{
    const QChar l = c.toLower();
    return (l >= QLatin1Char('a') && l <= QLatin1Char('z')) || (l >= QLatin1Char('0') && l <= QLatin1Char('9'));
}

/// The place in `caption` to put the letter at, if any is free: a word's first
/// character first, then any.
std::optional<qsizetype> FreePlace(const QString& caption, const std::set<QChar>& taken)
{
    auto freeAt = [&](qsizetype i) { return Typable(caption[i]) && !taken.contains(caption[i].toLower()); };
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (wordStart && caption[i] != QLatin1Char('&') && freeAt(i) && (i == 0 || caption[i - 1] != QLatin1Char('&')))
            return i;
    }
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption[i] != QLatin1Char('&') && freeAt(i) && (i == 0 || caption[i - 1] != QLatin1Char('&')))
            return i;
    return std::nullopt;
}

}  // namespace

/// `caption` without a letter that no key gives, as it stands otherwise.
static QString WithoutUntypableLetter(const QString& caption)
{
    const qsizetype at = LetterAt(caption);
    if (at < 0 || Typable(caption[at]))
        return caption;
    QString plain = caption;
    plain.remove(at - 1, 1);
    return plain;
}

std::vector<QString> WithLetters(const std::vector<QString>& captions, std::set<QChar>& taken,
                                 const std::vector<QString>& kept)
{
    // The letters the captions bring count first: a later caption must not take one.
    // A letter no key gives (an umlaut: no key on most keyboards gives it with Alt) is
    // none: its caption is lettered as one that brings none.
    // Two captions that bring one letter (the two "&OK" of a dialog) leave Alt with
    // neither: the first keeps it, a later one is lettered as one that brings none.
    std::set<QChar> brought;
    std::vector<bool> twice(captions.size(), false);
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (const QChar l = CaptionLetter(captions[i]); !l.isNull() && Typable(l)) {
            twice[i] = brought.contains(l);
            brought.insert(l);
            taken.insert(l);
        }
    const std::size_t n = captions.size();
    std::vector<QString> base(n);
    std::vector<qsizetype> place(n, -1);  //!< where the letter given here stands
    std::map<QChar, std::size_t> owner;   //!< the caption each letter given here went to
    for (std::size_t i = 0; i < n; ++i) {
        base[i] = WithoutUntypableLetter(captions[i]);
        if (twice[i])
            base[i].remove(LetterAt(base[i]) - 1, 1);
    }
    // A caption that stands as it was lettered before takes that letter again while it
    // is free: a control shown or hidden beside it moves no other's letter. Kept out of
    // `owner`, it is not moved on for another either.
    for (std::size_t i = 0; i < std::min(n, kept.size()); ++i) {
        const qsizetype at = LetterAt(kept[i]);
        if (at < 0 || !CaptionLetter(base[i]).isNull() || QString(kept[i]).remove(at - 1, 1) != base[i])
            continue;
        const QChar l = kept[i][at].toLower();
        if (Typable(l) && !taken.contains(l)) {
            taken.insert(l);
            place[i] = at - 1;
        }
    }
    // Each caption without one, in turn, the first free letter of a word, else any.
    for (std::size_t i = 0; i < n; ++i) {
        QString c = base[i];
        if (place[i] < 0 && CaptionLetter(c).isNull() && !c.trimmed().isEmpty())
            if (const std::optional<qsizetype> at = FreePlace(c, taken)) {
                taken.insert(c[*at].toLower());
                owner[c[*at].toLower()] = i;
                place[i] = *at;
            }
        base[i] = std::move(c);
    }
    // A caption left without a letter, where another given here can do with another of
    // its own letters: that one moves on, so that as many captions as the letters allow
    // have one ("Rows" after "Width" took the w, "Height" after the h and the e went).
    const auto givable = [&](std::size_t i) {
        return place[i] < 0 && !base[i].contains(QLatin1Char('&')) && !base[i].trimmed().isEmpty();
    };
    const std::function<bool(std::size_t, std::set<QChar>&)> findLetter = [&](std::size_t i, std::set<QChar>& seen) {
        const QString& c = base[i];
        std::vector<qsizetype> order;
        for (qsizetype k = 0; k < c.size(); ++k)
            if (k == 0 || !c[k - 1].isLetterOrNumber())
                order.push_back(k);
        for (qsizetype k = 0; k < c.size(); ++k)
            if (k > 0 && c[k - 1].isLetterOrNumber())
                order.push_back(k);
        for (const qsizetype k : order) {
            const QChar l = c[k].toLower();
            if (!Typable(l) || seen.contains(l))
                continue;
            seen.insert(l);
            const auto held = owner.find(l);
            if (taken.contains(l) && held == owner.end())
                continue;  // brought, or used around these captions
            if (held != owner.end()) {
                const std::size_t other = held->second;
                if (other == i || !findLetter(other, seen))
                    continue;
            }
            taken.insert(l);
            owner[l] = i;
            place[i] = k;
            return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < n; ++i)
        if (givable(i) && CaptionLetter(base[i]).isNull()) {
            // Only a caption that got nothing: the others keep what they were given.
            std::set<QChar> seen;
            const std::vector<qsizetype> before = place;
            const std::map<QChar, std::size_t> owners = owner;
            const std::set<QChar> was = taken;
            if (!findLetter(i, seen)) {
                place = before;
                owner = owners;
                taken = was;
            }
        }
    std::vector<QString> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        QString c = base[i];
        if (place[i] >= 0)
            c.insert(place[i], QLatin1Char('&'));
        out.push_back(std::move(c));
    }
    return out;
}

namespace {

// What a letter was given to, with the caption before and after, so that the next
// round takes back exactly what this one gave (a caption changed since stays).
const char* const kBefore = "zubLetterBefore";
const char* const kSeldom = "zubLetterSeldomUsed";
const char* const kAfter = "zubLetterAfter";
// The caption as lettered the last time, kept while the control is hidden too: given
// back its letter when it shows again as it stood.
const char* const kKept = "zubLetterKept";

/// One caption that can carry a letter: a widget's, or one tab of a tab bar.
struct Captioned {
    QWidget* widget = nullptr;
    int tab = -1;             //!< the tab of `widget` (a tab bar), or -1
    int order = INT_MAX;      //!< its place in the window's Tab order
    int rank = 0;             //!< fields' labels first, then buttons, groups' titles, tabs
    QString text() const
    {
        if (tab >= 0)
            return static_cast<QTabBar*>(widget)->tabText(tab);
        if (auto* b = qobject_cast<QAbstractButton*>(widget))
            return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(widget))
            return g->title();
        return static_cast<QLabel*>(widget)->text();
    }
    void setText(const QString& t) const
    {
        if (tab >= 0)
            static_cast<QTabBar*>(widget)->setTabText(tab, t);
        else if (auto* b = qobject_cast<QAbstractButton*>(widget))
            b->setText(t);
        else if (auto* g = qobject_cast<QGroupBox*>(widget))
            g->setTitle(t);
        else
            static_cast<QLabel*>(widget)->setText(t);
    }
    QByteArray key(const char* what) const
    {
        return tab < 0 ? QByteArray(what) : QByteArray(what) + QByteArray::number(tab);
    }
};

/// The caption as it was before a letter was given, where the letter is still there.
void TakeBack(const Captioned& c)
{
    const QVariant after = c.widget->property(c.key(kAfter));
    if (!after.isValid())
        return;
    if (after.toString() == c.text()) {
        c.setText(c.widget->property(c.key(kBefore)).toString());
        c.widget->setProperty(c.key(kKept), after);
    }
    c.widget->setProperty(c.key(kAfter), QVariant());
    c.widget->setProperty(c.key(kBefore), QVariant());
}

constexpr int kTabRank = 4;

bool TakesFocus(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

class Lettering {
public:
    explicit Lettering(QWidget* window) : window_(window)
    {
        int n = 0;
        QWidget* w = window;
        do {
            order_.insert(w, n++);
            w = w->nextInFocusChain();
        } while (w && w != window && n < 100000);
    }

    /// Takes back every letter given before, in every page. A window over this one (a
    /// dialog it opened) is a child too, but its letters are its own round's: taken
    /// back here they would not be given again, as its captions are none of this
    /// window's.
    void TakeBackAll()
    {
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (w->window() != window_)
                continue;
            if (auto* bar = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < bar->count(); ++i)
                    TakeBack({bar, i});
            else
                TakeBack({w});
        }
    }

    /// Gives letters to the captions that show with `root` and to those of its pages;
    /// `taken` holds the letters of what shows around it. Returns every letter used
    /// in it.
    std::set<QChar> Scope(QWidget* root, std::set<QChar> taken)
    {
        std::vector<Captioned> items;
        std::vector<QWidget*> pages;
        Collect(root, root, items, pages);
        // Where there are more captions than letters, the fields keep theirs: a field's
        // label is its only name, a button or a group is a Tab stop beside a field, and
        // the tabs of the pages in here are changed by Ctrl+Tab too, so they take what
        // the pages leave.
        // A control marked as seldom used (`MarkSeldomUsed`) comes after all the others.
        const auto seldom = [](const Captioned& c) {
            QWidget* w = c.widget;
            if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                w = l->buddy();
            return c.tab < 0 && (c.widget->property(kSeldom).toBool() || w->property(kSeldom).toBool());
        };
        std::stable_sort(items.begin(), items.end(), [&](const Captioned& a, const Captioned& b) {
            return std::make_tuple(seldom(a), a.rank, a.order) < std::make_tuple(seldom(b), b.rank, b.order);
        });
        std::vector<Captioned> own, tabs;
        for (const Captioned& c : items) {
            (c.rank == kTabRank ? tabs : own).push_back(c);
            if (const QChar l = CaptionLetter(c.text()); !l.isNull())
                taken.insert(l);
        }
        // A letter the language gave a field of a page in here stays that field's:
        // this scope shows with every one of its pages.
        std::set<QChar> busy = taken;
        for (QWidget* page : pages)
            GivenIn(page, busy);
        Letter(own, busy, taken);
        std::set<QChar> used = taken;
        for (QWidget* page : pages)
            used.merge(Scope(page, taken));
        Letter(tabs, used, used);
        return used;
    }

private:
    /// `items` with letters not in `busy`; each letter given goes into `taken` too.
    static void Letter(const std::vector<Captioned>& items, std::set<QChar> busy, std::set<QChar>& taken)
    {
        std::vector<QString> captions, kept;
        for (const Captioned& c : items) {
            captions.push_back(c.text());
            kept.push_back(c.widget->property(c.key(kKept)).toString());
        }
        const std::vector<QString> lettered = WithLetters(captions, busy, kept);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (lettered[i] != captions[i]) {
                items[i].setText(lettered[i]);
                items[i].widget->setProperty(items[i].key(kBefore), captions[i]);
                items[i].widget->setProperty(items[i].key(kAfter), lettered[i]);
            }
            if (const QChar l = CaptionLetter(lettered[i]); !l.isNull())
                taken.insert(l);
        }
    }

    /// The letters the captions shown in `page` (and the pages in it) bring.
    void GivenIn(QWidget* page, std::set<QChar>& letters)
    {
        std::vector<Captioned> items;
        std::vector<QWidget*> pages;
        Collect(page, page, items, pages);
        for (const Captioned& c : items)
            if (const QChar l = CaptionLetter(c.text()); !l.isNull())
                letters.insert(l);
        for (QWidget* inner : pages)
            GivenIn(inner, letters);
    }

    int OrderOf(QWidget* w) const
    {
        int best = order_.value(w, INT_MAX);
        for (QWidget* c : w->findChildren<QWidget*>())
            if (TakesFocus(c) && c->isVisibleTo(w))
                best = std::min(best, order_.value(c, INT_MAX));
        return best;
    }

    /// The captions under `w` that show with `root`, and the pages of the tab widgets
    /// met on the way (each a scope of its own).
    void Collect(QWidget* root, QWidget* w, std::vector<Captioned>& items, std::vector<QWidget*>& pages)
    {
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow())
                continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
                QTabBar* bar = tabs->tabBar();
                for (int i = 0; i < bar->count(); ++i) {
                    if (bar->isTabVisible(i) && tabs->isVisibleTo(root))
                        items.push_back({bar, i, order_.value(bar, INT_MAX), kTabRank});
                    pages.push_back(tabs->widget(i));
                }
                continue;
            }
            if (auto* bar = qobject_cast<QTabBar*>(c)) {
                // A tab bar of its own: its tabs choose what the page shows.
                for (int i = 0; i < bar->count(); ++i) {
                    if (bar->isTabVisible(i) && bar->isVisibleTo(root))
                        items.push_back({bar, i, order_.value(bar, INT_MAX), kTabRank});
                }
                continue;
            }
            if (qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c))
                continue;
            // Qt's own parts (a scroll area's viewport) hold the page's controls.
            if (std::optional<Captioned> item = CaptionOf(c); item && !c->objectName().startsWith(QLatin1String("qt_"))) {
                if (c->isVisibleTo(root) && Shown(c, root))
                    items.push_back(*item);
            }
            Collect(root, c, items, pages);
        }
    }

    /// A widget whose caption leads to a control: a button, a titled group holding a
    /// control, a label with a buddy.
    std::optional<Captioned> CaptionOf(QWidget* c) const
    {
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            // A tool button shows its action, whose keys are the action's.
            if (auto* tool = qobject_cast<QToolButton*>(b);
                tool && (tool->defaultAction() || qobject_cast<QToolBar*>(tool->parentWidget())))
                return std::nullopt;
            // A group's title leads into its choices.
            if (qobject_cast<QRadioButton*>(b))
                for (QWidget* p = b->parentWidget(); p && p != window_; p = p->parentWidget())
                    if (auto* g = qobject_cast<QGroupBox*>(p); g && !g->title().isEmpty())
                        return std::nullopt;
            return Captioned{c, -1, order_.value(c, INT_MAX), 2};
        }
        if (auto* g = qobject_cast<QGroupBox*>(c)) {
            if (g->title().isEmpty())
                return std::nullopt;
            return Captioned{c, -1, OrderOf(c), 3};
        }
        if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy() && l->textFormat() != Qt::RichText &&
                                                 !(l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return Captioned{c, -1, order_.value(l->buddy(), INT_MAX), 0};
        return std::nullopt;
    }

    /// A label counts only while its field shows with it, a group while it holds a
    /// control the user can reach.
    static bool Shown(QWidget* c, QWidget* root)
    {
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->buddy()->isVisibleTo(root);
        if (qobject_cast<QGroupBox*>(c)) {
            for (QWidget* inner : c->findChildren<QWidget*>())
                if (TakesFocus(inner) && inner->isVisibleTo(c))
                    return true;
            return false;
        }
        return true;
    }

    QWidget* window_;
    QHash<QWidget*, int> order_;
};

/// The letters Alt already goes with in `window` beside captions: the menu bar's
/// titles, and the actions and shortcuts of Alt and one key.
std::set<QChar> KeysOfActions(QWidget* window)
{
    std::set<QChar> letters;
    auto altKey = [&](const QKeySequence& keys) {
        if (keys.count() != 1)
            return;
        const QKeyCombination k = keys[0];
        if (k.keyboardModifiers() != Qt::AltModifier)
            return;
        const int key = k.key();
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            letters.insert(QChar('a' + (key - Qt::Key_A)));
        else if (key >= Qt::Key_0 && key <= Qt::Key_9)
            letters.insert(QChar('0' + (key - Qt::Key_0)));
    };
    QList<QAction*> actions = window->findChildren<QAction*>();
    for (QWidget* w : window->findChildren<QWidget*>())
        actions += w->actions();
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* a : bar->actions())
            if (const QChar l = CaptionLetter(a->text()); !l.isNull())
                letters.insert(l);
    for (QAction* a : actions)
        for (const QKeySequence& keys : a->shortcuts())
            altKey(keys);
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        altKey(shortcut->key());
    return letters;
}

}  // namespace

void MarkSeldomUsed(QWidget* control)
{
    if (control)
        control->setProperty(kSeldom, true);
}

void GiveLetters(QWidget* window)
{
    // A part made on its own and then put into a window is lettered with the window.
    if (!window || !window->isWindow())
        return;
    Lettering lettering(window);
    lettering.TakeBackAll();
    lettering.Scope(window, KeysOfActions(window));
}

namespace {

TLetterKeeper* KeeperOf(QWidget* window)
{
    return window->findChild<TLetterKeeper*>(QStringLiteral("LetterKeeper"), Qt::FindDirectChildrenOnly);
}

/// A group's letter leads to its first control, always the same one: Qt's own goes to
/// the control of the group used last (Alt+L went to whichever bolt grid was typed in
/// last). A group with a check box of its own keeps Qt's handling.
bool EnterGroup(QObject* watched, QShortcutEvent* shortcut)
{
    auto* group = qobject_cast<QGroupBox*>(watched);
    if (!group || group->isCheckable() || shortcut->key() != QKeySequence::mnemonic(group->title()))
        return false;
    for (QWidget* w = group->nextInFocusChain(); w && w != group; w = w->nextInFocusChain())
        if (group->isAncestorOf(w) && TakesFocus(w) && w->isVisibleTo(group) && w->isEnabled()) {
            // A checked choice of a group of choices, as Qt enters it.
            if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive())
                for (QRadioButton* r : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                    if (r->isChecked() && r->isVisibleTo(group) && r->isEnabled())
                        w = r;
            w->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    return false;
}

/// The application's one look at the showing and hiding of widgets, for every window
/// that keeps letters.
class TLetterWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Shortcut)
            return EnterGroup(watched, static_cast<QShortcutEvent*>(event));
        if ((type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::HideToParent) ||
            !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* window = widget->window();
        TLetterKeeper* keeper = KeeperOf(window);
        if (!keeper)
            return false;
        // The window shown: its captions are there now, and the user sees them at once.
        if (type == QEvent::Show) {
            if (widget == window && !event->spontaneous())
                GiveLetters(window);
            return false;
        }
        // A field shown or hidden may free a letter or want one; the pages' own showing
        // and hiding as tabs change leaves every scope as it was.
        keeper->Due();
        return false;
    }
};

void WatchShowing()
{
    static QPointer<TLetterWatch> watch;
    if (watch)
        return;
    watch = new TLetterWatch(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace

TLetterKeeper::TLetterKeeper(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("LetterKeeper"));
    WatchShowing();
}

TLetterKeeper* KeepLetters(QWidget* window)
{
    if (TLetterKeeper* keeper = KeeperOf(window))
        return keeper;
    return new TLetterKeeper(window);
}

void LettersDue(QWidget* window)
{
    if (TLetterKeeper* keeper = KeeperOf(window))
        keeper->Due();
}

void TLetterKeeper::Due()
{
    if (due_)
        return;
    due_ = true;
    // Posted, not timed: it comes after the events in hand, also in a loop of events
    // that a timer's own call opened.
    QMetaObject::invokeMethod(
        this,
        [this] {
            due_ = false;
            GiveLetters(window_);
        },
        Qt::QueuedConnection);
}

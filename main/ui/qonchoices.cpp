/*
 * A check box, a radio group and a drop-down list that follow one pattern. A plain set shows a
 * value without reporting it and resets `state_`. An adding set folds in one more object's value
 * through QonAddSet, which decides from `state_` whether to ignore it, blank the control or show
 * it. Only a user's click or activation fires OnValueChanged. On entry each control saves the
 * choice it shows and whether that choice was common, which Escape uses. Recolor rebuilds the
 * palette from `state_.common` and the enabled state after every change. The list can hold an
 * automatic entry at index 0 that the owner fills through OnAutoSelect.
 */
#include "qonchoices.h"

#include "model/wintext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// Escape brings back the choice held on entry only when that choice was common: the
// user's commits since then have already gone to the objects, so the restored choice
// is reported again. A choice that stood for differing values cannot be given back
// to them; Escape then leaves the control as it is and belongs to the window.

// ---------------------------------------------------------------------------------
// TCheckBoxQon

TCheckBoxQon::TCheckBoxQon(QWidget* parent) : QCheckBox(parent)
{
    // A language change captions the box anew through UpdateCaption.
    language_.OnChange = [this] { UpdateCaption(); };
    // `clicked` comes from the user, not from setCheckState, so SetAsChecked and SetAsCheckedAdd
    // never reach this report; a click also ends any adding sequence through PlainSet.
    connect(this, &QAbstractButton::clicked, this, [this] {
        state_.PlainSet();
        Recolor();
        QonFire(OnValueChanged, this);
    });
    Recolor();
}

void TCheckBoxQon::ShowState(Qt::CheckState value)
{
    // Tristate is switched off for a definite state, so a later user click only toggles between
    // checked and unchecked and never cycles back to greyed.
    if (value != Qt::PartiallyChecked)
        setTristate(false);
    setCheckState(value);  // greyed makes the box tristate while it shows it
}

void TCheckBoxQon::SetAsChecked(bool value)
{
    ShowState(value ? Qt::Checked : Qt::Unchecked);
    // A plain set ends any adding sequence, so the next SetAsCheckedAdd starts a new one.
    state_.PlainSet();
    Recolor();
}

void TCheckBoxQon::SetAsCheckedAdd(bool value)
{
    // The box's current shown state is compared with the value, so "differs" means this object
    // disagrees with what is shown now.
    switch (QonAddSet(state_, value != AsChecked(), true)) {
    case TQonAddAction::Ignore:
        return;
    case TQonAddAction::Blank:
        ShowState(Qt::PartiallyChecked);
        Recolor();
        return;
    case TQonAddAction::Show:
        SetAsChecked(value);
        // SetAsChecked reset `state_` through PlainSet, so `add` is set again afterwards; the next
        // add call then continues this sequence instead of starting anew.
        state_.add = true;
        return;
    }
}

void TCheckBoxQon::nextCheckState()
{
    // A click on a greyed box checks it; the user never makes it greyed.
    ShowState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TCheckBoxQon::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (savedCommon_ && savedState_ != checkState()) {
            ShowState(savedState_);
            state_.PlainSet();
            Recolor();
            // Reported again because the user's commits since entry have already reached the
            // objects and the restored state must overwrite them.
            QonFire(OnValueChanged, this);
            event->accept();
        } else {
            // Ignored so that the key travels on to the parent, for example a dialog's Cancel.
            event->ignore();
        }
        return;
    }
    QCheckBox::keyPressEvent(event);
}

void TCheckBoxQon::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
    // A return from another window or a pop-up keeps the earlier save, so Escape after switching
    // windows still restores the state held on the real entry.
    if (!QonIsEntryOrExit(event->reason()))
        return;
    savedState_ = checkState();
    savedCommon_ = state_.common;
}

void TCheckBoxQon::changeEvent(QEvent* event)
{
    QCheckBox::changeEvent(event);
    // The font colour depends on isEnabled, so the palette must be rebuilt whenever the enabled
    // state flips.
    if (event->type() == QEvent::EnabledChange)
        Recolor();
}

void TCheckBoxQon::Recolor()
{
    QonApplyColors(this, {QonWindow, QonChoiceFontColor(state_.common, isEnabled())}, {},
                   {QPalette::WindowText});
}

void TCheckBoxQon::UpdateCaption()
{
    const std::optional<TQonCaption> caption = language_.Caption(TQonCaptionKind::CheckBox);
    // A language with no caption for this kind leaves the text and the tooltip as they are.
    if (!caption)
        return;
    setText(FromWin1252(caption->caption));
    // Without a hint the previous tooltip stays.
    if (caption->hint)
        setToolTip(FromWin1252(*caption->hint));
}

// ---------------------------------------------------------------------------------
// TRadioGroupQon

TRadioGroupQon::TRadioGroupQon(QWidget* parent)
    : QGroupBox(parent), boxLabel_(new QLabel(this)), layout_(new QVBoxLayout(this)),
      group_(new QButtonGroup(this))
{
    boxLabel_->setObjectName(QStringLiteral("BoxLabel"));
    // The caption is a hand-placed label at the frame's top edge rather than the group title; the
    // top margin of one font line plus 4 pixels keeps the buttons below it.
    boxLabel_->move(8, 0);
    layout_->setContentsMargins(8, boxLabel_->fontMetrics().height() + 4, 8, 8);
    group_->setExclusive(true);
    // idClicked comes only from clicks, not from setChecked, so ShowIndex never leads to a report.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { Clicked(id); });
    // Focus lands on the buttons, not on the group, so entering the group is detected from the
    // application's focus changes instead of focusInEvent.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
    language_.OnChange = [this] { UpdateCaption(); };
}

void TRadioGroupQon::SetItems(const QStringList& items)
{
    // A deleted button also leaves `group_` and `layout_`, so only `buttons_` must be cleared
    // here.
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + QStringLiteral("Item") + QString::number(i));
        // The button's id is its item index, so idClicked delivers the list index directly.
        group_->addButton(button, i);
        layout_->addWidget(button);
        buttons_.push_back(button);
    }
    // The buttons stand in the Tab order where the group stands on the screen, also
    // when they are made anew for another language: a button made later would
    // otherwise come after every control of the window.
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::TabFocus);  // Qt orders only controls that take the focus
    QWidget* before = this;
    for (QRadioButton* button : buttons_) {
        QWidget::setTabOrder(before, button);
        before = button;
    }
    // The earlier policy comes back, so the temporary TabFocus does not change how the group
    // itself takes focus.
    setFocusPolicy(policy);
    // New buttons show no choice, so both the shown and the last-reported index are reset;
    // `state_` is left as it is.
    index_ = lastIndex_ = -1;
    Recolor();
}

QStringList TRadioGroupQon::Items() const
{
    QStringList items;
    for (QRadioButton* button : buttons_)
        items << button->text();
    return items;
}

QRadioButton* TRadioGroupQon::Button(int index) const
{
    // An index outside the items gives nullptr, which ShowIndex uses to turn any invalid value
    // into -1.
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)]
                                                                    : nullptr;
}

void TRadioGroupQon::ShowIndex(int value)
{
    // Example: ShowIndex(5) with three items sets `index_` to -1 and leaves every button
    // unchecked.
    index_ = Button(value) ? value : -1;
    group_->setExclusive(false);  // an exclusive group cannot show no choice
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(static_cast<int>(i) == index_);
    // Exclusiveness comes back, so a user's click unchecks the other buttons again.
    group_->setExclusive(true);
}

void TRadioGroupQon::SetListIndex(int value)
{
    ShowIndex(value);
    // `lastIndex_` follows the shown choice, so a click on the button already chosen is not
    // reported as a change.
    lastIndex_ = index_;
    state_.PlainSet();
    Recolor();
}

void TRadioGroupQon::SetListIndexAdd(int value)
{
    const TQonAddAction action = QonAddSet(state_, value != index_, false);
    // A Blank shows no button chosen; every other action shows `value`, and `lastIndex_` follows,
    // so a later click on any button after a Blank differs from -1 and is reported.
    ShowIndex(action == TQonAddAction::Blank ? -1 : value);
    lastIndex_ = index_;
    Recolor();
}

void TRadioGroupQon::Clicked(int index)
{
    // `index_` follows every click, even the one that is not reported.
    index_ = index;
    if (index == lastIndex_)
        return;
    lastIndex_ = index;
    state_.PlainSet();
    Recolor();
    QonFire(OnValueChanged, this);
}

void TRadioGroupQon::FocusChanged(QWidget* old, QWidget* now)
{
    // `old` is null when focus came from outside the application.
    const bool wasInside = old && isAncestorOf(old);
    const bool isInside = now && isAncestorOf(now);
    // Moves between the group's own buttons do not save again, so Escape restores the choice held
    // when the group was first entered.
    if (isInside && !wasInside) {
        savedIndex_ = index_;
        savedCommon_ = state_.common;
    }
}

void TRadioGroupQon::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && savedCommon_ && savedIndex_ != index_) {
        // SetListIndex resets `lastIndex_` and `state_`, so this fire is the only report of the
        // restored choice.
        SetListIndex(savedIndex_);
        QonFire(OnValueChanged, this);
        event->accept();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

void TRadioGroupQon::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Recolor();
}

void TRadioGroupQon::Recolor()
{
    // The colours are applied to each button, since the buttons draw the text that shows whether
    // the value is common.
    const TQonColors colors{QonWindow, QonChoiceFontColor(state_.common, isEnabled())};
    for (QRadioButton* button : buttons_)
        QonApplyColors(button, colors, {}, {QPalette::WindowText});
}

void TRadioGroupQon::UpdateCaption()
{
    const std::optional<TQonCaption> caption = language_.Caption(TQonCaptionKind::RadioGroup);
    if (!caption)
        return;
    // The group title is emptied so the caption appears only once, in `boxLabel_`; adjustSize
    // widens the label to the new text.
    setTitle(QString());
    boxLabel_->setText(QonLabelText(caption->caption));
    boxLabel_->adjustSize();
}

// ---------------------------------------------------------------------------------
// TComboBoxQon

const QString TComboBoxQon::AutoText = QStringLiteral("<auto>");

TComboBoxQon::TComboBoxQon(QWidget* parent) : QComboBox(parent)
{
    // Not editable: the user can only pick an item, never type one.
    setEditable(false);
    // `activated` comes only from the user's choice, not from setCurrentIndex, so a plain or
    // adding set is never reported.
    connect(this, &QComboBox::activated, this, [this](int index) { Activated(index); });
    Recolor();
}

void TComboBoxQon::SetListIndex(int value)
{
    // Refreshed first, so item 0's caption and object describe the current object before it is
    // chosen.
    RefreshAutoEntry();
    setCurrentIndex(value);
    // Read back from the list rather than taken from `value`, so `lastIndex_` records the entry
    // the list actually shows.
    lastIndex_ = currentIndex();
    state_.PlainSet();
    Recolor();
}

void TComboBoxQon::SetListIndexAdd(int value)
{
    // The automatic entry stands for a different object each time: its text tells
    // whether the objects differ.
    bool autoTextChanged = false;
    // Only when the automatic entry is added over a shown automatic entry within a sequence:
    // refreshing it shows whether this object's automatic choice has a different caption. Example:
    // the first object fills "Steel", the next "Copper", so the entry counts as differing although
    // both indexes are 0.
    if (autoSelect_ && value == 0 && currentIndex() == 0 && state_.add) {
        const QString before = itemText(0);
        RefreshAutoEntry();
        autoTextChanged = itemText(0) != before;
    }
    switch (QonAddSet(state_, value != currentIndex() || autoTextChanged, false)) {
    case TQonAddAction::Ignore:
        return;
    case TQonAddAction::Blank:
        if (autoTextChanged) {
            // Differing automatic choices keep the automatic entry chosen under the generic
            // AutoText caption; other differences show no entry.
            setItemText(0, AutoText);
            setCurrentIndex(0);
        } else {
            setCurrentIndex(-1);
        }
        lastIndex_ = currentIndex();
        Recolor();
        return;
    case TQonAddAction::Show:
        SetListIndex(value);
        // SetListIndex reset `state_` through PlainSet, so `add` is set again to keep the sequence
        // going.
        state_.add = true;
        return;
    }
}

void TComboBoxQon::SetIsAutoSelect(bool value)
{
    // Repeating the current setting must not insert or remove item 0 a second time.
    if (value == autoSelect_)
        return;
    autoSelect_ = value;
    if (value) {
        insertItem(0, QString());
        if (lastIndex_ >= 0)
            ++lastIndex_;
        RefreshAutoEntry();
    } else {
        removeItem(0);
        if (lastIndex_ >= 0)
            --lastIndex_;
        // With no automatic entry there is no error to report.
        autoError_ = false;
    }
    Recolor();
}

void TComboBoxQon::RefreshAutoEntry()
{
    if (!autoSelect_ || count() < 1)
        return;
    TAutoData data;
    // Without a handler, `data` keeps its defaults: empty text, no object and no error.
    if (OnAutoSelect)
        OnAutoSelect(this, data);
    autoError_ = data.Error;
    QString text = data.Text;
    if (data.Error) {
        // The handler may rewrite the caption; without one, AutoText with a suffix marks the
        // failure.
        if (OnAutoSelectError)
            OnAutoSelectError(this, text);
        else
            text = AutoText + QStringLiteral(" not activated");
    }
    setItemText(0, text);
    // The entry's item data carries the object the owner gave.
    setItemData(0, data.Object);
    Recolor();
}

void TComboBoxQon::showPopup()
{
    if (autoSelect_ && count() > 0) {
        // While the list is open, item 0 shows the generic AutoText; `droppedDown_` also makes
        // Recolor use plain list colours.
        setItemText(0, AutoText);
        droppedDown_ = true;
        Recolor();
    }
    QComboBox::showPopup();
}

void TComboBoxQon::hidePopup()
{
    QComboBox::hidePopup();
    // Only when showPopup set the flag: refreshing gives item 0 back the current object's caption.
    if (droppedDown_) {
        droppedDown_ = false;
        RefreshAutoEntry();
        Recolor();
    }
}

void TComboBoxQon::Activated(int index)
{
    // Choosing the automatic entry again is reported even with the same index, since the entry can
    // stand for another object than before.
    if (index == lastIndex_ && !AutoChosen())
        return;
    lastIndex_ = index;
    state_.PlainSet();
    Recolor();
    QonFire(OnValueChanged, this);
    QonFire(OnRedraw, this);
}

void TComboBoxQon::keyPressEvent(QKeyEvent* event)
{
    // As with the other choices, only a choice that was common on entry and differs now is
    // restored; otherwise Escape goes on to the list and its parent.
    if (event->key() == Qt::Key_Escape && savedCommon_ && savedIndex_ != currentIndex()) {
        SetListIndex(savedIndex_);
        QonFire(OnValueChanged, this);
        QonFire(OnRedraw, this);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TComboBoxQon::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    if (!QonIsEntryOrExit(event->reason()))
        return;
    savedIndex_ = currentIndex();
    savedCommon_ = state_.common;
    // OnRedraw fires on a real entry, not on focus that comes back from another window or a
    // pop-up.
    QonFire(OnRedraw, this);
}

void TComboBoxQon::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (QonIsEntryOrExit(event->reason()))
        QonFire(OnRedraw, this);
}

void TComboBoxQon::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Recolor();
}

void TComboBoxQon::Recolor()
{
    // While the list is open, it is coloured as a common value with no automatic or error marking.
    const TQonColors colors = droppedDown_ ? QonListColors(true, isEnabled(), false, false)
                                           : QonListColors(state_.common, isEnabled(), AutoChosen(), autoError_);
    QonApplyColors(this, colors, {QPalette::Base, QPalette::Button}, {QPalette::Text, QPalette::ButtonText});
}

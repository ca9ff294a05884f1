/*
 * Line edits for data entry. TCustomEditQon holds the shared behaviour: Commit on Return or on a
 * real exit, restoring on Escape, filtering keys for a number, and the adding sequence through
 * QonAddSet. An edit with a `number_` shows that number's text while it has no focus; Commit
 * parses the typed text and hands a changed number to the virtual TakeNumber, and fires
 * OnValueChanged and OnReDraw only when it is taken. Subclasses decide through TakeNumber, Colors
 * and RangeChanged. TCustomLabeledEditQon keeps a TBoundLabelQon sibling placed beside it and in
 * step with its visibility, enabling and direction. TStrEditQon holds a string and refuses an
 * emptied text.
 */
#include "qonedits.h"

#include "numberfield.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

// ---------------------------------------------------------------------------------
// TCustomEditQon

TCustomEditQon::TCustomEditQon(QWidget* parent) : QLineEdit(parent) { Recolor(); }

void TCustomEditQon::SetIsCommonValue(bool value)
{
    // True ends any adding sequence; false only marks the values as differing and keeps the
    // sequence going.
    if (value)
        state_.PlainSet();
    else
        state_.common = false;
    Recolor();
}

void TCustomEditQon::SetCheckMinMax(bool value)
{
    checkMinMax_ = value;
    Recolor();
}

QString TCustomEditQon::ShownText() const
{
    // An edit without a number shows empty text.
    return number_ ? QString::fromLatin1(number_->Text()) : QString();
}

TQonColors TCustomEditQon::Colors() const { return QonEditColors(state_.common, isEnabled()); }

void TCustomEditQon::Recolor() { QonApplyColors(this, Colors(), {QPalette::Base}, {QPalette::Text}); }

void TCustomEditQon::FireValueChanged()
{
    QonFire(OnValueChanged, this);
    QonFire(OnReDraw, this);
}

void TCustomEditQon::ReshowNumber()
{
    // Not while focused, so a format or range change never overwrites what the user is typing.
    if (number_ && !hasFocus())
        ShowHeldValue();
}

// Differing values show an empty field instead of one object's number.
void TCustomEditQon::ShowHeldValue() { setText(state_.common ? ShownText() : QString()); }

bool TCustomEditQon::Commit(bool onExit)
{
    // With no number there is nothing to parse; TStrEditQon commits through its own override.
    if (!number_)
        return true;
    if (text().isEmpty()) {
        // An empty field on leaving shows the held value again; on Return it is left as it is and
        // nothing is taken.
        if (onExit) {
            ShowHeldValue();
            Recolor();
        }
        return true;
    }
    const std::optional<double> value = QonTextToNumber(text().toStdString());
    if (!value) {
        // The text stays for the user to mend, and is not taken for any number.
        SayTextIsNoNumber(this, text());
        return false;
    }
    // The same number as the held one is not taken again when the value is common. Example: held
    // 2.5, typed "2.5", no report. When the values differ, any typed number is the one value for
    // them all.
    if (!state_.common || *value != number_->AsReal) {
        // TakeNumber may refuse the number, and only a taken number is reported.
        if (TakeNumber(*value))
            FireValueChanged();
    }
    // On Return, keyPressEvent has already recoloured.
    if (onExit)
        Recolor();
    return true;
}

// The base edit takes no number, so Commit reports nothing for it.
bool TCustomEditQon::TakeNumber(double) { return false; }

void TCustomEditQon::SetNumberShown(double value)
{
    number_->AsReal = value;
    state_.PlainSet();
    setText(ShownText());
    Recolor();
}

void TCustomEditQon::AddValue(bool differs, const std::function<void()>& show)
{
    switch (QonAddSet(state_, differs, true)) {
    case TQonAddAction::Ignore:
        return;
    case TQonAddAction::Blank:
        clear();
        Recolor();
        return;
    case TQonAddAction::Show:
        show();  // a plain set, which starts the sequence anew
        state_.add = true;
        return;
    }
}

void TCustomEditQon::AddNumber(double value)
{
    // The lambda captures `value` by reference, which is safe because AddValue runs it before
    // returning.
    AddValue(value != number_->AsReal, [&] { SetAsReal(value); });
}

void TCustomEditQon::SetDigits(int value)
{
    // A negative count is treated as 0.
    number_->Digits = std::max(0, value);
    ShowHeldValue();
}

void TCustomEditQon::SetPrecision(int value)
{
    number_->Precision = std::max(0, value);
    ShowHeldValue();
}

void TCustomEditQon::SetFormat(TFloatFormat value)
{
    number_->Format = value;
    ShowHeldValue();
}

void TCustomEditQon::SetMinValue(double value)
{
    number_->MinValue = value;
    // The held number is fitted into the new range through Limited, and RangeChanged lets a
    // subclass update its hints.
    number_->AsReal = number_->Limited(number_->AsReal);
    RangeChanged();
    Recolor();
}

void TCustomEditQon::SetMaxValue(double value)
{
    number_->MaxValue = value;
    number_->AsReal = number_->Limited(number_->AsReal);
    RangeChanged();
    Recolor();
}

bool TCustomEditQon::FilterNumericKey(QKeyEvent* event)
{
    // Returns true when QLineEdit should handle the key, false when the filter has handled it
    // here.
    const QString typed = event->text();
    // Shortcuts (paste, copy, undo, select all) and keys without a character pass.
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return true;
    for (QChar c : typed)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    QString current = text();
    // The selection that typing would replace is removed first, so each character is judged
    // against the text as it will be.
    if (hasSelectedText())
        current.remove(selectionStart(), selectedText().size());
    QString accepted, refused;
    for (QChar c : typed) {
        const char key = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\0';
        // Each character is judged against the text plus the characters accepted before it;
        // QonKeyFilter returns the character to insert, or 0 to refuse it. A character outside
        // ASCII is always refused.
        const char passed = key ? QonKeyFilter((current + accepted).toStdString(), key) : '\0';
        if (passed)
            accepted += QChar::fromLatin1(passed);
        else
            refused += c;
    }
    if (!refused.isEmpty())
        SayKeyRefused(refused);
    if (!accepted.isEmpty())
        insert(accepted);
    event->accept();
    return false;
}

void TCustomEditQon::SayKeyRefused(const QString& keys)
{
    // Said where the user looks and nothing waits for an answer, so that the keys typed
    // on are not lost: the window's status line, else a hint at the field.
    QApplication::beep();
    // The markers \x01 and \x02 are replaced only after the Windows-1252 conversion, so the
    // caption and the keys, which can hold characters outside that code page, never pass through
    // it.
    const QString said = FromWin1252(LangFormat("Qon_Components", "KeyRefused", {std::string("\x01"), std::string("\x02")}))
                             .replace(QChar(1), FieldCaptionShown(this))
                             .replace(QChar(2), keys);
    // A status bar given to the edit comes first, else any status bar of the window; a hidden one
    // is passed over.
    QStatusBar* bar = statusBar_ ? statusBar_.data() : window()->findChild<QStatusBar*>();
    if (bar && bar->isVisible())
        bar->showMessage(said);
    else
        QToolTip::showText(mapToGlobal(QPoint(0, height())), said, this);
}

void TCustomEditQon::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        Recolor();
        // Differing values go back to an empty field, a common one to the number's text.
        const QString held = state_.common ? ShownText() : QString();
        // With nothing to restore, Escape belongs to the window (a dialog's Cancel).
        const bool restores = text() != held;
        setText(held);
        selectAll();
        event->setAccepted(restores);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Recolor();
        // An emptied string edit is refused here as on leaving it.
        if (!text().isEmpty() || dynamic_cast<TStrEditQon*>(this))
            Commit(false);
        // All text is selected, so the next typing replaces it.
        selectAll();
        event->accept();
        return;
    }
    // Only an edit with a number filters keys; a string edit takes every key.
    if (number_ && !FilterNumericKey(event))
        return;
    QLineEdit::keyPressEvent(event);
}

void TCustomEditQon::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!QonIsEntryOrExit(event->reason()))
        return;
    focused_ = true;
    // The range hint shows in the status bar only while min/max checking is on.
    if (checkMinMax_ && statusBar_)
        statusBar_->showMessage(FromWin1252(statusText_));
    QonFire(OnReDraw, this);
}

void TCustomEditQon::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!QonIsEntryOrExit(event->reason()))
        return;
    const bool taken = Commit(true);
    if (checkMinMax_ && statusBar_)
        statusBar_->clearMessage();
    focused_ = false;
    QonFire(OnReDraw, this);
    if (!taken)  // a text that is no number keeps the focus
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void TCustomEditQon::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    mouseInside_ = true;
    QonFire(OnMouseEnter, this);
    QonFire(OnReDraw, this);
}

void TCustomEditQon::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    mouseInside_ = false;
    QonFire(OnMouseLeave, this);
    QonFire(OnReDraw, this);
}

void TCustomEditQon::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Recolor();
}

// ---------------------------------------------------------------------------------
// TRealEditQon

void TRealEditQon::SetAsReal(double value)
{
    // The message is shown only when a message source is set; the value is fitted into the range
    // either way.
    if (rangeMessageSource_ && value_.OutOfRange(value))
        ShowPlainMessage(QonMinMaxErrorText(*rangeMessageSource_, value_.MinValue, value_.MaxValue));
    SetNumberShown(value_.Limited(value));
}

bool TRealEditQon::TakeNumber(double value)
{
    // `typedRange_` limits only what the user types; SetAsReal from code is bound by MinValue and
    // MaxValue alone. A refused number shows the held value again and returns false, so Commit
    // reports nothing.
    if (typedRange_ && (value < typedRange_->first || value > typedRange_->second)) {
        QApplication::beep();
        SayNumberOutOfRange(this, value, typedRange_->first, typedRange_->second, typedUnit_);
        ShowHeldValue();
        Recolor();
        return false;
    }
    SetAsReal(value);
    return true;
}

// ---------------------------------------------------------------------------------
// TCustomLabeledEditQon

TCustomLabeledEditQon::TCustomLabeledEditQon(QWidget* parent)
    : TCustomEditQon(parent), label_(new TBoundLabelQon(parent))
{
    // The label's parent is the edit's parent, so it is a sibling placed beside the edit rather
    // than inside it.
    label_->setObjectName(QStringLiteral("SubLabel"));
    label_->resize(100, label_->fontMetrics().height());
    label_->setBuddy(this);
    // The filter watches the label's resizes, since a longer caption must be placed again.
    label_->installEventFilter(this);
    // The plain QObject address is kept for the comparison in eventFilter.
    labelObject_ = label_.data();
    language_.OnChange = [this] { UpdateCaption(); };
    // The label is captioned with the edit's name until it is given a caption.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        // Example: named "Edit1", the label shows "Edit1"; renamed "Edit2", it follows because its
        // text still equals the old name. A caption given in between is kept.
        if (label_ && (label_->text().isEmpty() || label_->text() == name_))
            label_->setText(name);
        name_ = name;
    });
    UpdateLabelState();
}

TCustomLabeledEditQon::~TCustomLabeledEditQon()
{
    // `label_` is null once the parent has already deleted the label.
    if (label_) {
        label_->removeEventFilter(this);
        // The label belongs to the parent and not to the edit, so it is deleted here; otherwise it
        // would outlive the edit.
        delete label_.data();
    }
}

void TCustomLabeledEditQon::SetLabelPosition(TLabelPosition value)
{
    labelPosition_ = value;
    PlaceLabel();
}

void TCustomLabeledEditQon::SetLabelSpacing(int value)
{
    labelSpacing_ = value;
    PlaceLabel();
}

void TCustomLabeledEditQon::SetShowLabel(bool value)
{
    showLabel_ = value;
    UpdateLabelState();
}

void TCustomLabeledEditQon::SetSIUnit(const std::string& value)
{
    siUnit_ = value;
    UpdateCaption();
}

void TCustomLabeledEditQon::SetDisableAll(bool value)
{
    disableAll_ = value;
    UpdateLabelState();
}

void TCustomLabeledEditQon::UpdateCaption()
{
    const std::optional<TQonCaption> caption = language_.Caption(TQonCaptionKind::LabeledEdit, siUnit_);
    if (!caption)
        return;
    if (label_)
        label_->setText(FromWin1252(caption->caption));
    if (caption->hint)
        setToolTip(FromWin1252(*caption->hint));
}

void TCustomLabeledEditQon::PlaceLabel()
{
    if (label_)
        label_->move(QonLabelPlace(labelPosition_, geometry(), label_->size(), labelSpacing_));
}

void TCustomLabeledEditQon::UpdateLabelState()
{
    if (!label_)
        return;
    // The label is shown only with a parent, while the edit is not hidden, and when showLabel_ is
    // on.
    label_->setVisible(parentWidget() && !isHidden() && showLabel_);
    // With DisableAll the label greys with the edit; without it the label stays enabled.
    label_->setEnabled(isEnabled() || !disableAll_);
    label_->setLayoutDirection(layoutDirection());
}

bool TCustomLabeledEditQon::event(QEvent* event)
{
    // The base handles the event first, so geometry and visibility are current when the label
    // follows.
    const bool handled = TCustomEditQon::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        PlaceLabel();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        UpdateLabelState();
        break;
    default:
        break;
    }
    return handled;
}

void TCustomLabeledEditQon::changeEvent(QEvent* event)
{
    TCustomEditQon::changeEvent(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        // The label moves to the edit's new parent, so it stays a sibling.
        if (label_)
            label_->setParent(parentWidget());
        PlaceLabel();
        UpdateLabelState();
        break;
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        UpdateLabelState();
        break;
    default:
        break;
    }
}

bool TCustomLabeledEditQon::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as objects: a label being destroyed is no longer a label.
    if (watched == static_cast<QObject*>(labelObject_) && event->type() == QEvent::Resize)
        PlaceLabel();
    return TCustomEditQon::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------
// TLabeledRealEditQon

bool TLabeledRealEditQon::TakeNumber(double value)
{
    // Refused only while min/max checking is on, with a message when the language gives one; the
    // held value is shown again.
    if (checkMinMax_ && value_.OutOfRange(value)) {
        QApplication::beep();
        if (const auto message = language_.RangeMessage(value_.MinValue, value_.MaxValue, SIUnit()))
            ShowPlainMessage(*message);
        ShowHeldValue();
        Recolor();
        return false;
    }
    SetNumberShown(value);
    return true;
}

TQonColors TLabeledRealEditQon::Colors() const
{
    // An out-of-range held value gets its own colours while checking is on.
    return QonLabeledEditColors(state_.common, isEnabled(),
                                checkMinMax_ && value_.OutOfRange(value_.AsReal));
}

void TLabeledRealEditQon::RangeChanged()
{
    const auto hint = language_.MinMaxHint(value_.MinValue, value_.MaxValue);
    // A language with no hint leaves the status text and the label as they are.
    if (!hint)
        return;
    statusText_ = hint->statusText;
    if (hint->labelText && EditLabel())
        EditLabel()->setText(FromWin1252(*hint->labelText));
}

// ---------------------------------------------------------------------------------
// TStrEditQon

TStrEditQon::TStrEditQon(QWidget* parent) : TCustomEditQon(parent) {}

void TStrEditQon::SetAsString(const QString& value)
{
    asString_ = value;
    state_.PlainSet();
    setText(value);
    Recolor();
}

void TStrEditQon::SetAsStringAdd(const QString& value)
{
    // The lambda captures `value` by reference, which is safe because AddValue runs it before
    // returning.
    AddValue(value != asString_, [&] { SetAsString(value); });
}

bool TStrEditQon::Commit(bool onExit)
{
    const QString typed = text();
    // Leaving with the text of the held value still commits it when the edit stood
    // for several differing values: the user has typed the one value for them all.
    if (!typed.isEmpty() && (!onExit || typed != asString_ || !state_.common)) {
        asString_ = typed;
        state_.PlainSet();
        FireValueChanged();
    } else if (typed.isEmpty() && state_.common) {
        setText(asString_);
        QonFire(OnEmptyRefused, this);
    }
    Recolor();
    // Always true, so a string edit never keeps the focus on leaving.
    return true;
}

/*
 * Keeps, beside the text shown, the text last held (held_) and, when that text came from a number,
 * the number itself. ShowNumber and ShowText set both; commit turns a typed text into the held one
 * and calls OnCommit. Keys pass a number filter before QLineEdit sees them, Enter and most focus
 * losses commit, and Escape restores the held text. ReshowNumber lets a language switch show the
 * held number again only while the text still shows it.
 */
#include "frameedit.h"

#include "ui/numberfield.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include <QFocusEvent>
#include <QKeyEvent>

TFrameEdit::TFrameEdit(QWidget* parent, bool signedKeys)
    : QLineEdit(parent), signedKeys_(signedKeys)
{
}

std::string FrameNumberText(double value)
{
    // Only the text shown: the joint keeps the number, and files are written from it.
    return WithScreenSeparator(FloatToDotStr(value));
}

void TFrameEdit::ShowNumber(double value)
{
    ShowText(QString::fromStdString(FrameNumberText(value)));
    // Set after ShowText, which clears the held number; in the other order no number would be held
    // and ReshowNumber would do nothing.
    heldNumber_ = value;
}

void TFrameEdit::ShowText(const QString& text)
{
    held_ = text;
    heldNumber_.reset();
    setText(text);
}

void TFrameEdit::ReshowNumber()
{
    // Skipped while the edit has focus or its text differs from the one held, so a value being
    // typed is never overwritten.
    if (heldNumber_ && !hasFocus() && text() == held_)
        ShowNumber(*heldNumber_);
}

double TFrameEdit::Number() const
{
    return TypedNumber(ToWin1252(text()));
}

void TFrameEdit::SetActiveColour(bool active)
{
    QPalette pal = palette();
    // The base colour comes from a fresh default palette, not from this widget's, so switching
    // back to active undoes an earlier grey.
    pal.setColor(QPalette::Base, active ? QPalette().color(QPalette::Base)
                                        : QPalette().color(QPalette::Button));
    setPalette(pal);
}

void TFrameEdit::commit()
{
    // An unchanged text commits nothing: leaving the edit without typing does not call OnCommit,
    // and a read-only edit never commits.
    if (isReadOnly() || text() == held_)
        return;
    // A text that is no number (pasted) is refused, naming the field, and the value
    // held comes back.
    const std::optional<double> number = TakeTypedNumber(this, text());
    if (!number) {
        setText(held_);
        return;
    }
    // The typed text becomes the held one, so a later Escape returns to it and committing the same
    // text again is skipped.
    held_ = text();
    heldNumber_ = *number;
    if (OnCommit)
        OnCommit(*number);
}

void TFrameEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape restores only a changed text; otherwise the key falls through to QLineEdit.
            if (text() != held_) {
                setText(held_);
                selectAll();
                event->accept();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return and Enter are accepted here and never passed on to QLineEdit.
            commit();
            event->accept();
            return;
        default: break;
    }
    const QString typed = event->text();
    // Only single printable characters without Ctrl or Alt are filtered; shortcuts such as Ctrl+V
    // and control keys go straight to QLineEdit.
    if (!isReadOnly() && typed.size() == 1 && typed[0].unicode() >= 32 &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The filter judges the text as it stands once the selection is replaced.
        QString rest = text();
        // With "12.5" shown and "2.5" selected, the filter judges the key against "1".
        if (hasSelectedText())
            rest.remove(selectionStart(), selectedText().size());
        const std::string restBytes = ToWin1252(rest);
        const char key = typed[0].toLatin1();
        const char passed = signedKeys_ ? FloatKeyFilter(restBytes, key)
                                        : UnsignedFloatKeyFilter(restBytes, key);
        // A 0 from the filter drops the key; a character other than the key is inserted in its
        // place.
        if (passed == 0) {
            event->accept();
            return;
        }
        if (passed != key) {
            insert(QString(QChar(passed)));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TFrameEdit::focusOutEvent(QFocusEvent* event)
{
    // Focus lost to a popup or to another window does not commit, so the typed value is still
    // pending when focus comes back.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        commit();
    QLineEdit::focusOutEvent(event);
}

/*
 * A watcher object is attached to a control as its child and found again by its object name. It
 * filters the control's events: a change of enabled state shows or hides the note label, and a
 * tooltip request while the control is disabled shows its hint plus the reason. SetGreyedReason
 * creates a watcher only when it finds none and otherwise reuses it. GreyedReason and
 * GreyedToolTip read the reason back from it.
 */
#include "greyedreason.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr const char* kWatcherName = "zubGreyedReason";

/// Watches one control: its enabled state shows or hides the note, and a tooltip asked
/// for while it is greyed names the reason.
class TGreyedWatcher : public QObject {
public:
    // With the control as parent, the watcher lives as long as the control; watcherOf searches for
    // its object name.
    explicit TGreyedWatcher(QWidget* control) : QObject(control), control_(control)
    {
        setObjectName(QString::fromLatin1(kWatcherName));
        control->installEventFilter(this);
    }

    void Set(QLabel* note, const QString& reason)
    {
        // A note that is being replaced is hidden first, so it does not keep showing the old
        // reason.
        if (note_ && note_ != note)
            note_->hide();
        note_ = note;
        reason_ = reason;
        if (note_) {
            note_->setText(reason_);
            note_->setWordWrap(true);
        }
        // The new reason takes effect at once, without waiting for an EnabledChange.
        update();
    }
    const QString& Reason() const { return reason_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != control_)
            return false;
        if (event->type() == QEvent::EnabledChange) {
            update();
        } else if (event->type() == QEvent::ToolTip && !control_->isEnabled() && !reason_.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), GreyedToolTip(control_),
                               control_);
            // Returning true consumes the event, so Qt does not show its default tooltip with the
            // hint alone.
            return true;
        }
        return false;
    }

private:
    void update()
    {
        if (note_)
            note_->setVisible(!control_->isEnabled() && !reason_.isEmpty());
    }

    QWidget* control_;
    // QPointer turns null if the label is destroyed, so update and Set skip a deleted note.
    QPointer<QLabel> note_;
    QString reason_;
};

TGreyedWatcher* watcherOf(const QWidget* control)
{
    // Only direct children are searched, so a watcher belonging to a child control is not taken
    // for this one's.
    return control ? control->findChild<TGreyedWatcher*>(QString::fromLatin1(kWatcherName),
                                                        Qt::FindDirectChildrenOnly)
                   : nullptr;
}

}  // namespace

void SetGreyedReason(QWidget* control, QLabel* note, const QString& reason)
{
    if (!control)
        return;
    TGreyedWatcher* watcher = watcherOf(control);
    if (!watcher)
        watcher = new TGreyedWatcher(control);
    watcher->Set(note, reason);
}

QString GreyedReason(const QWidget* control)
{
    const TGreyedWatcher* watcher = watcherOf(control);
    return watcher ? watcher->Reason() : QString();
}

QString GreyedToolTip(const QWidget* control)
{
    if (!control)
        return {};
    // section(-1) keeps the text after the last "|": "Save|Saves the joint" gives "Saves the
    // joint". A tooltip without "|" is kept whole.
    const QString own = control->toolTip().section(QLatin1Char('|'), -1);
    const QString reason = GreyedReason(control);
    if (control->isEnabled() || reason.isEmpty())
        return own;
    return own.isEmpty() ? reason : own + QLatin1Char('\n') + reason;
}

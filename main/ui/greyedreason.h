// A greyed control that says why it is greyed, where the user sees it: while the
// control is disabled, a note (a line beside it) gives the reason and the control's
// tooltip gives its own hint followed by the reason; while it is enabled the note is
// hidden and the tooltip is the control's own. The control's enabled state decides,
// whoever sets it.
#pragma once

#include <QString>

class QLabel;
class QWidget;

/// Gives `control` the reason why it is greyed (empty: no reason to give) and the note
/// that shows it; the note may be null (the tooltip alone says it). A later call
/// replaces the reason.
void SetGreyedReason(QWidget* control, QLabel* note, const QString& reason);

/// The reason `control` gives while it is greyed; empty where it has none.
QString GreyedReason(const QWidget* control);

/// What the control's tooltip shows now: its own hint, and while it is greyed the
/// reason on a line of its own.
QString GreyedToolTip(const QWidget* control);

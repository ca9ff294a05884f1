// What the data-entry controls share on the widget side: their event type, how a
// colour state is put on a widget, which focus changes count as entering or leaving a
// control, and how a language caption is shown.
#pragma once

#include "qonrules.h"

#include <QPalette>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string_view>

class QObject;
class QWidget;

/// An event of a control, with the control as sender.
using TNotifyEvent = std::function<void(QObject* sender)>;

inline void QonFire(const TNotifyEvent& event, QObject* sender)
{
    if (event)
        event(sender);
}

/// Puts the colours on the widget's palette: `colors.background` on the background
/// roles, `colors.font` on the text roles, resolved for the widget's enabled state.
void QonApplyColors(QWidget* widget, const TQonColors& colors,
                    std::initializer_list<QPalette::ColorRole> backgroundRoles,
                    std::initializer_list<QPalette::ColorRole> fontRoles);

/// Focus that comes or goes because another window or a pop-up took it is no entry
/// into or exit from the control: the user has not moved on inside the form.
bool QonIsEntryOrExit(Qt::FocusReason reason);

/// A caption with "&" as accelerator mark, for a label without a buddy: a single "&"
/// is dropped and "&&" stands for "&".
QString QonLabelText(std::string_view caption);

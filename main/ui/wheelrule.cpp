#include "wheelrule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWheelEvent>

namespace {

/// A list or a number box: a control whose value the wheel changes.
bool IsValueControl(const QObject* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

/// The list or number box that `w` is, or is a part of (the edit inside a spin box, the
/// line edit of an editable list); null for any other control. A popup of its own (the
/// opened list) is a window and is not a part.
QWidget* ValueControl(QObject* object)
{
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget()) {
        if (IsValueControl(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool HasFocus(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

/// The wheel never gives focus: without it the next turn would change the value.
void NoWheelFocus(QWidget* w)
{
    if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        w->setFocusPolicy(Qt::StrongFocus);
}

class TWheelRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && IsValueControl(w))
                NoWheelFocus(w);
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        QWidget* control = ValueControl(watched);
        if (!control || HasFocus(control))
            return false;
        // Handed on to what holds the control, as Qt hands on a wheel that a control
        // does not take: up the parents until one takes it or the window is reached.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        for (QPointer<QWidget> p = control->parentWidget(); p; p = p->parentWidget()) {
            QWheelEvent handed(p->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                               wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                               wheel->modifiers(), wheel->phase(), wheel->inverted(),
                               wheel->source());
            handed.setTimestamp(wheel->timestamp());
            QApplication::sendEvent(p, &handed);
            if (!p || handed.isAccepted() || p->isWindow())
                break;
        }
        event->accept();
        return true;
    }
};

}  // namespace

void InstallWheelRule()
{
    static QPointer<TWheelRule> installed;
    if (installed || !qApp)
        return;
    installed = new TWheelRule(qApp);
    qApp->installEventFilter(installed);
    for (QWidget* w : QApplication::allWidgets())
        if (IsValueControl(w))
            NoWheelFocus(w);
}

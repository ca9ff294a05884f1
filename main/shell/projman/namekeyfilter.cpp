/*
 * Refuses a key press, with a beep, when its text holds an ASCII character that project names
 * refuse. Every other event, and every other key, passes on to the edit.
 */
#include "namekeyfilter.h"

#include "projectnames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void TNameKeyFilter::Install(QWidget* edit)
{
    edit->installEventFilter(new TNameKeyFilter(edit));
}

bool TNameKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        for (const QChar c : text)
            if (c.unicode() < 128 && IsRefusedNameCharacter(static_cast<char>(c.unicode()))) {
                QApplication::beep();
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

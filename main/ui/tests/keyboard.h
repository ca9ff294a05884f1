// Keyboard input as the user gives it, for the window tests.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace shelltest {

/// Types `text` into `edit` as the user does: focus by Tab, the old text selected and
/// deleted, the keys, then Return.
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace shelltest

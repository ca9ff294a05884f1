// The key filter of the edits into which the project manager's names are typed: the
// characters that a file name may not hold here are refused with a beep. Pasted text
// passes; the name check when the name is committed catches it.
#pragma once

#include <QObject>

class QWidget;

class TNameKeyFilter : public QObject {
public:
    /// Filters the keys of `edit`; the filter belongs to the edit.
    static void Install(QWidget* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

#include "messagebox.h"

#include "model/wintext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <map>

int ShowMessageBox(const TMessageDialog& d)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(FromWin1252(d.caption));
    box.setText(FromWin1252(d.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (d.type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::map<QAbstractButton*, int> results;
    for (const auto& b : d.buttons) {
        QPushButton* button = box.addButton(FromWin1252(b.caption), QMessageBox::ActionRole);
        results[button] = b.modalResult;
        if (b.modalResult == d.defaultResult)
            box.setDefaultButton(button);
        if (b.modalResult == d.cancelResult)
            box.setEscapeButton(button);
    }
    if (d.buttons.empty())
        box.addButton(QMessageBox::Ok);
    box.exec();
    const auto it = results.find(box.clickedButton());
    return it != results.end() ? it->second : d.cancelResult;
}

void InstallMessageBoxSink()
{
    SetMessageSink(ShowMessageBox);
}

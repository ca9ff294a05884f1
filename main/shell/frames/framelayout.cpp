/*
 * AddMmRow fills one grid row across columns 0 to 2, and AddOkCancel makes a dialog's button box
 * and wires its two buttons to accept and reject.
 */
#include "framelayout.h"

#include "frameedit.h"
#include "model/mylib.h"
#include "model/wintext.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TFrameEdit* AddMmRow(QGridLayout* grid, QWidget* parent, int row, QLabel*& label,
                     const char* name, bool signedKeys)
{
    // A label passed in is reused; either way it becomes the edit's buddy, so its mnemonic focuses
    // the edit.
    if (!label)
        label = new QLabel(parent);
    auto* edit = new TFrameEdit(parent, signedKeys);
    edit->setObjectName(QString::fromLatin1(name));
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), parent), row, 2);
    return edit;
}

QDialogButtonBox* AddOkCancel(QDialog* dialog, const char* okName, QPushButton** ok)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* okButton =
        buttons->addButton(FromWin1252(LangText("Button", "OK")), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QString::fromLatin1(okName));
    okButton->setDefault(true);
    buttons->addButton(FromWin1252(LangText("Button", "Cancel")), QDialogButtonBox::RejectRole)
        ->setObjectName("BtnCancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The OK button is handed back only when the caller asks for it.
    if (ok)
        *ok = okButton;
    return buttons;
}

/*
 * Shows a modal two-choice dialog: the caption in the title bar, the title on a group of two radio
 * buttons, and OK and Cancel below. AskComponentData runs it and turns the result into 0 on
 * Cancel, else Choice's 1 or 2.
 */
#include "frmdlgcomp.h"

#include "framelayout.h"
#include "ui/helppages.h"
#include "model/mylib.h"
#include "userdialogs.h"
#include "model/wintext.h"
#include "ui/letters.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFrmDlgComp::TFrmDlgComp(const std::string& caption, const std::string& title, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("FrmDlgComp");
    KeepLetters(this);  // each label and button a letter of its own
    // Removes the title bar's context-help button; help comes from the key installed below.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    InstallHelpKey(this, HelpContext::InputConnection);
    setWindowTitle(FromWin1252(caption));
    RGrpDlgComp = new QGroupBox(FromWin1252(title), this);
    RGrpDlgComp->setObjectName("RGrpDlgComp");
    auto* items = new QVBoxLayout(RGrpDlgComp);
    Item1 = new QRadioButton(FromWin1252(LangText("DlgComp", "Item1")), RGrpDlgComp);
    Item2 = new QRadioButton(FromWin1252(LangText("DlgComp", "Item2")), RGrpDlgComp);
    items->addWidget(Item1);
    items->addWidget(Item2);
    // Item1 is checked from the start, so OK without a choice gives 1.
    Item1->setChecked(true);

    QDialogButtonBox* buttons = AddOkCancel(this, "BtnOk");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RGrpDlgComp);
    layout->addWidget(buttons);
}

int TFrmDlgComp::Choice() const
{
    // Any state but Item2 checked gives 1.
    return Item2->isChecked() ? 2 : 1;
}

int AskComponentData(const std::string& caption, const std::string& title, QWidget* parent)
{
    TFrmDlgComp dialog(caption, title, parent);
    // 0 stands for Cancel or a closed dialog and cannot be mistaken for a choice, which is 1 or 2.
    return dialog.exec() == QDialog::Accepted ? dialog.Choice() : 0;
}

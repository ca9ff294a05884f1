/*
 * Edits the four print margins in a modal dialog: the edits start from LoadPrintMargins, and OK
 * parses all four, saves them and only then copies them into margins_ and accepts. A bad entry or
 * a failed save shows an error and leaves the dialog open with margins_ unchanged.
 */
#include "frmprintpageoptions.h"

#include "ui/helppages.h"
#include "ui/letters.h"
#include "model/mylib.h"
#include "numberedit.h"
#include "model/wintext.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString Lang(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}
}  // namespace

TFrmPrintPageOptions::TFrmPrintPageOptions(QWidget* parent)
    : QDialog(parent), margins_(LoadPrintMargins())
{
    setObjectName(QStringLiteral("FrmPrintPageOptions"));
    InstallHelpKey(this, HelpContext::Results);
    setWindowTitle(Lang("Print", "PageOptions"));
    auto* group = new QGroupBox(Lang("Print", "Margins") + QStringLiteral(" (mm)"), this);
    group->setObjectName(QStringLiteral("GBoxMargin"));
    auto* form = new QFormLayout(group);
    // The four arrays share one order, left, right, top, bottom; BtnOKClick indexes its texts and
    // check.field in the same order, so they must change together.
    const double values[4] = {margins_.MarginL, margins_.MarginR, margins_.MarginT,
                              margins_.MarginB};
    const char* labels[4] = {"Left", "Right", "Top", "Bottom"};
    QLineEdit** edits[4] = {&EditL, &EditR, &EditT, &EditB};
    const char* names[4] = {"EditL", "EditR", "EditT", "EditB"};
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QLineEdit(QString::fromStdString(MarginText(values[i])), group);
        edit->setObjectName(QLatin1String(names[i]));
        FilterFloatKeys(edit);
        auto* label = new QLabel(Lang("Print", labels[i]), group);
        // Label names are "Lb" plus the English caption, e.g. LbLeft.
        label->setObjectName(QStringLiteral("Lb") + QLatin1String(labels[i]));
        label->setBuddy(edit);
        form->addRow(label, edit);
        *edits[i] = edit;
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(Lang("Button", "OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(Lang("Button", "Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("BtnOK"));
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TFrmPrintPageOptions::BtnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // Fixed at the laid-out size, which is why it comes after every row and the buttons are added.
    setFixedSize(sizeHint());
    // Each margin's label and each button a letter of its own (Alt+L to the left one).
    KeepLetters(this);
}

void TFrmPrintPageOptions::BtnOKClick()
{
    const std::array<std::string, 4> texts = {
        EditL->text().toStdString(), EditR->text().toStdString(),
        EditT->text().toStdString(), EditB->text().toStdString()};
    TPrintMargins read;
    // check.field is the index, in left-right-top-bottom order, of the edit that failed.
    const TMarginCheck check = ParsePrintMargins(texts, read);
    if (!check.ok()) {
        // A margin that is no number would become 0 mm unseen; the user types it again.
        LangMessageDlg(LangText("Print", "PageOptions"), MarginCheckMessage(check),
                       TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
        QLineEdit* edits[4] = {EditL, EditR, EditT, EditB};
        // Focus and selection go to the failing edit so the user can overwrite it at once.
        edits[check.field]->setFocus();
        edits[check.field]->selectAll();
        return;
    }
    // A failed save keeps the dialog open and margins_ as it was, so Margins() never reports
    // values that were not saved.
    if (!SavePrintMargins(read)) {
        LangMessageDlg(LangText("Print", "PageOptions"), LangText("Print", "MarginsNotSaved"),
                       TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
        return;
    }
    margins_ = read;
    accept();
}

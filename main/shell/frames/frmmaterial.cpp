/*
 * Edits a material through copies: up to three parts, each a name and two strengths, are held in
 * parts_ and shown one at a time on the tabs, while nominal_ holds which option is chosen.
 * Switching tabs first stores the shown tab's fields, then shows the new one. OK stores the shown
 * tab again and, for measured strengths, refuses any part whose fy or fu is not positive. Only
 * Store writes back into the material, and EditUserMaterial calls it only after OK, so Cancel
 * leaves the material untouched.
 */
#include "frmmaterial.h"

#include "ui/helppages.h"
#include "model/datmodul.h"
#include "frameedit.h"
#include "model/material.h"
#include "materiallist.h"
#include "framelayout.h"
#include "model/mylib.h"
#include "ui/screenlanguage.h"
#include "userdialogs.h"
#include "model/wintext.h"
#include "ui/letters.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

TFrmMaterial::TFrmMaterial(TMetal& material, const std::vector<std::string>& tabCaptions,
                           int designCode, QWidget* parent)
    : QDialog(parent), material_(material)
{
    setObjectName("FrmMaterial");
    KeepLetters(this);  // each label and button a letter of its own
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    InstallHelpKey(this, HelpContext::InputMembers);
    setWindowTitle(FromWin1252(LangText("Material", "UserDefMaterial")));

    PanTop = new QWidget(this);
    auto* top = new QHBoxLayout(PanTop);
    RBtnNominalMaterial = new QRadioButton(FromWin1252(LangText("Material", "NominalStrength")), PanTop);
    RBtnUserDefStrength = new QRadioButton(FromWin1252(LangText("Material", "ActualStrength")), PanTop);
    top->addWidget(RBtnNominalMaterial);
    top->addWidget(RBtnUserDefStrength);

    auto* mid = new QWidget(this);
    auto* midLayout = new QGridLayout(mid);
    LbUserMatName = new QLabel(FromWin1252(LangText("Material", "MaterialName")), mid);
    EditUserMatName = new QLineEdit(mid);
    EditUserMatName->setObjectName("EditUserMatName");
    LbUserMatName->setBuddy(EditUserMatName);
    TabControl = new QTabBar(mid);
    TabControl->setObjectName("TabControl");
    PanMeasured = new QWidget(mid);
    auto* measured = new QGridLayout(PanMeasured);
    EditFy = new TFrameEdit(PanMeasured);
    EditFy->setObjectName("EditFy");
    EditFu = new TFrameEdit(PanMeasured);
    EditFu->setObjectName("EditFu");
    measured->addWidget(new QLabel(QStringLiteral("fy ="), PanMeasured), 0, 0);
    measured->addWidget(EditFy, 0, 1);
    measured->addWidget(new QLabel(QStringLiteral("N/mm²"), PanMeasured), 0, 2);
    measured->addWidget(new QLabel(QStringLiteral("fu ="), PanMeasured), 1, 0);
    measured->addWidget(EditFu, 1, 1);
    measured->addWidget(new QLabel(QStringLiteral("N/mm²"), PanMeasured), 1, 2);
    PanNominal = new QWidget(mid);
    auto* nominal = new QHBoxLayout(PanNominal);
    LbMaterial = new QLabel(FromWin1252(LangText("Material", "Material")), PanNominal);
    CBoxMaterial = new QComboBox(PanNominal);
    CBoxMaterial->setObjectName("CBoxMaterial");
    LbMaterial->setBuddy(CBoxMaterial);
    nominal->addWidget(LbMaterial);
    nominal->addWidget(CBoxMaterial, 1);
    midLayout->addWidget(LbUserMatName, 0, 0);
    midLayout->addWidget(EditUserMatName, 0, 1);
    midLayout->addWidget(TabControl, 1, 0, 1, 2);
    midLayout->addWidget(PanMeasured, 2, 0, 1, 2);
    midLayout->addWidget(PanNominal, 3, 0, 1, 2);

    QDialogButtonBox* buttons = AddOkCancel(this, "BtnOK");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PanTop);
    layout->addWidget(mid);
    layout->addWidget(buttons);

    // The dialog works on copies: Cancel leaves the material as it was.
    PanTop->setVisible(material.IsWeldedSection);
    // The nominal option starts chosen only for a welded section whose IsUserStrength is already
    // set.
    nominal_ = material.IsWeldedSection && material.IsUserStrength;
    // One to three tabs: no captions still gives one part, more than three are cut to three; with
    // two captions, parts 0 and 1 are edited and part 2 keeps its values.
    parts_used_ = std::clamp(static_cast<int>(tabCaptions.size()), 1, 3);
    // All three parts are copied, but only the first parts_used_ can be shown or written back.
    for (int p = 0; p < 3; ++p)
        parts_[p] = {material.PartNames[p], material.UsedFy[p], material.UsedFu[p]};
    for (int p = 0; p < parts_used_; ++p)
        TabControl->addTab(p < static_cast<int>(tabCaptions.size())
                               ? FromWin1252(tabCaptions[p]) : QString());
    TMetal listCopy;
    // The combo is filled from a copy made with Assign, not from the material being edited.
    listCopy.Assign(material);
    FillMaterialCombo(CBoxMaterial, DM().Material, designCode, false, false, designCode < 0,
                      nullptr, listCopy, std::string(" "));
    EditUserMatName->setText(FromWin1252(material.UserName));
    // Run, like the addTab calls above, before the connections below, so the first tab's
    // currentChanged stores no edit fields into a part.
    showOption(nominal_);
    showTab(0);

    connect(RBtnNominalMaterial, &QRadioButton::toggled, this, [this](bool) {
        // Only the nominal button is heard; checking the other one unchecks it, which fires the
        // same signal.
        showOption(RBtnNominalMaterial->isChecked());
    });
    connect(TabControl, &QTabBar::currentChanged, this, [this](int tab) {
        // shownTab_ still names the tab being left, so its fields are saved before the new tab's
        // values replace them in the edits.
        storeTab(shownTab_);
        showTab(tab);
    });
}

TFrmMaterial::~TFrmMaterial() = default;

void TFrmMaterial::showOption(bool nominal)
{
    nominal_ = nominal;
    // Setting the buttons comes back through the toggled signal with the same value, which changes
    // nothing further.
    RBtnNominalMaterial->setChecked(nominal);
    RBtnUserDefStrength->setChecked(!nominal);
    PanNominal->setVisible(nominal);
    PanMeasured->setVisible(!nominal);
    // The user's material name is edited only for measured strengths.
    EditUserMatName->setEnabled(!nominal);
    LbUserMatName->setEnabled(!nominal);
}

void TFrmMaterial::storeTab(int tab)
{
    if (tab < 0 || tab >= parts_used_)
        return;
    parts_[tab].name = ToWin1252(CBoxMaterial->currentText());
    // Number turns an empty or malformed field into 0, which OK then refuses for measured
    // strengths.
    parts_[tab].fy = EditFy->Number();
    parts_[tab].fu = EditFu->Number();
}

void TFrmMaterial::showTab(int tab)
{
    // An index outside the parts in use is ignored, leaving shownTab_ and the edits as they were.
    if (tab < 0 || tab >= parts_used_)
        return;
    shownTab_ = tab;
    // A name not in the list gives index -1, which leaves the combo showing no entry.
    CBoxMaterial->setCurrentIndex(CBoxMaterial->findText(FromWin1252(parts_[tab].name),
                                                         Qt::MatchExactly));
    // ShowNumber makes each strength the edit's held text, so Escape returns to the part's stored
    // value.
    EditFy->ShowNumber(parts_[tab].fy);
    EditFu->ShowNumber(parts_[tab].fu);
}

void TFrmMaterial::done(int result)
{
    if (result == QDialog::Accepted) {
        // The shown tab's edits are stored first, since only a tab switch has stored them so far.
        storeTab(shownTab_);
        // Strengths the user gives must be real strengths.
        if (!nominal_) {
            for (int p = 0; p < parts_used_; ++p) {
                // Every part in use is checked: with fy 355 and fu 0 on the second tab, the
                // message shows, the second tab comes up and the dialog stays open.
                if (parts_[p].fy <= 0 || parts_[p].fu <= 0) {
                    LangMessageDlg(ApplicationTitle, LangText("Material", "NotPositive"),
                                   TMsgDlgType::mtError, Buttons({mbOK}), 0,
                                   ProgramLanguageFilePath());
                    TabControl->setCurrentIndex(p);
                    EditFy->setFocus();
                    // Returning without QDialog::done keeps the dialog open, so exec does not
                    // return yet.
                    return;
                }
            }
        }
    }
    // Cancel goes straight here, storing nothing.
    QDialog::done(result);
}

void TFrmMaterial::Store()
{
    // nominal_ becomes IsUserStrength, which is cleared again for a material that is not a welded
    // section.
    material_.IsUserStrength = nominal_;
    if (!material_.IsWeldedSection)
        material_.IsUserStrength = false;
    material_.UserName = ToWin1252(EditUserMatName->text());
    // Only parts in use are written; the material's other parts keep their values.
    for (int p = 0; p < parts_used_; ++p) {
        material_.PartNames[p] = parts_[p].name;
        material_.UsedFy[p] = parts_[p].fy;
        material_.UsedFu[p] = parts_[p].fu;
    }
}

bool EditUserMaterial(TMetal& material, const std::vector<std::string>& tabCaptions,
                      int designCode, QWidget* parent)
{
    TFrmMaterial dialog(material, tabCaptions, designCode, parent);
    // Store runs only on OK; Cancel returns false with the material as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Store();
    return true;
}

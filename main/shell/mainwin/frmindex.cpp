/*
 * Shows the index window: four check boxes choose which tables rebuild_ reindexes. The constructor
 * builds the controls and keeps their texts in the current screen language. Each time the window
 * is shown, FormShow fills the box captions from rebuild_ before the window is sized. The index
 * button copies the ticks into rebuild_, runs the rebuild, then closes with accept; Cancel closes
 * with reject.
 */
#include "frmindex.h"

#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include "model/datmodul.h"
#include "model/mylib.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmIndex::TFrmIndex(QWidget* parent) : QDialog(parent), rebuild_(DM())
{
    setObjectName(QStringLiteral("FrmIndex"));
    setModal(true);
    LbInfo = new QLabel;
    LbInfo->setObjectName(QStringLiteral("LbInfo"));
    LbInfo->setWordWrap(true);
    // Each box gets its object name and first tick: profile, material and bolts start ticked,
    // joints unticked.
    auto box = [](const char* name, bool ticked) {
        auto* b = new QCheckBox;
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(ticked);
        return b;
    };
    CBoxProfile = box("CBoxProfile", true);
    CBoxMaterial = box("CBoxMaterial", true);
    CBoxBolt = box("CBoxBolt", true);
    CBoxJoints = box("CBoxJoints", false);
    BtnIndex = new QPushButton;
    BtnIndex->setObjectName(QStringLiteral("BtnIndex"));
    BtnIndex->setDefault(true);
    BtnCancel = new QPushButton;
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnHelp = new QPushButton;
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnIndex);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbInfo);
    for (QCheckBox* b : {CBoxProfile, CBoxMaterial, CBoxBolt, CBoxJoints})
        layout->addWidget(b);
    layout->addLayout(buttons);
    connect(BtnIndex, &QPushButton::clicked, this, &TFrmIndex::BtnIndexClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The callback sets the texts again whenever the screen language changes; the direct call sets
    // them now, before any change.
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

void TFrmIndex::applyTexts()
{
    setWindowTitle(FromWin1252(LangText("Index", "Title")));
    LbInfo->setText(FromWin1252(LangText("Index", "InfoText")));
    BtnIndex->setText(FromWin1252(ScreenValue("Button", "Index")));
    BtnCancel->setText(FromWin1252(ScreenValue("Button", "Cancel")));
    BtnHelp->setText(FromWin1252(ScreenValue("Button", "Help")));
}

void TFrmIndex::showEvent(QShowEvent* event)
{
    FormShow();
    // As large as its texts need, however many lines the language wraps them into.
    adjustSize();
    QDialog::showEvent(event);
}

void TFrmIndex::FormShow()
{
    // The joints tick goes into rebuild_ before its FormShow, which may keep or clear it; the
    // result is read back into the box afterwards.
    rebuild_.Joints = CBoxJoints->isChecked();
    rebuild_.FormShow();
    CBoxProfile->setText(QString::fromStdString(rebuild_.ProfileCaption));
    CBoxMaterial->setText(QString::fromStdString(rebuild_.MaterialCaption));
    CBoxBolt->setText(QString::fromStdString(rebuild_.BoltsCaption));
    CBoxJoints->setText(QString::fromStdString(rebuild_.JointsCaption));
    CBoxJoints->setChecked(rebuild_.Joints);
    // Where rebuild_ reports JointsEnabled false, the joints box can't be ticked, so its state
    // stays as rebuild_ set it.
    CBoxJoints->setEnabled(rebuild_.JointsEnabled);
}

void TFrmIndex::BtnIndexClick()
{
    rebuild_.Profile = CBoxProfile->isChecked();
    rebuild_.Material = CBoxMaterial->isChecked();
    rebuild_.Bolts = CBoxBolt->isChecked();
    rebuild_.Joints = CBoxJoints->isChecked();
    // The wait cursor covers the whole rebuild and is taken off before the window closes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rebuild_.BtnIndexClick();
    QApplication::restoreOverrideCursor();
    accept();
}

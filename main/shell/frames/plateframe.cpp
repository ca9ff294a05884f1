#include "plateframe.h"

#include "ui/letters.h"

#include "boltdataframe.h"
#include "model/datmodul.h"
#include "frmload.h"
#include "frameedit.h"
#include "framelayout.h"
#include "jointpaintbox.h"
#include "model/material.h"
#include "materiallist.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "ui/screenlanguage.h"
#include "userdialogs.h"
#include "model/wintext.h"
#include "ui/greyedreason.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFramePlate::TFramePlate(QWidget* parent) : QWidget(parent)
{
    setObjectName("FramePlate");
    GBoxCL = new QGroupBox(this);
    // Each field of the plate's group has a letter of its own: the group's title leaves
    // its letter to the position's group, whose one field has none ("e =").
    MarkSeldomUsed(GBoxCL);
    auto* size = new QGridLayout(GBoxCL);
    EditH = AddMmRow(size, GBoxCL, 0, LbHeight, "EditH");
    EditB = AddMmRow(size, GBoxCL, 1, LbWidth, "EditB");
    EditT = AddMmRow(size, GBoxCL, 2, LbThickness, "EditT");
    LbMatCl = new QLabel(GBoxCL);
    CBoxMatCl = new QComboBox(GBoxCL);
    CBoxMatCl->setObjectName("CBoxMatCl");
    LbMatCl->setBuddy(CBoxMatCl);
    MarkSeldomUsed(CBoxMatCl);  // the plate's grade stays as chosen once
    BtnUserMatCl = new QPushButton(QStringLiteral("..."), GBoxCL);
    BtnUserMatCl->setObjectName("BtnUserMatCl");
    size->addWidget(LbMatCl, 3, 0);
    size->addWidget(CBoxMatCl, 3, 1);
    size->addWidget(BtnUserMatCl, 3, 2);

    GBoxPosition = new QGroupBox(this);
    auto* position = new QGridLayout(GBoxPosition);
    QLabel* lbE = nullptr;
    // The plate may stand above the beam's top edge: a negative position is allowed.
    EditE = AddMmRow(position, GBoxPosition, 0, lbE, "EditE", true);
    lbE->setText(QStringLiteral("e ="));

    ChkBoxConstPitches = new QCheckBox(this);
    ChkBoxConstPitches->setObjectName("ChkBoxConstPitches");
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setVisible(false);
    SpeedButton2 = new QPushButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setVisible(false);
    SpeedButton2->setEnabled(false);
    FrameBoltData1 = new TFrameBoltData(this);
    PBoxPlate = new TJointPaintBox(this);
    PBoxPlate->setObjectName("PBoxPlate");

    auto* left = new QVBoxLayout;
    left->addWidget(GBoxCL);
    left->addWidget(GBoxPosition);
    left->addWidget(ChkBoxConstPitches);
    // Why equal pitches are greyed, under the box while they are.
    LbPitchesGreyed = new QLabel(this);
    LbPitchesGreyed->setObjectName("LbPitchesGreyed");
    LbPitchesGreyed->hide();
    left->addWidget(LbPitchesGreyed);
    left->addWidget(SpeedButton1);
    left->addWidget(SpeedButton2);
    left->addWidget(FrameBoltData1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The sketch keeps room for the plate and its dimension chains on both sides, also
    // where longer captions (German) widen the fields beside it.
    PBoxPlate->setMinimumWidth(220);
    layout->addLayout(left, 3);
    layout->addWidget(PBoxPlate, 2);

    // A height or width the entries typed in the bolt grids do not fit is refused as a
    // typed entry is: the plate keeps its size, the entries stay as typed.
    const auto dimension = [this](TFrameEdit* edit, QLabel* label, bool width, double v) {
        if (!plate_)
            return;
        const bool across = (plate_->Kind == TPlate::kFinPlate) == width;  // direction 1
        const double old = width ? plate_->b : plate_->h;
        QString field = label->text();
        field.remove('&');
        if (FrameBoltData1->RefusesExtent(across ? 1 : 2, v, ToWin1252(field))) {
            edit->ShowNumber(old);
            return;
        }
        if (width)
            plate_->SetB(v);
        else
            plate_->SetH(v);
    };
    EditH->OnCommit = [this, dimension](double v) { dimension(EditH, LbHeight, false, v); };
    EditB->OnCommit = [this, dimension](double v) { dimension(EditB, LbWidth, true, v); };
    EditT->OnCommit = [this](double v) { if (plate_) plate_->SetT(v); };
    EditE->OnCommit = [this](double v) { if (plate_) plate_->SetE(v); };
    connect(CBoxMatCl, &QComboBox::activated, this, [this] {
        if (plate_ && plate_->Material)
            MaterialComboChanged(CBoxMatCl, *plate_->Material, BtnUserMatCl);
    });
    connect(BtnUserMatCl, &QPushButton::clicked, this, [this] {
        if (plate_ && plate_->Material) {
            EditUserMaterial(*plate_->Material, {LangText("Plate", "Plate")}, designCode_, this);
            Refresh();
        }
    });
    connect(ChkBoxConstPitches, &QCheckBox::clicked, this, [this](bool checked) {
        if (plate_)
            plate_->SetEqualPitches(checked);
    });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        if (plate_ && LoadStandardPlate(*plate_, StandardPlateBeam, this))
            Refresh();
    });
    RegisterScreenLanguage(this, [this] { applyCaptions(); });
}

TFramePlate::~TFramePlate()
{
    if (plate_)
        plate_->OnRefresh = nullptr;
}

void TFramePlate::applyCaptions()
{
    auto text = [](const char* section, const char* key) { return FromWin1252(LangText(section, key)); };
    GBoxCL->setTitle(text("Plate", "Plate"));
    LbHeight->setText(text("Plate", "Height"));
    LbWidth->setText(text("Plate", "Width"));
    LbThickness->setText(text("Plate", "Thickness"));
    LbMatCl->setText(text("Material", "Material"));
    GBoxPosition->setTitle(text("Plate", "BoxPosition"));
    CBoxMatCl->setToolTip(text("Plate", "HintMatCl"));
    SpeedButton1->setText(text("Plate", "LoadStandard"));
    SpeedButton2->setText(text("Plate", "SaveStandard"));
}

void TFramePlate::Attach(TPlate* plate, int designCode)
{
    if (plate_ && plate_ != plate)
        plate_->OnRefresh = nullptr;
    plate_ = plate;
    designCode_ = designCode;
    applyCaptions();
    if (!plate_)
        return;
    plate_->OnRefresh = [this](TJointComponent*) { Refresh(); };
    FrameBoltData1->Attach(plate_->Bolts.get(), ChkBoxConstPitches, designCode_);
    // Equal pitches are not offered yet: every pitch is given on its own. Only the end
    // plate offers them (its owner enables the box); elsewhere the box says so.
    ChkBoxConstPitches->setEnabled(false);
    SetGreyedReason(ChkBoxConstPitches, LbPitchesGreyed,
                    FromWin1252(LangText("Endplate", "EqualPitchesEndPlateOnly")));
    plate_->SetEqualPitches(false);
}

void TFramePlate::SetGradeCode(int designCode)
{
    designCode_ = designCode;
    FrameBoltData1->SetGradeCode(designCode);
    Refresh();
}

void TFramePlate::Refresh()
{
    if (!plate_ || !plate_->Present)
        return;
    const TPlate& p = *plate_;
    EditH->ShowNumber(p.h);
    EditB->ShowNumber(p.b);
    EditT->ShowNumber(p.t);
    EditE->ShowNumber(p.e);
    ChkBoxConstPitches->setChecked(p.Eqpich);
    if (p.Material)
        FillMaterialCombo(CBoxMatCl, DM().Material, designCode_, false, false, false, BtnUserMatCl,
                          *p.Material, std::nullopt);
    FrameBoltData1->Refresh();
}

/*
 * Shows a bound member's section in greyed section boxes, together with its material lists and
 * drawing area. Attach stores the member and the design code and sets the member's OnRefresh to
 * call Refresh, which refills the boxes, the symmetry check and the three material lists. The
 * destructor and a rebind to another member both clear that callback.
 */
#include "memberframe.h"

#include "model/datmodul.h"
#include "frameedit.h"
#include "ui/globals.h"
#include "jointpaintbox.h"
#include "model/material.h"
#include "materiallist.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/redrawswitch.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

TFrameMember::TFrameMember(QWidget* parent) : QWidget(parent)
{
    setObjectName("FrameMember");
    Boxes.Build(this);
    Boxes.SetUse(TSectionUse::Shown);
    ChkBoxSymmetry = new QCheckBox(this);
    ChkBoxSymmetry->setObjectName("ChkBoxSymmetry");
    // Symmetry follows the section chosen on the members page.
    ChkBoxSymmetry->setVisible(false);
    ChkBoxSymmetry->setEnabled(false);
    PBoxProfile = new TJointPaintBox(this);
    PBoxProfile->setObjectName("PBoxProfile");

    auto* boxes = new QVBoxLayout;
    boxes->addWidget(ChkBoxSymmetry);
    boxes->addWidget(Boxes.GBoxUpperFlange);
    boxes->addWidget(Boxes.GBoxWeb);
    boxes->addWidget(Boxes.GBoxLowerFlange);
    boxes->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boxes);
    layout->addWidget(PBoxProfile, 1);

    connect(ChkBoxSymmetry, &QCheckBox::clicked, this, [this](bool checked) {
        if (member_)
            member_->SetSymmetric(checked);
    });
    RegisterScreenLanguage(this, [this] { applyCaptions(); });
}

TFrameMember::~TFrameMember()
{
    // OnRefresh captures this, so the member must not keep the callback once the frame is gone.
    if (member_)
        member_->OnRefresh = nullptr;
}

void TFrameMember::applyCaptions()
{
    ChkBoxSymmetry->setText(FromWin1252(LangText("Member", "ProfileSymmetry")));
    Boxes.ApplyCaptions();
    if (member_)
        Refresh();
}

void TFrameMember::Attach(TMember* member, int designCode)
{
    if (member_ && member_ != member)
        member_->OnRefresh = nullptr;
    member_ = member;
    designCode_ = designCode;
    applyCaptions();
    if (member_)
        member_->OnRefresh = [this](TJointComponent*) { Refresh(); };
}

void TFrameMember::Refresh()
{
    if (!member_)
        return;
    const bool drawing = DrawingEnabled;
    // Drawing stays off while the boxes and lists are refilled, and is then restored to its
    // previous value rather than simply switched on.
    DrawingEnabled = false;
    const TMember& m = *member_;
    const bool welded = m.proftyp == TMember::kWelded;
    ChkBoxSymmetry->setEnabled(welded && ResearchMode);
    // A section that isn't welded always shows as symmetric; only a welded one, and only in
    // ResearchMode, can be switched.
    ChkBoxSymmetry->setChecked(m.symm || !welded);
    Boxes.Show(m);
    if (m.Material) {
        for (int part = 0; part < 3; ++part)
            FillMaterialCombo(Boxes.CBoxMat[part], DM().Material, designCode_, m.IsDravok,
                              m.IsGrade460, false, Boxes.BtnMat[part], *m.Material,
                              std::string());
    }
    DrawingEnabled = drawing;
}

#include "cleatframe.h"

#include "model/boltdata.h"
#include "boltdataframe.h"
#include "model/cleat.h"
#include "model/datmodul.h"
#include "frameedit.h"
#include "jointpaintbox.h"
#include "model/material.h"
#include "materiallist.h"
#include "model/member.h"
#include "model/mylib.h"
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
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TFrameCleat::TFrameCleat(QWidget* parent) : QWidget(parent)
{
    setObjectName("FrameCleat");
    GBoxCL = new QGroupBox(this);
    auto* size = new QGridLayout(GBoxCL);
    LbSizeCl = new QLabel(GBoxCL);
    CoBoxSizeCl = new QComboBox(GBoxCL);
    CoBoxSizeCl->setObjectName("CoBoxSizeCl");
    CoBoxSizeCl->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // its hint follows the list
    LbSizeCl->setBuddy(CoBoxSizeCl);
    LbMatCl = new QLabel(GBoxCL);
    CBoxMatCl = new QComboBox(GBoxCL);
    CBoxMatCl->setObjectName("CBoxMatCl");
    LbMatCl->setBuddy(CBoxMatCl);
    BtnUserMatCl = new QPushButton(QStringLiteral("..."), GBoxCL);
    BtnUserMatCl->setObjectName("BtnUserMatCl");
    LbLCl = new QLabel(GBoxCL);
    EditLCl = new TFrameEdit(GBoxCL);
    EditLCl->setObjectName("EditLCl");
    LbLCl->setBuddy(EditLCl);
    size->addWidget(LbSizeCl, 0, 0);
    size->addWidget(CoBoxSizeCl, 0, 1);
    size->addWidget(LbMatCl, 1, 0);
    size->addWidget(CBoxMatCl, 1, 1);
    size->addWidget(BtnUserMatCl, 1, 2);
    size->addWidget(LbLCl, 2, 0);
    size->addWidget(EditLCl, 2, 1);
    size->addWidget(new QLabel(QStringLiteral("mm"), GBoxCL), 2, 2);

    GBoxPosition = new QGroupBox(this);
    auto* position = new QHBoxLayout(GBoxPosition);
    LbE = new QLabel(QStringLiteral("e ="), GBoxPosition);
    EditE = new TFrameEdit(GBoxPosition);
    EditE->setObjectName("EditE");
    LbE->setBuddy(EditE);
    LbEUnit = new QLabel(QStringLiteral("mm"), GBoxPosition);
    position->addWidget(LbE);
    position->addWidget(EditE);
    position->addWidget(LbEUnit);

    ChkBoxConstPitches = new QCheckBox(this);
    ChkBoxConstPitches->setObjectName("ChkBoxConstPitches");
    TabCtrl = new QTabBar(this);
    TabCtrl->setObjectName("TabCtrl");
    TabCtrl->addTab(QString());
    TabCtrl->addTab(QString());
    // The legs' names whole, side by side: an elided bar laid out at its least showed
    // "Le…" twice. The bar's least width is then its texts', and the page widens to it.
    TabCtrl->setElideMode(Qt::ElideNone);
    TabCtrl->setUsesScrollButtons(false);
    FrameBoltData1 = new TFrameBoltData(this);
    PBoxCleat = new TJointPaintBox(this);
    PBoxCleat->setObjectName("PBoxCleat");

    auto* left = new QVBoxLayout;
    left->addWidget(GBoxCL);
    left->addWidget(GBoxPosition);
    left->addWidget(ChkBoxConstPitches);
    // Why equal pitches are greyed, under the box while they are.
    LbPitchesGreyed = new QLabel(this);
    LbPitchesGreyed->setObjectName("LbPitchesGreyed");
    LbPitchesGreyed->hide();
    left->addWidget(LbPitchesGreyed);
    left->addWidget(TabCtrl);
    left->addWidget(FrameBoltData1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addWidget(PBoxCleat, 1);

    connect(CoBoxSizeCl, &QComboBox::activated, this, [this] {
        if (cleat_)
            cleat_->Angle->SetSize(ToWin1252(CoBoxSizeCl->currentText()));
    });
    connect(CBoxMatCl, &QComboBox::activated, this, [this] {
        if (cleat_)
            MaterialComboChanged(CBoxMatCl, *cleat_->Angle->Material, BtnUserMatCl);
    });
    connect(BtnUserMatCl, &QPushButton::clicked, this, [this] {
        if (cleat_) {
            EditUserMaterial(*cleat_->Angle->Material, {LangText("Cleat", "Cleat")}, designCode_, this);
            Refresh();
        }
    });
    EditLCl->OnCommit = [this](double v) {
        if (!cleat_)
            return;
        // A length the entries typed along either leg do not fit is refused as a typed
        // entry is: the cleat keeps its length, the entries stay as typed.
        QString field = LbLCl ? LbLCl->text() : QString();
        field.remove('&');
        const std::pair<TBoltData*, const char*> legs[] = {{cleat_->ColumnBolts.get(), "Leg1"},
                                                           {cleat_->BeamBolts.get(), "Leg2"}};
        for (const auto& [leg, name] : legs)
            if (FrameBoltData1->RefusesExtent(leg, 2, v, ToWin1252(field), LangText("Cleat", name))) {
                EditLCl->ShowNumber(cleat_->Angle->L);
                return;
            }
        // A web cleat without a position is centred on the beam's height (judged
        // before the new length refreshes the frame).
        const bool centre = EditE->text().isEmpty() && webCleat() && beam_;
        cleat_->SetLength(v);
        if (centre) {
            cleat_->SetE(beam_->GetH() / 2 - cleat_->Angle->L / 2);
            EditE->ShowNumber(cleat_->e);
        }
    };
    EditE->OnCommit = [this](double v) { if (cleat_) cleat_->SetE(v); };
    connect(ChkBoxConstPitches, &QCheckBox::clicked, this, [this](bool checked) {
        if (cleat_)
            cleat_->SetEqualPitches(checked);
    });
    connect(TabCtrl, &QTabBar::currentChanged, this, [this] { TabChanged(); });
    RegisterScreenLanguage(this, [this] { applyCaptions(); });
}

TFrameCleat::~TFrameCleat()
{
    if (cleat_)
        cleat_->OnRefresh = nullptr;
}

bool TFrameCleat::webCleat() const
{
    return cleat_ && cleat_->Kind == TCleat::kWebCleats;
}

void TFrameCleat::applyCaptions()
{
    auto text = [](const char* section, const char* key) { return FromWin1252(LangText(section, key)); };
    GBoxCL->setTitle(text("Cleat", "Cleat"));
    LbSizeCl->setText(text("Cleat", "Size"));
    LbMatCl->setText(text("Material", "Material"));
    LbLCl->setText(text("Cleat", "Length"));
    GBoxPosition->setTitle(text("Cleat", "BoxPosition"));
    CoBoxSizeCl->setToolTip(text("Cleat", "HintSizeCl"));
    CBoxMatCl->setToolTip(text("Cleat", "HintMatCl"));
    TabCtrl->setTabText(0, text("Cleat", "Leg1"));
    TabCtrl->setTabText(1, text("Cleat", "Leg2"));

}

void TFrameCleat::Attach(TCleat* cleat, int designCode, TMember* beam)
{
    if (cleat_ && cleat_ != cleat)
        cleat_->OnRefresh = nullptr;
    cleat_ = cleat;
    designCode_ = designCode;
    beam_ = beam;
    applyCaptions();
    {
        const QSignalBlocker quiet(CoBoxSizeCl);
        CoBoxSizeCl->clear();
        TLibraryTable& profiles = DM().Profile;
        if (profiles.Active() && profiles.SetIndexName("Type") && profiles.FindKey("L"))
            for (; !profiles.Eof() && profiles.FieldText("Type") == "L"; profiles.Next())
                CoBoxSizeCl->addItem(FromWin1252(profiles.FieldText("Size")));
        // Never narrower than its longest size: the box keeps the least size it had
        // when first laid out, empty, and squeezed to that cut "90x90x10" to "90x90x1".
        CoBoxSizeCl->setMinimumWidth(CoBoxSizeCl->sizeHint().width());
    }
    if (!cleat_)
        return;
    cleat_->OnRefresh = [this](TJointComponent*) { Refresh(); };
    if (TabCtrl->currentIndex() < 0)
        TabCtrl->setCurrentIndex(0);
    TabChanged();
    // Equal pitches are not offered yet: every pitch is given on its own. Only the end
    // plate offers them (its owner enables the box); elsewhere the box says so.
    ChkBoxConstPitches->setEnabled(false);
    SetGreyedReason(ChkBoxConstPitches, LbPitchesGreyed,
                    FromWin1252(LangText("Endplate", "EqualPitchesEndPlateOnly")));
    cleat_->SetEqualPitches(false);
}

void TFrameCleat::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The two legs' names do not fit side by side, and a tab bar laid out anew scrolls
    // back to its first tab: reopened on the beam leg, the form showed "Leg on the
    // supporting member" above the beam leg's grid. Once the bar has its width, the
    // chosen tab is brought into view (chosen again, unheard: nothing else changes).
    QTimer::singleShot(0, this, [this] {
        const int chosen = TabCtrl->currentIndex();
        if (chosen < 0 || TabCtrl->count() < 2)
            return;
        const QSignalBlocker quiet(TabCtrl);
        TabCtrl->setCurrentIndex(chosen == 0 ? 1 : 0);
        TabCtrl->setCurrentIndex(chosen);
    });
}

void TFrameCleat::TabChanged()
{
    if (!cleat_)
        return;
    const bool beamLeg = TabCtrl->currentIndex() == 1;
    TBoltData* shown = beamLeg ? cleat_->BeamBolts.get() : cleat_->ColumnBolts.get();
    TBoltData* other = beamLeg ? cleat_->ColumnBolts.get() : cleat_->BeamBolts.get();
    // The other leg's group no longer refreshes this frame.
    other->OnRefresh = nullptr;
    // What the status line said of the leg left behind is not this leg's.
    FrameBoltData1->Unsay();
    FrameBoltData1->Attach(shown, ChkBoxConstPitches, designCode_);
    shown->ShownInFrame = true;
    other->ShownInFrame = false;
    FrameBoltData1->Refresh();
    // The pictures draw the leg shown: the frame's own and the form's follow the tab,
    // not the next edit.
    PBoxCleat->Redraw();
    if (cleat_->OnRedraw)
        cleat_->OnRedraw(cleat_);
    // The grids now show the other leg: a cell chosen on the leg left behind is not
    // one of this leg's.
    for (QTableWidget* grid : FrameBoltData1->findChildren<QTableWidget*>()) {
        grid->clearSelection();
        grid->setCurrentItem(nullptr);
    }
}

void TFrameCleat::SetGradeCode(int designCode)
{
    designCode_ = designCode;
    FrameBoltData1->SetGradeCode(designCode);
    Refresh();
    if (cleat_ && cleat_->Present)
        FrameBoltData1->Refresh();
}

void TFrameCleat::Refresh()
{
    if (!cleat_ || !cleat_->Present)
        return;
    const TCleat& c = *cleat_;
    EditLCl->ShowNumber(c.Angle->L);
    const bool web = webCleat();
    EditE->setEnabled(web);
    LbEUnit->setEnabled(web);
    EditE->SetActiveColour(web);
    if (web) {
        EditE->ShowNumber(c.e);
    } else {
        // Flange cleats sit on the flanges: they have no position of their own.
        EditE->ShowText(QString());
        cleat_->SetE(0.0);
    }
    CoBoxSizeCl->setCurrentIndex(CoBoxSizeCl->findText(FromWin1252(c.Angle->size)));
    if (c.Angle->Material)
        FillMaterialCombo(CBoxMatCl, DM().Material, designCode_, false, false, false, BtnUserMatCl,
                          *c.Angle->Material, std::nullopt);
}

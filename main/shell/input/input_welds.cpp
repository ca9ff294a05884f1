/*
 * Builds the welds sub-page and keeps its throat and leg-length edits in step with the working
 * joint. Each typed throat or leg length is written into the joint through `SetFlangeThroat` or
 * `SetWebThroat`, then read back from the joint, and that value is what both edits of the group
 * show. `SheetShow` applies the weld defaults, shows the throats, decides which panels are visible
 * and ends with `SetWebWelds`. `SetWebWelds` enables or greys each weld group and places the
 * reason text. The optimisation box, the weld flags and the electrode radio group each write
 * straight into the joint and then refresh what depends on them.
 */
#include "input_welds.h"

#include "drawing/drawslots.h"
#include "input_components_support.h"
#include "inputcontext.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "greyedrules.h"
#include "ui/greyedreason.h"
#include "ui/qonchoices.h"
#include <QStatusBar>  // before the edits, which hold a pointer to one
#include "ui/qonedits.h"
#include "ui/screenlanguage.h"
#include "model/table.h"
#include "weldrules.h"
#include "model/wintext.h"

#include "common/rounding.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A throat, or a leg length, typed beyond what a weld can have is refused in a box
// naming the range, and the field shows again the value the joint holds; nothing is
// raised or lowered behind the user's back, so what is shown is what is stored.
TRealEditQon* weldEdit(QWidget* parent, const char* name, double least, double most)
{
    auto* edit = new TRealEditQon(parent);
    edit->setObjectName(name);
    edit->SetFormat(TFloatFormat::ffFixed);
    // One decimal, the same step `legTyped` rounds a leg length to.
    edit->SetDigits(1);
    edit->SetTypedRange(least, most, " mm");
    return edit;
}

}  // namespace

// Every control is created and laid out before any handler is attached, so no handler can reach a
// control that does not yet exist.
TSheetWelds::TSheetWelds(TInputContext& context, QWidget* parent)
    : TInputPage(context, parent)
{
    setObjectName("SheetWeldsPage");
    auto* layout = new QVBoxLayout(this);
    GBoxWelds2 = new QGroupBox(this);
    GBoxWelds2->setObjectName("GBoxWelds2");
    auto* grid = new QGridLayout(GBoxWelds2);

    LbThroatThickness = new QLabel(GBoxWelds2);
    LbThroatThickness->setObjectName("LbThroatThickness");
    LbLegLength = new QLabel(GBoxWelds2);
    LbLegLength->setObjectName("LbLegLength");
    LbAf = new QLabel("af =", GBoxWelds2);
    LbAf->setObjectName("LbAf");
    EdAf = weldEdit(GBoxWelds2, "EdAf", kMinThroat, kMaxThroat);
    LbAfUnit = new QLabel("mm", GBoxWelds2);
    LbAfUnit->setObjectName("LbAfUnit");
    LbWelds5 = new QLabel("aw =", GBoxWelds2);
    LbWelds5->setObjectName("LbWelds5");
    EdAw = weldEdit(GBoxWelds2, "EdAw", kMinThroat, kMaxThroat);
    LbWelds6 = new QLabel("mm", GBoxWelds2);
    LbWelds6->setObjectName("LbWelds6");
    LbAf->setBuddy(EdAf);
    LbWelds5->setBuddy(EdAw);
    grid->addWidget(LbThroatThickness, 0, 0, 1, 3);
    grid->addWidget(LbAf, 1, 0);
    grid->addWidget(EdAf, 1, 1);
    grid->addWidget(LbAfUnit, 1, 2);
    grid->addWidget(LbWelds5, 2, 0);
    grid->addWidget(EdAw, 2, 1);
    grid->addWidget(LbWelds6, 2, 2);

    // The leg lengths, a BS 5950 item.
    PanLegLength = new QWidget(GBoxWelds2);
    PanLegLength->setObjectName("PanLegLength");
    auto* legs = new QGridLayout(PanLegLength);
    legs->setContentsMargins(0, 0, 0, 0);
    LbSf = new QLabel("sf =", PanLegLength);
    LbSf->setObjectName("LbSf");
    // The leg bounds are derived from the throat bounds, so changing `kMinThroat` or `kMaxThroat`
    // moves both pairs of edits.
    EdSf = weldEdit(PanLegLength, "EdSf", LegLength(kMinThroat), LegLength(kMaxThroat));
    LbSfUnit = new QLabel("mm", PanLegLength);
    LbSfUnit->setObjectName("LbSfUnit");
    auto* lbSw = new QLabel("sw =", PanLegLength);
    lbSw->setObjectName("LbSw");
    EdSw = weldEdit(PanLegLength, "EdSw", LegLength(kMinThroat), LegLength(kMaxThroat));
    LbSwUnit = new QLabel("mm", PanLegLength);
    LbSwUnit->setObjectName("LbSwUnit");
    LbSf->setBuddy(EdSf);
    lbSw->setBuddy(EdSw);
    legs->addWidget(LbLegLength, 0, 0, 1, 3);
    legs->addWidget(LbSf, 1, 0);
    legs->addWidget(EdSf, 1, 1);
    legs->addWidget(LbSfUnit, 1, 2);
    legs->addWidget(lbSw, 2, 0);
    legs->addWidget(EdSw, 2, 1);
    legs->addWidget(LbSwUnit, 2, 2);
    // The leg panel takes column 3 across the three throat rows, and `SheetShow` hides it as a
    // whole when the design code shows no leg lengths.
    grid->addWidget(PanLegLength, 0, 3, 3, 1);

    // Why a group of welds is greyed, under the groups while it is.
    LbFlangeGreyed = new QLabel(GBoxWelds2);
    LbFlangeGreyed->setObjectName("LbFlangeGreyed");
    LbWebGreyed = new QLabel(GBoxWelds2);
    LbWebGreyed->setObjectName("LbWebGreyed");
    // The notes start hidden, and `SetWebWelds` hands them to `SetGreyedReason` together with
    // their text.
    for (QLabel* note : {LbFlangeGreyed, LbWebGreyed})
        note->hide();
    grid->addWidget(LbFlangeGreyed, 3, 0, 1, 4);
    grid->addWidget(LbWebGreyed, 4, 0, 1, 4);
    CBoxWeldOptim = new TCheckBoxQon(GBoxWelds2);
    CBoxWeldOptim->setObjectName("CBoxWeldOptim");
    grid->addWidget(CBoxWeldOptim, 5, 0, 1, 4);
    layout->addWidget(GBoxWelds2);

    // The weld positions are kept but not offered: the web is always welded.
    GBoxWeldPosition = new QGroupBox(this);
    GBoxWeldPosition->setObjectName("GBoxWeldPosition");
    auto* positions = new QVBoxLayout(GBoxWeldPosition);
    ChkBoxWeldsToUpperFlange = new QCheckBox(GBoxWeldPosition);
    ChkBoxWeldsToUpperFlange->setObjectName("ChkBoxWeldsToUpperFlange");
    ChkBoxWeldsToWeb = new QCheckBox(GBoxWeldPosition);
    ChkBoxWeldsToWeb->setObjectName("ChkBoxWeldsToWeb");
    ChkBoxWeldsToLowerFlange = new QCheckBox(GBoxWeldPosition);
    ChkBoxWeldsToLowerFlange->setObjectName("ChkBoxWeldsToLowerFlange");
    positions->addWidget(ChkBoxWeldsToUpperFlange);
    positions->addWidget(ChkBoxWeldsToWeb);
    positions->addWidget(ChkBoxWeldsToLowerFlange);
    // The group stays hidden, but `SheetShow` still sets its boxes from `WeldFlags`.
    GBoxWeldPosition->hide();
    layout->addWidget(GBoxWeldPosition);

    RGrpElectrode = new TRadioGroupQon(this);
    RGrpElectrode->setObjectName("RGrpElectrode");
    // Item positions are the list indices that `ElectrodeIndex` and `ElectrodeOfIndex` convert to
    // and from a plate's `Elect`.
    RGrpElectrode->SetItems({"35", "42", "50"});
    layout->addWidget(RGrpElectrode);
    layout->addStretch(1);

    // The box is bound to column "WELDOPTIM", and clicking it also runs `CBoxWeldOptimClick`.
    binding_.Bind(CBoxWeldOptim, "WELDOPTIM", [this] { CBoxWeldOptimClick(); });
    // The flange edits pass true and the web edits pass false, and each handler rewrites both
    // edits of its own group.
    EdAf->OnValueChanged = [this](QObject*) { throatTyped(true); };
    EdSf->OnValueChanged = [this](QObject*) { legTyped(true); };
    EdAw->OnValueChanged = [this](QObject*) { throatTyped(false); };
    EdSw->OnValueChanged = [this](QObject*) { legTyped(false); };
    connect(ChkBoxWeldsToUpperFlange, &QCheckBox::clicked, this,
            [this](bool on) { weldPositionClick(TJointData::WeldUFl, on); });
    connect(ChkBoxWeldsToWeb, &QCheckBox::clicked, this,
            [this](bool on) { weldPositionClick(TJointData::WeldWeb, on); });
    connect(ChkBoxWeldsToLowerFlange, &QCheckBox::clicked, this,
            [this](bool on) { weldPositionClick(TJointData::WeldLFl, on); });
    RGrpElectrode->OnValueChanged = [this](QObject*) { RGrpElectrodeValueChanged(); };

    // Tab goes through both throats, then both legs, although the legs sit in a separate panel
    // beside the throats.
    setTabOrder(EdAf, EdAw);
    setTabOrder(EdAw, EdSf);
    setTabOrder(EdSf, EdSw);
    setTabOrder(EdSw, CBoxWeldOptim);

    // Registered for later language changes, and run once now so every label has its text from the
    // start.
    RegisterScreenLanguage(this, [this] { RetranslateUi(); });
    RetranslateUi();
}

void TSheetWelds::RetranslateUi()
{
    LbThroatThickness->setText(PageText("Welds", "ThroatThickness"));
    LbLegLength->setText(PageText("Welds", "LegLength"));
    SetPageHint(EdAf, "Welds", "HintAfb");
    SetPageHint(EdAw, "Welds", "HintAwb");
    GBoxWelds2->setTitle(PageText("Welds", "Title"));
    CBoxWeldOptim->setText(PageText("Welds", "Optimisation"));
    SetPageHint(CBoxWeldOptim, "Welds", "HintOptimisation");
    GBoxWeldPosition->setTitle(PageText("Welds", "Position"));
    ChkBoxWeldsToUpperFlange->setText(PageText("Welds", "WeldsToUpperFlange"));
    ChkBoxWeldsToLowerFlange->setText(PageText("Welds", "WeldsToLowerFlange"));
    ChkBoxWeldsToWeb->setText(PageText("Welds", "WeldsToWeb"));
    RGrpElectrode->setTitle(PageText("Welds", "ElectrodeBS"));
}

void TSheetWelds::Load()
{
    LoadBindings();
    // Set after `LoadBindings`, so the joint's `WeldOptim` decides the box even if the bound
    // column held something else.
    if (ctx_.joint)
        CBoxWeldOptim->SetAsChecked(ctx_.joint->WeldOptim);
}

void TSheetWelds::SheetShow()
{
    if (!ctx_.joint)
        return;
    TJointData& joint = *ctx_.joint;
    // Set before the redraw so that the redraw uses it.
    HighlightedComponent = 11;
    redraw();
    // Copies the box state into the joint and refreshes enabling and throats, before the defaults
    // below can change the throats.
    CBoxWeldOptimClick();
    // A throat that the user gives but never gave starts at the smallest one, so the
    // page never shows a throat that the joint does not hold.
    ApplyWeldDefaults(joint);
    // Runs again because `ApplyWeldDefaults` may have changed the throats since
    // `CBoxWeldOptimClick` showed them.
    showThroats();
    PanLegLength->setVisible(LegLengthsShown(ctx_.designCode));

    // The web bit is set on the joint at every show, and its box is disabled, so the web welds
    // cannot be switched off from this page.
    joint.WeldFlags = WithWeldFlag(joint.WeldFlags, TJointData::WeldWeb, true);
    ChkBoxWeldsToUpperFlange->setChecked(joint.WeldFlags & TJointData::WeldUFl);
    ChkBoxWeldsToWeb->setChecked(true);
    ChkBoxWeldsToWeb->setEnabled(false);
    ChkBoxWeldsToLowerFlange->setChecked(joint.WeldFlags & TJointData::WeldLFl);

    // Without a plate, or with an `Elect` that has no index, the radio group keeps its earlier
    // selection.
    if (const TPlate* plate = ElectrodePlate(joint)) {
        const int index = ElectrodeIndex(plate->Elect);
        if (index >= 0)
            RGrpElectrode->SetListIndex(index);
    }
    RGrpElectrode->setVisible(ElectrodeShown(ctx_.designCode, joint.Framing, joint.Cod_Conn));
    // Runs last, once `WeldOptim` and `WeldFlags` are final for this show.
    SetWebWelds();
}

void TSheetWelds::showThroats()
{
    // No null check here; `SheetShow` and `CBoxWeldOptimClick`, which call this, return early
    // without a joint.
    const TJointData& joint = *ctx_.joint;
    EdAf->SetAsReal(ShownFlangeThroat(joint));
    EdAw->SetAsReal(ShownWebThroat(joint));
    // The leg lengths come from what the throat edits now hold, so each leg matches its shown
    // throat.
    EdSf->SetAsReal(LegLength(EdAf->AsReal()));
    EdSw->SetAsReal(LegLength(EdAw->AsReal()));
}

void TSheetWelds::SetWebWelds()
{
    if (!ctx_.joint)
        return;
    const TJointData& joint = *ctx_.joint;
    // Whether each group is editable follows from the connection code, the optimisation switch and
    // the weld flags together.
    const TWeldEnabling e = WeldEnabling(joint.Cod_Conn, joint.WeldOptim, joint.WeldFlags);
    for (QWidget* w : std::initializer_list<QWidget*>{LbAf, LbAfUnit, EdAf, LbSf, EdSf, LbSfUnit})
        w->setEnabled(e.flange);
    for (QWidget* w : std::initializer_list<QWidget*>{LbWelds5, EdAw, LbWelds6, EdSw, LbSwUnit})
        w->setEnabled(e.web);
    // An empty `TGreyedText` means the group is not greyed, and `text` turns it into an empty
    // `QString`.
    const TGreyedReasons why = GreyedReasons(TJointKind::Of(joint, ctx_.designCode, false),
                                             joint.WeldOptim, joint.WeldFlags);
    const auto text = [](const TGreyedText& t) {
        return t.empty() ? QString() : PageText(t.section.c_str(), t.key.c_str());
    };
    // The note goes with the throat's edit; the other controls of the row say it on hover.
    SetGreyedReason(EdAf, LbFlangeGreyed, text(why.flangeWelds));
    for (QWidget* w : std::initializer_list<QWidget*>{LbAf, EdSf, LbSf})
        SetGreyedReason(w, nullptr, text(why.flangeWelds));
    // Both groups greyed for one reason: it is said once.
    const bool once = !why.flangeWelds.empty() && why.flangeWelds == why.webWelds;
    SetGreyedReason(EdAw, once ? nullptr : LbWebGreyed, text(why.webWelds));
    if (once)
        LbWebGreyed->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{LbWelds5, EdSw})
        SetGreyedReason(w, nullptr, text(why.webWelds));
}

void TSheetWelds::CBoxWeldOptimClick()
{
    if (!ctx_.joint)
        return;
    // Stores the switch in the joint first, because the drawing, the enabling and the shown
    // throats all read it from there.
    SetWeldOptim(*ctx_.joint, CBoxWeldOptim->AsChecked());
    redraw();
    SetWebWelds();
    showThroats();
}

// `ctx_.joint` is dereferenced without a check, so this handler relies on a joint being loaded
// whenever the edits can be typed into.
void TSheetWelds::throatTyped(bool flange)
{
    TRealEditQon* a = flange ? EdAf : EdAw;
    TRealEditQon* s = flange ? EdSf : EdSw;
    (flange ? SetFlangeThroat : SetWebThroat)(*ctx_.joint, a->AsReal());
    // The throat is read back from the joint rather than taken from the edit, so the edit shows
    // the stored value.
    const double throat = flange ? ctx_.joint->ep->afb_w : ctx_.joint->ep->awb_w;
    a->SetAsReal(throat);
    s->SetAsReal(LegLength(throat));
    redraw();
}

void TSheetWelds::legTyped(bool flange)
{
    TRealEditQon* a = flange ? EdAf : EdAw;
    TRealEditQon* s = flange ? EdSf : EdSw;
    // The typed leg is read before either edit is rewritten.
    const double leg = s->AsReal();
    (flange ? SetFlangeThroat : SetWebThroat)(*ctx_.joint, ThroatFromLegInRange(leg));
    const double throat = flange ? ctx_.joint->ep->afb_w : ctx_.joint->ep->awb_w;
    a->SetAsReal(throat);
    // The leg edit keeps the typed leg rounded to a multiple of 0.1, not the leg length of the
    // stored throat.
    s->SetAsReal(RoundToMultiple(leg, 0.1));
    redraw();
}

void TSheetWelds::weldPositionClick(int bit, bool on)
{
    if (!ctx_.joint)
        return;
    // Sets or clears just this bit. The enabling depends on the flags, so the groups and the
    // drawing are refreshed.
    ctx_.joint->WeldFlags = WithWeldFlag(ctx_.joint->WeldFlags, bit, on);
    SetWebWelds();
    redraw();
}

void TSheetWelds::RGrpElectrodeValueChanged()
{
    if (!ctx_.joint)
        return;
    if (TPlate* plate = ElectrodePlate(*ctx_.joint)) {
        const int electrode = ElectrodeOfIndex(RGrpElectrode->ListIndex());
        // Only a positive electrode is stored, so an index with no electrode leaves `Elect`
        // unchanged.
        if (electrode > 0)
            plate->Elect = electrode;
    }
}

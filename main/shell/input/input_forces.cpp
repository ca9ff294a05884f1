/*
 * Builds the two loading pages of the joint input form. TForcesMomentPage holds a positive-moment
 * and a negative-moment load case, each a TForceCaseEdits with twelve edits in four member-end
 * groups around a TForceDiagramBox. A change to a beam or top-column edit stores both cases in the
 * joint and writes the values the node derives back into the edits. The moment-sign choice,
 * checked by ChooseLoadCase, sets the joint's MomentSign, and that sign decides which case tabs
 * show; the "known" box and the configuration code decide which edits are enabled.
 * TForcesSimplePage edits the shears VB1 and VB2, kept in step with their ratio Alpha_BS, and a
 * tying force behind a structural-integrity box that shows only under design code 3. Both pages
 * fill their controls in PageShow and write each edit straight into ctx_.joint.
 */
#include "input_forces.h"

#include "drawing/drawslots.h"
#include "input_components_support.h"
#include "inputcontext.h"
#include "model/jointdata.h"
#include "model/member.h"
#include "model/mylib.h"
#include "ui/qonchoices.h"
#include <QStatusBar>  // before the edits, which hold a pointer to one
#include "ui/qonedits.h"
#include "ui/screenlanguage.h"
#include "ui/tabshow.h"
#include "model/table.h"
#include "model/wintext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// ---------------------------------------------------------------------------------
// Diagram

TForceDiagramBox::TForceDiagramBox(QWidget* parent) : QWidget(parent)
{
    // The figure reaches about 105 px from its node: drawn whole in a box of full size,
    // scaled down in a smaller one, so that the force groups beside it fit a small
    // screen.
    setMinimumSize(kSmallest, kSmallest);
}

// Layouts ask for the full size; the minimum set in the constructor lets them shrink it to
// kSmallest.
QSize TForceDiagramBox::sizeHint() const
{
    return QSize(kFullSize, kFullSize);
}

void TForceDiagramBox::SetDiagram(int codCfg, double inclination)
{
    // The figure is built once per configuration and inclination; paintEvent only replays its
    // lines and arcs.
    diagram_ = ForceDiagram(codCfg, inclination);
    update();
}

void TForceDiagramBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The figure is laid out about a node of its own; it stands in the box's middle.
    const double scale = std::min(1.0, std::min(width(), height()) / double(kFullSize));
    // The transforms apply to points in reverse order: the figure's centre is moved to the origin,
    // scaled, then placed at the middle of the box.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    painter.translate(-ForceDiagramCentre());
    for (const TForceDiagram::Line& line : diagram_.lines) {
        painter.setPen(QPen(line.colour, line.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line.line);
    }
    for (const TForceDiagram::Arc& arc : diagram_.arcs) {
        painter.setPen(QPen(arc.colour, 2));
        const QRectF box(arc.centre.x() - arc.radius, arc.centre.y() - arc.radius,
                         2 * arc.radius, 2 * arc.radius);
        // QPainter takes arc angles in sixteenths of a degree, so 90° becomes 1440.
        painter.drawArc(box, static_cast<int>(arc.startDeg * 16), static_cast<int>(arc.spanDeg * 16));
    }
    // The node is drawn last, over the line ends, and only when there are lines, so an empty
    // diagram leaves the box blank.
    if (!diagram_.lines.empty()) {
        painter.setPen(QPen(Qt::black, 6));
        painter.setBrush(Qt::white);
        painter.drawEllipse(diagram_.node, diagram_.nodeRadius, diagram_.nodeRadius);
    }
}

// ---------------------------------------------------------------------------------
// One load case

TForceValues TForceCaseEdits::Values() const
{
    TForceValues v;
    // The comma operator runs the three assignments in order, one member end per line.
    v.Mb1 = Mb1->AsReal(), v.Vb1 = Vb1->AsReal(), v.Nb1 = Nb1->AsReal();
    v.Mb2 = Mb2->AsReal(), v.Vb2 = Vb2->AsReal(), v.Nb2 = Nb2->AsReal();
    v.Mc2 = Mc2->AsReal(), v.Vc2 = Vc2->AsReal(), v.Nc2 = Nc2->AsReal();
    v.Mc1 = Mc1->AsReal(), v.Vc1 = Vc1->AsReal(), v.Nc1 = Nc1->AsReal();
    return v;
}

void TForceCaseEdits::Show(const TForceValues& v)
{
    // The edits are listed in the same order as in Values, so Show(Values()) restores what was
    // read.
    Mb1->SetAsReal(v.Mb1), Vb1->SetAsReal(v.Vb1), Nb1->SetAsReal(v.Nb1);
    Mb2->SetAsReal(v.Mb2), Vb2->SetAsReal(v.Vb2), Nb2->SetAsReal(v.Nb2);
    Mc2->SetAsReal(v.Mc2), Vc2->SetAsReal(v.Vc2), Nc2->SetAsReal(v.Nc2);
    Mc1->SetAsReal(v.Mc1), Vc1->SetAsReal(v.Vc1), Nc1->SetAsReal(v.Nc1);
}

namespace {

// M is shown in navy, V in green and N in maroon, both on labels and in the diagram beside them.
const QColor kNavy(0, 0, 128), kGreen(0, 128, 0), kMaroon(128, 0, 0);

TRealEditQon* forceEdit(QWidget* parent, const QString& name, int digits = 1)
{
    // Each force edit uses fixed format with `digits` decimals and starts at 0.0.
    auto* edit = new TRealEditQon(parent);
    edit->setObjectName(name);
    edit->SetFormat(TFloatFormat::ffFixed);
    edit->SetDigits(digits);
    edit->SetAsReal(0.0);
    // Room for a force of five digits and its sign, whatever the diagram beside it takes.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00000.0")) + 16);
    return edit;
}

/// A group of the three forces of one member end: "Mb1 [kNm]:" and so on.
QGroupBox* forceGroup(QWidget* parent, const QString& name, const QString& member,
                      const QString& suffix, TRealEditQon*& m, TRealEditQon*& v, TRealEditQon*& n)
{
    auto* group = new QGroupBox(parent);
    // Names are built from name and suffix: "GBoxRight" with "neg" gives "GBoxRightneg". The edit
    // for M at b1 in that case becomes "EdMb1neg", labelled "Mb1 [kNm]:".
    group->setObjectName(name + suffix);
    auto* grid = new QGridLayout(group);
    // Narrow margins: three groups stand side by side on a page that fits a small screen.
    grid->setContentsMargins(4, 4, 4, 4);
    const struct {
        const char* symbol;
        const char* unit;
        QColor colour;
        // Each row holds the address of the caller's pointer, so the loop writes the new edit
        // straight into the case's field.
        TRealEditQon** edit;
    } rows[] = {{"M", "kNm", kNavy, &m}, {"V", "kN", kGreen, &v}, {"N", "kN", kMaroon, &n}};
    int row = 0;
    for (const auto& r : rows) {
        *r.edit = forceEdit(group, QString("Ed%1%2%3").arg(r.symbol, member, suffix));
        auto* label = new QLabel(QString("%1%2 [%3]:").arg(r.symbol, member, r.unit), group);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, r.colour);
        label->setPalette(palette);
        label->setBuddy(*r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(*r.edit, row, 1);
        ++row;
    }
    return group;
}

/// The four groups of a load case around its diagram.
void buildCase(QWidget* panel, const QString& suffix, TForceCaseEdits& c)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    // b1 sits on the right and b2 on the left, matching the diagram.
    c.right = forceGroup(panel, "GBoxRight", "b1", suffix, c.Mb1, c.Vb1, c.Nb1);
    c.left = forceGroup(panel, "GBoxLeft", "b2", suffix, c.Mb2, c.Vb2, c.Nb2);
    c.top = forceGroup(panel, "GBoxTop", "c2", suffix, c.Mc2, c.Vc2, c.Nc2);
    c.bottom = forceGroup(panel, "GBoxBottom", "c1", suffix, c.Mc1, c.Vc1, c.Nc1);
    c.diagram = new TForceDiagramBox(panel);
    // The positive case is the one with an empty suffix.
    c.diagram->setObjectName(suffix.isEmpty() ? "PBoxForcesPos" : "PBoxForcesNeg");
    grid->addWidget(c.top, 0, 1, Qt::AlignHCenter);
    grid->addWidget(c.left, 1, 0, Qt::AlignVCenter);
    grid->addWidget(c.diagram, 1, 1);
    grid->addWidget(c.right, 1, 2, Qt::AlignVCenter);
    grid->addWidget(c.bottom, 2, 1, Qt::AlignHCenter);
    // Entered as they stand around the figure: the column above, the beam on the left,
    // the beam on the right, the column below.
    TRealEditQon* const order[] = {c.Mc2, c.Vc2, c.Nc2, c.Mb2, c.Vb2, c.Nb2,
                                   c.Mb1, c.Vb1, c.Nb1, c.Mc1, c.Vc1, c.Nc1};
    // Twelve edits give eleven links. Stopping at i + 1 < size keeps order[i + 1] in range.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void setGroupState(const TForceEditState& state, std::initializer_list<TRealEditQon*> edits)
{
    // Derived forces keep the grey of a control that is not entered; the Qon edits
    // colour themselves by their enabled state.
    for (TRealEditQon* edit : edits)
        edit->setEnabled(state.enabled);
}

}  // namespace

// ---------------------------------------------------------------------------------
// TForcesMomentPage

TForcesMomentPage::TForcesMomentPage(TInputContext& context, QWidget* parent)
    : TInputPage(context, parent)
{
    setObjectName("TabSheetForcesPage");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The switch above the moment's choice: side by side they made the page wider than
    // a small screen leaves it.
    auto* head = new QVBoxLayout;
    ChkBoxForces = new TCheckBoxQon(this);
    ChkBoxForces->setObjectName("ChkBoxForces");
    RGrpForces = new TRadioGroupQon(this);
    RGrpForces->setObjectName("RGrpForces");
    // These symbols hold the three places until RetranslateUi puts in the language's texts.
    RGrpForces->SetItems({"+", "-", "+/-"});
    head->addWidget(ChkBoxForces);
    head->addWidget(RGrpForces);
    layout->addLayout(head);

    PageCtrlForces = new QTabWidget(this);
    PageCtrlForces->setObjectName("PageCtrlForces");
    // The tab sheets get no parent here; addTab reparents them to the tab widget.
    TabSheetMpos = new QWidget;
    TabSheetMpos->setObjectName("TabSheetMpos");
    TabSheetMneg = new QWidget;
    TabSheetMneg->setObjectName("TabSheetMneg");
    // The load case fills its tab: no margin of its own beside the tab's frame.
    auto* posLayout = new QVBoxLayout(TabSheetMpos);
    posLayout->setContentsMargins(0, 0, 0, 0);
    auto* panForces = new QWidget(TabSheetMpos);
    panForces->setObjectName("PanForces");
    posLayout->addWidget(panForces);
    auto* negLayout = new QVBoxLayout(TabSheetMneg);
    negLayout->setContentsMargins(0, 0, 0, 0);
    auto* panel4 = new QWidget(TabSheetMneg);
    panel4->setObjectName("Panel4");
    negLayout->addWidget(panel4);
    buildCase(panForces, "", Pos);
    buildCase(panel4, "neg", Neg);
    // Tab captions are empty here; RetranslateUi fills them.
    PageCtrlForces->addTab(TabSheetMpos, QString());
    PageCtrlForces->addTab(TabSheetMneg, QString());
    layout->addWidget(PageCtrlForces, 1);

    LbAlpha = new QLabel(this);
    LbAlpha->setObjectName("LbAlpha");
    LbAlpha->setWordWrap(true);
    LbAlpha->setMinimumHeight(30);
    // Hidden until PageShow finds that the inclination needs the note.
    LbAlpha->hide();
    layout->addWidget(LbAlpha);

    // The box is bound to the FLAG_FORCE column, with ChkBoxForcesClick run on a change.
    binding_.Bind(ChkBoxForces, "FLAG_FORCE", [this] { ChkBoxForcesClick(); });
    RGrpForces->OnValueChanged = [this](QObject*) { RGrpForcesClick(); };
    // Only nine edits per case are hooked: the beams and the column above. The column-below edits
    // store nothing on a change of their own; EdForcesValueChanged refills them.
    for (TForceCaseEdits* c : {&Pos, &Neg})
        for (TRealEditQon* edit : {c->Mb1, c->Vb1, c->Nb1, c->Mb2, c->Vb2, c->Nb2, c->Mc2,
                                   c->Vc2, c->Nc2})
            edit->OnValueChanged = [this](QObject*) { EdForcesValueChanged(); };

    // Registered for later language changes, then run once so the page starts with its texts.
    RegisterScreenLanguage(this, [this] { RetranslateUi(); });
    RetranslateUi();
}

void TForcesMomentPage::RetranslateUi()
{
    LbAlpha->setText(PageText("Loading", "AlphaLim"));
    ChkBoxForces->setText(PageText("Loading", "LoadingKnown"));
    RGrpForces->setTitle(PageText("Loading", "MomentTitle"));
    // SetItems replaces the items; the index is saved and put back so a language change keeps the
    // choice.
    const int index = RGrpForces->ListIndex();
    RGrpForces->SetItems({PageText("Loading", "MomentPos"), PageText("Loading", "MomentNeg"),
                          PageText("Loading", "MomentBoth")});
    RGrpForces->SetListIndex(index);
    PageCtrlForces->setTabText(0, PageText("Loading", "LoadingMomentPos"));
    PageCtrlForces->setTabText(1, PageText("Loading", "LoadingMomentNeg"));
    for (TRealEditQon* edit : {Pos.Mb1, Pos.Vb1, Pos.Nb1, Pos.Mb2, Pos.Vb2, Pos.Nb2, Pos.Mc2,
                               Pos.Vc2, Pos.Nc2, Pos.Mc1, Pos.Vc1, Pos.Nc1})
        SetPageHint(edit, "Loading", "HintFor");
}

void TForcesMomentPage::Load()
{
    LoadBindings();
    if (!ctx_.joint)
        return;
    const int sign = ctx_.joint->MomentSign;
    // MomentSign 1 to 3 maps to index 0 to 2, so 3 selects the third item ("+/-"). Any other sign
    // leaves nothing chosen.
    RGrpForces->SetListIndex(sign >= 1 && sign <= 3 ? sign - 1 : -1);
    showCaseTabs();
}

void TForcesMomentPage::PageShow()
{
    if (!ctx_.joint)
        return;
    TJointData& joint = *ctx_.joint;
    const double inclination = joint.b->GetInclination();
    LbAlpha->setVisible(InclinationNoteShown(inclination));
    // Both load cases show the same figure.
    Pos.diagram->SetDiagram(joint.Cod_Cfg, inclination);
    Neg.diagram->SetDiagram(joint.Cod_Cfg, inclination);
    const TForceGroups groups = ForceGroupsShown(joint.Cod_Cfg);
    for (TForceCaseEdits* c : {&Pos, &Neg}) {
        c->right->setVisible(groups.beam1);
        c->left->setVisible(groups.beam2);
        c->top->setVisible(groups.columnTop);
        c->bottom->setVisible(groups.columnBottom);
    }
    // Enabling follows the box before the values are shown.
    ForceEnabled();
    HighlightedComponent = 0;
    redraw();
    // The edits show ShownForces, not the stored values. EdForcesValueChanged then stores what is
    // shown and refreshes the derived edits.
    Pos.Show(ShownForces(joint, false));
    Neg.Show(ShownForces(joint, true));
    EdForcesValueChanged();
}

void TForcesMomentPage::ChkBoxForcesClick()
{
    TTable* table = ctx_.jointTable;
    // Cod_forces changes only while the joint table is in Edit or Insert. In browse state the
    // click changes nothing, not even the enabling.
    const bool editing = table && (table->State() == TTableState::Edit ||
                                   table->State() == TTableState::Insert);
    if (!editing || !ctx_.joint)
        return;
    // Checked writes 2, unchecked writes 0.
    ctx_.joint->Cod_forces = ChkBoxForces->AsChecked() ? 2 : 0;
    ForceEnabled();
}

void TForcesMomentPage::ForceEnabled()
{
    if (!ctx_.joint)
        return;
    // The edits follow the box the user sees: a file handed over may give forces under
    // record 14 = 1, or beam forces under 0, which the box shows as known.
    const TForceEnabling e = ForceEnabling(ChkBoxForces->AsChecked(), ctx_.joint->Cod_Cfg);
    for (TForceCaseEdits* c : {&Pos, &Neg}) {
        setGroupState(e.beam1, {c->Mb1, c->Vb1, c->Nb1});
        setGroupState(e.beam2, {c->Mb2, c->Vb2, c->Nb2});
        setGroupState(e.columnTop, {c->Mc2, c->Vc2, c->Nc2});
        setGroupState(e.columnBottom, {c->Mc1, c->Vc1, c->Nc1});
    }
}

void TForcesMomentPage::RGrpForcesClick()
{
    if (!ctx_.joint)
        return;
    TJointData& joint = *ctx_.joint;
    // ChooseLoadCase weighs framing and connection against the wanted index and the current sign.
    const TLoadCaseChoice choice =
        ChooseLoadCase(joint.Framing, joint.Cod_Conn, RGrpForces->ListIndex(), joint.MomentSign);
    // On a refusal the radio group goes back to the stored sign, MomentSign stays, and a message
    // explains.
    if (choice.refused) {
        const int sign = joint.MomentSign;
        RGrpForces->SetListIndex(sign >= 1 && sign <= 3 ? sign - 1 : -1);
        LangMessageDlg("Zub", LangText("Loading", "MsgMN"), TMsgDlgType::mtInformation,
                       Buttons({mbOK}), 0, ProgramLanguageFilePath());
        return;
    }
    joint.MomentSign = choice.momentSign;
    showCaseTabs();
}

void TForcesMomentPage::showCaseTabs()
{
    // Without a joint, sign 0 goes to both tab tests.
    const int sign = ctx_.joint ? ctx_.joint->MomentSign : 0;
    ShowTab(PageCtrlForces, 0, PositiveCaseShown(sign));
    ShowTab(PageCtrlForces, 1, NegativeCaseShown(sign));
}

void TForcesMomentPage::EdForcesValueChanged()
{
    if (!ctx_.joint)
        return;
    TJointData& joint = *ctx_.joint;
    // Both cases are stored on every change: false for the positive case, true for the negative.
    StoreForces(joint, false, Pos.Values());
    StoreForces(joint, true, Neg.Values());
    // Show what the node derives: the column below (1-4) or a splice's beam 2 (5).
    for (bool negative : {false, true}) {
        TForceCaseEdits& c = negative ? Neg : Pos;
        const TForceValues shown = ShownForces(joint, negative);
        // Cod_Cfg 3 overwrites the column-below edits, and 5 overwrites beam 2's edits. Other
        // codes leave every edit as typed.
        if (joint.Cod_Cfg >= 1 && joint.Cod_Cfg <= 4) {
            c.Mc1->SetAsReal(shown.Mc1);
            c.Vc1->SetAsReal(shown.Vc1);
            c.Nc1->SetAsReal(shown.Nc1);
        } else if (joint.Cod_Cfg == 5) {
            c.Mb2->SetAsReal(shown.Mb2);
            c.Vb2->SetAsReal(shown.Vb2);
            c.Nb2->SetAsReal(shown.Nb2);
        }
    }
}

// ---------------------------------------------------------------------------------
// TForcesSimplePage

TForcesSimplePage::TForcesSimplePage(TInputContext& context, QWidget* parent)
    : TInputPage(context, parent)
{
    setObjectName("TSForcesSPage");
    auto* layout = new QVBoxLayout(this);
    ChkBoxForcesSimple = new TCheckBoxQon(this);
    ChkBoxForcesSimple->setObjectName("ChkBoxForcesSimple");
    layout->addWidget(ChkBoxForcesSimple);

    GBoxForces = new QGroupBox(this);
    GBoxForces->setObjectName("GBoxForces");
    auto* forces = new QVBoxLayout(GBoxForces);
    auto* first = new QHBoxLayout;
    // The force symbols and units are fixed texts; RetranslateUi sets only the texts that come
    // from the language file.
    LbVSdSimple = new QLabel("VSd =", GBoxForces);
    LbVSdSimple->setObjectName("LbVSdSimple");
    // Shears and the ratio take three decimals, where the moment page uses one.
    EdVSdSimple = forceEdit(GBoxForces, "EdVSdSimple", 3);
    LbVSdSimpleUnit = new QLabel("kN", GBoxForces);
    LbVSdSimpleUnit->setObjectName("LbVSdSimpleUnit");
    LbVSdSimple->setBuddy(EdVSdSimple);
    first->addWidget(LbVSdSimple);
    first->addWidget(EdVSdSimple);
    first->addWidget(LbVSdSimpleUnit);
    first->addStretch(1);
    forces->addLayout(first);

    PanDoubleSided = new QWidget(GBoxForces);
    PanDoubleSided->setObjectName("PanDoubleSided");
    auto* doubleSided = new QGridLayout(PanDoubleSided);
    doubleSided->setContentsMargins(0, 0, 0, 0);
    LbV1SdSimple = new QLabel("V1Sd =", PanDoubleSided);
    LbV1SdSimple->setObjectName("LbV1SdSimple");
    EdV1SdSimple = forceEdit(PanDoubleSided, "EdV1SdSimple", 3);
    LbV1SdSimpleUnit = new QLabel("kN", PanDoubleSided);
    LbV1SdSimpleUnit->setObjectName("LbV1SdSimpleUnit");
    LbV1SdSimple->setBuddy(EdV1SdSimple);
    LbAlphaBS = new QLabel(PanDoubleSided);
    LbAlphaBS->setObjectName("LbAlphaBS");
    LbAlphaBS1 = new QLabel(QString::fromUtf8("\u03b1"), PanDoubleSided);
    LbAlphaBS1->setObjectName("LbAlphaBS1");
    AlphaBS = forceEdit(PanDoubleSided, "AlphaBS", 3);
    LbAlphaBS2 = new QLabel("=  V1Sd / VSd =", PanDoubleSided);
    LbAlphaBS2->setObjectName("LbAlphaBS2");
    LbAlphaBS1->setBuddy(AlphaBS);
    doubleSided->addWidget(LbV1SdSimple, 0, 0);
    doubleSided->addWidget(EdV1SdSimple, 0, 1);
    doubleSided->addWidget(LbV1SdSimpleUnit, 0, 2);
    doubleSided->addWidget(LbAlphaBS, 1, 0, 1, 4);
    doubleSided->addWidget(LbAlphaBS1, 2, 0);
    doubleSided->addWidget(LbAlphaBS2, 2, 1);
    doubleSided->addWidget(AlphaBS, 2, 2);
    doubleSided->setColumnStretch(3, 1);
    forces->addWidget(PanDoubleSided);
    layout->addWidget(GBoxForces);

    GBoxStructuralIntegrity = new QGroupBox(this);
    GBoxStructuralIntegrity->setObjectName("GBoxStructuralIntegrity");
    auto* integrity = new QGridLayout(GBoxStructuralIntegrity);
    ChkBoxStrucIntegr = new TCheckBoxQon(GBoxStructuralIntegrity);
    ChkBoxStrucIntegr->setObjectName("ChkBoxStrucIntegr");
    LbTieForce = new QLabel(GBoxStructuralIntegrity);
    LbTieForce->setObjectName("LbTieForce");
    EdTieForce = forceEdit(GBoxStructuralIntegrity, "EdTieForce", 3);
    LbTieForceUnit = new QLabel("kN", GBoxStructuralIntegrity);
    LbTieForceUnit->setObjectName("LbTieForceUnit");
    LbTieForce->setBuddy(EdTieForce);
    integrity->addWidget(ChkBoxStrucIntegr, 0, 0, 1, 3);
    integrity->addWidget(LbTieForce, 1, 0);
    integrity->addWidget(EdTieForce, 1, 1);
    integrity->addWidget(LbTieForceUnit, 1, 2);
    integrity->setColumnStretch(3, 1);
    layout->addWidget(GBoxStructuralIntegrity);
    layout->addStretch(1);

    binding_.Bind(ChkBoxForcesSimple, "FLAG_FORCE", [this] { ChkBoxForcesClick(); });
    EdVSdSimple->OnValueChanged = [this](QObject*) {
        // Each shear is written to the joint at once, then the ratio is recomputed from both
        // shears.
        ctx_.joint->VB1 = EdVSdSimple->AsReal();
        alphaUpdate();
    };
    EdV1SdSimple->OnValueChanged = [this](QObject*) {
        ctx_.joint->VB2 = EdV1SdSimple->AsReal();
        alphaUpdate();
    };
    AlphaBS->OnValueChanged = [this](QObject*) {
        // Entering the ratio instead derives VB2 from VB1 and the ratio, and puts it into the
        // second shear's edit.
        TJointData& joint = *ctx_.joint;
        joint.Alpha_BS = AlphaBS->AsReal();
        joint.VB2 = ShearFromAlpha(joint.VB1, joint.Alpha_BS);
        EdV1SdSimple->SetAsReal(joint.VB2);
    };
    EdTieForce->OnValueChanged = [this](QObject*) {
        // The entered force goes through TieForce, the edit shows the result, and that result is
        // stored.
        EdTieForce->SetAsReal(TieForce(EdTieForce->AsReal()));
        ctx_.joint->F_Tie = EdTieForce->AsReal();
    };
    ChkBoxStrucIntegr->OnValueChanged = [this](QObject*) { ChkBoxStrucIntegrClick(); };

    RegisterScreenLanguage(this, [this] { RetranslateUi(); });
    RetranslateUi();
}

void TForcesSimplePage::RetranslateUi()
{
    GBoxForces->setTitle(PageText("Loading", "ShearForce"));
    ChkBoxForcesSimple->setText(PageText("Loading", "LoadingKnown"));
    LbAlphaBS->setText(PageText("Loading", "AlphaBS"));
    GBoxStructuralIntegrity->setTitle(PageText("Loading", "StructuralIntegrity"));
    ChkBoxStrucIntegr->setText(PageText("Loading", "CheckStructuralIntegrity"));
    LbTieForce->setText(PageText("Loading", "TieForce") + " :");
}

void TForcesSimplePage::Load()
{
    LoadBindings();
    if (!ctx_.joint)
        return;
    // The library calculates a double-sided joint with the ratio of the shears: the
    // second shear shown is the one the ratio stands for, also where another program
    // handed over the ratio without the second shear.
    TJointData& joint = *ctx_.joint;
    // Only a double-sided joint with a nonzero VB1 has VB2 rebuilt; with VB1 = 0, VB2 stays as
    // stored.
    if (DoubleSidedShown(joint.Cod_Cfg) && joint.VB1 != 0.0)
        joint.VB2 = ShearFromAlpha(joint.VB1, joint.Alpha_BS);
}

void TForcesSimplePage::PageShow()
{
    if (!ctx_.joint)
        return;
    const TJointData& joint = *ctx_.joint;
    EdVSdSimple->SetAsReal(joint.VB1);
    EdV1SdSimple->SetAsReal(joint.VB2);
    AlphaBS->SetAsReal(joint.Alpha_BS);
    PanDoubleSided->setVisible(DoubleSidedShown(joint.Cod_Cfg));
    // The tying group shows only for design code 3.
    GBoxStructuralIntegrity->setVisible(ctx_.designCode == 3);
    ChkBoxStrucIntegr->SetAsChecked(joint.IsStrucInt);
    EdTieForce->SetAsReal(joint.F_Tie);
    // Both click handlers run after the controls are filled, so enabling matches the joint.
    // Cod_forces is still written only in Edit or Insert, and F_Tie may be raised to kMinTieForce.
    ChkBoxForcesClick();
    ChkBoxStrucIntegrClick();
}

void TForcesSimplePage::ChkBoxForcesClick()
{
    if (!ctx_.joint)
        return;
    TTable* table = ctx_.jointTable;
    const bool editing = table && (table->State() == TTableState::Edit ||
                                   table->State() == TTableState::Insert);
    // This page's own box says whether the shears are given.
    if (editing)
        ctx_.joint->Cod_forces = ChkBoxForcesSimple->AsChecked() ? 2 : 0;
    const TSimpleForceEnabling e =
        SimpleForceEnabling(ChkBoxForcesSimple->AsChecked(), ctx_.designCode, ctx_.joint->IsStrucInt);
    for (QWidget* w : std::initializer_list<QWidget*>{LbVSdSimple, EdVSdSimple, LbVSdSimpleUnit,
                                                      LbV1SdSimple, EdV1SdSimple, LbV1SdSimpleUnit})
        w->setEnabled(e.shears);
    // The ratio's caption can be hidden apart from the enabling of the ratio's controls.
    LbAlphaBS->setVisible(e.alphaShown);
    for (QWidget* w : std::initializer_list<QWidget*>{LbAlphaBS, LbAlphaBS1, LbAlphaBS2, AlphaBS})
        w->setEnabled(e.alpha);
}

void TForcesSimplePage::ChkBoxStrucIntegrClick()
{
    if (!ctx_.joint)
        return;
    ctx_.joint->IsStrucInt = ChkBoxStrucIntegr->AsChecked();
    // A tying check asked for starts from the smallest tying force; a force that no
    // check uses is left as it was given.
    if (ctx_.joint->IsStrucInt && ctx_.joint->F_Tie < kMinTieForce) {
        ctx_.joint->F_Tie = kMinTieForce;
        EdTieForce->SetAsReal(ctx_.joint->F_Tie);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LbTieForce, EdTieForce, LbTieForceUnit})
        w->setEnabled(ctx_.joint->IsStrucInt);
}

void TForcesSimplePage::alphaUpdate()
{
    TJointData& joint = *ctx_.joint;
    // The ratio is recomputed from both stored shears and shown; the joint keeps the computed
    // ratio.
    joint.Alpha_BS = AlphaFromShears(joint.VB1, joint.VB2);
    AlphaBS->SetAsReal(joint.Alpha_BS);
}

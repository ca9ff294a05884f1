/*
 * Decides from a member's section type and symmetry which flange and web boxes show and how they
 * are captioned, then builds, captions, fills and greys those boxes. SectionDisplay holds the
 * display rules; Show applies them and then fills the edits from the member's getters. Build must
 * run first, because ApplyCaptions, Show and SetUse use the pointers it sets.
 */
#include "sectionboxes.h"

#include "frameedit.h"
#include "framelayout.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/wintext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TSectionDisplay SectionDisplay(const TMember& m)
{
    // Defaults come first and the hollow-section overrides last. For example, a symmetric RHS gets
    // no lower box, the captions HollowTopBottom and HollowSides, and "= h - 2t". A CHS also hides
    // the web box and the throat row, and reads "D =".
    TSectionDisplay d;
    d.welded = m.proftyp == TMember::kWelded;
    d.symmetric = m.symm || !d.welded;
    d.lowerFlangeShown = !m.symm;
    d.webShown = m.proftyp != TMember::kCHS;
    d.throatShown = m.proftyp != TMember::kCHS;
    // An unsymmetric section gets UpperFlange, a symmetric one gets Flanges; the cleared CHS
    // caption is replaced by TubeWall below.
    if (!m.symm)
        d.upperCaption = LangText("Member", "UpperFlange");
    else if (m.proftyp == TMember::kCHS)
        d.upperCaption.clear();
    else
        d.upperCaption = LangText("Member", "Flanges");
    d.webCaption = LangText("Member", "Web");
    d.widthLabel = "b =";
    d.dHint = m.symm ? "= h - 2t" : "= h - t1 - t2";
    // A tube has walls, not flanges and a web: all of one thickness, so one box for a
    // circular one (its outside diameter and wall), and for a rectangular one the walls
    // across (width, thickness, corner radius) and the side walls (height).
    if (m.proftyp == TMember::kCHS || m.proftyp == TMember::kRHS) {
        // A hollow section without `symm` also loses its lower box, and its hint reverts to the
        // equal-thickness form.
        d.lowerFlangeShown = false;
        d.dHint = "= h - 2t";
    }
    if (m.proftyp == TMember::kCHS) {
        d.upperCaption = LangText("Member", "TubeWall");
        d.widthLabel = "D =";
    } else if (m.proftyp == TMember::kRHS) {
        d.upperCaption = LangText("Member", "HollowTopBottom");
        d.webCaption = LangText("Member", "HollowSides");
    }
    return d;
}

bool SectionFieldsTakeValues(TSectionUse use)
{
    return use == TSectionUse::Typed;
}

std::string ThroatLabel(bool welded)
{
    // Show keeps only the first three characters, "a =" or "r =".
    return welded ? "a =                  mm" : "r =                   mm";
}

namespace {

// The label is created here with the symbol, so the row is given no object name; callers name the
// edit, and `label` returns the label when it is wanted.
TFrameEdit* addRow(QGridLayout* grid, QWidget* box, int row, const QString& symbol,
                   QLabel** label = nullptr)
{
    QLabel* lb = new QLabel(symbol, box);
    TFrameEdit* edit = AddMmRow(grid, box, row, lb, "");
    if (label)
        *label = lb;
    return edit;
}

}  // namespace

void TSectionBoxes::Build(QWidget* parent)
{
    auto box = [parent](const char* name) {
        auto* b = new QGroupBox(parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    GBoxUpperFlange = box("GBoxUpperFlange");
    GBoxWeb = box("GBoxWeb");
    GBoxLowerFlange = box("GBoxLowerFlange");

    // `part` picks the material slot: 0 for the upper flange, 2 for the lower and 1 for the web.
    // Only the upper flange returns its width label, so LbB1 is the upper one.
    auto flange = [this](QGroupBox* b, TFrameEdit*& eb, TFrameEdit*& et, TFrameEdit*& ea,
                         QLabel*& la, QLabel** lb, int part) {
        auto* grid = new QGridLayout(b);
        eb = addRow(grid, b, 0, QStringLiteral("b ="), lb);
        et = addRow(grid, b, 1, QStringLiteral("t ="));
        ea = addRow(grid, b, 2, QStringLiteral("a ="), &la);
        CBoxMat[part] = new QComboBox(b);
        BtnMat[part] = new QPushButton(QStringLiteral("..."), b);
        grid->addWidget(CBoxMat[part], 3, 0, 1, 2);
        grid->addWidget(BtnMat[part], 3, 2);
    };
    flange(GBoxUpperFlange, EditB1, EditT1, EditA1, LbA1, &LbB1, 0);
    flange(GBoxLowerFlange, EditB2, EditT2, EditA2, LbA2, nullptr, 2);
    EditB1->setObjectName("EditB1"), EditT1->setObjectName("EditT1"), EditA1->setObjectName("EditA1");
    EditB2->setObjectName("EditB2"), EditT2->setObjectName("EditT2"), EditA2->setObjectName("EditA2");

    auto* grid = new QGridLayout(GBoxWeb);
    // The web between the flanges, h_w = h - 2 t_f: not a section table's d, which is
    // its straight part without the root radii.
    EditD = addRow(grid, GBoxWeb, 0, QStringLiteral("hw ="));
    EditTw = addRow(grid, GBoxWeb, 1, QStringLiteral("tw ="));
    EditH = addRow(grid, GBoxWeb, 2, QStringLiteral("h ="));
    EditD->setObjectName("EditD"), EditTw->setObjectName("EditTw"), EditH->setObjectName("EditH");
    CBoxMat[1] = new QComboBox(GBoxWeb);
    BtnMat[1] = new QPushButton(QStringLiteral("..."), GBoxWeb);
    grid->addWidget(CBoxMat[1], 3, 0, 1, 2);
    grid->addWidget(BtnMat[1], 3, 2);

    // The sections' grades are chosen on the members page, not here.
    for (int part = 0; part < 3; ++part) {
        // Disabled as well as hidden, so the lists take no focus.
        CBoxMat[part]->setVisible(false);
        CBoxMat[part]->setEnabled(false);
        BtnMat[part]->setVisible(false);
        BtnMat[part]->setEnabled(false);
    }
}

void TSectionBoxes::ApplyCaptions()
{
    GBoxUpperFlange->setTitle(FromWin1252(LangText("Member", "UpperFlange")));
    GBoxWeb->setTitle(FromWin1252(LangText("Member", "Web")));
    GBoxLowerFlange->setTitle(FromWin1252(LangText("Member", "LowerFlange")));
}

void TSectionBoxes::Show(const TMember& m)
{
    const TSectionDisplay d = SectionDisplay(m);
    GBoxLowerFlange->setVisible(d.lowerFlangeShown);
    GBoxWeb->setVisible(d.webShown);
    // This overrides the upper title set by ApplyCaptions with the caption the display rules give.
    GBoxUpperFlange->setTitle(FromWin1252(d.upperCaption));
    GBoxWeb->setTitle(FromWin1252(d.webCaption));
    LbB1->setText(QString::fromStdString(d.widthLabel));
    EditD->setToolTip(QString::fromStdString(d.dHint));
    EditB1->ShowNumber(m.GetB1());
    EditT1->ShowNumber(m.GetT1());
    EditA1->ShowNumber(m.GetA1());
    EditA1->setVisible(d.throatShown);
    LbA1->setVisible(d.throatShown);
    // The clear web height from both flange thicknesses, e.g. h = 300, t1 = 10, t2 = 12 gives 278.
    EditD->ShowNumber(m.GetH() - m.GetT1() - m.GetTf2());
    EditH->ShowNumber(m.GetH());
    EditTw->ShowNumber(m.GetTw());
    EditB2->ShowNumber(m.GetB2());
    EditT2->ShowNumber(m.GetTf2());
    EditA2->ShowNumber(m.GetA2());
    const QString throat = QString::fromStdString(ThroatLabel(d.welded)).left(3);
    LbA1->setText(throat);
    LbA2->setText(throat);
}

void TSectionBoxes::SetUse(TSectionUse use)
{
    const bool open = SectionFieldsTakeValues(use);
    // All nine edits together; the colour follows the enabled state.
    for (TFrameEdit* e : {EditB1, EditT1, EditA1, EditD, EditTw, EditH, EditB2, EditT2, EditA2}) {
        e->setEnabled(open);
        e->SetActiveColour(open);
    }
}

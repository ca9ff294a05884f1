/*
 * Edits a member's user-defined section in a modal dialog. The constructor fills the section boxes
 * from the member, and the signal connections keep web depth and height in step as the user types,
 * while the paint box redraws a to-scale sketch from the boxes. done refuses OK while a required
 * dimension is not positive. Store, which EditUserSection calls only after acceptance, writes
 * type, dimensions and symmetry back into the member. The symmetric_ flag decides the depth
 * formula, which flange boxes are checked, and what the sketch and Store take for the lower
 * flange.
 */
#include "frmmember.h"

#include "drawing/colourprofiles.h"
#include "drawing/drawing2d.h"
#include "drawing/drawslots.h"

#include "frameedit.h"
#include "ui/helppages.h"
#include "model/jointdata.h"
#include "jointpaintbox.h"
#include "model/member.h"
#include "framelayout.h"
#include "model/mylib.h"
#include "userdialogs.h"
#include "model/wintext.h"
#include "ui/letters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Clamped at 0 so that a flange thicker than half the height gives no negative depth. For h 300,
// t1 10 and t2 12 it gives 280 when symmetric (t2 is ignored) and 278 otherwise.
double WebDepth(double h, double t1, double t2, bool symmetric)
{
    return std::max(0.0, symmetric ? h - 2 * t1 : h - t1 - t2);
}

// The inverse of WebDepth but without its clamp: d 280 with t1 10 gives 300 when symmetric. A
// depth that WebDepth clamped to 0 does not map back to the height it came from.
double SectionHeight(double d, double t1, double t2, bool symmetric)
{
    return symmetric ? d + 2 * t1 : d + t1 + t2;
}

TFrmMember::TFrmMember(TMember& member, const std::string& caption, QWidget* parent)
    : QDialog(parent), member_(member)
{
    setObjectName("FrmMember");
    KeepLetters(this);  // each label and button a letter of its own
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    InstallHelpKey(this, HelpContext::InputMembers);
    setWindowTitle(FromWin1252(caption));
    LbType = new QLabel(FromWin1252(LangText("MainInput", "SectionType")), this);
    CBoxType = new QComboBox(this);
    CBoxType->setObjectName("CBoxType");
    CBoxType->addItem(FromWin1252(LangText("MainInput", "Rolled")));
    CBoxType->addItem(FromWin1252(LangText("MainInput", "Welded")));
    LbType->setBuddy(CBoxType);
    ChkBoxSymmetry = new QCheckBox(FromWin1252(LangText("Member", "ProfileSymmetry")), this);
    ChkBoxSymmetry->setObjectName("ChkBoxSymmetry");
    Boxes.Build(this);
    Boxes.ApplyCaptions();
    Boxes.SetUse(TSectionUse::Typed);
    PBoxProfile = new TJointPaintBox(this);
    PBoxProfile->setObjectName("PBoxProfile");
    // Bound to slot 6 with the member's joint, but because Sketch is set just below, paintEvent
    // draws the sketch and never this joint.
    PBoxProfile->Bind(6, member.Request(NtcGetJoint).Joint);
    // The section as typed, to scale, rather than the joint's member before the change.
    PBoxProfile->Sketch = [this](QPainter& painter, const QRect& area) { sketch(painter, area); };

    QDialogButtonBox* buttons = AddOkCancel(this, "BtnOK");

    auto* type = new QHBoxLayout;
    type->addWidget(LbType);
    type->addWidget(CBoxType, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(type);
    left->addWidget(ChkBoxSymmetry);
    left->addWidget(Boxes.GBoxUpperFlange);
    left->addWidget(Boxes.GBoxWeb);
    left->addWidget(Boxes.GBoxLowerFlange);
    left->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(PBoxProfile, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    // The dialog starts symmetric in its flanges: the lower flange shows the upper one.
    symmetric_ = member.symm;
    Boxes.Show(member);
    // The lower flange boxes start with the upper flange's values, so unticking symmetry begins
    // from a mirror of the upper flange.
    Boxes.EditB2->ShowNumber(member.GetB1());
    Boxes.EditT2->ShowNumber(member.GetT1());
    Boxes.EditA2->ShowNumber(member.GetA1());
    // The lower thickness was just set to t1, so h - t1 - t1 agrees with both depth formulas.
    Boxes.EditD->ShowNumber(WebDepth(member.GetH(), member.GetT1(), member.GetT1(), false));
    // proftyp 1 selects Rolled and 2 selects Welded; any other value is clamped (0 to Rolled, 3 to
    // Welded), so Store later writes only 1 or 2.
    CBoxType->setCurrentIndex(std::clamp(member.proftyp - 1, 0, 1));
    showSymmetry();
    // Both throat labels take the first three characters of the label for the current type; this
    // runs once now and again on each type change.
    auto typeChanged = [this] {
        const QString label =
            QString::fromStdString(ThroatLabel(CBoxType->currentIndex() == 1)).left(3);
        Boxes.LbA1->setText(label);
        Boxes.LbA2->setText(label);
    };
    typeChanged();
    connect(CBoxType, &QComboBox::currentIndexChanged, this, typeChanged);
    // A symmetry change switches the depth formula, so the depth is recomputed from the unchanged
    // height.
    connect(ChkBoxSymmetry, &QCheckBox::clicked, this, [this](bool checked) {
        symmetric_ = checked;
        showSymmetry();
        heightChanged();
    });
    // textEdited fires only when the user types, not on the setText calls of heightChanged and
    // depthChanged, so the two updates cannot set each other off.
    for (TFrameEdit* e : {Boxes.EditT1, Boxes.EditH, Boxes.EditT2})
        connect(e, &QLineEdit::textEdited, this, [this] { heightChanged(); });
    connect(Boxes.EditD, &QLineEdit::textEdited, this, [this] { depthChanged(); });
    // textChanged does fire on those setText calls, so a derived height or depth also redraws the
    // sketch.
    for (TFrameEdit* e : {Boxes.EditB1, Boxes.EditT1, Boxes.EditA1, Boxes.EditD, Boxes.EditTw,
                          Boxes.EditH, Boxes.EditB2, Boxes.EditT2, Boxes.EditA2})
        connect(e, &QLineEdit::textChanged, PBoxProfile, [this] { PBoxProfile->update(); });
    connect(CBoxType, &QComboBox::currentIndexChanged, PBoxProfile, [this] { PBoxProfile->update(); });
}

void TFrmMember::sketch(QPainter& painter, const QRect& area) const
{
    TSectionFigures s;
    s.h = Boxes.EditH->Number();
    s.b1 = Boxes.EditB1->Number();
    s.tf1 = Boxes.EditT1->Number();
    // A symmetric section takes the upper flange for the lower one, as Store does, whatever the
    // hidden lower boxes hold.
    s.b2 = symmetric_ ? s.b1 : Boxes.EditB2->Number();
    s.tf2 = symmetric_ ? s.tf1 : Boxes.EditT2->Number();
    s.tw = Boxes.EditTw->Number();
    // A rolled section's corner is its root radius; a welded one's is a weld.
    s.r = CBoxType->currentIndex() == 0 ? Boxes.EditA1->Number() : 0.0;
    const QPainterPath outline = SectionSketch(s, QRectF(area), 10.0);
    // When the sketch yields no outline, only the background is painted.
    if (outline.isEmpty())
        return;
    MixColourTable();
    const TColor c = ColourTable[1];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(QColor(ColorRed(c), ColorGreen(c), ColorBlue(c)));
    painter.drawPath(outline);
    painter.restore();
}

void TFrmMember::showSymmetry()
{
    ChkBoxSymmetry->setChecked(symmetric_);
    Boxes.GBoxLowerFlange->setVisible(!symmetric_);
    const bool chs = member_.proftyp == TMember::kCHS;
    // The title reads upper flange when the section is asymmetric, flanges when it is symmetric,
    // and is left empty for a symmetric kCHS member.
    Boxes.GBoxUpperFlange->setTitle(FromWin1252(
        !symmetric_ ? LangText("Member", "UpperFlange")
                    : (chs ? std::string() : LangText("Member", "Flanges"))));
    Boxes.EditD->setToolTip(symmetric_ ? "= h - 2t" : "= h - t1 - t2");
}

void TFrmMember::heightChanged()
{
    const double d = WebDepth(Boxes.EditH->Number(), Boxes.EditT1->Number(),
                              Boxes.EditT2->Number(), symmetric_);
    const QString text = QString::fromStdString(FrameNumberText(d));
    // The depth box is written only when its text differs, so it is left untouched when the value
    // already matches.
    if (Boxes.EditD->text() != text)
        Boxes.EditD->setText(text);
}

void TFrmMember::depthChanged()
{
    const double h = SectionHeight(Boxes.EditD->Number(), Boxes.EditT1->Number(),
                                   Boxes.EditT2->Number(), symmetric_);
    const QString text = QString::fromStdString(FrameNumberText(h));
    if (Boxes.EditH->text() != text)
        Boxes.EditH->setText(text);
}

void TFrmMember::done(int result)
{
    if (result == QDialog::Accepted) {
        // A section without height, flanges or web is no section.
        std::vector<TFrameEdit*> needed{Boxes.EditB1, Boxes.EditT1, Boxes.EditH};
        if (!Boxes.GBoxWeb->isHidden())
            needed.push_back(Boxes.EditTw);
        if (!symmetric_) {
            needed.push_back(Boxes.EditB2);
            needed.push_back(Boxes.EditT2);
        }
        for (TFrameEdit* e : needed) {
            if (e->Number() <= 0) {
                LangMessageDlg(ApplicationTitle, LangText("MainInput", "SectionNotPositive"),
                               TMsgDlgType::mtError, Buttons({mbOK}), 0, ProgramLanguageFilePath());
                e->setFocus();
                // Returning without calling QDialog::done keeps the dialog open, with focus on the
                // first box that is not positive.
                return;
            }
        }
    }
    QDialog::done(result);
}

void TFrmMember::Store()
{
    TMember::TUserSection& u = member_.Usr;
    member_.proftyp = CBoxType->currentIndex() + 1;
    u.b1 = Boxes.EditB1->Number();
    u.t1 = Boxes.EditT1->Number();
    u.a1 = Boxes.EditA1->Number();
    u.h = Boxes.EditH->Number();
    u.tw = Boxes.EditTw->Number();
    if (symmetric_) {
        // The lower flange of a symmetric section is the upper one.
        u.b2 = u.b1, u.t2 = u.t1, u.a2 = u.a1;
    } else {
        u.b2 = Boxes.EditB2->Number();
        u.t2 = Boxes.EditT2->Number();
        u.a2 = Boxes.EditA2->Number();
    }
    member_.symm = symmetric_;
    member_.UpdateCaption();
}

bool EditUserSection(TMember& member, const std::string& caption, QWidget* parent)
{
    TFrmMember dialog(member, caption, parent);
    // Store runs only on acceptance, which done allows only when the required dimensions are
    // positive; false means the member was left unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.Store();
    return true;
}

/*
 * Edits a notch at a beam end: six checkable type buttons with drawn icons, a picture of the
 * chosen type, the length, depth and radius, and the extra data of the BS check. Attach binds the
 * notch and points its OnRefresh at Refresh. Refresh shows the notch's values and, when the notch
 * answers with its joint, limits what is offered by framing and design code. Each edit and button
 * writes to the bound notch and does nothing without one. The length's tooltip is rebuilt each
 * time it is about to appear, adding the notch's optimal length.
 */
#include "notchframe.h"

#include "frameedit.h"
#include "framelayout.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/notch.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include <cstdio>

// Only framing 1 under design code 3 changes the default offer: the BS box appears, and of the
// type buttons only types 1, 3 and 5 stay enabled.
TNotchOffer NotchOffer(int framing, int designCode)
{
    TNotchOffer offer;
    if (framing == 1 && designCode == 3) {
        offer.bsBox = true;
        offer.typeEnabled = {true, false, true, false, true, false};
    }
    return offer;
}

namespace {

const QColor kBeamFill(200, 210, 230);
const QColor kBeamLine(30, 40, 70);

/// The beam end of notch type `type` in elevation within `r`, the supporting member's
/// side on the left: types 1 to 4 cut the top flange, 3 to 6 the bottom one, each notch
/// `l` long and `h` deep; the odd types cut square corners, the even ones rounded
/// (radius `rad`). The flanges are drawn as lines inside the section.
void paintNotchedEnd(QPainter& p, int type, const QRectF& r, double l, double h, double rad, double pen)
{
    const bool top = TNotch::CutsTop(type), bottom = TNotch::CutsBottom(type);
    const bool rounded = type % 2 == 0;
    QPainterPath beam;
    // Clockwise from the top left, each notch's inner corner square or rounded.
    if (top) {
        beam.moveTo(r.left(), r.top() + h);
        if (rounded) {
            beam.lineTo(r.left() + l - rad, r.top() + h);
            // The corner curves from rad before the notch's end to rad above the notch's floor;
            // callers pass 0.8 h, which keeps the curve within the notch's depth.
            beam.quadTo(r.left() + l, r.top() + h, r.left() + l, r.top() + h - rad);
        } else {
            beam.lineTo(r.left() + l, r.top() + h);
        }
        beam.lineTo(r.left() + l, r.top());
    } else {
        beam.moveTo(r.left(), r.top());
    }
    beam.lineTo(r.right(), r.top());
    beam.lineTo(r.right(), r.bottom());
    if (bottom) {
        // Going left along the bottom, the path turns up at the notch's end and back left at
        // bottom - h, leaving out the lower left rectangle of l by h.
        beam.lineTo(r.left() + l, r.bottom());
        if (rounded) {
            beam.lineTo(r.left() + l, r.bottom() - h + rad);
            beam.quadTo(r.left() + l, r.bottom() - h, r.left() + l - rad, r.bottom() - h);
        } else {
            beam.lineTo(r.left() + l, r.bottom() - h);
        }
        beam.lineTo(r.left(), r.bottom() - h);
    } else {
        beam.lineTo(r.left(), r.bottom());
    }
    beam.closeSubpath();
    p.setPen(QPen(kBeamLine, pen));
    // The outline is filled first and stroked afterwards, so the line stays on top of the fill.
    p.fillPath(beam, kBeamFill);
    p.drawPath(beam);
    p.setPen(QPen(kBeamLine, 0.8));
    // The flange lines sit 12% of the height inside the top and bottom edges, which is 8.4 px for
    // a 70 px high area. On a cut flange they start at the notch's end.
    const double tf = r.height() * 0.12;
    p.drawLine(QPointF(top ? r.left() + l : r.left(), r.top() + tf), QPointF(r.right(), r.top() + tf));
    p.drawLine(QPointF(bottom ? r.left() + l : r.left(), r.bottom() - tf), QPointF(r.right(), r.bottom() - tf));
}

// The picture of the notch chosen: the beam end cut as its type cuts it (a top notch
// only at the top), its length and depth named in the notch.
class TNotchPicture : public QWidget {
public:
    explicit TNotchPicture(QWidget* parent) : QWidget(parent) { setMinimumSize(120, 90); }

    // Repaints only when the type actually changes, since Refresh sets it on every call.
    void SetType(int type)
    {
        if (type != type_) {
            type_ = type;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(10, 10, -10, -10);
        // The notch is 35% of the width long and 25% of the height deep, rounded at 0.8 of its
        // depth. A 140 by 110 widget gives a 120 by 90 area, l 42, h 22.5 and a radius of 18.
        const double l = r.width() * 0.35, h = r.height() * 0.25;
        paintNotchedEnd(p, type_, r, l, h, 0.8 * h, 1.0);
        p.setPen(Qt::black);
        // The label goes in the top notch whenever the top flange is cut, otherwise in the bottom
        // one, and it is left out when neither flange is cut.
        const QRectF notch = TNotch::CutsTop(type_) ? QRectF(r.left(), r.top(), l, h)
                                            : QRectF(r.left(), r.bottom() - h, l, h);
        if (TNotch::CutsTop(type_) || TNotch::CutsBottom(type_))
            p.drawText(notch, Qt::AlignCenter, QStringLiteral("L x H"));
    }

private:
    int type_ = 0;
};

// The picture of a notch type on its button.
QIcon NotchTypeIcon(int type)
{
    const QSize size(44, 30);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing area is 37 by 21 inside the 44 by 30 pixmap; the notch is 40% of its width long
    // (14.8) and 35% of its height deep (7.35).
    const QRectF r(3.5, 4.5, size.width() - 7, size.height() - 9);
    const double h = r.height() * 0.35;
    paintNotchedEnd(p, type, r, r.width() * 0.4, h, h * 0.8, 1.2);
    // The painter is ended before the pixmap is wrapped, so the icon gets the finished picture.
    p.end();
    return QIcon(pixmap);
}

}  // namespace

TFrameNotch::TFrameNotch(QWidget* parent) : QWidget(parent)
{
    setObjectName("FrameNotch");
    GBoxType = new QGroupBox(this);
    auto* types = new QGridLayout(GBoxType);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(GBoxType);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        // The number stays the button's text for the keyboard and for readers of the
        // screen; the picture shows which flange is cut and how.
        b->setText(QString::number(i + 1));
        b->setIcon(NotchTypeIcon(i + 1));
        b->setIconSize(QSize(44, 30));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setToolTip(QString::number(i + 1));
        b->setCheckable(true);
        // The buttons are not auto-exclusive: Refresh checks exactly the button of the notch's
        // type, and a click made without a bound notch takes back its own check.
        b->setAutoExclusive(false);
        types->addWidget(b, i / 3, i % 3);
        SpeedButtons[i] = b;
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (notch_)
                notch_->SetType(i + 1);
            else
                SpeedButtons[i]->setChecked(false);
        });
    }
    ImageNotch135 = new TNotchPicture(GBoxType);
    ImageNotch135->setObjectName("ImageNotch135");
    ImageNotch246 = new TNotchPicture(GBoxType);
    ImageNotch246->setObjectName("ImageNotch246");
    types->addWidget(ImageNotch135, 2, 0, 1, 3);
    // Both pictures share one cell spanning the three columns; Refresh shows at most one of them,
    // chosen by odd or even type.
    types->addWidget(ImageNotch246, 2, 0, 1, 3);

    GBoxDimensions = new QGroupBox(this);
    auto* dims = new QGridLayout(GBoxDimensions);
    auto dimension = [this, dims](int row, const char* symbol, QLabel*& label, TFrameEdit*& edit,
                                  const char* name) {
        label = new QLabel(QString::fromLatin1(symbol), GBoxDimensions);
        edit = AddMmRow(dims, GBoxDimensions, row, label, name);
    };
    dimension(0, "L =", LbL, EditA, "EditA");
    dimension(1, "H =", LbH, EditE, "EditE");
    dimension(2, "R =", LbR, EditR, "EditR");
    // Commits reach the notch only through its setters, and only while a notch is bound.
    EditA->OnCommit = [this](double v) { if (notch_) notch_->SetL(v); };
    EditE->OnCommit = [this](double v) { if (notch_) notch_->SetH(v); };
    EditR->OnCommit = [this](double v) { if (notch_) notch_->SetR(v); };
    EditA->installEventFilter(this);

    GBoxSimpleBS = new QGroupBox(this);
    auto* bs = new QVBoxLayout(GBoxSimpleBS);
    ChkBoxResLTB = new QCheckBox(GBoxSimpleBS);
    ChkBoxResLTB->setObjectName("ChkBoxResLTB");
    PanAddData = new QWidget(GBoxSimpleBS);
    auto* add = new QGridLayout(PanAddData);
    add->setContentsMargins(0, 0, 0, 0);
    LbLengthBeam = new QLabel(PanAddData);
    LbOppNotch = new QLabel(PanAddData);
    EdBeamLength = new TFrameEdit(PanAddData);
    EdBeamLength->setObjectName("EdBeamLength");
    EdLopp = new TFrameEdit(PanAddData);
    EdLopp->setObjectName("EdLopp");
    EdHopp = new TFrameEdit(PanAddData);
    EdHopp->setObjectName("EdHopp");
    add->addWidget(LbLengthBeam, 0, 0);
    add->addWidget(new QLabel(QStringLiteral("Lb ="), PanAddData), 0, 1);
    add->addWidget(EdBeamLength, 0, 2);
    add->addWidget(LbOppNotch, 1, 0, 1, 3);
    add->addWidget(new QLabel(QStringLiteral("L ="), PanAddData), 2, 1);
    add->addWidget(EdLopp, 2, 2);
    add->addWidget(new QLabel(QStringLiteral("H ="), PanAddData), 3, 1);
    add->addWidget(EdHopp, 3, 2);
    bs->addWidget(ChkBoxResLTB);
    bs->addWidget(PanAddData);
    // These values of the BS check have no setter and draw nothing: they are stored
    // as typed, once per commit.
    connect(ChkBoxResLTB, &QCheckBox::clicked, this, [this](bool checked) {
        if (notch_)
            notch_->ResLTB = checked;
        // The panel with the beam length and the opposite notch shows only while ResLTB is
        // unticked, and it follows the click even without a bound notch.
        PanAddData->setVisible(!checked);
    });
    EdBeamLength->OnCommit = [this](double v) { if (notch_) notch_->Lb = v; };
    EdLopp->OnCommit = [this](double v) { if (notch_) notch_->Lopp = v; };
    EdHopp->OnCommit = [this](double v) { if (notch_) notch_->Hopp = v; };

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GBoxType);
    auto* right = new QVBoxLayout;
    right->addWidget(GBoxDimensions);
    right->addWidget(GBoxSimpleBS);
    right->addStretch();
    layout->addLayout(right);
    RegisterScreenLanguage(this, [this] { applyCaptions(); });
}

TFrameNotch::~TFrameNotch()
{
    // OnRefresh captures this; clearing it keeps the notch from calling into a destroyed frame.
    if (notch_)
        notch_->OnRefresh = nullptr;
}

void TFrameNotch::applyCaptions()
{
    auto text = [](const char* key) { return FromWin1252(LangText("Notch", key)); };
    GBoxType->setTitle(text("Configuration"));
    GBoxDimensions->setTitle(text("Dimensions"));
    GBoxSimpleBS->setTitle(text("AddData"));
    ChkBoxResLTB->setText(text("ResLTB"));
    LbLengthBeam->setText(text("L_Beam"));
    LbOppNotch->setText(text("OppNotch"));
    LbL->setToolTip(text("HintLength"));
    EditA->setToolTip(text("HintLength"));
    LbH->setToolTip(text("HintHeight"));
    EditE->setToolTip(text("HintHeight"));
    LbR->setToolTip(text("HintRadius"));
    EditR->setToolTip(text("HintRadius"));
}

void TFrameNotch::Attach(TNotch* notch)
{
    if (notch_ && notch_ != notch)
        notch_->OnRefresh = nullptr;
    notch_ = notch;
    // joint_ is reset here and is set again only when Refresh gets a joint from the notch.
    joint_ = nullptr;
    applyCaptions();
    if (notch_) {
        notch_->OnRefresh = [this](TJointComponent*) { Refresh(); };
        Refresh();
    }
}

void TFrameNotch::Refresh()
{
    if (!notch_)
        return;
    const TNotch& n = *notch_;
    const int t = n.typ;
    // Type 0 means no notch: the labels and edits are disabled, and since no type matches, no
    // button is checked and neither picture is shown.
    for (QWidget* w : {static_cast<QWidget*>(LbL), static_cast<QWidget*>(LbH),
                       static_cast<QWidget*>(LbR)})
        w->setEnabled(t > 0);
    for (TFrameEdit* e : {EditA, EditE, EditR}) {
        e->setEnabled(t > 0);
        e->SetActiveColour(t > 0);
    }
    for (int i = 0; i < 6; ++i)
        SpeedButtons[i]->setChecked(i + 1 == t);
    ImageNotch135->setVisible(t == 1 || t == 3 || t == 5);
    ImageNotch246->setVisible(t == 2 || t == 4 || t == 6);
    for (QWidget* picture : {ImageNotch135, ImageNotch246})
        static_cast<TNotchPicture*>(picture)->SetType(t);
    EditA->ShowNumber(n.l);
    EditE->ShowNumber(n.h);
    EditR->ShowNumber(n.r);
    ChkBoxResLTB->setChecked(n.ResLTB);
    EdBeamLength->ShowNumber(n.Lb);
    EdLopp->ShowNumber(n.Lopp);
    EdHopp->ShowNumber(n.Hopp);
    PanAddData->setVisible(!n.ResLTB);

    TNtcContainer& answer = notch_->Request(NtcGetJoint);
    // Without a joint, the frame keeps the BS box and button states it already had, and joint_
    // stays as it was.
    if (!answer.Joint)
        return;
    joint_ = answer.Joint;
    const int framing = joint_->Framing;
    const int designCode = notch_->Request(NtcGetDesignCode).Value;
    const TNotchOffer offer = NotchOffer(framing, designCode);
    GBoxSimpleBS->setVisible(offer.bsBox);
    // Each button is enabled exactly as the offer says; a disabled button can still be the checked
    // one when the notch holds that type.
    for (int i = 0; i < 6; ++i)
        SpeedButtons[i]->setEnabled(offer.typeEnabled[i]);
}

void TFrameNotch::RefreshLengthHint()
{
    if (!notch_)
        return;
    const std::string hint = LangText("Notch", "HintLength") + "\r\n" +
                             LangText("Notch", "OptLength");
    char optimal[64];
    // %0.0f rounds to whole millimetres, so 123.6 gives " = 124 mm"; snprintf keeps the text
    // within the 64-byte buffer.
    std::snprintf(optimal, sizeof optimal, " = %0.0f mm", notch_->OptimalLength(joint_, 10));
    EditA->setToolTip(FromWin1252(hint + optimal));
}

bool TFrameNotch::eventFilter(QObject* watched, QEvent* event)
{
    // The tooltip is rebuilt on each ToolTip event of the length box, just before it is shown, so
    // the optimal length follows the current joint and values; the event then still goes on to the
    // base filter.
    if (watched == EditA && event->type() == QEvent::ToolTip)
        RefreshLengthHint();
    return QWidget::eventFilter(watched, event);
}

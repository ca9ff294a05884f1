/*
 * Provides the pieces the component, weld and force pages share. TInputPage binds a page to the
 * form's context: it reloads its data bindings from the context's joint table and runs PageShown
 * when the page appears with a joint, either directly or through the context's showPage hook. Free
 * functions turn language texts into Qt strings and split hints into tool tip and status tip.
 * TFloatKeyFilter checks each printable key against what the edit would hold once the key replaces
 * the selection. SwitchComponent sets a component flag and, when asked, applies the answer of a
 * caller-supplied keep-or-redefine question. DrawCodePicture and CodePictureHint draw and describe
 * a configuration code, and TCodePictureBox shows them.
 */
#include "input_components_support.h"

#include "inputcontext.h"
#include "model/mylib.h"
#include "model/stiffeners.h"
#include "model/table.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

// binding_ starts on the table the context holds at construction; LoadBindings points it at the
// current one again.
TInputPage::TInputPage(TInputContext& context, QWidget* parent)
    : QWidget(parent), ctx_(context), binding_(context.jointTable)
{
}

void TInputPage::LoadBindings()
{
    // The table is set again on every load so the binding follows the table the context holds now.
    // Load then runs only on an active table; a missing or inactive table leaves the controls as
    // they were.
    binding_.SetTable(ctx_.jointTable);
    if (ctx_.jointTable && ctx_.jointTable->Active())
        binding_.Load();
}

void TInputPage::redraw()
{
    // redraw is an optional callback; without one this does nothing.
    if (ctx_.redraw)
        ctx_.redraw();
}

void TInputPage::showEvent(QShowEvent* event)
{
    // The base handler runs first. A page shown while the context has no joint never gets
    // PageShown.
    QWidget::showEvent(event);
    if (!ctx_.joint)
        return;
    // With a showPage hook the context receives PageShown as a callback and decides when to run
    // it; without one it runs at once.
    if (ctx_.showPage)
        ctx_.showPage([this] { PageShown(); });
    else
        PageShown();
}

QString PageText(std::string_view section, std::string_view key)
{
    // Language texts are Windows-1252 bytes; FromWin1252 turns them into a QString.
    return FromWin1252(LangText(section, key));
}

void SetPageHint(QWidget* control, std::string_view section, std::string_view key)
{
    const QString hint = FromWin1252(LangTextToPlain(ScreenValue(section, key)));
    // The first "|" splits the hint. "Short|Long text" gives the tool tip "Short" and the status
    // tip "Long text". "Plain" gives "Plain" for both. Any later "|" stays in the status part.
    const qsizetype bar = hint.indexOf('|');
    control->setToolTip(bar < 0 ? hint : hint.left(bar));
    control->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void TFloatKeyFilter::Install(QLineEdit* edit)
{
    // The filter's parent is the edit, so Qt deletes it along with the edit.
    edit->installEventFilter(new TFloatKeyFilter(edit));
}

bool TFloatKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets every other event through unchanged.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Only one printable ASCII character is checked; Backspace, arrows and keys without text pass.
    if (!edit || typed.size() != 1 || typed[0].unicode() < 32 || typed[0].unicode() > 126)
        return false;  // navigation, editing and control keys pass
    // Shortcuts (select all, copy, paste, undo) pass, whatever text the platform gives
    // with them ("a" with Ctrl+A on some).
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    QString rest = edit->text();
    // The check sees the text as it will stand after typing: a selection the key replaces is cut
    // out of it first.
    if (edit->hasSelectedText())
        rest.remove(edit->selectionStart(), edit->selectedText().size());
    // FloatKeyFilter answers with 0 to refuse the key, with another character to put in its place,
    // or with the typed character to accept it.
    const char filtered = FloatKeyFilter(rest.toStdString(), static_cast<char>(typed[0].unicode()));
    if (filtered == 0)
        return true;  // refused
    if (filtered != typed[0].unicode()) {
        // insert() replaces any selection just as typing would; returning true stops the original
        // key.
        edit->insert(QString(QChar(filtered)));
        return true;
    }
    // Accepted as typed: the edit's own handling inserts it.
    return false;
}

TKeepChoice AskKeepOrRedefine(const QString& caption, const QString& title, QWidget* parent)
{
    // The dialog lives on the stack and owns every widget created below, so the choice must be
    // read before the function returns.
    QDialog dialog(parent);
    dialog.setObjectName("FrmDlgComp");
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QGroupBox(title, &dialog);
    group->setObjectName("RGrpDlgComp");
    auto* groupLayout = new QVBoxLayout(group);
    auto* keep = new QRadioButton(PageText("DlgComp", "Item1"), group);
    auto* redefine = new QRadioButton(PageText("DlgComp", "Item2"), group);
    // Keep is preselected, so OK with nothing touched answers Keep.
    keep->setChecked(true);
    groupLayout->addWidget(keep);
    groupLayout->addWidget(redefine);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(PageText("Button", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(PageText("Button", "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancel, Escape or closing the window all give Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return TKeepChoice::Cancel;
    return redefine->isChecked() ? TKeepChoice::Redefine : TKeepChoice::Keep;
}

bool SwitchComponent(TJointData& joint, TTable* table, TAddComp comp, bool checked, bool ask,
                     const TKeepQuestion& question)
{
    // ComponentFlag gives a reference into the joint, so the new state is in the joint before any
    // question is asked.
    bool& flag = ComponentFlag(joint, comp);
    flag = checked;
    // Without `ask`, or when AsksKeepOrRedefine sees nothing to keep for this state and code, the
    // flag stays as set.
    if (!ask || !AsksKeepOrRedefine(checked, ComponentCode(joint, comp)))
        return flag;
    // The rows are indexed by the TAddComp value, so their order must follow the enum's order.
    static const char* const kKeys[][2] = {{"St", "RGrpSt"}, {"Wp", "RGrpWp"}, {"Bp", "RGrpBp"}};
    const auto& keys = kKeys[static_cast<int>(comp)];
    // Without a question callback the answer is Keep and no dialog appears.
    const TKeepChoice choice =
        question ? question(PageText("DlgComp", keys[0]), PageText("DlgComp", keys[1]))
                 : TKeepChoice::Keep;
    // ApplyKeepChoice may change the flag; it is read after this call, so the caller's box shows
    // what the choice left.
    ApplyKeepChoice(joint, table, comp, choice);
    return flag;
}

// ---------------------------------------------------------------------------------
// Pictures of the codes: the stiffeners of the code in the column's web panel, seen
// from the side, or a schematic column section (flanges and web) with the web plates
// of the code; and its number.

void DrawCodePicture(QPainter& painter, const QRect& area, TCodePictureKind kind, int code)
{
    // A code of 0 or less draws nothing, not even its number.
    if (code <= 0)
        return;
    // save and restore keep pen, font and render hints from leaking into the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The 16 px taken off the bottom hold the number row drawn at the end. For the 64×72 area at y
    // 1, r spans x 4 to 60 and y 5 to 57.
    const QRectF r = QRectF(area).adjusted(4, 4, -4, -16);
    const double x0 = r.left(), x1 = r.right(), y0 = r.top(), y1 = r.bottom();
    const double xm = r.center().x();
    if (kind == TCodePictureKind::Stiffener) {
        // The web panel between the column's flanges (left and right), the beam on the
        // right: the compression stiffener (its letter at the left) at the level of the
        // compressed beam flange, the tension stiffener d above it, as the status line of
        // d says.
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(x0 + 10, y0), QPointF(x0 + 10, y1));
        painter.drawLine(QPointF(x1 - 10, y0), QPointF(x1 - 10, y1));
        const double left = x0 + 10, right = x1 - 10;
        // yc is three quarters down the panel and yt one quarter down. With y 5 to 57 that gives
        // yc = 44 and yt = 18.
        const double yc = y1 - (y1 - y0) * 0.25, yt = y0 + (y1 - y0) * 0.25;
        const TStiffenerLayout l = StiffenerLayout(code);
        // Stiffeners of their own length run from the flange at the beam part of the way.
        const double from = l.ownLength ? right - 0.55 * (right - left) : left;
        painter.setPen(QPen(QColor(0, 0, 160), 3));
        if (l.compression)
            painter.drawLine(QPointF(from, yc), QPointF(right, yc));
        if (l.tension)
            painter.drawLine(QPointF(from, yt), QPointF(right, yt));
        // The sign of diagonal picks its slope: positive runs from the compression level at the
        // left to the tension level at the right, negative the other way.
        if (l.diagonal != 0)
            painter.drawLine(QPointF(left, l.diagonal > 0 ? yc : yt), QPointF(right, l.diagonal > 0 ? yt : yc));
        if (l.haunch)
            painter.drawLine(QPointF(left, y1 - 2), QPointF(right, y1 - 2));
        if (l.tension && !l.compression) {
            // d is taken from the compressed beam flange all the same.
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawLine(QPointF(left, yc), QPointF(right, yc));
        }
        QFont font = painter.font();
        font.setPixelSize(9);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The letters sit in a 14 px cell over the left flange line, centred on their stiffener's
        // level.
        if (l.compression)
            painter.drawText(QRectF(x0 - 4, yc - 6, 14, 12), Qt::AlignCenter, PageText("Stiffener", "PictureC"));
        if (l.tension)
            painter.drawText(QRectF(x0 - 4, yt - 6, 14, 12), Qt::AlignCenter, PageText("Stiffener", "PictureT"));
        if (l.tension) {
            // d, from the compression level up to the tension stiffener.
            painter.drawLine(QPointF(right + 5, yc), QPointF(right + 5, yt));
            painter.drawText(QRectF(right + 4, (yc + yt) / 2 - 6, 10, 12), Qt::AlignCenter, "d");
        }
        if (l.ownLength) {
            // l, the stiffener's length, dimensioned under its lower stiffener.
            const double yl = (l.compression ? yc : yt) + 5;
            painter.drawLine(QPointF(from, yl), QPointF(right, yl));
            painter.drawLine(QPointF(from, yl - 2), QPointF(from, yl + 2));
            painter.drawLine(QPointF(right, yl - 2), QPointF(right, yl + 2));
            painter.drawText(QRectF(from - 13, yl - 6, 10, 12), Qt::AlignRight | Qt::AlignVCenter,
                             PageText("Stiffener", "PictureL"));
        }
        if (l.withHaunch) {
            painter.setPen(QPen(Qt::darkRed, 2));
            // This stroke runs past the panel to the area's right edge, outside r.
            painter.drawLine(QPointF(x1, y1 - 6), QPointF(area.right() - 1, y1));
        }
    } else {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(QPointF(x0, y0), QPointF(x1, y0));  // flanges
        painter.drawLine(QPointF(x0, y1), QPointF(x1, y1));
        painter.drawLine(QPointF(xm, y0), QPointF(xm, y1));  // web
        painter.setPen(QPen(QColor(0, 0, 160), 3));
        // Web plates on one side (odd codes) or both; between the radii (1, 2) or the
        // flanges (3, 4).
        const double inset = code <= 2 ? 6 : 2;
        painter.drawLine(QPointF(xm + 4, y0 + inset), QPointF(xm + 4, y1 - inset));
        if (code % 2 == 0)
            painter.drawLine(QPointF(xm - 4, y0 + inset), QPointF(xm - 4, y1 - inset));
    }
    painter.setPen(Qt::black);
    // Both kinds print the code in the bottom 14 px of the area.
    painter.drawText(QRectF(area.left(), area.bottom() - 14, area.width(), 14), Qt::AlignCenter,
                     QString::number(code));
    painter.restore();
}

QString CodePictureHint(TCodePictureKind kind, int code)
{
    QString hint = QString::number(code);
    // Web plates, and codes of 0 or less, get only the number.
    if (kind != TCodePictureKind::Stiffener || code <= 0)
        return hint;
    const TStiffenerLayout l = StiffenerLayout(code);
    QStringList parts;
    if (l.compression)
        parts << PageText("Stiffener", "HintCodeC");
    if (l.tension)
        parts << PageText("Stiffener", "HintCodeT");
    if (l.diagonal != 0)
        parts << PageText("Stiffener", "HintCodeDiagonal");
    if (l.haunch)
        parts << PageText("Stiffener", "HintCodeHaunch");
    // The length note needs a straight or haunch stiffener; a code with only a diagonal gets none.
    if (l.compression || l.tension || l.haunch)
        parts << PageText("Stiffener", l.ownLength ? "HintCodeOwnLength" : "HintCodeClearDepth");
    // The number alone when nothing is placed, otherwise the number, ": " and the parts joined by
    // "; ".
    return parts.isEmpty() ? hint : hint + ": " + parts.join("; ");
}

TCodePictureBox::TCodePictureBox(TCodePictureKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind)
{
    // Matches the 64×72 rectangle paintEvent draws into.
    setMinimumSize(64, 72);
}

void TCodePictureBox::SetCode(int code)
{
    // The hint in the language of the moment, also when the code stays.
    setToolTip(code > 0 ? CodePictureHint(kind_, code) : QString());
    // An unchanged code skips the repaint.
    if (code_ == code)
        return;
    code_ = code;
    update();
}

void TCodePictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture always uses a fixed 64×72 rectangle one pixel down, whatever the widget's size.
    DrawCodePicture(painter, QRect(QPoint(0, 1), QSize(64, 72)), kind_, code_);
}

/*
 * Builds the curve-data dialog: three read-only, unwrapped memos side by side under their labels,
 * and a Close button that only hides the dialog. The memos are filled from the curve store's three
 * series on every show and on every activation, and each memo is widened to its longest line.
 * Placement is restored on show and saved on hide through a TWinPlace kept under "FrmcurData",
 * with the settings path taken afresh each time.
 */
#include "frmcurdata.h"

#include "calcwintexts.h"
#include "ui/helppages.h"
#include "calcio/curvestore.h"
#include "calcio/curvewindow.h"

#include "model/userpaths.h"
#include "ui/winplace.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

TfrmcurData::TfrmcurData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmcurData"));
    InstallHelpKey(this, HelpContext::Curves);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* memos = new QGridLayout;
    // These arrays belong together by index: label, memo and object name for the bi-, tri- and
    // non-linear column.
    QLabel** labels[] = {&Label1, &Label2, &Label3};
    QPlainTextEdit** views[] = {&bimemo, &trimemo, &nonmemo};
    const char* names[] = {"bimemo", "trimemo", "nonmemo"};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(this);
        *views[i] = new QPlainTextEdit(this);
        (*views[i])->setReadOnly(true);
        (*views[i])->setLineWrapMode(QPlainTextEdit::NoWrap);
        (*views[i])->setObjectName(QLatin1String(names[i]));
        (*labels[i])->setBuddy(*views[i]);
        SetCourierNavy(*views[i]);
        // Label above memo in each column; each label is its memo's buddy, so the label's
        // accelerator moves focus into the memo.
        memos->addWidget(*labels[i], 0, i);
        memos->addWidget(*views[i], 1, i);
    }
    layout->addLayout(memos, 1);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);
    layout->addLayout(bottom);
    resize(760, 360);

    WinPlace = new TWinPlace(this, "Desktop", "FrmcurData");
    // Close only hides the dialog; the same object is shown again by the curve window.
    connect(Button1, &QPushButton::clicked, this, &QDialog::hide);
    // A change of screen language reapplies the texts; the call below sets them the first time.
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

void TfrmcurData::applyTexts()
{
    setWindowTitle(ScreenText("Curves", "DataTitle"));
    Label1->setText(ScreenText("Curves", "BiLinearCaption"));
    Label2->setText(ScreenText("Curves", "TriLinearCaption"));
    Label3->setText(ScreenText("Curves", "NonLinearCaption"));
    Button1->setText(ScreenCaption("Button", "Close"));
}

void TfrmcurData::FillMemos()
{
    // Each memo is paired with its series in the curve store; a series with no lines leaves its
    // memo empty.
    const std::pair<QPlainTextEdit*, int> memos[] = {{bimemo, TCurveStore::kBiLinear},
                                                     {trimemo, TCurveStore::kTriLinear},
                                                     {nonmemo, TCurveStore::kNonLinear}};
    for (const auto& [memo, series] : memos) {
        QStringList lines;
        for (const std::string& line : CurveDataLines(series))
            lines << QString::fromStdString(line);
        memo->setPlainText(lines.join(QLatin1Char('\n')));
        // Every line whole in sight: the list is as wide as its widest line.
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, memo->fontMetrics().horizontalAdvance(line));
        // E.g. a widest line of 300 pixels, a document margin of 4, a frame of 1 and a 16-pixel
        // scroll bar give 300 + 8 + 2 + 16 + 4 = 330.
        memo->setMinimumWidth(widest + 2 * static_cast<int>(memo->document()->documentMargin()) +
                              2 * memo->frameWidth() +
                              memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    }
}

void TfrmcurData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The settings path is taken afresh on each show and hide, so the placement goes to the
    // current settings file.
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->RestorePlacement();
    // Filled after the placement is restored, on every show.
    FillMemos();
}

void TfrmcurData::hideEvent(QHideEvent* event)
{
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->SavePlacement();
    QDialog::hideEvent(event);
}

bool TfrmcurData::event(QEvent* event)
{
    // Filled afresh whenever the window becomes active: the store may have been read
    // again while it stood in the background.
    if (event->type() == QEvent::WindowActivate)
        FillMemos();
    return QDialog::event(event);
}

/*
 * Builds and runs the print dialog of a report: two group boxes of check boxes, a level list and
 * two spin boxes, with Print, Preview, page set-up and Close buttons. Every toggle of a check box
 * goes through EnablePrintBtns, which reads the widgets into a TPrintCtrlChoice and lets
 * PrintCtrlEnabling decide what is enabled. The report's texts are set in setVisible before each
 * show, and showEvent then selects OutputLevel in the level list. Print, Preview and the page
 * set-up each reload the note into TX through LoadNote, which first writes the heading numbering
 * globals; the destructor puts back the values the constructor saved.
 */
#include "frmprintctrl.h"

#include "frmprintpageoptions.h"
#include "frmprintpreview.h"
#include "loadreport.h"
#include "reportprint.h"
#include "ui/helppages.h"
#include "calcio/rtfconvert.h"

#include "ui/screenlanguage.h"

#include "model/mylib.h"
#include "model/wintext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Program-language text of [section] key, decoded from Windows-1252 into a QString.
QString Lang(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}

// A button's caption with its letter: the "&" that LangText drops is kept.
QString ButtonCaption(const char* key)
{
    return FromWin1252(ScreenValue("Button", key));
}
}  // namespace

// Print and Preview need at least one report that is both enabled and ticked, and the level list
// follows the note alone. Example: with the summary greyed (as the constructor sets it) and the
// note unticked, print is false and both buttons grey out. Each spin box follows only its own
// check box.
TPrintCtrlEnabling PrintCtrlEnabling(const TPrintCtrlChoice& c)
{
    TPrintCtrlEnabling e;
    const bool note = c.calcnoteEnabled && c.calcnoteChecked;
    e.print = (c.summaryEnabled && c.summaryChecked) || note;
    e.outputLevel = note;
    e.page = c.pageChecked;
    e.paragraph = c.paragraphChecked;
    return e;
}

// The heading numbering globals are saved before anything in the dialog can change them, so the
// destructor can restore them.
TFrmPrintCtrl::TFrmPrintCtrl(QWidget* parent)
    : QDialog(parent), numberingBefore_(HeadingNumbering), firstNumberBefore_(FirstHeadingNumber)
{
    setObjectName(QStringLiteral("FrmPrintCtrl"));
    InstallHelpKey(this, HelpContext::Results);
    setWindowTitle(Lang("Print", "PrintControl"));

    GBoxContent = new QGroupBox(Lang("Print", "Content"), this);
    ChkBoxSummary = new QCheckBox(Lang("Print", "Summary"), GBoxContent);
    ChkBoxSummary->setEnabled(false);  // the summary sheet prints from the main window
    ChkBoxCalcnote = new QCheckBox(Lang("Print", "Calcnote"), GBoxContent);
    ChkBoxCalcnote->setChecked(true);
    CBoxOutputLevel = new QComboBox(GBoxContent);
    // Four placeholder items, index 0..3 for levels 1..4; their texts are filled in by setVisible
    // from LevelSection.
    for (int level = 1; level <= 4; ++level)
        CBoxOutputLevel->addItem(QString());
    auto* content = new QVBoxLayout(GBoxContent);
    content->addWidget(ChkBoxSummary);
    content->addWidget(ChkBoxCalcnote);
    content->addWidget(CBoxOutputLevel);

    GBoxOptions = new QGroupBox(Lang("Print", "Options"), this);
    ChkBoxPage = new QCheckBox(Lang("Print", "PageNumbering"), GBoxOptions);
    ChkBoxPage->setEnabled(false);  // pages always count from 1
    LbPage = new QLabel(Lang("Print", "PageStart"), GBoxOptions);
    EditPage = new QSpinBox(GBoxOptions);
    ChkBoxParagraph = new QCheckBox(Lang("Print", "ParagraphNumbering"), GBoxOptions);
    ChkBoxParagraph->setChecked(true);
    LbParagraph = new QLabel(Lang("Print", "LevelStart"), GBoxOptions);
    EditParagraph = new QSpinBox(GBoxOptions);
    // Both start numbers are held to 1..999, so value() never yields zero or a negative first
    // number.
    for (QSpinBox* s : {EditPage, EditParagraph}) {
        s->setRange(1, 999);
        s->setValue(1);
    }
    LbPage->setBuddy(EditPage);
    LbParagraph->setBuddy(EditParagraph);
    BtnPageOptions = new QPushButton(ButtonCaption("PageOptions"), GBoxOptions);
    auto* options = new QGridLayout(GBoxOptions);
    options->addWidget(ChkBoxPage, 0, 0, 1, 2);
    options->addWidget(LbPage, 1, 0);
    options->addWidget(EditPage, 1, 1);
    options->addWidget(ChkBoxParagraph, 2, 0, 1, 2);
    options->addWidget(LbParagraph, 3, 0);
    options->addWidget(EditParagraph, 3, 1);
    options->addWidget(BtnPageOptions, 4, 0, 1, 2);

    BtnPrint = new QPushButton(ButtonCaption("Print") + QStringLiteral("..."), this);
    BtnPreview = new QPushButton(ButtonCaption("Preview"), this);
    BtnClose = new QPushButton(ButtonCaption("Close"), this);
    BtnPrint->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BtnPrint);
    bottom->addWidget(BtnPreview);
    bottom->addWidget(BtnClose);

    // The two greyed choices say why they are greyed, where the user sees them.
    auto* notOffered = new QLabel(Lang("Print", "NotOffered"), this);
    // setVisible finds this label by this object name; renaming it stops the label and tool texts
    // from being updated on later shows.
    notOffered->setObjectName(QStringLiteral("LbNotOffered"));
    notOffered->setWordWrap(true);
    for (QCheckBox* greyed : {ChkBoxSummary, ChkBoxPage})
        greyed->setToolTip(notOffered->text());

    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(GBoxContent);
    boxes->addWidget(GBoxOptions);
    layout->addLayout(boxes);
    layout->addWidget(notOffered);
    layout->addLayout(bottom);

    const struct {
        QWidget* w;
        const char* name;
    } names[] = {{GBoxContent, "GBoxContent"}, {ChkBoxSummary, "ChkBoxSummary"},
                 {ChkBoxCalcnote, "ChkBoxCalcnote"}, {CBoxOutputLevel, "CBoxOutputLevel"},
                 {GBoxOptions, "GBoxOptions"}, {ChkBoxPage, "ChkBoxPage"}, {LbPage, "LbPage"},
                 {EditPage, "EditPage"}, {ChkBoxParagraph, "ChkBoxParagraph"},
                 {LbParagraph, "LbParagraph"}, {EditParagraph, "EditParagraph"},
                 {BtnPageOptions, "BtnPageOptions"}, {BtnPrint, "BtnPrint"},
                 {BtnPreview, "BtnPreview"}, {BtnClose, "BtnClose"}};
    // Each widget's object name is its member name.
    for (const auto& n : names)
        n.w->setObjectName(QLatin1String(n.name));

    // Each toggle re-derives every enabled state at once, so the combined rules of
    // PrintCtrlEnabling hold whichever box changed.
    for (QCheckBox* c : {ChkBoxSummary, ChkBoxCalcnote, ChkBoxPage, ChkBoxParagraph})
        connect(c, &QCheckBox::toggled, this, &TFrmPrintCtrl::EnablePrintBtns);
    // activated is emitted only for a user's choice, not for setCurrentIndex in showEvent, so the
    // callback hears user changes only; index 0..3 becomes level 1..4.
    connect(CBoxOutputLevel, &QComboBox::activated, this, [this](int index) {
        OutputLevel = index + 1;
        if (OnOutputLevelChange)
            OnOutputLevelChange(OutputLevel);
    });
    connect(BtnPrint, &QPushButton::clicked, this, &TFrmPrintCtrl::BtnPrintClick);
    connect(BtnPreview, &QPushButton::clicked, this, &TFrmPrintCtrl::BtnPreviewClick);
    connect(BtnPageOptions, &QPushButton::clicked, this, &TFrmPrintCtrl::BtnPageOptionsClick);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The folder is WorkDir as it stands when the dialog is built; a later change of WorkDir does
    // not reach it.
    Folder = WorkDir;
    // Brings the widgets in line with the initial ticks: with the note ticked, Print and Preview
    // start enabled.
    EnablePrintBtns();
}

// Restores the numbering globals saved by the constructor, undoing whatever SetPrintParameter
// wrote during prints or previews.
TFrmPrintCtrl::~TFrmPrintCtrl()
{
    HeadingNumbering = numberingBefore_;
    FirstHeadingNumber = firstNumberBefore_;
}

void TFrmPrintCtrl::setVisible(bool visible)
{
    // Only on the change from hidden to shown, so the texts are set once per show and hiding just
    // hides.
    if (visible && !isVisible()) {
        // The content is the report the caller prints: the note, or the check report.
        ChkBoxCalcnote->setText(Lang(ReportSection, ReportKey));
        // A simple joint has no summary sheet: the dialog does not speak of one.
        const bool summary = Framing != 1;
        ChkBoxSummary->setVisible(summary);
        if (auto* why = findChild<QLabel*>(QStringLiteral("LbNotOffered"))) {
            why->setText(Lang("Print", summary ? "NotOffered" : "NotOfferedSimple"));
            ChkBoxSummary->setToolTip(why->text());
            ChkBoxPage->setToolTip(why->text());
        }
        // The levels are the printed report's own: the note's, or the check report's.
        // Set before the dialog is laid out for the show: the box is as wide as they are.
        for (int level = 1; level <= 4; ++level)
            CBoxOutputLevel->setItemText(level - 1, QStringLiteral("%1 - ").arg(level) +
                                                        Lang(LevelSection, ("Level" + std::to_string(level)).c_str()));
    }
    QDialog::setVisible(visible);
}

void TFrmPrintCtrl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    EnablePrintBtns();
    // An out-of-range level is shown at the nearest end: 0 selects level 1, 7 selects level 4;
    // OutputLevel itself is left as it is.
    CBoxOutputLevel->setCurrentIndex(std::clamp(OutputLevel, 1, 4) - 1);
}

void TFrmPrintCtrl::EnablePrintBtns()
{
    TPrintCtrlChoice c;
    c.summaryEnabled = ChkBoxSummary->isEnabled();
    c.summaryChecked = ChkBoxSummary->isChecked();
    c.calcnoteEnabled = ChkBoxCalcnote->isEnabled();
    c.calcnoteChecked = ChkBoxCalcnote->isChecked();
    c.pageChecked = ChkBoxPage->isChecked();
    c.paragraphChecked = ChkBoxParagraph->isChecked();
    const TPrintCtrlEnabling e = PrintCtrlEnabling(c);
    BtnPrint->setEnabled(e.print);
    BtnPreview->setEnabled(e.print);
    CBoxOutputLevel->setEnabled(e.outputLevel);
    LbPage->setEnabled(e.page);
    EditPage->setEnabled(e.page);
    LbParagraph->setEnabled(e.paragraph);
    EditParagraph->setEnabled(e.paragraph);
}

void TFrmPrintCtrl::SetPrintParameter(bool AllOn)
{
    // AllOn forces numbering off whatever the box says; LoadNote always passes false, so the box
    // decides there.
    HeadingNumbering = ChkBoxParagraph->isChecked() && !AllOn;
    // The spin box holds whole numbers only: no text can fail to convert here.
    FirstHeadingNumber = EditParagraph->value();
}

QString TFrmPrintCtrl::JobTitle() const
{
    // Level 0 when TitleNamesLevel is off, so the title is built without a level.
    return ReportTitle(ReportSection, ReportKey, TitleNamesLevel ? OutputLevel : 0);
}

bool TFrmPrintCtrl::LoadNote()
{
    // The numbering globals are written from the dialog before each load, so the choice shown at
    // the moment of the click is the one in force for it.
    SetPrintParameter(false);
    return LoadReportIntoTextControl(TX, Folder, FileName, OutputLevel, Framing);
}

void TFrmPrintCtrl::BtnPrintClick()
{
    // The dialog closes only when both the load and the print succeed; after a failed load nothing
    // is printed and it stays open.
    if (LoadNote() && PrintReport(TX, this, JobTitle()))
        accept();
}

void TFrmPrintCtrl::BtnPreviewClick()
{
    if (!LoadNote())
        return;
    // The preview holds TX by reference; it lives in this stack frame, so TX outlives it.
    TFrmPrintPreview preview(TX, JobTitle(), this);
    preview.ShowModal();
}

void TFrmPrintCtrl::BtnPageOptionsClick()
{
    TFrmPrintPageOptions options(this);
    options.exec();
    // The note is reloaded whether the page set-up was accepted or cancelled, and the load's
    // result is not used.
    LoadNote();
}

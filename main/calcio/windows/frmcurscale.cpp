/*
 * Builds the curve-scale dialog: a grid of six edits, minimum, maximum and step for the rotation
 * row and the moment row, with OK and Cancel, and below them a second OK that takes back the
 * ranges covering the curves. The edits are filled from the shared axes of CurveAxes() on every
 * show; the first OK parses them through ApplyCurveScale and the second calls PrepareCurveRanges.
 * After either change OnScaleChanged is told and the dialog hides, while Cancel hides with the
 * axes unchanged. Placement is restored and saved as in the curve-data dialog.
 */
#include "frmcurscale.h"

#include "calcwintexts.h"
#include "ui/helppages.h"
#include "calcio/curveaxes.h"

#include "ui/globals.h"
#include "model/userpaths.h"
#include "ui/winplace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCurScale::TfrmCurScale(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCurScale"));
    InstallHelpKey(this, HelpContext::Curves);
    auto* grid = new QGridLayout;
    LbMin = new QLabel(this);
    LbMax = new QLabel(this);
    LbStep = new QLabel(this);
    LbRotation = new QLabel(this);
    LbMoment = new QLabel(this);
    grid->addWidget(LbMin, 0, 1);
    grid->addWidget(LbMax, 0, 2);
    grid->addWidget(LbStep, 0, 3);
    grid->addWidget(LbRotation, 1, 0);
    grid->addWidget(LbMoment, 2, 0);
    // The order here, X then Y, each as min, max, step, is also the order of edits() and of the
    // texts in TScaleInput.
    QLineEdit** edits[] = {&MinValXEdit, &MaxValXEdit, &StepXEdit,
                           &MinValYEdit, &MaxValYEdit, &StepYEdit};
    const char* names[] = {"MinValXEdit", "MaxValXEdit", "StepXEdit",
                           "MinValYEdit", "MaxValYEdit", "StepYEdit"};
    for (int i = 0; i < 6; ++i) {
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QLatin1String(names[i]));
        (*edits[i])->setAlignment(Qt::AlignRight);
        // Row and column come from the index: i = 4, MaxValYEdit, goes to row 2, column 2; row 0
        // holds the headings and column 0 the axis labels.
        grid->addWidget(*edits[i], 1 + i / 3, 1 + i % 3);
    }
    // Accelerators on the row labels focus each row's first edit.
    LbRotation->setBuddy(MinValXEdit);
    LbMoment->setBuddy(MinValYEdit);

    ButtonOk1 = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonOK2 = new QPushButton(this);
    LbBack = new QLabel(this);
    ButtonOk1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk1);
    buttons->addWidget(ButtonCancel);
    auto* back = new QHBoxLayout;
    back->addWidget(LbBack);
    back->addStretch();
    back->addWidget(ButtonOK2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addSpacing(8);
    layout->addLayout(back);
    const struct {
        QObject* o;
        const char* name;
    } named[] = {{ButtonOk1, "ButtonOk1"}, {ButtonCancel, "ButtonCancel"}, {ButtonOK2, "ButtonOK2"}};
    for (const auto& n : named)
        n.o->setObjectName(QLatin1String(n.name));
    // Tab runs across the X row, then the Y row, then to the buttons.
    setTabOrder(MinValXEdit, MaxValXEdit);
    setTabOrder(MaxValXEdit, StepXEdit);
    setTabOrder(StepXEdit, MinValYEdit);
    setTabOrder(MinValYEdit, MaxValYEdit);
    setTabOrder(MaxValYEdit, StepYEdit);
    setTabOrder(StepYEdit, ButtonOk1);
    setTabOrder(ButtonOk1, ButtonCancel);
    setTabOrder(ButtonCancel, ButtonOK2);

    WinPlace = new TWinPlace(this, "Desktop", "FrmCurScale");
    connect(ButtonOk1, &QPushButton::clicked, this, &TfrmCurScale::ButtonOk1Click);
    connect(ButtonOK2, &QPushButton::clicked, this, &TfrmCurScale::ButtonOK2Click);
    // Cancel hides without touching the axes; the next show refills the edits from them.
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::hide);
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

void TfrmCurScale::applyTexts()
{
    setWindowTitle(ScreenText("Curves", "ScaleTitle"));
    LbMin->setText(ScreenText("Curves", "Min"));
    LbMax->setText(ScreenText("Curves", "Max"));
    LbStep->setText(ScreenText("Curves", "Step"));
    // The rotation's fields are labelled as the chart's axis is titled.
    LbRotation->setText(FromWin1252(RotationAxisTitle()));
    LbMoment->setText(ScreenText("Curves", "Moment"));
    LbBack->setText(ScreenText("Curves", "BackToGiven"));
    ButtonOk1->setText(ScreenCaption("Button", "OK"));
    ButtonCancel->setText(ScreenCaption("Button", "Cancel"));
    ButtonOK2->setText(ScreenCaption("Button", "OK"));
}

// The index order matches TScaleInput::Text, which ShowAxes and ButtonOk1Click both rely on.
std::array<QLineEdit*, 6> TfrmCurScale::edits() const
{
    return {MinValXEdit, MaxValXEdit, StepXEdit, MinValYEdit, MaxValYEdit, StepYEdit};
}

void TfrmCurScale::ShowAxes()
{
    const TScaleInput texts = CurveScaleTexts(CurveAxes());
    const auto e = edits();
    for (size_t i = 0; i < e.size(); ++i)
        e[i]->setText(QString::fromStdString(texts.Text[i]));
}

void TfrmCurScale::ButtonOk1Click()
{
    TScaleInput input;
    const auto e = edits();
    for (size_t i = 0; i < e.size(); ++i)
        input.Text[i] = ToWin1252(e[i]->text());
    // On success the axes take the typed values; on failure result.Field names the edit to correct
    // and result.Error the message.
    const TScaleResult result = ApplyCurveScale(CurveAxes(), input);
    if (!result.Ok) {
        // The index is clamped so one outside 0 to 5 still picks an edit: -1 selects MinValXEdit,
        // 9 selects StepYEdit.
        QLineEdit* wrong = e[static_cast<size_t>(std::clamp(result.Field, 0, 5))];
        wrong->setFocus();
        wrong->selectAll();
        // The dialog stays open with the refused text selected for retyping.
        ShowFixedMessage(result.Error, TMsgDlgType::mtError);
        return;
    }
    if (OnScaleChanged)
        OnScaleChanged();
    hide();
}

void TfrmCurScale::ButtonOK2Click()
{
    // The typed texts are not read; the ranges come from the curves and reach the edits at the
    // next ShowAxes.
    PrepareCurveRanges(CurveAxes());
    if (OnScaleChanged)
        OnScaleChanged();
    hide();
}

void TfrmCurScale::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->RestorePlacement();
    // Edits are refilled on each show, so texts left by a cancelled or refused attempt are
    // discarded.
    ShowAxes();
    MinValXEdit->setFocus();
}

void TfrmCurScale::hideEvent(QHideEvent* event)
{
    WinPlace->IniFileName = SettingsFilePath();
    WinPlace->SavePlacement();
    QDialog::hideEvent(event);
}

/*
 * Lets the user edit the drawing's colour shares and store them as named profiles. The constructor
 * builds the widgets and connects them. Open saves a copy of the four share arrays, then each
 * slider move writes one share of the chosen class and emits coloursChanged. Save stores the
 * shares under the typed name and reloads the list, while Cancel puts the copies back. Signal
 * blockers keep filling the combo boxes or setting the sliders from code from reaching the
 * handlers.
 */
#include "colourpanel.h"

#include "common/ini.h"
#include "common/rounding.h"

#include "ui/globals.h"
#include "model/mylib.h"
#include "ui/screenlanguage.h"
#include "model/settingsfile.h"
#include "model/wintext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Looks up the language text for section and key and converts it from Windows-1252.
QString Screen(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}

// Slider from 0 to 100, so a position is a percentage of a share; ticks and page steps fall every
// 10.
QSlider* Track(Qt::Orientation orientation, QWidget* parent)
{
    auto* track = new QSlider(orientation, parent);
    track->setRange(0, 100);
    track->setTickInterval(10);
    track->setPageStep(10);
    track->setTickPosition(orientation == Qt::Horizontal ? QSlider::TicksBelow
                                                         : QSlider::TicksRight);
    return track;
}

// Wraps one slider in a titled box; ApplyTexts sets the title.
QGroupBox* Group(QWidget* parent, QSlider* track)
{
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(track);
    return box;
}

}  // namespace

TColourPanel::TColourPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("PFarbausw");
    setFixedWidth(241);
    LbProfiles = new QLabel(this);
    CBoxProfCol = new QComboBox(this);
    CBoxProfCol->setObjectName("CBoxProfCol");
    CBoxProfCol->setEditable(true);
    CBoxProfCol->setInsertPolicy(QComboBox::NoInsert);
    BtnDelete = new QPushButton(this);
    BtnDelete->setObjectName("BtnDelete");
    LbProfiles->setBuddy(CBoxProfCol);
    LbCompCol = new QLabel(this);
    CBoxCompCol = new QComboBox(this);
    CBoxCompCol->setObjectName("CBoxCompCol");
    LbCompCol->setBuddy(CBoxCompCol);
    TrackRot = Track(Qt::Horizontal, this);
    TrackGruen = Track(Qt::Horizontal, this);
    TrackBlau = Track(Qt::Horizontal, this);
    TrackInt = Track(Qt::Vertical, this);
    TrackRot->setObjectName("TrackRot");
    TrackGruen->setObjectName("TrackGruen");
    TrackBlau->setObjectName("TrackBlau");
    TrackInt->setObjectName("TrackInt");
    // Each group box takes its slider into its own layout.
    GBoxRed = Group(this, TrackRot);
    GBoxGreen = Group(this, TrackGruen);
    GBoxBlue = Group(this, TrackBlau);
    GBoxInt = Group(this, TrackInt);
    BtnOk = new QPushButton(this);
    BtnOk->setObjectName("BtnOk");
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName("BtnCancel");

    auto* layout = new QGridLayout(this);
    layout->addWidget(LbProfiles, 0, 0, 1, 2);
    auto* profileRow = new QHBoxLayout;
    profileRow->addWidget(CBoxProfCol, 1);
    profileRow->addWidget(BtnDelete);
    layout->addLayout(profileRow, 1, 0, 1, 2);
    layout->addWidget(LbCompCol, 2, 0, 1, 2);
    layout->addWidget(CBoxCompCol, 3, 0, 1, 2);
    layout->addWidget(GBoxRed, 4, 0);
    layout->addWidget(GBoxGreen, 5, 0);
    layout->addWidget(GBoxBlue, 6, 0);
    // The intensity box spans rows 4 to 6 in the second column, beside the red, green and blue
    // boxes.
    layout->addWidget(GBoxInt, 4, 1, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons, 7, 0, 1, 2);
    // The empty stretching row pushes the controls to the top.
    layout->setRowStretch(8, 1);
    setTabOrder(CBoxProfCol, BtnDelete);
    setTabOrder(BtnDelete, CBoxCompCol);
    setTabOrder(CBoxCompCol, TrackRot);
    setTabOrder(TrackRot, TrackGruen);
    setTabOrder(TrackGruen, TrackBlau);
    setTabOrder(TrackBlau, TrackInt);
    setTabOrder(TrackInt, BtnOk);
    setTabOrder(BtnOk, BtnCancel);
    ApplyTexts();

    connect(CBoxCompCol, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetColourTracks(index); });
    connect(TrackRot, &QSlider::valueChanged, this, [this](int v) { TrackChanged(ColourR, v); });
    connect(TrackGruen, &QSlider::valueChanged, this, [this](int v) { TrackChanged(ColourG, v); });
    connect(TrackBlau, &QSlider::valueChanged, this, [this](int v) { TrackChanged(ColourB, v); });
    connect(TrackInt, &QSlider::valueChanged, this, [this](int v) { TrackChanged(ColourI, v); });
    connect(CBoxProfCol, &QComboBox::editTextChanged, this, &TColourPanel::ProfileTextChanged);
    // Only a name chosen from the list loads its colours; typing a new name does not.
    connect(CBoxProfCol, &QComboBox::textActivated, this, &TColourPanel::LoadProfile);
    connect(BtnOk, &QPushButton::clicked, this, &TColourPanel::Save);
    connect(BtnCancel, &QPushButton::clicked, this, &TColourPanel::Cancel);
    connect(BtnDelete, &QPushButton::clicked, this, &TColourPanel::Delete);
    // The panel starts hidden and is shown only by Open.
    hide();
}

void TColourPanel::ApplyTexts()
{
    LbProfiles->setText(Screen("Drawing", "Profiles"));
    LbCompCol->setText(Screen("Drawing", "Components"));
    GBoxRed->setTitle(Screen("Drawing", "Red"));
    GBoxGreen->setTitle(Screen("Drawing", "Green"));
    GBoxBlue->setTitle(Screen("Drawing", "Blue"));
    GBoxInt->setTitle(Screen("Drawing", "Intensity"));
    BtnOk->setText(FromWin1252(ScreenValue("Button", "OK")));
    BtnCancel->setText(FromWin1252(ScreenValue("Button", "Cancel")));
    BtnDelete->setText(FromWin1252(ScreenValue("Button", "Delete")));
    const std::pair<const char*, const char*> classes[] = {
        {"Drawing", "Background"}, {"ComponentInput", "Column"}, {"ComponentInput", "Beam"},
        {"ComponentInput", "EndPlate"}, {"ComponentInput", "Bolts"},
        {"ComponentInput", "Welds"}, {"ComponentInput", "Haunch"}};
    // The class index is kept across the refill so a language change keeps the chosen class; the
    // entries' order is the share index 0 to 6.
    const int chosen = CBoxCompCol->currentIndex();
    // Without the blocker, clear and refill would call SetColourTracks with index -1 and then 0.
    const QSignalBlocker block(CBoxCompCol);
    CBoxCompCol->clear();
    for (const auto& [section, key] : classes)
        CBoxCompCol->addItem(Screen(section, key));
    CBoxCompCol->setCurrentIndex(chosen);
}

void TColourPanel::Open()
{
    backupR_ = ColourR;
    backupG_ = ColourG;
    backupB_ = ColourB;
    backupI_ = ColourI;
    if (CBoxCompCol->currentIndex() < 0)
        CBoxCompCol->setCurrentIndex(0);
    SetColourTracks(CBoxCompCol->currentIndex());
    show();
}

void TColourPanel::ReadProfileSections(const std::string& chosen)
{
    const QSignalBlocker block(CBoxProfCol);
    CBoxProfCol->clear();
    // The leading colons call the free function that reads the settings file, not this member.
    for (const std::string& name : ::ReadProfileSections())
        CBoxProfCol->addItem(QString::fromStdString(name));
    const QString text = QString::fromStdString(chosen);
    // The match ignores case; a name not in the list gives index -1, and the next line still shows
    // the text.
    CBoxProfCol->setCurrentIndex(CBoxProfCol->findText(text, Qt::MatchFixedString));
    CBoxProfCol->setEditText(text);
    BtnOk->setEnabled(!text.isEmpty());
    UpdateDeleteButton();
}

// Indices outside 0 to 6, such as -1 from an empty box, leave the sliders as they are.
void TColourPanel::SetColourTracks(int c)
{
    if (c < 0 || c > 6)
        return;
    // Showing a class's colour changes none of its shares.
    auto set = [](QSlider* track, float share) {
        // Blocked so that setting a slider does not write its rounded value back into the shares
        // through TrackChanged.
        const QSignalBlocker block(track);
        // A share of 0.5 on a 0 to 100 slider gives position 50; exact halves round to the even
        // position.
        track->setValue(int(zub::RoundHalfEven(track->maximum() * double(share))));
    };
    set(TrackRot, ColourR[c]);
    set(TrackGruen, ColourG[c]);
    set(TrackBlau, ColourB[c]);
    set(TrackInt, ColourI[c]);
}

void TColourPanel::TrackChanged(TColourShares& shares, int position)
{
    // A move with no valid class changes no share but still emits coloursChanged.
    const int c = CBoxCompCol->currentIndex();
    if (c >= 0 && c <= 6)
        shares[c] = float(position) / 100.0f;
    emit coloursChanged();
}

// Leading blanks are removed while typing, and trailing ones are left for Save to trim.
void TColourPanel::ProfileTextChanged(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    if (blanks > 0) {
        const QSignalBlocker block(CBoxProfCol);
        // The cursor moves back by the removed count: "  abc" with the cursor at 3 becomes "abc"
        // with the cursor at 1, clamped at 0.
        const int cursor = CBoxProfCol->lineEdit() ? CBoxProfCol->lineEdit()->cursorPosition() : 0;
        CBoxProfCol->setEditText(text.mid(blanks));
        if (CBoxProfCol->lineEdit())
            CBoxProfCol->lineEdit()->setCursorPosition(std::max<int>(0, cursor - int(blanks)));
    }
    // OK stays off when the text is empty or only blanks.
    BtnOk->setEnabled(text.size() > blanks);
}

void TColourPanel::LoadProfile(const QString& name)
{
    // The profile's shares replace the current ones; the backups from Open are kept, so Cancel
    // still restores the colours from before.
    LoadColourProfile(LoadSettings(), name.toStdString());
    BtnOk->setEnabled(!name.isEmpty());
    emit coloursChanged();
    // The sliders are set again because the loaded shares differ from those shown.
    SetColourTracks(CBoxCompCol->currentIndex());
}

void TColourPanel::Save()
{
    // The panel hides before saving; on failure the message shows and the edited colours stay in
    // use.
    hide();
    const std::string name = CBoxProfCol->currentText().trimmed().toStdString();
    if (!SaveColourProfile(name)) {
        LangMessageDlg(ProgramTitle, LangText("Drawing", "ProfileNotSaved"), TMsgDlgType::mtError,
                       Buttons({mbOK}), 0, ProgramLanguageFilePath());
        return;
    }
    // On success the list is read again, so a new name appears in it.
    ColourProfile = name;
    ReadProfileSections(name);
}

// Restores the four share arrays kept by Open and lets the drawing repaint.
void TColourPanel::Cancel()
{
    ColourR = backupR_;
    ColourG = backupG_;
    ColourB = backupB_;
    ColourI = backupI_;
    emit coloursChanged();
    hide();
}

void TColourPanel::Delete()
{
    // Found without regard to case, so the entry's own spelling is passed to DeleteColourProfile.
    const int index = CBoxProfCol->findText(CBoxProfCol->currentText().trimmed(),
                                            Qt::MatchFixedString);
    // The last remaining profile is never deleted.
    if (index >= 0 && CBoxProfCol->count() > 1) {
        DeleteColourProfile(CBoxProfCol->itemText(index).toStdString());
        {
            // Blocked so that removing the entry and moving to index 0 does not run
            // ProfileTextChanged on passing texts.
            const QSignalBlocker block(CBoxProfCol);
            CBoxProfCol->removeItem(index);
            CBoxProfCol->setCurrentIndex(0);
        }
        // The first remaining profile becomes the loaded one, its shares and sliders included.
        LoadProfile(CBoxProfCol->itemText(0));
    }
    UpdateDeleteButton();
}

// Delete is enabled only while more than one profile is listed, matching the check in Delete.
void TColourPanel::UpdateDeleteButton()
{
    BtnDelete->setEnabled(CBoxProfCol->count() > 1);
}

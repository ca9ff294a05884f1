// The colour panel of the drawing window: the colour profiles of the settings file,
// the colour classes, and four sliders for red, green, blue and intensity of the
// chosen class. Every change shows at once; OK keeps the colours as a named profile,
// Cancel restores those the panel was opened with.
#pragma once

#include "drawing/colourprofiles.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

class TColourPanel : public QWidget {
    Q_OBJECT
public:
    explicit TColourPanel(QWidget* parent = nullptr);

    /// Shows the panel, keeping the colours as they are for Cancel.
    void Open();
    /// Lists the profiles of the settings file and shows `chosen` as the profile name.
    void ReadProfileSections(const std::string& chosen);
    /// The texts of the program language.
    void ApplyTexts();

    QComboBox* CBoxProfCol = nullptr;   //!< profile name, editable
    QPushButton* BtnDelete = nullptr;
    QComboBox* CBoxCompCol = nullptr;   //!< colour class 0..6
    QSlider* TrackRot = nullptr;
    QSlider* TrackGruen = nullptr;
    QSlider* TrackBlau = nullptr;
    QSlider* TrackInt = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

signals:
    /// The shares changed: the drawing repaints.
    void coloursChanged();

private:
    void SetColourTracks(int colourClass);
    void TrackChanged(TColourShares& shares, int position);
    void ProfileTextChanged(const QString& text);
    void LoadProfile(const QString& name);
    void Save();
    void Cancel();
    void Delete();
    void UpdateDeleteButton();

    QLabel* LbProfiles = nullptr;
    QLabel* LbCompCol = nullptr;
    QGroupBox* GBoxRed = nullptr;
    QGroupBox* GBoxGreen = nullptr;
    QGroupBox* GBoxBlue = nullptr;
    QGroupBox* GBoxInt = nullptr;
    TColourShares backupR_{}, backupG_{}, backupB_{}, backupI_{};
};

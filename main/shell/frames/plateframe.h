// The plate frame: the end, header or fin plate's size, position and grade, with its
// bolt group and drawing area.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFrameBoltData;
class TFrameEdit;
class TJointPaintBox;
class TMember;
class TPlate;

class TFramePlate : public QWidget {
public:
    explicit TFramePlate(QWidget* parent = nullptr);
    ~TFramePlate() override;

    void Attach(TPlate* plate, int designCode);
    void Refresh();
    /// The design code whose grades the plate's and its bolts' lists offer, when the
    /// joint's kind changes it (GradeListCode); the lists follow.
    void SetGradeCode(int designCode);

    TPlate* Plate() const { return plate_; }

    QGroupBox *GBoxCL = nullptr, *GBoxPosition = nullptr;
    QLabel *LbHeight = nullptr, *LbWidth = nullptr, *LbThickness = nullptr, *LbMatCl = nullptr;
    TFrameEdit *EditH = nullptr, *EditB = nullptr, *EditT = nullptr, *EditE = nullptr;
    QComboBox* CBoxMatCl = nullptr;
    QPushButton* BtnUserMatCl = nullptr;
    QCheckBox* ChkBoxConstPitches = nullptr;
    QLabel* LbPitchesGreyed = nullptr;  //!< why equal pitches are greyed
    /// "Load standard plate" and "Save plate as standard plate": hidden, as delivered.
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    TFrameBoltData* FrameBoltData1 = nullptr;
    /// The beam whose standard plates "Load standard plate" offers (set by the form).
    const TMember* StandardPlateBeam = nullptr;
    /// The drawing area (slot 4 of the input form for the end plate).
    TJointPaintBox* PBoxPlate = nullptr;

private:
    void applyCaptions();

    TPlate* plate_ = nullptr;
    int designCode_ = 1;
};

// The cleat frame: the angle's size, grade, length and position, and the bolt group of
// the leg chosen on its tabs.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class TCleat;
class TFrameBoltData;
class TFrameEdit;
class TJointPaintBox;
class TMember;

class TFrameCleat : public QWidget {
public:
    explicit TFrameCleat(QWidget* parent = nullptr);
    ~TFrameCleat() override;

    /// `beam` gives the height on which a web cleat is centred.
    void Attach(TCleat* cleat, int designCode, TMember* beam);
    void Refresh();
    /// The design code whose grades the angle's and its bolts' lists offer, when the
    /// joint's kind changes it (GradeListCode); the lists follow.
    void SetGradeCode(int designCode);
    /// The bolt-group frame shows the leg of the chosen tab (0 on the supporting
    /// member, 1 on the beam).
    void TabChanged();

    TCleat* Cleat() const { return cleat_; }

    QGroupBox *GBoxCL = nullptr, *GBoxPosition = nullptr;
    QLabel *LbSizeCl = nullptr, *LbMatCl = nullptr, *LbLCl = nullptr, *LbE = nullptr, *LbEUnit = nullptr;
    QComboBox *CoBoxSizeCl = nullptr, *CBoxMatCl = nullptr;
    QPushButton* BtnUserMatCl = nullptr;
    TFrameEdit *EditLCl = nullptr, *EditE = nullptr;
    QCheckBox* ChkBoxConstPitches = nullptr;
    QLabel* LbPitchesGreyed = nullptr;  //!< why equal pitches are greyed
    QTabBar* TabCtrl = nullptr;
    TFrameBoltData* FrameBoltData1 = nullptr;
    /// The drawing area (slots 7 and 8 of the input form).
    TJointPaintBox* PBoxCleat = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyCaptions();
    bool webCleat() const;

    TCleat* cleat_ = nullptr;
    TMember* beam_ = nullptr;
    int designCode_ = 1;
};

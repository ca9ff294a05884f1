// The notch frame: the notch type as six buttons with its picture, the notch's
// length, height and radius, and the data of the BS notched-beam check.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QToolButton;
class TFrameEdit;
class TJointData;
class TNotch;

/// Which type buttons a notch offers: under BS 5950 (design code 3) a simple joint
/// (framing 1) takes only the types 1, 3 and 5 and shows the BS box.
struct TNotchOffer {
    bool bsBox = false;
    std::array<bool, 6> typeEnabled{true, true, true, true, true, true};
};
TNotchOffer NotchOffer(int framing, int designCode);

class TFrameNotch : public QWidget {
public:
    explicit TFrameNotch(QWidget* parent = nullptr);
    ~TFrameNotch() override;

    void Attach(TNotch* notch);
    void Refresh();
    /// The hint of the length edit with the recommended length of the joint kept.
    void RefreshLengthHint();

    TNotch* Notch() const { return notch_; }
    TJointData* Joint() const { return joint_; }

    QGroupBox *GBoxType = nullptr, *GBoxDimensions = nullptr, *GBoxSimpleBS = nullptr;
    std::array<QToolButton*, 6> SpeedButtons{};
    QWidget* ImageNotch135 = nullptr;
    QWidget* ImageNotch246 = nullptr;
    QLabel *LbL = nullptr, *LbH = nullptr, *LbR = nullptr;
    TFrameEdit *EditA = nullptr, *EditE = nullptr, *EditR = nullptr;
    QCheckBox* ChkBoxResLTB = nullptr;
    QWidget* PanAddData = nullptr;
    QLabel *LbLengthBeam = nullptr, *LbOppNotch = nullptr;
    TFrameEdit *EdBeamLength = nullptr, *EdLopp = nullptr, *EdHopp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyCaptions();

    TNotch* notch_ = nullptr;
    TJointData* joint_ = nullptr;
};

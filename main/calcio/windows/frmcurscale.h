// The curve-scale window: the ranges and steps of the diagram's two axes typed in, or
// the ranges that cover the curves taken back.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TWinPlace;

class TfrmCurScale : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCurScale(QWidget* parent = nullptr);

    QLineEdit* MinValXEdit = nullptr;
    QLineEdit* MaxValXEdit = nullptr;
    QLineEdit* StepXEdit = nullptr;
    QLineEdit* MinValYEdit = nullptr;
    QLineEdit* MaxValYEdit = nullptr;
    QLineEdit* StepYEdit = nullptr;
    QLabel* LbRotation = nullptr;
    QLabel* LbMoment = nullptr;
    QLabel* LbMin = nullptr;
    QLabel* LbMax = nullptr;
    QLabel* LbStep = nullptr;
    QLabel* LbBack = nullptr;
    QPushButton* ButtonOk1 = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonOK2 = nullptr;
    TWinPlace* WinPlace = nullptr;

    /// Told after the axes changed.
    std::function<void()> OnScaleChanged;

    /// The edits from the program's axis state.
    void ShowAxes();
    /// The typed ranges become the axes; a text that is not a number, or an empty or
    /// too finely divided range, is refused with its message and the edit keeps focus.
    void ButtonOk1Click();
    /// The ranges that cover the curves back.
    void ButtonOK2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyTexts();
    std::array<QLineEdit*, 6> edits() const;
};

// The user-defined material dialog: per part a grade's nominal strengths or the
// strengths the user gives, and the material's name.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;
class TFrameEdit;
class TMetal;

class TFrmMaterial : public QDialog {
public:
    TFrmMaterial(TMetal& material, const std::vector<std::string>& tabCaptions, int designCode,
                 QWidget* parent = nullptr);
    ~TFrmMaterial() override;

    /// Writes the dialog's values into the material (after OK).
    void Store();

    QWidget* PanTop = nullptr;
    QRadioButton *RBtnNominalMaterial = nullptr, *RBtnUserDefStrength = nullptr;
    QLabel* LbUserMatName = nullptr;
    QLineEdit* EditUserMatName = nullptr;
    QTabBar* TabControl = nullptr;
    QWidget *PanMeasured = nullptr, *PanNominal = nullptr;
    TFrameEdit *EditFy = nullptr, *EditFu = nullptr;
    QLabel* LbMaterial = nullptr;
    QComboBox* CBoxMaterial = nullptr;

    void done(int result) override;

private:
    struct Part {
        std::string name;
        double fy = 0, fu = 0;
    };
    void showOption(bool nominal);
    void storeTab(int tab);
    void showTab(int tab);

    TMetal& material_;
    std::array<Part, 3> parts_;
    int parts_used_ = 1;
    bool nominal_ = false;
    int shownTab_ = 0;
};

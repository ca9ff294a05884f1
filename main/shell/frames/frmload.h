// The standard-plate dialog: the catalogue's plates for the plate's connection and
// beam, with a preview of the chosen one.
#pragma once

#include "standardplates.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TJointData;
class TJointPaintBox;
class TMember;
class TPlate;

class TFrmLoad : public QDialog {
public:
    TFrmLoad(int connection, const std::string& series, const std::string& size,
             QWidget* parent = nullptr);
    ~TFrmLoad() override;

    /// The catalogue record chosen, -1 when none.
    int ChosenRecord() const;
    TStandardPlates& Catalogue() { return catalogue_; }
    const TJointData& Preview() const { return *preview_; }

    QLabel* LbTitle = nullptr;
    QTableWidget* DBGrid = nullptr;
    TJointPaintBox* PBoxDraw = nullptr;
    QStatusBar* StatusBar = nullptr;
    QPushButton *BtnLoad = nullptr, *BtnCancel = nullptr;

private:
    void recordChosen();

    int connection_;
    TStandardPlates catalogue_;
    std::vector<TStandardPlateEntry> entries_;
    std::unique_ptr<TJointData> preview_;
    int previousSlot_ = 0;
};

/// Loads a standard plate of the catalogue into the plate, chosen among those of the
/// plate's connection for the beam's series and size; true when one was loaded.
bool LoadStandardPlate(TPlate& plate, const TMember* beam, QWidget* parent = nullptr);

// The calculation window: shows which data file the library is calculating while the
// program waits for it. Created at start-up, shown and closed by each calculation.
#pragma once

#include "calcio/runcalculation.h"

#include <QWidget>

class QFrame;
class QLabel;

class TFrmCalc : public QWidget, public TCalcDisplay {
public:
    explicit TFrmCalc(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LbFile = nullptr;

    void BeginCalculation() override;
    void ShowDataFile(const std::string& path) override;
    void SetCaption(const std::string& caption) override;
    void EndCalculation() override;
};

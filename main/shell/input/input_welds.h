// The welds sub-page of the joint input form (`SheetWelds`): throats and, for BS 5950,
// leg lengths of the flange and web welds, the "design the welds" switch, the weld
// positions and the electrode class. The end plate holds the weld values and the fin
// plate a copy; a throat or leg length that is not a number is refused in its edit.
//
// What the form calls: `Load()` after the working joint was loaded (every show);
// `SheetShow()` when the sheet is shown (the page also does it itself when shown) and
// from the components page's show handler; `SetWebWelds()` after the connection or
// the weld flags changed elsewhere.
#pragma once

#include "input_components_support.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class TCheckBoxQon;
class TRadioGroupQon;
class TRealEditQon;
struct TInputContext;

class TSheetWelds : public TInputPage {
public:
    TSheetWelds(TInputContext& context, QWidget* parent = nullptr);

    void Load();
    void SheetShow();
    void SetWebWelds();
    void RetranslateUi();

    // The controls, named as the form names them.
    QGroupBox* GBoxWelds2;
    QLabel* LbThroatThickness;
    QLabel* LbLegLength;
    QLabel* LbAf;
    QLabel* LbAfUnit;
    TRealEditQon* EdAf;
    QLabel* LbSf;
    TRealEditQon* EdSf;
    QLabel* LbSfUnit;
    QLabel* LbWelds5;
    TRealEditQon* EdAw;
    QLabel* LbWelds6;
    TRealEditQon* EdSw;
    QLabel* LbSwUnit;
    QWidget* PanLegLength;
    TCheckBoxQon* CBoxWeldOptim;
    QLabel* LbFlangeGreyed;  //!< why the flange welds are greyed
    QLabel* LbWebGreyed;     //!< why the web welds are greyed
    QGroupBox* GBoxWeldPosition;
    QCheckBox* ChkBoxWeldsToUpperFlange;
    QCheckBox* ChkBoxWeldsToWeb;
    QCheckBox* ChkBoxWeldsToLowerFlange;
    TRadioGroupQon* RGrpElectrode;

private:
    void CBoxWeldOptimClick();
    /// A throat or a leg length typed, of the flange or the web welds.
    void throatTyped(bool flange);
    void legTyped(bool flange);
    void weldPositionClick(int bit, bool on);
    void RGrpElectrodeValueChanged();
    void showThroats();
    void PageShown() override { SheetShow(); }
};

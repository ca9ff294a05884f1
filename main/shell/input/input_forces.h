// The force pages of the joint input form: `TabSheetForces` for moment joints (design
// forces at the member ends for the positive and the negative moment, the forces that
// follow from the node's equilibrium shown beside them, and a schematic of the
// members) and `TSForcesS` for simple joints (shears, their ratio for BS 5950, the
// structural-integrity tie force). A force that is not a number is refused in its
// edit; derived forces are shown in edits the user cannot type into and are never
// stored.
//
// What the form calls, for each page: `Load()` after the working joint was loaded
// (every show of the form), and `PageShow()` when the page becomes the shown one
// (the pages also do it themselves when they are shown). Whether forces are given is
// column FLAG_FORCE, written by each page's own check box.
#pragma once

#include "forcerules.h"
#include "input_components_support.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QTabWidget;
class TCheckBoxQon;
class TRadioGroupQon;
class TRealEditQon;
struct TInputContext;

/// The schematic of the members at the node with the symbols of their forces.
class TForceDiagramBox : public QWidget {
public:
    explicit TForceDiagramBox(QWidget* parent);
    void SetDiagram(int codCfg, double inclination);
    const TForceDiagram& Diagram() const { return diagram_; }
    QSize sizeHint() const override;

    static constexpr int kFullSize = 230;  //!< [px] the figure drawn at its own size
    static constexpr int kSmallest = 110;  //!< [px] the figure drawn scaled down

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TForceDiagram diagram_;
};

/// The edits of one load case.
struct TForceCaseEdits {
    QGroupBox* right = nullptr;   // beam 1
    QGroupBox* left = nullptr;    // beam 2
    QGroupBox* top = nullptr;     // column above the node
    QGroupBox* bottom = nullptr;  // column below the node (derived)
    TRealEditQon *Mb1 = nullptr, *Vb1 = nullptr, *Nb1 = nullptr;
    TRealEditQon *Mb2 = nullptr, *Vb2 = nullptr, *Nb2 = nullptr;
    TRealEditQon *Mc2 = nullptr, *Vc2 = nullptr, *Nc2 = nullptr;
    TRealEditQon *Mc1 = nullptr, *Vc1 = nullptr, *Nc1 = nullptr;
    TForceDiagramBox* diagram = nullptr;

    TForceValues Values() const;
    void Show(const TForceValues& values);
};

/// `TabSheetForces`: forces of moment joints.
class TForcesMomentPage : public TInputPage {
public:
    TForcesMomentPage(TInputContext& context, QWidget* parent = nullptr);

    void Load();
    void PageShow();
    void RetranslateUi();

    TCheckBoxQon* ChkBoxForces;
    TRadioGroupQon* RGrpForces;
    QTabWidget* PageCtrlForces;
    QWidget* TabSheetMpos;
    QWidget* TabSheetMneg;
    QLabel* LbAlpha;
    TForceCaseEdits Pos, Neg;

private:
    void ChkBoxForcesClick();
    void ForceEnabled();
    void RGrpForcesClick();
    void EdForcesValueChanged();
    void showCaseTabs();
    void PageShown() override { PageShow(); }
};

/// `TSForcesS`: forces of simple joints.
class TForcesSimplePage : public TInputPage {
public:
    TForcesSimplePage(TInputContext& context, QWidget* parent = nullptr);

    void Load();
    void PageShow();
    void RetranslateUi();

    TCheckBoxQon* ChkBoxForcesSimple;
    QGroupBox* GBoxForces;
    QLabel* LbVSdSimple;
    TRealEditQon* EdVSdSimple;
    QLabel* LbVSdSimpleUnit;
    QWidget* PanDoubleSided;
    QLabel* LbV1SdSimple;
    TRealEditQon* EdV1SdSimple;
    QLabel* LbV1SdSimpleUnit;
    QLabel* LbAlphaBS;
    QLabel* LbAlphaBS1;
    TRealEditQon* AlphaBS;
    QLabel* LbAlphaBS2;
    QGroupBox* GBoxStructuralIntegrity;
    TCheckBoxQon* ChkBoxStrucIntegr;
    QLabel* LbTieForce;
    TRealEditQon* EdTieForce;
    QLabel* LbTieForceUnit;

private:
    void ChkBoxForcesClick();
    void ChkBoxStrucIntegrClick();
    void alphaUpdate();
    void PageShown() override { PageShow(); }
};

// The joint input form: the modal window in which the user edits one joint of the
// open project, its type, members, connection, components, welds and forces, with a
// live drawing of the joint beside the pages. It edits the working joint, loaded from
// the current record of the project's joint table; the table stays in edit mode on
// that record while the form is open, and the data-aware controls write their columns
// straight into it.
//
// The main window shows the form with `Load()` followed by `exec()`. Closing it is the
// calculation road's business: `Commit()` writes the working joint into the record,
// `Cancel()` discards every change of the record and reloads the joint.
#pragma once

#include "dbbind.h"
#include "inputcontext.h"
#include "jointkindrules.h"

#include "model/storeguard.h"
#include "model/table.h"
#include "ui/letters.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QWidget;
class TCheckBoxQon;
class TComboBoxQon;
class TDrawView;
class TForcesMomentPage;
class TForcesSimplePage;
class TFrameCleat;
class TFrameMember;
class TFrameNotch;
class TFramePlate;
class TJointComponent;
class TJointData;
class TMember;
class TRadioGroupQon;
class TRealEditQon;
class TSheetBackingPlate;
class TSheetHaunch;
class TSheetStiffener;
class TSheetWebPlate;
class TSheetWelds;
class TTable;
class TWinPlace;

/// Program-wide values of the input form, read by the calculation road and the
/// drawing window.
extern int InputCloseMode;          //!< 0 cancel, 1 close, 2 calculate
extern int SavedDrawSlot;           //!< the drawing slot of the window underneath
extern bool AskOnComponentSwitch;   //!< component switches ask keep-or-redefine

/// The working joint: the one the input form edits.
TJointData& WorkingJoint();

class TFrmInput1 : public QDialog {
public:
    /// The form edits `joint`, loaded from the current record of `table`.
    TFrmInput1(TJointData& joint, TTable& table, QWidget* parent = nullptr);
    ~TFrmInput1() override;

    /// Shows the current record: captions on the first call, drawing slots, hooks of
    /// the working joint, the joint read from the record, every page set for it. Redraws
    /// are held back meanwhile. False, with a message, when the record cannot be read.
    bool Load();
    /// Writes the working joint into the current record and posts it with the columns
    /// the controls wrote, only over the record as the form read it: where another
    /// program or window changed or deleted it since, the user is asked first
    /// (`AskStoreOverChanges`). False, with the record left in edit mode, when the user
    /// keeps editing, or with a message when the table refuses.
    bool Commit();
    /// Discards every change of the record since `Load` and reads the joint again.
    void Cancel();
    /// Sets to 0 what the form hides for the joint's kind (`DropHiddenValues` of the
    /// kind rules) and shows the result; run before the joint is committed.
    void DropHiddenValues();
    /// Unhooks the working joint and gives the drawing slot back.
    void Unhook();
    /// The columns the form writes from its own controls when the joint is committed:
    /// the interaction procedure, a component switch the joint cannot have stored as
    /// off, the fin plate's code.
    void WriteFormColumns(TTable& record) const;
    /// The joint holds changes of the engineer's: committing it now would store other
    /// values than committing it right after it was shown (what showing its pages sets
    /// up does not count). False while the record is not being edited.
    bool HoldsChanges();
    /// Asks whether the joint's changes are to be discarded (Discard / Keep editing);
    /// true to discard them.
    bool ConfirmDiscard() const;

    void RedrawJoint();
    void UpdateJointSummary();
    void JointChanged();
    void MemberChanged(TJointComponent* sender);
    void NotchChanged();

    /// Asked whenever the form is to close: by `BtnCalc`, `BtnClose` and `BtnCancel`
    /// (which set `InputCloseMode` to 2, 1 and 0 first), by Escape (as `BtnCancel`) and by
    /// the window's own close command (which keeps the mode). False keeps the form open.
    /// Without a query the form commits (modes 1 and 2) or cancels (mode 0) itself; a
    /// joint without changes is not committed by a close (mode 1). Before a cancel of a
    /// joint that holds changes the engineer is asked, and keeping them keeps the form
    /// open (mode 1 again).
    std::function<bool()> CloseQuery;

    TInputContext& Context() { return context_; }
    TDbBinding& Binding() { return binding_; }
    /// Repaints of the form's drawing since it was created, and the repaints asked for.
    int PaintCount() const { return paintCount_; }
    int RepaintRequests() const { return repaintRequests_; }

    // Controls (named as the rest of the program refers to them).
    QWidget* Panel1 = nullptr;
    QPushButton *BtnCalc = nullptr, *BtnClose = nullptr, *BtnCancel = nullptr,
                *BtnCheckData = nullptr, *BtnCheckAllData = nullptr, *BtnHelp = nullptr;
    QWidget* PanLeft = nullptr;
    QTabWidget* PageCtrl = nullptr;
    QWidget *TabSheetGeneral = nullptr, *TabSheetMembers = nullptr,
            *TabSheetConnection = nullptr, *TabSheetComponents = nullptr,
            *TabSheetForces = nullptr, *TSForcesS = nullptr;
    QTabWidget* PgCtrlComp = nullptr;
    QWidget *SheetEndPlate = nullptr, *SheetFinPlate = nullptr, *SheetWelds = nullptr,
            *SheetHaunch = nullptr, *SheetStiffener = nullptr, *SheetWebPlate = nullptr,
            *SheetBackingPlate = nullptr, *SheetCleat1 = nullptr, *SheetCleat2 = nullptr,
            *SheetNotch = nullptr;
    QWidget* PanRight = nullptr;
    QWidget* PanRightTop = nullptr;
    QGroupBox* GBoxJoint = nullptr;
    QLabel *LbCfg1 = nullptr, *LbType1 = nullptr, *LbB1 = nullptr, *LbC1 = nullptr;
    QLabel *LbCfg2 = nullptr, *LBType2 = nullptr, *LbB2 = nullptr, *LbC2 = nullptr;
    QWidget* PanDraw = nullptr;
    TDrawView* PBoxDraw = nullptr;   //!< slot 1, flat view kinds
    QWidget* PV3DBox = nullptr;      //!< slot 1, the 3D view kinds
    QStatusBar* StatusBar = nullptr;
    TWinPlace* WinPlaceInput1 = nullptr;

    // General page.
    QGroupBox* GBoxFrame = nullptr;
    TCheckBoxQon* ChBoxCorr = nullptr;
    TRadioGroupQon* RGrpBrace = nullptr;
    QGroupBox* GBoxFraming = nullptr;
    QRadioButton *RBtnSimple = nullptr, *RBtnMoment = nullptr;
    QGroupBox* GBoxDesignProc = nullptr;
    TComboBoxQon* CBoxDesignProc = nullptr;
    TCheckBoxQon* ChkBoxAlternativeTStub = nullptr;
    QGroupBox* GBoxConfig = nullptr;
    TComboBoxQon* CoBoxConfig = nullptr;
    QRadioButton *RBtnStrongAxis = nullptr, *RBtnWeakAxis = nullptr;
    QLabel *LbEc = nullptr, *LbEc1 = nullptr, *LbUnitEc = nullptr;
    QLineEdit* EditEc = nullptr;
    QLabel *LbNoteCfg = nullptr, *LbNoteCfg1 = nullptr;
    QLabel* LbEcGreyed = nullptr;  //!< why the position is greyed
    QGroupBox* GBoxBS_Beta = nullptr;
    QLabel *LbBS_Beta = nullptr, *LbBS_Beta1 = nullptr, *LbBS_Beta2 = nullptr;
    TRealEditQon* EdBeta_BS = nullptr;
    TCheckBoxQon* ChkBoxCompareToTest = nullptr;
    QRadioButton *RBtnLowN = nullptr, *RBtnAllN = nullptr;

    // Members page.
    QGroupBox* GBoxMembers = nullptr;
    QLabel *LbBeam = nullptr, *LbColumn = nullptr, *LbSectionType = nullptr, *LbSize = nullptr,
           *LbMaterial = nullptr;
    TComboBoxQon *CBoxSection1 = nullptr, *CBoxSection2 = nullptr, *CBoxSize1 = nullptr,
                 *CBoxSize2 = nullptr, *CBoxMat1 = nullptr, *CBoxMat2 = nullptr;
    QPushButton *BtnUserMember1 = nullptr, *BtnUserMember2 = nullptr, *BtnUserMat1 = nullptr,
                *BtnUserMat2 = nullptr;
    QLabel *LbNoteGradeBeam = nullptr, *LbNoteGradeBeam1 = nullptr, *LbNoteGradeColumn = nullptr,
           *LbNoteGradeColumn1 = nullptr;
    QGroupBox* GBoxStiffClass = nullptr;
    QLineEdit* EditLb = nullptr;
    QGroupBox* GBoxInclin = nullptr;
    TRealEditQon* EdAlpha_b_deg = nullptr;
    QGroupBox* GBoxCrossSection = nullptr;
    QTabBar* TabCtrlCrossSection = nullptr;
    TFrameMember* FrameMember1 = nullptr;
    QWidget* PV3DBoxMember = nullptr;  //!< the member frame's drawing: slot 6

    // Connection page.
    QGroupBox* GBoxConnectionType = nullptr;
    TComboBoxQon* CoBoxConnec = nullptr;
    QLabel *LbGap = nullptr, *LbG = nullptr, *LbUnitGap = nullptr;
    QLineEdit* EditGap = nullptr;
    QGroupBox* GBoxCompMoment = nullptr;
    TCheckBoxQon *ChBoxSt = nullptr, *ChBoxWp = nullptr, *ChBoxBp = nullptr;
    QGroupBox* GBoxAddCompMoment = nullptr;
    TCheckBoxQon* ChBoxHb = nullptr;
    QGroupBox* GBoxCompSimple = nullptr;
    TCheckBoxQon* ChkBoxNotchedBeam = nullptr;

    // What the component sheets and the force pages hold.
    TFramePlate *FrameEndPlate = nullptr, *FrameFinPlate = nullptr;
    TFrameCleat *FrameCleat1 = nullptr, *FrameCleat2 = nullptr;
    TFrameNotch* FrameNotch1 = nullptr;
    TSheetWelds* PageWelds = nullptr;
    TSheetHaunch* PageHaunch = nullptr;
    TSheetStiffener* PageStiffener = nullptr;
    TSheetWebPlate* PageWebPlate = nullptr;
    TSheetBackingPlate* PageBackingPlate = nullptr;
    TForcesMomentPage* PageForcesMoment = nullptr;
    TForcesSimplePage* PageForcesSimple = nullptr;

    // Handlers the controls call (public so that the road and the tests reach them).
    void FramingClick(int framing);
    void CoBoxConfigChange(int index);
    void CoBoxConnecChange(int index);
    void RBtnStrongAxisClick();
    void TabCtrlMemberSectionChange();
    void SectionChange(TComboBoxQon* series, TComboBoxQon* sizes, TMember& member);
    void SizeChange(bool beam);
    void MaterialChange(bool beam);
    void BtnUserMemberClick(bool beam);
    void BtnUserMatClick(bool beam);
    /// `TabSheetComponentsShow`: the welds follow the connection, the drawing
    /// highlights the shown sub-page.
    void TabSheetComponentsShow();

private:
    void createControls();
    QWidget* createGeneralPage();
    QWidget* createMembersPage();
    QWidget* createConnectionPage();
    void bindColumns();
    void applyLanguage();
    void bindDrawSlots();
    void hookJoint();
    void readFormColumns();
    void showKind(const TJointKindRules& rules);
    void fillConfigList();
    void fillConnectionList();
    void showMember(bool beam);
    void fillMaterials(bool beam);
    void componentSwitched(TCheckBoxQon* box);
    /// Asks before a change of kind drops components; true to go on.
    bool confirmKindChange(const TJointKind& next);
    void setStatusHint(QWidget* control);
    void pageShown(int index);
    /// The reasons of the greyed controls of the form's own pages for the joint shown.
    void showGreyedReasons(const TJointKind& kind);
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    QWidget* createDrawing(QWidget* parent);
    void createComponentSheets();
    QWidget* wrapSheet(QWidget* sheet, QWidget* content, bool scrolled);
    void componentSheetChanged(int index);
    void attachFrames();
    void loadPages();
    /// The joint as shown now becomes the one that holds no changes.
    void takeUnchanged();
    /// What a commit would store now, the values the form hides dropped.
    TTable::TBuffer storedImage();
    /// Runs a page's set-up: a joint that held no changes before still holds none.
    void pageLook(const std::function<void()>& setUp);
    /// The status line emptied, every page scrolled to its top, no cell of a grid chosen.
    void showFromTheTop();

    TJointData& joint_;
    TTable& table_;
    TInputContext context_;
    TDbBinding binding_;
    bool shownOnce_ = false;
    /// The fields' letters, given again once the change in hand is done: a joint of
    /// another kind shows other fields, another language other captions.
    TLetterKeeper* letters_ = nullptr;
    void letterLater() { letters_->Due(); }
    bool hooked_ = false;
    int memberGuard_ = 0;   // MemberChanged is running
    int paintCount_ = 0;
    int repaintRequests_ = 0;
    QWidget* shownSheet_ = nullptr;  // the sub-page of PgCtrlComp shown last
    int loadedConnection_ = 0;       // the connection the joint had when it was loaded
    int gradeCode_ = 0;              // the design code whose grades the lists offer
    std::optional<TTable::TBuffer> unchanged_;  // what a commit would have stored when shown
    TRecordAsRead read_;  // the record as the form read it: stored over only as it was read
    int lookDepth_ = 0;                         // page set-ups running
};

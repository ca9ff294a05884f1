#include "inputroad.h"

#include "shell/input/frminput1.h"
#include "calcio/windows/frmprotocol.h"
#include "calcio/recordrules.h"
#include "shell/checks/rundatacheck.h"
#include "ui/winplace.h"

#include "model/checkreport.h"
#include "calcio/datfile.h"
#include "drawing/drawslots.h"
#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "model/project.h"
#include "model/redrawswitch.h"
#include "calcio/resultreader.h"
#include "calcio/resultstate.h"
#include "calcio/runcalculation.h"
#include "model/table.h"
#include "model/userpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <exception>
#include <utility>

int LastCheckResult = 0;

TInputRoad::TInputRoad(TFrmInput1& form, TTable& table, TJointData& working,
                       TJointData& current, TInputRoadWindow window)
    : form_(form), table_(table), working_(working), current_(current), window_(std::move(window))
{
    ShowProtocol = [this](int level) { ShowProtocolWindow(level, &form_); };
    resultsAtOpen_ = ResultsAvailable;
    viewAtOpen_ = MomentView;
    try {
        // Another program may have written the record since the table last moved.
        if (table_.Active() && table_.State() == TTableState::Browse)
            table_.Refresh();
        opened_.Take(table_);
        read_.Take(table_);
    } catch (const EDatabaseError& error) {
        ShowPlainMessage(error.what());
    }
}

bool TInputRoad::CloseQuery()
{
    DrawingEnabled = false;
    try {
        if (InputCloseMode == 0)
            return cancel();
        // The project's file as it stands now: put back from a copy, or given its design
        // code meanwhile, it counts at once, as the refusal below advises.
        Project().ReadAgainIfChanged();
        // Calculate stores the joint first: nothing of it is stored, nor calculated, while
        // the project's design code, on which the grades it may have depend, cannot be read.
        if (InputCloseMode == 2) {
            if (const std::string problem = DesignCodeProblem(Project()); !problem.empty()) {
                ShowFixedMessage(problem, TMsgDlgType::mtError);
                return stayOpen();
            }
        }
        // Close stores nothing either, and says so where the form holds changes: asked,
        // the form closes and the joint stays as it is stored, or the form stays open on
        // what it holds. Closed without a change, nothing was to be stored.
        if (InputCloseMode == 1 && !DesignCodeProblem(Project()).empty()) {
            flushEdits();
            if (form_.HoldsChanges()) {
                const int answer = LangMessageDlg(ApplicationTitle, DesignCodeProblem(Project(), "NotStoredNoCode"),
                                                  TMsgDlgType::mtWarning, Buttons({mbYes, mbNo}), 0,
                                                  ProgramLanguageFilePath());
                if (answer != mrYes)
                    return stayOpen();
                cancel();
                ViewSettings[SavedDrawSlot] = ViewSettings[CurrentDrawSlot];
                return true;
            }
        }
        if (!commit())
            return stayOpen();
        if (InputCloseMode == 2 && !calculate())
            return stayOpen();
    } catch (const std::exception& error) {
        // Whatever failed on the way, the form stays open on what it holds.
        ShowPlainMessage(error.what());
        return stayOpen();
    }
    // The window underneath keeps the zoom, pan and rotation set in the form.
    ViewSettings[SavedDrawSlot] = ViewSettings[CurrentDrawSlot];
    AskOnComponentSwitch = false;
    return true;
}

bool TInputRoad::cancel()
{
    AskOnComponentSwitch = false;
    try {
        if (table_.Active()) {
            table_.Edit();
            table_.Cancel();
            // Cancel gives back the joint as the form opened on it, also when the form
            // committed it meanwhile for a calculation that was refused.
            const bool restored = committed_ && putBackOpened();
            committed_ = false;
            LoadJointFromTable(table_, current_);
            // The joint stored is the one calculated: its results are shown as before the
            // form opened.
            if (restored && resultsAtOpen_)
                showResultsAgain();
        }
    } catch (const EDatabaseError& error) {
        // The form closes all the same: the record was not changed.
        ShowPlainMessage(error.what());
    }
    // The working joint keeps its edits until the next show reads the record again.
    if (window_.SetPanelBoxes)
        window_.SetPanelBoxes();
    return true;
}

void TInputRoad::flushEdits()
{
    // What is being typed in the control with the focus is taken as on leaving it.
    if (QWidget* focus = QApplication::focusWidget(); focus && form_.isAncestorOf(focus))
        focus->clearFocus();
    // The size edits take their text into the joint when they are left changed.
    static const char* const sizeEdits[] = {
        "EditDs",  "EditTs",   "EditLs",   "EditBs",  "EditAs",  "EditTbp",
        "EditHbp", "EditBbp",  "EditE1bp", "EditE2bp", "EditTwp", "EditBwp",
        "EditHwp", "EditHhb",  "EditLhb",  "EditTwhb", "EditTfhb", "EditBhb"};
    for (const char* name : sizeEdits)
        if (auto* edit = form_.findChild<QLineEdit*>(QString::fromLatin1(name)); edit && edit->isModified())
            emit edit->editingFinished();
    if (form_.EditEc && form_.EditEc->isModified())
        emit form_.EditEc->editingFinished();
    // Then every other plain edit changed and not yet left (the lists' own edits aside).
    for (QLineEdit* edit : form_.findChildren<QLineEdit*>())
        if (edit->isModified() && !qobject_cast<QComboBox*>(edit->parentWidget()))
            emit edit->editingFinished();
}

bool TInputRoad::commit()
{
    if (table_.Active() && table_.State() == TTableState::Browse)
        table_.Edit();
    flushEdits();
    const bool unchanged = InputCloseMode == 1 && table_.Active() && !form_.HoldsChanges();
    bool restored = false;
    if (unchanged) {
        // Closed without an edit: the record stays as it was stored, byte for byte; what
        // the form set up for its pages (derived values, defaults) is not written.
        table_.Cancel();
        // A change posted for a refused calculation and then typed back: the record goes
        // back to what the form opened on, which is what the form holds again.
        if (committed_) {
            restored = putBackOpened();
            committed_ = false;
        }
    } else {
        // What the form greys out for the joint is not stored and not calculated.
        form_.DropHiddenValues();
        // Over a record another program changed or deleted meanwhile only when the user
        // chooses it; else the form stays open on what it holds.
        if (!SaveJointOverRead(table_, working_, read_, AskStoreOverChanges,
                               [this](TTable& record) { form_.WriteFormColumns(record); }))
            return false;
        committed_ = true;
    }
    LoadJointFromTable(table_, current_);
    // Results are of the joint as it was calculated: a joint closed unchanged keeps them
    // (a change committed earlier for a refused calculation cleared them: they come back
    // with the record).
    if (unchanged) {
        if (restored && resultsAtOpen_)
            showResultsAgain();
        return true;
    }
    ResultsAvailable = false;
    if (window_.ReleaseResultView)
        window_.ReleaseResultView();
    return true;
}

// The record as the form opened on it, put back after a change posted for a refused
// calculation; not over what another program or window stored since: that stays, and
// is said.
bool TInputRoad::putBackOpened()
{
    const TStoreConflict meanwhile = read_.Changes(table_, table_.CopyBuffer());
    if (meanwhile.Any()) {
        ShowFixedMessage(LangFormat("JointStore", "NotPutBack", {working_.Joint_Nam}), TMsgDlgType::mtWarning);
        return false;
    }
    opened_.Restore(table_);
    read_.Take(table_);
    return true;
}

bool TInputRoad::calculate()
{
    CurveKind = kCurveBiLinear;
    InterfaceFileName = "Input.dat";
    LastCheckResult =
        RunDataCheck(Project(), current_, "all", /*interactive=*/false, FormCheckInputs(table_, current_));
    if (LastCheckResult != 1 && LastCheckResult != 5)
        return false;  // the check window said why
    // From here on the folder's files are this joint's (or none). Those of the joint as
    // the form opened on it are kept until the form closes: a calculation refused and
    // then discarded gives them back.
    if (resultsAtOpen_ && !filesReplaced_)
        keptFiles_.Take(WorkDir);
    filesReplaced_ = true;
    // A data file that was not written is never calculated: an older one would give
    // results that are not this joint's.
    if (!WriteInterfaceFileReported(table_, current_))
        return false;
    // A calculation refused before it began (a file of the working folder that is no
    // file of the program's) said why in a message of its own; a failed one, in the
    // protocol.
    const std::optional<bool> calculated = RunCalculationReported(current_);
    ResultsAvailable = calculated.value_or(false);
    if (!ResultsAvailable) {
        if (calculated)
            ShowProtocol(1);
        return false;
    }
    if (current_.Framing == 2) {
        // A joint of no known sign opens no view of its own.
        const int sign = current_.MomentSign;
        if (sign >= 1 && sign <= 4 && window_.SelectResultView)
            window_.SelectResultView(ResultViewOfMomentSign(sign));
    } else {
        ReadFailureMode(current_);
    }
    return true;
}

void TInputRoad::showResultsAgain()
{
    if (filesReplaced_) {
        // The results of the joint stored could not be put back: said, with the cause,
        // so that the user calculates it again (what stands is a refused calculation's).
        if (std::string problem; !keptFiles_.Restore(&problem)) {
            if (!problem.empty())
                ShowFixedMessage(problem + "\r\n" + LangText("JointStore", "ResultsNotBack"),
                                 TMsgDlgType::mtWarning);
            return;
        }
        filesReplaced_ = false;
        keptFiles_.Clear();
    }
    ResultsAvailable = true;
    if (current_.Framing == 2 && window_.SelectResultView)
        window_.SelectResultView(viewAtOpen_);
}

bool TInputRoad::stayOpen()
{
    // The joint stays committed as far as it got; the form goes on editing its record.
    try {
        if (table_.Active() && table_.State() == TTableState::Browse)
            table_.Edit();
    } catch (const EDatabaseError& error) {
        ShowPlainMessage(error.what());
    }
    DrawingEnabled = true;
    InputCloseMode = 1;
    return false;
}

void TInputRoad::FormClose()
{
    form_.Unhook();
    form_.WinPlaceInput1->IniFileName = SettingsFilePath();
    form_.WinPlaceInput1->SavePlacement();
    CurrentDrawSlot = SavedDrawSlot;
    HighlightedComponent = 0;
    DrawingEnabled = true;
    if (window_.RefreshMainWindow)
        window_.RefreshMainWindow();
}

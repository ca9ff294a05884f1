// The way out of the joint input form and the first half of a calculation.
//
// Cancelling discards every change of the joint's record since the form was shown and
// reloads the project's current joint from it; a record committed meanwhile (for a
// calculation that the check or the library refused) is put back as it was when the
// form opened, and the results shown then come back: their files are still those of
// the joint stored, or, where a calculation began meanwhile and was refused, the files
// kept when it began are put back. Closing writes the
// working joint into the record, posts it, reloads the current joint and clears the
// results shown; a close with nothing changed leaves the record and the results as
// they were, also where a change posted for a refused calculation was typed back (the
// record is then put back as the form opened on it).
// A store over a record that another program or window changed or deleted since the
// form read it is asked first, and leaves the form open when refused; a change posted
// for a refused calculation is not put back over such a change either.
// Calculating closes as above, then checks the current joint, writes its data file,
// runs its calculation library and hands the results to the main window; a check that
// stops or a calculation that fails keeps the form open on the committed joint.
#pragma once

#include "calcio/keptresults.h"
#include "model/recordsnapshot.h"
#include "model/storeguard.h"

#include <functional>

class TFrmInput1;
class TJointData;
class TTable;

/// The result of the input check of the last calculate request.
extern int LastCheckResult;

/// What the road asks of the main window.
struct TInputRoadWindow {
    std::function<void()> SetPanelBoxes;
    /// No result view any more: the M–N chart disposed and the three result buttons up.
    std::function<void()> ReleaseResultView;
    /// Shows result view `view` (0 positive moment, 1 negative moment, 2 interaction)
    /// with its button held down.
    std::function<void(int view)> SelectResultView;
    std::function<void()> RefreshMainWindow;
};

class TInputRoad {
public:
    /// The form edits `working`, bound to the current record of `table`; `current` is
    /// the project's current joint, reloaded from that record.
    TInputRoad(TFrmInput1& form, TTable& table, TJointData& working, TJointData& current,
               TInputRoadWindow window);

    /// The form's close query, by `InputCloseMode`: true lets the form close.
    bool CloseQuery();
    /// After any allowed close: the working joint unhooked, the placement saved, the
    /// drawing slot given back, the main window refreshed.
    void FormClose();

    /// Shows the protocol of a failed calculation at `level`; the protocol window by
    /// default.
    std::function<void(int level)> ShowProtocol;

private:
    bool cancel();
    bool commit();
    bool putBackOpened();
    void flushEdits();
    bool calculate();
    bool stayOpen();
    /// The results of the joint as the form opened on it shown again, their files put
    /// back where a calculation began since; nothing where they are gone.
    void showResultsAgain();

    TFrmInput1& form_;
    TTable& table_;
    TJointData& working_;
    TJointData& current_;
    TInputRoadWindow window_;
    TRecordSnapshot opened_;  // the record as the form opened on it
    TRecordAsRead read_;      // the record as the file held it when last read or stored
    bool committed_ = false;  // the record was posted since
    bool resultsAtOpen_ = false;  // the joint's results were shown when the form opened
    int viewAtOpen_ = 0;          // in this result view
    bool filesReplaced_ = false;  // a calculation began writing its files since
    TKeptResults keptFiles_;      // the files of the results shown at opening, from then
};

// What the check window shows after a check, decided from the findings alone: whether
// it opens at all, at which output level, and which way out it offers.
#pragma once

struct TCheckWindowPlan {
    bool Show = false;         //!< shown modally (otherwise the check returns 1 at once)
    int OutputLevel = -1;      //!< 2 errors, 3 warnings, -1 nothing found (3 once shown)
    bool CloseButton = false;  //!< `BtnClose`: stop (3)
    bool IgnoreErrorsButton = false;  //!< `BtnIgnoreDev`: go on despite errors (5)
    bool BottomPanel = false;  //!< `PanBottom`: the notes, Cancel (2) and Ignore (5)
};

/// A check that the user asked for shows the window always, with Close only; a check
/// before a calculation shows it only for findings: with errors Close only (and, in
/// development or research mode, "Ignore errors"), with warnings only the notes and
/// the choice between Cancel and Ignore.
TCheckWindowPlan PlanCheckWindow(int errors, int warnings, bool interactive,
                                 bool developmentMode);

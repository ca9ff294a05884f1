/*
 * Turns a check's error and warning counts into a TCheckWindowPlan for the check window.
 */
#include "chkdataplan.h"

TCheckWindowPlan PlanCheckWindow(int errors, int warnings, bool interactive,
                                 bool developmentMode)
{
    TCheckWindowPlan plan;
    if (errors > 0)
        plan.OutputLevel = 2;
    // Warnings override errors, so 1 error and 1 warning give level 3; Show is true for any
    // finding or a request.
    if (warnings > 0)
        plan.OutputLevel = 3;
    if (interactive || errors > 0) {
        plan.CloseButton = true;
        plan.IgnoreErrorsButton = developmentMode && !interactive;
    } else {
        plan.BottomPanel = true;
    }
    plan.Show = interactive || plan.OutputLevel >= 2;
    return plan;
}

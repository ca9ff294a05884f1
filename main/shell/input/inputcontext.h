// What the joint input form hands to each of its pages: the working joint, the joint
// table it is bound to, the project's design code, and the form's redraw and re-enable
// callbacks. The pages keep a reference to one context owned by the form.
#pragma once

#include <functional>

class TJointData;
class TTable;

struct TInputContext {
    TJointData* joint = nullptr;      // the working joint
    TTable* jointTable = nullptr;     // the project's joint table, in edit mode on the joint's record
    int designCode = 1;               // the project's design code
    std::function<void()> redraw;     // redraws the form's drawings (RedrawJoint)
    std::function<void()> refreshPages; // re-applies the enable rules of every page
    /// Runs a page's set-up when it is shown: what that does to the joint is no change
    /// of the engineer's (the form's `HoldsChanges` does not count it).
    std::function<void(const std::function<void()>& setUp)> showPage;
};

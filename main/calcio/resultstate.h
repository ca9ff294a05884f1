// What the result display shows, program-wide: whether the current joint has results,
// which view of them (positive or negative moment, moment-axial interaction), which
// moment-rotation curve, the colours of the curves, and the joints the readers and
// windows work on. The main window's result buttons, the input form's calculate
// command and the curve windows set these; the readers, the result box, the curve
// diagram and the chart read them.
#pragma once

#include <QColor>

#include <functional>

class QObject;
class TJointData;
class TTable;

/// The current joint has results of its last calculation.
extern bool ResultsAvailable;

/// Result views.
enum : int { kPositiveMoment = 0, kNegativeMoment = 1, kInteraction = 2 };
/// 0 positive moment, 1 negative moment, 2 moment-axial interaction.
extern int MomentView;

/// Curve kinds: 1 and 2 follow the design procedure; 3 bi-linear, 4 tri-linear,
/// 5 non-linear curve; 0 none (drawn as 3).
enum : int { kCurveNone = 0, kCurveBiLinear = 3, kCurveTriLinear = 4, kCurveNonLinear = 5 };
extern int CurveKind;

/// The curves the curves window's View menu marks (and the main window's curve
/// buttons mirror); marked independently. The bi-linear curve is marked at start.
struct TCurveChoice {
    bool BiLinear = true;
    bool TriLinear = false;
    bool NonLinear = false;
};
extern TCurveChoice CurveChoice;

/// The main window's multiple-curve view: several curves at once, without their
/// classification boundary lines.
extern bool MultipleCurveView;

/// Colours of the three moment-rotation curves, shared by the curve windows.
extern QColor BiLinearColour;
extern QColor TriLinearColour;
extern QColor NonLinearColour;
/// Green, blue and red: set whenever curves are read for display.
void SetDefaultCurveColours();

/// The curve kind that a moment view shows for a joint of design procedure
/// `designProc`: 1 or 2 follow the procedure, otherwise the first marked curve
/// (bi-linear, tri-linear, non-linear), 0 when none is marked.
int CurveKindFor(int designProc, const TCurveChoice& choice);

/// The joints and table the result readers and windows work on: the project's current
/// joint (shown, and receiving the optimised weld throats), the working joint (its
/// test-curve flag and ID) and the joint table whose current record is the current
/// joint. Bound by the main window; null pointers mean "none".
struct TResultSource {
    TJointData* CurrentJoint = nullptr;
    const TJointData* WorkingJoint = nullptr;
    TTable* JointTable = nullptr;
    bool ResearchMode = false;  //!< research mode: test curves compared
};
TResultSource& ResultSource();

/// Every view of the current joint follows it through one notice. Whoever changes the
/// current joint, sets or clears its results, or reads the result files for another
/// purpose than the view chosen calls `CurrentJointChanged`; each view registered with
/// `FollowCurrentJoint` then shows the current joint and its results, or nothing.
/// `follow` runs until `owner` is destroyed; the views run in the order they were
/// registered, and a notice given while they run is handed on after them.
void FollowCurrentJoint(QObject* owner, std::function<void()> follow);
void CurrentJointChanged();

/*
 * Holds the program-wide result display state as globals, plus a lazily created result source and
 * a list of views that follow the current joint. `CurrentJointChanged` runs every live follower
 * over a copy of the list. A call made while followers run is turned into another round instead of
 * running nested.
 */
#include "resultstate.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <utility>

bool ResultsAvailable = false;
int MomentView = kPositiveMoment;
int CurveKind = kCurveNone;
TCurveChoice CurveChoice;
bool MultipleCurveView = false;

QColor BiLinearColour(0, 128, 0);
QColor TriLinearColour(0, 0, 255);
QColor NonLinearColour(255, 0, 0);

void SetDefaultCurveColours()
{
    BiLinearColour = QColor(0, 128, 0);
    TriLinearColour = QColor(0, 0, 255);
    NonLinearColour = QColor(255, 0, 0);
}

int CurveKindFor(int designProc, const TCurveChoice& choice)
{
    // Design procedures 1 and 2 return their own number as the curve kind. Otherwise the first
    // marked curve wins: with tri-linear and non-linear marked, the result is 4.
    if (designProc == 1 || designProc == 2)
        return designProc;
    if (choice.BiLinear)
        return kCurveBiLinear;
    if (choice.TriLinear)
        return kCurveTriLinear;
    if (choice.NonLinear)
        return kCurveNonLinear;
    return kCurveNone;
}

TResultSource& ResultSource()
{
    static TResultSource source;
    return source;
}

namespace {

struct TFollower {
    QPointer<QObject> owner;
    std::function<void()> follow;
};

std::map<int, TFollower>& followers()
{
    static std::map<int, TFollower> list;
    return list;
}

}  // namespace

void FollowCurrentJoint(QObject* owner, std::function<void()> follow)
{
    static int next = 0;
    const int id = ++next;
    followers()[id] = {owner, std::move(follow)};
    // The entry is erased when the owner is destroyed. The loop below still checks the `QPointer`,
    // since a copy may outlive the erase.
    QObject::connect(owner, &QObject::destroyed, [id] { followers().erase(id); });
}

void CurrentJointChanged()
{
    static bool running = false;
    static bool again = false;
    // A nested notice only asks for one more round.
    if (running) {
        again = true;
        return;
    }
    running = true;
    int rounds = 0;
    // At most three rounds run: the first, plus up to two repeats. A notice given during the third
    // round is dropped.
    do {
        again = false;
        // A view may open or close others while it follows: run over a copy.
        const auto list = followers();
        for (const auto& [id, f] : list)
            if (f.owner && f.follow)
                f.follow();
        // A view that gives a notice on every notice cannot keep the others running.
    } while (again && ++rounds < 3);
    running = false;
}

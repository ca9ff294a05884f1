/*
 * Holds plain functions over the joint's codes and values that the force pages call instead of
 * deciding in the widgets. They choose which member groups appear and which take typing, move one
 * load case's forces between the joint and the page, map the load-case choice to a moment sign,
 * and give the simple joint's shear ratio and tie force. ForceDiagram builds the drawing as plain
 * lines and arcs, reusing ForceGroupsShown so the figure has the same members as the page. The
 * painter only replays those lists.
 */
#include "forcerules.h"

#include "model/jointdata.h"
#include "common/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// ---------------------------------------------------------------------------------
// Moment joints.

TForceGroups ForceGroupsShown(int codCfg)
{
    // For example, codCfg 3 gives beam 1 and the column below, and 5 gives the two beams only. A
    // code outside 1-5 gives no group.
    TForceGroups groups;
    groups.beam1 = codCfg >= 1 && codCfg <= 5;
    groups.beam2 = codCfg == 2 || codCfg == 4 || codCfg == 5;
    groups.columnTop = codCfg == 1 || codCfg == 2;
    groups.columnBottom = codCfg >= 1 && codCfg <= 4;
    return groups;
}

TForceEnabling ForceEnabling(bool forcesKnown, int codCfg)
{
    // An entered group is enabled and coloured exactly when the forces are known. A derived group
    // is neither, whatever forcesKnown is.
    const TForceEditState entered{forcesKnown, forcesKnown};
    const TForceEditState derived{false, false};
    TForceEnabling enabling;
    enabling.beam1 = entered;
    enabling.columnTop = entered;
    // A splice continues beam 1: its beam 2 follows from the node and is only shown.
    enabling.beam2 = codCfg == 5 ? derived : entered;
    enabling.columnBottom = derived;
    return enabling;
}

TForceValues ShownForces(const TJointData& joint, bool negative)
{
    TForceValues v;
    if (!negative) {
        v.Mb1 = joint.Mb1, v.Vb1 = joint.Vb1, v.Nb1 = joint.Nb1;
        v.Mc2 = joint.Mc2, v.Vc2 = joint.Vc2, v.Nc2 = joint.Nc2;
        // Beam 2 and the column below are read through getters, so the page shows what the joint
        // returns for them rather than a plain field.
        v.Mb2 = joint.GetMb2(), v.Vb2 = joint.GetVb2(), v.Nb2 = joint.GetNb2();
        v.Mc1 = joint.GetMc1(), v.Vc1 = joint.GetVc1(), v.Nc1 = joint.GetNc1();
    } else {
        v.Mb1 = joint.Mb1neg, v.Vb1 = joint.Vb1neg, v.Nb1 = joint.Nb1neg;
        v.Mc2 = joint.Mc2neg, v.Vc2 = joint.Vc2neg, v.Nc2 = joint.Nc2neg;
        v.Mb2 = joint.GetMb2neg(), v.Vb2 = joint.GetVb2neg(), v.Nb2 = joint.GetNb2neg();
        v.Mc1 = joint.GetMc1neg(), v.Vc1 = joint.GetVc1neg(), v.Nc1 = joint.GetNc1neg();
    }
    return v;
}

void StoreForces(TJointData& joint, bool negative, const TForceValues& v)
{
    // Only beam 1, beam 2 and the column above are written; Mc1, Vc1 and Nc1 of the values are
    // ignored.
    if (!negative) {
        joint.Mb1 = v.Mb1, joint.Vb1 = v.Vb1, joint.Nb1 = v.Nb1;
        joint.SetMb2(v.Mb2);
        joint.SetVb2(v.Vb2);
        joint.SetNb2(v.Nb2);
        joint.Mc2 = v.Mc2, joint.Vc2 = v.Vc2, joint.Nc2 = v.Nc2;
    } else {
        joint.Mb1neg = v.Mb1, joint.Vb1neg = v.Vb1, joint.Nb1neg = v.Nb1;
        joint.SetMb2neg(v.Mb2);
        joint.SetVb2neg(v.Vb2);
        joint.SetNb2neg(v.Nb2);
        joint.Mc2neg = v.Mc2, joint.Vc2neg = v.Vc2, joint.Nc2neg = v.Nc2;
    }
}

// Item 0 maps to sign 1, item 1 to sign 2 and item 2 to sign 3; for example, item 1 returns
// {false, 2}. A refusal returns currentSign so the caller can set the group back.
TLoadCaseChoice ChooseLoadCase(int framing, int codConn, int itemIndex, int currentSign)
{
    // A welded moment joint is calculated for one moment sign at a time.
    if (framing == 2 && codConn == 1 && itemIndex == 2)
        return {true, currentSign};
    return {false, itemIndex + 1};
}

// ChooseLoadCase never produces sign 4, but here sign 4 shows both cases, as 3 does.
bool PositiveCaseShown(int momentSign)
{
    return momentSign == 1 || momentSign == 3 || momentSign == 4;
}

bool NegativeCaseShown(int momentSign)
{
    return momentSign >= 2 && momentSign <= 4;
}

bool InclinationNoteShown(double inclination)
{
    return inclination > kDiagramMaxInclination;
}

namespace {

constexpr double kNodeX = 190, kNodeY = 150;
constexpr double kBeamArm = 35, kColumnArm = 35;
// Symbols along a member, from its end at the node [pixels].
constexpr double kNormalAt = 48, kNormalLength = 2 * 15;
constexpr double kShearAt = 43, kShearAcross = 22, kShearLength = 2 * 22;
// Works out to 30 + 48 - 15 = 63 pixels from the member's end.
constexpr double kMomentAt = 2 * 15 + 48 - 30 / 2, kMomentRadius = 30;
constexpr double kHead = 10, kMomentHead = 5;
constexpr double kHeadAngle = std::numbers::pi / 6;

const QColor kMemberColour = Qt::black;
const QColor kNormalColour = Qt::red;
const QColor kShearColour = QColor(0, 128, 0);
const QColor kMomentColour = Qt::blue;

QPointF rotated(QPointF v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return {c * v.x() - s * v.y(), s * v.x() + c * v.y()};
}

/// Angle of a screen vector as QPainter counts it: counter-clockwise, y upwards.
double painterDeg(QPointF v)
{
    // y is negated because screen y grows downwards; for example, the upward vector (0, -1) gives
    // 90.
    return std::atan2(-v.y(), v.x()) * 180.0 / std::numbers::pi;
}

void addHead(TForceDiagram& d, QPointF tip, QPointF back, double length, const QColor& colour)
{
    // Draws two strokes turned plus and minus 30 degrees from back, forming a V with its point at
    // tip.
    for (double turn : {kHeadAngle, -kHeadAngle})
        d.lines.push_back({QLineF(tip, tip + length * rotated(back, turn)), colour, 2});
}

void addArrow(TForceDiagram& d, QPointF from, QPointF to, const QColor& colour)
{
    d.lines.push_back({QLineF(from, to), colour, 2});
    QLineF shaft(to, from);
    // A unit vector from the tip towards the tail, so the head opens back along the shaft.
    const QPointF back = (from - to) / shaft.length();
    addHead(d, to, back, kHead, colour);
}

/// The symbols of one member that leaves `origin` in direction `u` (a unit vector).
void addSymbols(TForceDiagram& d, QPointF origin, QPointF u)
{
    // The normal arrow runs along the member from 48 to 78 pixels out. The shear arrow crosses the
    // member 43 pixels out, from 22 on side p to 22 on side -p.
    const QPointF p(-u.y(), u.x());  // across the member
    addArrow(d, origin + kNormalAt * u, origin + (kNormalAt + kNormalLength) * u, kNormalColour);
    const QPointF shearAt = origin + kShearAt * u;
    addArrow(d, shearAt + kShearAcross * p, shearAt + (kShearAcross - kShearLength) * p,
             kShearColour);
    // Half a circle from the side p round the far side of the member to the side -p.
    const QPointF centre = QPointF(kNodeX, kNodeY) + kMomentAt * u;
    // Because p is u turned a quarter turn, turn comes out as 90 once it is wrapped into (-180,
    // 180]. For example, u = (1, 0) gives p = (0, 1), start -90, turn 90 and span 180.
    const double start = painterDeg(p);
    double turn = painterDeg(u) - start;
    while (turn > 180)
        turn -= 360;
    while (turn <= -180)
        turn += 360;
    const double span = turn > 0 ? 180.0 : -180.0;
    d.arcs.push_back({centre, kMomentRadius, start, span, kMomentColour});
    // At its end the arc runs back towards the node, along -u: the V opens along u.
    addHead(d, centre - kMomentRadius * p, u, kMomentHead, kMomentColour);
}

}  // namespace

QPointF ForceDiagramCentre()
{
    return QPointF(kNodeX, kNodeY);
}

TForceDiagram ForceDiagram(int codCfg, double inclination)
{
    TForceDiagram d;
    // The angle is capped at pi/5, about 0.628 rad. For inclination 0.3, dx = round(35 cos 0.3) =
    // round(33.44) = 33 and dy = round(10.34) = 10. The node is then drawn at (190, 160) and beam
    // 1 runs up to (223, 150).
    const double a = std::min(kDiagramMaxInclination, inclination);
    d.beamAngle = a;
    const double dx = zub::RoundHalfEven(std::cos(a) * kBeamArm);
    const double dy = zub::RoundHalfEven(std::sin(a) * kBeamArm);
    const QPointF top(kNodeX, kNodeY);
    // The beams start at the node, which sits dy lower, while both column arms start at (190,
    // 150).
    d.node = QPointF(kNodeX, kNodeY + dy);

    struct Member {
        QPointF from, to;
    };
    std::vector<Member> members;
    const TForceGroups groups = ForceGroupsShown(codCfg);
    if (groups.beam1)
        members.push_back({d.node, QPointF(kNodeX + dx, kNodeY)});
    if (groups.beam2)
        members.push_back({d.node, QPointF(kNodeX - dx, kNodeY)});
    if (groups.columnTop)
        members.push_back({top, QPointF(kNodeX, kNodeY - kColumnArm)});
    if (groups.columnBottom)
        members.push_back({top, QPointF(kNodeX, kNodeY + kColumnArm)});

    // All members are pushed first, with width 6, so every arrow comes after them in the list.
    for (const Member& m : members)
        d.lines.push_back({QLineF(m.from, m.to), kMemberColour, 6});
    for (const Member& m : members) {
        const QLineF line(m.from, m.to);
        addSymbols(d, m.from, (m.to - m.from) / line.length());
    }
    return d;
}

// ---------------------------------------------------------------------------------
// Simple joints.

double AlphaFromShears(double VSd, double V1Sd)
{
    // For example, VSd 200 and V1Sd 50 give 0.25. VSd 0 gives 1 instead of dividing by zero.
    return VSd != 0.0 ? V1Sd / VSd : 1.0;
}

double ShearFromAlpha(double VSd, double alpha)
{
    return VSd != 0.0 ? VSd * alpha : 0.0;
}

double TieForce(double value)
{
    // For example, 60 becomes 75, while a larger value is kept.
    return std::max(value, kMinTieForce);
}

bool DoubleSidedShown(int codCfg)
{
    return codCfg == 2 || codCfg == 4 || codCfg == 7;
}

TSimpleForceEnabling SimpleForceEnabling(bool forcesKnown, int designCode, bool structuralIntegrity)
{
    TSimpleForceEnabling e;
    // The shears and alpha never take input together. The tie force follows only the integrity
    // flag, whatever the design code.
    e.shears = forcesKnown;
    e.alpha = !forcesKnown;
    e.alphaShown = designCode == 3;
    e.integrityShown = designCode == 3;
    e.tieForce = structuralIntegrity;
    return e;
}

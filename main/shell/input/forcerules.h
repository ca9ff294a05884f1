// What the force pages of the joint input form decide, kept apart from the widgets:
// which force groups a configuration shows, which edits take input and which show
// forces derived from the node's equilibrium, the load-case choice, the simple joint's
// shear ratio and tie force, and the schematic force diagram.
// Forces in kN, moments in kNm, angles in radians.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>

#include <vector>

class TJointData;

// ---------------------------------------------------------------------------------
// Moment joints.

/// The force groups of one load case: beam 1 (right), beam 2 (left), the column above
/// the node (top) and the column below it (bottom).
struct TForceGroups {
    bool beam1 = false, beam2 = false, columnTop = false, columnBottom = false;
    friend bool operator==(const TForceGroups&, const TForceGroups&) = default;
};

/// The groups a configuration shows: beam 1 for 1-5, beam 2 for 2, 4 and 5 (the
/// splice), the column above for 1 and 2, the column below for 1-4.
TForceGroups ForceGroupsShown(int codCfg);

/// One group of edits: whether the user types into it, and whether it shows the
/// entry colour (else the colour of a control that is not entered).
struct TForceEditState {
    bool enabled = false;
    bool entryColour = false;
    friend bool operator==(const TForceEditState&, const TForceEditState&) = default;
};

struct TForceEnabling {
    TForceEditState beam1, beam2, columnTop, columnBottom;
};

/// Beam 1 and the column above take input when the forces are known; the column below
/// is always derived; beam 2 is derived for a splice (configuration 5) and entered
/// otherwise.
TForceEnabling ForceEnabling(bool forcesKnown, int codCfg);

/// The twelve forces of one load case as the page shows them.
struct TForceValues {
    double Mb1 = 0, Vb1 = 0, Nb1 = 0;
    double Mb2 = 0, Vb2 = 0, Nb2 = 0;
    double Mc2 = 0, Vc2 = 0, Nc2 = 0;
    double Mc1 = 0, Vc1 = 0, Nc1 = 0;
};

/// What the page shows of a load case: beam 1 and the column above as stored, beam 2
/// and the column below through the joint's getters (derived where the configuration
/// derives them).
TForceValues ShownForces(const TJointData& joint, bool negative);

/// Takes the entered forces of a load case into the joint: beam 1 and the column
/// above as they are, beam 2 through its setters (which keep a splice's derived
/// values out). The column below is never stored.
void StoreForces(TJointData& joint, bool negative, const TForceValues& values);

/// The outcome of choosing an entry of the load-case group (0 positive moment,
/// 1 negative, 2 both).
struct TLoadCaseChoice {
    bool refused = false;  //!< the choice is not possible; the group goes back
    int momentSign = 0;    //!< the moment sign after the choice
};

/// Both moment signs are refused for a welded moment joint (connection 1).
TLoadCaseChoice ChooseLoadCase(int framing, int codConn, int itemIndex, int currentSign);

/// The positive load case is edited for moment signs 1, 3 and 4, the negative for 2-4.
bool PositiveCaseShown(int momentSign);
bool NegativeCaseShown(int momentSign);

/// Beam inclinations steeper than this are drawn at it, and the page says so.
inline constexpr double kDiagramMaxInclination = 3.14159265358979323846 / 5.0;
bool InclinationNoteShown(double inclination);

/// The schematic of the members at the node and the symbols of their forces, in the
/// pixels of a paint box: node at (190, 150), members 35 long.
struct TForceDiagram {
    struct Line {
        QLineF line;
        QColor colour;
        int width = 1;
    };
    struct Arc {
        QPointF centre;
        double radius = 0;
        double startDeg = 0;  //!< counter-clockwise from the x axis, as QPainter
        double spanDeg = 0;
        QColor colour;
    };
    QPointF node;
    double nodeRadius = 6;
    std::vector<Line> lines;  //!< members first, then the arrows
    std::vector<Arc> arcs;
    double beamAngle = 0;     //!< the angle the beams are drawn at [rad]
};

TForceDiagram ForceDiagram(int codCfg, double inclination);
/// The point the figure is laid out about (the column's middle at the node) [pixels].
QPointF ForceDiagramCentre();

// ---------------------------------------------------------------------------------
// Simple joints.

/// alpha = V1Sd / VSd, 1 when VSd is 0.
double AlphaFromShears(double VSd, double V1Sd);
/// V1Sd = alpha VSd, 0 when VSd is 0.
double ShearFromAlpha(double VSd, double alpha);

/// The structural-integrity tie force is at least 75 kN.
inline constexpr double kMinTieForce = 75.0;
double TieForce(double value);

/// The second shear and the ratio are shown for double-sided joints (2, 4, 7).
bool DoubleSidedShown(int codCfg);

struct TSimpleForceEnabling {
    bool shears = false;     //!< VSd and V1Sd are entered
    bool alpha = false;      //!< alpha is entered (the shears are not given)
    bool alphaShown = false; //!< alpha is a BS 5950 value
    bool tieForce = false;
    bool integrityShown = false;
};

TSimpleForceEnabling SimpleForceEnabling(bool forcesKnown, int designCode, bool structuralIntegrity);

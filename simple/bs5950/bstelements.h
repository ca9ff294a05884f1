// The BS 5950-1 view of one simple joint: materials with the design strengths of their
// grade and thickness, the two members with their notch state, and the connection
// element (end plate, double web cleat or fin plate) with the derived geometry of its
// bolt groups. Everything is in N, mm and N/mm² except the joint's forces, which stay in
// kN as the user gave them.
//
// The elements are plain data built once per joint calculation; the checks read them and
// never change them (the supported member's Gap is the one value a connection sets).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simple/variables.h"

namespace simple {

/// Design strength p_y [N/mm²] of a grade (275 or 355) for a part of thickness t [mm];
/// 0 above 150 mm, -999 for a grade without a table.
double DesignStrength(int grade, double t);

/// Grade number of a steel grade text: 275 for "S 275", 355 for "S 355", else 0.
/// Blanks around the text do not count.
int SteelGrade(std::string_view name);

/// Shear strength p_s [N/mm²] of a bolt grade: "4.6" 160, "8.8" 375, "10.9" 400, else -1000.
/// Blanks around the text do not count.
double BoltShearStrength(std::string_view grade);

/// Bearing strength p_bb [N/mm²] of the bolt itself, by its grade: "4.6" 460, "8.8" 1000,
/// "10.9" 1300, else -1000. Blanks around the text do not count.
double BoltBearingStrength(std::string_view grade);

/// Steel of one part, with the strengths of its grade and thickness.
class TBStMaterial {
public:
    TBStMaterial() = default;
    /// `name` the grade text ("S 275"), `t` the thickness that picks the strength band [mm].
    TBStMaterial(std::string_view name, double t);
    TBStMaterial(const TMetalRec& rec, double t) : TBStMaterial(rec.Caption, t) {}

    std::string Name;      //!< grade text as given
    int Grade = 0;         //!< 275, 355, or 0 for a grade without strengths
    double py = -999.0;    //!< p_y, design strength [N/mm²]
    double Us = -999.0;    //!< U_s, minimum tensile strength [N/mm²]
    double UsRed = -799.2; //!< U_s / 1.25 [N/mm²]
    double pbs = -999.0;   //!< p_bs, bearing strength of connected parts [N/mm²]
};

/// Notch at the end of the supported beam (and at its opposite end).
class TBStNotch {
public:
    std::string Name;
    int NotchType = 0;  //!< 0 none, 1/2 top, 3/4 both flanges, 5/6 bottom
    double l = 0.0;     //!< length of the notch at the joint end [mm]
    double h = 0.0;     //!< depth of the notch; one depth serves both flanges [mm]
    double r = 0.0;     //!< notch radius [mm]
    double l_Op = 0.0;  //!< length of the notch at the opposite end [mm]
    double h_Op = 0.0;  //!< depth of the notch at the opposite end [mm]
    double r_Op = 0.0;  //!< radius of the notch at the opposite end [mm]
};

/// An I or H member: supported beam or supporting member.
class TBStMember {
public:
    std::string Caption;  //!< section designation
    std::string Section;  //!< its section in the data file
    int ProfileType = 0;  //!< 1 rolled, 2 welded
    int Series = 0;       //!< 1 "UB", 2 "UC", 0 other
    double b1 = 0.0;      //!< top flange width [mm]
    double t1 = 0.0;      //!< top flange thickness [mm]
    double a1 = 0.0;      //!< throat of the top web weld (welded) [mm]
    double r = 0.0;       //!< root radius [mm]
    double h = 0.0;       //!< depth [mm]
    double tw = 0.0;      //!< web thickness [mm]
    double b2 = 0.0;      //!< bottom flange width [mm]
    double t2 = 0.0;      //!< bottom flange thickness [mm]
    double a2 = 0.0;      //!< throat of the bottom web weld [mm]
    double r2 = 0.0;      //!< second root radius [mm]
    double Gap = 0.0;     //!< t_1, supporting face to the end of the supported beam [mm]
    TBStMaterial Mat1;    //!< top flange
    TBStMaterial Matw;    //!< web
    TBStMaterial Mat2;    //!< bottom flange
    std::unique_ptr<TBStNotch> Notch;  //!< none when not notched
    bool NotNotched = false;
    bool SingleNotched = false;
    bool DoubleNotched = false;
    bool NotchedTop = false;
    bool NotchedBottom = false;
    int ResLTB = 0;       //!< 1 restrained against lateral-torsional buckling
    double Lb = 0.0;      //!< effective length for lateral-torsional buckling [mm]

    /// Series from the caption, materials by the thickness rule of the profile type,
    /// notch flags from the notch (none: not notched). Call after the dimensions are set.
    void Complete(std::string_view mat1, std::string_view matw, std::string_view mat2,
                  std::unique_ptr<TBStNotch> notch);
};

/// One plate (end plate, fin plate) or one cleat leg with its bolts.
class TBStPlateWithBoltGroup {
public:
    bool SingleLine = false;  //!< one vertical line of bolts
    double d = 0.0;           //!< bolt diameter [mm]
    double ps = 0.0;          //!< p_s, bolt shear strength [N/mm²]
    double pbb = 0.0;         //!< p_bb, bearing strength of the bolt itself [N/mm²]
    double As = 0.0;          //!< A_s, bolt stress area [mm²]
    double a = 0.0;           //!< heel or supporting face to the first bolt line [mm]
    double e2 = 0.0;          //!< edge distance beyond the last bolt line [mm]
    double gb = 0.0;          //!< g_b, spacing of two bolt lines, 0 for one [mm]
    int n1 = 0;               //!< bolt rows
    int n2 = 0;               //!< vertical bolt lines
    std::string BoltGrade;    //!< bolt grade text ("8.8")
    std::string BoltName;     //!< bolt caption, a blank, grade
    double e = 0.0;           //!< vertical position of the plate or cleat [mm]
    double et = 0.0;          //!< e_t, beam top (or notch) to the first row [mm]
    double eb = 0.0;          //!< e_b, last row to the beam bottom (or notch) [mm]
    double e3 = 0.0;          //!< e_3, first bolt line to the beam end [mm]
    double xN = 0.0;          //!< x_N, bolt lines to the end of the notch [mm]
    double b = 0.0;           //!< width of the plate or leg [mm]
    double l = 0.0;           //!< length of the plate or cleat [mm]
    double x = 0.0;           //!< g_b / 2 [mm]
    double y = 0.0;           //!< group centroid to the farthest row [mm]
    double Ibg = 0.0;         //!< I_bg, sum of r² about the group centroid [mm²]
    double Zbg = 0.0;         //!< Z_bg = I_bg / y [mm]; 0 for one row (no lever arm)
    double yc = 0.0;          //!< mean depth of the rows below the first [mm]
    double yb = 0.0;          //!< h_p - y_c [mm]
    double e1t = 0.0;         //!< plate top edge to the first row [mm]
    double e1b = 0.0;         //!< last row to the plate bottom edge [mm]
    std::vector<double> Pitches;  //!< n1 entries: 0, then the pitch below each row [mm]
    double hp = 0.0;          //!< h_p, first to last row [mm]
    bool Symmetric = false;
    bool EqualPitch = false;

    /// Bolt data of the group: caption and grade texts, diameter [mm], stress area [mm²].
    void SetBolts(std::string_view caption, std::string_view grade, double dBolt,
                  double Asb);
    /// Bolt lines of a plate from its horizontal list p2 (n2 + 1 entries).
    void SetPlateLines(const std::vector<double>& p2, int lines);
};

/// Bolt-row geometry from the vertical list v (edge, pitches, edge) of n rows; needs
/// SingleLine and gb set. Throws std::out_of_range for a list shorter than n + 1 or
/// for no row at all.
void SetBoltRows(TBStPlateWithBoltGroup& group, const std::vector<double>& v, int n);

/// P_s = p_s A_s, shear capacity of one bolt in one plane [N].
double ShearCapacity(const TBStPlateWithBoltGroup& group);
/// D, hole diameter: d + 2 up to M24, d + 3 above [mm].
double HoleDiameter(const TBStPlateWithBoltGroup& group);

/// A pair of web cleats.
class TBStCleat {
public:
    std::string Caption;
    double t = 0.0;  //!< cleat thickness [mm]
    double r = 0.0;  //!< radius between the legs [mm]
    double l = 0.0;  //!< cleat length [mm]
    double e = 0.0;  //!< vertical position (from leg 1) [mm]
    double g = 0.0;  //!< cross-centres of the bolt lines in the supporting member [mm]
    TBStPlateWithBoltGroup Leg1;  //!< leg on the supported beam
    TBStPlateWithBoltGroup Leg2;  //!< leg on the supporting member
    TBStMaterial Mat;
};

/// A fin plate welded to the supporting member.
class TBStFinPlate {
public:
    std::string Caption;
    double t = 0.0;   //!< plate thickness [mm]
    double h = 0.0;   //!< plate depth [mm]
    double e = 0.0;   //!< vertical position [mm]
    double b = 0.0;   //!< plate width [mm]
    double aw = 0.0;  //!< weld throat [mm]
    double s = 0.0;   //!< fillet leg, a_w / 0.7 to 0.1 mm [mm]
    TBStPlateWithBoltGroup BoltGroup;
    TBStMaterial Mat;
};

/// An end (header) plate welded to the supported beam's web.
class TBStEndPlate {
public:
    std::string Caption;
    double t = 0.0;   //!< plate thickness [mm]
    double h = 0.0;   //!< plate depth [mm]
    double e = 0.0;   //!< vertical position [mm]
    double b = 0.0;   //!< plate width [mm]
    double g = 0.0;   //!< gauge of the bolt lines [mm]
    double aw = 0.0;  //!< weld throat [mm]
    double s = 0.0;   //!< fillet leg [mm]
    double lw = 0.0;  //!< weld length on the beam web [mm]
    double pw = 0.0;  //!< p_w, design strength of the fillet weld [N/mm²]
    int ElClass = 0;  //!< electrode class
    TBStPlateWithBoltGroup BoltGroup;
    TBStMaterial Mat;
};

/// Fillet leg s of a throat a_w: a_w / 0.7 to the nearest 0.1 mm.
double FilletLeg(double aw);

/// Weld strength p_w of an end plate's fillet weld: the given strength for electrode
/// class 0, else by the lower of the two steel grades (275: 220; 355: 220 for class 35,
/// 250 for classes 42 and 50); 0 for any other combination.
double EndPlateWeldStrength(int elClass, double pwGiven, int plateGrade, int webGrade);

/// Geometry of a fin plate's bolt group on the supported beam S; `plate` holds the
/// end-plate form already (lines, rows, e, l); `h` the plate depth, `width` its width,
/// `xConn` the connection's x co-ordinate. Sets S.Gap.
void PlaceFinPlateGroup(TBStPlateWithBoltGroup& plate, TBStMember& S, double width,
                        double xConn);

/// Geometry of the cleat leg on the supported beam S (rows and lines already set);
/// sets S.Gap.
void PlaceSupportedLeg(TBStPlateWithBoltGroup& leg, TBStMember& S, double cleatLength,
                       double xConn);

/// A member from its record (profile, materials, notch).
void BuildMember(TBStMember& M, const TMemberRec& rec);
/// The bolt group of a plate record (end plate; the base of the fin plate's group).
/// Throws std::out_of_range when a list is shorter than its count.
void BuildPlateGroup(TBStPlateWithBoltGroup& G, const TPlateRec& plate);
/// The cleat leg on the supported beam S (sets S.Gap) or on the supporting member.
void BuildCleatLeg(TBStPlateWithBoltGroup& G, const TConnection& conn, TBStMember* S,
                   bool firstLeg);
std::unique_ptr<TBStCleat> BuildCleat(const TConnection& conn, TBStMember& supported);
std::unique_ptr<TBStFinPlate> BuildFinPlate(const TConnection& conn, TBStMember& supported);
std::unique_ptr<TBStEndPlate> BuildEndPlate(const TConnection& conn,
                                            const TBStMember& supported);

/// The whole joint as the BS 5950-1 checks see it.
class TBStJoint {
public:
    TBStJoint() = default;
    /// Built from the joint's record; the connection is the record's first one.
    /// Throws std::out_of_range when the record has no connection or a bolt list is
    /// shorter than its count.
    explicit TBStJoint(const TJoint& rec);

    TJoint Data;             //!< the joint's record as read
    int Kind = 0;            //!< 1 end plate, 2 double web cleats, 3 fin plate
    int Config = 0;          //!< 1 beam-beam flange ... 4 beam-column web
    bool DoubleSided = false;  //!< a beam on each side of the supporting member
    double eS = 0.0;         //!< vertical position of the supporting member [mm]
    TBStMember Supported;    //!< supported beam
    TBStMember Supporting;   //!< supporting member
    std::unique_ptr<TBStCleat> Cleat;
    std::unique_ptr<TBStFinPlate> FinPlate;
    std::unique_ptr<TBStEndPlate> EndPlate;
    bool IsForces = false;
    bool IsStructuralIntegrity = false;
    double VSd = 0.0;        //!< design shear force [kN]
    double F_Tie_Sd = 0.0;   //!< design tying force [kN]
    double Alpha_BS = 1.0;   //!< F'/F, shear on the adjacent side over this side
    double Beta_BS = 1.0;    //!< n'/n or l'/l, adjacent side over this side

    /// Texts of the output language that the checks' records quote for the supported
    /// side; looked up by the first check that loads that side, the same for every
    /// check of the joint.
    struct SideTexts {
        std::string NotDoubleNotched, SingleNotched, DoubleNotched, DoubleLine, SingleLine;
    };
    std::optional<SideTexts> SupportedTexts;
};

/// The first data error that leaves the joint without BS 5950-1 strengths, as a sentence
/// without its full stop: a steel grade other than S 275 and S 355, a part thicker than
/// the design strength table, a bolt grade without a shear strength. Empty when the
/// joint has every strength its checks need.
std::string JointDataError(const TBStJoint& J);

/// Why the joint's welds cannot hold it, naming the keys that give it and the throat
/// that clears it (common/weldrules.h); empty when they can.
std::string WeldRefusal(const TBStJoint& J);

/// Section modulus of the tee left when depth x is cut from M at its notched flange:
/// the top flange is left by a bottom notch, the bottom flange by any other [mm³].
double NotchedTeeModulus(const TBStMember& M, double x);
/// NotchedTeeModulus at the notch depth; -999 when M is not notched.
double NotchModulus(const TBStMember& M);
/// Radius of gyration about the minor axis from the flanges [mm].
double MinorRadius(const TBStMember& M);

}  // namespace simple

// Records and library-wide values of the simple-joint library.
//
// One data file's joints are held in plain records, filled by the data-file reader
// and read by the checks, the BS 5950-1 elements and the note writers. Lengths are in
// mm, areas in mm², strengths in N/mm², forces in the records in kN; the checks
// compute in N and mm.
//
// Every call rebuilds these values from its data file; the library is called one
// call at a time and keeps its state here.
#pragma once

#include "common/ini.h"

#include <array>
#include <string>
#include <vector>

namespace simple {

/// Steel grade of a part.
struct TMetalRec {
    std::string Caption;  //!< steel grade text
    double fy = 0.0;      //!< f_y, yield strength [N/mm²]
    double fu = 0.0;      //!< f_u, ultimate strength [N/mm²]
    std::string Section;  //!< its section in the interface file
};

/// Notch of the supported beam.
struct TNotchRec {
    std::string Caption;  //!< not filled by the reader
    std::string Section;  //!< its section in the interface file
    int NotchType = 0;    //!< 0 none, 1 upper, 2 upper with hole, 3 both, 4 both with hole,
                          //!< 5 lower, 6 lower with hole (1-4 cut the upper flange, 3-6 the lower)
    double l = 0.0;       //!< notch length [mm]
    double h = 0.0;       //!< notch height [mm]
    double r = 0.0;       //!< notch radius [mm]
    double l_Op = 0.0;    //!< notch length at the opposite end of the beam [mm]
    double h_Op = 0.0;    //!< notch height at the opposite end [mm]
    double r_Op = 0.0;    //!< notch radius at the opposite end [mm]

    bool cutsUpperFlange() const { return NotchType >= 1 && NotchType <= 4; }
    bool cutsLowerFlange() const { return NotchType >= 3 && NotchType <= 6; }
};

/// An I or H section.
struct TProfile {
    std::string Caption;  //!< section designation
    int ProfileType = 0;  //!< 1 rolled, 2 welded, 0 none
    double b1 = 0.0;      //!< b_1, upper flange width [mm]
    double t1 = 0.0;      //!< t_1, upper flange thickness [mm]
    double a1 = 0.0;      //!< a_1, throat of the upper web weld (welded sections) [mm]
    double r = 0.0;       //!< r, root radius (rolled sections) [mm]
    double h = 0.0;       //!< h, depth [mm]
    double tw = 0.0;      //!< t_w, web thickness [mm]
    double hw = 0.0;      //!< h_w, clear web depth, derived by the reader [mm]
    double b2 = 0.0;      //!< b_2, lower flange width [mm]
    double t2 = 0.0;      //!< t_2, lower flange thickness [mm]
    double a2 = 0.0;      //!< a_2, throat of the lower web weld [mm]
    double r2 = 0.0;      //!< r_2, second root radius, always equal to r [mm]
    int ResLTB = 0;       //!< 1 when restrained against lateral-torsional buckling
    double Lb = 100000.0; //!< L_b, length for lateral-torsional buckling [mm]
    double L = 100000.0;  //!< L, span [mm]
    TMetalRec Mat1;       //!< upper flange material
    TMetalRec Matw;       //!< web material
    TMetalRec Mat2;       //!< lower flange material
    TNotchRec Notch;      //!< notch (supported beam)
};

/// One member of the joint.
struct TMemberRec {
    std::string Name;  //!< its section in the interface file
    double x1 = 0.0, y1 = 0.0, z1 = 0.0;  //!< first end [mm]
    double x2 = 0.0, y2 = 0.0, z2 = 0.0;  //!< second end [mm]
    TProfile Profile;
};

/// One bolt set.
struct TBolts {
    std::string Caption;         //!< bolt designation
    std::string Section;         //!< its section in the interface file
    double Ab = 0.0;             //!< A_b, shank area [mm²]
    double Asb = 0.0;            //!< A_sb, stress area [mm²]
    double d0 = 0.0;             //!< d_0, hole diameter [mm]
    double d = 0.0;              //!< d, nominal diameter [mm]
    TMetalRec Mat;               //!< bolt grade
    bool ShearInThread = false;  //!< the shear planes lie in the threaded part
};

/// The weld of a plate.
struct TWelds {
    std::string Caption;
    std::string Section;   //!< its section in the interface file
    bool WeldType = true;  //!< true when the file's WeldType is 0 (its default)
    double aw = 0.0;       //!< a_w, throat thickness of the weld to the web [mm]
    double lw = 0.0;       //!< l_w, effective weld length, derived for plates [mm]
    int ElClass = 0;       //!< electrode classification
    double pw_BS = 0.0;    //!< p_w, design strength of the weld (BS 5950-1) [N/mm²]
};

/// Header or fin plate.
struct TPlateRec {
    std::string Caption;
    double h = 0.0;          //!< h_p, plate depth [mm]
    double b = 0.0;          //!< b_p, plate width [mm]
    double t = 0.0;          //!< t_p, plate thickness [mm]
    int n1 = 0;              //!< bolt rows (direction 1, along the load transfer)
    int n2 = 0;              //!< bolt columns (direction 2)
    std::vector<double> p1;  //!< n1 + 1 distances: edge, pitches, edge [mm]
    std::vector<double> p2;  //!< n2 + 1 distances across the columns [mm]
    TMetalRec Mat;
    TBolts Bolts;
    TWelds Welds;
    double e = 0.0;          //!< top of the beam's upper flange to top of the plate [mm]
    int Transposed = 0;      //!< 1 while the bolt-group geometry works on the turned plate
    /// The plate's own numbers of a group built from it (empty: the same numbers): entry
    /// i - 1 of RowNumbers is the plate's row of the group's row i, of ColumnNumbers the
    /// plate's column of its column j; for a turned group (Transposed) the group's rows
    /// are the plate's columns and its columns the plate's rows. A group read from the
    /// bottom up or turned thus still names its bolts as the plate does, rows from the
    /// top and columns from the first edge of the lists.
    std::vector<int> RowNumbers;
    std::vector<int> ColumnNumbers;
};

/// Pair of web cleats.
struct TCleatRec {
    std::string Caption;
    double t = 0.0;           //!< cleat thickness [mm]
    double r = 0.0;           //!< radius between the legs [mm]
    double l = 0.0;           //!< cleat length [mm]
    double e = 0.0;           //!< top of the beam's upper flange to top of the cleat [mm]
    double br2 = 0.0;         //!< width of the leg on the supported beam [mm]
    int nr1 = 0;              //!< bolt rows of that leg
    int nr2 = 0;              //!< bolt columns of that leg
    std::vector<double> pr1;  //!< nr1 + 1 distances [mm]
    std::vector<double> pr2;  //!< nr2 + 1 distances [mm]
    double bl2 = 0.0;         //!< width of the leg on the supporting member [mm]
    int nl1 = 0;              //!< bolt rows of that leg
    int nl2 = 0;              //!< bolt columns of that leg
    std::vector<double> pl1;  //!< nl1 + 1 distances [mm]
    std::vector<double> pl2;  //!< nl2 + 1 distances, in the reverse of the file's order [mm]
    TMetalRec Mat;
    TBolts Boltsr;            //!< bolts of the leg on the supported beam
    TBolts Boltsl;            //!< bolts of the leg on the supporting member
};

/// One connecting element.
struct TConnection {
    std::string Name;  //!< its section in the interface file
    std::string Key;   //!< its entry in the joint's section ("1")
    std::string Line;  //!< that entry as written ("Fin,1,40,0,-16.3")
    double x = 0.0;    //!< position relative to the supported beam [mm]
    double y = 0.0;    //!< [mm]
    double z = 0.0;    //!< offset of the centre from the beam's mid-depth, downwards [mm]
    int Kind = 0;      //!< 1 plate, 2 cleat
    TPlateRec Plate;   //!< filled when Kind is 1
    TCleatRec Cleat;   //!< filled when Kind is 2
};

/// Connection kinds of a simple joint.
enum : int { KindHeaderPlate = 1, KindDoubleCleat = 2, KindFinPlate = 3 };

/// One joint.
struct TJoint {
    std::string Caption;
    std::string Name;
    std::string Section;       //!< its section in the interface file
    std::string Key;           //!< its entry in [Joints] ("1")
    std::string Line;          //!< that entry as written ("Joint1,3,11")
    int Kind = 0;              //!< 1 header plate, 2 double web cleats, 3 fin plate
    int Config = 0;            //!< 1 BeamSBeamS, 2 BeamSBeamW, 3 BeamSColumnS, 4 BeamSColumnW
    bool DoubleSided = false;  //!< the configuration code was negative
    double e = 0.0;            //!< vertical position of the supporting member [mm]
    int IsForces = 0;          //!< 1 when a design shear force is given
    double VSd1 = 0.0;         //!< V_Sd, design shear force [kN]
    double Alpha_BS = 1.0;     //!< ratio of forces F'/F (BS 5950-1)
    double Beta_BS = 1.0;      //!< ratio of bolt rows n'/n or weld lengths l'/l (BS 5950-1)
    int IsStructuralIntegrity = 0;  //!< 1 when the tying check is asked for
    double F_Tie_Sd = 0.0;     //!< design tying force [kN]
    std::array<TMemberRec, 2> Members;  //!< 0 supporting member, 1 supported beam
    int ConnectionCount = 0;
    std::vector<TConnection> Connections;
    zub::IniFile* FirstResults = nullptr;  //!< the joint's first results while it is calculated; not owned
};

/// A governing result of the BS 5950-1 path.
struct RResFail {
    double Value = 0.0;  //!< resistance [N]
    std::string Key;     //!< the failure mode's key in the output-language file
};

using TJointArray = std::vector<TJoint>;

/// Design codes.
enum : int { CodeNone = 0, CodeEurocode3 = 1, CodeDIN18800 = 2, CodeBS5950 = 3 };

// Library-wide values.
extern std::string CurrentSection;  //!< INI section in use (reader, first results, note texts)
extern std::string BaseSection;     //!< kept while per-bolt sections are composed
extern std::string OutputLanguage;  //!< output-language code, default "uk"
extern std::string ScreenLanguage;  //!< program-language code of the caller, may be empty
extern int DesignCode;              //!< 1 Eurocode 3, 2 DIN 18800, 3 BS 5950-1, 0 other
extern std::string ProjectCaption, ProjectClient, ProjectEngineer, ProjectDate;
extern int CorrEnv;                 //!< 1 corrosive environment
extern TJointArray Joints;
extern int JointCount;
extern double GammaM0, GammaM1, GammaM2, GammaMb, GammaMw;  //!< Eurocode 3 partial factors
extern double GammaMDIN;            //!< DIN 18800 partial factor
extern double GoverningResistance;  //!< smallest resistance of the current joint [N]
extern std::string GoverningCheck;  //!< check that gave it
extern const zub::IniFile* OutputTexts;  //!< the output-language file while a joint is written
extern const zub::IniFile* ScreenTexts;  //!< the caller's program-language file, or none
extern std::string OkText, NokText;

/// The governing pair before the first check of a joint: nothing found yet.
inline constexpr double NoResistance = -1.0;

}  // namespace simple

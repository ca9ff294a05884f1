// The element list: a joint turned into a flat list of straight prisms (members,
// plates, bolts, welds, stiffeners, cleats, haunch), each a cross-section kind, a start
// point, an extrusion vector, a roll angle and up to nine dimensions. The 2D drawing
// projects it, the meshes give each element its outline, the 3D view renders it.
//
// Coordinates in mm in the joint's frame: x horizontal from the supporting member
// towards the supported beam, y upwards with 0 at the beam's mid-depth at the
// connection, z across the beam; the supporting member's axis is x = 0, z = 0. The
// second side of a two-sided joint repeats the first mirrored in x.
#pragma once

#include <array>
#include <string>

class TJointData;

/// One drawing element.
struct StBeschR {
    std::string Name;       //!< component caption, bolt name, or "Test" (welded-section welds)
    std::string Kind;       //!< "Beam", "Column", "IStum", "Notche", "Platt", "PSchr", ...
    int SectionKind = 0;    //!< members: 1 rolled I, 2 welded I, 3 RHS, 4 CHS
    std::array<double, 3> Origin{};  //!< start of the extrusion axis [mm]
    std::array<double, 3> Axis{};    //!< direction and length of the extrusion [mm]
    double Roll = 0.0;      //!< turn of the cross-section about the axis [degrees]
    /// 1 column, 2 beam, 3 plates, 4 bolts and welds, 5 highlighted, 6 haunch.
    int ColourClass = 0;
    std::array<double, 10> d{};  //!< dimensions d[1]..d[9] by kind [mm or rad]
    /// How the element shows in the elevation: 0 not drawn, 1 end-on, 2..4 from the
    /// side along silhouette group 0..2 of `OutlineCounts`.
    int ElevationCode = 0;
    int SectionCode = 0;    //!< the same for the section view
    /// Silhouettes written by the mesh builder: [g] the count of group g, [g + 3i] the
    /// outline index of its i-th point.
    std::array<int, 33> OutlineCounts{};
    /// 1 end-plate bolt, 2 and 3 flange-cleat bolts (beam leg, column leg), 4 and 5
    /// web-cleat bolts, 6 web-cleat angle, 7 flange-cleat angle, 8 fin-plate bolt.
    int PartCode = 0;
    int CleatPageShown = 0;  //!< cleat angles: the cleat's page is shown in the input form
    int Leg1Shown = 0;       //!< the first bolt group is shown in the cleat frame
    int Leg2Shown = 0;       //!< the same for the second

    double Length() const;
};

/// The name of the entry after the last element.
inline constexpr const char* ElementListEnd = "...........Ende";

class TElementList {
public:
    /// Elements before the terminator.
    static constexpr int MaxElements = 199;

    /// Element i, 1 <= i <= Count() (entry Count() + 1 is the terminator).
    const StBeschR& operator()(int i) const { return items_[i]; }
    StBeschR& operator()(int i) { return items_[i]; }
    int Count() const { return count_; }
    const StBeschR* begin() const { return items_.data() + 1; }
    const StBeschR* end() const { return items_.data() + 1 + count_; }

    /// Empties the list; the terminator follows at index 1.
    void ClearElements();
    /// A cleared element at the next index, or null when the list is full (the element
    /// is then dropped and `Dropped()` counts it).
    StBeschR* Add(const std::string& kind, const std::string& name);
    /// Elements dropped by the last build because the list was full.
    int Dropped() const { return dropped_; }

private:
    std::array<StBeschR, MaxElements + 2> items_{};
    int count_ = 0;
    int dropped_ = 0;
};

/// The drawing elements of the last joint drawn.
extern TElementList ElementList;

/// Fills `list` from the joint for the slot `ActiveDrawSlot` and sets
/// `ElementListJoint`. The joint is only read.
void BuildElementList(const TJointData& joint, TElementList& list);
/// The same into `ElementList`; a joint that needs more elements than the list holds
/// is drawn without the rest and reported once.
void BuildElementList(const TJointData& joint);

/// Drawn length of the supported beam in the active slot [mm].
double BeamLength(const TJointData& joint);
/// Drawn length of the supporting member in the active slot and, in `above`, its
/// extension above the beam's top [mm].
double ColumnLength(const TJointData& joint, double& above);

// A rectangular group of bolts on a plate or on one leg of an angle: the bolt size
// (from the Bolts library table), its grade, washers and options, the counts in two
// directions and per direction the list of edge distances and pitches.
#pragma once

#include "common/boltholes.h"
#include "jointcomponent.h"
#include "material.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TTable;

/// One bolt size with its options.
struct TBolt {
    std::string name;               //!< bolt size as listed in the Bolts table ("M20")
    double d = 0.0;                 //!< d, nominal diameter [mm]
    double d0 = 0.0;                //!< d_0, hole diameter = d + clearance [mm]
    double a = 0.0;                 //!< A, shank area [mm²]
    double As = 0.0;                //!< A_s, tensile stress area [mm²]
    double NutHeight = 0.0;         //!< m, nut height [mm]
    double HeadHeight = 0.0;        //!< k, head height [mm]
    double WidthAcrossCorners = 0.0;//!< e, width across corners [mm]
    double WasherDiameter = 0.0;    //!< washer outer diameter [mm]
    double WasherThickness = 0.0;   //!< washer thickness [mm]
    int Washers = 0;                //!< number of washers
    TMetal* grade = nullptr;        //!< the group's grade (material kind 1), owned by the group
    bool Prestressed = false;       //!< preloaded bolts
    bool ShearInThread = false;     //!< the shear plane passes through the thread
};

/// Looks the bolt's size up in the Bolts table (blanks removed, case kept). A size the
/// table does not hold is reported; the dimensions then keep their values. Nothing
/// happens for an empty name. True when found.
bool LookupBolt(TBolt& bolt);
/// The dimensions of `bolt` where they are not those of its size in the Bolts table (a
/// bolt another program described, with a nut or washers of another standard): the
/// stress area, hole and nominal diameter, nut height, width across corners, head
/// height, washer thickness and diameter [mm, mm²], joined by ";"; empty where they are
/// the table's (or the table has no such size).
std::string OwnBoltDimensions(const TBolt& bolt);
/// Gives `bolt` the dimensions of such a text; false, with nothing changed, for a text
/// that is not one.
bool SetOwnBoltDimensions(TBolt& bolt, std::string_view text);
/// The size of the Bolts table whose nominal diameter is d [mm] (within the 0.005 mm
/// that two decimals cannot tell apart); empty when the table is closed or has none.
std::string BoltSizeOfDiameter(double d);

/// The Eurocode's least spacing in the load direction [mm]: an end distance e1 of 1.2 d0
/// and a pitch p1 of 2.2 d0, d0 the hole; the moment library's reader takes the same
/// factors and the same rounding, so that a bound the finding asks clears both.
inline bool EndDistanceTooShort(double e1, double d0) { return zub::holes::shortOf(e1, zub::holes::kEdgeFactor * d0); }
inline bool PitchTooShort(double p1, double d0) { return zub::holes::shortOf(p1, zub::holes::kPitchFactor * d0); }

class TBoltData : public TJointComponent {
public:
    /// Bolts per direction: a spacing list holds 12 entries, the edge distance before
    /// the first bolt, n - 1 pitches and the edge distance after the last.
    static constexpr int MaxBolts = 11;

    /// kind 1 cleat leg, 2 fin plate, 3 end or header plate.
    explicit TBoltData(int kind = 3, bool side = false);

    int n1 = 0;                  //!< bolts in direction 1
    int n2 = 0;                  //!< bolts in direction 2
    double Extent1 = 0.0;        //!< dimension of the plate or leg in direction 1 [mm]
    double Extent2 = 0.0;        //!< dimension of the plate or leg in direction 2 [mm]
    bool Side = false;           //!< fin plate's group, or the beam leg of a cleat
    int Kind = 3;                //!< 1 cleat leg, 2 fin plate, 3 end or header plate
    TBolt Bolt;
    std::array<double, 12> p1{}; //!< edge distance, pitches, edge distance in direction 1 [mm]
    std::array<double, 12> p2{}; //!< the same in direction 2 [mm]
    bool AxesSwapped = false;    //!< direction 1 is that of the Eurocode end-distance rules
    bool ColumnsPaired = false;
    bool RowsPaired = false;
    bool RowsEditable = true;
    bool ColumnsEditable = true;
    bool ShownInFrame = false;   //!< the angle leg shown in the cleat frame; not stored
    int MinColumns = 1, MinRows = 1;
    int MaxColumns = MaxBolts, MaxRows = MaxBolts;
    /// The spacing list of direction 1 (index 0) and of direction 2 stands as it was read
    /// from the joint table: an editor shows it as it stands, and completes it from the
    /// extent only once its count, its extent or one of its entries changes.
    std::array<bool, 2> ListAsRead{};
    /// The editor's memory of what the engineer typed, not stored: per direction (index
    /// 0 direction 1) the entries of the spacing list typed in this session, each with
    /// the number of its typing (`Typings` then), 0 where not typed; an entry not typed
    /// was copied, taken from the record or derived, and gives way first, then the one
    /// typed longest ago.
    std::array<std::array<unsigned, 12>, 2> Typed{};
    /// Entries typed in this group so far: the number of the next typing less one.
    unsigned Typings = 0;
    /// Per direction, the extent the editor derived from the entries typed, as the
    /// owner's dimension was not given: it follows the entries until the dimension is
    /// given (any setting of the extent gives it).
    std::array<bool, 2> ExtentDerived{};
    /// Per direction, the owner's setter of the dimension behind the extent (a plate's
    /// height or width, a cleat's length), through which the editor gives the owner an
    /// extent it derived; empty where the dimension is not the owner's to set (an angle's
    /// leg, which its size fixes).
    std::array<std::function<void(double)>, 2> SetOwnerExtent;
    /// Per direction, the name of that dimension as the owner's field is captioned
    /// ("Height", "Width", "Length"), in the program language, for what the editor says
    /// of it; empty where the dimension is no field of the owner's (an angle's leg).
    std::array<std::function<std::string()>, 2> OwnerExtentName;

    /// The direction (1 or 2) that a grid of the editor shows: the horizontal grid shows
    /// direction 2 when the axes are swapped, else direction 1.
    int DirectionShown(int grid) const;
    /// The least count the grid's direction takes: its limit, at least 1.
    int LeastCount(int grid) const;
    /// Counts below their least become it, through the setters (a group of a component
    /// just switched on holds what its count boxes show).
    void RaiseCountsToLeast();

    void Assign(const TJointComponent& source) override;

    /// The extent of a direction, given: no longer one the editor derived.
    void SetExtent1(double value);
    void SetExtent2(double value);
    /// n1, kept within 0 .. MaxBolts.
    void SetRows(int value);
    /// n2, kept within 0 .. MaxBolts.
    void SetColumns(int value);

    /// Bolt columns carry the bolt suffix (bo1 .. bo6); count and pitch columns
    /// "n1" + infix + "_" + plate suffix, "p1" + ..., "n2" ..., "p2" ...
    void LoadFromTable(TTable& table, const std::string& plateSuffix,
                       const std::string& boltSuffix, const std::string& infix);
    void SaveToTable(TTable& table, const std::string& plateSuffix,
                     const std::string& boltSuffix, const std::string& infix) const;
    /// The bolt's size looked up; OnRedraw follows a successful look-up.
    bool LookupBolt();

    bool ReadInterface(const zub::IniFile& ini, const std::string& section) override;
    bool Check(TCheckData& data) override;
    /// The check, with the rules that need the group whole run when neither the group
    /// nor its owner's sheet (`ownerErrors`, its errors that are no other group's) has
    /// found its data incomplete (a rule broken leaves the others to judge): a cleat
    /// checks each leg whatever the other leg's faults. `Check` takes every such error of
    /// the sheet so far as the owner's.
    bool CheckGroup(TCheckData& data, int ownerErrors);
    /// The bolt's diameter, hole and stress area against what the libraries refuse
    /// (common/jointbounds.h), named with the bolt's size.
    void CheckBoltSizes(TCheckData& data) const;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;

    /// The grade (material kind 1) owned by this group.
    TMetal& Grade() { return *grade_; }
    const TMetal& Grade() const { return *grade_; }

private:
    std::unique_ptr<TMetal> grade_;
};

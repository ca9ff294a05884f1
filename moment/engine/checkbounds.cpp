// Every record the reader takes, under the condition it takes it, against the bound of
// its kind, and those the components need positive against 0 and the least value of
// their kind (a part of a real joint is not thinner, smaller or weaker than that):
// thicknesses, sizes and lengths in mm, strengths in N/mm², bolt areas in mm², the
// inclination in degrees, forces in kN, moments in kNm, partial factors, the load
// increment as a fraction. The bounds and their reasons stand in common/jointbounds.h.
#include "engine/checkbounds.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"

#include "common/jointbounds.h"
#include "common/numtext.h"

#include <cmath>
#include <string>

namespace zub::moment {

namespace {

using zub::bounds::Quantity;

struct Bounded {
    int record;
    Quantity kind;
    const char* what;
    /// A component divides by it or takes it as the size of a part: 0 or below would
    /// give a resistance of 0 or below, reported as a result.
    bool positive = false;
};

constexpr Quantity T = Quantity::Thickness;
constexpr Quantity S = Quantity::Size;
constexpr Quantity L = Quantity::Length;
constexpr Quantity F = Quantity::Strength;

// Welds of the beam to the end plate (record 8 = 1).
constexpr Bounded kWelds[] = {
    {120, T, "flange 1 weld throat"}, {209, T, "flange 2 weld throat"}, {121, T, "web weld throat"}};
// Beam (record 3 != 0).
constexpr Bounded kBeam[] = {
    {19, L, "beam length"},           {20, S, "beam height", true},
    {270, S, "beam height"},          {21, S, "beam flange 1 width", true},
    {204, S, "beam flange 2 width"},  {22, T, "beam flange 1 thickness", true},
    {205, T, "beam flange 2 thickness"}, {23, T, "beam web thickness", true},
    {24, S, "beam root radius"},      {25, T, "beam flange 1 weld throat"},
    {206, T, "beam flange 2 weld throat"}, {30, F, "beam web fy", true},
    {31, F, "beam web fu", true},           {32, F, "beam flange 1 fy", true},
    {207, F, "beam flange 2 fy"},     {33, F, "beam flange 1 fu", true},
    {208, F, "beam flange 2 fu"},     {56, Quantity::Angle, "beam inclination"}};
// Column (record 4 != 0).
constexpr Bounded kColumn[] = {
    {34, S, "column height", true},        {35, S, "column width", true},
    {36, T, "column flange thickness", true}, {37, T, "column web thickness", true},
    {38, S, "column root radius"},   {39, T, "column weld throat"},
    {44, F, "column web fy", true},        {45, F, "column web fu", true},
    {46, F, "column flange fy", true},     {47, F, "column flange fu", true},
    {48, L, "distance to the column end"}};
// Haunch (record 15 != 0).
constexpr Bounded kHaunch[] = {
    {162, S, "haunch depth"},          {163, S, "haunch length"},
    {164, T, "haunch web thickness"},  {165, T, "haunch flange thickness"},
    {166, S, "haunch flange width"},   {167, F, "haunch fy"},
    {169, T, "haunch flange weld throat"}, {170, T, "haunch weld throat"}};
// End plate (record 5 != 0).
constexpr Bounded kEndPlate[] = {
    {49, S, "end plate depth", true}, {50, S, "end plate width", true}, {51, T, "end plate thickness", true},
    {52, S, "end plate projection ep"}, {53, F, "end plate fy", true}, {54, F, "end plate fu", true},
    {55, S, "end plate edge distance e"}, {57, S, "end plate e1"},
    {58, S, "end plate pitch 1"}, {59, S, "end plate pitch 2"}, {60, S, "end plate pitch 3"},
    {61, S, "end plate pitch 4"}, {62, S, "end plate pitch 5"}, {63, S, "end plate pitch 6"},
    {64, S, "end plate pitch 7"}, {65, S, "end plate pitch 8"}, {66, S, "end plate pitch 9"}};
// Flange cleats (records 6 and 7 != 0).
constexpr Bounded kTopCleat[] = {
    {68, S, "top cleat leg on the column", true}, {69, S, "top cleat leg on the beam", true}, {70, T, "top cleat thickness", true},
    {71, T, "top cleat thickness on the beam", true}, {72, S, "top cleat dimension"}, {73, S, "top cleat width on the column", true},
    {74, S, "top cleat width on the beam", true},     {75, S, "top cleat dimension"}, {76, S, "top cleat dimension"},
    {77, S, "top cleat dimension"}, {78, S, "top cleat dimension"}, {79, F, "top cleat fy 1", true},
    {80, F, "top cleat fy 2", true},      {81, F, "top cleat fu 1", true},      {82, F, "top cleat fu 2", true},
    {83, S, "top cleat pitch"},     {84, S, "top cleat pitch"},     {85, S, "top cleat pitch"},
    {86, S, "top cleat pitch"},     {87, S, "top cleat pitch"},     {88, S, "top cleat pitch"},
    {89, S, "top cleat pitch"},     {90, S, "top cleat pitch"},     {91, S, "top cleat pitch"},
    {92, S, "top cleat end distance"}};
constexpr Bounded kBottomCleat[] = {
    {94, S, "bottom cleat leg on the column", true},  {95, S, "bottom cleat leg on the beam", true},
    {96, T, "bottom cleat thickness on the column", true},  {97, T, "bottom cleat thickness on the beam", true},
    {98, S, "bottom cleat dimension"},  {99, S, "bottom cleat width on the column", true},
    {100, S, "bottom cleat width on the beam", true},     {101, S, "bottom cleat dimension"},
    {102, S, "bottom cleat dimension"}, {103, F, "bottom cleat fy 1", true},
    {104, F, "bottom cleat fy 2", true},      {105, F, "bottom cleat fu 1", true},
    {106, F, "bottom cleat fu 2", true},      {107, S, "bottom cleat pitch"},
    {108, S, "bottom cleat pitch"},     {109, S, "bottom cleat pitch"},
    {110, S, "bottom cleat pitch"},     {111, S, "bottom cleat pitch"},
    {112, S, "bottom cleat pitch"},     {113, S, "bottom cleat pitch"},
    {114, S, "bottom cleat pitch"},     {115, S, "bottom cleat pitch"},
    {116, S, "bottom cleat end distance"}, {118, S, "bolt group end distance"},
    {119, S, "bolt group pitch"}};
// Backing plates (record 9 = 1), web plates (record 10 != 0), stiffeners (record 11 != 0).
constexpr Bounded kBackingPlates[] = {{122, T, "backing plate thickness"}, {123, F, "backing plate fy"},
                                      {178, S, "backing plate height"},    {268, S, "backing plate width"}};
constexpr Bounded kWebPlates[] = {{124, T, "web plate thickness"}, {125, S, "web plate width"}};
constexpr Bounded kStiffeners[] = {{127, S, "stiffener distance ds"}, {128, S, "stiffener width"},
                                   {129, T, "stiffener weld throat"}, {130, T, "stiffener thickness"}};
// Bolts in tension (record 12 = 1) and in shear at the cleats (record 13 != 0).
constexpr Bounded kBoltsTension[] = {
    {131, Quantity::Area, "bolt stress area", true}, {132, S, "bolt hole diameter", true},
    {133, S, "bolt diameter", true},                 {134, S, "nut thickness"},
    {135, S, "bolt head across points"},       {136, S, "bolt head thickness"},
    {140, S, "washer thickness"},              {141, S, "washer diameter"},
    {142, F, "bolt fy"},                       {143, F, "bolt fu"}};
constexpr Bounded kBoltsShear[] = {
    {145, Quantity::Area, "cleat bolt stress area", true}, {146, S, "cleat bolt diameter", true},
    {147, S, "cleat bolt hole diameter", true}, {148, F, "cleat bolt fu", true}, {149, F, "cleat bolt fy", true}};
// Always read: forces, partial factors, the further values.
constexpr Quantity M = Quantity::Moment;
constexpr Quantity V = Quantity::Force;
constexpr Bounded kAlways[] = {
    {150, M, "Mc1"},  {151, V, "Vc1"},  {152, V, "Nc1"},  {153, M, "Mc2"},  {154, V, "Vc2"},
    {155, V, "Nc2"},  {156, M, "Mb1"},  {157, V, "Vb1"},  {158, V, "Nb1"},  {159, M, "Mb2"},
    {160, V, "Vb2"},  {161, V, "Nb2"},  {250, M, "Mc1 of the negative moment"},
    {251, V, "Vc1 of the negative moment"}, {252, V, "Nc1 of the negative moment"},
    {253, M, "Mc2 of the negative moment"}, {254, V, "Vc2 of the negative moment"},
    {255, V, "Nc2 of the negative moment"}, {256, M, "Mb1 of the negative moment"},
    {257, V, "Vb1 of the negative moment"}, {258, V, "Nb1 of the negative moment"},
    {259, M, "Mb2 of the negative moment"}, {260, V, "Vb2 of the negative moment"},
    {261, V, "Nb2 of the negative moment"},
    {171, Quantity::Factor, "gamma M0"}, {269, Quantity::Factor, "gamma M1"},
    {172, Quantity::Factor, "gamma Mb"}, {173, Quantity::Factor, "gamma Mw"},
    {175, T, "end plate stiffener thickness"}, {210, S, "end plate variant length"},
    {176, T, "end plate stiffener weld throat"}, {180, Quantity::Ratio, "load increment"},
    {182, T, "column stiffener thickness"}, {183, T, "column stiffener weld throat"},
    {184, S, "column stiffener distance"}, {185, S, "column stiffener distance"},
    {186, S, "column stiffener distance"}, {187, S, "column stiffener distance"},
    {188, S, "column stiffener distance"}, {189, S, "column stiffener distance"},
    {190, S, "column stiffener distance"}, {191, S, "column stiffener distance"},
    {192, S, "column stiffener distance"}, {193, T, "end plate side stiffener thickness"},
    {194, T, "end plate side stiffener weld throat"}, {195, S, "end plate side stiffener distance"},
    {196, S, "end plate side stiffener distance"}, {197, S, "end plate side stiffener distance"},
    {198, S, "end plate side stiffener distance"}, {199, S, "end plate side stiffener distance"},
    {200, S, "end plate side stiffener distance"}, {201, S, "end plate side stiffener distance"},
    {202, S, "end plate side stiffener distance"}, {203, S, "end plate side stiffener distance"}};
// Welded column web panel (record 221 = 1): the second flange (width, thickness,
// strength), record 225 (read, not used) and a further plate (strength, width, thickness).
constexpr Bounded kWeldedPanel[] = {
    {222, S, "welded panel flange width"}, {223, T, "welded panel flange thickness"},
    {224, F, "welded panel flange fy"},    {225, S, "welded panel value"},
    {226, F, "welded panel plate fy"},     {227, S, "welded panel plate width"},
    {228, T, "welded panel plate thickness"}};

/// A record given whose value the check refuses, written to the protocol: `why` follows
/// the record's name.
void refused(const Bounded& b, const std::string& why)
{
    protocol::lineOwn(kLevelError, "Data error: record " + std::to_string(b.record) + " (" + b.what + ")" + why);
}

template <std::size_t N>
bool allWithin(const Bounded (&records)[N])
{
    bool ok = true;
    for (const Bounded& b : records) {
        const double value = rdat(b.record);
        if (!recordGiven(b.record) || zub::bounds::within(b.kind, value))
            continue;
        refused(b, zub::bounds::beyondText(b.kind, value) + ".");
        ok = false;
    }
    return ok;
}

template <std::size_t N>
bool allPositive(const Bounded (&records)[N])
{
    bool ok = true;
    for (const Bounded& b : records) {
        const double value = rdat(b.record);
        if (!b.positive || !recordGiven(b.record))
            continue;
        if (!(value > 0.0 && std::isfinite(value)))
            refused(b, " = " + zub::formatShortest(value) + " must be greater than 0.");
        else if (!zub::bounds::notBelowLeast(b.kind, value))
            refused(b, zub::bounds::belowText(b.kind, value) + ".");
        else
            continue;
        ok = false;
    }
    return ok;
}

}  // namespace

bool checkpositive(std::int32_t& flag)
{
    // A record the file leaves out is left to the checks of its component.
    bool ok = true;
    if (codes(1) != 0)
        ok = allPositive(kBeam) && ok;
    if (codes(2) != 0)
        ok = allPositive(kColumn) && ok;
    if (codes(3) != 0)
        ok = allPositive(kEndPlate) && ok;
    if (codes(4) != 0)
        ok = allPositive(kTopCleat) && ok;
    if (codes(5) != 0)
        ok = allPositive(kBottomCleat) && ok;
    if (general[gen::boltsTension] == 1)
        ok = allPositive(kBoltsTension) && ok;
    if (general[gen::boltsShear] != 0)
        ok = allPositive(kBoltsShear) && ok;
    if (!ok)
        flag = 1;
    return ok;
}

bool checkbounds(std::int32_t& flag)
{
    bool ok = allWithin(kAlways);
    if (codes(6) == 1)
        ok = allWithin(kWelds) && ok;
    if (codes(1) != 0)
        ok = allWithin(kBeam) && ok;
    if (codes(2) != 0)
        ok = allWithin(kColumn) && ok;
    if (general[gen::haunchCode] != 0)
        ok = allWithin(kHaunch) && ok;
    if (codes(3) != 0)
        ok = allWithin(kEndPlate) && ok;
    if (codes(4) != 0)
        ok = allWithin(kTopCleat) && ok;
    if (codes(5) != 0)
        ok = allWithin(kBottomCleat) && ok;
    if (codes(7) == 1)
        ok = allWithin(kBackingPlates) && ok;
    if (codes(8) != 0)
        ok = allWithin(kWebPlates) && ok;
    if (codes(9) != 0)
        ok = allWithin(kStiffeners) && ok;
    if (general[gen::boltsTension] == 1)
        ok = allWithin(kBoltsTension) && ok;
    if (general[gen::boltsShear] != 0)
        ok = allWithin(kBoltsShear) && ok;
    if (general[gen::weldedPanel] == 1)
        ok = allWithin(kWeldedPanel) && ok;
    // A partial factor given is one that a code has: not below 1 (0 stands for none, and
    // the library takes its own).
    constexpr Bounded kFactors[] = {{171, Quantity::Factor, "gamma M0"}, {269, Quantity::Factor, "gamma M1"},
                                    {172, Quantity::Factor, "gamma Mb"}, {173, Quantity::Factor, "gamma Mw"}};
    for (const Bounded& b : kFactors)
        if (recordGiven(b.record) && rdat(b.record) != 0.0 && zub::bounds::within(b.kind, rdat(b.record)) &&
            !zub::bounds::notBelowLeast(b.kind, rdat(b.record))) {
            refused(b, zub::bounds::belowText(b.kind, rdat(b.record)) + ".");
            ok = false;
        }
    // The bolt rows of the haunch zone, taken as a count (a plate's rows replace it).
    if (general[gen::haunchCode] != 0 && recordGiven(179)
        && !(std::abs(input(179)) <= zub::bounds::kMaxBoltLines)) {
        protocol::lineOwn(kLevelError, "Data error: record 179 (bolt rows of the haunch zone) = "
                                           + zub::formatShortest(input(179)) + " lies beyond "
                                           + std::to_string(zub::bounds::kMaxBoltLines)
                                           + ": no steel joint has such a value.");
        ok = false;
    }
    if (!ok)
        flag = 1;
    return ok;
}

}  // namespace zub::moment

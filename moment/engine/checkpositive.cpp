// Parts given without size or strength: a beam of height 0 or below, an end plate of no
// thickness, a bolt of no area. (A record the file leaves out is left to the checks of
// its component.) The components divide by these values or take them as
// the size of a part; with 0 or a negative value they would give a resistance of 0 or
// below and report it as a result. Each such record is a data error.
#include "engine/checkpositive.h"
#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"

#include "common/numtext.h"

#include <cmath>
#include <string>

namespace zub::moment {

namespace {

struct Positive {
    int record;
    const char* what;
};

// Beam (record 3 != 0): depth, flange width and thickness, web thickness, strengths.
constexpr Positive kBeam[] = {{20, "beam height"},          {21, "beam flange width"},
                              {22, "beam flange thickness"}, {23, "beam web thickness"},
                              {30, "beam web fy"},           {31, "beam web fu"},
                              {32, "beam flange fy"},        {33, "beam flange fu"}};
// Column (record 4 != 0).
constexpr Positive kColumn[] = {{34, "column height"},          {35, "column width"},
                                {36, "column flange thickness"}, {37, "column web thickness"},
                                {44, "column web fy"},           {45, "column web fu"},
                                {46, "column flange fy"},        {47, "column flange fu"}};
// End plate (record 5 != 0).
constexpr Positive kEndPlate[] = {{49, "end plate depth"},     {50, "end plate width"},
                                  {51, "end plate thickness"}, {53, "end plate fy"},
                                  {54, "end plate fu"}};
// Flange cleats (records 6 and 7 != 0): legs, thicknesses, widths, strengths.
constexpr Positive kTopCleat[] = {
    {68, "top cleat leg on the column"},  {69, "top cleat leg on the beam"},
    {70, "top cleat thickness on the column"}, {71, "top cleat thickness on the beam"},
    {73, "top cleat width on the column"}, {74, "top cleat width on the beam"},
    {79, "top cleat fy 1"}, {80, "top cleat fy 2"}, {81, "top cleat fu 1"}, {82, "top cleat fu 2"}};
constexpr Positive kBottomCleat[] = {
    {94, "bottom cleat leg on the column"},  {95, "bottom cleat leg on the beam"},
    {96, "bottom cleat thickness on the column"}, {97, "bottom cleat thickness on the beam"},
    {99, "bottom cleat width on the column"}, {100, "bottom cleat width on the beam"},
    {103, "bottom cleat fy 1"}, {104, "bottom cleat fy 2"}, {105, "bottom cleat fu 1"},
    {106, "bottom cleat fu 2"}};
// Bolts in tension (record 12 = 1) and in shear at the cleats (record 13 != 0).
constexpr Positive kBoltsTension[] = {
    {131, "bolt stress area"}, {132, "bolt hole diameter"}, {133, "bolt diameter"}};
constexpr Positive kBoltsShear[] = {{145, "cleat bolt stress area"}, {146, "cleat bolt diameter"},
                                    {147, "cleat bolt hole diameter"}, {148, "cleat bolt fu"},
                                    {149, "cleat bolt fy"}};

template <std::size_t N>
bool allPositive(const Positive (&records)[N])
{
    bool ok = true;
    for (const Positive& p : records) {
        const double value = rdat(p.record);
        if (!recordGiven(p.record) || (value > 0.0 && std::isfinite(value)))
            continue;
        protocol::lineOwn(kLevelError, "Data error: record " + std::to_string(p.record) + " (" +
                                           p.what + ") = " + zub::formatShortest(value) +
                                           " must be greater than 0.");
        ok = false;
    }
    return ok;
}

}  // namespace

bool checkpositive(std::int32_t& flag)
{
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

}  // namespace zub::moment

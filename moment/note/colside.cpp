// Pieces shared by the sections of the column-side chapter: see colside.h.
#include "note/colside.h"

#include "engine/records.h"
#include "note/notetexts.h"

#include <algorithm>
#include <cstdlib>

namespace zub::moment::colside {

namespace {

/// Bolt rows that the components report values for.
constexpr int kMaxRows = 10;

/// Stiffener arrangements whose compression stiffener does not hold the column flange.
bool flangeNotHeldInCompression(int stiffenerCode)
{
    switch (stiffenerCode) {
    case 15: case 20: case 21: case 22: case 25: case 26: return true;
    default: return false;
    }
}

}  // namespace

std::string value(double v)
{
    return realtotext(v, 11, 2);
}

void spacer(OutFile& note, int level)
{
    lgen(note, level, {outtext(1)});
}

int configuration()
{
    return std::abs(param(1));
}

int boltRows()
{
    return std::clamp(param(2), 0, kMaxRows);
}

int rowsInUse()
{
    return std::clamp(param(3), 0, kMaxRows);
}

int rowsAboveStiffener()
{
    return std::clamp(raid1.rowsAbove, 0, boltRows());
}

bool anyGroup(const GroupFlagTable& flags)
{
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 10; ++j)
            if (flags(i, j) != 0)
                return true;
    return false;
}

std::string rowLabel(int k)
{
    return "*  " + std::string(outtext(260)) + " " + std::to_string(k);
}

NotePiece wholeText(int n, int indent)
{
    return ltext(outtext(n), outtextLength(n), indent);
}

NotePiece wholeLabel(std::string_view label, int indent)
{
    return ltext(label, static_cast<int>(trimRight(label).size()), indent);
}

FlangeCompressionStiffenerView::FlangeCompressionStiffenerView() : saved_(raid2(1))
{
    if (flangeNotHeldInCompression(codes(9)))
        raid2(1) = 0;
}

FlangeCompressionStiffenerView::~FlangeCompressionStiffenerView()
{
    raid2(1) = saved_;
}

}  // namespace zub::moment::colside

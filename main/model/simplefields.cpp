#include "simplefields.h"

#include "cleat.h"
#include "jointdata.h"
#include "member.h"
#include "mylib.h"
#include "pitchlabels.h"
#include "plate.h"

#include <cctype>

namespace {

bool used(const auto& part) { return part && part->Present; }

/// "p3" as 3; 0 for any other key.
int pitchNumber(std::string_view key)
{
    if (key.size() < 2 || key[0] != 'p')
        return 0;
    int k = 0;
    for (const char c : key.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
        k = 10 * k + (c - '0');
    }
    return k;
}

}  // namespace

std::optional<TFormBound> FormBoundOfSimpleKey(const TJointData& joint, std::string_view key, bool atLeast,
                                               double value, std::string_view section, bool acrossTheLoad,
                                               std::optional<double> partLength)
{
    const bool cleats = used(joint.cl2), fin = used(joint.fp), header = used(joint.ep);
    // The element's line "name, type, x, y, z": x from the beam's end to the cleats' heel
    // (the gap's negative) or to the fin plate's centre (half its width less the gap), z
    // from the beam's mid-depth to the part's mid-length (e, the distance from the beam's
    // top, with half the beam's depth and half the part's length).
    if (key == "x" && joint.b && (cleats || fin)) {
        const double gap = cleats ? -value : joint.fp->b / 2 - value;
        return TFormBound{LangText("Connection", "Gap"), !atLeast, gap};
    }
    if (key == "z" && joint.b && (cleats || fin || header)) {
        const double length = partLength ? *partLength
                              : cleats   ? (joint.cl2->Angle ? joint.cl2->Angle->L : 0.0)
                                         : (fin ? joint.fp->h : joint.ep->h);
        const double shift = length / 2 - joint.b->GetH() / 2;
        return TFormBound{"e", atLeast, value - shift, shift};
    }
    // The notch's page labels its depth H and its length L.
    if (section.starts_with("Notch") && (key == "h" || key == "l"))
        return TFormBound{key == "h" ? "H" : "L", atLeast, value};
    if (key == "e")
        return TFormBound{"e", atLeast, value};
    // The throat of the element's welds, on the page of the welds.
    if (key == "aw")
        return TFormBound{"aw", atLeast, value};
    if (key == "h" && (fin || header))
        return TFormBound{LangText("Plate", "Height"), atLeast, value};
    if (key == "l" && cleats)
        return TFormBound{LangText("Cleat", "Length"), atLeast, value};
    // Bolt counts: a list's rows (n1, nl1, nr1) or bolt lines (n2, nl2, nr2).
    if (key == "n1" || key == "nl1" || key == "nr1")
        return TFormBound{GridCountLabel(gridVertical), atLeast, value};
    if (key == "n2" || key == "nl2" || key == "nr2")
        return TFormBound{GridCountLabel(gridHorizontal), atLeast, value};
    // Edge distances: e1 above the first row, e2 beside the first bolt line, "n" after
    // the last; pitches p1, p2, ... between rows, or between lines across the load.
    if (key == "e1" || key == "e1n" || key == "e2" || key == "e2n") {
        const int grid = key[1] == '1' ? gridVertical : gridHorizontal;
        return TFormBound{GridEntryName(grid, key.size() == 3 ? 1 : 0, 1), atLeast, value};
    }
    if (const int k = pitchNumber(key))
        return TFormBound{GridEntryName(acrossTheLoad ? gridHorizontal : gridVertical, k, k + 1), atLeast, value};
    return std::nullopt;
}

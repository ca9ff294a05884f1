// A moment joint handed over by another program: the identity and main geometry of a
// moment interface file taken back into the joint. Forces, plates, bolts, welds and
// partial factors stay as they are; the user completes the joint in the input form.
#include "interfacefile.h"

#include "jointdata.h"
#include "material.h"
#include "member.h"
#include "mylib.h"

#include "common/files.h"
#include "common/numtext.h"
#include "common/rounding.h"

#include <string>
#include <vector>

namespace {

int rounded(double value) { return static_cast<int>(zub::RoundHalfEven(value)); }

/// The record codes 1 to 4 of a member (rolled, welded, RHS, CHS) mean present.
bool memberPresent(double value)
{
    const int code = rounded(value);
    return code >= 1 && code <= 4;
}

void applyRecord(TJointData& joint, int record, double value)
{
    switch (record) {
        case 2: joint.SetCodCfg(rounded(value)); break;
        case 3: joint.b->SetPresent(memberPresent(value)); break;
        case 4: joint.c->SetPresent(memberPresent(value)); break;
        case 56: joint.b->al_deg = value; break;
        case 220: joint.c->strong = rounded(value) != 2; break;
        case 999: joint.SetCodConn(rounded(value)); break;
        default: break;
    }
}

/// The text after "=" of the first star line whose text before its first "=" is `key`
/// (without regard to case); empty when there is none.
std::string starValue(const std::vector<std::string>& lines, std::string_view key)
{
    for (const std::string& line : lines) {
        if (line.empty() || line[0] != '*')
            continue;
        const auto eq = line.find('=');
        if (eq != std::string::npos && zub::equalsNoCase(std::string_view(line).substr(0, eq), key))
            return line.substr(eq + 1);
    }
    return {};
}

}  // namespace

bool ImportMomentInterfaceFile(const std::string& path, TJointData& joint, TTable& table)
{
    if (path.empty())
        return true;
    std::string bytes;
    if (!zub::readFileBytes(path, bytes))
        return false;
    const std::vector<std::string> lines = zub::splitLines(bytes);

    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '*')
            continue;
        // Record number in columns 1-4, value in columns 6-14.
        const int record = StrToIntSafe(zub::trim(std::string_view(line).substr(0, 4)));
        const double value =
            line.size() > 5 ? StrToFloatSafe(zub::trim(std::string_view(line).substr(5, 9))) : 0.0;
        applyRecord(joint, record, value);
    }

    joint.Joint_Nam = starValue(lines, "*Joint");
    joint.Joint_ID = starValue(lines, "*Joint_ID");
    joint.b->SetSectionType(starValue(lines, "*BeamType"));
    joint.b->SetSectionSize(starValue(lines, "*BeamSize"));
    joint.b->Material->SetMaterialName(0, starValue(lines, "*BeamMaterial"));
    joint.c->SetSectionType(starValue(lines, "*ColumnType"));
    joint.c->SetSectionSize(starValue(lines, "*ColumnSize"));
    joint.c->Material->SetMaterialName(0, starValue(lines, "*ColumnMaterial"));

    joint.SaveToTable(table);
    return true;
}

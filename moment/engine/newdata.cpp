// "negM.DAT": the data file of the negative pass, the caller's data file with the
// mirrored values of `revdata` in place of those read. The reader then reads it like
// any data file, so every derived value of the negative pass comes out of the reader.
//
// Replaced first values: 2 configuration, 5 end-plate code, 11 stiffener code, 20 and
// 270 beam depth, 52 e_p, 56 inclination (reversed), 57 e_1, 58-66 pitches (reversed);
// 6, 7, 13, 15-18 and 48 become 0 (no flange cleats, no bolts in shear, no haunch, no
// iterative method, no column end), except that flange cleats the same on both flanges
// stay (the mirrored joint has the same cleats; bolts in shear at the top cleat only
// become bolts at the bottom cleat only, and back); flange cleats that differ cannot be
// turned upside down by the records and refuse the pass; 150-161 are dropped, then appended as the forces
// of the negative load case when they are given. The two beam flanges change places
// (the old tension flange is the new compression flange), and a record the file did
// not carry is appended when its mirrored value is not 0.
#include "engine/datacopy.h"
#include "engine/mirror.h"
#include "engine/protocol.h"
#include "engine/steps.h"

#include <map>
#include <set>

namespace zub::moment {

namespace {

// The mirrored first value of record r, when `revdata` gives it one. `keepCleats`:
// the joint's two flange cleats are the same and stay in the mirrored joint.
std::optional<double> mirroredValue(int r, bool keepCleats = false)
{
    if (keepCleats && (r == 6 || r == 7))
        return std::nullopt;
    if (keepCleats && r == 13) {
        const int shear = general[gen::boltsShear];
        return shear == 2 ? 3.0 : shear == 3 ? 2.0 : shear;
    }
    switch (r) {
    case 2: return param(1);
    case 5: return codes(3);
    case 11: return codes(9);
    case 20: case 270: return poutre(1);
    case 52: return pdabout(8);
    case 56: return general(91) * momentfile::kDegreesPerRadian;
    case 57: return general(102);
    case 6: case 7: case 13: case 15: case 16: case 17: case 18: case 48: return 0.0;
    default: break;
    }
    if (r >= 58 && r <= 66)
        return general(102 + (r - 57));
    return std::nullopt;
}

// The value of record r as the reader takes it: the second value when positive.
double valueOf(const std::map<int, NumberedLine>& read, int r)
{
    const auto it = read.find(r);
    if (it == read.end())
        return 0.0;
    return it->second.second > 0.0 ? it->second.second : it->second.first;
}

// Records of the top flange cleat and those of the bottom cleat that describe the same
// part (the gauges 75 and 76 serve both cleats).
constexpr std::pair<int, int> kCleatRecords[] = {
    {6, 7},     {68, 94},   {69, 95},   {70, 96},   {71, 97},   {72, 98},   {73, 99},
    {74, 100},  {77, 101},  {78, 102},  {79, 103},  {80, 104},  {81, 105},  {82, 106},
    {83, 107},  {84, 108},  {85, 109},  {86, 110},  {87, 111},  {88, 112},  {89, 113},
    {90, 114},  {91, 115},  {92, 116},
};

// Whether the data file describes the same cleat on both flanges.
bool sameCleats(const std::map<int, NumberedLine>& read)
{
    for (const auto& [top, bottom] : kCleatRecords)
        if (valueOf(read, top) != valueOf(read, bottom))
            return false;
    return true;
}

}  // namespace

void newdata(const std::string& path, const std::string& workdir, std::int32_t& flag)
{
    std::vector<std::string> source;
    if (!readSourceLines(path, source, flag))
        return;

    std::vector<std::string> out;
    std::map<int, NumberedLine> read;  // the last line of each record, as the reader keeps it
    std::set<int> written;

    // Flange cleats: the mirrored joint keeps them only when both are the same.
    bool keepCleats = false;
    if (codes(4) != 0 || codes(5) != 0) {
        std::map<int, NumberedLine> all;
        for (const std::string& line : source)
            if (line.empty() || line.front() != '*')
                if (const auto l = parseNumberedLine(line))
                    all[l->record] = *l;
        keepCleats = sameCleats(all);
        if (!keepCleats) {
            protocol::lineFilled(kLevelError, {protocol::text::kMirroredCleats, protocol::text::kMirroredCleats + 1});
            flag = 1;
            return;
        }
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string& line = source[i];
        if (!line.empty() && line.front() == '*') {
            out.push_back(isMomentSignLine(line) ? withMomentSign(line, 2) : line);
            continue;
        }
        if (line.find_first_not_of(' ') == std::string::npos) {
            out.emplace_back();
            continue;
        }
        if (givesNoRecord(line)) {
            out.push_back(line);
            continue;
        }
        const auto l = parseNumberedLine(line);
        if (!l) {
            badSourceLine(path, i + 1, line, flag);
            return;
        }
        read[l->record] = *l;
        if (l->record >= 150 && l->record <= 161)
            continue;
        if (l->record >= 58 && l->record <= 66) {
            out.push_back(valueLine(l->record, *mirroredValue(l->record)));
            written.insert(l->record);
            continue;
        }
        if (const auto v = mirroredValue(l->record, keepCleats)) {
            // The second value would win over the mirrored one when the file is read.
            out.push_back(rewrittenLine(l->record, *v, 0.0, l->comment));
            written.insert(l->record);
        } else {
            out.push_back(rewrittenLine(l->record, l->first, l->second, l->comment));
        }
    }

    // Mirrored values of records that the file did not carry.
    for (int r : {2, 5, 11, 20, 270, 52, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66})
        if (!written.contains(r) && *mirroredValue(r) != 0.0)
            out.push_back(valueLine(r, *mirroredValue(r)));
    // The beam's flanges change places.
    if (codes(1) != 0)
        for (const auto& f : kFlangeRecords) {
            const double v1 = valueOf(read, f.flange1);
            double v2 = valueOf(read, f.flange2);
            if (v2 == 0.0)
                v2 = v1;
            if (v1 != v2) {
                out.push_back(valueLine(f.flange1, v2));
                out.push_back(valueLine(f.flange2, v1));
            }
        }
    if (codes(9) == 2 || codes(9) == 13)
        out.push_back(valueLine(127, raid1(5)));
    if (general[gen::givenForces] == 2) {
        for (int k = 1; k <= 10; ++k)
            out.push_back(valueLine(149 + k, force(k)));
        out.push_back(valueLine(160, force(12)));
        out.push_back(valueLine(161, force(11)));
    }
    if (general[gen::extraStiffeners] == 1) {
        out.push_back(valueLine(181, 1.0));
        for (int k = 1; k <= 3; ++k)
            out.push_back(valueLine(181 + k, ist_c(k)));
    }
    writeCopy(workdir, "negM.DAT", out, flag);
}

}  // namespace zub::moment

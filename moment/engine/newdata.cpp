// "negM.DAT": the data file of the negative pass, the caller's data file with the
// mirrored values of `revdata` in place of those read. The reader then reads it like
// any data file, so every derived value of the negative pass comes out of the reader.
//
// Replaced first values: 2 configuration, 5 end-plate code, 11 stiffener code, 20 and
// 270 beam depth, 52 e_p, 56 inclination (reversed), 57 e_1, 58-66 pitches (reversed);
// 6, 7, 13, 15-18 and 48 become 0 (no flange cleats, no bolts in shear, no haunch, no
// iterative method, no column end); 150-161 are dropped, then appended as the forces
// of the negative load case when they are given. The two beam flanges change places
// (the old tension flange is the new compression flange), and a record the file did
// not carry is appended when its mirrored value is not 0.
#include "engine/datacopy.h"
#include "engine/mirror.h"
#include "engine/steps.h"

#include <map>
#include <set>

namespace zub::moment {

namespace {

constexpr double kDegreesPerRadian = 57.296;

// The mirrored first value of record r, when `revdata` gives it one.
std::optional<double> mirroredValue(int r)
{
    switch (r) {
    case 2: return param(1);
    case 5: return codes(3);
    case 11: return codes(9);
    case 20: case 270: return poutre(1);
    case 52: return pdabout(8);
    case 56: return general(91) * kDegreesPerRadian;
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

}  // namespace

void newdata(const std::string& path, const std::string& workdir, std::int32_t& flag)
{
    std::vector<std::string> source;
    if (!readSourceLines(path, source, flag))
        return;

    std::vector<std::string> out;
    std::map<int, NumberedLine> read;  // the last line of each record, as the reader keeps it
    std::set<int> written;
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
        if (const auto v = mirroredValue(l->record)) {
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

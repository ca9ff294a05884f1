#include "engine/resultsrecords.h"

#include "engine/outfiles.h"
#include "engine/records.h"

#include "common/numtext.h"

#include <cmath>

namespace zub::moment {

namespace {

constexpr double kSame = 1.0e-5;  // resistance and action count as equal within this
constexpr std::string_view kWhere = "the results file";

std::string field(double value, int width, int decimals) { return resultField(value, width, decimals, kWhere); }
std::string intField(long long value, int width) { return resultIntField(value, width, kWhere); }

std::string tagged(char tag, int blanks)
{
    std::string s(static_cast<std::size_t>(blanks) + 1, ' ');
    s[0] = tag;
    return s;
}

// " =", " >" or " <" and the key: the resistance R against the action S.
struct Comparison {
    char sign;
    int key;
};
Comparison compare(double R, double S)
{
    if (std::abs(R - S) < kSame)
        return {'=', curvetext::resistanceEnough};
    if (R > S)
        return {'>', curvetext::resistanceEnough};
    return {'<', curvetext::resistanceShort};
}

}  // namespace

bool resistanceSufficient(double R, double S)
{
    return compare(R, S).key == curvetext::resistanceEnough;
}

double passDesignMoment()
{
    // The negative pass's own design moment (record 256), which its mirrored data
    // file leaves out of record 156.
    return general[gen::momentSign] == 2 ? general(185) : general(179);
}

std::string pointRecord(char tag, double phi, double M)
{
    return tagged(tag, 2) + field(phi, 12, 8) + ' ' + field(M, 10, 4);
}

std::string classRecord(char tag, int number) { return tagged(tag, 2) + intField(number, 3); }

std::string capacityRecord(int number) { return tagged('C', 3) + intField(number, 3); }

std::string limitedRotationRecord(double phiCd) { return tagged('P', 3) + field(phiCd, 6, 4); }

std::string momentRecord(double MjRd, double MSd)
{
    std::string s = tagged('5', 2) + field(MjRd, 7, 1) + " kNm";
    if (MSd == 0.0)
        return s;
    // The negative pass carries its design moment with its sign; the resistance of that
    // pass is a magnitude and answers the moment's magnitude.
    const double M = std::abs(MSd);
    const Comparison c = compare(MjRd, M);
    return s + ' ' + c.sign + field(M, 7, 1) + " kNm $" + std::to_string(c.key);
}

std::string shearRecord(double VjRd, double VSd)
{
    std::string s = tagged('6', 2) + field(VjRd, 7, 1) + " kN";
    if (VSd == 0.0)
        return s;
    const double V = std::abs(VSd);
    const Comparison c = compare(VjRd, V);
    return s + ' ' + c.sign + field(V, 7, 1) + " kN $" + std::to_string(c.key);
}

std::string stiffnessRecord(char tag, double S)
{
    constexpr int width = 8;
    // A rigid joint has no number to give: the word stands in the number's field.
    if (isRigid(S))
        return tagged(tag, tag == '7' ? 2 : 3) + std::string(width - kRigidWord.size(), ' ') +
               std::string(kRigidWord);
    // A whole number of more than eight digits, or none at all, fills the field.
    const bool fits = std::isfinite(S) && std::abs(S) < 1.0e8;
    if (!fits)
        noteFieldOverflow(kWhere, S, width);
    const std::string digits = fits ? intField(static_cast<long long>(std::trunc(S)), width)
                                    : std::string(width, '*');
    return tagged(tag, tag == '7' ? 2 : 3) + digits + " kNm/rad ";
}

std::string throatRecord(char tag, double a)
{
    const double a01 = std::round(a * 10.0) / 10.0;  // std::round: half away from zero
    return tagged(tag, 2) + field(a01, 5, 2);
}

}  // namespace zub::moment

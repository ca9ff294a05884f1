#include "checkhelpers.h"

#include "checkrecord.h"
#include "units.h"

#include <algorithm>

namespace simple {

std::string NotCheckedReason;

const TConnection* FirstConnection(const TJoint& Joint, int kind)
{
    if (Joint.Connections.empty()) {
        NotCheckedReason = "it has no connecting element";
        return nullptr;
    }
    const TConnection& c = Joint.Connections.front();
    if (c.Kind != kind) {
        NotCheckedReason = kind == 1 ? "its connecting element is not a plate"
                                     : "its connecting element is not a cleat";
        return nullptr;
    }
    const int rows = kind == 1 ? c.Plate.n1 : std::min(c.Cleat.nr1, c.Cleat.nl1);
    const int columns = kind == 1 ? c.Plate.n2 : std::min(c.Cleat.nr2, c.Cleat.nl2);
    if (rows < 1 || columns < 1) {
        NotCheckedReason = "its connecting element has no bolt row or no bolt column";
        return nullptr;
    }
    return &c;
}

void BeginCheck(std::string_view name, zub::IniFile& Ini)
{
    CurrentSection = std::string(name);
    Ini.eraseSection(name);
}

double Entry(const std::vector<double>& list, int i)
{
    return (i >= 0 && static_cast<size_t>(i) < list.size()) ? list[static_cast<size_t>(i)] : 0.0;
}

double SumEntries(const std::vector<double>& list, int first, int last)
{
    double sum = 0.0;
    for (int i = first; i <= last; ++i)
        sum += Entry(list, i);
    return sum;
}

void WriteMainResults(zub::IniFile& Ini)
{
    BeginCheck("MainResults", Ini);
    WriteCheckText("FailureMode", GoverningCheck, Ini);
    WriteCheckValue("VRd", "V#DRd#d", Unit_kN, Ini, GoverningResistance / N_per_kN);
}

double PerStressCoefficient(double resistance, double fstar)
{
    if (fstar <= 0.0 || resistance < 0.0)
        return -1.0;
    return resistance / fstar;
}

}  // namespace simple

#include "guard.h"

#include "dbcleat.h"
#include "finpl.h"
#include "headerpl.h"
#include "notefile.h"
#include "notewriter.h"
#include "olftext.h"
#include "reasons.h"
#include "variables.h"

#include "common/numtext.h"

#include <cmath>
#include <vector>

namespace simple {

namespace {

std::optional<TNoResistance> found;

/// The figure after the last " = " of a record, when it reads as a number.
std::optional<double> recordedFigure(std::string_view record)
{
    const std::size_t at = record.rfind(" = ");
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = zub::trim(record.substr(at + 3));
    rest = rest.substr(0, rest.find(' '));
    return zub::parseReal(rest);
}

}  // namespace

void ResetGuard()
{
    found.reset();
}

void GuardResistance(std::string_view formula, double value, std::string_view unit)
{
    if (found || (std::isfinite(value) && value > 0.0))
        return;
    const std::size_t equals = formula.find('=');
    found = TNoResistance{CurrentSection, std::string(zub::trim(formula.substr(0, equals))), value, std::string(unit)};
}

const std::optional<TNoResistance>& NoResistanceFound()
{
    return found;
}

std::string PlainSymbol(std::string_view markup)
{
    // The Symbol font's letters the records use, by their Greek names.
    const auto greek = [](char c) -> std::string {
        switch (c) {
        case 'a': return "alpha";
        case 'b': return "beta";
        case 'g': return "gamma";
        case 'l': return "lambda";
        case 'r': return "rho";
        case 'f': return "phi";
        case 'p': return "pi";
        case 's': return "sigma";
        case 't': return "tau";
        case 'm': return "mu";
        case 'e': return "epsilon";
        case 'S': return "Sigma";
        // Signs of the font the formulas use.
        case '\xDE': return "=>";
        case '\xB3': return ">=";
        case '\xA3': return "<=";
        case '\xD6': return "sqrt";
        default: return std::string(1, c);
        }
    };
    std::string out;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '#' || i + 1 >= markup.size()) {
            out += markup[i];
            continue;
        }
        const std::string_view tag = markup.substr(i + 1, 2);
        ++i;
        if (tag == "LE" || tag == "GE") {
            out += tag == "LE" ? "<=" : ">=";
            ++i;
        } else if (tag[0] == 'D') {
            out += '_';
        } else if (tag[0] == 'U') {
            out += '^';
        } else if (tag[0] == 'S' && i + 1 < markup.size()) {
            out += greek(markup[++i]);
        }
        // "#d", "#u" and any other tag end or switch a style: nothing to show
    }
    return out;
}

std::string FiguresNotAbove0(const zub::IniFile& results, std::string_view section)
{
    std::string figures;
    int told = 0;
    for (const std::string& key : results.keys(section)) {
        const std::string record(zub::trim(results.value(section, key).value_or("")));
        const auto figure = recordedFigure(record);
        // The tying checks' own account where their limits are not met.
        const bool declined = key == "Err" || key == "CBeamtoBeam";
        if (!declined) {
            if (!figure || *figure > 0.0 || told == 3)
                continue;
            const bool force = record.ends_with(" kN") || record.ends_with(" kNm");
            if (force || record.rfind("r#D", 0) == 0)
                continue;
        }
        figures += (figures.empty() ? "" : "; ") + zub::withDecimalSign(PlainSymbol(record), ScreenDecimalSign());
        ++told;
    }
    return figures;
}

namespace {

std::string noResistanceReason(const std::string& label, const std::string& resistance, const std::string& figures)
{
    return figures.empty() ? ScreenReason(reason::ResistanceNotAbove0, {label, resistance})
                           : ScreenReason(reason::ResistanceNotAbove0From, {label, resistance, figures});
}

/// A resistance as the protocol names it: its symbol, the figure and its unit.
std::string resistanceText(const std::string& symbol, double value, const std::string& unit)
{
    const std::string figure = std::isnan(value) ? "nan" : std::isinf(value) ? "inf" : zub::formatFixed(value, 2);
    return PlainSymbol(symbol) + " = " + ScreenFigure(figure) + " " + unit;
}

}  // namespace

std::string EurocodeNoResistance(TJoint& joint)
{
    const TNoResistance& none = *found;
    // The note heads each check: its checks are written aside to learn the heading.
    ForgetCheckHeadings();
    OpenNote({});
    switch (joint.Kind) {
    case KindHeaderPlate: WriteHeaderplNote(joint); break;
    case KindDoubleCleat: WriteDbcleatNote(joint); break;
    case KindFinPlate: WriteFinplNote(joint); break;
    }
    OpenNote({});
    // A bolt's own section of a bearing check ("PlateBearing 1 2") stands under the check's.
    const std::string check = none.section.substr(0, none.section.find(' '));
    std::string label = CheckHeadingOf(check);
    if (label.empty())
        label = OlfScreenText("MainResults", check);
    const std::string figures = joint.FirstResults ? FiguresNotAbove0(*joint.FirstResults, none.section) : std::string();
    return noResistanceReason(PlainSymbol(label), resistanceText(none.symbol, none.value, none.unit), figures);
}

std::string BSNoResistance(const TJoint& joint, const RResFail& none)
{
    // The note heads a check by its failure mode's text, the result box's in the
    // screen's language.
    const bool tying = none.Key.rfind("SI", 0) == 0;
    const std::string figures = joint.FirstResults ? FiguresNotAbove0(*joint.FirstResults, none.Key) : std::string();
    return noResistanceReason(PlainSymbol(OlfScreenText("Bst_Results", none.Key)),
                              resistanceText(tying ? "F#DTie#d" : "F#Dv#d", none.Value / 1000.0, "kN"), figures);
}

}  // namespace simple

/*
 * Builds and runs the BS 5950 checks of one joint. ApplicableChecks picks check codes from the
 * joint's kind, configuration, notch and structural-integrity flags, and returns them in the order
 * of the codes table. MakeBStCheck makes one object per code, and Build stores it in checks_ at
 * that code's index. Run works in that index order: shear checks feed ShearFail, general checks
 * are only calculated, and tying checks feed TieFail. It then writes summary lines into Results
 * when there is a results file.
 */
#include "bs5950/bstcontainer.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "simple/checkrecord.h"
#include "simple/notefile.h"
#include "simple/olftext.h"

#include "bs5950/failuremodes.h"
#include "bs5950/generalchecks.h"
#include "bs5950/tyingchecks.h"

namespace simple {

namespace {

// Views, not C strings: a code is looked up many times a joint, and a view compares
// without measuring the text first.
constexpr std::string_view codes[TBStContainer::CheckCount] = {
    "FM01", "FM02", "FM03", "FM04", "FM05", "FM06", "FM07", "FM08", "FM09", "FM10",
    "FM11", "FM12", "FM13", "FM14", "FM15", "FM16", "G001", "G002", "G003", "SI01",
    "SI02", "SI03", "SI04", "SI05", "SI06", "SI07", "SI08", "SI09", "SI10"};

// Linear search of the table. An unknown code gives -1, so Build drops its check and Check returns
// null for it.
int IndexOf(std::string_view code)
{
    for (int i = 0; i < TBStContainer::CheckCount; ++i)
        if (code == codes[i])
            return i;
    return -1;
}

// Boundaries Run splits its loops at. They must match the table: codes[16] is "G001" and codes[19]
// is "SI01", so indices 0–15 are shear checks, 16–18 general and 19–28 tying.
constexpr int FirstGeneral = 16;  // G001
constexpr int FirstTying = 19;    // SI01

}  // namespace

const char* TBStContainer::CodeOf(int index)
{
    // The views point at string literals, so data() is a null-terminated C string. An index
    // outside 0..CheckCount-1 gives "".
    return index >= 0 && index < CheckCount ? codes[index].data() : "";
}

std::vector<std::string> ApplicableChecks(const TBStJoint& J)
{
    std::vector<std::string> out;
    // A section counts as notched unless NotNotched is set. Notched adds FM04 or FM10, plus
    // exactly one of G001 (ResLTB set) or G002.
    const bool notched = !J.Supported.NotNotched;
    const bool webConfig = J.Config == 2 || J.Config == 4;
    auto add = [&](std::initializer_list<const char*> list) {
        for (const char* c : list)
            out.emplace_back(c);
    };
    // Only kinds 1, 2 and 3 get checks of their own. Any other kind still gets G001/G002 when
    // notched.
    switch (J.Kind) {
    case 1:
        add({"FM05", "FM06", "FM07", "FM08", "FM09", "SI03"});
        if (notched)
            add({"FM10"});
        if (J.IsStructuralIntegrity) {
            add({"SI05", "SI06", "SI07"});
            if (webConfig)
                add({"SI04"});
        }
        break;
    case 2:
        add({"FM01", "FM02", "FM03", "FM05", "FM06", "FM07", "SI01", "SI02", "SI03"});
        if (notched)
            add({"FM04"});
        if (J.IsStructuralIntegrity && webConfig)
            add({"SI04"});
        break;
    case 3:
        add({"FM11", "FM12", "FM13", "FM14", "FM15", "FM16", "G003"});
        if (notched)
            add({"FM04"});
        if (J.IsStructuralIntegrity) {
            add({"SI08", "SI09"});
            if (J.Config == 4)
                add({"SI10"});
        }
        break;
    default:
        break;
    }
    if (notched)
        out.emplace_back(J.Supported.ResLTB ? "G001" : "G002");
    // In running order.
    std::vector<std::string> ordered;
    for (const std::string_view c : codes)
        for (const std::string& have : out)
            if (have == c) {
                ordered.push_back(have);
                break;
            }
    return ordered;
}

std::unique_ptr<TFailureMode> MakeBStCheck(std::string_view code, TBStJoint* J,
                                           zub::IniFile* results)
{
    // FM01 needs the joint's cleat. Without one it returns null, and Build leaves that slot empty.
    // An unknown code also gives null.
    if (code == "FM01")
        return J->Cleat ? std::make_unique<TFailureMode1>(&J->Cleat->Leg1, results, J) : nullptr;
    if (code == "FM02")
        return std::make_unique<TFailureMode2>(J, results);
    if (code == "FM03")
        return std::make_unique<TFailureMode3>(J, results);
    if (code == "FM04")
        return std::make_unique<TFailureMode4>(J, results);
    if (code == "FM05")
        return std::make_unique<TFailureMode5>(J, results);
    if (code == "FM06")
        return std::make_unique<TFailureMode6>(J, results);
    if (code == "FM07")
        return std::make_unique<TFailureMode7>(J, results);
    if (code == "FM08")
        return std::make_unique<TFailureMode8>(J, results);
    if (code == "FM09")
        return std::make_unique<TFailureMode9>(J, results);
    if (code == "FM10")
        return std::make_unique<TFailureMode10>(J, results);
    if (code == "FM11")
        return std::make_unique<TFailureMode11>(J, results);
    if (code == "FM12")
        return std::make_unique<TFailureMode12>(J, results);
    if (code == "FM13")
        return std::make_unique<TFailureMode13>(J, results);
    if (code == "FM14")
        return std::make_unique<TFailureMode14>(J, results);
    if (code == "FM15")
        return std::make_unique<TFailureMode15>(J, results);
    if (code == "FM16")
        return std::make_unique<TFailureMode16>(J, results);
    if (code == "G001")
        return std::make_unique<TCheck_G1>(J, results);
    if (code == "G002")
        return std::make_unique<TCheck_G2>(J, results);
    if (code == "G003")
        return std::make_unique<TCheck_G3>(J, results);
    if (code == "SI01")
        return std::make_unique<TStructInteg1>(J, results);
    if (code == "SI02")
        return std::make_unique<TStructInteg2>(J, results);
    if (code == "SI03")
        return std::make_unique<TStructInteg3>(J, results);
    if (code == "SI04")
        return std::make_unique<TStructInteg4>(J, results);
    if (code == "SI05")
        return std::make_unique<TStructInteg5>(J, results);
    if (code == "SI06")
        return std::make_unique<TStructInteg6>(J, results);
    if (code == "SI07")
        return std::make_unique<TStructInteg7>(J, results);
    if (code == "SI08")
        return std::make_unique<TStructInteg8>(J, results);
    if (code == "SI09")
        return std::make_unique<TStructInteg9>(J, results);
    if (code == "SI10")
        return std::make_unique<TStructInteg10>(J, results);
    return nullptr;
}

// If building the joint throws std::out_of_range, its message goes to BuildError and the container
// keeps no joint and no checks. Any other exception leaves the constructor.
TBStContainer::TBStContainer(const TJoint& Data) : Results(Data.FirstResults)
{
    try {
        Joint = std::make_unique<TBStJoint>(Data);
    } catch (const std::out_of_range& err) {
        BuildError = err.what();
        Joint.reset();
        return;
    }
    for (const std::string& code : ApplicableChecks(*Joint))
        Build(IndexOf(code), MakeBStCheck(code, Joint.get(), Results));
}

// A null joint gives a container with no checks.
TBStContainer::TBStContainer(std::unique_ptr<TBStJoint> joint, zub::IniFile* results)
    : Results(results), Joint(std::move(joint))
{
    if (!Joint)
        return;
    for (const std::string& code : ApplicableChecks(*Joint))
        Build(IndexOf(code), MakeBStCheck(code, Joint.get(), Results));
}

TBStContainer::~TBStContainer() = default;

// A negative index or a null check is ignored. A second check for the same index replaces the
// first.
void TBStContainer::Build(int index, std::unique_ptr<TFailureMode> check)
{
    if (index >= 0 && check)
        checks_[static_cast<std::size_t>(index)] = std::move(check);
}

TFailureMode* TBStContainer::Check(std::string_view code) const
{
    const int i = IndexOf(code);
    return i >= 0 ? checks_[static_cast<std::size_t>(i)].get() : nullptr;
}

std::vector<std::string> TBStContainer::BuiltCodes() const
{
    std::vector<std::string> out;
    for (int i = 0; i < CheckCount; ++i)
        if (checks_[static_cast<std::size_t>(i)])
            out.emplace_back(codes[i]);
    return out;
}

void TBStContainer::KeepGoverningMode(RResFail& governing, TFailureMode& check)
{
    // Failed checks still compete for the governing value. Only their code and reason are also
    // collected in errors_.
    const double r = check.Calculate();
    if (check.Failed)
        errors_.push_back({check.Code, check.FailReason});
    // A tying check whose result the joint does not ask for guards nothing.
    const bool asked = &governing != &TieFail || (Joint && Joint->IsStructuralIntegrity);
    // NoResistance records the first check, among those whose group counts, that did not fail but
    // gave a result that is not finite and positive (zero, negative, infinite or NaN). Later ones
    // do not overwrite it while its Key is set.
    if (asked && !check.Failed && NoResistance.Key.empty() && !(std::isfinite(r) && r > 0.0))
        NoResistance = {r, check.Code};
    // Keeps the smallest result and its code. A NaN compares false, so it never becomes governing.
    if (r < governing.Value) {
        governing.Value = r;
        governing.Key = check.Code;
    }
}

bool TBStContainer::ShearFailed() const
{
    const TFailureMode* c = Check(ShearFail.Key);
    return c && c->Failed;
}

bool TBStContainer::TieFailed() const
{
    const TFailureMode* c = Check(TieFail.Key);
    return c && c->Failed;
}

// Resistance comes in N and the action in kN; equality counts as OK. Example: 250000 N against 200
// kN gives "250.0 kN #GE " + symbol + " = 200.0 kN" followed by okText.
std::string BstComparison(double resistanceN, double actionkN, std::string_view symbol,
                          std::string_view okText, std::string_view nokText)
{
    const double R = resistanceN / 1000.0;
    std::string text = BstFormat("%0.1f kN", {R});
    if (R >= actionkN)
        text += " #GE " + std::string(symbol) + BstFormat(" = %0.1f kN", {actionkN}) +
                std::string(okText);
    else
        text += " < " + std::string(symbol) + BstFormat(" = %0.1f kN", {actionkN}) +
                std::string(nokText);
    return text;
}

// Sets governing to the lowest shear result of this run, and TieFail to the lowest tying result.
void TBStContainer::Run(RResFail& governing)
{
    errors_.clear();
    NoResistance = {};
    // Starting from 1e20 lets the first calculated check become governing.
    ShearFail.Value = 1e20;
    TieFail.Value = 1e20;
    for (int i = 0; i < FirstGeneral; ++i)
        if (checks_[static_cast<std::size_t>(i)])
            KeepGoverningMode(ShearFail, *checks_[static_cast<std::size_t>(i)]);
    // General checks (G001–G003) are calculated for their own records but never govern and never
    // reach errors_.
    for (int i = FirstGeneral; i < FirstTying; ++i)
        if (checks_[static_cast<std::size_t>(i)])
            checks_[static_cast<std::size_t>(i)]->Calculate();
    for (int i = FirstTying; i < CheckCount; ++i)
        if (checks_[static_cast<std::size_t>(i)])
            KeepGoverningMode(TieFail, *checks_[static_cast<std::size_t>(i)]);

    CurrentSection = Section;
    // The caller gets only the shear result; the tying result stays in TieFail.
    governing = ShearFail;
    // Without a results file, the summary lines are not written.
    if (!Results)
        return;
    const std::string okText = "  " + OlfText("BST", "OK");
    const std::string nokText = "  " + OlfText("BST", "NOK");
    // With no joint, the actions VSd and FTieSd count as 0.
    const bool forces = Joint && Joint->IsForces;
    const double VSd = Joint ? Joint->VSd : 0.0;
    const double FTieSd = Joint ? Joint->F_Tie_Sd : 0.0;

    // A check that could not be calculated shows as such, not as a resistance of -1 N.
    const std::string failedText = OlfText("BSt", "CalculationFailed");
    // A failed governing shear check shows the failed text, not its value. With forces, the
    // resistance is compared with VSd; otherwise it is shown alone.
    if (ShearFailed())
        WriteCheckString("Fv_All", "F#Dv#d", "", *Results, failedText + nokText);
    else if (forces)
        WriteCheckString("Fv_All", "F#Dv#d", "", *Results,
                         BstComparison(ShearFail.Value, VSd, "F#Dv,Sd#d", okText, nokText));
    else
        WriteCheckString("Fv_All", "F#Dv#d", "", *Results,
                         BstFormat("%0.1f kN", {ShearFail.Value / 1000.0}));
    WriteCheckString("FailMode", "", "", *Results, OlfText("Bst_Results", ShearFail.Key));
    // The tying resistance is always compared with FTieSd, even when the joint asks for no forces.
    if (TieFailed())
        WriteCheckString("Ftie_All", "F#DTie#d", "", *Results, failedText + nokText);
    else
        WriteCheckString("Ftie_All", "F#DTie#d", "", *Results,
                         BstComparison(TieFail.Value, FTieSd, "F#DTie,Sd#d", okText, nokText));
    WriteCheckString("SIMode", "", "", *Results, OlfText("Bst_Results", TieFail.Key));
}


}  // namespace simple

#include "bs5950/failuremode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "simple/checkrecord.h"
#include "simple/notefile.h"
#include "simple/olftext.h"
#include "simple/reasons.h"
#include "simple/variables.h"

#include "common/ini.h"

namespace simple {

std::string BstFormat(std::string_view pattern, std::initializer_list<double> values)
{
    std::string out;
    auto next = values.begin();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // A conversion: flags, width, precision, then f or d.
        std::size_t j = i + 1;
        while (j < pattern.size() && std::string_view("-+ 0#.123456789").find(pattern[j]) !=
                                         std::string_view::npos)
            ++j;
        if (j >= pattern.size() || (pattern[j] != 'f' && pattern[j] != 'd')) {
            out += c;  // not a conversion: keep the sign as text
            ++i;
            continue;
        }
        const std::string conv(pattern.substr(i, j - i + 1));
        const double v = next != values.end() ? *next++ : 0.0;
        char buf[128];
        if (pattern[j] == 'f') {
            std::snprintf(buf, sizeof buf, conv.c_str(), v);
        } else {
            std::string iconv = conv.substr(0, conv.size() - 1) + "lld";
            std::snprintf(buf, sizeof buf, iconv.c_str(), static_cast<long long>(std::llround(v)));
        }
        out += buf;
        i = j + 1;
    }
    return out;
}

double Quot(double num, double den, const char* what)
{
    if (den == 0.0)
        throw TBStCalcError(ScreenReason(reason::DivisionByZero, {ScreenQuantity(what)}));
    return num / den;
}

double Root(double x, const char* what)
{
    if (x < 0.0)
        throw TBStCalcError(ScreenReason(reason::NegativeRoot, {ScreenQuantity(what)}));
    return std::sqrt(x);
}

void TBStNote::StoredLine(int level, std::string_view section, std::string_view key) const
{
    if (!Results)
        return;
    const std::optional<std::string> stored = Results->value(section, key);
    if (!stored)
        return;
    std::string text = "#t";
    for (int i = 0; i < level; ++i)
        text += "#t";
    text += *stored;
    NoteLine(std::min(level, 4), text);
}

TFailureMode::TFailureMode(std::string code, zub::IniFile* results, TBStJoint* joint)
    : Code(std::move(code)), Results(results), Section(Code), Joint(joint)
{
}

double TFailureMode::Calculate()
{
    Failed = 0;
    FailReason.clear();
    return -1.0;
}

void TFailureMode::BeginSection()
{
    CurrentSection = Section;
    if (Results)
        Results->eraseSection(Section);
}

double TFailureMode::Guarded(const std::function<double()>& body)
{
    double r = -1.0;
    try {
        r = body();
        if (std::isnan(r))
            throw TBStCalcError(ScreenReason(reason::NotANumber, {}));
    } catch (const TBStCalcError& err) {
        Failed = 1;
        FailReason = err.what();
        r = -1.0;
    } catch (const std::out_of_range& err) {
        Failed = 1;
        FailReason = err.what();
        r = -1.0;
    }
    Resistance = r;
    return r;
}

void TFailureMode::LoadBoltGroup(const TBStPlateWithBoltGroup& G)
{
    Dh = HoleDiameter(G);
    SingleLine = G.SingleLine;
    n = G.n1;
    e2 = G.e2;
    gb = G.gb;
    d = G.d;
    Ps = ShearCapacity(G);
    pbb = G.pbb;
    et = G.et;
    eb = G.eb;
    e3 = G.e3;
    As = G.As;
    xN = G.xN;
    BoltGrade = G.BoltGrade;
    b = G.b;
    l = G.l;
    e = G.e;
    a = G.a;
    e1t = G.e1t;
    e1b = G.e1b;
    Pitches.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    for (int i = 1; i < n; ++i)
        Pitches[static_cast<std::size_t>(i)] = G.Pitches.at(static_cast<std::size_t>(i));
}

std::string TFailureMode::BstText(std::string_view key) const
{
    return OlfText("BSt", key);
}

void TFailureMode::LoadSupportedSide()
{
    TextNotDoubleNotched = BstText("NotDoubleNotchedBeam");
    TextSingleNotched = BstText("SingleNotchedBeam");
    TextDoubleNotched = BstText("DoubleNotchedBeam");
    TextDoubleLine = BstText("DoubleLineOfBolts");
    TextSingleLine = BstText("SingleLineOfBolts");

    const TBStMember& S = Joint->Supported;
    NotNotched = S.NotNotched;
    SingleNotched = S.SingleNotched;
    DoubleNotched = S.DoubleNotched;
    NotchedTop = S.NotchedTop;
    NotchedBottom = S.NotchedBottom;
    tw = S.tw;
    tf = S.t1;
    D = S.h;
    Lb = S.Lb;
    ry = MinorRadius(S);
    if (!S.NotNotched && S.Notch) {
        lN = S.Notch->l;
        dc1 = dc2 = S.Notch->h;
        lN_Op = S.Notch->l_Op;
        dcOp = S.Notch->h_Op;
    }
    Gap = S.Gap;

    switch (Joint->Kind) {
    case 1:
        if (const TBStEndPlate* P = Joint->EndPlate.get()) {
            tp = P->t;
            LoadBoltGroup(P->BoltGroup);
            aw = P->aw;
            lw = P->lw;
            pw = P->pw;
        }
        break;
    case 2:
        if (const TBStCleat* C = Joint->Cleat.get()) {
            tp = C->t;
            LoadBoltGroup(C->Leg1);
        }
        break;
    case 3:
        if (const TBStFinPlate* F = Joint->FinPlate.get()) {
            tp = F->t;
            LoadBoltGroup(F->BoltGroup);
            aw = F->aw;
            s = F->s;
        }
        break;
    default:
        break;
    }
}

void TFailureMode::LoadSupportingSide()
{
    switch (Joint->Kind) {
    case 1:
        if (const TBStEndPlate* P = Joint->EndPlate.get()) {
            tp = P->t;
            LoadBoltGroup(P->BoltGroup);
            g = P->BoltGroup.gb;
        }
        break;
    case 2:
        if (const TBStCleat* C = Joint->Cleat.get()) {
            tp = C->t;
            LoadBoltGroup(C->Leg2);
            g = C->g;
        }
        break;
    case 3:
        if (const TBStFinPlate* F = Joint->FinPlate.get()) {
            tp = F->t;
            LoadBoltGroup(F->BoltGroup);
        }
        break;
    default:
        break;
    }
    eS = Joint->eS;
}

void TFailureMode::LoadStrengths(const TBStMaterial& M)
{
    Grade = M.Grade;
    py = M.py;
    pbs = M.pbs;
}

double TFailureMode::BoltGroupFactor(const TBStPlateWithBoltGroup& G)
{
    const double aEcc = G.a;
    Entry("n", "n", "%d", {static_cast<double>(G.n1)});
    Entry("a", "a", "%0.1f mm", {aEcc});
    if (G.SingleLine) {
        // K = ((1/n)² + (a / Z_bg)²)^0.5
        Kv = Quot(1.0, G.n1, "1 / n of the bolt group");
        // A single row has no lever arm: without eccentricity there is no moment;
        // with it the one row cannot hold the joint.
        Kh = aEcc == 0.0 ? 0.0 : Quot(aEcc, G.Zbg, "a / Zbg of a bolt group with one row");
        KFormula = " ( [ 1 / n ]#U 2#u + [ a / Z#Dbg#d ]#U 2#u  )#U 0.5#u";
        KvFormula = "[ 1 / n ]";
        KhFormula = "[ a / Z#Dbg#d ]";
    } else {
        // K = ([1/2n + (a + x) x / I_bg]² + [(a + x) y / I_bg]²)^0.5
        const double x = G.x;
        const double y = G.y;
        Kv = Quot(1.0, 2.0 * G.n1, "1 / 2n of the bolt group") +
             Quot(x * (aEcc + x), G.Ibg, "Ibg of the bolt group");
        Kh = Quot((aEcc + x) * y, G.Ibg, "Ibg of the bolt group");
        KFormula = " ( [ 1 / 2n + ( a + x ) x / I#Dbg#d ]#U 2#u + [ ( a + x ) y / I#Dbg#d ]#U 2#u )#U 0.5#u";
        KvFormula = "[ 1 / 2n + ( a + x ) x / I#Dbg#d ]";
        KhFormula = "[ ( a + x ) y / I#Dbg#d ]";
        Entry("x", "x", "%0.1f mm", {x});
        Entry("y", "y", "%0.1f mm", {y});
        Entry("Ibg", "I#Dbg#d", "%0.1f mm#U2#u", {G.Ibg});
    }
    // Angle of the bolt force from the horizontal, kept off 0 and pi/2 so that the
    // edge distances along it stay finite.
    constexpr double margin = 1e-5;
    Alpha = std::clamp(std::atan2(Kv, Kh), margin, std::numbers::pi / 2.0 - margin);
    return std::sqrt(Kv * Kv + Kh * Kh);
}

double TFailureMode::NetAreaFactor(int grade)
{
    if (grade == 275)
        return 1.2;
    if (grade == 355)
        return 1.1;
    return -999.0;
}

double TFailureMode::BlockShearFactor() const { return SingleLine ? 0.5 : 2.5; }

double TFailureMode::TensionLength(double eDist, double gbDist) const
{
    return SingleLine ? eDist : eDist + gbDist;
}

namespace {
/// The text with one blank wherever it has several and none at its ends: the note's
/// formulas and values read with single blanks, whatever the patterns hold.
std::string SingleBlanks(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' '))
            out += c;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}
}  // namespace

void TFailureMode::Entry(std::string_view key, std::string_view formula,
                         std::string_view pattern, std::initializer_list<double> values)
{
    if (Results)
        WriteCheckString(key, SingleBlanks(formula), "", *Results, SingleBlanks(BstFormat(pattern, values)));
}

void TFailureMode::TextEntry(std::string_view key, std::string_view text)
{
    if (Results)
        WriteCheckText(key, SingleBlanks(text), *Results);
}

void TFailureMode::WriteNoteHeading(TBStNote& note) const
{
    // With its figures, at the level they show at.
    HeldHeading(2, note.Depth + 1, "#h" + std::to_string(note.Depth + 1) + "&" + OlfText("Bst_Results", Code));
}

void TFailureMode::WriteStoredLines(TBStNote& note,
                                    std::initializer_list<TBStNoteLine> lines) const
{
    WriteNoteHeading(note);
    for (const TBStNoteLine& line : lines)
        note.StoredLine(line.level, Section, line.key);
}

}  // namespace simple

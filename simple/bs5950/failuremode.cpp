#include "bs5950/failuremode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "simple/checkrecord.h"
#include "simple/notefile.h"
#include "simple/notewriter.h"
#include "simple/olftext.h"
#include "simple/reasons.h"
#include "simple/variables.h"

#include "common/ini.h"
#include "common/numtext.h"

namespace simple {

namespace {

/// One "%[flags][width][.precision](f|d)" conversion of a value pattern.
struct TConversion {
    bool left = false;   //!< '-': justified left
    bool plus = false;   //!< '+': a sign on positive values too
    bool blank = false;  //!< ' ': a blank where a positive value has no sign
    bool zeros = false;  //!< '0': padded with zeros after the sign
    bool alt = false;    //!< '#': a point even without decimals
    int width = 0;
    int precision = -1;  //!< -1 when the pattern gives none
    char type = 'f';
};

/// Widths and precisions above this are left to snprintf; the patterns hold one digit.
constexpr int kLongestField = 99;
/// What one conversion writes at most: snprintf's room of 128 characters with its end.
constexpr std::size_t kConversionRoom = 127;

int ReadCount(std::string_view pattern, std::size_t& j)
{
    int n = 0;
    while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
        n = std::min(n * 10 + (pattern[j] - '0'), kLongestField + 1);
        ++j;
    }
    return n;
}

/// Reads the conversion that starts with the '%' at `i`; its length, 0 when the text
/// there is no conversion this formatter writes itself.
std::size_t ReadConversion(std::string_view pattern, std::size_t i, TConversion& conv)
{
    std::size_t j = i + 1;
    for (; j < pattern.size(); ++j) {
        const char c = pattern[j];
        if (c == '-')
            conv.left = true;
        else if (c == '+')
            conv.plus = true;
        else if (c == ' ')
            conv.blank = true;
        else if (c == '0')
            conv.zeros = true;
        else if (c == '#')
            conv.alt = true;
        else
            break;
    }
    conv.width = ReadCount(pattern, j);
    if (j < pattern.size() && pattern[j] == '.') {
        ++j;
        conv.precision = ReadCount(pattern, j);
    }
    if (j >= pattern.size() || (pattern[j] != 'f' && pattern[j] != 'd'))
        return 0;
    conv.type = pattern[j];
    if (conv.width > kLongestField || conv.precision > kLongestField)
        return 0;
    return j + 1 - i;
}

/// Appends `sign` and `body` in the conversion's field, as printf pads them.
void AppendField(std::string& out, const TConversion& conv, bool zeroPad, std::string_view sign,
                 std::string_view body)
{
    const std::size_t start = out.size();
    const std::size_t length = sign.size() + body.size();
    const std::size_t pad = conv.width > static_cast<int>(length) ? conv.width - length : 0;
    if (conv.left) {
        out += sign;
        out += body;
        out.append(pad, ' ');
    } else if (zeroPad) {
        out += sign;
        out.append(pad, '0');
        out += body;
    } else {
        out.append(pad, ' ');
        out += sign;
        out += body;
    }
    if (out.size() - start > kConversionRoom)
        out.resize(start + kConversionRoom);
}

std::string_view PositiveSign(const TConversion& conv)
{
    return conv.plus ? "+" : conv.blank ? " " : "";
}

/// The value as "%...f" writes it; false when it is left to snprintf (infinite, NaN).
bool AppendFixed(std::string& out, const TConversion& conv, double v)
{
    if (!std::isfinite(v))
        return false;
    char room[zub::kFixedRoom + 1];
    const int precision = conv.precision < 0 ? 6 : conv.precision;
    std::string_view body = zub::formatFixedInto(v, precision, room);
    if (body == "*")
        return false;
    // formatFixedInto leaves out the sign of a value that rounds to zero; printf keeps it.
    std::string_view sign = PositiveSign(conv);
    if (body.front() == '-') {
        sign = "-";
        body.remove_prefix(1);
    } else if (std::signbit(v)) {
        sign = "-";
    }
    if (conv.alt && precision == 0) {
        // '#': the point stays even without decimals.
        const std::string withPoint = std::string(body) + '.';
        AppendField(out, conv, conv.zeros && !conv.left, sign, withPoint);
    } else {
        AppendField(out, conv, conv.zeros && !conv.left, sign, body);
    }
    return true;
}

/// The rounded value as "%...d" writes it; false when it is left to snprintf.
bool AppendWhole(std::string& out, const TConversion& conv, long long v)
{
    if (conv.alt)
        return false;
    const bool negative = v < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char digits[kLongestField + 32];
    char* const first = digits + kLongestField + 1;
    char* end = std::to_chars(first, digits + sizeof digits, magnitude).ptr;
    std::string_view body(first, static_cast<std::size_t>(end - first));
    if (conv.precision == 0 && magnitude == 0)
        body = {};
    else if (conv.precision > static_cast<int>(body.size())) {
        const std::size_t zeros = conv.precision - body.size();
        std::fill(first - zeros, first, '0');
        body = std::string_view(first - zeros, body.size() + zeros);
    }
    AppendField(out, conv, conv.zeros && !conv.left && conv.precision < 0,
                negative ? "-" : PositiveSign(conv), body);
    return true;
}

}  // namespace

void AppendBstFormat(std::string& out, std::string_view pattern, std::initializer_list<double> values)
{
    auto next = values.begin();
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t percent = pattern.find('%', i);
        if (percent == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        out += pattern.substr(i, percent - i);
        i = percent;
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // A conversion: flags, width, precision, then f or d. One in the order printf
        // reads them is written here; any other run of those signs that ends in f or d
        // is left to printf as it stands.
        TConversion conv;
        const std::size_t length = ReadConversion(pattern, i, conv);
        const bool readable = length != 0;
        std::size_t j = i + length - 1;
        if (!readable) {
            j = i + 1;
            while (j < pattern.size() && std::string_view("-+ 0#.123456789").find(pattern[j]) !=
                                             std::string_view::npos)
                ++j;
            if (j >= pattern.size() || (pattern[j] != 'f' && pattern[j] != 'd')) {
                out += '%';  // not a conversion: keep the sign as text
                ++i;
                continue;
            }
        }
        const double v = next != values.end() ? *next++ : 0.0;
        const bool own = readable && (conv.type == 'f' ? AppendFixed(out, conv, v)
                                                       : AppendWhole(out, conv, std::llround(v)));
        if (!own) {
            // What the patterns do not hold (a flag after the width, NaN): printf's own.
            const std::string text(pattern.substr(i, j - i + 1));
            char buf[kConversionRoom + 1];
            if (pattern[j] == 'f') {
                std::snprintf(buf, sizeof buf, text.c_str(), v);
            } else {
                std::string iconv = text.substr(0, text.size() - 1) + "lld";
                std::snprintf(buf, sizeof buf, iconv.c_str(), static_cast<long long>(std::llround(v)));
            }
            out += buf;
        }
        i = j + 1;
    }
}

std::string BstFormat(std::string_view pattern, std::initializer_list<double> values)
{
    std::string out;
    AppendBstFormat(out, pattern, values);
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
    const std::optional<std::string_view> stored = Results->find(section, key);
    if (!stored)
        return;
    // "#t" once, then once more for each level.
    constexpr std::string_view tabs = "#t#t#t#t#t#t#t#t#t#t";
    if (level < static_cast<int>(tabs.size() / 2)) {
        const std::size_t count = static_cast<std::size_t>(level < 0 ? 1 : level + 1);
        NoteLine(std::min(level, 4), {tabs.substr(0, 2 * count), *stored});
        return;
    }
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
    if (!Joint->SupportedTexts)
        Joint->SupportedTexts = TBStJoint::SideTexts{
            BstText("NotDoubleNotchedBeam"), BstText("SingleNotchedBeam"),
            BstText("DoubleNotchedBeam"), BstText("DoubleLineOfBolts"),
            BstText("SingleLineOfBolts")};
    const TBStJoint::SideTexts& texts = *Joint->SupportedTexts;
    TextNotDoubleNotched = texts.NotDoubleNotched;
    TextSingleNotched = texts.SingleNotched;
    TextDoubleNotched = texts.DoubleNotched;
    TextDoubleLine = texts.DoubleLine;
    TextSingleLine = texts.SingleLine;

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
/// `text` from `from` on with one blank wherever it has several and none at its ends:
/// the note's formulas and values read with single blanks, whatever the patterns hold.
void SingleBlanks(std::string& text, std::size_t from)
{
    const std::string_view part = std::string_view(text).substr(from);
    if (part.empty() || (part.front() != ' ' && part.back() != ' ' && part.find("  ") == std::string_view::npos))
        return;  // most texts have single blanks already
    std::size_t out = from;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c != ' ' || (out > from && text[out - 1] != ' '))
            text[out++] = c;
    }
    while (out > from && text[out - 1] == ' ')
        --out;
    text.resize(out);
}

std::string SingleBlanks(std::string_view text)
{
    std::string out(text);
    SingleBlanks(out, 0);
    return out;
}
}  // namespace

void TFailureMode::Entry(std::string_view key, std::string_view formula,
                         std::string_view pattern, std::initializer_list<double> values)
{
    if (!Results)
        return;
    // Formula and value side by side in one buffer kept from entry to entry: a check
    // records dozens of them.
    static std::string line;
    line.assign(formula);
    SingleBlanks(line, 0);
    const std::size_t formulaEnd = line.size();
    AppendBstFormat(line, pattern, values);
    SingleBlanks(line, formulaEnd);
    const std::string_view both(line);
    WriteCheckString(key, both.substr(0, formulaEnd), "", *Results, both.substr(formulaEnd));
}

void TFailureMode::TextEntry(std::string_view key, std::string_view text)
{
    if (Results)
        WriteCheckText(key, SingleBlanks(text), *Results);
}

void TFailureMode::WriteNoteHeading(TBStNote& note) const
{
    // With its figures, at the level they show at.
    HeldHeading(2, note.Depth + 1,
                {HeadingMark(note.Depth + 1), OlfText("Bst_Results", Code)});
}

void TFailureMode::OtherSideShareEntry(double alpha)
{
    constexpr const char* formula = "#Sa = F#Dv#d' / F#Dv#d";
    // Alpha with the digits that give back the shear beside it: 1.0 kN / 150.0 kN is
    // 0.0067, which three decimals (0.007, 1.05 kN) would not give.
    if (Joint && Joint->IsForces)
        Entry("alpha", formula, "%0.1f kN / %0.1f kN = " + zub::formatFactor(alpha, Joint->VSd, 1, 1),
              {alpha * Joint->VSd, Joint->VSd});
    else
        Entry("alpha", formula, zub::formatFactor(alpha), {});
}

void TFailureMode::WriteStoredLines(TBStNote& note,
                                    std::initializer_list<TBStNoteLine> lines) const
{
    WriteNoteHeading(note);
    for (const TBStNoteLine& line : lines)
        note.StoredLine(line.level, Section, line.key);
}

}  // namespace simple

#include "readdat.h"

#include "olftext.h"
#include "protocol.h"
#include "reasons.h"

#include "common/ini.h"
#include "common/numtext.h"
#include "common/simpledetailing.h"
#include "common/simplefile.h"
#include "common/strengthrules.h"
#include "common/weldrules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

namespace simple {

namespace {

namespace sf = zub::simplefile;
using sf::Part;
using zub::bounds::Quantity;

bool readOk = true;

/// The data file's values, read through the one reader of the simple file: every key with
/// the default, the bound and the rule that the table of the file's keys gives it.
/// Present while a file is read.
const sf::Values* values = nullptr;
/// The material sections whose strengths were refused: one that several parts name is
/// said once.
std::set<std::string> strengthsRefused;

std::string ReadText(Part part, std::string_view key)
{
    return values->Text(CurrentSection, part, key);
}

long long ReadInt(Part part, std::string_view key)
{
    return values->Integer(CurrentSection, part, key);
}

double Read(Part part, std::string_view key)
{
    return values->Number(CurrentSection, part, key);
}

void ShowReadError(std::string_view Section, std::string_view Key)
{
    values->Unreadable(Section, Key);
}

/// Switches to the section that the reference `key` of the current section names, when
/// the file has it. Returns the section to restore afterwards, or nothing when there is
/// nothing to read.
std::optional<std::string> EnterReference(Part part, std::string_view key)
{
    const std::string name = values->Reference(CurrentSection, part, key);
    if (name.empty())
        return std::nullopt;
    std::string saved = CurrentSection;
    CurrentSection = name;
    return saved;
}

/// True when `text` is a figure, with or without its unit ("-12.5", "1e+308 mm",
/// "2000 N/mm2"): a number the screen writes with its decimal sign. A name (a section,
/// a grade) or a list of the file is none.
bool IsFigure(std::string_view text)
{
    const std::size_t blank = text.find(' ');
    const std::string_view number = text.substr(0, blank);
    if (number.empty() || number.find(',') != std::string_view::npos)
        return false;
    double value = 0.0;
    const char* end = number.data() + number.size();
    const auto [at, error] = std::from_chars(number.data(), end, value);
    return error == std::errc() && at == end;
}

/// The values of a reason of the reader with the screen's decimal sign in its figures.
std::vector<std::string> OnScreen(std::vector<std::string> values)
{
    for (std::string& v : values)
        if (IsFigure(v))
            v = ScreenFigure(v);
    return values;
}

/// A reason of the reader, in the screen's language.
void Refused(int text, std::vector<std::string> values)
{
    DataError(ScreenReason(text, OnScreen(std::move(values))));
}

/// Switches to a section named by a list item; a missing one is a data error (`missing`
/// the reason naming what the section would be).
bool EnterListedSection(const std::string& name, int missing)
{
    if (!values->Ini().hasSection(name)) {
        Refused(missing, {name, CurrentSection});
        return false;
    }
    CurrentSection = name;
    return true;
}

/// The material a reference names. A part whose checks take their steel from it (its
/// reference is required) needs its strengths greater than 0.
TMetalRec ReadMetal(Part part, std::string_view key)
{
    TMetalRec m;
    auto saved = EnterReference(part, key);
    if (!saved)
        return m;
    const sf::Need need = sf::Find(part, key)->required ? sf::Need::Positive : sf::Need::Any;
    m.Section = CurrentSection;
    m.Caption = ReadText(Part::Material, "Caption");
    m.fy = values->Number(CurrentSection, Part::Material, "fy", need);
    m.fu = values->Number(CurrentSection, Part::Material, "fu", need);
    // Strengths no steel or bolt has, or that DIN 18800's formulas do not take.
    const zub::strengths::StrengthsHold rules =
        zub::strengths::strengthsHold(m.fy, m.fu, part == Part::Bolts, DesignCode == CodeDIN18800);
    if (!rules.holds() && strengthsRefused.insert(CurrentSection).second) {
        if (rules.yieldAboveTensile)
            Refused(reason::YieldAboveTensile,
                    {CurrentSection, zub::formatShortest(m.fy), zub::formatShortest(m.fu)});
        else
            Refused(reason::BeyondDinWeldFactor,
                    {CurrentSection, zub::formatShortest(m.fy),
                     zub::formatFixed(zub::welds::alphaW(m.fy), 3),
                     zub::formatFixed(zub::welds::alphaWEnds(), 1)});
    }
    CurrentSection = *saved;
    return m;
}

TBolts ReadBolts(Part part, std::string_view key)
{
    TBolts b;
    auto saved = EnterReference(part, key);
    if (!saved)
        return b;
    b.Section = CurrentSection;
    b.Caption = ReadText(Part::Bolts, "Caption");
    b.Ab = Read(Part::Bolts, "Ab");
    b.Asb = Read(Part::Bolts, "Asb");
    b.d0 = Read(Part::Bolts, "d0");
    b.d = Read(Part::Bolts, "d");
    b.ShearInThread = ReadInt(Part::Bolts, "ShearInThread") == 1;
    b.Mat = ReadMetal(Part::Bolts, "Mat");
    CurrentSection = *saved;
    return b;
}

TWelds ReadWelds(Part part, std::string_view key)
{
    TWelds w;
    auto saved = EnterReference(part, key);
    if (!saved)
        return w;
    w.Section = CurrentSection;
    w.Caption = ReadText(Part::Welds, "Caption");
    w.WeldType = ReadInt(Part::Welds, "WeldType") == 0;
    w.aw = Read(Part::Welds, "aw");
    w.ElClass = static_cast<int>(ReadInt(Part::Welds, "ElClass"));
    w.pw_BS = Read(Part::Welds, "pw_BS");
    CurrentSection = *saved;
    return w;
}

void ReadNotch(TNotchRec& n)
{
    n.NotchType = 0;
    auto saved = EnterReference(Part::Member, "Notch");
    if (!saved)
        return;
    n.Section = CurrentSection;
    n.NotchType = static_cast<int>(ReadInt(Part::Notch, "NotchType"));
    n.l = Read(Part::Notch, "l");
    n.h = Read(Part::Notch, "h");
    n.r = Read(Part::Notch, "r");
    // Without their own keys the notch at the other end is this one (l_Op of l, ...).
    n.l_Op = Read(Part::Notch, "l_Op");
    n.h_Op = Read(Part::Notch, "h_Op");
    n.r_Op = Read(Part::Notch, "r_Op");
    CurrentSection = *saved;
}

/// Name and end coordinates of a member from its list in the joint section. The
/// coordinates may be those of a site (a kilometre and more from its origin): what the
/// library uses of them are the differences between the two ends, bounded as lengths.
void ReadMemberList(std::string_view key, TMemberRec& m)
{
    const auto items = values->Line(CurrentSection, Part::Joint, key, 7);
    m.Name = items[0];
    double* coords[6] = {&m.x1, &m.y1, &m.z1, &m.x2, &m.y2, &m.z2};
    bool read = true;
    for (int i = 0; i < 6; ++i) {
        const auto x = sf::NumberRule(items[static_cast<size_t>(i) + 1]);
        if (!x) {
            ShowReadError(CurrentSection, key);
            read = false;
        }
        *coords[i] = x.value_or(0.0);
    }
    if (!read)
        return;
    const double differences[3] = {m.x2 - m.x1, m.y2 - m.y1, m.z2 - m.z1};
    for (double d : differences)
        if (!zub::bounds::within(Quantity::Length, d)) {
            Refused(sf::reason::MemberTooLong, {CurrentSection, std::string(key), zub::formatShortest(std::abs(d)),
                                                zub::bounds::boundText(Quantity::Length)});
            break;
        }
}

void ReadMember(TMemberRec& m)
{
    const std::string jointSection = CurrentSection;
    if (!EnterListedSection(m.Name, sf::reason::MemberMissing))
        return;
    TProfile& p = m.Profile;
    p.Caption = ReadText(Part::Member, "Caption");
    p.ProfileType = static_cast<int>(ReadInt(Part::Member, "Profiletype"));
    p.b1 = Read(Part::Member, "b1");
    p.t1 = Read(Part::Member, "t1");
    p.a1 = Read(Part::Member, "a1");
    p.r = Read(Part::Member, "r");
    p.r2 = p.r;
    p.h = Read(Part::Member, "h");
    p.tw = Read(Part::Member, "tw");
    p.b2 = Read(Part::Member, "b2");
    p.t2 = Read(Part::Member, "t2");
    p.a2 = Read(Part::Member, "a2");
    p.ResLTB = static_cast<int>(ReadInt(Part::Member, "ResLTB"));
    p.Lb = Read(Part::Member, "Lb");
    p.L = Read(Part::Member, "L");
    p.Mat1 = ReadMetal(Part::Member, "Mat1");
    p.Matw = ReadMetal(Part::Member, "Matw");
    p.Mat2 = ReadMetal(Part::Member, "Mat2");
    if (p.ProfileType == 1)
        p.hw = p.h - p.t1 - p.t2 - (p.r + p.r2);
    else if (p.ProfileType == 2)
        p.hw = p.h - p.t1 - p.t2 - (p.a1 + p.a2);
    ReadNotch(p.Notch);
    CurrentSection = jointSection;
}

void ReadPlate(TPlateRec& pl)
{
    pl.Caption = ReadText(Part::Plate, "Caption");
    pl.h = Read(Part::Plate, "h");
    pl.b = Read(Part::Plate, "b");
    pl.t = Read(Part::Plate, "t");
    pl.e = Read(Part::Plate, "e");
    pl.n1 = values->Count(CurrentSection, Part::Plate, "n1");
    pl.p1 = values->List(CurrentSection, Part::Plate, "p1");
    pl.n2 = values->Count(CurrentSection, Part::Plate, "n2");
    pl.p2 = values->List(CurrentSection, Part::Plate, "p2");
    pl.Mat = ReadMetal(Part::Plate, "Mat");
    pl.Bolts = ReadBolts(Part::Plate, "Bolts");
    pl.Welds = ReadWelds(Part::Plate, "Welds");
}

void ReadCleat(TCleatRec& c)
{
    const auto count = [](std::string_view key) { return values->Count(CurrentSection, Part::Cleat, key); };
    const auto list = [](std::string_view key) { return values->List(CurrentSection, Part::Cleat, key); };
    c.Caption = ReadText(Part::Cleat, "Caption");
    c.t = Read(Part::Cleat, "t");
    c.r = Read(Part::Cleat, "r");
    c.l = Read(Part::Cleat, "l");
    c.e = Read(Part::Cleat, "e");
    c.nl1 = count("nl1");
    c.pl1 = list("pl1");
    c.bl2 = Read(Part::Cleat, "bl2");
    c.nl2 = count("nl2");
    c.pl2 = list("pl2");
    ReverseList(c.pl2, c.nl2);
    c.nr1 = count("nr1");
    c.pr1 = list("pr1");
    c.br2 = Read(Part::Cleat, "br2");
    c.nr2 = count("nr2");
    c.pr2 = list("pr2");
    c.Mat = ReadMetal(Part::Cleat, "Mat");
    c.Boltsl = ReadBolts(Part::Cleat, "Boltsl");
    c.Boltsr = ReadBolts(Part::Cleat, "Boltsr");
}

void ReadConnection(TJoint& joint, int j)
{
    TConnection& c = joint.Connections[static_cast<size_t>(j)];
    const std::string key = std::to_string(j + 1);
    if (!values->Ini().hasKey(CurrentSection, key)) {
        Refused(sf::reason::NoEntry, {CurrentSection, key});
        return;
    }
    const auto items = values->Items(CurrentSection, key, 5);
    c.Key = key;
    c.Line = zub::trim(sf::RawValue(values->Ini(), CurrentSection, key).value_or(""));
    c.Name = items[0];
    c.Kind = static_cast<int>(values->IntegerItem(CurrentSection, key, items[1]));
    double* coords[3] = {&c.x, &c.y, &c.z};
    for (int i = 0; i < 3; ++i) {
        const auto x = sf::NumberRule(items[static_cast<size_t>(i) + 2]);
        if (!x)
            ShowReadError(CurrentSection, key);
        *coords[i] = values->WithinBound(CurrentSection, key, Quantity::Length, x.value_or(0.0));
    }
    // A header plate and a fin plate are plates, the web cleats cleats: an element of
    // another kind is not read as one, whatever its section holds.
    const int wanted = joint.Kind == 2 ? 2 : 1;
    if (c.Kind != wanted && joint.Kind >= 1 && joint.Kind <= 3) {
        if (sf::IntegerRule(items[1]))
            Refused(sf::reason::ElementKind, {CurrentSection, key, c.Line, std::to_string(c.Kind),
                                              std::to_string(joint.Kind + 10), std::to_string(wanted)});
        return;
    }
    if (c.Kind != 1 && c.Kind != 2)
        return;  // an element of another kind is not read
    const std::string jointSection = CurrentSection;
    if (!EnterListedSection(c.Name, sf::reason::ElementMissing))
        return;
    if (c.Kind == 1) {
        ReadPlate(c.Plate);
        c.Plate.Welds.lw = WeldLength(joint.Members[1].Profile, c);
    } else {
        ReadCleat(c.Cleat);
    }
    CurrentSection = jointSection;
}

void ReadJoint(TJoint& joint, int i)
{
    CurrentSection = "Joints";
    const std::string key = std::to_string(i + 1);
    if (!values->Ini().hasKey(CurrentSection, key)) {
        Refused(sf::reason::NoEntry, {CurrentSection, key});
        return;
    }
    const auto items = values->Items(CurrentSection, key, 3);
    joint.Key = key;
    joint.Line = zub::trim(sf::RawValue(values->Ini(), CurrentSection, key).value_or(""));
    // Codes far outside their ranges are kept outside them, without overflow.
    const long long c = std::clamp<long long>(values->IntegerItem(CurrentSection, key, items[1]), -1000, 1000);
    const long long k = std::clamp<long long>(values->IntegerItem(CurrentSection, key, items[2]), -1000, 1000);
    joint.DoubleSided = c < 0;
    joint.Config = static_cast<int>(c < 0 ? -c : c);
    // A beam splice, a beam on a beam's web, on a column's flange or web: no other
    // configuration has a supporting member the checks know.
    if ((joint.Config < 1 || joint.Config > 4) && sf::IntegerRule(items[1]))
        Refused(sf::reason::ConfigOutside, {CurrentSection, key, joint.Line, std::to_string(c)});
    joint.Kind = static_cast<int>(k - 10);
    if (!EnterListedSection(items[0], sf::reason::JointMissing))
        return;
    joint.Section = CurrentSection;

    joint.Caption = ReadText(Part::Joint, "Caption");
    joint.Name = ReadText(Part::Joint, "Name");
    ReadMemberList("SupportedMember", joint.Members[1]);
    ReadMemberList("SupportingMember", joint.Members[0]);
    {
        // The position e is the supporting member's.
        const std::string jointSection = CurrentSection;
        if (values->Ini().hasSection(joint.Members[0].Name)) {
            CurrentSection = joint.Members[0].Name;
            joint.e = Read(Part::Member, "e");
        }
        CurrentSection = jointSection;
    }
    joint.Alpha_BS = Read(Part::Joint, "Alpha_BS");
    joint.Beta_BS = Read(Part::Joint, "Beta_BS");
    ReadMember(joint.Members[0]);
    ReadMember(joint.Members[1]);

    joint.ConnectionCount = values->Entries(CurrentSection, Part::Joint, "Count");
    // A joint of a known type without a connecting element has nothing to calculate (a
    // count that could not be taken was reported).
    const auto given = sf::RawValue(values->Ini(), CurrentSection, "Count");
    if (joint.ConnectionCount == 0 && joint.Kind >= 1 && joint.Kind <= 3 && (!given || sf::IntegerRule(*given) == 0))
        Refused(sf::reason::NoElement, {CurrentSection});
    joint.Connections.assign(static_cast<size_t>(joint.ConnectionCount), TConnection{});
    for (int j = 0; j < joint.ConnectionCount; ++j)
        ReadConnection(joint, j);
}

void ReadProject()
{
    CurrentSection = "Project";
    ProjectCaption = ReadText(Part::Project, "Caption");
    ProjectClient = ReadText(Part::Project, "Client");
    ProjectEngineer = ReadText(Part::Project, "Engineer");
    ProjectDate = ReadText(Part::Project, "Date");
    CorrEnv = static_cast<int>(ReadInt(Part::Project, "CorrEnv"));
    const long long code = ReadInt(Part::Project, "DesignCode");
    DesignCode = (code >= CodeEurocode3 && code <= CodeBS5950) ? static_cast<int>(code) : CodeNone;
    switch (DesignCode) {
    case CodeEurocode3:
        // Each factor must be above 0 and not below 1 (a data error naming it otherwise).
        GammaM0 = Read(Part::Project, "GammaM0");
        GammaM1 = Read(Part::Project, "GammaM1");
        GammaM2 = Read(Part::Project, "GammaM2");
        GammaMb = Read(Part::Project, "GammaMb");
        GammaMw = Read(Part::Project, "GammaMw");
        break;
    case CodeDIN18800:
        GammaMDIN = Read(Part::Project, "GammaMDIN");
        GammaM0 = GammaM1 = GammaM2 = GammaMb = GammaMw = GammaMDIN;
        break;
    case CodeBS5950:
        break;  // no partial factors on this path
    default:
        GammaM0 = GammaM1 = GammaM2 = GammaMb = GammaMw = -1.0;
        break;
    }
}

}  // namespace

void DataError(std::string_view Message)
{
    ProtocolLine(1, Message);
    readOk = false;
}

bool ReadDataFile(const std::string& DataFile, const std::string& languageFolder)
{
    readOk = true;
    strengthsRefused.clear();
    Joints.clear();
    JointCount = 0;
    zub::IniFile ini;
    // A file that cannot be read names no language: this reason stays in English.
    // One beyond the bound of a data file is not read at all, and said so.
    if (std::string problem; !sf::Load(DataFile, ini, &problem))
        DataError("Data error: the data file " + DataFile + " cannot be read: " + problem);
    // What the reading takes otherwise than the file writes it is a warning line: the
    // joint is calculated with it, and whoever reads the protocol sees what was taken.
    const sf::Values read(
        ini, DataFile, [](const sf::Refusal& r) { Refused(r.text, r.values); },
        [](const sf::Refusal& r) { ProtocolLine(2, ScreenReason(r.text, OnScreen(r.values))); });
    values = &read;

    // The languages first: every later reason speaks the screen's.
    CurrentSection = "Settings";
    OutputLanguage = ReadText(Part::Settings, "OutputLanguage");
    ScreenLanguage = ReadText(Part::Settings, "ScreenLanguage");
    ScreenTexts = languageFolder.empty() ? nullptr : LoadScreenTexts(languageFolder, ScreenLanguage);
    ReadProject();

    CurrentSection = "Joints";
    JointCount = values->Entries(CurrentSection, Part::Joints, "Count");
    if (JointCount == 0 && readOk)  // a count that could not be taken was reported
        Refused(sf::reason::NoJoint, {DataFile});
    Joints.assign(static_cast<size_t>(JointCount), TJoint{});
    for (int i = 0; i < JointCount; ++i)
        ReadJoint(Joints[static_cast<size_t>(i)], i);

    CurrentSection = "Forces";
    const int isForces = static_cast<int>(ReadInt(Part::Forces, "IsForces"));
    const double vSd1 = Read(Part::Forces, "VSd1");
    const int isIntegrity = static_cast<int>(ReadInt(Part::Forces, "IsStructuralIntegrity"));
    const double fTieSd = Read(Part::Forces, "F_Tie_Sd");
    for (TJoint& joint : Joints) {
        joint.IsForces = isForces;
        joint.VSd1 = vSd1;
        joint.IsStructuralIntegrity = isIntegrity;
        joint.F_Tie_Sd = fTieSd;
    }

    values = nullptr;
    return readOk;
}

void ReverseList(std::vector<double>& List, int n)
{
    if (n < 0 || static_cast<size_t>(n) >= List.size())
        return;
    std::reverse(List.begin(), List.begin() + n + 1);
}

double WeldLength(const TProfile& P, const TConnection& C)
{
    // The weld runs along the web that the flanges with their fillets (welds) and the
    // notches' cuts, a corner hole included, leave, over the plate's depth h_p about its
    // centre z below the beam's mid-depth [mm].
    namespace sd = zub::simpledetailing;
    const bool welded = P.ProfileType == 2;
    sd::TWebConnection web;
    web.beamDepth = P.h;
    web.notchType = P.Notch.NotchType;
    web.notchDepth = P.Notch.h;
    web.notchRadius = P.Notch.r;
    const sd::TFlangeRoots roots = sd::FlangeRoots(welded, P.t1, P.t2, P.a1, P.a2, P.r);
    web.flangeTop = roots.top;
    web.flangeBottom = roots.bottom;
    const double hp = C.Plate.h;
    web.top = P.h / 2 + C.z - hp / 2;
    web.length = hp;
    return sd::HeaderWeldLength(web);
}

}  // namespace simple

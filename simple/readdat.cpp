#include "readdat.h"

#include "protocol.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/simplefile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace simple {

namespace {

zub::IniFile dataIni;
std::string dataPath;
bool readOk = true;

namespace sf = zub::simplefile;
using sf::Part;

/// The value of `key` in the current section up to its first "!", or nothing when the
/// key is missing.
std::optional<std::string_view> rawValue(std::string_view key)
{
    return sf::RawValue(dataIni, CurrentSection, key);
}

void ShowReadError(std::string_view Section, std::string_view Key)
{
    DataError("Error reading file " + dataPath + ": Section=" + std::string(Section) +
              ", Key=" + std::string(Key));
}

constexpr auto integerRule = sf::IntegerRule;
constexpr auto numberRule = sf::NumberRule;

std::string ReadText(std::string_view key, std::string_view fallback = {})
{
    return std::string(rawValue(key).value_or(fallback));
}

long long IntFromText(std::string_view text, std::string_view key)
{
    if (auto n = integerRule(text))
        return *n;
    ShowReadError(CurrentSection, key);
    return 0;
}

long long ReadInt(std::string_view key, long long fallback = 0)
{
    auto v = rawValue(key);
    if (!v)
        return fallback;
    return IntFromText(*v, key);
}

using zub::bounds::Quantity;

/// A number beyond what any steel joint has of its kind is a data error naming the
/// section and the key (and so no joint of the file is calculated).
double WithinBound(double value, Quantity kind, std::string_view key)
{
    if (zub::bounds::within(kind, value))
        return value;
    DataError("Data error: [" + CurrentSection + "] " + std::string(key) + zub::bounds::beyondText(kind, value));
    return value;
}

double ReadReal(std::string_view key, Quantity kind, double fallback = 0.0)
{
    auto v = rawValue(key);
    if (!v)
        return fallback;
    if (auto x = numberRule(*v))
        return WithinBound(*x, kind, key);
    ShowReadError(CurrentSection, key);
    return 0.0;
}

/// A ratio of two values of the joint, such as the shear of the beam on the far side of
/// a supporting web over this beam's: any number. Its terms are bounded where they are
/// given; their ratio is not (1 kN on this side against 150 kN on the other is 150).
/// A ratio of two lengths (`lengths`) is not negative: a plate of negative length on the
/// far side would give the web a negative area. (0 is what a joint without a far side
/// is written with.)
double ReadRatio(std::string_view key, double fallback, bool lengths = false)
{
    auto v = rawValue(key);
    if (!v)
        return fallback;
    if (auto x = numberRule(*v)) {
        if (lengths && *x < 0.0)
            DataError("Data error: [" + CurrentSection + "] " + std::string(key) + " = " +
                      zub::formatShortest(*x) + ": a ratio of two lengths is not negative");
        return *x;
    }
    ShowReadError(CurrentSection, key);
    return 0.0;
}

/// Items of a list value ("0" when the key is missing), split at every ",", untrimmed;
/// at most `count` items.
std::vector<std::string> ReadTextList(std::string_view key, size_t count)
{
    std::string text(rawValue(key).value_or("0"));
    std::vector<std::string> items;
    text += ',';
    size_t start = 0;
    while (items.size() < count) {
        const auto comma = text.find(',', start);
        if (comma == std::string::npos)
            break;
        items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    items.resize(count);
    return items;
}

/// `m` numbers of a list value, each a size; missing items stay 0, an unreadable item
/// makes all 0.
std::vector<double> ReadRealList(std::string_view key, int m)
{
    std::vector<double> list(static_cast<size_t>(std::max(m, 0)), 0.0);
    std::string text(rawValue(key).value_or("0"));
    text += ',';
    size_t start = 0;
    for (auto& entry : list) {
        const auto comma = text.find(',', start);
        if (comma == std::string::npos)
            break;
        const auto x = numberRule(std::string_view(text).substr(start, comma - start));
        if (!x) {
            ShowReadError(CurrentSection, key);
            std::fill(list.begin(), list.end(), 0.0);
            return list;
        }
        entry = WithinBound(*x, Quantity::Size, key);
        start = comma + 1;
    }
    return list;
}

/// A count of bolt rows or columns: below `least` or more than the reader accepts is a
/// data error, and the count is taken as 0.
int ReadBoltCount(std::string_view key, int least = 0)
{
    const long long n = ReadInt(key);
    if (const auto text = rawValue(key); text && !integerRule(*text))
        return 0;  // no number: reported by the reading
    if (n < least || n > MaxBoltLines) {
        DataError("Data error: [" + CurrentSection + "] " + std::string(key) + " = " +
                  std::to_string(n) + " is outside " + std::to_string(least) + " to " +
                  std::to_string(MaxBoltLines));
        return 0;
    }
    return static_cast<int>(n);
}

/// A count of list entries (joints, connecting elements): negative, or more than the
/// section has keys, is a data error; the count is then taken as 0.
int ReadEntryCount()
{
    const long long n = ReadInt("Count");
    const auto keyCount = static_cast<long long>(dataIni.keys(CurrentSection).size());
    if (n < 0 || n > keyCount) {
        DataError("Data error: [" + CurrentSection + "] Count = " + std::to_string(n) +
                  (n < 0 ? " is negative" : " is larger than the entries listed"));
        return 0;
    }
    return static_cast<int>(n);
}

/// Switches to the section that `key` of the current section names, when it exists.
/// An empty reference is "not given"; a name without a section is a data error.
/// Returns the section to restore afterwards, or nothing when there is nothing to read.
std::optional<std::string> EnterReference(std::string_view key)
{
    const std::string name = ReadText(key);
    if (name.empty())
        return std::nullopt;
    if (!dataIni.hasSection(name)) {
        DataError("Data error: section [" + name + "] named by [" + CurrentSection + "] " +
                  std::string(key) + " is missing");
        return std::nullopt;
    }
    std::string saved = CurrentSection;
    CurrentSection = name;
    return saved;
}

/// Switches to a section named by a list item; a missing one is a data error.
bool EnterListedSection(const std::string& name, std::string_view what)
{
    if (!dataIni.hasSection(name)) {
        DataError("Data error: " + std::string(what) + " section [" + name + "] named by [" +
                  CurrentSection + "] is missing");
        return false;
    }
    CurrentSection = name;
    return true;
}

// A dimension, strength or size of a part that the checks divide by or take as the
// part's size: 0, below 0 or left empty is a data error naming the section, the key and
// the value, never a resistance of 0 reported as a result; and so is a value below the
// least that a part of a real joint has of its kind (a plate of 0.001 mm, a steel of
// 1e-308 N/mm2), which would give a resistance of about 0 instead.
double ReadPositive(std::string_view key, Quantity kind)
{
    const double value = ReadReal(key, kind);
    const auto text = rawValue(key);
    // A value that is no number at all, or one beyond its bound, has been reported by
    // the reading.
    const auto number = text ? numberRule(*text) : std::nullopt;
    const bool read = !text || (number && zub::bounds::within(kind, *number));
    if (read && (!(value > 0.0) || !std::isfinite(value)))
        DataError("Data error: [" + CurrentSection + "] " + std::string(key) + " = " +
                  std::string(rawValue(key).value_or("")) + " must be greater than 0");
    else if (read && !zub::bounds::notBelowLeast(kind, value))
        DataError("Data error: [" + CurrentSection + "] " + std::string(key) + zub::bounds::belowText(kind, value));
    return value;
}

/// The number `key` of a section of `part`, with the default, the bound and the rule
/// of positive values that the table of the file's keys gives it; `fallback` where its
/// default is another key's value.
double Read(Part part, std::string_view key, std::optional<double> fallback = std::nullopt,
            std::optional<bool> positive = std::nullopt)
{
    const sf::Key* spec = sf::Find(part, key);
    if (!spec)
        throw std::logic_error("the simple file's table has no key " + std::string(key));
    if (positive.value_or(spec->positive))
        return ReadPositive(key, spec->bound);
    return ReadReal(key, spec->bound, fallback.value_or(spec->fallback));
}

TMetalRec ReadMetal(std::string_view key)
{
    TMetalRec m;
    auto saved = EnterReference(key);
    if (!saved)
        return m;
    m.Caption = ReadText("Caption");
    m.fy = Read(Part::Material, "fy");
    m.fu = Read(Part::Material, "fu");
    CurrentSection = *saved;
    return m;
}

// The section that `key` names must be given: a part without material or bolts has no
// strength to check.
bool RequireReference(std::string_view key, std::string_view what)
{
    if (!ReadText(key).empty())
        return true;
    DataError("Data error: [" + CurrentSection + "] " + std::string(key) + " names no " +
              std::string(what));
    return false;
}

// The material of a part: named, with its strengths greater than 0.
TMetalRec ReadMaterial(std::string_view key)
{
    if (!RequireReference(key, "material"))
        return {};
    auto saved = EnterReference(key);
    if (!saved)
        return {};
    TMetalRec m;
    m.Caption = ReadText("Caption");
    m.fy = Read(Part::Material, "fy", std::nullopt, /*positive=*/true);
    m.fu = Read(Part::Material, "fu", std::nullopt, /*positive=*/true);
    CurrentSection = *saved;
    return m;
}

TBolts ReadBolts(std::string_view key)
{
    TBolts b;
    if (!RequireReference(key, "bolts"))
        return b;
    auto saved = EnterReference(key);
    if (!saved)
        return b;
    b.Caption = ReadText("Caption");
    b.Ab = Read(Part::Bolts, "Ab");
    b.Asb = Read(Part::Bolts, "Asb");
    b.d0 = Read(Part::Bolts, "d0");
    b.d = Read(Part::Bolts, "d");
    b.ShearInThread = ReadInt("ShearInThread") == 1;
    b.Mat = ReadMaterial("Mat");
    CurrentSection = *saved;
    return b;
}

TWelds ReadWelds(std::string_view key)
{
    TWelds w;
    auto saved = EnterReference(key);
    if (!saved)
        return w;
    w.Caption = ReadText("Caption");
    w.WeldType = ReadInt("WeldType") == 0;
    w.aw = Read(Part::Welds, "aw");
    w.ElClass = static_cast<int>(ReadInt("ElClass"));
    w.pw_BS = Read(Part::Welds, "pw_BS");
    CurrentSection = *saved;
    return w;
}

void ReadNotch(TNotchRec& n)
{
    n.NotchType = 0;
    auto saved = EnterReference("Notch");
    if (!saved)
        return;
    n.NotchType = static_cast<int>(ReadInt("NotchType"));
    n.l = Read(Part::Notch, "l");
    n.h = Read(Part::Notch, "h");
    n.r = Read(Part::Notch, "r");
    n.l_Op = Read(Part::Notch, "l_Op", n.l);
    n.h_Op = Read(Part::Notch, "h_Op", n.h);
    n.r_Op = Read(Part::Notch, "r_Op", n.r);
    CurrentSection = *saved;
}

/// Name and end coordinates of a member from its list in the joint section. The
/// coordinates may be those of a site (a kilometre and more from its origin): what the
/// library uses of them are the differences between the two ends, bounded as lengths.
void ReadMemberList(std::string_view key, TMemberRec& m)
{
    const auto items = ReadTextList(key, 7);
    m.Name = items[0];
    double* coords[6] = {&m.x1, &m.y1, &m.z1, &m.x2, &m.y2, &m.z2};
    bool read = true;
    for (int i = 0; i < 6; ++i) {
        const auto x = numberRule(items[static_cast<size_t>(i) + 1]);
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
            DataError("Data error: [" + CurrentSection + "] " + std::string(key) + ": its ends lie " +
                      zub::formatShortest(std::abs(d)) + " mm apart, beyond " +
                      zub::bounds::boundText(Quantity::Length) + ": no steel joint has such a member");
            break;
        }
}

void ReadMember(TMemberRec& m)
{
    const std::string jointSection = CurrentSection;
    if (!EnterListedSection(m.Name, "member"))
        return;
    TProfile& p = m.Profile;
    p.Caption = ReadText("Caption");
    p.ProfileType = static_cast<int>(ReadInt("Profiletype"));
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
    p.ResLTB = static_cast<int>(ReadInt("ResLTB"));
    p.Lb = Read(Part::Member, "Lb");
    p.L = Read(Part::Member, "L");
    p.Mat1 = ReadMetal("Mat1");
    p.Matw = ReadMaterial("Matw");
    p.Mat2 = ReadMetal("Mat2");
    if (p.ProfileType == 1)
        p.hw = p.h - p.t1 - p.t2 - (p.r + p.r2);
    else if (p.ProfileType == 2)
        p.hw = p.h - p.t1 - p.t2 - (p.a1 + p.a2);
    ReadNotch(p.Notch);
    CurrentSection = jointSection;
}

void ReadPlate(TPlateRec& pl)
{
    pl.Caption = ReadText("Caption");
    pl.h = Read(Part::Plate, "h");
    pl.b = Read(Part::Plate, "b");
    pl.t = Read(Part::Plate, "t");
    pl.e = Read(Part::Plate, "e");
    pl.n1 = ReadBoltCount("n1", 1);
    pl.p1 = ReadRealList("p1", pl.n1 + 1);
    pl.n2 = ReadBoltCount("n2", 1);
    pl.p2 = ReadRealList("p2", pl.n2 + 1);
    pl.Mat = ReadMaterial("Mat");
    pl.Bolts = ReadBolts("Bolts");
    pl.Welds = ReadWelds("Welds");
}

void ReadCleat(TCleatRec& c)
{
    c.Caption = ReadText("Caption");
    c.t = Read(Part::Cleat, "t");
    c.r = Read(Part::Cleat, "r");
    c.l = Read(Part::Cleat, "l");
    c.e = Read(Part::Cleat, "e");
    c.nl1 = ReadBoltCount("nl1", 1);
    c.pl1 = ReadRealList("pl1", c.nl1 + 1);
    c.bl2 = Read(Part::Cleat, "bl2");
    c.nl2 = ReadBoltCount("nl2", 1);
    c.pl2 = ReadRealList("pl2", c.nl2 + 1);
    ReverseList(c.pl2, c.nl2);
    c.nr1 = ReadBoltCount("nr1", 1);
    c.pr1 = ReadRealList("pr1", c.nr1 + 1);
    c.br2 = Read(Part::Cleat, "br2");
    c.nr2 = ReadBoltCount("nr2", 1);
    c.pr2 = ReadRealList("pr2", c.nr2 + 1);
    c.Mat = ReadMaterial("Mat");
    c.Boltsl = ReadBolts("Boltsl");
    c.Boltsr = ReadBolts("Boltsr");
}

void ReadConnection(TJoint& joint, int j)
{
    TConnection& c = joint.Connections[static_cast<size_t>(j)];
    const std::string key = std::to_string(j + 1);
    if (!dataIni.hasKey(CurrentSection, key)) {
        DataError("Data error: [" + CurrentSection + "] has no entry " + key);
        return;
    }
    const auto items = ReadTextList(key, 5);
    c.Name = items[0];
    c.Kind = static_cast<int>(IntFromText(items[1], key));
    double* coords[3] = {&c.x, &c.y, &c.z};
    for (int i = 0; i < 3; ++i) {
        const auto x = numberRule(items[static_cast<size_t>(i) + 2]);
        if (!x)
            ShowReadError(CurrentSection, key);
        *coords[i] = WithinBound(x.value_or(0.0), Quantity::Length, key);
    }
    if (c.Kind != 1 && c.Kind != 2)
        return;  // an element of another kind is not read
    const std::string jointSection = CurrentSection;
    if (!EnterListedSection(c.Name, "element"))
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
    if (!dataIni.hasKey(CurrentSection, key)) {
        DataError("Data error: [Joints] has no entry " + key);
        return;
    }
    const auto items = ReadTextList(key, 3);
    // Codes far outside their ranges are kept outside them, without overflow.
    const long long c = std::clamp<long long>(IntFromText(items[1], key), -1000, 1000);
    const long long k = std::clamp<long long>(IntFromText(items[2], key), -1000, 1000);
    joint.DoubleSided = c < 0;
    joint.Config = static_cast<int>(c < 0 ? -c : c);
    joint.Kind = static_cast<int>(k - 10);
    if (!EnterListedSection(items[0], "joint"))
        return;

    joint.Caption = ReadText("Caption");
    joint.Name = ReadText("Name");
    ReadMemberList("SupportedMember", joint.Members[1]);
    ReadMemberList("SupportingMember", joint.Members[0]);
    {
        const std::string jointSection = CurrentSection;
        if (dataIni.hasSection(joint.Members[0].Name)) {
            CurrentSection = joint.Members[0].Name;
            joint.e = Read(Part::Member, "e");
        }
        CurrentSection = jointSection;
    }
    joint.Alpha_BS = ReadRatio("Alpha_BS", 1.0);
    joint.Beta_BS = ReadRatio("Beta_BS", 1.0, /*lengths=*/true);
    ReadMember(joint.Members[0]);
    ReadMember(joint.Members[1]);

    joint.ConnectionCount = ReadEntryCount();
    joint.Connections.assign(static_cast<size_t>(joint.ConnectionCount), TConnection{});
    for (int j = 0; j < joint.ConnectionCount; ++j)
        ReadConnection(joint, j);
}

void ReadProject()
{
    CurrentSection = "Project";
    ProjectCaption = ReadText("Caption");
    ProjectClient = ReadText("Client");
    ProjectEngineer = ReadText("Engineer");
    ProjectDate = ReadText("Date");
    CorrEnv = static_cast<int>(ReadInt("CorrEnv"));
    const long long code = ReadInt("DesignCode");
    DesignCode = (code >= CodeEurocode3 && code <= CodeBS5950) ? static_cast<int>(code) : CodeNone;
    switch (DesignCode) {
    case CodeEurocode3: {
        struct Factor { const char* key; double* value; };
        const Factor factors[] = {{"GammaM0", &GammaM0}, {"GammaM1", &GammaM1},
                                  {"GammaM2", &GammaM2}, {"GammaMb", &GammaMb},
                                  {"GammaMw", &GammaMw}};
        for (const auto& f : factors) {
            *f.value = Read(Part::Project, f.key);
            if (*f.value <= 0.0)
                DataError(std::string("Data error: ") + f.key + " <= 0");
            else if (!zub::bounds::notBelowLeast(Quantity::Factor, *f.value))
                DataError("Data error: [Project] " + std::string(f.key) + zub::bounds::belowText(Quantity::Factor, *f.value));
        }
        break;
    }
    case CodeDIN18800:
        GammaMDIN = Read(Part::Project, "GammaMDIN");
        if (GammaMDIN <= 0.0)
            DataError("Data error: GammaMDIN <= 0");
        else if (!zub::bounds::notBelowLeast(Quantity::Factor, GammaMDIN))
            DataError("Data error: [Project] GammaMDIN" + zub::bounds::belowText(Quantity::Factor, GammaMDIN));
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

bool ReadDataFile(const std::string& DataFile)
{
    readOk = true;
    dataPath = DataFile;
    Joints.clear();
    JointCount = 0;
    if (!dataIni.load(DataFile)) {
        dataIni = zub::IniFile();
        DataError("Data error: the data file " + DataFile + " cannot be read");
    }

    CurrentSection = "Settings";
    OutputLanguage = ReadText("OutputLanguage", "uk");
    ScreenLanguage = ReadText("ScreenLanguage", "");
    ReadProject();

    CurrentSection = "Joints";
    JointCount = ReadEntryCount();
    if (JointCount == 0 && readOk)  // a count that could not be taken was reported
        DataError("Data error: the data file " + DataFile + " lists no joint ([Joints] Count)");
    Joints.assign(static_cast<size_t>(JointCount), TJoint{});
    for (int i = 0; i < JointCount; ++i)
        ReadJoint(Joints[static_cast<size_t>(i)], i);

    CurrentSection = "Forces";
    const int isForces = static_cast<int>(ReadInt("IsForces"));
    const double vSd1 = Read(Part::Forces, "VSd1");
    const int isIntegrity = static_cast<int>(ReadInt("IsStructuralIntegrity"));
    const double fTieSd = Read(Part::Forces, "F_Tie_Sd");
    for (TJoint& joint : Joints) {
        joint.IsForces = isForces;
        joint.VSd1 = vSd1;
        joint.IsStructuralIntegrity = isIntegrity;
        joint.F_Tie_Sd = fTieSd;
    }

    dataIni = zub::IniFile();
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
    const double hp = C.Plate.h;  // plate depth [mm]
    const double z = C.z;         // plate centre below the beam's mid-depth [mm]
    const bool welded = P.ProfileType == 2;
    const double c1 = P.t1 + (welded ? P.a1 : P.r);   // upper flange and its fillet [mm]
    const double c2 = P.t2 + (welded ? P.a2 : P.r2);  // lower flange and its fillet [mm]
    const double hn = P.Notch.h;                      // notch height [mm]
    const int type = P.Notch.NotchType;
    // Heights from the beam's mid-depth, upwards positive.
    const double top = (type == 5 || type == 6) ? P.h / 2 - c1 : P.h / 2 - std::max(c1, hn);
    const double bottom = (type == 1 || type == 2) ? -P.h / 2 + c2 : -P.h / 2 + std::max(c2, hn);
    return std::min(top, -z + hp / 2) - std::max(bottom, -z - hp / 2);
}

}  // namespace simple

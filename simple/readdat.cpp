#include "readdat.h"

#include "protocol.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace simple {

namespace {

zub::IniFile dataIni;
std::string dataPath;
bool readOk = true;

/// The value of `key` in the current section up to its first "!", or nothing when the
/// key is missing.
std::optional<std::string_view> rawValue(std::string_view key)
{
    auto v = dataIni.find(CurrentSection, key);
    if (v)
        v = v->substr(0, v->find('!'));
    return v;
}

void ShowReadError(std::string_view Section, std::string_view Key)
{
    DataError("Error reading file " + dataPath + ": Section=" + std::string(Section) +
              ", Key=" + std::string(Key));
}

/// Integer rule: cut before the first blank, then a decimal integer.
std::optional<long long> integerRule(std::string_view text)
{
    const auto blank = text.find(' ');
    if (blank != std::string_view::npos)
        text = text.substr(0, blank);
    if (text.empty())
        return std::nullopt;
    return zub::parseInteger(text);
}

/// Number rule: "," and "." are decimal separators, "" and "-" read 0.
std::optional<double> numberRule(std::string_view text)
{
    const std::string_view t = zub::trim(text);
    if (t.empty() || t == "-")
        return 0.0;
    return zub::parseReal(t);
}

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

TMetalRec ReadMetal(std::string_view key)
{
    TMetalRec m;
    auto saved = EnterReference(key);
    if (!saved)
        return m;
    m.Caption = ReadText("Caption");
    m.fy = ReadReal("fy", Quantity::Strength);
    m.fu = ReadReal("fu", Quantity::Strength);
    CurrentSection = *saved;
    return m;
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
    m.fy = ReadPositive("fy", Quantity::Strength);
    m.fu = ReadPositive("fu", Quantity::Strength);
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
    b.Ab = ReadPositive("Ab", Quantity::Area);
    b.Asb = ReadPositive("Asb", Quantity::Area);
    b.d0 = ReadPositive("d0", Quantity::Size);
    b.d = ReadPositive("d", Quantity::Size);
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
    w.aw = ReadReal("aw", Quantity::Thickness);
    w.ElClass = static_cast<int>(ReadInt("ElClass"));
    w.pw_BS = ReadReal("pw_BS", Quantity::Strength);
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
    n.l = ReadReal("l", Quantity::Size);
    n.h = ReadReal("h", Quantity::Size);
    n.r = ReadReal("r", Quantity::Size);
    n.l_Op = ReadReal("l_Op", Quantity::Size, n.l);
    n.h_Op = ReadReal("h_Op", Quantity::Size, n.h);
    n.r_Op = ReadReal("r_Op", Quantity::Size, n.r);
    CurrentSection = *saved;
}

/// Name and end coordinates of a member from its list in the joint section.
void ReadMemberList(std::string_view key, TMemberRec& m)
{
    const auto items = ReadTextList(key, 7);
    m.Name = items[0];
    double* coords[6] = {&m.x1, &m.y1, &m.z1, &m.x2, &m.y2, &m.z2};
    for (int i = 0; i < 6; ++i) {
        const auto x = numberRule(items[static_cast<size_t>(i) + 1]);
        if (!x)
            ShowReadError(CurrentSection, key);
        *coords[i] = WithinBound(x.value_or(0.0), Quantity::Length, key);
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
    p.b1 = ReadPositive("b1", Quantity::Size);
    p.t1 = ReadPositive("t1", Quantity::Thickness);
    p.a1 = ReadReal("a1", Quantity::Thickness);
    p.r = ReadReal("r", Quantity::Size);
    p.r2 = p.r;
    p.h = ReadPositive("h", Quantity::Size);
    p.tw = ReadPositive("tw", Quantity::Thickness);
    p.b2 = ReadPositive("b2", Quantity::Size);
    p.t2 = ReadPositive("t2", Quantity::Thickness);
    p.a2 = ReadReal("a2", Quantity::Thickness);
    p.ResLTB = static_cast<int>(ReadInt("ResLTB"));
    p.Lb = ReadReal("Lb", Quantity::Length, 100000.0);
    p.L = ReadReal("L", Quantity::Length, 100000.0);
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
    pl.h = ReadPositive("h", Quantity::Size);
    pl.b = ReadPositive("b", Quantity::Size);
    pl.t = ReadPositive("t", Quantity::Thickness);
    pl.e = ReadReal("e", Quantity::Size);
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
    c.t = ReadPositive("t", Quantity::Thickness);
    c.r = ReadReal("r", Quantity::Size);
    c.l = ReadPositive("l", Quantity::Size);
    c.e = ReadReal("e", Quantity::Size);
    c.nl1 = ReadBoltCount("nl1", 1);
    c.pl1 = ReadRealList("pl1", c.nl1 + 1);
    c.bl2 = ReadPositive("bl2", Quantity::Size);
    c.nl2 = ReadBoltCount("nl2", 1);
    c.pl2 = ReadRealList("pl2", c.nl2 + 1);
    ReverseList(c.pl2, c.nl2);
    c.nr1 = ReadBoltCount("nr1", 1);
    c.pr1 = ReadRealList("pr1", c.nr1 + 1);
    c.br2 = ReadPositive("br2", Quantity::Size);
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
            joint.e = ReadReal("e", Quantity::Length);
        }
        CurrentSection = jointSection;
    }
    joint.Alpha_BS = ReadReal("Alpha_BS", Quantity::Ratio, 1.0);
    joint.Beta_BS = ReadReal("Beta_BS", Quantity::Ratio, 1.0);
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
            *f.value = ReadReal(f.key, Quantity::Factor);
            if (*f.value <= 0.0)
                DataError(std::string("Data error: ") + f.key + " <= 0");
            else if (!zub::bounds::notBelowLeast(Quantity::Factor, *f.value))
                DataError("Data error: [Project] " + std::string(f.key) + zub::bounds::belowText(Quantity::Factor, *f.value));
        }
        break;
    }
    case CodeDIN18800:
        GammaMDIN = ReadReal("GammaMDIN", Quantity::Factor);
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
    const double vSd1 = ReadReal("VSd1", Quantity::Force);
    const int isIntegrity = static_cast<int>(ReadInt("IsStructuralIntegrity"));
    const double fTieSd = ReadReal("F_Tie_Sd", Quantity::Force);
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

/*
 * Turns a joint's first-results file into lines of the calculation note. WriteCheckHeading sets
 * CurrentSection and holds the check's heading; the detail writers then read that section's keys
 * and write a line for each key found. A missing key, or one holding "error", writes nothing, so a
 * held heading whose check stored no figures never appears. Each section's heading text is kept so
 * that CheckHeadingOf can name a check later. The material, holes, bolts and welds blocks write
 * input data under their own sections through SectionScope, which restores the caller's section
 * afterwards.
 */
#include "notewriter.h"

#include "notefile.h"
#include "olftext.h"
#include "units.h"

#include "common/numtext.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace simple {

// LinePrefix[k] holds k "#T" codes, for k from 0 to 20; callers cap their index at 20.
std::array<std::string, 21> LinePrefix;
// Indexed by heading depth 1 to 4; entry 0 stays empty.
std::array<std::string, 5> HeadingTag;
int IndentLevel = 0;
// Check headings are held at depth HeadingBase + 1.
int HeadingBase = 1;

namespace {

/// Keeps `CurrentSection` for the length of a block.
struct SectionScope {
    // The destructor moves this back into CurrentSection. Nested scopes therefore restore in
    // reverse order, and the restore also happens when the block is left by an exception.
    std::string saved;
    explicit SectionScope(std::string_view section) : saved(CurrentSection)
    {
        CurrentSection.assign(section);
    }
    ~SectionScope() { CurrentSection = std::move(saved); }
};

struct Stored {
    const char* key;
    int level;
};

// Each key is written with an empty caption key, at its own level.
void writeStored(const zub::IniFile& results, std::initializer_list<Stored> keys)
{
    for (const auto& k : keys)
        WriteResultLine(k.level, k.key, "", results);
}

// Only a markup word, so showsText treats it as no figure and it never brings out a held heading.
constexpr const char* DetailTabs = "#SetTabs,TL=10,TL=16,TL=26,TL=36,TL=46,TL=56&";

}  // namespace

void InitNoteWriter()
{
    // For example, LinePrefix[3] ends up as "#T#T#T".
    for (size_t k = 0; k < LinePrefix.size(); ++k) {
        LinePrefix[k].clear();
        for (size_t i = 0; i < k; ++i)
            LinePrefix[k] += "#T";
    }
    HeadingTag = {"", "#h1&", "#h2&", "#h3&", "#h4&"};
    IndentLevel = 0;
    HeadingBase = 1;
}

namespace {

/// Room for a note number: `formatFixed`'s and the blanks before it.
struct NoteNumberRoom {
    // Eight characters of blanks go before the room that formatFixedInto writes into.
    char text[8 + zub::kFixedRoom];
};

/// `NoteNumber` written into `room`.
std::string_view NoteNumberInto(double value, NoteNumberRoom& room)
{
    char* const digits = room.text + 8;
    const std::string_view s = zub::formatFixedInto(value, 2, digits);
    // A number of eight characters or more is returned unpadded.
    if (s.size() >= 8)
        return s;
    // Right-aligned in eight characters: the number moves to the start of `digits`
    // (it may stand anywhere in it, or be a text of its own such as "*") and the
    // blanks go before it.
    std::memmove(digits, s.data(), s.size());
    // For "12.50" (5 characters), first lies 3 before digits and the view reads "   12.50". The
    // view points into room, so it is valid only while room lives.
    char* const first = digits - (8 - s.size());
    std::fill(first, digits, ' ');
    return std::string_view(first, 8);
}

}  // namespace

std::string HeadingMark(int n)
{
    // The tags cover depths 1 to 4. Any other depth, or an emptied tag, is built instead, e.g. 5
    // gives "#h5&".
    if (n >= 1 && n < static_cast<int>(HeadingTag.size()) && !HeadingTag[static_cast<std::size_t>(n)].empty())
        return HeadingTag[static_cast<std::size_t>(n)];
    return "#h" + std::to_string(n) + "&";
}

std::string NoteNumber(double value)
{
    NoteNumberRoom room;
    // Copied into a string before room goes out of scope.
    return std::string(NoteNumberInto(value, room));
}

void WriteHeading(int level, int n, std::string_view key)
{
    NoteLine(level, {HeadingMark(n), OlfText(CurrentSection, key)});
}

void WriteHeldHeading(int level, int n, std::string_view key)
{
    HeldHeading(level, n, {HeadingMark(n), OlfText(CurrentSection, key)});
}

namespace {
// The heading of each section the note has reached, and the one written last.
std::map<std::string, std::string, std::less<>> checkHeadings;
std::string lastCheckHeading;
}  // namespace

// With a null key no heading is held, and the section is mapped to the heading last written, which
// belongs to an earlier check.
void WriteCheckHeading(const char* section, const char* key)
{
    CurrentSection = section;
    // A check prints its heading with its figures, at the level they show at.
    if (key) {
        WriteHeldHeading(2, HeadingBase + 1, key);
        // The text is stored without its heading mark; guard.h names a check by it.
        lastCheckHeading = OlfText(CurrentSection, key);
    }
    checkHeadings[section] = lastCheckHeading;
}

std::string CheckHeadingOf(std::string_view section)
{
    const auto at = checkHeadings.find(section);
    // A section the note has not reached gives an empty string.
    return at != checkHeadings.end() ? at->second : std::string();
}

void ForgetCheckHeadings()
{
    checkHeadings.clear();
    lastCheckHeading.clear();
}

void WriteValueLine(int level, std::string_view key, std::string_view symbol,
                    std::string_view unit, double value)
{
    const std::string& caption = OlfText(CurrentSection, key);
    // Exactly -1.0 writes the caption and symbol without "= value unit".
    if (value == -1.0)
        NoteLine(level, {"#t", caption, "#t", symbol});
    else {
        NoteNumberRoom number;
        NoteLine(level, {"#t", caption, "#t", symbol, "#t=#t", NoteNumberInto(value, number), "#t", unit});
    }
}

void WriteResultLine(int level, std::string_view key, std::string_view captionKey,
                     const zub::IniFile& results)
{
    // A missing key or the text "error" leaves the note untouched.
    const auto found = results.find(CurrentSection, key);
    if (!found || *found == "error")
        return;
    // A tab for each level below the first, up to nine.
    constexpr std::string_view tabs = "#t#t#t#t#t#t#t#t#t";
    // The tabs are capped at nine but the note level at 4. Level 5 therefore writes five "#t"
    // codes at level 4, and level 4 writes four.
    const std::size_t depth = static_cast<std::size_t>(level < 0 ? 0 : level > 9 ? 9 : level);
    NoteLine(level < 4 ? level : 4,
             {"#t", OlfText(CurrentSection, captionKey), tabs.substr(0, 2 * depth), *found});
}

void WriteMaterialBlock(const TMetalRec& metal, std::string_view s)
{
    SectionScope scope("Material");
    const std::string suffix(s);
    WriteValueLine(3, "Yield", "f#Dy" + suffix + "#d", Unit_N_mm2, metal.fy);
    WriteValueLine(3, "Ultimate", "f#Du" + suffix + "#d", Unit_N_mm2, metal.fu);
}

void WriteHolesBlock(const std::vector<double>& p, int n, std::string_view s)
{
    SectionScope scope("Holes");
    const std::string suffix(s);
    // An index outside p reads as 0.0.
    auto at = [&](int i) { return i >= 0 && static_cast<size_t>(i) < p.size() ? p[static_cast<size_t>(i)] : 0.0; };
    // Suffixes "1", "r1" and "l1" are headed as running along the load; any other suffix is headed
    // as perpendicular to it.
    const bool along = suffix == "1" || suffix == "r1" || suffix == "l1";
    const int indent = std::min(IndentLevel + 1, 20);
    NoteLine(3, {LinePrefix[static_cast<size_t>(indent)], "#b1&",
                 OlfText("Holes", along ? "LoadTransferDirection" : "PerpendicularToLoadTransferDirection"),
                 " (", suffix, ")", "#b0&"});
    NoteLine(3, {"#t", OlfText("Holes", "BoltRowsNumber"), "#t", "n#D", suffix, "#d#t=", "#t",
                 std::to_string(n)});
    WriteValueLine(3, "EdgeToFirstBoltRowDistance", "e#D" + suffix + "1#d", Unit_mm, at(0));
    // For n rows the edge distance is p[0], the pitches are p[1] to p[n-1] and the last edge is
    // p[n]. With n = 3, p needs 4 entries, otherwise the missing ones show as 0.
    for (int i = 1; i <= n - 1; ++i) {
        const std::string row = std::to_string(i);
        NoteNumberRoom number;
        NoteLine(3, {"#t", OlfText("Holes", "PitchBetweenBoltRow"), " ", row, " ", OlfText("Holes", "And"),
                     " ", std::to_string(i + 1), "#t", "p#D", suffix, "[", row, "]#d#t=#t",
                     NoteNumberInto(at(i), number), "#t", Unit_mm});
    }
    WriteValueLine(3, "LastBoltRowToEdgeDistance ", "e#D" + suffix + "n#d", Unit_mm, at(n));
}

void WriteBoltsBlock(const TBolts& bolts)
{
    SectionScope scope("Bolts");
    NoteLine(3, PartTabs);
    NoteLine(3, {LinePrefix[static_cast<size_t>(std::min(IndentLevel + 1, 20))], "#b1&",
                 OlfText("Bolts", "bolts"), "#b0&"});
    WriteValueLine(3, "ResistantArea", "A#Dsb#d", Unit_mm2, bolts.Asb);
    WriteValueLine(3, "ShankDiameter", "d#Db#d", Unit_mm, bolts.d);
    WriteValueLine(3, "HoleDiameter", "d#D0b#d", Unit_mm, bolts.d0);
    WriteMaterialBlock(bolts.Mat, "b");
    NoteLine(3, "");
}

void WriteWeldsBlock(const TWelds& welds)
{
    SectionScope scope("Welds");
    NoteLine(3, PartTabs);
    NoteLine(3, {LinePrefix[static_cast<size_t>(std::min(IndentLevel + 1, 20))], "#b1&",
                 OlfText("Welds", "Welds"), "#b0&"});
    WriteValueLine(3, "ThroatThickness", "a#Dw#d", Unit_mm, welds.aw);
    WriteValueLine(3, "Length", "l#Dw#d", Unit_mm, welds.lw);
    NoteLine(3, "");
}

void WriteBoltShearDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    WriteResultLine(2, "FvRdtotal", "", results);
    WriteResultLine(4, "n or fto", "", results);
    WriteResultLine(2, "FvRd", "", results);
    WriteResultLine(4, "Ab", "", results);
    WriteResultLine(4, "Asb", "", results);
    // The alpha factor is only stored and shown for DIN 18800.
    if (DesignCode == CodeDIN18800)
        WriteResultLine(4, "alpha", "", results);
    WriteResultLine(4, "fub", "", results);
}

void WriteBearingDetails(int rows, int columns, const zub::IniFile& results)
{
    NoteLine(2, DetailTabs);
    // Eurocode 3 stores one section per check. DIN 18800 stores one section per bolt, named after
    // the check's section.
    if (DesignCode == CodeEurocode3) {
        writeStored(results, {{"FbRdtotal", 3}, {"n or fto", 5}, {"FbRd", 3}, {"Interpolation", 4},
                              {"ex", 5}, {"ex e2", 6}, {"ex p2", 6}, {"1.5d0", 5}, {"alpha", 4},
                              {"alpha1", 5}, {"e1", 6}, {"alpha2", 5}, {"p1", 6},
                              {"alpha3", 5}, {"d", 5}, {"d0", 5}, {"t", 5}, {"fub", 5}, {"fu", 5}});
    } else if (DesignCode == CodeDIN18800) {
        // Each bearing check reads the group from its own loaded edge; the bolts keep
        // the plate's numbers, and the note says which way they run.
        NoteLine(3, {LinePrefix[4], OlfText("SupportingMemberBearing", "BoltNumbering")});
        const std::string base = CurrentSection;
        for (int i = 1; i <= rows; ++i) {
            for (int j = 1; j <= columns; ++j) {
                // For example, "SupportingMemberBearing 2 1" is row 2, column 1.
                CurrentSection = base + " " + std::to_string(i) + " " + std::to_string(j);
                // The row and column caption appears only for a bolt that has a stored FbRd. Its
                // other keys are written in any case when present.
                if (results.hasKey(CurrentSection, "FbRd")) {
                    NoteLine(3, {LinePrefix[4], OlfText("SupportingMemberBearing", "BoltRow"), ": ",
                                 std::to_string(i), "  -  ",
                                 OlfText("SupportingMemberBearing", "BoltCol"), ": ",
                                 std::to_string(j)});
                }
                // The end distance or pitch along the force that the bolt's factors take
                // ("e"), not the end distance of a bolt that has none.
                writeStored(results, {{"FbRd", 3}, {"d", 4}, {"t", 4}, {"fy", 4}, {"alpha", 4},
                                      {"alphai", 4}, {"alphaf", 4}, {"e", 4}, {"d0", 4},
                                      {"Interpolation", 4}, {"ex", 4},
                                      {"ex e2", 5}, {"ex p2", 5}, {"1.5d0", 4}});
                NoteLine(3, "");
            }
        }
        // The check's own section is restored before the totals, which are stored there and not
        // under a bolt.
        CurrentSection = base;
        WriteResultLine(2, "FbRdtotal", "", results);
        WriteResultLine(4, "n or fto", "", results);
    }
}

void WriteGrossShearDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    writeStored(results, {{"FShearGrossRd", 2}, {"FVRd", 2}, {"Av", 3}, {"fy", 3}});
}

void WriteNetShearDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    writeStored(results, {{"FShearNetRd", 2}, {"FVRd", 2}, {"Avnet", 3}, {"Av", 4}, {"n1", 4},
                          {"d0", 4}, {"t", 4}, {"fu", 3}});
}

void WriteBlockShearDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    writeStored(results, {{"FBlockRd", 2}, {"FVRd", 2}, {"t", 4}, {"fy", 4}, {"Lveff", 3},
                          {"Lv", 3}, {"L1", 3}, {"a1", 4}, {"d", 4}, {"L2", 3}, {"a2", 4},
                          {"k", 4}, {"d0", 4}, {"fu", 4}, {"L3", 3}, {"a3", 4}, {"n1", 4}});
}

void WriteBendingDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    writeStored(results, {{"FBendRd", 2}, {"FVRd", 2}, {"Wel", 3}, {"t", 4}, {"h", 4}, {"fy", 3}, {"fb", 3},
                          {"r", 4}});
    // The centroid figures come from the same section as the bending check.
    WriteCentroidDetails(results);
}

void WriteCentroidDetails(const zub::IniFile& results)
{
    writeStored(results, {{"z", 3}, {"xg", 4}, {"n", 4}});
}

void WriteWeldDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    writeStored(results, {{"FWeldRd", 2}, {"FWRd", 2}, {"a", 3}, {"l", 3}, {"f", 3}, {"coef", 3}});
}

void WriteBoltGroupDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    writeStored(results, {{"FbRdtotal", 2}, {"FbRd", 2}, {"fto", 2}, {"n1", 3}, {"n2", 3},
                          {"z", 3}, {"rx0", 3}, {"e21", 4}, {"rxn2", 3}, {"b2", 4}, {"e2n", 4},
                          {"ry0", 3}, {"e11", 4}, {"ryn1", 3}, {"b1", 4}, {"e1n", 4}, {"xg", 3},
                          {"yg", 3}, {"Ir", 3}});
}

void WriteNotchedSectionDetails(const zub::IniFile& results)
{
    NoteLine(3, DetailTabs);
    writeStored(results, {{"FTShearBendRd", 2}, {"FVRd", 2}, {"MRd", 3}, {"VRd", 3}, {"z", 3},
                          {"gap", 4}, {"l", 4}, {"r", 4}, {"Av", 3}, {"fy", 3}});
}

}  // namespace simple

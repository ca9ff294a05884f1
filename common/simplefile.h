// The simple interface file as the simple library reads it: one table of its sections'
// keys with their kinds, defaults and bounds, and the rules by which a value is read.
// The library's reader takes its defaults and bounds from this table; the main
// program's import and its write-back read a caller's file through it, so that what the
// program takes in and hands back is what the library calculates.
//
// Value rules: a value is read up to its first "!" (the rest is a comment); a text keeps
// its blanks, an integer is cut before its first blank, a number takes "," or "." as
// its decimal separator ("" and "-" read 0), a list is split at every "," without
// trimming its items. A missing key takes its default.
#pragma once

#include "ini.h"
#include "jointbounds.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zub::simplefile {

/// The kinds of section the file holds.
enum class Part { Settings, Project, Joints, Joint, Member, Notch, Material, Plate, Cleat, Bolts, Welds, Forces };

enum class Kind {
    Text,       //!< a text
    Integer,    //!< a whole number
    Number,     //!< a real
    Count,      //!< bolt rows or columns of a list that follows (1 .. kMaxBoltLines)
    List,       //!< the distances of the count key `count`: count + 1 numbers
    Reference,  //!< the name of another section, of the part `target`
};

/// When a value the library reads enters its checks.
enum class Use {
    Always,
    Never,          //!< read and passed on, used by no check
    NotchedBeam,    //!< only for a notched beam (its lateral-torsional buckling check)
    HeaderPlateBS,  //!< only for a header plate's weld to BS 5950-1
    Tying,          //!< only with the structural-integrity (tying) check asked for
};

/// One key of one kind of section.
struct Key {
    Part part;
    const char* name;
    Kind kind;
    double fallback = 0.0;              //!< number or integer of a missing key
    const char* textFallback = "";      //!< text of a missing key (lists: "0")
    bounds::Quantity bound = bounds::Quantity::Size;  //!< numbers and list items
    bool positive = false;              //!< a dimension the checks divide by: > 0
    bool library = true;                //!< the library reads it; else the program's own key
    Part target = Part::Settings;       //!< references: the part they name
    bool required = false;              //!< references that must name a section; a
                                        //!< material reached so has strengths > 0
    const char* count = nullptr;        //!< lists: the count key
    const char* fallbackKey = nullptr;  //!< numbers whose default is another key's value
    Use use = Use::Always;              //!< when the library's checks use the value
};

/// The keys of `part` in the order the library reads them, then the program's own.
std::vector<const Key*> KeysOf(Part part);
/// The key `name` of `part` (names match without regard to case); none when the table
/// has no such key.
const Key* Find(Part part, std::string_view name);

// ------------------------------------------------------------------ value rules

/// The value of `key` in `section` up to its first "!", or nothing when the key is
/// missing.
std::optional<std::string_view> RawValue(const IniFile& ini, std::string_view section, std::string_view key);
/// Integer rule: cut before the first blank, then a decimal integer.
std::optional<long long> IntegerRule(std::string_view text);
/// Number rule: "," and "." are decimal separators, "" and "-" read 0.
std::optional<double> NumberRule(std::string_view text);
/// Items of a list text split at every "," (untrimmed), at most `count`; missing items
/// are empty.
std::vector<std::string> ListItems(std::string_view text, std::size_t count);

/// True when `mine` written at the precision of `handedText` (its digits after the
/// decimal separator; exactly for an exponent) is `handed`, the value that text reads as.
bool SameAtPrecision(double handed, std::string_view handedText, double mine);

/// The inclination in degrees that the library's note gives a member line of two
/// ends: atan(-(z2 - z1) / (x2 - x1)); 0 when either difference is 0.
double LineInclination(double x1, double z1, double x2, double z2);

// ------------------------------------------------------------------ the file as read

/// One value of a file as the library reads it (or as the program's own key).
struct Entry {
    std::string path;     //!< where it stands in the joint ("J1/M1/Notch/l"): pairs files
    std::string node;     //!< the path of its section's part ("J1/M1/Notch")
    std::string section;  //!< the file's section that holds it
    std::string key;      //!< the key in that section
    int item = -1;        //!< an item of a line value ([Joints] entries, member and element
                          //!< lines), -1 for the whole value
    const Key* spec = nullptr;  //!< null for the items of a line
    bool given = false;   //!< the file holds it
    std::string text;     //!< as written, up to "!" and trimmed (empty when not given)
    double number = 0.0;  //!< integers, numbers, counts as the library reads them
    std::string value;    //!< texts; lists normalised ("45,70,70,45"); references: the
                          //!< section named, empty when none is there
    bool calc = true;     //!< enters the calculation (texts and the program's keys do not)
    bool writable = true; //!< the program writes it back when it changes
};

struct View {
    std::deque<Entry> entries;  //!< (references to an entry stay valid as more are read)
    /// Each part reached, by its path ("J1/M1/Notch"), and the section holding it.
    std::vector<std::pair<std::string, std::string>> nodes;
    int jointCount = 0;              //!< [Joints] Count
    std::vector<std::string> jointNames;  //!< the Name of each joint listed

    const Entry* find(std::string_view path) const;
    std::string sectionOf(std::string_view node) const;
};

/// The file as the library reads it, the first `joints` of its joints (all when
/// negative). Parts a reference names but the file lacks are not read.
View Read(const IniFile& ini, int joints = -1);

/// A value that `handed` gives and `mine` gives otherwise, as the library reads them:
/// numbers compared at the precision the handed file writes them in.
struct Difference {
    const Entry* handed = nullptr;  //!< null when the handed file does not reach it
    const Entry* mine = nullptr;    //!< null when `mine` does not reach it
};
std::vector<Difference> Differences(const View& handed, const View& mine);

/// The handed file's text with the values that changed from `before` to `after` (two
/// views of files the program wrote) put in where the handed file holds them: every
/// other byte stays, comments and sections of the caller's own included. A key the
/// handed file lacks is added at the end of its section; a part it lacks becomes a new
/// section at the end; a section that several parts share is copied for a part whose
/// values change alone. Line ends follow the handed text.
std::string ApplyChanges(std::string_view handedText, const View& handed, const View& before, const View& after);

/// `text` with the value of `key` in `section` set as `ApplyChanges` sets it.
std::string SetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

}  // namespace zub::simplefile

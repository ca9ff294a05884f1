// The simple interface file as the simple library reads it: one table of its sections'
// keys with their kinds, defaults and bounds, the rules by which a value is read, and
// the reader of its values. The library reads every value through `Values`; the main
// program's start, its import and its write-back read a caller's file through the same
// rules, so that what the program takes in and hands back is what the library
// calculates, and what the library refuses the program refuses in the library's words.
//
// Text rules: a UTF-8 byte order mark before the first line is no part of the text; CR
// LF, LF and a CR alone each end a line. Value rules: a value is read up to its first "!"
// (the rest is a comment); a text keeps its blanks, an integer is cut before its first
// blank, a number takes "," or "." as its decimal separator ("" and "-" read 0), a list
// is split at every "," without trimming its items. A missing key takes its default.
#pragma once

#include "ini.h"
#include "jointbounds.h"
#include "textlines.h"

#include <deque>
#include <functional>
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
    Entries,    //!< how many numbered entries the section lists (0 .. the keys it has)
};

/// What a number must be besides lying within the bound of its kind.
enum class Need {
    Any,          //!< any value within its bound
    Positive,     //!< a dimension, strength or size the checks divide by or take as the
                  //!< part's size: above 0 and not below the least value of its kind
    Factor,       //!< a partial safety factor: above 0 and not below 1
    Ratio,        //!< a ratio of two values of the joint (the far beam's shear over this
                  //!< one's): any number, without a bound of its own, as its terms have theirs
    LengthRatio,  //!< a ratio of two lengths: a ratio that is not negative (0 is a joint
                  //!< without a far side)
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
    Need need = Need::Any;              //!< numbers: what the value must be
    bool library = true;                //!< the library reads it; else the program's own key
    Part target = Part::Settings;       //!< references: the part they name
    bool required = false;              //!< references that must name a section; a
                                        //!< material reached so has strengths > 0
    const char* count = nullptr;        //!< lists: the count key
    const char* extent = nullptr;       //!< lists: the key of the part's size that the
                                        //!< distances run over (depth, width, leg)
    const char* fallbackKey = nullptr;  //!< numbers whose default is another key's value
    Use use = Use::Always;              //!< when the library's checks use the value
    bool derived = false;               //!< a text the program makes of the part's values
                                        //!< (a plate's caption of its sizes), never one
                                        //!< the user gives    /// Whole numbers that name one of a few things (a notch's type, an electrode's class,
    /// a count of washers): the values there are, lowest to highest; a value beyond them
    /// names nothing the program holds. Any value when highest < lowest.
    int lowest = 0;
    int highest = -1;
};

/// The keys of `part` in the order the library reads them, then the program's own.
std::vector<const Key*> KeysOf(Part part);
/// The key `name` of `part` (names match without regard to case); none when the table
/// has no such key.
const Key* Find(Part part, std::string_view name);

// ------------------------------------------------------------------ the file's text

/// A UTF-8 byte order mark: no part of the first line's text.
inline constexpr std::string_view kByteOrderMark = kUtf8Mark;

/// The bytes of a simple file as its lines are read: without a UTF-8 byte order mark
/// before the first line, and with a line feed where a CR alone ends a line.
std::string ReadableText(std::string_view bytes);
/// True when `bytes` are a simple file: its first line begins "; Zub Interface2".
bool IsSimpleFile(std::string_view bytes);
/// `ini` holding the bytes of a simple file as they are read.
void Parse(std::string_view bytes, IniFile& ini);
/// `ini` holding the file `path` as it is read; false (and `ini` empty) when it cannot be
/// read: a file beyond `kDataFileLimit` is not read at all, nor one holding a NUL byte
/// (`problem` then names its line). `problem` tells why.
bool Load(const std::string& path, IniFile& ini, std::string* problem = nullptr);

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

// ------------------------------------------------------------------ the values as read

/// A reason why the reader refuses the file: a numbered text of the section
/// [SimpleProtocol] of the screen language's file, and the values its placeholders take.
/// The library words it in the language of the screen that calls it; the reader knows
/// no language.
struct Refusal {
    int text = 0;
    std::vector<std::string> values;
};

/// The numbers of the reader's reasons in [SimpleProtocol].
namespace reason {
inline constexpr int Unreadable = 1;        //!< file, section, key
inline constexpr int Beyond = 2;            //!< section, key, value with unit, bound
inline constexpr int Below = 3;             //!< section, key, value with unit, least value
inline constexpr int NegativeRatio = 4;     //!< section, key, value
inline constexpr int FactorNotAbove0 = 5;   //!< key
inline constexpr int NotAbove0 = 6;         //!< section, key, value as written
inline constexpr int LinesOutside = 7;      //!< section, key, value, most lines
inline constexpr int EntriesNegative = 8;   //!< section, key, value
inline constexpr int EntriesBeyond = 9;     //!< section, key, value
inline constexpr int NamesNoBolts = 10;     //!< section, key
inline constexpr int NamesNoMaterial = 11;  //!< section, key
inline constexpr int NamedMissing = 12;     //!< section named, section, key
inline constexpr int JointMissing = 13;     //!< section named, section naming it
inline constexpr int MemberMissing = 14;    //!< section named, section naming it
inline constexpr int ElementMissing = 15;   //!< section named, section naming it
inline constexpr int MemberTooLong = 16;    //!< section, key, distance, bound
inline constexpr int NoEntry = 17;          //!< section, the entry its Count asks for
inline constexpr int NoJoint = 18;          //!< file
inline constexpr int PitchNotAbove0 = 19;   //!< section, key, list as written, the pitch's number
inline constexpr int ListShort = 20;        //!< section, key, list as written, distances given,
                                            //!< distances asked, count key, count
inline constexpr int LastNotAbove0 = 21;    //!< section, key, list as written, distances asked,
                                            //!< count key, count, extent key, extent, last
/// Not a refusal: a list whose last distance the file leaves out, taken as the part leaves
/// it. Section, key, list as written, list taken, extent key, extent.
inline constexpr int LastDistanceTaken = 22;
inline constexpr int FactorMissing = 23;     //!< section, key
inline constexpr int Last = FactorMissing;
// Numbers beyond the library's own reasons: what the reader refuses of a part's shape.
inline constexpr int FirstShape = 140;
inline constexpr int ListNotExtent = 140;   //!< section, key, list, distances, count key, count, sum,
                                            //!< extent key, extent, last that fits
inline constexpr int ListPastExtent = 141;  //!< the same without the last
inline constexpr int NamesNoWelds = 142;    //!< section, key
inline constexpr int ConfigOutside = 143;   //!< section, key, entry as written, configuration
inline constexpr int NoElement = 144;       //!< section
inline constexpr int ElementKind = 145;     //!< section, key, entry as written, kind, type, kind it takes
/// LastNotAbove0 where no list of as many distances fits on the part: its values, then
/// the least edge distance, the least pitch and what the distances take at their least.
inline constexpr int LastNoRoom = 146;
inline constexpr int LastShape = LastNoRoom;
}  // namespace reason

/// The English text of reason `text` as the language file "UK" holds it: the words of
/// a caller whose language file lacks it. Empty for a number that names no reason.
std::string_view EnglishText(int text);
/// The reason in English.
std::string English(const Refusal& refusal);

/// A value that the library cannot take.
using Fault = std::function<void(const Refusal& refusal)>;

/// The values of one file, each key read by the value rules and by its row of the table:
/// a missing key takes its default (a number whose default is another key's value takes
/// that key's value), a number beyond the bound of its kind or short of what it must be
/// is a data error, a value that cannot be read is an error of its own and reads as 0
/// (a list: every item 0), a reference to a section the file lacks is a data error and
/// names none. Every such fault is told to `fault` in the library's words, in the order
/// read, and the reading goes on. A key the table does not hold is a fault of the
/// program (std::logic_error).
class Values {
public:
    /// `fileName`: the data file as the messages name it; `note`: told what the reading
    /// takes otherwise than the file writes it (a last distance left out), no fault.
    Values(const IniFile& ini, std::string fileName, Fault fault = {}, Fault note = {});

    std::string Text(std::string_view section, Part part, std::string_view key) const;
    long long Integer(std::string_view section, Part part, std::string_view key) const;
    /// A number as its row says (Kind::Number).
    double Number(std::string_view section, Part part, std::string_view key) const;
    /// A number that must be `need` where the part is reached (a material's strengths
    /// where a part takes its steel from it).
    double Number(std::string_view section, Part part, std::string_view key, Need need) const;
    /// Bolt rows or columns: 1 to kMaxBoltLines, else a data error and 0.
    int Count(std::string_view section, Part part, std::string_view key) const;
    /// The distances of a list key: its count key's value + 1 numbers, each a size. A
    /// list that leaves out its last distance (or gives it as 0 or less) takes what the
    /// part's extent leaves after the others (simpledetailing::LastDistance), told to
    /// `note`; one that leaves out more, or whose part leaves nothing for the last, is a
    /// data error naming how many distances its count asks for. A list whose distances,
    /// all given, add up to more or less than the part's extent is a data error naming
    /// both keys: its bolts would stand elsewhere than its edge distances say.
    std::vector<double> List(std::string_view section, Part part, std::string_view key) const;
    /// How many entries the section lists: 0 up to the keys the section has, else a data
    /// error and 0.
    int Entries(std::string_view section, Part part, std::string_view key) const;
    /// The section a reference names; empty when it names none (a data error where the
    /// row requires one) or one the file lacks (a data error).
    std::string Reference(std::string_view section, Part part, std::string_view key) const;
    /// The first `count` items of a numbered entry's line ("0" when the key is missing).
    std::vector<std::string> Items(std::string_view section, std::string_view key, std::size_t count) const;
    /// The first `count` items of the line of a key of the table (its default when missing).
    std::vector<std::string> Line(std::string_view section, Part part, std::string_view key, std::size_t count) const;
    /// An integer item of a line value of `key`; one that cannot be read is an error and 0.
    long long IntegerItem(std::string_view section, std::string_view key, std::string_view item) const;
    /// `value` of a number of `kind`; beyond its bound it is a data error (and kept).
    double WithinBound(std::string_view section, std::string_view key, bounds::Quantity kind, double value) const;

    /// A value of `key` that cannot be read.
    void Unreadable(std::string_view section, std::string_view key) const;
    /// A data error: reason `text` of the values `values`.
    void DataError(int text, std::vector<std::string> values) const;
    const IniFile& Ini() const { return ini_; }
    const std::string& FileName() const { return fileName_; }

private:
    static const Key& spec(Part part, std::string_view key);
    /// The same values read without a word: a default or a count read on the way.
    Values silent() const { return Values(ini_, {}); }
    double number(std::string_view section, const Key& k, std::string_view key, Need need) const;
    double positive(std::string_view section, std::string_view key, bounds::Quantity kind) const;

    const IniFile& ini_;
    std::string fileName_;
    Fault fault_;
    Fault note_;
};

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
    bool lastTaken = false;  //!< a list whose last distance the file leaves out (or gives
                             //!< as 0 or less): `value` holds it as the part leaves it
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
/// The same of the file's bytes (read by the text rules).
View ViewOf(std::string_view bytes, int joints = -1);

/// A value that `handed` gives and `mine` gives otherwise, as the library reads them:
/// numbers compared at the precision the handed file writes them in.
struct Difference {
    const Entry* handed = nullptr;  //!< null when the handed file does not reach it
    const Entry* mine = nullptr;    //!< null when `mine` does not reach it
};
std::vector<Difference> Differences(const View& handed, const View& mine);

/// True for a position in an element's line ("name, kind, x, y, z"): the program places
/// the element from its own dimensions, and the form has no field for it.
bool IsElementPosition(const Entry& e);

/// The values of the joint that changed from `before` to `after` (two views of files the
/// program wrote of it) and go back into the handed file: the program's own keys only
/// where the handed file holds them, and a text the program makes of a part's values
/// only where the handed file gave the text the program made of it then (a caller's own
/// caption stays). The values at `callersOwn` (their paths) stay as the caller gave them.
std::vector<const Entry*> Changes(const View& handed, const View& before, const View& after,
                                  const std::vector<std::string>& callersOwn = {});

/// The handed file's text with the `Changes` put in where the handed file holds them:
/// every other byte stays, comments and sections of the caller's own included, and every
/// line keeps its own line end. A key the handed file lacks is added at the end of its
/// section (with the line end of the line before it); a part it lacks becomes a new
/// section at the end; a section that several parts share is copied for a part whose
/// values change alone. Then a value that the library would read otherwise than `after`
/// gives it, as a default taken from another key that changed (a notch's l_Op from its
/// l), is written as `after` gives it: the file says what the program showed.
std::string ApplyChanges(std::string_view handedText, const View& handed, const View& before, const View& after,
                         const std::vector<std::string>& callersOwn = {});

/// The handed file's text with the values `values` of `from` put in where the handed
/// file holds them, as `ApplyChanges` puts them in; every other byte stays.
std::string WithValues(std::string_view handedText, const View& handed, const View& from,
                       const std::vector<const Entry*>& values);

/// The lines of the file as every writer of it writes them: a section's header
/// ("[name]"), a key's line ("key=value"), and a key's line with a comment: "key=value",
/// blanks up to column 13 (one at least), " ! " and the comment.
std::string SectionLine(std::string_view name);
std::string ValueLine(std::string_view key, std::string_view value);
std::string CommentedLine(std::string_view key, std::string_view value, std::string_view comment);

/// `text` with the value of `key` in `section` set as `ApplyChanges` sets it.
std::string SetValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

}  // namespace zub::simplefile

// The moment data file, its one reader and its one writer of a handed file. The reader
// (`DataFile`) turns the bytes of a file into what the moment library calculates with:
// its lines (a UTF-8 byte order mark is no part of the first; lines end at LF, CR LF,
// or at CR in a file that has no LF; each is read up to its 800th character), its star
// lines of the library's keys (the last of a key counts) and of the program's own (the
// first counts), its one-column switches and its numbered records, each with its two
// values. Beside it stand one table of every record the library reads (the group whose
// code decides whether it is read, the kind of value and its bound, whether a component
// needs it above 0, the value the library takes where the file gives none), the codes
// with the ranges the library accepts, and the directory lines. The library reads its
// data files through it, and so do the program's import, the start's check and the
// command-line tools, so that no two of them can come to read one file in two ways. The
// writer puts what a joint changed into the file a caller handed over, every other line
// as it was.
#pragma once

#include "jointbounds.h"
#include "textlines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub::momentfile {

/// A number field of a value line: blanks anywhere are left out, an all-blank field is
/// 0, a sign, a decimal point ("." or ",") and an exponent are optional, a field
/// without a point is the whole number written. None for anything else, "inf", "nan"
/// and values beyond the range of a double included.
std::optional<double> numberField(std::string_view field);

/// The fields of a value line: the record number (columns 1-4), the first value (6-14)
/// and the second (16-24); blanks stand for columns the line lacks.
struct ValueLine {
    double number = 0.0;
    double first = 0.0;
    double second = 0.0;
};

/// None when a field is no number or the record number is not whole: the reader stops
/// reading at such a line and refuses the file.
std::optional<ValueLine> valueLine(std::string_view line);

/// Records 1 to 300 are read; a line of any other number is ignored.
inline bool isRecord(double number) { return number >= 1.0 && number <= 300.0; }

/// A code as the reader takes it: the first value truncated toward zero, beyond the
/// 32-bit range the nearest 32-bit limit (so that every range check fails).
std::int32_t codeOf(double first);

/// The value of a record: its second value when that is above 0, else its first.
inline double valueOf(double first, double second) { return second > 0.0 ? second : first; }

/// A line that cannot be read as the protocol shows it: its first 40 columns, with its
/// printable characters, trailing blanks dropped.
std::string shownLine(std::string_view line);

/// The protocol text of a line that cannot be read, with its number (from 1) and the
/// line as `shownLine` shows it: "Line 62 of the data file cannot be read:   51  twenty".
inline constexpr int kTextUnreadable = 686;

/// A number of a value line longer than the field it stands in: its length in
/// characters and the field's columns (1-4, 6-14 or 16-24). The reader reads a field's
/// columns alone, so such a number ("  51 0000...0020", 10 000 characters) would be read
/// cut (as 0, or as "111111111"): the reader stops there instead, and the library refuses
/// the file, naming the record (texts `kTextTooLong` and `kTextTooLongColumns`, or
/// `kTextTooLongLine` and those columns where the record's number is the one too long).
struct TooLongNumber {
    std::size_t length = 0;  //!< characters: digits, signs, decimal points, exponents
    int first = 0;           //!< the field's first column (1-based)
    int last = 0;            //!< and its last
};

/// The first number of `line` (a value line, read in full) that runs on beyond the width
/// of a field it stands in; none where every number fits its field.
std::optional<TooLongNumber> numberTooLong(std::string_view line);

inline constexpr int kTextTooLong = 903;
inline constexpr int kTextTooLongColumns = 904;
inline constexpr int kTextTooLongLine = 905;

/// True when a value line keeps to the columns the reader reads it in: nothing in
/// column 5 or 15, which the reader skips; no second value that runs on into column 25;
/// and a record number where values are given. A line a column out ("   19   6000.00",
/// the number written a column too far right) reads as another record (1 = 6000) or as
/// none, and the record meant is missed without a word: such a line is named, and read
/// as before.
bool inItsColumns(std::string_view line);

/// The protocol texts of a value line out of its columns: its number and the line as
/// `shownLine` shows it (890, 891), then what the reader makes of it: the record and its
/// value, or no record it reads.
inline constexpr int kTextOutOfColumns = 890;
inline constexpr int kTextReadAsRecord = 892;
inline constexpr int kTextReadAsNone = 893;

/// The one-column switches of the star lines: a digit, or a blank for 0, in the column
/// of its key.
enum class Switch { AlTStub, DesignProc, WeldDesign, CorrEnv, MomentSign, MnInter };

struct SwitchKey {
    Switch which;
    std::string_view key;  //!< in capitals; a line matches when it begins with it
    int column;            //!< 1-based column of the digit
};

std::span<const SwitchKey> switchKeys();

/// The switch that the upper-case copy `up` of a star line sets, or none.
const SwitchKey* switchOf(std::string_view up);

/// The digit at `column` of the star line (a blank or a line too short: 0); none when
/// it is neither a digit nor a blank: the reader stops reading at such a line.
std::optional<int> switchDigit(std::string_view line, int column);

/// Which code decides whether the reader reads a record.
enum class Group {
    Code,           //!< the codes themselves, always read
    Always,         //!< forces, partial factors and the further values
    Welds,          //!< record 8 = 1
    Beam,           //!< record 3 not 0
    Column,         //!< record 4 not 0
    Haunch,         //!< record 15 not 0
    EndPlate,       //!< record 5 not 0
    TopCleat,       //!< record 6 not 0
    BottomCleat,    //!< record 7 not 0
    BackingPlates,  //!< record 9 = 1
    WebPlates,      //!< record 10 not 0
    Stiffeners,     //!< record 11 not 0
    BoltsTension,   //!< record 12 = 1
    BoltsShear,     //!< record 13 not 0
    WeldedPanel,    //!< record 221 = 1
};

/// When a record that a component needs above 0 is needed, besides its group being read.
enum class Need {
    Group,             //!< whenever its group is read
    StiffenerDistance,  //!< the stiffener arrangement (record 11) has a level at d_s
                        //!< (common/stiffenerlayout.h)
    BoltRows,          //!< the end plate has bolt rows (record 12 = 1)
    ExtensionStiffener,  //!< the end plate's extension carries a stiffener (record 174 = 1)
    ColumnStiffeners,    //!< additional stiffeners on the column (record 181 = 1 or 2)
    EndPlateStiffeners,  //!< additional stiffeners on the end-plate side (record 181 = 2 or 3)
};

/// One record of the file.
struct Record {
    int number;
    Group group;
    const char* what;  //!< its name in the protocol
    /// The kind whose bound the value must keep; none for a code or a count.
    std::optional<bounds::Quantity> kind = std::nullopt;
    /// A component divides by it or takes it as the size of a part: given, it must be
    /// above 0.
    bool positive = false;
    /// When it is needed above 0 (a part its code names has it).
    Need need = Need::Group;
    /// False for a record that the program writes for itself (and reads back) and the
    /// library does not read.
    bool read = true;
    /// Where the value is 0 the library takes that of this record (the second flange
    /// takes the first's); 0 for none.
    int zeroTakes = 0;
    /// Above 0: the value the library takes where the record is not above 0 (the
    /// partial factors).
    double standard = 0.0;
    /// Codes: the protocol text of a code out of range, and the range; 0 for none.
    int text = 0;
    int lowest = 0;
    int highest = 0;
    /// Codes: a value inside the range that the reader refuses all the same.
    std::optional<int> refused = std::nullopt;
};

/// Every record of the file, the groups in the order the reader reads them.
std::span<const Record> records();

/// The record `number`, or none when the library does not know it.
const Record* recordOf(int number);

/// What a reader has taken from a file.
class Source {
public:
    virtual ~Source() = default;
    /// A line gives record n (1..300).
    virtual bool given(int n) const = 0;
    /// Its value: the second value when above 0, else the first; 0 when not given.
    virtual double value(int n) const = 0;
    /// Its first value alone; 0 when not given.
    virtual double first(int n) const = 0;
    /// The value of a switch (0 when the file sets none).
    virtual int switchValue(Switch s) const = 0;
    /// `codeOf` the record's first value.
    std::int32_t code(int n) const { return codeOf(first(n)); }
};

/// True when the reader reads the records of group `g` from a file of these codes.
bool groupRead(Group g, const Source& file);

/// True when a file of these codes has a record `r` that a component needs above 0:
/// its group is read and the part that the record belongs to is there.
bool needed(const Record& r, const Source& file);

/// True when the beam of a file of these codes is welded: to its end plate (record 5
/// not 0), or, without end plate and without flange cleats (records 6 and 7 both 0), to
/// the column (record 4 not 0). Its flange and web welds bound the joint's moment and shear resistance:
/// a file that does not give them (record 8 = 1) describes no whole joint.
bool beamWelded(const Source& file);

/// The protocol texts of a welded beam whose welds the file does not give: the reason
/// (record 8 as the protocol names it, its value, the part the beam is welded to) and
/// the part, the column or the end plate.
inline constexpr int kTextNoWelds = 723;    // 723, 724
/// The part such a beam is welded to (`kTextToEndPlate` or `kTextToColumn`); none when
/// the beam is not welded or the file gives its welds (record 8 = 1).
std::optional<int> weldsNotGiven(const Source& file);
inline constexpr int kTextToColumn = 725;
inline constexpr int kTextToEndPlate = 726;

/// The moment sign the library calculates a file for: 1 positive, 2 negative, 3 both,
/// 4 both with the moment-axial force interaction ("*MNINTER=1"). A file of no sign is
/// not calculated; its forces count as the positive moment's.
int momentSign(const Source& file);

/// True for the forces of the node: records 150 to 161 of the positive moment, 250 to
/// 261 of the negative.
inline bool isForce(int n) { return (n >= 150 && n <= 161) || (n >= 250 && n <= 261); }

/// True when the library calculates with the force record `n` of a file of these codes
/// and moment sign: a force of a sign it calculates, unless the file gives no forces at
/// the node (record 14 = 0: a column's forces then serve the interaction alone, the
/// upper column end's shear, and the note) or gives the beams' (14 = 1: the lower
/// column end's forces, the upper end's shear and the second beam's moment then follow
/// from the configuration and the node's equilibrium).
bool forceUsed(int n, const Source& file);

/// True when the file gives a beam's force other than 0 (M_b, V_b, N_b of either beam)
/// of a moment sign it calculates: the library then compares the joint with it whatever
/// record 14 says, so the joint's design forces are known. A force of the sign left out
/// makes nothing known: the library calculates nothing with it.
bool beamForcesGiven(const Source& file);

/// True for the forces of the lower column end (M_c1, V_c1, N_c1 of either sign), which
/// the library checks against the node's equilibrium within `kForceResidual` and
/// `kMomentResidual` where all forces are given (record 14 = 2).
inline bool isLowerColumnForce(int n) { return isForce(n) && n % 100 >= 50 && n % 100 <= 52; }

/// The protocol texts of the codes and switches that the reader refuses, in the order
/// it writes them.
std::vector<int> codeFaults(const Source& file);

/// The member codes (records 3 and 4) of a hollow section, as the program's members
/// have them: 3 RHS, 4 CHS. A moment joint joins the flanges and the web of an I or H
/// section; its components have no tube to calculate, so the reader refuses these codes
/// with their range and says why in a line of its own.
inline bool hollowSection(std::int32_t memberCode) { return memberCode == 3 || memberCode == 4; }

/// Record 177, the frame's bracing: 1 braced, 2 unbraced. A file that gives neither (no
/// line, 0, a code read from a fraction as its whole part, any other) is taken as braced,
/// which the calculation says; the program's import takes it so as well, so that the
/// form's check and the calculation judge the same frame.
inline constexpr std::int32_t kBracedFrameCode = 1, kUnbracedFrameCode = 2;
inline bool bracingGiven(std::int32_t code) { return code == kBracedFrameCode || code == kUnbracedFrameCode; }
inline std::int32_t bracingTaken(std::int32_t code)
{
    return code == kUnbracedFrameCode ? kUnbracedFrameCode : kBracedFrameCode;
}
inline constexpr int kTextHollowSection = 748;

/// The records of a group the reader reads that a component needs above 0 and that no
/// line of the file gives, in the order of the table: a file that ends before them (cut
/// short, or written by a program that stopped) describes no whole joint, and a part
/// of no size is no reason to give the user for that.
std::vector<int> missingRecords(const Source& file);

/// A record given that the library does not take, as the protocol words it (each in its
/// keyed text, `kTextNotPositive` .. `kTextBelow`): "Data error: record 51 (end plate
/// thickness) = 0 must be greater than 0."; " = 1e+308 mm lies beyond 500 mm: no steel
/// joint has such a value."; " = 0.5 mm lies below 1 mm: ...".
struct RecordFault {
    enum class Why { NotPositive, Beyond, Below };
    int number = 0;
    const char* what = "";  //!< the record's name in the table (English)
    Why why = Why::NotPositive;
    std::string value;  //!< as read, with its unit where its kind has one: "1e+308 mm"
    std::string bound;  //!< the bound it breaks: "500 mm"; empty for NotPositive
};

/// The protocol text of each fault, and the text that ends those of a value no joint
/// has ("no steel joint has such a value.").
inline constexpr int kTextNotPositive = 682;
inline constexpr int kTextBeyond = 683;
inline constexpr int kTextNoSuchValue = 684;
inline constexpr int kTextBelow = 685;

/// How a fault is said: its texts in order and what fills them, the record first as
/// `shown` names it ("record 51 (end plate thickness)").
struct FaultWording {
    std::vector<int> texts;
    std::vector<std::string> values;
};
inline FaultWording wordingOf(const RecordFault& f, const std::string& shown)
{
    switch (f.why) {
        case RecordFault::Why::Beyond: return {{kTextBeyond, kTextNoSuchValue}, {shown, f.value, f.bound}};
        case RecordFault::Why::Below: return {{kTextBelow, kTextNoSuchValue}, {shown, f.value, f.bound}};
        case RecordFault::Why::NotPositive: break;
    }
    return {{kTextNotPositive}, {shown, f.value}};
}

/// Each record given, of a group the reader reads, that a component needs above 0 and
/// that is not, or lies below the least value of its kind; and each pitch of the bolt
/// rows (of the end plate, of either flange cleat, of the cleats' shear bolts) and each
/// distance between consecutive additional stiffeners that is below 0, or 0 before a
/// pitch above 0: a row or stiffener at no distance from the one before is no geometry
/// (a pitch of 0 ends the list only after the last).
std::vector<RecordFault> positiveFaults(const Source& file);

/// Each record given, of a group the reader reads, whose value lies beyond the bound of
/// its kind (or, of a partial factor given, below 1).
std::vector<RecordFault> boundFaults(const Source& file);

/// A part's strengths that the library does not take (common/strengthrules.h): a yield
/// strength above the tensile strength of the same part, or, in a file of the DIN 18800
/// model, a steel's yield strength at or beyond the end of DIN's weld factor. Each names
/// the records and the values as the library takes them (a flange 2's 0 is flange 1's).
struct StrengthFault {
    int fy = 0;        //!< the record of the yield strength
    int fu = 0;        //!< that of the tensile strength; 0 for the DIN rule
    double fyValue = 0.0;
    double fuValue = 0.0;
};
/// The protocol texts: records and values of f_y and f_u (993, 994); the record and value
/// of f_y, DIN's α_w of it and the yield strength it takes below (995 to 997).
inline constexpr int kTextYieldAboveTensile = 993;
inline constexpr int kTextBeyondDinWelds = 995;

/// Each part of a group the reader reads whose strengths break a rule above; `din` a
/// file of the DIN 18800 model. A part named by several records is said once.
std::vector<StrengthFault> strengthFaults(const Source& file, bool din);

/// A bolt hole that overlaps another or reaches past the edge of its plate
/// (common/boltholes.h), as the protocol words it (each in its keyed text,
/// `kTextHolesOverlap` .. `kTextGauge`): "Data error: record 84 (top cleat pitch) =
/// 5 mm lies below the hole diameter d0 = 22 mm (record 147): the holes of two bolts
/// overlap."
struct HoleFault {
    enum class Why {
        Pitch,     //!< a pitch between rows below d0
        Edge,      //!< a distance from the plate's edge below d0/2
        Gauge,     //!< the gauge of the two bolt columns (records 50 - 2 x 55) below d0
    };
    Why why = Why::Pitch;
    int number = 0;         //!< the record given (Pitch, Edge)
    const char* what = "";  //!< its name in the table (English)
    std::string records;    //!< the records a distance comes from (Gauge): "50, 55"
    std::string value;      //!< the distance, with its unit: "5 mm"
    std::string least;      //!< d0 or d0/2, with its unit: "22 mm"
    int hole = 0;           //!< the record of the hole diameter
};

/// The protocol texts of each fault (each within the 80 characters of a protocol text),
/// and of the end that follows it with the record of the hole diameter.
inline constexpr int kTextHolesOverlap = 741;    // a pitch; 742 follows
inline constexpr int kTextHolesOverlapEnd = 742;
inline constexpr int kTextHolePastEdge = 743;    // an edge distance; 744 follows
inline constexpr int kTextHolePastEdgeEnd = 744;
inline constexpr int kTextGauge = 745;           // 742 follows

/// The end plate's two bolt columns (hole record 132) where their gauge (50 - 2 x 55)
/// makes their holes overlap. The end plate's holes keep the design code's distances
/// from its edges and from each other (common/momentgeometry.h); the flange cleats'
/// holes are cleatholes.h's. A file whose hole diameter is not given or not above 0 has
/// none (that is the record checks' finding).
std::vector<HoleFault> holeFaults(const Source& file);

/// A distance as a reason names it, as the file gives distances: two decimals and "mm"
/// (a sum or difference of the file's values is not written with the binary fraction it
/// carries).
std::string millimetres(double v);
/// A distance `v` that falls short of `least`, named beside it: as `millimetres` where
/// its two decimals show it short of the least's, else with the decimals that do
/// ("26.395 mm" beside 26.4 mm, not "26.4 mm" twice).
std::string millimetresShortOf(double v, double least);

/// The end plate's bolt rows of a file that gives a pitch of 0 after its last row (none
/// above 0 follows): the rows end there, and the protocol says so. A pitch of 0 before a
/// pitch above 0 is no geometry (`positiveFaults`).
struct RowsEnd {
    int record = 0;  //!< the pitch of 0 given
    int rows = 0;    //!< the rows the file gives
};
std::optional<RowsEnd> endPlateRowsEnd(const Source& file);
/// The protocol text that says so: "Record 59 = 0 ends the end plate's bolt rows; rows
/// given: 2."
inline constexpr int kTextRowsEnd = 747;

/// The residuals of the node's equilibrium that the library takes as balanced, when it
/// checks the forces given at the node: of a force [kN] and of a moment [kNm].
inline constexpr double kForceResidual = 1.0;
inline constexpr double kMomentResidual = 0.1;

/// The design moments that a file of all forces given at the node (record 14 = 2) must
/// give other than 0, as the records that hold them, rising: M_b1 of the positive moment
/// (156) where a pass calculates the positive moment (moment sign 1, 3 or 4, the
/// interaction asked for, whose pass is of the positive moment, or the iterative method,
/// which calculates the positive moment alone), and M_b1 of the negative moment (256)
/// where the negative moment's pass runs (moment sign 2 or 3, without the iterative
/// method). A pass whose design moment is 0 has no joint to calculate: the library
/// refuses such a file, and the program's form refuses such a joint alike. None for a
/// moment sign out of range, which is refused as such.
std::vector<int> designMomentsNeeded(int givenForces, int momentSign, bool interaction, bool iterative);
/// The same of the records and switches of a file.
std::vector<int> designMomentsNeeded(const Source& file);
/// Those of them that the file gives as 0, or not at all: what the library refuses.
std::vector<int> designMomentsOfNone(const Source& file);
/// The protocol texts of a design moment needed that the file gives as 0: the record.
inline constexpr int kTextMomentNeeded = 901;  // 901, 902

/// The protocol text of a file whose lines give no record: nothing to calculate.
inline constexpr int kTextNoJoint = 680;
/// The protocol text that follows a refused code: what to do about it.
inline constexpr int kTextHowToMend = 601;
/// The protocol text of a file that lacks records the joint needs, followed by their
/// numbers.
inline constexpr int kTextIncomplete = 681;

// ------------------------------------------------------------------ the reader

/// A line of a file as it stands: its text and its end (zub::TextLine).
using Line = TextLine;
/// The lines of a file, a UTF-8 byte order mark kept apart (zub::TextLines).
using Lines = TextLines;

/// The lines of `bytes` as every reader of the program's data files splits them
/// (zub::textLinesOf): CR LF, LF and a CR alone each end a line, in any mix.
Lines linesOf(std::string_view bytes);

/// The texts of the lines of `bytes`, as `linesOf` splits them.
std::vector<std::string> lineTexts(std::string_view bytes);

/// The line the format begins with, "*Zub Interface1" (its letters in any case).
inline constexpr std::string_view kFormatLine = "*Zub Interface1";

/// True when the first line of `bytes` begins with `kFormatLine`.
bool namesFormat(std::string_view bytes);

/// The texts of the library's star lines, each at fixed columns of its line.
enum class Text {
    Beam, Column, EndPlate, Haunch, BackingPlates, SupWebPlate, Stiffeners, OutputLanguage,
    ScreenLanguage, Title, Project1, Project2, Joint, JointId, Engineer, Date
};

struct TextKey {
    Text which;
    std::string_view key;  //!< in capitals; a line matches when it begins with it
    int first;             //!< 1-based columns of the value
    int last;
    bool asRead;  //!< the value as written; else in capitals (letters a-z only)
};

std::span<const TextKey> textKeys();

/// The two directory lines: the program directory (language files, tables) and the
/// working directory (protocol and results).
enum class Folder { App, Work };

/// What the reader stopped at: the number of the line and the line as the protocol
/// shows it (text `kTextUnreadable`).
struct Unreadable {
    long line = 0;      //!< numbered from 1
    std::string shown;  //!< as `shownLine` shows it
    /// A number longer than its field where that made the line unreadable; then the
    /// record its number field gives (0 where that number is the one too long).
    std::optional<TooLongNumber> tooLong;
    int record = 0;
};

/// A value line out of its columns (`inItsColumns`): where it stands, and what the
/// reader reads of it.
struct OutOfColumns {
    long line = 0;      //!< numbered from 1
    std::string shown;  //!< as `shownLine` shows it
    ValueLine read;     //!< the number and values as the reader takes them
};

/// A moment data file as the library reads it.
class DataFile : public Source {
public:
    explicit DataFile(std::string_view bytes);

    /// The number of lines the file has (a file of no line is empty).
    long LineCount() const { return lineCount_; }
    /// The first line begins with `kFormatLine`.
    bool NamesFormat() const { return namesFormat_; }
    /// The first line whose number fields are no numbers, or whose switch is no digit:
    /// the reader stops there, and the library refuses the file.
    const std::optional<Unreadable>& StoppedAt() const { return stoppedAt_; }
    /// True when a line gives a record of 1..300: a file without one holds no joint.
    bool HoldsRecords() const { return holdsRecords_; }
    /// The value lines read that are out of their columns, in the file's order.
    const std::vector<OutOfColumns>& LinesOutOfColumns() const { return outOfColumns_; }

    /// A line gives the number `n` (records 1..300 and the program's own beyond, 999).
    bool Has(int n) const;
    /// The value of number `n`: the second value when it is above 0, else the first; 0
    /// where no line gives it.
    double Value(int n) const;
    /// The second value alone (columns 16-24); 0 where no line gives the number.
    double Second(int n) const;
    /// `Value` of a number a line gives; none otherwise.
    std::optional<double> Given(int n) const;
    /// A code as the library takes it: the first value, cut toward zero.
    int Code(int n) const { return code(n); }
    /// The numbers the lines give, rising.
    std::vector<int> Numbers() const;
    /// Calls `each(n, first, second)` for every number the lines give, rising, with its
    /// first and its second value (`Has`, `first` and `Second` of each, in one walk).
    template <class Each>
    void ForEachRecord(Each&& each) const
    {
        for (const auto& [n, values] : records_)
            each(n, values.first, values.second);
    }

    /// The text of a library key as the library stores it (its columns, blank-filled);
    /// none when no line gives the key.
    std::optional<std::string> TextOf(Text t) const;
    /// The model of "*MODEL=": 1 EC3, 2 simplified, 3 DIN, from the last line that names
    /// one of them; none when no line does.
    std::optional<int> Model() const { return model_; }
    /// The value of the last "*MODEL=" line (columns 8-10, blanks at the end left out),
    /// whatever it names; none when there is no such line.
    std::optional<std::string> ModelText() const { return modelText_; }
    /// True when a line sets the switch.
    bool SwitchGiven(Switch s) const;
    /// The folder a directory line names, as the file system spells it; none when no
    /// line names it.
    std::optional<std::string> FolderOf(Folder f) const;

    /// The rest of the last star line that begins with `key` ("*BEAM=", compared in
    /// capitals), as the library reads its keys; blanks at its end left out.
    std::optional<std::string> LibraryStar(std::string_view key) const;
    /// A key of the program's own ("*Project", "*BeamType"): the text after "=" of the
    /// first star line whose text before its first "=" is `key`, compared without regard
    /// to case.
    std::optional<std::string> Star(std::string_view key) const;

    // What the library's checks ask of a file.
    bool given(int n) const override { return isRecord(n) && Has(n); }
    double value(int n) const override { return given(n) ? Value(n) : 0.0; }
    double first(int n) const override;
    int switchValue(Switch s) const override;

private:
    struct Values {
        double first = 0.0;
        double second = 0.0;
    };
    long lineCount_ = 0;
    bool namesFormat_ = false;
    bool holdsRecords_ = false;
    std::optional<Unreadable> stoppedAt_;
    std::vector<OutOfColumns> outOfColumns_;
    std::vector<std::pair<int, Values>> records_;  // rising numbers
    // Where number n stands in records_, counted from 1 (0: not given), for the numbers
    // below kNear.
    static constexpr int kNear = 1024;
    std::array<std::uint16_t, kNear> near_{};
    std::vector<std::pair<int, Values>>::const_iterator findRecord(int n) const;
    /// Keeps the records read, in the file's order, rising, the last of each number.
    void keepRecords(const std::vector<std::pair<int, Values>>& records);
    // The star lines read, as read, each ended by an LF (which no line holds): kept in
    // one piece, as a file has a few dozen of them.
    std::string starText_;
    /// Calls `each(line)` for the star lines in the file's order while it returns true.
    template <class Each>
    void forEachStar(Each&& each) const
    {
        for (std::size_t at = 0; at < starText_.size();) {
            const std::size_t end = starText_.find('\n', at);
            if (!each(std::string_view(starText_).substr(at, end - at)))
                return;
            at = end + 1;
        }
    }
    std::vector<std::optional<std::string>> texts_;
    std::vector<std::optional<int>> switches_;
    std::optional<int> model_;
    std::optional<std::string> modelText_;
    std::optional<std::string> folders_[2];
};

/// The design model of `file` as the library calculates with it: "EC3" (also where no
/// line names one), "SIM" or "DIN".
std::string modelName(const DataFile& file);

/// A record's value in words: the number as short as it is exact, with the unit of its
/// kind ("20 mm"); a code or a count without one.
std::string valueText(const Record& r, double v);

/// A key or a record that a file gives on several lines: the reader calculates with one
/// (the last line's), and the others are not used.
struct GivenOnSeveralLines {
    std::string where;   //!< the key ("*DESIGNPROC=") or the record in words ("end plate
                         //!< thickness (record 51)")
    int lines = 0;       //!< on how many lines
    std::string values;  //!< each line's number and value in the file's order
                         //!< ("line 17: DIN, line 18: EC3")
    std::string used;    //!< the one calculated with ("EC3")
    int record = 0;      //!< the record's number; 0 for a key
};
/// Every key the library calculates with (a switch, the model) and every record that
/// `bytes` give on several lines, the keys first, each in the order of its first line.
std::vector<GivenOnSeveralLines> givenOnSeveralLines(std::string_view bytes);

/// `bytes` with every "*SCREENLANGUAGE=" line naming `code` (a line after the first
/// where there is none): the language in which the library says what it refuses.
std::string withScreenLanguage(std::string_view bytes, std::string_view code);

/// `bytes` with the directory lines naming `app` and `work` (folders as the file system
/// spells them): every line of each key says it (the key spelt as the line spelt it),
/// and a file without one has it after its first line. A folder that is none leaves the
/// lines of its key as they are. The other lines, their ends and a byte order mark stay.
std::string withFolders(std::string_view bytes, const std::optional<std::string>& app,
                        const std::optional<std::string>& work);

/// A folder as a directory line writes it: in the file's single-byte code page where
/// every character of the name has its byte there, ending with "/".
std::string folderText(std::string_view folder);

/// `said` (the library's protocol, or a line of it, about the copy of a caller's file
/// that the program or a tool hands it) with the number of every line of the copy it
/// names turned into the line of the caller's file: the copy has `added` key lines after
/// its first (`withFolders`, `withScreenLanguage` where the caller's file has none), the
/// library counts the copy's lines, and the user reads the file he handed over.
/// `protocolText(n)` is text n of the protocol's language, in the protocol's code page.
/// A number is taken only where a text of the library's puts a line's number, between
/// the words around it, so that a record's number or a value is never taken for one.
std::string withCallersLines(std::string said, long added, const std::function<std::string(int)>& protocolText);

// ------------------------------------------------------------------ the lines of a written file

/// How the writer of a handed file reads the lines of a file the program wrote, shared
/// with the program's comparison of the caller's changes with the joint's.
namespace lines {

/// The key of a star line: its text before the first "=", in capitals; empty for a line
/// of no key (a comment, a heading) or for a line that is no star line.
std::string starKey(std::string_view line);
/// The value of a star line: its text after the first "=".
std::string_view starValue(std::string_view line);
/// The record number of a value line; none for any other line.
std::optional<int> recordNumber(std::string_view line);

/// What a file the program wrote gives: its records and its star lines of a key, each
/// with its line, and the order of its records. The title line (the time of writing)
/// is none of them.
struct Written {
    std::map<int, std::string> records;
    std::map<std::string, std::string> stars;
    std::vector<int> order;
};
Written writtenOf(std::string_view text);

/// The items of `taken` and `now` that differ: the item of `now`, or none where `now`
/// has it no more.
template <class Key>
std::map<Key, std::optional<std::string>> changes(const std::map<Key, std::string>& taken,
                                                  const std::map<Key, std::string>& now)
{
    std::map<Key, std::optional<std::string>> changed;
    for (const auto& [key, line] : taken) {
        const auto it = now.find(key);
        if (it == now.end())
            changed[key] = std::nullopt;
        else if (it->second != line)
            changed[key] = it->second;
    }
    for (const auto& [key, line] : now)
        if (!taken.count(key))
            changed[key] = line;
    return changed;
}

/// The program's star lines that describe a part, with the library's key of the same
/// description where it spells it otherwise.
struct Description {
    std::string_view key;     //!< the program's key, in capitals
    std::string_view twin;    //!< the library's key of the same description
    bool material;            //!< the program's line names the part's material alone
};
const Description* descriptionOf(std::string_view key);

/// True when the library calculates with the star line of `key` (its text before "=",
/// in capitals): a switch or the model.
bool libraryReads(std::string_view key);

}  // namespace lines

// ------------------------------------------------------------------ the writer

/// The caller's file `handed` with what the joint changed since it was taken in: each
/// record and each star line of a key ("*Joint=") in which `now`, the file written of
/// the joint now, differs from `taken`, the file written of it when it was taken in, is
/// given the value of `now`; every other line of `handed` stays as it was, byte for
/// byte, with its comments, its lines of other keys and its line ends. A record the
/// joint no longer has goes. A line the caller's file lacks is added only where the
/// library reads it and the caller's file would not give it otherwise (a column force
/// the library takes from the node's equilibrium, or does not use, and a key only the
/// program reads are not added); it follows the line before it, with that line's end.
/// A description of a part ("*ENDPLATE=P 490x200x20") keeps the caller's wording: its
/// dimensions change where the caller's wording gives those the joint changed.
std::string writtenBack(std::string_view handed, std::string_view taken, std::string_view now);

/// `bytes` with each record of `values` given its value, as a caller types it: in
/// columns 1-14 of each line of the record, its second value's columns blank and its
/// comment kept; a record the file lacks on a line added at its end. Every other line
/// stays as it was, byte for byte.
std::string withRecordValues(std::string_view bytes, const std::vector<std::pair<int, double>>& values);

/// The columns of a value line as every writer of the form writes them: the number
/// right-aligned in columns 1-4, each value with two decimals right-aligned in nine
/// columns (6-14, 16-24), a negative zero as 0.00. A number or a value too wide for its
/// columns (or no number) is written as asterisks, which the reader refuses rather than
/// read another value.
std::string numberColumns(long long number);
std::string valueColumns(double value);
inline bool isOverflow(std::string_view columns) { return !columns.empty() && columns.front() == '*'; }
/// A record's line as the program writes the file: its number and value in their
/// columns, then the comment from column 26.
std::string recordLine(long long number, double value, std::string_view comment);

/// The widest number the four columns of a value line hold: a line whose number is
/// wider (written with an exponent, "9e99") gives no record the reader keeps, and no
/// writer writes it again.
inline constexpr double kWidestNumber = 9999.0;
inline bool fitsNumberColumns(double number) { return number >= -999.0 && number <= kWidestNumber; }

/// True when the star line `line` (any case) sets the switch `s`.
bool setsSwitch(std::string_view line, Switch s);
/// The star line `line` of the switch `s` with `digit` in the switch's column, the line
/// lengthened with blanks to reach it; the rest of the line stays.
std::string withSwitchDigit(std::string_view line, Switch s, int digit);

}  // namespace zub::momentfile

#include "resultreader.h"

#include "curveaxes.h"
#include "resultstate.h"

#include "common/callfiles.h"
#include "common/files.h"
#include "common/regularfile.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/plate.h"
#include "model/table.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------
// What a read could not use, reported once per file.

class TReadReport {
public:
    explicit TReadReport(std::string path) : path_(std::move(path)) {}

    void badLine(int lineNo, std::string_view line)
    {
        if (bad_++ == 0) {
            firstNo_ = lineNo;
            first_ = std::string(line.substr(0, 60));
        }
    }
    void full(int series)
    {
        if (fullSeries_ == 0)
            fullSeries_ = series;
    }
    /// The file held nothing that the reader knows.
    void nothingRead() { empty_ = true; }
    void zeroResistance(const std::string& key, int loadCase)
    {
        if (zeroKey_.empty()) {
            zeroKey_ = key;
            zeroCase_ = loadCase;
        }
        ++zeroCount_;
    }

    /// One warning naming what was left out; nothing when all was read.
    void show() const
    {
        std::string text;
        if (empty_)
            text = "Error (142) - Results file '" + path_ + "' holds no results.";
        if (bad_ > 0) {
            if (!text.empty())
                text += "\n";
            text += "Error (140) - Results file '" + path_ + "': " + std::to_string(bad_) +
                    (bad_ == 1 ? " line" : " lines") + " without readable numbers left out (line " +
                    std::to_string(firstNo_) + ": '" + first_ + "').";
        }
        if (fullSeries_ > 0) {
            if (!text.empty())
                text += "\n";
            text += "Error (139) - Results file '" + path_ + "': Too many data (max=" +
                    std::to_string(TCurveStore::kMaxPoints) + ") in curve " +
                    std::to_string(fullSeries_) + "; the points after the limit are left out.";
        }
        if (zeroCount_ > 0) {
            if (!text.empty())
                text += "\n";
            text += "Error (141) - Results file '" + path_ + "': " + zeroKey_ +
                    " is 0, so load case " + std::to_string(zeroCase_) +
                    " cannot be shown against it" +
                    (zeroCount_ > 1 ? " (" + std::to_string(zeroCount_) + " load cases left out)."
                                    : ".");
        }
        if (!text.empty())
            ShowFixedMessage(text, TMsgDlgType::mtWarning);
    }

private:
    std::string path_;
    bool empty_ = false;
    int bad_ = 0, firstNo_ = 0;
    std::string first_;
    int fullSeries_ = 0;
    std::string zeroKey_;
    int zeroCase_ = 0, zeroCount_ = 0;
};

/// Stores a point as the next one of series `s`; a full series is reported.
void store(int s, TCurvePoint p, TReadReport& report)
{
    if (!CurveStore().Add(s, p))
        report.full(s);
}

/// Characters 2..101 of a line, trimmed: the value after the tag.
std::string valueAfterTag(std::string_view line)
{
    return std::string(zub::trim(line.size() > 1 ? line.substr(1, 100) : std::string_view()));
}

/// The series of a tag of "results1.out" / "results2.out", 0 for a tag that is no curve.
int seriesOfTag(char tag)
{
    switch (tag) {
        case '1': return TCurveStore::kBiLinear;
        case '2': return TCurveStore::kTriLinear;
        case '3': return TCurveStore::kNonLinear;
        case '8': return TCurveStore::kStiffnessBound1;
        case 'E': return TCurveStore::kStiffnessBound2;
        case '9': return TCurveStore::kStrengthBound1;
        case 'N': return TCurveStore::kStrengthBound2;
        default: return 0;
    }
}

/// "123.4 kNm >  100.0 kNm $501": the text before "$" and the [OutputCurves] text of
/// the key after it; a text without "$" stands as it is. The comparison and the key
/// are kept apart too, for a sheet in another language.
std::string verdictText(const std::string& v, std::string& comparison, std::string& key)
{
    const auto dollar = v.find('$');
    if (dollar == std::string::npos) {
        comparison = v;
        key.clear();
        return v;
    }
    comparison = std::string(zub::trim(std::string_view(v).substr(0, dollar)));
    key = v.substr(dollar + 1, 10);
    return comparison + " " + LangText("OutputCurves", key);
}

/// The moment library's word for the stiffness of a rigid joint, which has no number,
/// and the [OutputCurves] key of its text: the stiffness class of the same name.
constexpr std::string_view kRigidStiffness = "rigid";
constexpr const char* kRigidKey = "490";

/// The value of a stiffness line ('7', 'F'): a number as it stands; a rigid joint's in
/// the screen language.
std::string stiffnessText(const std::string& v)
{
    return v == kRigidStiffness ? LangText("OutputCurves", kRigidKey) : v;
}

/// An optimised weld throat into the current joint and the current record of the joint
/// table: `ep->afb_w_opt` / column "Afb_w_opt", or `awb_w_opt` / "Awb_w_opt". The record
/// is written only when it is the current joint's (same joint ID).
void storeWeldThroat(bool flange, double throat)
{
    const TResultSource& src = ResultSource();
    TJointData* joint = src.CurrentJoint;
    if (!joint || !joint->ep)
        return;
    (flange ? joint->ep->afb_w_opt : joint->ep->awb_w_opt) = throat;
    joint->BuildCaptions();
    TTable* table = src.JointTable;
    if (!table || !table->Active() || table->RecNo() == 0)
        return;
    try {
        if (!zub::equalsNoCase(table->FieldByName("Joint_ID").AsString(), joint->Joint_ID))
            return;
        table->Edit();
        table->FieldByName(flange ? "Afb_w_opt" : "Awb_w_opt").SetAsFloat(throat);
        table->Post();
    } catch (const EDatabaseError& e) {
        if (table->State() == TTableState::Edit)
            table->Cancel();
        ShowFixedMessage(std::string("The optimised weld throat could not be stored: ") + e.what(),
                         TMsgDlgType::mtError);
    }
}

bool readLines(const std::string& path, std::vector<std::string>& lines)
{
    std::string bytes;
    if (!zub::readFileBytes(path, bytes))
        return false;
    lines = zub::splitLines(bytes);
    return true;
}

/// Says why the results file at `path` was not read (`zub::readCallFile`'s message):
/// gone, or something no calculation writes (a file of hundreds of megabytes).
void showUnread(const std::string& problem)
{
    ShowFixedMessage("Error (138) - Results: " + problem, TMsgDlgType::mtError);
}

/// Says what stands at the name of a results file in place of the file the library
/// wrote (`error` as `entryNotAFile` gives it); none of it is read.
void showNotAFile(const std::string& path, int error)
{
    const std::string what = error == zub::kLinkNotFollowed ? "is a link, not a regular file"
                             : error == zub::kOtherName     ? "is a file with another name as well (a hard link)"
                                                            : "is not a regular file";
    ShowFixedMessage("Error (143) - Results file '" + path + "' " + what +
                         ": it is none of the calculation's files, and no results are read from it.",
                     TMsgDlgType::mtError);
}

// "results1.out" / "results2.out": one result a line, the tag first.
void readMomentResults(const std::vector<std::string>& lines, TReadReport& report)
{
    TResultTexts& t = ResultTexts();
    int lineNo = 0;
    bool known = false;
    for (const std::string& line : lines) {
        ++lineNo;
        if (line.empty())
            continue;
        const char tag = line[0];
        known = known || seriesOfTag(tag) != 0 || std::string_view("5667FABCPDWV").find(tag) != std::string_view::npos;
        if (const int s = seriesOfTag(tag)) {
            // A number too wide for its field stands as asterisks: no point.
            if (line.find('*') != std::string::npos)
                continue;
            if (const auto p = ParseCurvePoint(line))
                store(s, *p, report);
            else
                report.badLine(lineNo, line);
            continue;
        }
        const std::string v = valueAfterTag(line);
        switch (tag) {
            case '5': t.MjRdText = verdictText(v, t.MjRdComparison, t.MjRdKey); break;
            case '6': t.VjRdText = verdictText(v, t.VjRdComparison, t.VjRdKey); break;
            case '7':
                t.SjIniText = stiffnessText(v);
                t.SjIniKey = v == kRigidStiffness ? kRigidKey : "";
                break;
            case 'F': t.SjText = stiffnessText(v); break;
            case 'A':
                t.StrengthClassKey = v;
                t.StrengthClassText = LangText("OutputCurves", v);
                break;
            case 'B':
                t.StiffnessClassKey = v;
                t.StiffnessClassText = LangText("OutputCurves", v);
                break;
            case 'C':
                t.RotationClassKey = v;
                t.RotationClassText = LangText("OutputCurves", v);
                break;
            case 'P':
                t.RotationValue = v;
                t.RotationClassText = WithRotationValue(t.RotationClassText, v);
                break;
            case 'D':
                t.FailureModeKey = v;
                t.FailureModeText = LangText("OutputCurves", v);
                break;
            case 'W':
            case 'V':
                // An overflowed or unreadable throat must not reach the joint as 0.
                if (const auto a = zub::parseReal(v))
                    storeWeldThroat(tag == 'W', *a);
                else
                    report.badLine(lineNo, line);
                break;
            default: break;
        }
    }
    if (!known)
        report.nothingRead();
}

// "MN.out": the interaction points (digit, TAB, x, TAB, y), then [Results] with the
// resistances and the load cases.
void readInteraction(const std::string& bytes, const std::vector<std::string>& lines, bool researchMode,
                     TReadReport& report)
{
    int lineNo = 0, points = 0;
    for (const std::string& raw : lines) {
        ++lineNo;
        if (raw.empty() || raw[0] < '1' || raw[0] > '3')
            continue;
        if (raw.find('*') != std::string::npos)
            continue;
        std::string rest = raw + "\t";
        const int s = raw[0] - '0';
        const auto tab1 = rest.find('\t');
        const auto tab2 = rest.find('\t', tab1 + 1);
        const auto tab3 = tab2 == std::string::npos ? tab2 : rest.find('\t', tab2 + 1);
        const auto x = tab2 == std::string::npos
                           ? std::nullopt
                           : zub::parseReal(std::string_view(rest).substr(tab1 + 1, tab2 - tab1 - 1));
        const auto y = tab3 == std::string::npos
                           ? std::nullopt
                           : zub::parseReal(std::string_view(rest).substr(tab2 + 1, tab3 - tab2 - 1));
        if (x && y) {
            store(s, {*x, *y}, report);
            ++points;
        } else
            report.badLine(lineNo, raw);
    }
    // The interaction diagram of series 1 is shown in research mode only.
    if (!researchMode)
        CurveStore().Clear(TCurveStore::kBiLinear);

    zub::IniFile ini;
    ini.parse(bytes);
    if (!ini.hasSection("Results") && points == 0)
        report.nothingRead();
    auto resistance = [&](const char* key) {
        return std::fabs(StrToFloatSafe(ini.readString("Results", key)));
    };
    const double MjRdPos = resistance("MjRdPos");  // [kNm]
    const double MjRdNeg = resistance("MjRdNeg");  // [kNm]
    const double NjRdComp = resistance("NjRdComp");  // [kN]
    const double NjRdTens = resistance("NjRdTens");  // [kN]
    const long long count = ini.readInteger("Results", "NumberLCCs", 0);
    for (long long i = 1; i <= count && i <= TCurveStore::kMaxPoints + 1; ++i) {
        char key[32];  // room for any number the compiler cannot rule out
        std::snprintf(key, sizeof key, "LCC%2.2lld", i);
        std::string fields = ini.readString("Results", key) + "\t";
        // The first two TAB-separated values: design moment [kNm] and axial force [kN].
        const auto tab1 = fields.find('\t');
        const auto tab2 = fields.find('\t', tab1 + 1);
        const double MSd = StrToFloatSafe(std::string_view(fields).substr(0, tab1));
        const double NSd = tab2 == std::string::npos
                               ? 0.0
                               : StrToFloatSafe(std::string_view(fields).substr(tab1 + 1, tab2 - tab1 - 1));
        // Normalised against the resistance of the load case's own sign.
        const double MjRd = MSd > 0 ? MjRdPos : MjRdNeg;
        const double NjRd = NSd > 0 ? NjRdComp : NjRdTens;
        if (MjRd == 0.0 || NjRd == 0.0) {
            report.zeroResistance(MjRd == 0.0 ? (MSd > 0 ? "MjRdPos" : "MjRdNeg")
                                              : (NSd > 0 ? "NjRdComp" : "NjRdTens"),
                                  static_cast<int>(i));
            continue;
        }
        store(TCurveStore::kStiffnessBound1, {MSd / MjRd, NSd / NjRd}, report);
    }
}

bool isTestJoint(const std::string& id)
{
    static const char* const kTestJoints[] = {"033 TOMBRE 1A", "034 TOMBRE 1B", "035 TOMBRE 1C",
                                              "039 TOMBRE 5A", "040 TOMBRE 5B", "031 HILMERSTO 3"};
    const std::string up = zub::toUpperAscii(id);
    for (const char* t : kTestJoints)
        if (up == t)
            return true;
    return false;
}

// Research mode: a measured curve (".crv") as series 8, and for the six test joints a
// non-linear curve (".cid") in place of the calculated one.
void readTestCurves(const TJointData& current, const TJointData& working)
{
    TCurveStore& cs = CurveStore();
    const std::string crv = zub::findFileNoCase(WorkDir, current.Joint_ID + ".crv");
    cs.Clear(TCurveStore::kTestCurve);
    std::vector<std::string> lines;
    if (readLines(crv, lines)) {
        TReadReport report(crv);
        int lineNo = 0;
        for (const std::string& line : lines) {
            ++lineNo;
            if (zub::trim(line).empty())
                continue;
            if (cs.Full(TCurveStore::kTestCurve)) {
                ShowFixedMessage("Error (139) - Curve data file '" + crv + "': Too many data (max=" +
                                     std::to_string(TCurveStore::kMaxPoints) + ").",
                                 TMsgDlgType::mtWarning);
                break;
            }
            // The whole line is data: no tag in front.
            if (const auto p = ParseCurvePoint(" " + line))
                cs.Add(TCurveStore::kTestCurve, *p);
            else
                report.badLine(lineNo, line);
        }
        report.show();
    } else {
        ShowFixedMessage("Error (138) - Curve data file '" + crv + "' not found.",
                         TMsgDlgType::mtWarning);
        cs.Add(TCurveStore::kTestCurve, {0.0, 0.0});
    }

    if (!isTestJoint(working.Joint_ID))
        return;
    const std::string cid = zub::findFileNoCase(WorkDir, current.Joint_ID + ".cid");
    if (!readLines(cid, lines)) {
        ShowFixedMessage("Error (138) - Curve data file '" + cid + "' not found.",
                         TMsgDlgType::mtWarning);
        return;
    }
    cs.Clear(TCurveStore::kNonLinear);
    TReadReport report(cid);
    int lineNo = 0;
    for (const std::string& line : lines) {
        ++lineNo;
        if (line.empty() || line[0] != '3' || line.find('*') != std::string::npos)
            continue;
        if (const auto p = ParseCurvePoint(line))
            store(TCurveStore::kNonLinear, *p, report);
        else
            report.badLine(lineNo, line);
    }
    report.show();
}

std::map<int, std::function<void()>>& repaintHandlers()
{
    static std::map<int, std::function<void()>> handlers;
    return handlers;
}

}  // namespace

std::optional<TCurvePoint> ParseCurvePoint(std::string_view line)
{
    std::string text(line.size() > 1 ? line.substr(1, 100) : std::string_view());
    for (char& c : text)
        if (c == '\t')
            c = ' ';
    const std::string_view rest = zub::trim(text);
    const auto blank = rest.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const auto x = zub::parseReal(rest.substr(0, blank));
    const auto y = zub::parseReal(zub::trim(rest.substr(blank).substr(0, 100)));
    if (!x || !y)
        return std::nullopt;
    return TCurvePoint{*x, *y};
}

bool ReadResultCurves(int mode, bool repaint)
{
    ResultTexts().ClearForRead();
    CurveStore().ClearAll();

    // Named as the moment library writes them, also where none is found.
    static const char* const kFiles[] = {"RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT"};
    if (mode < 0 || mode > 2)
        return false;
    // What was put at the name since the calculation (a link to a file elsewhere, a
    // second name of one) holds no results of this joint's.
    int error = 0;
    if (const std::string entry = zub::entryNotAFile(WorkDir, kFiles[mode], error); !entry.empty()) {
        showNotAFile(entry, error);
        return false;
    }
    const std::string path = zub::findFileNoCase(WorkDir, kFiles[mode]);
    std::string bytes;
    if (const std::string problem = zub::readCallFile(path, bytes); !problem.empty()) {
        showUnread(problem);
        return false;
    }
    const std::vector<std::string> lines = zub::splitLines(bytes);
    const TResultSource& src = ResultSource();
    TReadReport report(path);
    if (mode == kInteraction)
        readInteraction(bytes, lines, src.ResearchMode, report);
    else
        readMomentResults(lines, report);
    report.show();

    if (src.ResearchMode && src.WorkingJoint && src.WorkingJoint->CompareTst && src.CurrentJoint)
        readTestCurves(*src.CurrentJoint, *src.WorkingJoint);

    if (repaint) {
        SetDefaultCurveColours();
        // The diagram's axes follow the curves just read, whether or not a window
        // that draws them is open yet.
        PrepareCurveRanges(CurveAxes());
        // A handler may remove itself or others while it runs: call a copy.
        const auto handlers = repaintHandlers();
        for (const auto& [id, handler] : handlers)
            if (handler)
                handler();
    }
    return true;
}

void ReadFailureMode(const TJointData& joint)
{
    if (joint.Framing == 1)
        CurveStore().Clear(TCurveStore::kBiLinear);
    // Only the file the calculation wrote gives the failure mode; anything else is said.
    std::string bytes;
    if (const std::string problem = zub::readCallFileIn(WorkDir, "results1.out", bytes); !problem.empty()) {
        ResultTexts().FailureModeText.clear();
        showUnread(problem);
        return;
    }
    zub::IniFile ini;
    ini.parse(bytes);
    ResultTexts().FailureModeText = ini.readString("Results", "FailureMode");
}

int AddResultRepaintHandler(std::function<void()> handler)
{
    static int next = 0;
    repaintHandlers()[++next] = std::move(handler);
    return next;
}

void RemoveResultRepaintHandler(int id)
{
    repaintHandlers().erase(id);
}

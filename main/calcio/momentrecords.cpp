#include "momentrecords.h"

#include "recordrules.h"
#include "runcalculation.h"

#include "model/mylib.h"

#include "common/calclibs.h"
#include "common/callfiles.h"
#include "common/codepage.h"
#include "common/files.h"
#include "common/numtext.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace mf = zub::momentfile;

namespace {

/// A figure of a results file: the first number of its line `tag` ("5" M_j,Rd in kNm,
/// "6" V_j,Rd in kN, each the resistance, then the design value; "7" S_j,ini in kNm/rad).
std::optional<double> resistance(const std::string& dir, const char* name, char tag, const char* unit)
{
    if (!zub::fileExistsNoCase(dir, name))
        return std::nullopt;
    std::string bytes;
    zub::readFileBytes(zub::findFileNoCase(dir, name), bytes);
    for (const std::string& line : zub::splitLines(bytes))
        if (line.size() > 1 && line[0] == tag && line[1] == ' ')
            return zub::parseReal(zub::trim(line.substr(1, line.find(unit) - 1)));
    return std::nullopt;
}

/// Text n of the library's protocol in the screen's language.
std::string protocolText(int n) { return LangText("OutputProtocol", std::to_string(n)); }

/// The copy of a data file that the library reads in `dir`: its directory lines naming
/// that folder and the program's, in the screen's language.
std::string copyOf(const std::string& dir, const std::string& bytes)
{
    return mf::withScreenLanguage(mf::withFolders(bytes, AppDir, dir), ProgramLanguageCode());
}

/// The copy written as "Input.dat" in `dir`; false when it cannot be written.
bool writeCopy(const std::string& dir, const std::string& bytes)
{
    return zub::writeOwnFile(dir + "Input.dat", copyOf(dir, bytes));
}

}  // namespace

TMomentLibraryRun RunMomentLibrary(const std::string& path, const std::string& bytes)
{
    // The library itself reads the file, in a folder of its own: what it refuses, the
    // program refuses with its words, in the screen's language (the copy names it; the
    // caller's file stays as it is).
    TMomentLibraryRun run;
    QTemporaryDir folder;
    if (!folder.isValid())
        return run;
    const std::string dir = folder.path().toStdString() + "/";
    const std::string copy = dir + "Input.dat";
    const std::string copied = copyOf(dir, bytes);
    if (!zub::writeOwnFile(copy, copied))
        return run;
    const std::optional<std::int32_t> calculated = MomentLib().calcJoint(copy);
    if (!calculated)
        return run;
    if (*calculated == 1) {
        const char* results[] = {"RESULTS1.OUT", "RESULTS2.OUT"};
        for (int sign = 0; sign < 2; ++sign) {
            run.mjRd[sign] = resistance(dir, results[sign], '5', "kNm");
            run.vjRd[sign] = resistance(dir, results[sign], '6', "kN");
            run.sjIni[sign] = resistance(dir, results[sign], '7', "kNm/rad");
        }
        return run;
    }
    // The library's lines are texts of the code page: the caller's path as it shows there.
    const std::string shown = zub::PathAsText(path);
    const mf::DataFile read(bytes);
    const long added = mf::DataFile(copied).LineCount() - read.LineCount();
    for (const std::string& message : zub::protocolMessagesIn(dir, 1).value_or(std::vector<std::string>{})) {
        std::string reason = mf::withCallersLines(std::string(zub::trim(message)), added, protocolText);
        if (reason.empty())
            continue;
        for (auto at = reason.find(copy); at != std::string::npos; at = reason.find(copy, at + shown.size()))
            reason.replace(at, copy.size(), shown);
        run.refusal.push_back(std::move(reason));
    }
    // A line a column out is read as another record, or as none: the library says so as a
    // warning, and it is often why the file is refused (a value read as a code), so its
    // words go with the refusal.
    const std::string outOfColumns = LangText("OutputProtocol", std::to_string(mf::kTextOutOfColumns));
    for (const mf::OutOfColumns& o : read.LinesOutOfColumns()) {
        const std::string said = zub::withValues(zub::trim(outOfColumns), {std::to_string(o.line)});
        for (const std::string& message : zub::protocolMessagesIn(dir, 2).value_or(std::vector<std::string>{}))
            if (std::string warning = mf::withCallersLines(std::string(zub::trim(message)), added, protocolText);
                !said.empty() && warning.starts_with(said))
                run.refusal.push_back(std::move(warning));
    }
    if (run.refusal.empty())
        run.refusal.push_back("The moment library refused the data file without giving a reason.");
    return run;
}

std::optional<zub::MomentLibrary::FlangeThroats> MomentFlangeThroat(const std::string& bytes)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const std::string dir = folder.path().toStdString() + "/";
    if (!writeCopy(dir, bytes))
        return std::nullopt;
    return MomentLib().flangeThroats(dir + "Input.dat");
}

std::vector<std::string> MomentFileRefusal(const std::string& path, const std::string& bytes)
{
    return RunMomentLibrary(path, bytes).refusal;
}

namespace {

/// A text of the file as a name: without blanks at either end.
std::optional<std::string> nameOf(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const std::string_view name = zub::trim(*text);
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

}  // namespace

TMomentName MomentProjectName(const mf::DataFile& file, const std::string& stem)
{
    if (const auto name = nameOf(file.Star("*Project")))
        return {*name, "*Project="};
    return {stem, ""};
}

TMomentName MomentJointId(const mf::DataFile& file, const std::string& stem)
{
    if (const auto id = nameOf(file.TextOf(mf::Text::JointId)))
        return {*id, "*JOINT_ID="};
    if (const auto name = nameOf(file.TextOf(mf::Text::Joint)))
        return {*name, "*JOINT="};
    return {stem, ""};
}

bool GivesFlangeCleats(const mf::DataFile& file)
{
    return file.Code(6) != 0 || file.Code(7) != 0;
}

// ------------------------------------------------------------------ what is not held

namespace {

/// The value the library calculates with where the record is read: a second flange's
/// 0 is the first flange's value, a partial factor not above 0 is the library's own.
double valueTaken(const mf::DataFile& f, const mf::Record& r)
{
    double v = f.Value(r.number);
    if (r.zeroTakes != 0 && v == 0.0)
        v = f.Value(r.zeroTakes);
    if (r.standard > 0.0 && !(v > 0.0))
        v = r.standard;
    return v;
}

/// Equal as the program writes them: at two decimals.
bool sameAsWritten(double a, double b)
{
    return zub::formatFixed(a + 0.0, 2) == zub::formatFixed(b + 0.0, 2);
}

/// The switches in words.
const char* switchWords(mf::Switch s)
{
    switch (s) {
        case mf::Switch::AlTStub: return "alternative T-stub formula";
        case mf::Switch::DesignProc: return "design procedure";
        case mf::Switch::WeldDesign: return "weld design";
        case mf::Switch::CorrEnv: return "corrosive environment";
        case mf::Switch::MomentSign: return "moment sign";
        case mf::Switch::MnInter: return "moment-axial force interaction";
    }
    return "";
}

}  // namespace

std::vector<TMomentNotHeld> MomentRecordsNotKept(const mf::DataFile& handed, const mf::DataFile& written)
{
    std::set<int> numbers;
    for (const mf::DataFile* f : {&handed, &written})
        for (int n : f->Numbers())
            numbers.insert(n);

    std::vector<TMomentNotHeld> lost;
    for (int n : numbers) {
        // A record the library does not read goes back as the caller wrote it.
        const mf::Record* r = mf::recordOf(n);
        if (!r || !r->read || !mf::isRecord(n))
            continue;
        // A record of a component that neither file has is not read.
        if (!mf::groupRead(r->group, handed) && !mf::groupRead(r->group, written))
            continue;
        bool same = false;
        if (mf::isForce(n)) {
            // A force the library takes from elsewhere, or calculates nothing with.
            if (!mf::forceUsed(n, handed) && !mf::forceUsed(n, written))
                continue;
            // The lower column end's forces follow from the node's equilibrium, which
            // the library checks within its residual: the program gives them so.
            const double a = valueTaken(handed, *r), b = valueTaken(written, *r);
            if (mf::isLowerColumnForce(n))
                same = std::fabs(a - b) < (r->kind == zub::bounds::Quantity::Moment ? mf::kMomentResidual
                                                                                      : mf::kForceResidual);
            else
                same = sameAsWritten(a, b);
        } else if (r->kind) {
            same = sameAsWritten(valueTaken(handed, *r), valueTaken(written, *r));
        } else {
            // Codes and counts are their first values cut to whole numbers.
            same = handed.Code(n) == written.Code(n);
        }
        if (same)
            continue;
        const auto text = [&](const mf::DataFile& f) {
            return r->kind ? mf::valueText(*r, valueTaken(f, *r)) : std::to_string(f.Code(n));
        };
        lost.push_back({RecordWords(n), "record " + std::to_string(n), handed.Has(n) ? text(handed) : "none", text(written)});
    }
    if (mf::modelName(handed) != mf::modelName(written))
        lost.push_back({"design model", "*MODEL=", mf::modelName(handed), mf::modelName(written)});
    for (const mf::SwitchKey& k : mf::switchKeys())
        if (handed.switchValue(k.which) != written.switchValue(k.which))
            lost.push_back({switchWords(k.which), std::string(k.key), std::to_string(handed.switchValue(k.which)),
                            std::to_string(written.switchValue(k.which))});
    return lost;
}

// ------------------------------------------------------------------ the caller's changes

namespace {
using namespace zub::momentfile::lines;
}  // namespace

TMomentUnused MomentValuesUnused(std::string_view handed)
{
    const mf::DataFile file(handed);
    TMomentUnused unused;
    // A key or a record on several lines: the reader keeps the last, which the form holds.
    for (const mf::GivenOnSeveralLines& g : mf::givenOnSeveralLines(handed))
        unused.repeated.push_back({std::to_string(g.lines),
                                   g.record ? RecordWords(g.record) + " (" +
                                                  LangFormat("Interface", "RecordNumber", {std::to_string(g.record)}) + ")"
                                            : g.where,
                                   g.values, g.used});
    // Forces of the moment sign the file does not calculate: read, and left unused.
    const int sign = mf::momentSign(file);
    for (int n : file.Numbers()) {
        const mf::Record* r = mf::recordOf(n);
        if (!r || !mf::isForce(n) || !file.given(n) || file.Value(n) == 0.0)
            continue;
        const bool negative = n >= 250;
        const bool signUsed = negative ? (sign == 2 || sign == 3 || sign == 4) : (sign == 1 || sign == 3 || sign == 4);
        if (!signUsed)
            unused.forces.push_back({RecordWords(n), "record " + std::to_string(n), mf::valueText(*r, file.Value(n)),
                                     std::to_string(sign)});
    }
    // A line out of its columns: read as another record, or as none, and the record
    // meant is missed.
    for (const mf::OutOfColumns& o : file.LinesOutOfColumns()) {
        const mf::Record* r = mf::isRecord(o.read.number) ? mf::recordOf(static_cast<int>(o.read.number)) : nullptr;
        TMomentNotHeld line{o.shown, std::to_string(o.line), {}, {}};
        if (r) {
            line.handed = std::to_string(r->number) + " (" + RecordWords(r->number) + ")";
            line.held = mf::valueText(*r, r->group == mf::Group::Code ? mf::codeOf(o.read.first)
                                                                      : mf::valueOf(o.read.first, o.read.second));
        }
        unused.misplaced.push_back(std::move(line));
    }
    // A name or title longer than its field: the library reads its first characters and
    // the form holds what the library read; the rest is lost unless it is said.
    const struct {
        mf::Text which;
        std::string_view key;
    } names[] = {{mf::Text::Title, "*TITLE="},       {mf::Text::Project1, "*PROJECT1="},
                 {mf::Text::Project2, "*PROJECT2="}, {mf::Text::Joint, "*JOINT="},
                 {mf::Text::JointId, "*JOINT_ID="},  {mf::Text::Engineer, "*ENGINEER="}};
    for (const auto& name : names) {
        std::optional<std::string> given;   // the last line's, as the library takes it
        for (const std::string& line : zub::splitLines(std::string(handed)))
            if (line.size() >= name.key.size() && zub::toUpperAscii(line.substr(0, name.key.size())) == name.key)
                given = std::string(zub::trim(line.substr(name.key.size())));
        const std::optional<std::string> read = file.TextOf(name.which);
        if (!given || !read)
            continue;
        const std::string held(zub::trim(*read));
        if (given->size() > held.size() && given->starts_with(held))
            unused.cut.push_back({held, std::string(name.key), std::to_string(given->size()),
                                  std::to_string(held.size())});
    }
    return unused;
}

std::vector<TMomentNotHeld> MomentChangedByBoth(std::string_view handed, std::string_view meanwhile,
                                                std::string_view taken, std::string_view now)
{
    const Written then = writtenOf(handed), file = writtenOf(meanwhile), before = writtenOf(taken),
                  after = writtenOf(now);
    const mf::DataFile fileNow(meanwhile), joint(now);
    const auto theirs = changes(then.records, file.records);
    std::vector<TMomentNotHeld> both;
    for (const auto& [n, line] : changes(before.records, after.records)) {
        if (!theirs.count(n))
            continue;
        const mf::Record* r = mf::recordOf(n);
        const auto text = [&](const mf::DataFile& f) -> std::string {
            if (!f.Has(n))
                return "none";
            if (!r || !r->kind)
                return std::to_string(f.Code(n));
            return mf::valueText(*r, f.Value(n));
        };
        const std::string a = text(fileNow), b = text(joint);
        if (a != b)
            both.push_back({r ? RecordWords(n) : "record " + std::to_string(n), "record " + std::to_string(n), a, b});
    }
    const auto theirStars = changes(then.stars, file.stars);
    for (const auto& [key, line] : changes(before.stars, after.stars)) {
        // The file may give the library's key of the program's description.
        const Description* d = descriptionOf(key);
        std::optional<std::string> callers;
        for (const auto& [k, l] : theirStars)
            if (k == key || (d && descriptionOf(k) == d))
                callers = l;
        if (!callers && !theirStars.count(key))
            continue;
        const std::string a = callers ? std::string(starValue(*callers)) : "none";
        const std::string b = line ? std::string(starValue(*line)) : "none";
        if (a == b)
            continue;
        std::string what = key.substr(1);
        for (const mf::SwitchKey& k : mf::switchKeys())
            if (key == k.key.substr(0, k.key.size() - 1))
                what = switchWords(k.which);
        if (key == "*MODEL")
            what = "design model";
        both.push_back({what, key + "=", a, b});
    }
    return both;
}

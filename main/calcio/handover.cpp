#include "handover.h"

#include "calclibraries.h"
#include "handedfile.h"
#include "interfacefile.h"
#include "interfacewriter.h"
#include "momentrecords.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/table.h"

#include "common/calclibs.h"
#include "common/callfiles.h"
#include "common/codepage.h"
#include "common/files.h"
#include "common/numtext.h"
#include "common/regularfile.h"
#include "common/simplefile.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;
namespace sf = zub::simplefile;

namespace {

/// Names of the items of a line value, for the user: in the words of the comments the
/// program writes above the lines of its own file.
std::string itemName(const sf::Entry& e)
{
    static const char* const joints[] = {"name", "configuration", "type", "end of the supporting member"};
    static const char* const elements[] = {"name", "type", "position x relative to the supported member",
                                           "position y relative to the supported member",
                                           "position z relative to the supported member"};
    if (e.item == -2)
        return "inclination";
    if (e.node == "Joints")
        return e.item < 4 ? joints[e.item] : "item";
    if (e.key == "SupportedMember" || e.key == "SupportingMember")
        return e.item == 0 ? "name of the member" : "position";
    return e.item < 5 ? elements[e.item] : "item";
}

std::string where(const sf::Entry& e)
{
    std::string text = "[" + e.section + "] " + e.key;
    if (e.item != -1)
        text += " (" + itemName(e) + ")";
    return text;
}

std::string shown(const sf::Entry& e)
{
    if (e.spec && (e.spec->kind == sf::Kind::List || e.spec->kind == sf::Kind::Text))
        return e.value;
    if (e.spec && e.spec->kind == sf::Kind::Reference)
        return e.value.empty() ? "none" : e.value;
    if (!e.spec && e.item == 0)
        return e.value.empty() ? "none" : e.value;
    return zub::formatShortest(e.number + 0.0);
}

void tell(const std::string& text, TMsgDlgType type = TMsgDlgType::mtWarning)
{
    LangMessageDlg(LangText("Interface", "Caption"), text, type, Buttons({mbOK}), 0, ProgramLanguageFilePath());
}

bool readOnly(const std::string& path)
{
    // A file its owner made read-only is not written over (the program may run with the
    // right to write it all the same).
    std::error_code ec;
    const fs::perms perms = fs::status(path, ec).permissions();
    return !ec && (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

bool hasOtherNames(const std::string& path)
{
    // A regular file with another name as well (a hard link); a link is told as such.
    return zub::ownFileRefusal(path) == zub::kOtherName;
}

/// The words and unit of the value `at` of the program's own simple file `mine`, from the
/// comment the program writes after it ("thickness of the plate [mm]"); none where it
/// writes none.
std::pair<std::string, std::string> wordsOf(const std::string& mine, const sf::Entry* at)
{
    if (!at || at->item != -1)
        return {};
    std::string section;
    for (const std::string& line : zub::splitLines(mine)) {
        const std::string_view l = zub::trim(line);
        if (l.starts_with("[")) {
            section = std::string(l.substr(1, l.find(']') - 1));
            continue;
        }
        if (section != at->section || !zub::toUpperAscii(l).starts_with(zub::toUpperAscii(at->key) + "="))
            continue;
        const auto bang = l.find('!');
        if (bang == std::string_view::npos)
            return {};
        std::string words(zub::trim(l.substr(bang + 1)));
        std::string unit;
        if (const auto open = words.rfind('['); open != std::string::npos && words.back() == ']') {
            unit = words.substr(open + 1, words.size() - open - 2);
            words = std::string(zub::trim(words.substr(0, open)));
        }
        return {words, unit};
    }
    return {};
}

/// What both the joint and, meanwhile, the file changed, each to a value of its own: in
/// words, with the file's value now and the joint's.
std::vector<std::string> changedByBoth(TTable& table, TJointData& joint, const THandedFile& handed,
                                       const std::string& now)
{
    std::vector<std::string> both;
    if (joint.Framing == 2) {
        if (handed.AsTaken().empty())
            return both;
        for (const TMomentNotHeld& v :
             MomentChangedByBoth(handed.Text(), now, handed.AsTaken(), MomentInterfaceText(table, joint)))
            both.push_back(LangFormat("Interface", "ChangedByBoth", {v.what + " (" + v.where + ")", v.handed, v.held}));
        return both;
    }
    if (!handed.Held())
        return both;
    const std::string mine = SimpleInterfaceText(table, joint);
    const sf::View then = sf::ViewOf(handed.Text(), 1), meanwhile = sf::ViewOf(now, 1);
    const sf::View before = sf::ViewOf(handed.Baseline()), after = sf::ViewOf(mine);
    for (const sf::Entry* e : sf::Changes(then, before, after, handed.CallersOwn())) {
        const sf::Entry* a = then.find(e->path);
        const sf::Entry* b = meanwhile.find(e->path);
        const bool givenThen = a && a->given, givenNow = b && b->given;
        if (givenThen == givenNow && (!givenThen || a->text == b->text))
            continue;
        const std::string fileNow = givenNow ? b->text : "none", jointNow = shown(*e);
        if (givenNow && b->spec && (b->spec->kind == sf::Kind::Number || b->spec->kind == sf::Kind::Integer) &&
            b->number == e->number)
            continue;  // both made it the same
        const auto [words, unit] = wordsOf(mine, after.find(e->path));
        const std::string place = where(a ? *a : *e);  // where the caller's file holds it
        const auto withUnit = [&unit](const std::string& v) { return unit.empty() || v == "none" ? v : v + " " + unit; };
        both.push_back(LangFormat("Interface", "ChangedByBoth",
                                  {words.empty() ? place : words + " (" + place + ")", withUnit(fileNow),
                                   withUnit(jointNow)}));
    }
    return both;
}

/// The caller's file changed since it was taken in: the user chooses whether the joint's
/// changes go into it as it is now. Leaving it is what Enter and Escape answer.
bool putInAsItIsNow(const std::string& path, const std::vector<std::string>& both)
{
    std::string text = LangFormat("Interface", "CallerChanged", {path});
    if (!both.empty()) {
        std::string list;
        for (const std::string& line : both)
            list += "\r\n" + line;
        text += "\r\n" + LangFormat("Interface", "CallerChangedBoth", {list});
    }
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), LangText("Interface", "Caption"), text,
                                               TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo}));
    for (TMessageDialog::Button& b : d.buttons)
        b.caption = LangText("Interface", b.button == mbYes ? "PutIn" : "LeaveFile");
    d.defaultResult = d.cancelResult = mrNo;
    return MessageDialog(d) == mrYes;
}

/// The caller's file could not be written (`why`): the user chooses between staying on
/// the joint, to make room and go back once more, and ending without writing. Staying is
/// what Enter and Escape answer: the edit is not lost by a key.
bool stayAfterFailedWrite(const std::string& why)
{
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), LangText("Interface", "Caption"),
                                               why + "\r\n" + LangFormat("Interface", "WriteBackFailed", {CallerName}),
                                               TMsgDlgType::mtError, Buttons({mbRetry, mbAbort}));
    for (TMessageDialog::Button& b : d.buttons)
        b.caption = LangText("Interface", b.button == mbRetry ? "StayOnJoint" : "EndWithoutWriting");
    d.defaultResult = d.cancelResult = mrRetry;
    return MessageDialog(d) != mrAbort;
}

/// Why the file handed over stays as it was, said on leaving: for a moment joint the
/// values it could not hold and the results as they are now (the user may have changed
/// the joint since the start said them); else as the start said it.
std::string keptBecause(TTable& table, TJointData& joint, const THandedFile& handed)
{
    if (joint.Framing != 2 || handed.KeptFor().empty() || !table.Active())
        return handed.WhyKept();
    try {
        std::string problem, written;
        std::vector<TMomentNotHeld> still;
        for (TMomentNotHeld& v : MomentFileNotKept(table, joint, handed.Text(), problem, &written))
            if (std::find(handed.KeptFor().begin(), handed.KeptFor().end(), v.where) != handed.KeptFor().end())
                still.push_back(std::move(v));
        if (!problem.empty() || still.empty())
            return handed.WhyKept();
        return MomentNotHeldText(still, written);
    } catch (const EDatabaseError&) {
        return handed.WhyKept();
    }
}

/// What goes back into the caller's file `base` besides the values typed in the form:
/// the places in its lines (a header plate's centre is half its thickness before the
/// beam's end, so a thicker plate moves it), each with where it stands, its value now
/// and before. Empty for a moment joint, or where nothing of the kind changes.
std::vector<std::string> placesMoved(TTable& table, TJointData& joint, const THandedFile& handed,
                                     const std::string& base)
{
    std::vector<std::string> moved;
    if (joint.Framing == 2 || !handed.Held() || joint.Joint_ID != handed.JointId())
        return moved;
    const sf::View then = sf::ViewOf(base, 1);
    const sf::View before = sf::ViewOf(handed.Baseline()), after = sf::ViewOf(SimpleInterfaceText(table, joint));
    for (const sf::Entry* e : sf::Changes(then, before, after, handed.CallersOwn())) {
        // A value of its own is typed in the form; a line's name and kind, and the joint's
        // entry (configuration, connection), are chosen there.
        if (e->item < 2 || e->node == "Joints")
            continue;
        const sf::Entry* a = then.find(e->path);
        moved.push_back(LangFormat("Interface", "PlaceMoved",
                                   {where(a ? *a : *e), shown(*e), a && a->given ? a->text : "none"}));
    }
    return moved;
}

/// Where a value stands, as the user reads it: a record in the words of the screen's
/// language ("record 170" kept as the program names the place).
std::string shownWhere(const std::string& where)
{
    constexpr std::string_view record = "record ";
    if (where.starts_with(record))
        return LangFormat("Interface", "RecordNumber", {where.substr(record.size())});
    return where;
}

/// Lines, each after a line break.
std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string list;
    for (const std::string& line : lines)
        list += "\r\n" + line;
    return list;
}

/// The simple library's calculation of a copy of `bytes` in a folder of its own (the
/// copy names the screen's language): `read(folder, copy, calculated)` takes what it
/// needs before the folder goes. False when the library could not be asked.
bool inLibraryFolder(const std::string& bytes,
                     const std::function<void(const std::string&, const std::string&, bool)>& read)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const std::string dir = folder.path().toStdString() + "/";
    const std::string copy = dir + "Input.ini";
    if (!zub::writeOwnFile(copy, sf::SetValue(bytes, "Settings", "ScreenLanguage", ProgramLanguageCode())))
        return false;
    const std::optional<bool> calculated = SimpleLib().calcJoint(AppDir, dir, copy);
    if (!calculated)
        return false;
    read(dir, copy, *calculated);
    return true;
}

/// What the simple library writes of `bytes`: its protocol, first results, results and
/// note, one after the other; none where it could not be asked.
std::optional<std::string> simpleLibraryOutputs(const std::string& bytes)
{
    std::string outputs;
    const bool asked = inLibraryFolder(bytes, [&outputs](const std::string& dir, const std::string&, bool) {
        for (const char* name : {"protocol.out", "firstresults1.out", "results1.out", "calcnote1.out"}) {
            std::string text;
            zub::readFileBytes(zub::findFileNoCase(dir, name), text);
            outputs += std::string(name) + "\n" + text + "\n";
        }
    });
    return asked ? std::optional<std::string>(outputs) : std::nullopt;
}

/// The caller's file `base` with the joint as it goes back into it.
std::string writtenBack(TTable& table, TJointData& joint, const THandedFile& handed, const std::string& base)
{
    if (joint.Framing == 2) {
        const std::string now = MomentInterfaceText(table, joint);
        return handed.AsTaken().empty() ? now : MomentFileWrittenBack(base, handed.AsTaken(), now);
    }
    if (auto text = SimpleFileWithChanges(table, joint, base))
        return *text;
    // Another joint than the one handed over: the program's file of it.
    return SimpleInterfaceText(table, joint);
}

}  // namespace

TSimpleHold HoldSimpleFile(TTable& table, TJointData& joint)
{
    THandedFile& handed = HandedFile();
    const std::string baseline = SimpleInterfaceText(table, joint);
    const sf::View theirs = sf::ViewOf(handed.Text(), 1), mine = sf::ViewOf(baseline);
    TSimpleHold hold;
    std::vector<std::string>& lines = hold.notHeld;
    const sf::View all = sf::ViewOf(handed.Text());
    if (all.jointCount > 1) {
        std::string others;
        for (std::size_t i = 1; i < all.jointNames.size(); ++i)
            others += (others.empty() ? "" : ", ") + all.jointNames[i];
        lines.push_back(LangFormat("Interface", "MoreJoints",
                                   {std::to_string(all.jointCount),
                                    all.jointNames.empty() ? std::string() : all.jointNames.front(), others}));
    }
    const std::vector<sf::Difference> differences = sf::Differences(theirs, mine);
    // A list that leaves out its last distance is taken as the library takes it, the
    // part's extent after the others: said in the words of the library's protocol line,
    // unless the joint holds yet another list (said below).
    for (const sf::Entry& e : theirs.entries)
        if (e.lastTaken && std::none_of(differences.begin(), differences.end(),
                                        [&e](const sf::Difference& d) { return d.handed == &e; }))
            lines.push_back(LangFormat("Interface", "ValueNotHeld", {where(e), e.text, e.value}));
    // An element placed otherwise than the program places it (a header plate's centre
    // that is not half its thickness before the beam's end) blocks nothing where the
    // library calculates the same with the program's place: the caller's place stays in
    // the file, and what the user changes goes back. So the library is asked, on the
    // caller's file and on the same with the program's places.
    std::vector<const sf::Entry*> places;
    for (const sf::Difference& d : differences)
        if (d.handed && d.mine && sf::IsElementPosition(*d.handed))
            places.push_back(d.mine);
    if (!places.empty() && places.size() == differences.size() && lines.empty()) {
        const std::string placed = sf::WithValues(handed.Text(), theirs, mine, places);
        const std::optional<std::string> asHanded = simpleLibraryOutputs(handed.Text());
        if (asHanded && asHanded == simpleLibraryOutputs(placed)) {
            std::vector<std::string> paths;
            for (const sf::Difference& d : differences) {
                paths.push_back(d.handed->path);
                const std::string theirs = d.handed->given ? d.handed->text : shown(*d.handed);
                hold.callersOwn.push_back(
                    LangFormat("Interface", "ValueNotHeld", {where(*d.handed), theirs, shown(*d.mine)}));
            }
            handed.Hold(baseline, joint.Joint_ID, std::move(paths));
            return hold;
        }
    }
    constexpr std::size_t kShown = 12;
    for (std::size_t i = 0; i < differences.size() && i < kShown; ++i) {
        const sf::Difference& d = differences[i];
        if (d.handed && d.mine)
            lines.push_back(LangFormat("Interface", "ValueNotHeld",
                                       {where(*d.handed), d.handed->given ? d.handed->text : shown(*d.handed),
                                        shown(*d.mine)}));
        else if (d.handed)
            lines.push_back(LangFormat("Interface", "PartNotHeld", {where(*d.handed), d.handed->text}));
        else
            lines.push_back(LangFormat("Interface", "ValueNotGiven", {d.mine->key, shown(*d.mine)}));
    }
    if (differences.size() > kShown)
        lines.push_back(LangFormat("Interface", "MoreNotHeld", {std::to_string(differences.size() - kShown)}));
    if (lines.empty())
        handed.Hold(baseline, joint.Joint_ID);
    return hold;
}

std::string SimpleFileRefusal(const std::string& path, const std::string& bytes)
{
    // The library itself reads a copy of the caller's file and calculates into a folder
    // of its own: what it refuses, the program refuses with its words, in the screen's
    // language (the copy names it; the caller's file stays as it is), naming that file.
    std::string reasons;
    inLibraryFolder(bytes, [&](const std::string& dir, const std::string& copy, bool calculated) {
        if (calculated)
            return;
        // The library's lines are texts of the code page: the caller's path as it shows there.
        const std::string shown = zub::PathAsText(path);
        for (std::string reason : zub::protocolMessagesIn(dir, 1).value_or(std::vector<std::string>{})) {
            if (reason.empty())
                continue;
            for (auto at = reason.find(copy); at != std::string::npos; at = reason.find(copy, at + shown.size()))
                reason.replace(at, copy.size(), shown);
            reasons += "\r\n" + reason;
        }
    });
    return reasons;
}

std::string MomentFileRefusalText(const std::string& path, const std::string& bytes)
{
    std::string why;
    for (const std::string& line : MomentFileRefusal(path, bytes))
        why += "\r\n" + line;
    if (why.empty())
        return why;
    // What the file gives on several lines or out of its columns is often why it is
    // refused (a record line shifted by one blank is read as another record, which then
    // replaces that record's own line): each such line is named with its number, as the
    // command-line tool names them, so that the user finds both.
    const TMomentUnused unused = MomentValuesUnused(bytes);
    for (const TMomentNotHeld& v : unused.repeated)
        why += "\r\n" + LangFormat("Interface", "GivenOnSeveralLinesRefused", {shownWhere(v.where), v.what, v.handed, v.held});
    for (const TMomentNotHeld& v : unused.misplaced)
        why += "\r\n" + LangFormat("Interface", "LineOutOfColumns",
                                   {v.where, v.what,
                                    v.handed.empty() ? LangText("Interface", "ReadAsNoneRefused")
                                                     : LangFormat("Interface", "ReadAsRecordRefused", {v.handed, v.held})});
    return why;
}

std::vector<std::string> MomentNotHeldLines(const std::vector<TMomentNotHeld>& lost, const std::string& written)
{
    const THandedFile& handed = HandedFile();
    constexpr std::size_t kShown = 12;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lost.size() && i < kShown; ++i)
        lines.push_back(LangFormat("Interface", "ValueCalculated",
                                   {lost[i].what + " (" + shownWhere(lost[i].where) + ")", lost[i].handed, lost[i].held}));
    if (lost.size() > kShown)
        lines.push_back(LangFormat("Interface", "MoreNotHeld", {std::to_string(lost.size() - kShown)}));
    // And what that makes of the joint: the library on the caller's file and on the file
    // the form calculates, where it calculates both, as they are now.
    if (!written.empty()) {
        const TMomentLibraryRun theirs = RunMomentLibrary(handed.Path(), handed.Text());
        const TMomentLibraryRun ours = RunMomentLibrary(handed.Path(), written);
        for (int sign = 0; sign < 2; ++sign) {
            // M_j,Rd and V_j,Rd as the results file gives them (one decimal), the initial
            // stiffness in whole kNm/rad.
            const struct {
                const std::optional<double>& theirs;
                const std::optional<double>& ours;
                const char* key;
                int decimals;
            } results[] = {
                {theirs.mjRd[sign], ours.mjRd[sign], sign == 0 ? "MomentCalculated" : "MomentCalculatedNeg", 1},
                {theirs.vjRd[sign], ours.vjRd[sign], sign == 0 ? "ShearCalculated" : "ShearCalculatedNeg", 1},
                {theirs.sjIni[sign], ours.sjIni[sign], sign == 0 ? "StiffnessCalculated" : "StiffnessCalculatedNeg", 0},
            };
            for (const auto& r : results) {
                if (!r.theirs || !r.ours)
                    continue;
                const std::string a = zub::formatFixed(*r.theirs, r.decimals), b = zub::formatFixed(*r.ours, r.decimals);
                if (a != b)
                    lines.push_back(LangFormat("Interface", r.key, {a, b}));
            }
        }
    }
    return lines;
}

std::string MomentNotHeldText(const std::vector<TMomentNotHeld>& lost, const std::string& written)
{
    return LangFormat("Interface", "NotHeld", {joinedLines(MomentNotHeldLines(lost, written))});
}

std::vector<std::string> MomentUnusedLines(const std::string& bytes, bool forcesKnown)
{
    const TMomentUnused unused = MomentValuesUnused(bytes);
    std::vector<std::string> lines;
    for (const TMomentNotHeld& v : unused.repeated)
        lines.push_back(LangFormat("Interface", "GivenOnSeveralLines", {shownWhere(v.where), v.what, v.handed, v.held}));
    for (const TMomentNotHeld& v : unused.forces)
        lines.push_back(
            LangFormat("Interface", "ForceNotUsed", {v.what + " (" + shownWhere(v.where) + ")", v.handed, v.held}));
    if (!unused.forces.empty()) {
        // What the form takes in their place, in the words of its Loading page: none,
        // as the library; or, where the file says forces are given, those of the sign it
        // calculates, which the form's check then asks for.
        const zub::momentfile::DataFile file(bytes);
        const auto label = [](const char* section, const char* key) {
            std::string t = LangText(section, key);
            std::erase(t, '&');
            return t;
        };
        const std::string known = label("Loading", "LoadingKnown"), page = label("MainInput", "Loading");
        const std::string tab = label("Loading", zub::momentfile::momentSign(file) == 2 ? "LoadingMomentNeg"
                                                                                          : "LoadingMomentPos");
        lines.push_back(LangFormat("Interface", forcesKnown ? "FormAsksForForces" : "FormTakesNoForces",
                                   {known, page, tab}));
    }
    for (const TMomentNotHeld& v : unused.cut)
        lines.push_back(LangFormat("Interface", "TextCut", {v.where, v.handed, v.held, v.what}));
    for (const TMomentNotHeld& v : unused.misplaced)
        lines.push_back(LangFormat("Interface", "LineOutOfColumns",
                                   {v.where, v.what,
                                    v.handed.empty() ? LangText("Interface", "ReadAsNone")
                                                     : LangFormat("Interface", "ReadAsRecord", {v.handed, v.held})}));
    return lines;
}

std::string MomentUnusedText(const std::string& bytes, bool forcesKnown)
{
    std::string text;
    for (const std::string& line : MomentUnusedLines(bytes, forcesKnown))
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

std::string CallerFileNotice(const std::string& path, const std::string& callerName)
{
    std::error_code ec;
    if (fs::is_symlink(path, ec))
        return LangFormat("Interface", "CallerLinkAtStart",
                          {zub::PathAsText(path), zub::PathAsText(fs::read_symlink(path, ec).string()), callerName});
    if (hasOtherNames(path))
        return LangFormat("Interface", "CallerOtherNamesAtStart", {zub::PathAsText(path), callerName});
    if (readOnly(path))
        return LangFormat("Interface", "CallerReadOnlyAtStart", {zub::PathAsText(path), callerName});
    return {};
}

TBackToCaller WriteBackToCallerReported(TTable& table, TJointData& joint)
{
    const THandedFile& handed = HandedFile();
    const std::string path = zub::PathAsText(handed.Path());
    if (!handed.WhyKept().empty()) {
        tell(LangFormat("Interface", "CallerFileLeft", {path, keptBecause(table, joint, handed)}));
        return TBackToCaller::Left;
    }
    if (!handed.Taken()) {
        tell(LangFormat("Interface", "NotWrittenBack", {path}));
        return TBackToCaller::Left;
    }
    if (!table.Active())
        return TBackToCaller::Left;
    // The file the caller handed over, as it is now: never a link written through, nor
    // what its owner made read-only.
    std::error_code ec;
    if (fs::is_symlink(handed.Path(), ec)) {
        tell(LangFormat("Interface", "CallerLink", {path}));
        return TBackToCaller::Left;
    }
    // Nor a file of other names as well: replaced, the other names would keep the old
    // joint; it is left as a link is.
    if (hasOtherNames(handed.Path())) {
        tell(LangFormat("Interface", "CallerOtherNames", {path}));
        return TBackToCaller::Left;
    }
    // The file as it is now; false (said) when it can no longer be written.
    const auto readNow = [&handed, &path](std::string& now) {
        const zub::FileRead read = zub::readRegularFile(handed.Path(), zub::kReadFileLimit, now);
        if (read == zub::FileRead::Missing) {
            tell(LangFormat("Interface", "CallerGone", {path}));
            return false;
        }
        if (read != zub::FileRead::Read) {
            tell(zub::fileReadProblem(path, read, zub::kReadFileLimit), TMsgDlgType::mtError);
            return false;
        }
        return true;
    };
    std::string now;
    if (!readNow(now))
        return TBackToCaller::Left;
    if (readOnly(handed.Path())) {
        tell(LangFormat("Interface", "CallerReadOnly", {path}));
        return TBackToCaller::Left;
    }
    try {
        // Changed since it was taken in: not written over unless the user chooses to have
        // the joint's changes put into it as it is now. The caller may change it again
        // while the user is asked: the answer holds for the file the user was told of,
        // so a file changed once more is asked of again.
        const bool changed = now != handed.Text();
        while (changed) {
            if (!putInAsItIsNow(path, changedByBoth(table, joint, handed, now)))
                return TBackToCaller::Left;
            std::string after;
            if (!readNow(after))
                return TBackToCaller::Left;
            if (after == now)
                break;
            now = std::move(after);
        }
        const std::string base = changed ? now : handed.Text();
        const std::string text = writtenBack(table, joint, handed, base);
        // A joint that changes nothing leaves the file as it is: not even its time changes.
        if (text == now)
            return TBackToCaller::Written;
        const std::vector<std::string> moved = placesMoved(table, joint, handed, base);
        if (!zub::writeUserFile(handed.Path(), text))
            return stayAfterFailedWrite(zub::writeFailureMessage(path, errno)) ? TBackToCaller::Stay
                                                                                 : TBackToCaller::Left;
        // The caller's lines that follow from the values typed: said, as the user did
        // not type them.
        if (!moved.empty()) {
            std::string list;
            for (const std::string& line : moved)
                list += "\r\n" + line;
            tell(LangFormat("Interface", "PlacesMoved", {path, list}), TMsgDlgType::mtInformation);
        }
        return TBackToCaller::Written;
    } catch (const EInterfaceFileError& e) {
        tell(e.what(), TMsgDlgType::mtError);
    } catch (const EDatabaseError& e) {
        // The joint's record could not be read: a table error, shown as such.
        ShowFixedMessage(e.what(), TMsgDlgType::mtError);
    }
    return TBackToCaller::Left;
}

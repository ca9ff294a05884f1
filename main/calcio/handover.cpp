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

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;
namespace sf = zub::simplefile;

namespace {

/// Names of the items of a line value, for the user.
std::string itemName(const sf::Entry& e)
{
    static const char* const joints[] = {"section", "configuration", "type", "end flag"};
    static const char* const members[] = {"section"};
    static const char* const elements[] = {"section", "type", "x", "y", "z"};
    if (e.item == -2)
        return "inclination";
    if (e.node == "Joints")
        return e.item < 4 ? joints[e.item] : "item";
    if (e.key == "SupportedMember" || e.key == "SupportingMember")
        return e.item == 0 ? members[0] : "coordinate";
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

/// The lines of a moment file by what they give ("*JOINT", "record 51"), each with its
/// text: two files changed a line alike where its text is the same.
std::map<std::string, std::string> momentLines(const std::string& bytes)
{
    std::map<std::string, std::string> lines;
    for (const std::string& line : zub::splitLines(bytes)) {
        if (!line.empty() && line[0] == '*') {
            const auto eq = line.find('=');
            if (eq != std::string::npos)
                lines.emplace(zub::toUpperAscii(line.substr(0, eq)), line);
        } else if (const auto n = zub::parseInteger(line.substr(0, 4))) {
            lines["record " + std::to_string(*n)] = line;
        }
    }
    return lines;
}

std::set<std::string> changedLines(const std::string& from, const std::string& to)
{
    const auto a = momentLines(from), b = momentLines(to);
    std::set<std::string> changed;
    for (const auto& [key, line] : a)
        if (const auto at = b.find(key); at == b.end() || at->second != line)
            changed.insert(key);
    for (const auto& [key, line] : b)
        if (!a.count(key))
            changed.insert(key);
    return changed;
}

/// What both the joint and, meanwhile, the file changed: the joint's values go there.
std::string changedByBoth(TTable& table, TJointData& joint, const THandedFile& handed, const std::string& now)
{
    std::string both;
    const auto add = [&both](const std::string& what) { both += (both.empty() ? "" : ", ") + what; };
    if (joint.Framing == 2) {
        const std::set<std::string> theirs = changedLines(handed.Text(), now);
        for (const std::string& key : changedLines(handed.AsTaken(), MomentInterfaceText(table, joint)))
            if (theirs.count(key))
                add(key);
        return both;
    }
    if (!handed.Held())
        return both;
    const sf::View then = sf::ViewOf(handed.Text(), 1), meanwhile = sf::ViewOf(now, 1);
    const sf::View before = sf::ViewOf(handed.Baseline()), after = sf::ViewOf(SimpleInterfaceText(table, joint));
    for (const sf::Entry* e : sf::Changes(then, before, after)) {
        const sf::Entry* a = then.find(e->path);
        const sf::Entry* b = meanwhile.find(e->path);
        const bool givenThen = a && a->given, givenNow = b && b->given;
        if (givenThen != givenNow || (givenThen && a->text != b->text))
            add(where(a ? *a : *e));  // where the caller's file holds it
    }
    return both;
}

/// The caller's file changed since it was taken in: the user chooses whether the joint's
/// changes go into it as it is now. Leaving it is what Enter and Escape answer.
bool putInAsItIsNow(const std::string& path, const std::string& both)
{
    std::string text = LangFormat("Interface", "CallerChanged", {path});
    if (!both.empty())
        text += "\r\n" + LangFormat("Interface", "CallerChangedBoth", {both});
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), LangText("Interface", "Caption"), text,
                                               TMsgDlgType::mtConfirmation, Buttons({mbYes, mbNo}));
    for (TMessageDialog::Button& b : d.buttons)
        b.caption = LangText("Interface", b.button == mbYes ? "PutIn" : "LeaveFile");
    d.defaultResult = d.cancelResult = mrNo;
    return MessageDialog(d) == mrYes;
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

std::vector<std::string> HoldSimpleFile(TTable& table, TJointData& joint)
{
    THandedFile& handed = HandedFile();
    const std::string baseline = SimpleInterfaceText(table, joint);
    const sf::View theirs = sf::ViewOf(handed.Text(), 1), mine = sf::ViewOf(baseline);
    std::vector<std::string> lines;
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
    return lines;
}

std::string SimpleFileRefusal(const std::string& path)
{
    // The library itself reads the caller's file and calculates into a folder of its
    // own: what it refuses, the program refuses with its words, naming that file.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const std::string dir = folder.path().toStdString() + "/";
    const std::optional<bool> calculated = SimpleLib().calcJoint(AppDir, dir, path);
    if (!calculated || *calculated)
        return {};
    std::string reasons;
    for (const std::string& reason : zub::protocolMessagesIn(dir, 1).value_or(std::vector<std::string>{}))
        if (!reason.empty())
            reasons += "\r\n" + reason;
    return reasons;
}

std::string MomentFileRefusalText(const std::string& path, const std::string& bytes)
{
    std::string why;
    for (const std::string& line : MomentFileRefusal(path, bytes))
        why += "\r\n" + line;
    return why;
}

std::string CallerFileNotice(const std::string& path, const std::string& callerName)
{
    std::error_code ec;
    if (fs::is_symlink(path, ec))
        return LangFormat("Interface", "CallerLinkAtStart",
                          {zub::PathAsText(path), zub::PathAsText(fs::read_symlink(path, ec).string()), callerName});
    if (readOnly(path))
        return LangFormat("Interface", "CallerReadOnlyAtStart", {zub::PathAsText(path), callerName});
    return {};
}

bool WriteBackToCallerReported(TTable& table, TJointData& joint)
{
    const THandedFile& handed = HandedFile();
    const std::string path = zub::PathAsText(handed.Path());
    if (!handed.WhyKept().empty()) {
        tell(LangFormat("Interface", "CallerFileLeft", {path, handed.WhyKept()}));
        return false;
    }
    if (!handed.Taken()) {
        tell(LangFormat("Interface", "NotWrittenBack", {path}));
        return false;
    }
    if (!table.Active())
        return false;
    // The file the caller handed over, as it is now: never a link written through, nor
    // what its owner made read-only.
    std::error_code ec;
    if (fs::is_symlink(handed.Path(), ec)) {
        tell(LangFormat("Interface", "CallerLink", {path}));
        return false;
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
        return false;
    if (readOnly(handed.Path())) {
        tell(LangFormat("Interface", "CallerReadOnly", {path}));
        return false;
    }
    try {
        // Changed since it was taken in: not written over unless the user chooses to have
        // the joint's changes put into it as it is now. The caller may change it again
        // while the user is asked: the answer holds for the file the user was told of,
        // so a file changed once more is asked of again.
        const bool changed = now != handed.Text();
        while (changed) {
            if (!putInAsItIsNow(path, changedByBoth(table, joint, handed, now)))
                return false;
            std::string after;
            if (!readNow(after))
                return false;
            if (after == now)
                break;
            now = std::move(after);
        }
        const std::string text = writtenBack(table, joint, handed, changed ? now : handed.Text());
        // A joint that changes nothing leaves the file as it is: not even its time changes.
        if (text == now)
            return true;
        if (!zub::writeFileAtomic(handed.Path(), text)) {
            tell(zub::writeFailureMessage(path, errno), TMsgDlgType::mtError);
            return false;
        }
        return true;
    } catch (const EInterfaceFileError& e) {
        tell(e.what(), TMsgDlgType::mtError);
    } catch (const EDatabaseError& e) {
        // The joint's record could not be read: a table error, shown as such.
        ShowFixedMessage(e.what(), TMsgDlgType::mtError);
    }
    return false;
}

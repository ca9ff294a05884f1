/*
 * Prepares, reads and clears the files a library call writes into its working folder, using two
 * shared name tables: names written once per call, and stems numbered per joint.
 * `calculationEntryRefused`, `writtenByCalculation` and `removeCalculationOutputs` all check
 * against these tables. `THeldCallFiles` is used in order: `Make` before the call opens each name
 * exclusively, and `Settle` after it compares what stands there with the descriptor still held,
 * then closes it. `TCallFiles` collects, from `Begin` on, the files a call made and its first
 * fault; `RemoveMade` then removes all but the kept one.
 */
#include "callfiles.h"

#include "files.h"
#include "numtext.h"
#include "regularfile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub {

std::string readCallFileIn(const std::string& dir, std::string_view name, std::string& bytes, bool* absent)
{
    // An entry that is not a regular file is tried first, so that a FIFO, folder or link at the
    // name reaches `readCallFile` as what it is; only otherwise is the name looked up in any
    // spelling.
    int error = 0;
    std::string path = entryNotAFile(dir, name, error);
    if (path.empty())
        path = findFileNoCase(dir, name);
    FileRead read = FileRead::Read;
    std::string problem = readCallFile(path, bytes, &read);
    if (absent)
        *absent = read == FileRead::Missing;
    return problem;
}

// A line counts when its first non-blank character is the digit '0' + `level`; for level 2 the
// line "  2 Weld short" gives " Weld short", with the blank after the digit kept. `find` locates
// that digit in the untrimmed line because only blanks precede it.
std::vector<std::string> protocolMessages(std::string_view bytes, int level)
{
    std::vector<std::string> messages;
    for (const std::string& line : splitLines(bytes)) {
        const std::string_view text = trim(line);
        if (!text.empty() && text[0] == static_cast<char>('0' + level))
            messages.emplace_back(std::string_view(line).substr(line.find(text[0]) + 1));
    }
    return messages;
}

std::optional<std::vector<std::string>> protocolMessagesIn(const std::string& dir, int level)
{
    // Nothing is returned only when no protocol exists in any spelling; an existing but empty
    // protocol gives an empty list.
    if (!fileExistsNoCase(dir, "protocol.out"))
        return std::nullopt;
    std::string bytes;
    readFileBytes(findFileNoCase(dir, "protocol.out"), bytes);
    return protocolMessages(bytes, level);
}

namespace {

// The names a call writes once, whatever the joint.
constexpr const char* kCallFiles[] = {"protocol.out", "MN.OUT", "MN.DAT", "negM.DAT"};
// The names a call writes for each joint of its data file, numbered from 1 ("results1.out";
// the moment library's negative pass writes "results2.out").
constexpr const char* kJointFiles[] = {"results", "calcnote", "firstresults"};

std::string jointFile(const char* stem, int number)
{
    // For example, ("results", 2) gives "results2.out".
    return std::string(stem) + std::to_string(number) + ".out";
}

}  // namespace

std::string calculationEntryRefused(const std::string& dir, int& error)
{
    FolderListingScope listing;
    for (const char* name : kCallFiles)
        if (std::string entry = entryNotAFile(dir, name, error); !entry.empty())
            return entry;
    for (int number : {1, 2})
        for (const char* stem : kJointFiles)
            if (std::string entry = entryNotAFile(dir, jointFile(stem, number), error); !entry.empty())
                return entry;
    // `error` is reset here because each `entryNotAFile` call may have set it even though no entry
    // was returned.
    error = 0;
    return {};
}

bool writtenByCalculation(std::string_view name, WrittenBy by)
{
    if (equalsNoCase(name, "Input.dat") || (by == WrittenBy::Program && equalsNoCase(name, kCheckReportName)))
        return true;
    for (const char* file : kCallFiles)
        if (equalsNoCase(name, file))
            return true;
    // "<stem><number>.out" of a joint, numbered from 1.
    for (const char* stem : kJointFiles) {
        const std::string_view s(stem);
        // The length test ensures the number part is not empty, so `number.front()` below is
        // valid: "results.out" fails here, while "results12.out" passes with "12".
        if (name.size() <= s.size() + 4 || !equalsNoCase(name.substr(0, s.size()), s) ||
            !equalsNoCase(name.substr(name.size() - 4), ".out"))
            continue;
        const std::string_view number = name.substr(s.size(), name.size() - s.size() - 4);
        // A leading zero is refused, so "results01.out" and "results0.out" do not count.
        if (number.front() != '0' && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
}

std::string writtenAnewAs(const std::string& path, const std::string& dir, WrittenBy by)
{
    // The comparison uses device and inode, and `stat` follows links. A hard link or a symlink
    // target under a calculation name therefore matches, and the first such entry in directory
    // order is returned.
    struct stat given{};
    if (::stat(path.c_str(), &given) != 0)
        return {};
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        struct stat st{};
        if (writtenByCalculation(name, by) && ::stat(entry.path().c_str(), &st) == 0 && st.st_dev == given.st_dev &&
            st.st_ino == given.st_ino)
            return name;
    }
    return {};
}

void removeCalculationOutputs(const std::string& dir)
{
    FolderListingScope listing;
    for (const char* name : kCallFiles)
        removeFileNoCase(dir, name);
    // Joint after joint, up to the first of which nothing is left.
    for (int number = 1;; ++number) {
        bool any = false;
        for (const char* stem : kJointFiles) {
            const std::string name = jointFile(stem, number);
            if (fileExistsNoCase(dir, name)) {
                any = true;
                removeFileNoCase(dir, name);
            }
        }
        // The negative pass's results stand without a second joint's.
        if (!any && number > 2)
            break;
    }
}

THeldCallFiles::~THeldCallFiles()
{
    // Descriptors are open here only when `Settle` did not run after `Make`.
    for (const THeld& h : held_)
        if (h.fd >= 0)
            ::close(h.fd);
}

void THeldCallFiles::Make(const std::string& dir, const std::vector<std::string>& names)
{
    forgetCallFiles();
    settled_.clear();
    for (const std::string& name : names) {
        const std::string path = joinPath(dir, name);
        // The folder was cleared of earlier calculations just before: a file at the name
        // now was put there since by another program, and is no file of this call's;
        // it goes, as the earlier calculations' went. Something else there (a FIFO, a
        // link, a file of two names), or a name taken again at once, is not made: the
        // call's file cannot be told at that name, and `Settle` names it.
        int fd = -1;
        // `O_EXCL | O_NOFOLLOW` makes the open fail if anything stands at the name. Only on
        // `EEXIST` with a successful `removeSoleFile` is the open retried, for up to three
        // attempts. Any other failure leaves the name in `unmade_`.
        for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST || !removeSoleFile(path))
                break;
        }
        if (fd >= 0)
            held_.push_back({path, fd, FileIdentity::of(fd)});
        else
            unmade_.push_back(path);
    }
}

std::string THeldCallFiles::Settle()
{
    std::string problem;
    for (THeld& h : held_) {
        struct stat own{};
        // Emptiness is read through the held descriptor, so it describes the file made here, even
        // if the name now points elsewhere.
        const bool written = ::fstat(h.fd, &own) == 0 && own.st_size > 0;
        const FileIdentity now = FileIdentity::at(h.path);
        const bool same = now.known() && now.device == h.id.device && now.inode == h.id.inode;
        struct stat st{};
        const bool standing = ::lstat(h.path.c_str(), &st) == 0;
        if (same && !written)
            removeOwnFile(h.path, h.id);
        else if (same)
            expectCallFile(h.path, h.id);
        else if (standing && problem.empty())
            problem = "'" + h.path +
                      "' is not the file the calculation wrote: another program put a file at its name while it "
                      "ran, and it is not shown. Calculate the joint again.";
        // When the name is neither the same file nor holds anything, the entry records neither
        // `leftEmpty` nor `replaced`.
        settled_.push_back({h.path, h.id, same && !written, !same && standing});
        ::close(h.fd);
        h.fd = -1;
    }
    held_.clear();
    for (const std::string& path : unmade_) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0)
            continue;  // the call wrote nothing there, and nothing else stands there now
        if (problem.empty())
            problem = "'" + path +
                      "' is not the file the calculation wrote: another program put an entry at its name as the "
                      "calculation began, and it is not shown. Calculate the joint again.";
        // Anything standing at an unmade name counts as replaced, with no known identity.
        settled_.push_back({path, FileIdentity{}, false, true});
    }
    unmade_.clear();
    return problem;
}

void TCallFiles::Begin()
{
    made_.clear();
    fault_.clear();
}

void TCallFiles::Made(std::string_view name, const std::string& path, const FileIdentity& id)
{
    // Entries are keyed by path, so a second `Made` for the same path updates only the identity
    // and keeps the first name.
    const auto known = std::find_if(made_.begin(), made_.end(), [&](const TMade& m) { return m.path == path; });
    if (known == made_.end())
        made_.push_back({std::string(name), path, id});
    else
        known->id = id;
}

bool TCallFiles::MadeThisCall(std::string_view name) const
{
    // The comparison is exact and case-sensitive, unlike the folder lookups above.
    return std::any_of(made_.begin(), made_.end(), [&](const TMade& m) { return m.name == name; });
}

void TCallFiles::WriteFailed(const std::string& path, int error)
{
    Fault(writeFailureMessage(path, error));
}

void TCallFiles::Fault(std::string message)
{
    // The first fault wins; later messages are dropped.
    if (fault_.empty())
        fault_ = std::move(message);
}

void TCallFiles::RewordFault(std::string message)
{
    if (!fault_.empty())
        fault_ = std::move(message);
}

void TCallFiles::RemoveMade(std::string_view kept)
{
    // Each file is removed only as the identity recorded by `Made`. Every entry named `kept` stays
    // in `made_`.
    for (const TMade& m : made_)
        if (m.name != kept)
            removeOwnFile(m.path, m.id);
    std::erase_if(made_, [&](const TMade& m) { return m.name != kept; });
}

}  // namespace zub

#include "filenames.h"
#include "filesinternal.h"

#include "numtext.h"
#include "ownfiles.h"
#include "paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zub {

using namespace filesinternal;

namespace {

// Every regular file of dir whose name matches `name` without regard to case.
std::vector<fs::path> caseVariants(std::string_view dir, std::string_view name)
{
    std::vector<fs::path> found;
    const std::string d = folderKey(dir);
    if (const Listing* listing = listingOf(dir)) {
        for (const auto& e : *listing)
            if (e.found() && equalsNoCase(e.name, name))
                found.push_back(fs::path(d) / e.name);
        return found;
    }
    std::error_code ec;
    fs::directory_iterator it(d, ec);
    if (ec)
        return found;
    for (const auto& entry : it) {
        if (equalsNoCase(entry.path().filename().string(), name))
            found.push_back(entry.path());
    }
    return found;
}

}  // namespace

std::string findFileNoCase(std::string_view dir, std::string_view name)
{
    const std::string exact = joinPath(dir, name);
    std::error_code ec;
    if (const Listing* listing = listingOf(dir)) {
        for (const auto& e : *listing)
            if (e.found() && e.name == name)
                return exact;
        for (const auto& e : *listing)
            if (e.found() && equalsNoCase(e.name, name))
                return joinPath(dir, e.name);
        return exact;
    }
    if (fs::is_regular_file(exact, ec))
        return exact;
    for (const auto& p : caseVariants(dir, name)) {
        if (fs::is_regular_file(p, ec))
            return joinPath(dir, p.filename().string());
    }
    return exact;
}

bool fileExistsNoCase(std::string_view dir, std::string_view name)
{
    std::error_code ec;
    return fs::is_regular_file(findFileNoCase(dir, name), ec);
}

void removeFileNoCase(std::string_view dir, std::string_view name)
{
    nameChanges(name);
    // A regular file only: a link, a folder, a device or a FIFO of the name is not ours.
    if (Listing* listing = listingOf(dir)) {
        const std::string folder = folderKey(dir);
        std::erase_if(*listing, [&](const Entry& e) {
            if (!equalsNoCase(e.name, name) || (e.kind != Entry::File && e.kind != Entry::Prepared))
                return false;
            const std::string path = folder + "/" + e.name;
            // What stands there now is asked before it goes: a prepared name may have been
            // written by other means, as anything, and a listed file replaced since by
            // something that is not the program's, or given another name.
            if (!regularAsItStands(path))
                return false;
            unlinkInFolder(path);
            return true;
        });
        return;
    }
    for (const auto& p : caseVariants(dir, name))
        if (regularAsItStands(p.string()))
            ::unlink(p.c_str());
}

std::string entryNotAFile(std::string_view dir, std::string_view name, int& error)
{
    error = 0;
    const auto refused = [&](const std::string& entryName) {
        const std::string path = joinPath(dir, entryName);
        struct stat st{};
        if (lstatInFolder(path, st) != 0 || (error = ownRefusalOf(st)) == 0)
            return std::string();
        return path;
    };
    if (Listing* listing = listingOf(dir)) {
        // The listing tells the kind of every entry, but not how many names a file has:
        // every entry of the name is asked, and a file with another name is kept as
        // such, so that no writer opens it.
        for (auto& e : *listing)
            if (equalsNoCase(e.name, name))
                if (std::string path = refused(e.name); !path.empty()) {
                    if (e.kind == Entry::File && error == kOtherName)
                        e.kind = Entry::Shared;
                    return path;
                }
        return {};
    }
    for (const auto& p : caseVariants(dir, name))
        if (std::string path = refused(p.filename().string()); !path.empty())
            return path;
    return {};
}

std::string pathForNewFile(std::string_view dir, std::string_view name)
{
    nameChanges(name);
    // Where the name is spelled only so, if at all, nothing is asked here: its writer
    // opens it without following a link or waiting, and judges what it opened (whatever
    // the listing shows, a file of other names as well); asked here too, each name a
    // call writes would be asked twice.
    if (Listing* listing = listingOf(dir)) {
        bool exact = false, other = false;
        for (const Entry& e : *listing) {
            exact = exact || e.name == name;
            other = other || (e.name != name && equalsNoCase(e.name, name));
        }
        if (!other) {
            if (!exact)
                listing->push_back({std::string(name), Entry::Prepared});
            return joinPath(dir, name);
        }
    }
    // Something of the name that is not a regular file is left as it stands, and so is
    // every other spelling: the writer is handed its path, and refuses it.
    int error = 0;
    if (std::string other = entryNotAFile(dir, name, error); !other.empty())
        return other;
    // A file of exactly this name is written over where it stands; only the other
    // spellings go.
    if (Listing* listing = listingOf(dir)) {
        bool kept = false;
        std::string refused;
        std::erase_if(*listing, [&](const Entry& e) {
            if (e.name == name) {
                kept = true;
                return false;
            }
            if ((e.kind != Entry::File && e.kind != Entry::Prepared) || !equalsNoCase(e.name, name))
                return false;
            // What stands there now is asked before it goes: a prepared name may have been
            // written by other means, as anything, and a listed file replaced since by
            // something that is not the program's, which is handed to the writer to refuse.
            const std::string path = folderKey(dir) + "/" + e.name;
            struct stat st{};
            if (lstatInFolder(path, st) != 0)
                return false;
            if (ownRefusalOf(st) != 0) {
                if (refused.empty())
                    refused = path;
                return false;
            }
            unlinkInFolder(path);
            return true;
        });
        if (!refused.empty())
            return refused;
        if (!kept)
            listing->push_back({std::string(name), Entry::Prepared});
        return joinPath(dir, name);
    }
    for (const auto& p : caseVariants(dir, name))
        if (p.filename() != fs::path(name) && regularAsItStands(p.string()))
            ::unlink(p.c_str());
    return joinPath(dir, name);
}

}  // namespace zub

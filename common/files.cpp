#include "files.h"

#include "numtext.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zub {

std::string normalizeDir(std::string_view dir)
{
    std::string s(trim(dir));
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}

std::string joinPath(std::string_view dir, std::string_view name)
{
    std::string d = normalizeDir(dir);
    if (d.empty())
        return std::string(name);
    if (d.back() != '/')
        d += '/';
    return d + std::string(name);
}

namespace {

// The listings of the live scope: the regular files of each folder by name.
using Listing = std::vector<std::string>;
thread_local std::map<std::string, Listing>* listings = nullptr;

std::string folderKey(std::string_view dir)
{
    const std::string normalized = normalizeDir(dir);
    return normalized.empty() ? std::string(".") : normalized;
}

// The regular files of dir (entries whose type the folder does not tell are asked).
Listing listFolder(const std::string& dir)
{
    Listing names;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        return names;
    for (const auto& entry : it)
        if (entry.is_regular_file(ec))
            names.push_back(entry.path().filename().string());
    return names;
}

// The listing of dir in the live scope, read at its first use.
Listing* listingOf(std::string_view dir)
{
    if (!listings)
        return nullptr;
    const std::string key = folderKey(dir);
    auto it = listings->find(key);
    if (it == listings->end())
        it = listings->emplace(key, listFolder(key)).first;
    return &it->second;
}

// Every entry of dir whose name matches `name` without regard to case.
std::vector<fs::path> caseVariants(std::string_view dir, std::string_view name)
{
    std::vector<fs::path> found;
    const std::string d = folderKey(dir);
    if (const Listing* listing = listingOf(dir)) {
        for (const auto& n : *listing)
            if (equalsNoCase(n, name))
                found.push_back(fs::path(d) / n);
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

FolderListingScope::FolderListingScope() : outer_(listings == nullptr)
{
    if (outer_)
        listings = new std::map<std::string, Listing>;
}

FolderListingScope::~FolderListingScope()
{
    if (outer_) {
        delete listings;
        listings = nullptr;
    }
}

std::string findFileNoCase(std::string_view dir, std::string_view name)
{
    const std::string exact = joinPath(dir, name);
    std::error_code ec;
    if (const Listing* listing = listingOf(dir)) {
        for (const auto& n : *listing)
            if (n == name)
                return exact;
        for (const auto& n : *listing)
            if (equalsNoCase(n, name))
                return joinPath(dir, n);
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
    std::error_code ec;
    if (Listing* listing = listingOf(dir)) {
        std::erase_if(*listing, [&](const std::string& n) {
            if (!equalsNoCase(n, name))
                return false;
            fs::remove(fs::path(folderKey(dir)) / n, ec);
            return true;
        });
        return;
    }
    for (const auto& p : caseVariants(dir, name))
        if (fs::is_regular_file(p, ec))
            fs::remove(p, ec);
}

std::string pathForNewFile(std::string_view dir, std::string_view name)
{
    // A file of exactly this name is written over where it stands; only the other
    // spellings go.
    std::error_code ec;
    if (Listing* listing = listingOf(dir)) {
        bool kept = false;
        std::erase_if(*listing, [&](const std::string& n) {
            if (n == name) {
                kept = true;
                return false;
            }
            if (!equalsNoCase(n, name))
                return false;
            fs::remove(fs::path(folderKey(dir)) / n, ec);
            return true;
        });
        if (!kept)
            listing->emplace_back(name);
        return joinPath(dir, name);
    }
    for (const auto& p : caseVariants(dir, name))
        if (p.filename() != fs::path(name) && fs::is_regular_file(p, ec))
            fs::remove(p, ec);
    return joinPath(dir, name);
}

std::string parentDir(std::string_view path)
{
    std::string p(path);
    for (char& c : p)
        if (c == '\\')
            c = '/';
    const auto slash = p.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    if (slash == 0)
        return "/";
    return p.substr(0, slash);
}

bool readFileBytes(const std::string& path, std::string& bytes)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::FILE* createFileFresh(const std::string& path)
{
    // A file truncated and written anew is written out to the disk when it is closed
    // (ext4 guards replaced data so), which costs a calculation's output many times
    // its own work; a file made anew is not.
    ::unlink(path.c_str());
    return std::fopen(path.c_str(), "wb");
}

bool writeFileBytes(const std::string& path, std::string_view bytes)
{
    std::FILE* f = createFileFresh(path);
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes)
{
    const std::string parent = parentDir(path);
    const std::string dir = parent.empty() ? std::string(".") : parent;
    std::string tmpl = joinPath(dir, ".zubtmp-XXXXXX");
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    const std::string tmp(name.data());
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    // mkstemp creates the file readable by its owner only; a user's file keeps the
    // usual permissions.
    ::fchmod(fd, 0644);
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        std::remove(tmp.c_str());
    return ok;
}

}  // namespace zub

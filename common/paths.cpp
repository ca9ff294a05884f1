/*
 * Turns directory texts into "/"-separated form, joins and cuts paths, and resolves chains of
 * symbolic links. followLinks uses joinPath and parentDir to read a relative link target from the
 * folder of the link.
 */
#include "paths.h"

#include "numtext.h"

#include <array>

#include <sys/stat.h>
#include <unistd.h>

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

std::string followLinks(const std::string& path)
{
    std::string current = path;
    // At most 40 hops; a longer chain, such as a loop, gives back `path` unchanged.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        // When nothing stands at `current`, it is returned, so a dangling link names its target.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::array<char, 4096> target{};
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        // A target that fills the whole buffer may be cut short, so `path` is returned instead.
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return path;
        const std::string to(target.data(), static_cast<std::size_t>(n));
        // A relative target is read from the link's folder: link "a/b" pointing to "c" gives
        // "a/c". A link with no folder part uses ".".
        current = to.front() == '/' ? to : joinPath(parentDir(current).empty() ? "." : parentDir(current), to);
    }
    return path;
}

}  // namespace zub

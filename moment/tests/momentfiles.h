// Helpers of the moment-library tests: a scratch working directory per test and data
// files written line by line in the interface format.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace zub::moment::test {

/// A fresh, empty folder removed at the end of the test.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag)
    {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path()
                / ("zub-moment-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }
    /// The folder with a trailing "/", as data files name directories.
    std::string dir() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

/// A value line as the main program writes it: record number in columns 1-4, a blank,
/// the value with two decimals in columns 6-14, blanks in 15-25, then the comment.
inline std::string record(int n, double value, const std::string& comment = {})
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d %9.2f           ", n, value);
    return std::string(buf) + comment;
}

/// A value line with both values (columns 6-14 and 16-24).
inline std::string record2(int n, double first, double second)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d %9.2f %9.2f", n, first, second);
    return buf;
}

inline void writeLines(const std::string& path, const std::vector<std::string>& lines,
                       const char* eol = "\r\n")
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines)
        out << l << eol;
}

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> readLinesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string l; std::getline(in, l);) {
        // A CR before the LF is the line's end, not its text: written back with its own
        // end it would make a CR alone, which ends a line of its own.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

/// A delivered example data file as lines without their line ends, the program's folder
/// and the working folder those of this machine.
inline std::vector<std::string> exampleLines(const std::string& example, const std::string& workDir)
{
    std::vector<std::string> lines;
    for (auto l : readLinesOf(ZUB_SOURCE_DIR "/data/examples/moment/" + example)) {
        if (l.starts_with("*APPDIR="))
            l = "*APPDIR=" ZUB_PROGRAM_DIR "/";
        if (l.starts_with("*WORKDIR="))
            l = "*WORKDIR=" + workDir;
        lines.push_back(l);
    }
    return lines;
}

/// A delivered example as "Input.dat" in `work`, with this machine's folders; its path.
inline std::string writeExample(const ScratchDir& work, const std::string& example)
{
    writeLines(work.file("Input.dat"), exampleLines(example, work.dir()));
    return work.file("Input.dat");
}

/// The calculation note the library wrote into a folder, each line without its level
/// digit.
inline std::vector<std::string> noteTextIn(const ScratchDir& work)
{
    std::vector<std::string> note;
    for (const auto& l : readLinesOf(work.file("CALCNOTE1.OUT")))
        note.push_back(l.empty() ? l : l.substr(1));
    return note;
}

}  // namespace zub::moment::test

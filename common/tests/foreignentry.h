// Something at a file's name that is no file of the program's own, for the tests of its
// writers: a device node, a FIFO, a link to a user's file elsewhere, a folder, a second
// name of a user's file elsewhere (a hard link). The test
// puts it there, lets a writer meet it, and then asks whether it is exactly as it was:
// not removed, not replaced, not opened for writing, nothing written into it or through
// it (a FIFO's reader, waiting from the start, got nothing).
//
// The device is a null device made in the test's own folder, so that a faulty writer
// harms nothing; where the system allows none to be made, `made()` is false and the
// test skips that row. No device of the machine is ever used.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zubtest {

enum class Foreign { Device, Fifo, Link, Folder, HardLink };

inline const char* foreignName(Foreign kind)
{
    switch (kind) {
    case Foreign::Device: return "a device node";
    case Foreign::Fifo: return "a FIFO";
    case Foreign::Link: return "a link to a file elsewhere";
    case Foreign::Folder: return "a folder";
    case Foreign::HardLink: return "a second name of a file elsewhere";
    }
    return "";
}

inline constexpr Foreign kForeignKinds[] = {Foreign::Device, Foreign::Fifo, Foreign::Link, Foreign::Folder};

class ForeignEntry {
public:
    /// Puts `kind` at `path`; a link points to `outside`: the file there, or one made with
    /// a text of its own (its folder must exist).
    ForeignEntry(Foreign kind, std::filesystem::path path, std::filesystem::path outside)
        : kind_(kind), path_(std::move(path)), outside_(std::move(outside))
    {
        switch (kind_) {
        case Foreign::Device:
            if (::mknod(path_.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                return;
            break;
        case Foreign::Fifo:
            if (::mkfifo(path_.c_str(), 0666) != 0)
                return;
            // A reader waits on it from the start, so that a writer that opens it is not
            // kept waiting and what it writes can be seen.
            reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            break;
        case Foreign::Link:
            if (!std::filesystem::exists(outside_))
                std::ofstream(outside_, std::ios::binary) << kOutsideText;
            outsideBytes_ = bytesOf(outside_);
            std::filesystem::create_symlink(outside_, path_);
            break;
        case Foreign::Folder:
            std::filesystem::create_directory(path_);
            break;
        case Foreign::HardLink:
            if (!std::filesystem::exists(outside_))
                std::ofstream(outside_, std::ios::binary) << kOutsideText;
            outsideBytes_ = bytesOf(outside_);
            if (::link(outside_.c_str(), path_.c_str()) != 0)
                return;
            break;
        }
        struct stat st{};
        if (::lstat(path_.c_str(), &st) != 0)
            return;
        before_ = st;
        // Every write into the entry, through the link into the file it points to, or
        // into the folder is seen; opening it to read is not a write.
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0)
            ::inotify_add_watch(watch_, path_.c_str(),
                                IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF |
                                    IN_MOVE_SELF);
        made_ = true;
    }
    ~ForeignEntry()
    {
        if (reader_ >= 0)
            ::close(reader_);
        if (watch_ >= 0)
            ::close(watch_);
    }
    ForeignEntry(const ForeignEntry&) = delete;
    ForeignEntry& operator=(const ForeignEntry&) = delete;

    bool made() const { return made_; }
    Foreign kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }

    /// Failures of the test where the entry is no longer exactly what was put there.
    /// `openedToAsk`: the writer met the entry where it had checked a regular file, so it
    /// may have opened it to ask what it is; closing it then is no write.
    void expectUnchanged(bool openedToAsk = false) const
    {
        struct stat after{};
        ASSERT_EQ(::lstat(path_.c_str(), &after), 0) << path_ << " was removed";
        EXPECT_EQ(after.st_ino, before_.st_ino) << path_ << " was replaced";
        EXPECT_EQ(after.st_mode, before_.st_mode) << path_ << " is no longer what it was";
        EXPECT_EQ(after.st_rdev, before_.st_rdev);
        alignas(struct inotify_event) char events[4096];
        const ssize_t n = watch_ >= 0 ? ::read(watch_, events, sizeof events) : -1;
        std::string seen;
        for (ssize_t at = 0; n > 0 && at < n;) {
            const auto* ev = reinterpret_cast<const struct inotify_event*>(events + at);
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + ev->len);
            if (openedToAsk && ev->mask == IN_CLOSE_WRITE)
                continue;
            seen += (seen.empty() ? "mask " : ", mask ") + std::to_string(ev->mask) +
                    (ev->len ? " " + std::string(ev->name) : std::string());
        }
        EXPECT_TRUE(seen.empty()) << path_ << " was written into or changed: " << seen;
        if (reader_ >= 0) {
            char byte = 0;
            EXPECT_LE(::read(reader_, &byte, 1), 0) << "the FIFO's reader got data";
        }
        if (kind_ == Foreign::Link) {
            std::error_code ec;
            EXPECT_EQ(std::filesystem::read_symlink(path_, ec), outside_);
            EXPECT_TRUE(bytesOf(outside_) == outsideBytes_) << "the file it points to was changed";
        }
        if (kind_ == Foreign::HardLink) {
            struct stat outside{};
            ASSERT_EQ(::lstat(outside_.c_str(), &outside), 0) << outside_ << " was removed";
            EXPECT_EQ(outside.st_ino, before_.st_ino) << outside_ << " was replaced";
            EXPECT_TRUE(bytesOf(outside_) == outsideBytes_) << "the file under its other name was changed";
        }
        if (kind_ == Foreign::Folder) {
            EXPECT_TRUE(std::filesystem::is_empty(path_));
        }
    }

    static constexpr const char* kOutsideText = "A user's own file, elsewhere.\n";

private:
    static std::string bytesOf(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    Foreign kind_;
    std::filesystem::path path_, outside_;
    std::string outsideBytes_;
    struct stat before_{};
    bool made_ = false;
    int reader_ = -1;
    int watch_ = -1;
};

}  // namespace zubtest

// A disk that fills up, for tests: while a FileSizeLimit lives, no file of the process
// grows beyond the given number of bytes. A write past it fails as a write to a full disk
// does (with EFBIG; the signal the system would send for it is ignored meanwhile), and
// what went before it stays in the file, cut. Needs no privilege, unlike a small
// file system mounted for the test, and works alike for root.
//
// Only the process's own files are limited: output to a pipe or a terminal is not.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace zubtest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
};

}  // namespace zubtest

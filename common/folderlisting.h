// The folder listings that a calculation's look-ups share: each folder listed once while
// a scope lives, and its files opened relative to it.
#pragma once

#include <cstdint>
#include <string>

namespace zub {

/// While one lives, the look-ups below list each folder once on this thread and keep
/// that listing as the helpers create (`pathForNewFile`) and remove files, instead of
/// reading the folder at every look-up; and a file read (`readFileBytes`) or written
/// (`writeOwnFile`) through the helpers is read from the disk once. For the span of
/// one calculation, whose folders nothing else changes meanwhile; scopes may nest (the
/// outer one counts).
class FolderListingScope {
public:
    FolderListingScope();
    ~FolderListingScope();
    FolderListingScope(const FolderListingScope&) = delete;
    FolderListingScope& operator=(const FolderListingScope&) = delete;

    /// A number of the live outer scope, never the same for two scopes of a process;
    /// 0 when none is live. What a call has checked once needs no second check while
    /// it stays the same.
    static std::uint64_t current();

private:
    bool outer_;
};

/// True when the live scope's listing of its folder shows `path` as a plain file (not a
/// link, a folder or a device): one that needs no stat before it is read or written.
bool listedAsPlainFile(const std::string& path);

/// Opens `path` as open(2) does; within a scope that has listed its folder, relative to
/// that folder (the system then walks one name instead of the whole path).
int openInFolder(const std::string& path, int flags, unsigned mode = 0);

/// Whether the open file fd lies on one of this machine's own disks or in its memory
/// (not a network or user-space file system, which may report a failed write only when
/// the file is closed).
bool onLocalFileSystem(int fd);

}  // namespace zub

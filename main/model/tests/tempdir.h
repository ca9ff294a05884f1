// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zub-model-XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place and returns null on failure; path_ then
        // stays empty.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        // An empty path_ means no folder was made. Errors from remove_all go into ec, so the
        // destructor does not throw.
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    // Copying is forbidden so that only one object removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

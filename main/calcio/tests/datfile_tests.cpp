// What the data-file window decides: the data files of a folder, when OK calculates,
// and the result view of a moment sign.
#include "calcio/datfile.h"
#include "calcio/resultstate.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {
// A scratch folder for one test, named by the process id so parallel runs of the test binary don't
// share it, made on construction and removed with its contents on destruction.
struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("zub-datfile-" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder()
    {
        // The error_code overload keeps remove_all from throwing out of the destructor; a failed
        // cleanup is ignored.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Ends in a slash because write appends the file name to it directly.
    std::string dir() const { return path.string() + "/"; }
    void write(const std::string& name, const std::string& bytes) const
    {
        zub::writeOwnFile(dir() + name, bytes);
    }
};
}  // namespace

TEST(DatFile, FilesAndDecisions)
{
    Folder f;
    f.write("b.dat", "");
    f.write("A.DAT", "");
    f.write("c.txt", "");
    f.write("d.dat.bak", "");
    // Only ".dat" names count, of any case; "c.txt" and "d.dat.bak" are left out.
    EXPECT_EQ(ListDataFiles(f.dir()), (std::vector<std::string>{"A.DAT", "b.dat"}));
    // A trailing slash alone doesn't make the folders differ; a true first flag, another folder or
    // another file name each call for a calculation.
    EXPECT_FALSE(DataFileCalculationNeeded(false, "/w/", "/w", "x.dat", "x.dat"));
    EXPECT_TRUE(DataFileCalculationNeeded(true, "/w/", "/w/", "x.dat", "x.dat"));
    EXPECT_TRUE(DataFileCalculationNeeded(false, "/v/", "/w/", "x.dat", "x.dat"));
    EXPECT_TRUE(DataFileCalculationNeeded(false, "/w/", "/w/", "y.dat", "x.dat"));
    // Signs 1 and 3 share the positive view.
    EXPECT_EQ(ResultViewOfMomentSign(1), kPositiveMoment);
    EXPECT_EQ(ResultViewOfMomentSign(3), kPositiveMoment);
    EXPECT_EQ(ResultViewOfMomentSign(2), kNegativeMoment);
    EXPECT_EQ(ResultViewOfMomentSign(4), kInteraction);
}


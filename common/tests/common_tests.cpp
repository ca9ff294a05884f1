#include "common/callfiles.h"
#include "common/files.h"
#include "common/filesinternal.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/codepage.h"
#include "common/rounding.h"
#include "common/regularfile.h"
#include "common/rtftext.h"
#include "common/textlines.h"
#include "common/tests/filesizelimit.h"
#include "common/tests/foreignentry.h"
#include "common/tests/smalldisk.h"
#include "common/tests/unreadablefiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <optional>
#include <thread>
#include <vector>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zub;

namespace {

struct TempDir {
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path() / ("zubcommon-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string str() const { return path.string(); }
    static inline int counter = 0;
};

void writeFile(const fs::path& p, const std::string& s)
{
    std::ofstream(p, std::ios::binary) << s;
}

// The temporary folder on the disk and, where the machine has one, the memory file
// system: folder listings are kept on both, with times of different steps.
std::vector<fs::path> diskAndMemoryRoots()
{
    std::vector<fs::path> roots = {fs::temp_directory_path()};
    if (fs::is_directory("/dev/shm"))
        roots.push_back("/dev/shm");
    return roots;
}

}  // namespace

TEST(Rounding, HalfToEvenAndMultiples)
{
    struct Case { double value, step, expected; };
    const Case cases[] = {
        {7.5, 5, 10},      // 1.5 -> 2
        {12.5, 5, 10},     // 2.5 -> 2
        {-12.5, 5, -10},
        {3.14159, 0.01, 3.14},
        {4.2426 / 0.7 * 0.7 / 0.7, 0.1, 6.1},  // aw / 0.7 rounded to 0.1 mm: 6.0609 -> 6.1
        {0.0, 0.1, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RoundToMultiple(c.value, c.step), c.expected, 1e-9) << c.value << " / " << c.step;
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-0.5), -0.0);
}

// A code column of a joint table holding a value no int can hold reads as "not set"
// instead of an undefined conversion (found by fuzzing the joint-table reader).
TEST(Rounding, CodesOutsideTheRangeOfIntAreNotSet)
{
    const struct {
        double value;
        int code;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-1.4, -1}, {1e308, 0}, {-1e308, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {std::numeric_limits<double>::infinity(), 0}, {2147483647.0, 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(zub::RoundToCode(c.value), c.code) << c.value;
}

TEST(NumberText, ReadsBothSeparatorsAndRejectsGarbage)
{
    EXPECT_DOUBLE_EQ(*parseReal("3,25"), 3.25);
    EXPECT_DOUBLE_EQ(*parseReal(" 3.25 "), 3.25);
    EXPECT_DOUBLE_EQ(*parseReal("-1e3"), -1000.0);
    EXPECT_DOUBLE_EQ(*parseReal("+7"), 7.0);
    EXPECT_FALSE(parseReal(""));
    EXPECT_FALSE(parseReal("12abc"));
    EXPECT_FALSE(parseReal("abc"));
    EXPECT_FALSE(parseReal("1e999"));
    EXPECT_EQ(*parseInteger(" 42 "), 42);
    EXPECT_FALSE(parseInteger("4.2"));
}

// Fixed decimals exactly as the C library's "%.*f" rounds the binary value (no sign
// where it rounds to zero): at exact halves (k/8), at decimal halves that lie just off a
// half in binary (k * 0.005), at ties and just beside them, on sweeps of ordinary and
// random values of every size, with and without a sign, and beyond the range of whole
// numbers a double holds exactly.
TEST(NumberText, FixedDecimalsRoundAsTheCLibrary)
{
    const auto byPrintf = [](double v, int decimals) {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
        std::string s(buf);
        return s.find_first_not_of("-0.") == std::string::npos && s.front() == '-' ? s.substr(1) : s;
    };
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1e14 + 0.5, 999999999999999.0,
                                  1e15, 1e16 + 2.0, 123456789.987654321, 5e-324, 1e-7};
    for (int k = -400; k <= 400; ++k) {
        values.push_back(k / 8.0);
        values.push_back(k * 0.005);
        values.push_back(k * 0.0005);
        values.push_back(k * 1.2345678);
    }
    for (double v : values)
        for (int d = 0; d <= 10; ++d)
            ASSERT_EQ(formatFixed(v, d), byPrintf(v, d)) << v << " with " << d << " decimals";

    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    values = {0.0, -0.0, 0.125, -0.375, 2.675, 1.005, 0.5, 1.5, -2.5, 5e-324,
              1e11, 999999999999.995, 4503599627370495.5, 1e300};
    for (int i = 0; i < 100000; ++i) {
        values.push_back(unit(random) * std::pow(10.0, i % 18 - 6));
        const double tie = (std::floor(unit(random) * 1e7) + 0.5) / std::pow(10.0, i % 5);
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 1e300));
    }
    for (const double v : values)
        for (int decimals = 0; decimals <= 5; ++decimals)
            ASSERT_EQ(formatFixed(v, decimals), byPrintf(v, decimals)) << std::hexfloat << v << " " << decimals;
}

TEST(NumberText, WritesDotAndFixedFields)
{
    EXPECT_EQ(formatFixed(1234.5678, 2), "1234.57");
    EXPECT_EQ(formatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(formatField(3.14159, 8, 3), "   3.142");
    EXPECT_EQ(formatField(123456.0, 5, 1), "*****");
    EXPECT_EQ(formatIntField(42, 4), "  42");
    EXPECT_EQ(formatIntField(12345, 3), "***");
}

// A figure of a message in the reader's decimal sign: a number alone or with its unit,
// right-aligned or not; whatever else a message quotes stays as it is.
TEST(NumberText, FiguresTakeTheDecimalSignOfTheirLanguage)
{
    const struct {
        const char* text;
        const char* german;
    } cases[] = {
        {"85.02 mm", "85,02 mm"},
        {"-10.71 mm", "-10,71 mm"},
        {"  6.50", "  6,50"},
        {"235 N/mm2", "235 N/mm2"},
        {"1.5e+07 mm", "1,5e+07 mm"},
        {"0.25", "0,25"},
        {"nan", "nan"},
        {"negM.dat", "negM.dat"},                       // a file
        {"/work/a.b/negM.dat", "/work/a.b/negM.dat"},   // a path
        {"49, 57 to 59", "49, 57 to 59"},               // records
        {"51 (end plate thickness)", "51 (end plate thickness)"},
        {"  156     1E999", "  156     1E999"},         // a line quoted
        {"12.5 mm 3", "12.5 mm 3"},
        {"2.2 d0", "2,2 d0"},                           // a factor of a symbol
        {".5", ",5"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(figureWithDecimalSign(c.text, ','), c.german) << c.text;
        EXPECT_EQ(figureWithDecimalSign(c.text, '.'), c.text) << c.text;
    }
}

// A bound as a finding writes it: rounded away from what it bounds at the figure's
// decimals, so that typed as it stands it clears the finding; and the screen's decimal
// sign only where a dot stands between two digits.
TEST(NumberText, BoundsRoundTheSafeWayAndTakeTheScreensDecimalSign)
{
    struct Case {
        double value;
        int decimals;
        const char* atLeast;
        const char* atMost;
    };
    const Case cases[] = {
        {1.25 * 33, 1, "41.3", "41.2"},      // M30 in a hole of 33: 41.25
        {2.2 * 22, 1, "48.4", "48.4"},       // 48.400000000000006: the product's hair
        {2.5 * 20, 1, "50.0", "50.0"},       // exact
        {41.128, 1, "41.2", "41.1"},
        {-7.95, 1, "-7.9", "-8.0"},
        {85.015, 2, "85.02", "85.01"},
        {12.0, 0, "12", "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatAtLeast(c.value, c.decimals), c.atLeast) << c.value;
        EXPECT_EQ(formatAtMost(c.value, c.decimals), c.atMost) << c.value;
    }
    EXPECT_EQ(withDecimalSign("e1 = 41.2 mm, less than 41.3 mm", ','), "e1 = 41,2 mm, less than 41,3 mm");
    EXPECT_EQ(withDecimalSign("Input.dat: [Fin] p1 = .5, 5. and 8.8", ','), "Input.dat: [Fin] p1 = .5, 5. and 8,8");
    EXPECT_EQ(withDecimalSign("41.2", '.'), "41.2");
}

// A value a refusal holds against its bound shows the digits that put it on its side of
// the bound, never a rounding that lands on or past it; a list's figures and a note's
// factors leave out a binary fraction's noise and keep what their product needs.
TEST(NumberText, RefusedValuesListsAndFactorsShowTheDigitsTheyNeed)
{
    struct Refused {
        double value, bound;
        const char* text;
    };
    const Refused refused[] = {
        {65.98, 66.0, "65.98"},
        {48.39, 2.2 * 22, "48.39"},              // against 48.400000000000006, printed 48.4                  // a gauge below 3 d0 = 66: not "65.9", not "66.0"
        {49.99, 50.0, "49.99"},
        {5.0 - 5.01, 0.0, "-0.01"},              // a beam's end 0.01 inside the face: not "-0.1"
        {48.4 - 81.80000000000001, 0.0, "-33.4"},  // a list's last distance
        {30.0, 27.1, "30.0"},
        {2.9000000000000004, 0.0, "2.9"},
        {27.1, 27.1, "27.1"},
    };
    for (const Refused& c : refused)
        EXPECT_EQ(formatRefused(c.value, c.bound), c.text) << c.value;
    EXPECT_EQ(formatListed(27.099999999999987), "27.1");
    EXPECT_EQ(formatListed(41.45), "41.45");
    EXPECT_EQ(formatListed(-0.0), "0");
    // V1Sd = alpha VSd: 1/150 x 150.0 = 1.0 kN, so alpha must not print as 0.01 (1.5 kN).
    EXPECT_EQ(formatFactor(1.0 / 150.0, 150.0, 1, 1), "0.0067");
    EXPECT_EQ(formatFactor(1.0, 100.0, 1, 1), "1.00");
    EXPECT_EQ(formatFactor(0.75, 120.0, 1, 1), "0.75");
    EXPECT_EQ(formatFactor(1.0 / 150.0), "0.0067");
    EXPECT_EQ(formatFactor(1.0), "1.00");
    EXPECT_EQ(formatFactor(0.75), "0.75");
}

TEST(Files, FindsNamesWithoutRegardToCaseAndReplacesVariants)
{
    TempDir d;
    writeFile(d.path / "Protocol.Out", "old");
    EXPECT_TRUE(fileExistsNoCase(d.str(), "PROTOCOL.OUT"));
    EXPECT_EQ(fs::path(findFileNoCase(d.str() + "\\", "protocol.out")).filename(), "Protocol.Out");
    const std::string fresh = pathForNewFile(d.str(), "PROTOCOL.OUT");
    EXPECT_FALSE(fs::exists(d.path / "Protocol.Out"));
    EXPECT_EQ(fs::path(fresh).filename(), "PROTOCOL.OUT");
    EXPECT_EQ(normalizeDir(" C:\\work\\dir\\ "), "C:/work/dir/");
    EXPECT_EQ(joinPath("a/b/", "c"), "a/b/c");
    EXPECT_EQ(joinPath("a\\b", "c"), "a/b/c");
    EXPECT_EQ(parentDir("/x/y/z.dat"), "/x/y");
}

TEST(Files, OneListingAScopeKeptCurrentByTheHelpers)
{
    TempDir d;
    writeFile(d.path / "Results1.out", "old");
    writeFile(d.path / "MN.OUT", "old");
    {
        const FolderListingScope scope;
        EXPECT_EQ(fs::path(findFileNoCase(d.str(), "RESULTS1.OUT")).filename(), "Results1.out");
        // Created behind the helpers' back after the listing: still found by its name.
        writeFile(d.path / "late.txt", "x");
        EXPECT_EQ(fs::path(findFileNoCase(d.str(), "late.txt")).filename(), "late.txt");
        // Another spelling goes, the exact name stays to be written over.
        EXPECT_EQ(fs::path(pathForNewFile(d.str(), "RESULTS1.OUT")).filename(), "RESULTS1.OUT");
        EXPECT_FALSE(fs::exists(d.path / "Results1.out"));
        EXPECT_EQ(fs::path(pathForNewFile(d.str(), "MN.OUT")).filename(), "MN.OUT");
        EXPECT_TRUE(fs::exists(d.path / "MN.OUT"));
        // What the helpers remove is gone from the listing as well.
        removeFileNoCase(d.str(), "mn.out");
        EXPECT_FALSE(fileExistsNoCase(d.str(), "MN.OUT"));
        // A name the helpers prepared is known to the listing.
        writeFile(d.path / "RESULTS1.OUT", "new");
        EXPECT_EQ(fs::path(findFileNoCase(d.str(), "results1.out")).filename(), "RESULTS1.OUT");
    }
    // Without a scope every look-up reads the folder.
    writeFile(d.path / "Other.Out", "x");
    EXPECT_EQ(fs::path(findFileNoCase(d.str(), "OTHER.OUT")).filename(), "Other.Out");
}

TEST(Files, RewriteReplacesTheWholeFileButNeverWritesThroughALink)
{
    TempDir d;
    const std::string p = (d.path / "CALCNOTE1.OUT").string();
    const std::string target = (d.path / "elsewhere.txt").string();
    writeFile(target, "keep me");
    for (bool scoped : {false, true}) {
        SCOPED_TRACE(scoped ? "in a scope" : "without a scope");
        std::optional<FolderListingScope> scope;
        if (scoped)
            scope.emplace();
        writeFile(p, std::string(100, 'x'));  // a longer earlier version
        EarlyOwnFile note;
        ASSERT_TRUE(note.open(pathForNewFile(d.str(), "CALCNOTE1.OUT")));
        ASSERT_TRUE(note.finish("new\n"));
        std::string got;
        ASSERT_TRUE(readFileBytes(p, got));
        EXPECT_EQ(got, "new\n");
        // A link of that name is neither written through nor replaced: the write is
        // refused, the link stays, and what it points to keeps its text.
        fs::remove(p);
        fs::create_symlink(target, p);
        errno = 0;
        EXPECT_FALSE(writeOwnFile(p, "mine"));
        EXPECT_EQ(errno, kLinkNotFollowed);
        EXPECT_TRUE(fs::is_symlink(p));
        ASSERT_TRUE(readFileBytes(target, got));
        EXPECT_EQ(got, "keep me");
        fs::remove(p);
    }
    EarlyOwnFile missing;
    EXPECT_FALSE(missing.open((d.path / "missing" / "x").string()));
    EXPECT_FALSE(missing.finish("x"));
}

TEST(Files, AScopeReadsAFileOnceUntilItsNameIsWritten)
{
    TempDir d;
    const std::string p = (d.path / "Input.dat").string();
    writeFile(p, "first");
    std::string got;
    {
        const FolderListingScope scope;
        EXPECT_NE(FolderListingScope::current(), 0u);
        ASSERT_TRUE(readFileBytes(p, got));
        writeFile(p, "changed behind the helpers' back");
        ASSERT_TRUE(readFileBytes(p, got));
        EXPECT_EQ(got, "first");
        // Written through the helpers: read as written.
        ASSERT_TRUE(writeOwnFile(p, "second"));
        ASSERT_TRUE(readFileBytes(p, got));
        EXPECT_EQ(got, "second");
        // A name prepared for another writer is read from the disk from then on.
        const std::string again = pathForNewFile(d.str(), "Input.dat");
        writeFile(again, "third");
        ASSERT_TRUE(readFileBytes(p, got));
        EXPECT_EQ(got, "third");
        writeFile(again, "fourth");
        ASSERT_TRUE(readFileBytes(p, got));
        EXPECT_EQ(got, "fourth");
        // A link to a file in a listed folder is found like the file.
        fs::create_symlink(p, d.path / "Link.dat");
        EXPECT_EQ(fs::path(findFileNoCase(d.str(), "link.DAT")).filename(), "link.DAT");
    }
    EXPECT_EQ(FolderListingScope::current(), 0u);
    ASSERT_TRUE(readFileBytes(p, got));
    EXPECT_EQ(got, "fourth");
    EXPECT_FALSE(readFileBytes(d.str(), got));  // a folder is not a file
    {
        const FolderListingScope scope;
        EXPECT_EQ(fs::path(findFileNoCase(d.str(), "link.DAT")).filename(), "Link.dat");
    }
}

// A file of a folder that the scope has listed comes whole at every size, at the edges
// of the pieces it is read in too.
TEST(Files, AListedFileIsReadWholeAtEverySize)
{
    TempDir d;
    const std::size_t sizes[] = {0, 1, 32767, 32768, 32769, 100000};
    for (std::size_t size : sizes) {
        std::string bytes(size, 'x');
        for (std::size_t k = 0; k < size; k += 997)
            bytes[k] = static_cast<char>('a' + k % 26);
        writeFile((d.path / ("f" + std::to_string(size))).string(), bytes);
    }
    fs::create_directory(d.path / "folder");
    const FolderListingScope scope;
    ASSERT_TRUE(fileExistsNoCase(d.str(), "F0"));  // the folder is listed
    for (std::size_t size : sizes) {
        const std::string p = (d.path / ("f" + std::to_string(size))).string();
        std::string expected, got = "left over";
        {
            std::ifstream in(p, std::ios::binary);
            expected.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_TRUE(readFileBytes(p, got)) << size;
        EXPECT_EQ(got, expected) << size;
    }
    std::string got;
    EXPECT_FALSE(readFileBytes((d.path / "folder").string(), got));
}

// A name that a scope's listing shows as a plain file, and that has become something
// else since: no reader takes it for a file. A FIFO (with or without a writer) is never
// waited on nor read, a link to a device never read; nor are they outside a scope.
TEST(Files, WhatIsSwappedInForAListedFileIsNotRead)
{
    using zubtest::Foreign;
    const struct {
        const char* what;
        Foreign kind;
        bool writer;  // a FIFO with a writer that has put bytes into it
        bool link;    // reached through a link put at the name
    } cases[] = {
        {"a FIFO", Foreign::Fifo, false, false},
        {"a FIFO with bytes waiting", Foreign::Fifo, true, false},
        {"a link to a FIFO", Foreign::Fifo, false, true},
        {"a device", Foreign::Device, false, false},
        {"a link to a device", Foreign::Device, false, true},
    };
    for (const auto& c : cases) {
        for (bool scoped : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (scoped ? ", listed as a file" : ""));
            TempDir d;
            const fs::path name = d.path / "protocol.out";
            writeFile(name, "the library's protocol\n");
            std::optional<FolderListingScope> scope;
            if (scoped) {
                scope.emplace();
                ASSERT_TRUE(fileExistsNoCase(d.str(), "PROTOCOL.OUT"));
            }
            fs::remove(name);
            const zubtest::ForeignEntry entry(c.kind, c.link ? d.path / "thing" : name, {});
            if (!entry.made())
                GTEST_SKIP() << "no " << zubtest::foreignName(c.kind) << " may be made here";
            if (c.link)
                fs::create_symlink(d.path / "thing", name);
            int writer = -1;
            if (c.writer) {
                writer = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                ASSERT_GE(writer, 0);
                ASSERT_EQ(::write(writer, "x\n", 2), 2);
            }
            std::string got = "left over";
            EXPECT_FALSE(readFileBytes(name.string(), got)) << "read as \"" << got << "\"";
            EXPECT_EQ(readRegularFile(name.string(), 1024, got), FileRead::NotAFile);
            EXPECT_TRUE(got.empty());
            if (writer >= 0)
                ::close(writer);
        }
    }
}

// A file a calculation wrote is read only as it wrote it: whatever stands at its name by
// then is refused at once, with the file's name and the reason, inside a listing's scope
// or without, and nothing of it is read; the file as written is read whole.
TEST(Files, ACallFileIsReadOnlyAsTheCalculationWroteIt)
{
    for (const unreadable::Case& c : unreadable::CallFileCases()) {
        for (bool scoped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (scoped ? ", listed as a file" : ""));
            TempDir d;
            const std::string path = (d.path / "RESULTS1.OUT").string();
            writeFile(path, "[Results]\nMjRd=123.3\n");
            std::optional<FolderListingScope> scope;
            if (scoped) {
                scope.emplace();
                ASSERT_TRUE(fileExistsNoCase(d.str(), "results1.out"));
            }
            std::string got;
            ASSERT_EQ(readCallFile(path, got), "");
            EXPECT_EQ(got, "[Results]\nMjRd=123.3\n");
            ASSERT_TRUE(c.make(path));
            std::string problem;
            got = "left over";
            ASSERT_TRUE(unreadable::ReadsAtOnce([&] { problem = readCallFile(path, got); }, path));
            EXPECT_NE(problem.find("'" + path + "'"), std::string::npos) << problem;
            EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
            EXPECT_NE(problem.find("Calculate the joint again."), std::string::npos) << problem;
            EXPECT_TRUE(got.empty());
        }
    }
    // A second name of the file (another's, perhaps) makes it none of the calculation's.
    TempDir d;
    const std::string path = (d.path / "calcnote1.out").string();
    writeFile(path, "note\n");
    ASSERT_EQ(::link(path.c_str(), (d.path / "kept").c_str()), 0);
    std::string got;
    EXPECT_NE(readCallFile(path, got).find("a hard link"), std::string::npos);
    EXPECT_TRUE(got.empty());
}

// A folder's listing kept from an earlier scope serves only while the folder is unchanged:
// a name made, renamed or removed after it, however soon, is seen by the next scope, on
// the memory file system (where listings are kept) and on the disk alike.
TEST(Files, AKeptListingNeverHidesAChangeOfTheFolder)
{
    for (const fs::path& root : diskAndMemoryRoots()) {
        SCOPED_TRACE(root.string());
        const fs::path dir = root / ("zubcommon-kept-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(dir / "Input.dat", "x");
        const auto found = [&](std::string_view name) {
            const FolderListingScope scope;
            return fs::path(findFileNoCase(dir.string(), name)).filename().string();
        };
        // Still for long enough that its listing is kept, then listed often enough that a
        // folder found changing before is asked again (and kept).
        const auto settle = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            for (int k = 0; k < 10; ++k)
                EXPECT_EQ(found("INPUT.DAT"), "Input.dat");
        };
        settle();
        EXPECT_EQ(found("input.dat"), "Input.dat");
        writeFile(dir / "results1.out", "old");  // made
        EXPECT_EQ(found("RESULTS1.OUT"), "results1.out");
        settle();
        fs::rename(dir / "results1.out", dir / "Results1.Out");  // renamed
        EXPECT_EQ(found("RESULTS1.OUT"), "Results1.Out");
        settle();
        fs::remove(dir / "Results1.Out");  // removed
        EXPECT_EQ(found("RESULTS1.OUT"), "RESULTS1.OUT");
        settle();
        // The folder replaced by another of its name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeFile(dir / "mn.out", "old");
        writeFile(dir / "input.DAT", "x");
        EXPECT_EQ(found("MN.OUT"), "mn.out");
        EXPECT_EQ(found("Input.dat"), "input.DAT");
        {
            const FolderListingScope scope;
            removeFileNoCase(dir.string(), "MN.OUT");
            EXPECT_FALSE(fs::exists(dir / "mn.out"));
        }
        fs::remove_all(dir);
    }
}

// A file that earlier calls wrote in place, in a folder whose listing is kept, is
// opened again without asking its name first; what came to stand there since (a hard
// link to someone's file put in its place), or a second name it got elsewhere, is still
// never written.
TEST(Files, AFileWrittenBeforeIsNeverWrittenThroughANameGivenSince)
{
    for (const fs::path& root : diskAndMemoryRoots()) {
        SCOPED_TRACE(root.string());
        const fs::path dir = root / ("zubcommon-own-" + std::to_string(::getpid()));
        const fs::path elsewhere = root / ("zubcommon-own-elsewhere-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::remove_all(elsewhere);
        fs::create_directories(dir);
        fs::create_directories(elsewhere);
        writeFile(dir / "RESULTS1.OUT", "first");
        // One call: the result written over in place; errno 0 when it was.
        const auto call = [&](std::string_view bytes) {
            const FolderListingScope scope;
            findFileNoCase(dir.string(), "RESULTS1.OUT");  // the folder listed, as a call does
            errno = 0;
            EarlyOwnFile results;
            return results.open((dir / "RESULTS1.OUT").string()) && results.finish(bytes) ? 0 : errno;
        };
        // Still for long enough that its listing is kept, and written often enough that the
        // file is known as written before.
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        for (int k = 0; k < 10; ++k)
            ASSERT_EQ(call("call " + std::to_string(k)), 0);
        std::string got;
        ASSERT_TRUE(readFileBytes((dir / "RESULTS1.OUT").string(), got));
        EXPECT_EQ(got, "call 9");

        // A second name given elsewhere: the folder of the result is unchanged.
        ASSERT_EQ(::link((dir / "RESULTS1.OUT").c_str(), (elsewhere / "copy").c_str()), 0);
        EXPECT_EQ(call("through the second name"), kOtherName);
        EXPECT_EQ(call("through the second name"), kOtherName);
        ASSERT_TRUE(readFileBytes((elsewhere / "copy").string(), got));
        EXPECT_EQ(got, "call 9");
        fs::remove(elsewhere / "copy");
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        for (int k = 0; k < 10; ++k)
            ASSERT_EQ(call("again " + std::to_string(k)), 0);

        // Someone's file put in its place as a hard link: never even opened for writing.
        fs::remove(dir / "RESULTS1.OUT");
        {
            const zubtest::ForeignEntry foreign(zubtest::Foreign::HardLink, dir / "RESULTS1.OUT", elsewhere / "someone");
            ASSERT_TRUE(foreign.made());
            EXPECT_EQ(call("into someone's file"), kOtherName);
            foreign.expectUnchanged();
        }
        fs::remove_all(dir);
        fs::remove_all(elsewhere);
    }
}

TEST(Files, AtomicWriteKeepsOldFileOnFailure)
{
    TempDir d;
    const std::string p = (d.path / "settings.ini").string();
    ASSERT_TRUE(writeUserFile(p, "one"));
    std::string got;
    ASSERT_TRUE(readFileBytes(p, got));
    EXPECT_EQ(got, "one");
    EXPECT_FALSE(writeUserFile((d.path / "missing" / "x.ini").string(), "two"));
    // the plain write replaces the whole file and reports a folder that is missing
    ASSERT_TRUE(writeOwnFile(p, "three\n"));
    ASSERT_TRUE(readFileBytes(p, got));
    EXPECT_EQ(got, "three\n");
    EXPECT_FALSE(writeOwnFile((d.path / "missing" / "x.dat").string(), "four"));
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

// A user's file that is a link (settings kept with the other dotfiles) is written
// through the link: the file it points to takes the text, beside itself, and the link
// stays a link; nothing is left in either folder.
TEST(Files, AtomicWriteThroughALinkKeepsTheLink)
{
    TempDir d;
    fs::create_directories(d.path / "dotfiles");
    fs::create_directories(d.path / "config");
    const fs::path target = d.path / "dotfiles" / "zub.ini";
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const struct {
        const char* what;
        fs::path link, pointsTo;
    } cases[] = {
        {"relative link", d.path / "dotfiles" / "link.ini", "zub.ini"},
        {"absolute link from another folder", d.path / "config" / "zub.ini", target},
        {"link to a link", d.path / "config" / "second.ini", d.path / "config" / "zub.ini"},
    };
    for (const auto& c : cases)
        fs::create_symlink(c.pointsTo, c.link);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeUserFile(c.link.string(), c.what));
        EXPECT_TRUE(fs::is_symlink(c.link));
        std::string got;
        ASSERT_TRUE(readFileBytes(target.string(), got));
        EXPECT_EQ(got, c.what);
        EXPECT_EQ(fs::status(target).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(d.path))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"config", "dotfiles", "link.ini", "second.ini", "zub.ini",
                                              "zub.ini"}));
}

namespace {

// `bytes` written as another writer (a PDF engine) writes a file: by its path.
bool filledByAnotherWriter(const std::string& path, const std::string& bytes)
{
    return writeUserFile(
        path,
        [&](const std::string& temporary) {
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
            const bool written = fd >= 0 && writeWhole(fd, bytes);
            if (fd >= 0)
                ::close(fd);
            return written;
        },
        ".pdf");
}

}  // namespace

// A file the user named that has other names as well (a hard link), or that is reached
// through a link, is written so by every writer of the user's files that each name shows
// the new content: a file of several names where it stands, keeping its inode and its
// names; nothing is left beside it.
TEST(Files, AUserFileOfSeveralNamesShowsTheNewContentUnderEveryName)
{
    struct Writer {
        const char* what;
        bool (*write)(const std::string& path, const std::string& bytes);
    };
    const Writer writers[] = {
        {"writeUserFile", [](const std::string& path, const std::string& bytes) {
             return writeUserFile(path, bytes);
         }},
        {"rewriteFile", [](const std::string& path, const std::string& bytes) {
             return filesinternal::rewriteFile(path, bytes, Links::WriteThrough);
         }},
        {"writeUserFile, filled by another writer", filledByAnotherWriter},
        {"putUserFileInPlace", [](const std::string& path, const std::string& bytes) {
             std::string temporary;
             const int fd = filesinternal::makeTemporaryBeside(followLinks(path), temporary, ".pdf");
             const bool written = fd >= 0 && writeWhole(fd, bytes);
             ::close(fd);
             return written && filesinternal::putUserFileInPlace(temporary, path);
         }},
    };
    enum class Named { HardLink, Link, LinkToAHardLink };
    for (const Writer& writer : writers) {
        for (const Named named : {Named::HardLink, Named::Link, Named::LinkToAHardLink}) {
            SCOPED_TRACE(std::string(writer.what) + (named == Named::HardLink ? ", a hard link"
                                                     : named == Named::Link   ? ", a link"
                                                                              : ", a link to a hard link"));
            TempDir d;
            fs::create_directories(d.path / "chosen");
            fs::create_directories(d.path / "elsewhere");
            const fs::path file = d.path / "elsewhere" / "mine.pdf";
            const fs::path second = d.path / "elsewhere" / "second name.pdf";
            const fs::path chosen = d.path / "chosen" / "print.pdf";
            writeFile(file, "the old content, longer than the new one\n");
            if (named != Named::Link) {
                ASSERT_EQ(::link(file.c_str(), second.c_str()), 0);
            }
            if (named == Named::HardLink) {
                ASSERT_EQ(::link(file.c_str(), chosen.c_str()), 0);
            } else {
                fs::create_symlink(named == Named::Link ? file : second, chosen);
            }
            struct stat before{};
            ASSERT_EQ(::stat(file.c_str(), &before), 0);

            ASSERT_TRUE(writer.write(chosen.string(), "new\n")) << std::strerror(errno);
            for (const fs::path& name : {file, second, chosen}) {
                if (named == Named::Link && name == second)
                    continue;
                std::string got;
                ASSERT_EQ(readRegularFile(name.string(), 1024, got), FileRead::Read) << name;
                EXPECT_EQ(got, "new\n") << name;
            }
            // A file of one name behind a link may be replaced whole, beside itself; one of
            // several names keeps its inode, or its other names would keep the old content.
            struct stat after{};
            ASSERT_EQ(::stat(file.c_str(), &after), 0);
            if (named != Named::Link) {
                EXPECT_EQ(after.st_ino, before.st_ino);
            }
            EXPECT_EQ(after.st_nlink, before.st_nlink);
            EXPECT_EQ(fs::is_symlink(chosen), named != Named::HardLink);
            std::size_t entries = 0;
            for (const auto& e : fs::recursive_directory_iterator(d.path))
                entries += e.is_directory() ? 0 : 1;
            EXPECT_EQ(entries, named == Named::Link ? 2u : 3u) << "something was left beside it";
        }
    }
}

// Written in place, a file of several names keeps its old content whole where the disk
// has no room for the new one (the room is reserved before a byte changes), and takes a
// shorter content on a full disk all the same.
TEST(Files, AUserFileOfSeveralNamesKeepsItsContentOnAFullDisk)
{
    TempDir d;
    const std::string folder = d.str();
    const std::optional<std::string> answer = zubtest::OnSmallDisk(folder, 64 * 1024, [&folder]() -> std::string {
        const std::string file = folder + "/mine.ini", second = folder + "/zub.ini";
        const std::string old(8192, 'o');
        if (!writeUserFile(file, old) || ::link(file.c_str(), second.c_str()) != 0)
            return "not set up";
        // The rest of the disk taken.
        const int filler = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
        std::string said;
        errno = 0;
        const bool longer = writeUserFile(second, std::string(32768, 'n'));
        said += longer ? "longer written;" : (diskFullError(errno) ? "longer refused: full;" : "longer refused;");
        for (const std::string& name : {file, second}) {
            std::string got;
            readFileBytes(name, got);
            said += got == old ? " old kept" : " changed";
        }
        said += writeUserFile(second, "short\n") ? "; shorter written" : "; shorter refused";
        std::string got;
        readFileBytes(file, got);
        said += got == "short\n" ? ", shown under both names" : ", not under the other name";
        return said;
    });
    if (!answer)
        GTEST_SKIP() << "no small disk may be made here";
    EXPECT_EQ(*answer, "longer refused: full; old kept old kept; shorter written, shown under both names");
}

namespace {

// Makes the writers' steps fail as `faults` says, by the step and how often it was taken
// before (0 for the first time), while it lives.
class StepFaults {
public:
    explicit StepFaults(std::function<int(filesinternal::Step, int)> fault)
    {
        filesinternal::stepFault = [this, fault = std::move(fault)](filesinternal::Step step) {
            return fault(step, taken_[static_cast<int>(step)]++);
        };
    }
    ~StepFaults() { filesinternal::stepFault = nullptr; }
    StepFaults(const StepFaults&) = delete;
    StepFaults& operator=(const StepFaults&) = delete;

private:
    int taken_[8] = {};
};

std::vector<std::string> entriesOf(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// `bytes` written into a file made beside `path`, then put in its place by `put`.
bool writtenBesideThenPut(const std::string& path, const std::string& bytes,
                          bool (*put)(const std::string& temporary, const std::string& path))
{
    std::string temporary;
    const int fd = filesinternal::makeTemporaryBeside(path, temporary);
    const bool written = fd >= 0 && writeWhole(fd, bytes);
    ::close(fd);
    if (!written)
        ::unlink(temporary.c_str());
    return written && put(temporary, path);
}

// The writers of whole files, each of the program's own file or of the user's, by the
// path they write.
struct WholeWriter {
    const char* what;
    bool (*write)(const std::string& path, const std::string& bytes);
};
const WholeWriter kWholeWriters[] = {
    {"writeOwnFile", [](const std::string& path, const std::string& bytes) { return writeOwnFile(path, bytes); }},
    {"rewriteFile of an own file", [](const std::string& path, const std::string& bytes) {
         return filesinternal::rewriteFile(path, bytes, Links::Refuse);
     }},
    {"rewriteFile of a user's file, flushed", [](const std::string& path, const std::string& bytes) {
         return filesinternal::rewriteFile(path, bytes, Links::WriteThrough, /*flush=*/true);
     }},
    {"writeUserFile", [](const std::string& path, const std::string& bytes) { return writeUserFile(path, bytes); }},
    {"writeOwnFile, durable", [](const std::string& path, const std::string& bytes) {
         return writeOwnFile(path, bytes, OwnFile::Durable);
     }},
    {"OwnFilesPut", [](const std::string& path, const std::string& bytes) {
         OwnFilesPut files;
         return files.write(path, bytes) && files.put();
     }},
    {"OwnFilesPut, filled by another writer", [](const std::string& path, const std::string& bytes) {
         OwnFilesPut files;
         return files.fill(path, [&](const std::string& temporary) { return writeOwnFile(temporary, bytes); }) &&
                files.put();
     }},
    {"putUserFileInPlace", [](const std::string& path, const std::string& bytes) {
         return writtenBesideThenPut(path, bytes, filesinternal::putUserFileInPlace);
     }},
    {"writeUserFile, filled by another writer", filledByAnotherWriter},
};

}  // namespace

// Every writer of a whole file, failing at each step where the system may refuse: the
// file that stood before keeps its bytes (a failure after it was put in place is none),
// and nothing of the writer is left beside it. A full disk shows at the reservation
// where the file system reserves room ahead, and at a write where it reserves none.
TEST(Files, EveryWriterKeepsWhatStoodBeforeWhereAStepFails)
{
    using filesinternal::Step;
    const struct {
        const char* what;
        int (*fault)(Step, int taken);
        int error;  // what the writer says when it fails
    } faults[] = {
        {"a full disk at the reservation",
         [](Step step, int) { return step == Step::Reserve ? ENOSPC : 0; }, ENOSPC},
        {"no room reserved ahead, a full disk at the first write",
         [](Step step, int) { return step == Step::Reserve ? EOPNOTSUPP : step == Step::Write ? ENOSPC : 0; }, ENOSPC},
        {"no room reserved ahead, a short write, then a full disk",
         [](Step step, int taken) {
             return step == Step::Reserve ? EOPNOTSUPP
                    : step == Step::Write ? (taken == 0 ? filesinternal::kShortWrite : ENOSPC)
                                          : 0;
         },
         ENOSPC},
        {"the flush refused", [](Step step, int) { return step == Step::Sync ? EIO : 0; }, EIO},
        {"the exchange refused", [](Step step, int) { return step == Step::Exchange ? EIO : 0; }, EIO},
    };
    const std::string old = "what stood before\n";
    const std::string longer(100000, 'n');
    for (const auto& f : faults) {
        for (const WholeWriter& writer : kWholeWriters) {
            for (bool scoped : {false, true}) {
                SCOPED_TRACE(std::string(f.what) + ", " + writer.what + (scoped ? ", in a scope" : ""));
                TempDir d;
                const std::string path = (d.path / "protocol.out").string();
                writeFile(path, old);
                std::optional<FolderListingScope> scope;
                if (scoped) {
                    scope.emplace();
                    ASSERT_TRUE(fileExistsNoCase(d.str(), "PROTOCOL.OUT"));
                }
                bool wrote = false;
                int error = 0;
                {
                    const StepFaults failing(f.fault);
                    errno = 0;
                    wrote = writer.write(path, longer);
                    error = errno;
                }
                std::ifstream in(path, std::ios::binary);
                const std::string got(std::istreambuf_iterator<char>(in), {});
                // A writer that writes in place may fail at the flush with the new bytes
                // there: the file is whole all the same, never cut.
                const bool whole = got == longer;
                if (!wrote) {
                    EXPECT_EQ(error, f.error);
                    EXPECT_TRUE(got == old || (whole && error == EIO && f.fault(Step::Sync, 0) != 0))
                        << "the file holds " << got.size() << " bytes";
                } else {
                    EXPECT_TRUE(whole) << "written, but the file holds " << got.size() << " bytes";
                }
                EXPECT_EQ(entriesOf(d.path), std::vector<std::string>{"protocol.out"});
            }
        }
    }
}

// A limit that lets the reservation pass and stops the write past it (a limit on the
// size of a file): the program's own file, cut short, is none; it goes rather than pass
// for a whole one.
TEST(Files, AnOwnFileCutShortIsNotLeftBehind)
{
    TempDir d;
    const std::string path = (d.path / "protocol.out").string();
    writeFile(path, "what stood before\n");
    bool wrote = true;
    int error = 0;
    {
        const zubtest::FileSizeLimit full(4096);
        wrote = writeOwnFile(path, std::string(100000, 'n'));
        error = errno;
    }
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(diskFullError(error)) << error;
    EXPECT_TRUE(entriesOf(d.path).empty());
}

// What has come to stand at the name since the writer looked (a FIFO, a link), met by
// the exchange that puts the new file in place: given back to its name even where the
// exchange back is refused, or never replaced where the file system cannot exchange and
// the writer renames instead. Nothing of the writer is left beside it.
TEST(Files, AnEntryPutAtTheNameMeanwhileIsNeverLost)
{
    using filesinternal::Step;
    using zubtest::Foreign;
    const struct {
        const char* what;
        int exchange, exchangeBack;
    } refusals[] = {
        {"exchanged, the exchange back refused", 0, EIO},
        {"no exchange on this file system", EINVAL, 0},
        {"no exchange across these layers", EXDEV, 0},
    };
    for (const auto& r : refusals) {
        for (const Foreign kind : {Foreign::Fifo, Foreign::Link}) {
            for (const WholeWriter& writer : kWholeWriters) {
                SCOPED_TRACE(std::string(r.what) + ", " + zubtest::foreignName(kind) + ", " + writer.what);
                TempDir d;
                const fs::path path = d.path / "protocol.out", outside = d.path / "elsewhere" / "mine.txt";
                fs::create_directories(outside.parent_path());
                writeFile(path, "what stood before\n");
                std::optional<zubtest::ForeignEntry> entry;
                bool wrote = false;
                {
                    const StepFaults failing([&](Step step, int) {
                        if (step == Step::Exchange) {
                            // Put there after the writer looked at the name.
                            fs::remove(path);
                            entry.emplace(kind, path, outside);
                            return r.exchange;
                        }
                        if (step == Step::Reserve)
                            return EOPNOTSUPP;  // written beside, then exchanged
                        return step == Step::ExchangeBack ? r.exchangeBack : 0;
                    });
                    wrote = writer.write(path.string(), "new\n");
                }
                if (!entry)
                    continue;  // this writer reaches no exchange
                EXPECT_FALSE(wrote);
                struct stat st{};
                ASSERT_EQ(::lstat(path.c_str(), &st), 0) << "the entry is gone from its name";
                EXPECT_EQ(kind == Foreign::Fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode), true);
                if (kind == Foreign::Link) {
                    std::ifstream in(outside, std::ios::binary);
                    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), zubtest::ForeignEntry::kOutsideText);
                }
                EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"elsewhere", "protocol.out"}));
            }
        }
    }
}

// Files put in place together (the kept results put back, the example project) stand
// or go together: a write of one that fails (a full disk at the second) leaves what
// stood at every name as it was; a name that cannot take its file when they are put (a
// link put there meanwhile, or anything at all where nothing is to be replaced) keeps
// what stands there, and the file put before it goes again. Nothing of the writer is
// left beside them, and what another writer filled and threw over goes too.
TEST(Files, FilesPutTogetherStandOrGoTogether)
{
    using filesinternal::Step;
    const auto text = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    {
        SCOPED_TRACE("the second write finds the disk full");
        TempDir d;
        writeFile(d.path / "RESULTS1.OUT", "calculated since\n");
        writeFile(d.path / "CALCNOTE1.OUT", "noted since\n");
        {
            OwnFilesPut kept;
            ASSERT_TRUE(kept.write((d.path / "RESULTS1.OUT").string(), "kept results\n"));
            const StepFaults full([](Step step, int) { return step == Step::Write ? ENOSPC : 0; });
            errno = 0;
            EXPECT_FALSE(kept.write((d.path / "CALCNOTE1.OUT").string(), "kept note\n"));
            EXPECT_EQ(errno, ENOSPC);
        }
        EXPECT_EQ(text(d.path / "RESULTS1.OUT"), "calculated since\n");
        EXPECT_EQ(text(d.path / "CALCNOTE1.OUT"), "noted since\n");
        EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"CALCNOTE1.OUT", "RESULTS1.OUT"}));
    }
    for (const Put mode : {Put::Replace, Put::NeverReplace}) {
        for (const bool link : {true, false}) {
            if (mode == Put::Replace && !link)
                continue;  // a file there is replaced, as it should be
            SCOPED_TRACE(std::string(mode == Put::Replace ? "replacing, " : "never replacing, ") +
                         (link ? "a link at the second name" : "another's file at the second name"));
            TempDir d;
            fs::create_directories(d.path / "elsewhere");
            writeFile(d.path / "elsewhere" / "mine.txt", "another's\n");
            const std::string first = (d.path / "Examples.zdf").string(), second = (d.path / "Examples.zpf").string();
            OwnFilesPut made(mode);
            ASSERT_TRUE(made.write(first, "table\n"));
            ASSERT_TRUE(made.fill(second, [](const std::string& temporary) {
                return writeOwnFile(temporary, "project\n", OwnFile::Durable);
            }, ".zpf"));
            // Put there after the files were made.
            if (link)
                fs::create_symlink(d.path / "elsewhere" / "mine.txt", second);
            else
                writeFile(second, "another's\n");
            errno = 0;
            EXPECT_FALSE(made.put());
            EXPECT_EQ(errno, mode == Put::NeverReplace ? EEXIST : kLinkNotFollowed);
            EXPECT_EQ(made.failedPath(), second);
            EXPECT_EQ(fs::is_symlink(second), link);
            EXPECT_EQ(text(link ? d.path / "elsewhere" / "mine.txt" : fs::path(second)), "another's\n");
            EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"Examples.zpf", "elsewhere"}));
        }
    }
    {
        SCOPED_TRACE("the other writer throws");
        TempDir d;
        {
            OwnFilesPut made;
            EXPECT_THROW(made.fill((d.path / "Examples.zdf").string(),
                                   [](const std::string& temporary) -> bool {
                                       writeFile(temporary, "half a table");
                                       throw std::runtime_error("the table could not be built");
                                   }),
                         std::runtime_error);
        }
        EXPECT_TRUE(entriesOf(d.path).empty());
    }
    {
        SCOPED_TRACE("all of them put");
        TempDir d;
        writeFile(d.path / "RESULTS1.OUT", "calculated since\n");
        OwnFilesPut kept;
        ASSERT_TRUE(kept.write((d.path / "RESULTS1.OUT").string(), "kept results\n"));
        ASSERT_TRUE(kept.write((d.path / "CALCNOTE1.OUT").string(), "kept note\n"));
        ASSERT_TRUE(kept.put());
        EXPECT_EQ(text(d.path / "RESULTS1.OUT"), "kept results\n");
        EXPECT_EQ(text(d.path / "CALCNOTE1.OUT"), "kept note\n");
        EXPECT_EQ(kept.identity((d.path / "CALCNOTE1.OUT").string()).inode,
                  FileIdentity::at((d.path / "CALCNOTE1.OUT").string()).inode);
        EXPECT_EQ(entriesOf(d.path), (std::vector<std::string>{"CALCNOTE1.OUT", "RESULTS1.OUT"}));
    }
}

// A target that is not a regular file is never replaced, directly or through a link:
// a device, a FIFO, a socket, a folder. Nothing is written, errno says why, the message
// made of it names the thing as what it is, and the thing stays what it was with nothing
// left beside it. The device is one made in the test's folder, so that a writer that
// replaced it would harm no device of the machine; where the system allows none to be
// made, its row is skipped, and said so.
TEST(Files, AtomicWriteNeverReplacesWhatIsNoRegularFile)
{
    using zubtest::Foreign;
    TempDir d;
    const zubtest::ForeignEntry device(Foreign::Device, d.path / "null", {});
    const zubtest::ForeignEntry fifo(Foreign::Fifo, d.path / "fifo", {});
    ASSERT_TRUE(fifo.made());
    const std::string socket = (d.path / "socket").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_directories(d.path / "folder");
    const struct {
        const char* what;
        std::string target;
        bool link;
    } cases[] = {
        {"link to a device", device.path().string(), true},  {"link to a FIFO", fifo.path().string(), true},
        {"FIFO", fifo.path().string(), false},               {"socket", socket, false},
        {"link to a folder", (d.path / "folder").string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.target == device.path().string() && !device.made())
            continue;  // said at the end
        const std::string path = c.link ? (d.path / "zub.ini").string() : c.target;
        if (c.link)
            fs::create_symlink(c.target, path);
        struct stat before{};
        ASSERT_EQ(::stat(c.target.c_str(), &before), 0);

        errno = 0;
        EXPECT_FALSE(writeUserFile(path, "[Program]\nProgramLanguage=UK\n"));
        const int error = errno;
        EXPECT_EQ(error, kNotARegularFile);
        // What the user reads of that failure: the thing named as what it is, not as a
        // file that could not be written.
        const std::string message = writeFailureMessage(path, error);
        EXPECT_NE(message.find("'" + path + "'"), std::string::npos) << message;
        EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
        EXPECT_EQ(message.find("could not be written"), std::string::npos) << message;

        struct stat after{};
        ASSERT_EQ(::stat(c.target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(fs::is_symlink(path), c.link);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(d.path))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        std::vector<std::string> expected{"fifo", "folder", "socket"};
        if (device.made())
            expected.insert(expected.begin() + 2, "null");
        if (c.link)
            expected.push_back("zub.ini");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected);
        if (c.link)
            fs::remove(path);
    }
    ::close(sock);
    if (device.made()) {
        device.expectUnchanged();
    }
    fifo.expectUnchanged();
    if (!device.made())
        GTEST_SKIP() << "the row of a link to a device was not run: no device node may be made here";
}

// The writers of the program's own files (a calculation's results, its note, the data
// file, the cache) meet at the name they write, or at another spelling of it, something
// that is not a regular file of theirs: a device node (made here, never one of the
// machine's), a FIFO, a link to a file elsewhere, a folder. Each refuses, with the reason
// the message gives, and leaves the thing exactly as it was: not removed, not replaced,
// not opened for writing, nothing written through it; nothing of the writer is left
// beside it. The same holds where a scope's listing still says the name is a regular
// file, checked before and replaced by a FIFO or a device since: what was opened is
// asked what it is before anything is written. A removal of the name's regular files
// removes another spelling's file and passes the thing by.
class WritersOfOwnFiles : public ::testing::TestWithParam<zubtest::Foreign> {};

TEST_P(WritersOfOwnFiles, LeaveWhatIsNoFileOfTheirs)
{
    using zubtest::Foreign;
    const Foreign kind = GetParam();
    struct Writer {
        const char* what;
        bool (*write)(const std::string& dir, const std::string& name);
    };
    bool (*const removal)(const std::string&, const std::string&) = [](const std::string& dir, const std::string& name) {
        removeFileNoCase(dir, name);
        return false;
    };
    const Writer writers[] = {
        {"EarlyOwnFile", [](const std::string& dir, const std::string& name) {
             EarlyOwnFile file;
             return file.open(joinPath(dir, name)) && file.finish("text\n");
         }},
        {"EarlyOwnFile to read back", [](const std::string& dir, const std::string& name) {
             EarlyOwnFile file;
             return file.open(joinPath(dir, name), EarlyOwnFile::Mode::ReadBack) && file.finish("text\n");
         }},
        {"EarlyOwnFile of lines", [](const std::string& dir, const std::string& name) {
             EarlyOwnFile file;
             return file.open(joinPath(dir, name), EarlyOwnFile::Mode::Lines) && file.append("text\n") && file.close();
         }},
        {"writeOwnFile of a prepared name", [](const std::string& dir, const std::string& name) {
             return writeOwnFile(pathForNewFile(dir, name), "text\n");
         }},
        {"writeOwnFile of another spelling", [](const std::string& dir, const std::string& name) {
             return writeOwnFile(pathForNewFile(dir, toUpperAscii(name)), "text\n");
         }},
        {"writeOwnFile, durable", [](const std::string& dir, const std::string& name) {
             return writeOwnFile(pathForNewFile(dir, name), "text\n", OwnFile::Durable);
         }},
        {"OwnFilesPut", [](const std::string& dir, const std::string& name) {
             OwnFilesPut files;
             return files.fill(joinPath(dir, name),
                               [](const std::string& temporary) { return writeOwnFile(temporary, "text\n"); }, ".svg") &&
                    files.put();
         }},
        {"removeFileNoCase", removal},
    };
    enum class Meets { Named, InAScope, ReplacedAfterItsCheck };
    for (const Meets meets : {Meets::Named, Meets::InAScope, Meets::ReplacedAfterItsCheck}) {
        // Only an entry that opens like a file can stand in for one after the check.
        if (meets == Meets::ReplacedAfterItsCheck && kind != Foreign::Fifo && kind != Foreign::Device)
            continue;
        for (const Writer& writer : writers) {
            SCOPED_TRACE(std::string(meets == Meets::Named      ? ""
                                     : meets == Meets::InAScope ? "in a scope, "
                                                                : "checked in a scope, then replaced: ") +
                         writer.what);
            const bool removes = writer.write == removal;
            TempDir d;
            const fs::path thing = d.path / "results1.out";
            const fs::path outside = d.path / "elsewhere" / "mine.txt";
            fs::create_directories(outside.parent_path());
            std::optional<FolderListingScope> scope;
            if (meets != Meets::Named)
                scope.emplace();
            if (meets == Meets::ReplacedAfterItsCheck) {
                // The scope lists the name as a regular file; it is replaced behind its back.
                writeFile(thing, "an earlier calculation's\n");
                ASSERT_TRUE(fileExistsNoCase(d.str(), "results1.out"));
                ASSERT_TRUE(fs::remove(thing));
            } else if (removes) {
                writeFile(d.path / "RESULTS1.OUT", "an earlier calculation's\n");
            }
            const zubtest::ForeignEntry entry(kind, thing, outside);
            if (!entry.made())
                GTEST_SKIP() << "no " << zubtest::foreignName(kind) << " may be made here";

            errno = 0;
            const bool wrote = writer.write(d.str(), "results1.out");
            const int error = errno;
            if (!removes) {
                EXPECT_FALSE(wrote);
                EXPECT_EQ(error, kind == Foreign::Link ? kLinkNotFollowed : kNotARegularFile);
            }
            entry.expectUnchanged(meets == Meets::ReplacedAfterItsCheck);
            std::vector<std::string> left;
            for (const auto& e : fs::directory_iterator(d.path))
                left.push_back(e.path().filename().string());
            std::sort(left.begin(), left.end());
            EXPECT_EQ(left, (std::vector<std::string>{"elsewhere", "results1.out"}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, WritersOfOwnFiles, ::testing::ValuesIn(zubtest::kForeignKinds),
                         [](const ::testing::TestParamInfo<zubtest::Foreign>& info) {
                             switch (info.param) {
                             case zubtest::Foreign::Device: return "Device";
                             case zubtest::Foreign::Fifo: return "Fifo";
                             case zubtest::Foreign::Link: return "Link";
                             case zubtest::Foreign::Folder: return "Folder";
                             case zubtest::Foreign::HardLink: return "HardLink";
                             }
                             return "";
                         });

// A file removed by its writer (a call's files when the call fails) is only the one it
// wrote: another put at its name since, or a link there, stays.
TEST(Files, AWriterRemovesOnlyTheFileItWrote)
{
    TempDir d;
    const std::string path = (d.path / "PROTOCOL.OUT").string();
    for (const EarlyOwnFile::Mode mode : {EarlyOwnFile::Mode::Whole, EarlyOwnFile::Mode::Lines}) {
        for (bool scoped : {false, true}) {
            SCOPED_TRACE(std::string(mode == EarlyOwnFile::Mode::Lines ? "lines" : "whole") +
                         (scoped ? ", in a scope" : ", without a scope"));
            std::optional<FolderListingScope> scope;
            if (scoped)
                scope.emplace();
            EarlyOwnFile file;
            ASSERT_TRUE(file.open(path, mode));
            ASSERT_TRUE(mode == EarlyOwnFile::Mode::Lines ? file.append("cut") && file.close() : file.finish("cut"));
            const FileIdentity mine = file.identity();
            EXPECT_EQ(mine.inode, FileIdentity::at(path).inode);
            // Another file at the name since, swapped in while it was written: it stays.
            ASSERT_EQ(::rename(path.c_str(), (d.path / "moved").c_str()), 0);
            writeFile(path, "another's");
            EXPECT_FALSE(file.removeMade());
            EXPECT_TRUE(fs::exists(path));
            EXPECT_FALSE(removeOwnFile(path, mine));
            // A link to the very file: it stays, and so does the file.
            fs::remove(path);
            fs::create_symlink(d.path / "moved", path);
            EXPECT_FALSE(file.removeMade());
            EXPECT_TRUE(fs::is_symlink(path));
            fs::remove(path);
            // The file it wrote, where it wrote it: it goes.
            ASSERT_EQ(::rename((d.path / "moved").c_str(), path.c_str()), 0);
            EXPECT_TRUE(file.removeMade());
            EXPECT_FALSE(fs::exists(path));
            EXPECT_FALSE(fileExistsNoCase(d.str(), "protocol.out"));
        }
    }
}

// A file of the program's own name that has another name as well (a hard link to a
// user's file elsewhere) is refused by every writer and remover of the program's own
// files, naming it: written in place it would change the user's file, removed it would
// lose a name the program never gave. Also where the name was looked at as a plain file
// of one name (a scope's listing) and became a FIFO, a device or a second name before
// the open: what was opened is asked again.
TEST(Files, AFileWithAnotherNameIsNeitherWrittenThroughNorRemoved)
{
    struct Writer {
        const char* what;
        bool (*write)(const std::string& dir);
        bool removes;
    };
    const Writer writers[] = {
        {"EarlyOwnFile", [](const std::string& dir) {
             EarlyOwnFile file;
             return file.open(joinPath(dir, "results1.out")) && file.finish("text\n");
         }, false},
        {"EarlyOwnFile to read back", [](const std::string& dir) {
             EarlyOwnFile file;
             return file.open(joinPath(dir, "results1.out"), EarlyOwnFile::Mode::ReadBack) && file.finish("text\n");
         }, false},
        {"EarlyOwnFile of lines", [](const std::string& dir) {
             EarlyOwnFile file;
             return file.open(joinPath(dir, "results1.out"), EarlyOwnFile::Mode::Lines) && file.append("text\n") &&
                    file.close();
         }, false},
        {"writeOwnFile of a prepared name", [](const std::string& dir) {
             return writeOwnFile(pathForNewFile(dir, "results1.out"), "text\n");
         }, false},
        {"writeOwnFile of another spelling", [](const std::string& dir) {
             return writeOwnFile(pathForNewFile(dir, "RESULTS1.OUT"), "text\n");
         }, false},
        {"writeOwnFile, durable", [](const std::string& dir) {
             return writeOwnFile(pathForNewFile(dir, "results1.out"), "text\n", OwnFile::Durable);
         }, false},
        {"writeOwnFile of the name as given", [](const std::string& dir) {
             return writeOwnFile(joinPath(dir, "results1.out"), "text\n");
         }, false},
        {"removeFileNoCase", [](const std::string& dir) {
             removeFileNoCase(dir, "RESULTS1.out");
             return false;
         }, true},
    };
    enum Change { None, ToHardLink, ToFifo, ToDevice };
    const struct {
        const char* what;
        Change change;  // after the scope listed a plain file of one name
    } cases[] = {{"a second name", None},
                 {"listed as a file, then a second name", ToHardLink},
                 {"listed as a file, then a FIFO", ToFifo},
                 {"listed as a file, then a device", ToDevice}};
    for (bool scoped : {false, true}) {
        for (const auto& c : cases) {
            if (c.change != None && !scoped)
                continue;
            for (const Writer& writer : writers) {
                SCOPED_TRACE(std::string(scoped ? "in a scope, " : "") + c.what + ", " + writer.what);
                TempDir d;
                const fs::path thing = d.path / "results1.out";
                const fs::path outside = d.path / "elsewhere" / "mine.txt";
                fs::create_directories(outside.parent_path());
                writeFile(outside, "mine");
                std::optional<FolderListingScope> scope;
                if (c.change == None) {
                    ASSERT_EQ(::link(outside.c_str(), thing.c_str()), 0);
                } else {
                    writeFile(thing, "the program's own");
                }
                if (scoped) {
                    scope.emplace();
                    ASSERT_TRUE(fileExistsNoCase(d.str(), "results1.out"));  // the folder is listed
                }
                int reader = -1;
                if (c.change != None)
                    fs::remove(thing);
                if (c.change == ToHardLink) {
                    ASSERT_EQ(::link(outside.c_str(), thing.c_str()), 0);
                } else if (c.change == ToFifo) {
                    ASSERT_EQ(::mkfifo(thing.c_str(), 0666), 0);
                    reader = ::open(thing.c_str(), O_RDONLY | O_NONBLOCK);
                } else if (c.change == ToDevice && ::mknod(thing.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                    std::cout << "[  SKIPPED ] no device node may be made here: " << c.what << "\n";
                    continue;
                }
                struct stat before{};
                ASSERT_EQ(::lstat(thing.c_str(), &before), 0);

                errno = 0;
                EXPECT_FALSE(writer.write(d.str()));
                if (!writer.removes) {
                    EXPECT_EQ(errno, S_ISREG(before.st_mode) ? kOtherName : kNotARegularFile);
                }
                int error = 0;
                EXPECT_EQ(entryNotAFile(d.str(), "RESULTS1.OUT", error), thing.string());
                EXPECT_EQ(error, S_ISREG(before.st_mode) ? kOtherName : kNotARegularFile);

                struct stat after{};
                ASSERT_EQ(::lstat(thing.c_str(), &after), 0) << "removed";
                EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
                EXPECT_EQ(after.st_mode, before.st_mode);
                std::string got;
                ASSERT_EQ(readRegularFile(outside.string(), 1024, got), FileRead::Read);
                EXPECT_EQ(got, "mine");
                if (reader >= 0) {
                    char byte = 0;
                    EXPECT_LE(::read(reader, &byte, 1), 0) << "the FIFO's reader got data";
                    ::close(reader);
                }
            }
        }
    }
}

// A file of mixed line ends edited as an editor edits it (the lines' texts, LF between
// them) and written back: only the lines edited differ from the file, every other line
// keeps its own end, a line added ends as most lines do, a last line without an end
// stays without one, and a byte order mark stays where it was.
TEST(TextLines, AnEditedFileKeepsTheEndOfEveryLine)
{
    const std::string file = "\xEF\xBB\xBF*A=1\r\n*B=2\n*C=3\r*D=4\r\n*E=5";
    const struct {
        const char* name;
        const char* edited;  // the editor's text
        const char* written;
    } cases[] = {
        {"nothing changed", "*A=1\n*B=2\n*C=3\n*D=4\n*E=5", "\xEF\xBB\xBF*A=1\r\n*B=2\n*C=3\r*D=4\r\n*E=5"},
        {"the CR line changed", "*A=1\n*B=2\n*C=33\n*D=4\n*E=5", "\xEF\xBB\xBF*A=1\r\n*B=2\n*C=33\r*D=4\r\n*E=5"},
        {"a line added", "*A=1\n*B=2\n*X=9\n*C=3\n*D=4\n*E=5",
         "\xEF\xBB\xBF*A=1\r\n*B=2\n*X=9\r\n*C=3\r*D=4\r\n*E=5"},
        {"a line removed", "*A=1\n*C=3\n*D=4\n*E=5", "\xEF\xBB\xBF*A=1\r\n*C=3\r*D=4\r\n*E=5"},
        {"the last line changed", "*A=1\n*B=2\n*C=3\n*D=4\n*E=6", "\xEF\xBB\xBF*A=1\r\n*B=2\n*C=3\r*D=4\r\n*E=6"},
        {"a line after the last", "*A=1\n*B=2\n*C=3\n*D=4\n*E=5\n*F=7",
         "\xEF\xBB\xBF*A=1\r\n*B=2\n*C=3\r*D=4\r\n*E=5\r\n*F=7"},
        {"the last line ended", "*A=1\n*B=2\n*C=3\n*D=4\n*E=5\n", "\xEF\xBB\xBF*A=1\r\n*B=2\n*C=3\r*D=4\r\n*E=5\r\n"},
        {"all gone", "", "\xEF\xBB\xBF"},
    };
    const TextLines read = textLinesOf(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(withEditedTexts(read, c.edited, "\r\n")), c.written);
    }
    EXPECT_EQ(bytesOf(read), file);
    // A file that had no line end takes the one given.
    EXPECT_EQ(bytesOf(withEditedTexts(textLinesOf("*A=1"), "*A=1\n*B=2", "\r\n")), "*A=1\r\n*B=2");
    EXPECT_EQ(bytesOf(withEditedTexts(TextLines{}, "*A=1\n", "\r\n")), "*A=1\r\n");
    // Shown as lines where one end is known: every end, a CR alone too.
    EXPECT_EQ(withLineEnds("a\rb\r\nc\nd", "\n"), "a\nb\nc\nd");
    EXPECT_EQ(withLineEnds("a\r\r\n", "\n"), "a\n\n");
}

// A move to a name the file system takes for the file's own (a case-only rename there)
// goes through a work name, each step only while nothing stands at its target: a second
// name of the same file (a hard link) is not replaced, and the file keeps its name.
TEST(Files, AMoveToItsOwnNameReplacesNothing)
{
    TempDir d;
    const std::string from = (d.path / "A.zpf").string(), to = (d.path / "a.zpf").string();
    writeFile(from, "mine");
    ASSERT_EQ(::link(from.c_str(), to.c_str()), 0);
    EXPECT_FALSE(renameToOwnName(from, to));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(fs::hard_link_count(from), 2u);
    fs::remove(to);
    EXPECT_TRUE(renameToOwnName(from, to));
    EXPECT_FALSE(fs::exists(from));
    std::ifstream in(to);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);
}

// The copy of a file written beside its target: whole, with the file's mode, nothing left
// where it cannot be (a FIFO is not read, a full disk leaves no work file); and a folder
// probed for a file of some size leaves nothing behind either.
TEST(Files, ACopyBesideAndAProbeLeaveNothingBehind)
{
    TempDir d;
    const std::string from = (d.path / "A.zdf").string(), to = (d.path / "B.zdf").string();
    writeFile(from, std::string(100000, 'x'));
    fs::permissions(from, fs::perms::owner_read | fs::perms::group_read);
    std::string work;
    FileIdentity made;
    bool sourceFailed = true;
    ASSERT_EQ(copyBeside(from, to, work, made, sourceFailed), 0);
    EXPECT_FALSE(sourceFailed);
    EXPECT_EQ(fs::file_size(work), 100000u);
    EXPECT_EQ(fs::status(work).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(renameNoReplace(work, to));
    fs::remove(to);

    const std::string fifo = (d.path / "F.zdf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(copyBeside(fifo, to, work, made, sourceFailed), kNotARegularFile);
    EXPECT_TRUE(sourceFailed);
    fs::remove(fifo);

    EXPECT_EQ(probeWrite(d.str(), 64 * 1024), 0);
    const fs::path small = d.path / "small";
    fs::create_directories(small);
    const auto said = zubtest::OnSmallDisk(small.string(), 16 * 1024, [&] {
        std::string w;
        FileIdentity m;
        bool failedToRead = true;
        const int probed = probeWrite(small.string(), 64 * 1024);
        const int copied = copyBeside(from, (small / "B.zdf").string(), w, m, failedToRead);
        return std::string(diskFullError(probed) ? "probe full" : "probe " + std::to_string(probed)) +
               (diskFullError(copied) && !failedToRead ? ", copy full" : ", copy " + std::to_string(copied)) +
               (fs::is_empty(small) ? ", empty" : ", left");
    });
    if (said) {
        EXPECT_EQ(*said, "probe full, copy full, empty");
    }
    fs::remove_all(small);
    fs::permissions(from, fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);
}

TEST(Ini, KeepsValuesVerbatimAndMatchesWithoutCase)
{
    IniFile ini;
    ini.parse("; Zub Interface2 (for simple joints)\r\n"
              "[Project]\r\n"
              "Caption = Hall 3, frame A = B ; #1 \r\n"
              "GammaM0=1,1\n"
              "; a comment\n"
              "[project]\n"
              "Client=Smith\n"
              "Caption=second\n");
    EXPECT_EQ(ini.header(), std::vector<std::string>{"; Zub Interface2 (for simple joints)"});
    EXPECT_EQ(ini.readString("PROJECT", "caption"), "Hall 3, frame A = B ; #1");
    EXPECT_DOUBLE_EQ(ini.readReal("Project", "GammaM0"), 1.1);
    EXPECT_EQ(ini.readString("Project", "Client"), "Smith");
    EXPECT_EQ(ini.readString("Project", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.sections().size(), 1u);
    EXPECT_EQ(ini.readTextKeepingTrailingBlanks("Project", "Caption"), "Hall 3, frame A = B ; #1 ");

    ini.setValue("New", "Key", "1.5");
    IniFile again;
    again.parse(ini.text());
    EXPECT_EQ(again.header(), ini.header());
    EXPECT_EQ(again.readString("new", "key"), "1.5");
    EXPECT_EQ(again.readString("Project", "Caption"), "Hall 3, frame A = B ; #1");
}

// Settings, project files and handed-over files are edited on machines of different
// habits: every text file splits its lines alike, CR LF, LF and a CR alone each ending
// one, in any mix, and an empty line stays a line.
TEST(Ini, EveryLineEndReadsAlike)
{
    const std::vector<std::string> texts = {"; header", "[Project]", "", "Title1=Hall 3 ",
                                            "DesignCode=2", "[CalcMod]", "GammaM0=1,1"};
    const struct {
        const char* name;
        const char* (*end)(std::size_t line);
    } cases[] = {
        {"LF", [](std::size_t) { return "\n"; }},
        {"CR LF", [](std::size_t) { return "\r\n"; }},
        {"CR", [](std::size_t) { return "\r"; }},
        {"LF, CR LF and CR in turn", [](std::size_t i) { return i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "\r"; }},
        {"CR and one CR LF", [](std::size_t i) { return i == 4 ? "\r\n" : "\r"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        for (std::size_t i = 0; i < texts.size(); ++i)
            bytes += texts[i] + c.end(i);
        EXPECT_EQ(splitLines(bytes), texts);
        IniFile ini;
        ini.parse(bytes);
        EXPECT_EQ(ini.header(), std::vector<std::string>{"; header"});
        EXPECT_EQ(ini.keys("Project"), (std::vector<std::string>{"Title1", "DesignCode"}));
        EXPECT_EQ(ini.readTextKeepingTrailingBlanks("Project", "Title1"), "Hall 3 ");
        EXPECT_EQ(ini.readInteger("Project", "DesignCode"), 2);
        EXPECT_DOUBLE_EQ(ini.readReal("CalcMod", "GammaM0"), 1.1);
        EXPECT_EQ(ini.text(), "; header\n[Project]\nTitle1=Hall 3\nDesignCode=2\n[CalcMod]\nGammaM0=1,1\n");
    }
    // A byte order mark stays the first line's, as it always was for these readers.
    EXPECT_EQ(splitLines("\xEF\xBB\xBF" "a\rb"), (std::vector<std::string>{"\xEF\xBB\xBF" "a", "b"}));
}

TEST(Ini, FirstKeyWinsAndEditsHoldInShortAndLongSections)
{
    // Sections and keys of a language file run into the hundreds: a long section is
    // found through an index, a short one by search; both must read alike.
    for (const int n : {3, 40}) {
        SCOPED_TRACE(n);
        std::string text;
        for (int s = 0; s < n; ++s) {
            text += "[S" + std::to_string(s) + "]\n";
            for (int k = 0; k < n; ++k)
                text += "K" + std::to_string(k) + "=v" + std::to_string(s) + "." + std::to_string(k) + "\n";
            text += "; note\nk1 = dup\n";
        }
        text += "[s0]\nExtra=1\nK0=second\n\xC4=upper\n";
        IniFile ini;
        ini.parse(text);
        const std::string last = std::to_string(n - 1);
        ASSERT_EQ(ini.sections().size(), static_cast<size_t>(n));
        EXPECT_EQ(ini.readString("s0", "k1"), "v0.1");
        EXPECT_EQ(ini.readString("S0", "k0"), "v0.0");
        EXPECT_EQ(ini.readString("s" + last, "k" + last), "v" + last + "." + last);
        EXPECT_EQ(ini.readString("S0", "EXTRA"), "1");
        EXPECT_FALSE(ini.hasKey("S0", "\xE4"));  // only ASCII letters match without case
        std::vector<std::string> keys = ini.keys("s0");
        ASSERT_EQ(keys.size(), static_cast<size_t>(n + 2));
        EXPECT_EQ(ini.keyCount("S0"), keys.size());
        EXPECT_EQ(ini.keyCount("s" + last), static_cast<size_t>(n));
        EXPECT_EQ(ini.keyCount("none"), 0u);
        EXPECT_EQ(keys[1], "K1");
        EXPECT_EQ(keys[static_cast<size_t>(n)], "Extra");

        ini.setValue("s0", "K1", "new");  // the first line of the key changes
        EXPECT_EQ(ini.readString("S0", "K1"), "new");
        EXPECT_NE(ini.text().find("K1=new\n"), std::string::npos);
        EXPECT_NE(ini.text().find("k1=dup\n"), std::string::npos);

        ini.eraseKey("S0", "k1");  // every line of the key goes, the others stay found
        EXPECT_FALSE(ini.hasKey("S0", "K1"));
        EXPECT_EQ(ini.readString("S0", "K" + last), "v0." + last);
        EXPECT_EQ(ini.readString("S0", "Extra"), "1");
        ini.setValue("S0", "k1", "again");
        EXPECT_EQ(ini.keys("S0").back(), "k1");

        ini.eraseSection("s1");
        EXPECT_FALSE(ini.hasSection("S1"));
        EXPECT_EQ(ini.readString("S" + last, "K0"), "v" + last + ".0");
        ini.setValue("s1", "A", "b");
        EXPECT_EQ(ini.sections().back(), "s1");
        IniFile again;
        again.parse(ini.text());
        EXPECT_EQ(again.text(), ini.text());
    }
}

// Values set over and over (the text they leave behind is dropped from time to time)
// read back as last set, and the lines around them stay as they were read.
TEST(Ini, ValuesSetAgainAndAgainReadBackAndKeepTheirNeighbours)
{
    IniFile ini;
    ini.parse("[T]\nkeep = text with blanks   \r\nx=1\n; note\n[U]\ny = 2\n");
    for (int i = 0; i < 3000; ++i) {
        ini.setValue("T", "x", std::string(static_cast<std::size_t>(i % 50), 'v') + std::to_string(i));
        ini.setValue("S" + std::to_string(i % 7), "k", {"a", std::to_string(i), "b"});
        if (i % 500 == 0)
            ini.eraseSection("S3");
    }
    // A value set from the file's own text.
    ini.setValue("T", "copy", *ini.find("T", "keep"));
    ini.setValue("U", "y", {*ini.find("u", "Y"), "+", *ini.find("U", "y")});
    EXPECT_EQ(ini.readTextKeepingTrailingBlanks("t", "KEEP"), "text with blanks   ");
    EXPECT_EQ(ini.readString("T", "x"), std::string(2999 % 50, 'v') + "2999");
    EXPECT_EQ(ini.readString("S6", "k"), "a2995b");
    EXPECT_EQ(ini.readString("T", "copy"), "text with blanks");
    EXPECT_EQ(ini.readString("U", "y"), "2+2");
    EXPECT_EQ(ini.keys("T"), (std::vector<std::string>{"keep", "x", "copy"}));
    IniFile again;
    again.parse(ini.text());
    EXPECT_EQ(again.text(), ini.text());
    EXPECT_NE(ini.text().find("; note\n"), std::string::npos);
}

TEST(RtfText, EscapesWhatRtfOrTheMarkupWouldReadAsCommands)
{
    EXPECT_EQ(zub::markupEscaped("Hall {B}\\C #t 1 & 2*3\r\n"),
              "Hall \\'7bB\\'7d\\'5cC \\'23t 1 \\'26 2\\'2a3  ");
    EXPECT_EQ(zub::markupEscaped(""), "");
    EXPECT_EQ(zub::markupEscaped("\xC4rger"), "\xC4rger");  // Windows-1252 bytes stay
}

// A text another program stored in UTF-8 reads as the Windows-1252 bytes of its
// characters; text that is not UTF-8, plain ASCII or holds a character that code page
// lacks stays as it is.
TEST(CodePage, Utf8TextsTakenIntoWindows1252WhereEveryCharacterFits)
{
    const struct {
        std::string utf8;
        std::optional<std::string> win;
    } cases[] = {
        {"St\xC3\xBCtze \xC3\x84" "1", std::string("St\xFCtze \xC4" "1")},
        {"\xE2\x82\xAC 5 \xE2\x80\x93 \xC5\x93", std::string("\x80 5 \x96 \x9C")},  // euro, dash, oe
        {"K1", std::nullopt},                        // ASCII: nothing to take
        {"St\xFCtze", std::nullopt},                  // Windows-1252 already
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", std::nullopt},  // L with stroke has no byte there
        {"\xC0\xAF", std::nullopt},                  // an overlong "/"
        {"\xED\xA0\x80", std::nullopt},              // a surrogate
        {"ab\xC3", std::nullopt},                    // cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(zub::Utf8AsWin1252(c.utf8), c.win);
        if (c.win) {
            EXPECT_EQ(zub::Win1252AsUtf8(*c.win), c.utf8);
        }
    }
}

// The simple library writes "1text", the moment library " 1   text"; both read as the
// messages of their level, and a folder without a protocol has none.
TEST(Protocol, MessagesOfALevelFromEitherLibrarysLines)
{
    const std::string simple = "3Data file read.\n1 The plate is too thin.\n2Bolt near the edge.\n";
    const std::string moment = " 3   Data file read.\r\n 1   section cannot be computed, h = 0\r\n";
    EXPECT_EQ(protocolMessages(simple, 1), std::vector<std::string>{" The plate is too thin."});
    EXPECT_EQ(protocolMessages(simple, 2), std::vector<std::string>{"Bolt near the edge."});
    EXPECT_EQ(protocolMessages(moment, 1), std::vector<std::string>{"   section cannot be computed, h = 0"});

    TempDir dir;
    EXPECT_FALSE(protocolMessagesIn(dir.str(), 1));
    writeFile(dir.path / "PROTOCOL.OUT", moment);
    EXPECT_EQ(protocolMessagesIn(dir.str(), 3), std::vector<std::string>{"   Data file read."});
}

// Calculation note written through the library's exported entry, loaded at run time
// from the program directory as the main program loads it: the example joints for
// each moment sign, once with the delivered English texts and once with a language
// file whose text n reads "T<n>".
#include "notetestkit.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

/// The output texts that the note head, the echo of the input, the chapter frame and
/// the bibliography print.
const std::set<int> kOwnTexts = {
    1,   3,   4,   5,   6,   7,   10,  16,  33,  34,  39,  40,  41,  42,  43,  45,  46,  47,
    48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  60,  61,  62,  63,  64,  65,  68,
    69,  79,  81,  82,  83,  88,  89,  90,  91,  92,  93,  94,  95,  96,  99,  100, 101, 103,
    104, 105, 106, 108, 110, 114, 115, 116, 117, 118, 119, 120, 121, 122, 130, 131, 132, 135,
    136, 137, 138, 139, 148, 149, 150, 154, 155, 156, 158, 159, 160, 161, 162, 163, 164, 165,
    166, 167, 168, 169, 170, 171, 172, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184,
    185, 186, 187, 188, 192, 195, 197, 198, 200, 201, 203, 209, 210, 211, 212, 213, 358, 359,
    478, 479, 480, 481, 482, 483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495,
    496, 497, 498, 499, 500, 501, 502, 503, 504, 525, 526, 527, 530, 531, 532, 660, 661, 662,
    663, 664, 665, 666, 667, 668, 680, 681, 682};

class MomentLibrary {
public:
    MomentLibrary()
    {
        handle_ = dlopen((std::string(ZUB_PROGRAM_DIR) + "/libmoment.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_)
            calc_ = reinterpret_cast<JointFn>(dlsym(handle_, "CalcMomentJoint"));
    }
    ~MomentLibrary()
    {
        if (handle_)
            dlclose(handle_);
    }
    bool loaded() const { return calc_ != nullptr; }
    int calc(const std::string& path) const { return calc_(path.data(), static_cast<std::int32_t>(path.size())); }

private:
    void* handle_ = nullptr;
    JointFn calc_ = nullptr;
};

/// Whether a call stopped because the negative-moment pass found no mirrored data
/// ("negM.DAT"): until the library writes that file, a call for moment sign 2 or 3
/// ends after the head of the note.
bool mirroredDataMissing(const std::string& protocol)
{
    return zub::toUpperAscii(protocol).find("NEGM.DAT") != std::string::npos;
}

std::vector<fs::path> exampleJoints()
{
    std::vector<fs::path> files;
    const fs::path dir = fs::path(ZUB_SOURCE_DIR) / "data/examples/moment";
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (zub::equalsNoCase(e.path().extension().string(), ".dat"))
                files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// The example's data file with its folders and moment sign replaced.
std::string prepared(const fs::path& example, const std::string& appdir, const std::string& workdir,
                     int momentSign)
{
    std::string bytes;
    zub::readFileBytes(example.string(), bytes);
    std::string out;
    for (const auto& line : zub::splitLines(bytes)) {
        const std::string up = zub::toUpperAscii(line);
        if (up.starts_with("*APPDIR="))
            out += "*APPDIR=" + appdir + "/\n";
        else if (up.starts_with("*WORKDIR="))
            out += "*WORKDIR=" + workdir + "/\n";
        else if (up.starts_with("*MOMENTSIGN="))
            out += "*MOMENTSIGN=" + std::to_string(momentSign) + "\n";
        else
            out += line + "\n";
    }
    return out;
}

/// The value of a star key of the example's data file, upper case, blanks trimmed.
std::string starKey(const fs::path& example, const std::string& key)
{
    std::string bytes;
    zub::readFileBytes(example.string(), bytes);
    for (const auto& line : zub::splitLines(bytes)) {
        const std::string up = zub::toUpperAscii(line);
        if (up.starts_with(key))
            return std::string(zub::trim(up.substr(key.size())));
    }
    return {};
}

struct TempDir {
    fs::path path;
    explicit TempDir(const std::string& tag)
    {
        path = fs::temp_directory_path() / ("zub-note-entry-" + std::to_string(::getpid()) + "-" + tag);
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

/// A program directory whose output texts read "T<n>", with the delivered program texts.
void writeNumberedLanguage(const fs::path& appdir)
{
    std::string olf = "[Output]\n";
    for (int n = 1; n <= 1000; ++n)
        olf += std::to_string(n) + "=T" + std::to_string(n) + "\n";
    zub::writeUserFile((appdir / "UK.OLF").string(), olf);
    fs::copy_file(zub::findFileNoCase(ZUB_PROGRAM_DIR, "UK.PLF"), appdir / "UK.PLF",
                  fs::copy_options::overwrite_existing);
}

std::vector<std::string> noteLines(const fs::path& workdir)
{
    std::string bytes;
    if (!zub::readFileBytes(zub::findFileNoCase(workdir.string(), "CALCNOTE1.OUT"), bytes))
        return {};
    return zub::splitLines(bytes);
}

std::string protocolText(const fs::path& workdir)
{
    std::string bytes;
    zub::readFileBytes(zub::findFileNoCase(workdir.string(), "PROTOCOL.OUT"), bytes);
    return bytes;
}

}  // namespace

TEST(NoteThroughEntry, ExampleJointsPrintTheirOwnTexts)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const auto examples = exampleJoints();
    ASSERT_FALSE(examples.empty());
    for (const auto& example : examples)
        for (int sign : {1, 2, 3}) {
            const std::string what = example.filename().string() + " sign " + std::to_string(sign);
            TempDir work("uk");
            const std::string data = (work.path / "Input.dat").string();
            zub::writeUserFile(data, prepared(example, ZUB_PROGRAM_DIR, work.path.string(), sign));
            const int result = lib.calc(data);
            const bool simplified = starKey(example, "*MODEL=") == "SIM";  // no note to finish
            if (!simplified && (sign == 1 || !mirroredDataMissing(protocolText(work.path)))) {
                EXPECT_EQ(result, 1) << what << "\n" << protocolText(work.path);
            }
            const auto lines = noteLines(work.path);
            ASSERT_FALSE(lines.empty()) << what;
            for (const auto& l : lines)
                for (int n : kOwnTexts) {
                    const std::string missing = "Error in UK.OLF n\xb0" + zub::formatIntField(n, 3);
                    EXPECT_EQ(l.find(missing), std::string::npos) << what << ": " << l;
                }
        }
}

TEST(NoteThroughEntry, ChaptersInOrderForEachMomentSign)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    TempDir app("app");
    writeNumberedLanguage(app.path);
    for (const auto& example : exampleJoints())
        for (int sign : {1, 2, 3}) {
            const std::string what = example.filename().string() + " sign " + std::to_string(sign);
            TempDir work("numbered");
            const std::string data = (work.path / "Input.dat").string();
            zub::writeUserFile(data, prepared(example, app.path.string(), work.path.string(), sign));
            const int result = lib.calc(data);
            const auto lines = noteLines(work.path);
            const std::string model = starKey(example, "*MODEL=");
            if (model == "SIM") {
                // The simplified model has no note: its notice alone, and the call fails.
                EXPECT_EQ(result, 0) << what;
                EXPECT_EQ(lines, std::vector<std::string>{"1T10"}) << what;
                continue;
            }
            ASSERT_GT(lines.size(), 20u) << what;
            EXPECT_EQ(lines.front(), "1#h0 #c #blue #b1 T3") << what;
            EXPECT_EQ(lines[1], model == "DIN" ? "1#h0 #c #blue #b1 T494" : "1#h0 #c #blue #b1 T4") << what;
            if (sign != 1 && result == 0 && mirroredDataMissing(protocolText(work.path)))
                continue;  // the note ends where the call stopped
            ASSERT_EQ(result, 1) << what << "\n" << protocolText(work.path);

            // The chapter headings in order: input data, the results of each pass, the
            // bibliography last.
            const std::set<std::string> ownChapters = {"T478", "T33", "T34", "T530"};
            std::vector<std::string> chapters;
            for (const auto& l : lines) {
                if (l.rfind(" 9*******", 0) == 0)
                    continue;
                ASSERT_TRUE(l[0] >= '1' && l[0] <= '4') << what << ": " << l;
                EXPECT_NE(l.back(), ' ') << what << ": [" << l << "]";
                EXPECT_EQ(l.find('$'), std::string::npos) << what << ": " << l;
                // Chapters of the head, the passes and the bibliography (the interaction
                // chapter has titles of its own).
                if (l.compare(1, 4, "#h1 ") == 0 && ownChapters.count(l.substr(5)) != 0)
                    chapters.push_back(l.substr(5));
            }
            std::vector<std::string> expected = {"T478"};
            if (sign != 2)
                expected.push_back("T33");
            if (sign != 1)
                expected.push_back("T34");
            expected.push_back("T530");
            EXPECT_EQ(chapters, expected) << what;
        }
}

/// The values of the example's value lines by record number.
std::map<int, double> exampleRecords(const fs::path& example)
{
    std::map<int, double> records;
    std::string bytes;
    zub::readFileBytes(example.string(), bytes);
    for (const auto& line : zub::splitLines(bytes)) {
        if (line.empty() || line[0] == '*' || line.size() < 14)
            continue;
        const auto n = zub::parseInteger(zub::trim(line.substr(0, 4)));
        const auto v = zub::parseReal(zub::trim(line.substr(5, 9)));
        if (n && v)
            records[static_cast<int>(*n)] = *v;
    }
    return records;
}

TEST(NoteThroughEntry, ExampleJointsEchoTheirData)
{
    using zub::moment::test::ParsedLine;
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    TempDir app("echo-app");
    writeNumberedLanguage(app.path);
    for (const auto& example : exampleJoints()) {
        if (starKey(example, "*MODEL=") == "SIM")
            continue;
        const std::string what = example.filename().string();
        const auto r = exampleRecords(example);
        auto rec = [&](int n) { return r.count(n) ? r.at(n) : 0.0; };
        TempDir work("echo");
        const std::string data = (work.path / "Input.dat").string();
        zub::writeUserFile(data, prepared(example, app.path.string(), work.path.string(), 1));
        lib.calc(data);
        const auto lines =
            zub::moment::test::readNote(zub::findFileNoCase(work.path.string(), "CALCNOTE1.OUT"));
        zub::moment::test::expectLineRules(lines);
        auto at = [&](const std::string& start) {
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].raw == start || lines[i].raw.rfind(start + " ", 0) == 0)
                    return i;
            return lines.size();
        };
        // Materials: the beam's web first, yield and ultimate strength as read.
        const size_t materials = at("3#h2 T5");
        ASSERT_LT(materials + 5, lines.size()) << what;
        const std::string webRow = lines[materials + 5].raw;
        EXPECT_EQ(lines[materials + 5].texts, std::vector<int>{60}) << what;
        EXPECT_NE(webRow.find(" " + zub::formatFixed(rec(30), 2)), std::string::npos) << webRow;
        EXPECT_NE(webRow.find(" " + zub::formatFixed(rec(31), 2)), std::string::npos) << webRow;
        // Beam block: the dimensions of the data file, in their order.
        const size_t beam = at("3#h3 T40");
        ASSERT_LT(beam + 2, lines.size()) << what;
        const int rolled = rec(3) == 1.0;
        const std::vector<std::pair<int, double>> expected =
            rolled ? std::vector<std::pair<int, double>>{{90, rec(20)}, {91, rec(21)}, {92, rec(22)},
                                                         {93, rec(23)}, {94, rec(24)}}
                   : std::vector<std::pair<int, double>>{{90, rec(20)}};
        for (size_t k = 0; k < expected.size(); ++k) {
            const ParsedLine& l = lines[beam + 2 + k];
            EXPECT_EQ(l.texts, std::vector<int>{expected[k].first}) << l.raw;
            EXPECT_EQ(l.value, expected[k].second) << l.raw;
            EXPECT_EQ(l.unit, "mm") << l.raw;
        }
    }
}

TEST(NoteThroughEntry, NamesPrintAsTypedOnceTheNoteIsRichText)
{
    // The note becomes RTF: a backslash or a brace of a name must come out escaped.
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const fs::path example = fs::path(ZUB_SOURCE_DIR) / "data/examples/moment/extended_endplate_ec3.dat";
    TempDir work("names");
    std::string text;
    for (const auto& line : zub::splitLines(prepared(example, ZUB_PROGRAM_DIR, work.path.string(), 1))) {
        const std::string up = zub::toUpperAscii(line);
        if (up.starts_with("*PROJECT1="))
            text += "*PROJECT1=Hall {B}\\C\n";
        else if (up.starts_with("*JOINT="))
            text += "*JOINT=J{1}\n";
        else
            text += line + "\n";
    }
    const std::string data = (work.path / "Input.dat").string();
    zub::writeUserFile(data, text);
    ASSERT_EQ(lib.calc(data), 1) << protocolText(work.path);
    std::string note;
    zub::readFileBytes(zub::findFileNoCase(work.path.string(), "CALCNOTE1.OUT"), note);
    for (const char* escaped : {"Hall \\'7bB\\'7d\\'5cC", "J\\'7b1\\'7d"})
        EXPECT_NE(note.find(escaped), std::string::npos) << escaped;
}

TEST(NoteThroughEntry, NoteThatCannotBeCreatedFailsTheCall)
{
    MomentLibrary lib;
    ASSERT_TRUE(lib.loaded());
    const auto examples = exampleJoints();
    ASSERT_FALSE(examples.empty());
    TempDir work("blocked");
    fs::create_directories(work.path / "CALCNOTE1.OUT");
    const std::string data = (work.path / "Input.dat").string();
    zub::writeUserFile(data, prepared(examples.front(), ZUB_PROGRAM_DIR, work.path.string(), 3));
    EXPECT_EQ(lib.calc(data), 0);
    EXPECT_TRUE(fs::is_empty(work.path / "CALCNOTE1.OUT"));
    const std::string protocol = protocolText(work.path);
    bool reported = false;
    for (const auto& line : zub::splitLines(protocol))
        reported = reported || line.starts_with("1The calculation note CALCNOTE1.OUT cannot be created");
    EXPECT_TRUE(reported) << protocol;
}

TEST(NoteThroughEntry, DeliveredTextsFitTheirFields)
{
    // Labels that stand before a dot leader must leave room for it; name labels fill a
    // field of 25 characters.
    std::string bytes;
    ASSERT_TRUE(zub::readFileBytes(zub::findFileNoCase(ZUB_PROGRAM_DIR, "UK.OLF"), bytes));
    std::vector<std::string> texts(1001);
    bool inOutput = false;
    for (const auto& line : zub::splitLines(bytes)) {
        if (!line.empty() && line[0] == '[') {
            inOutput = line == "[Output]";
            continue;
        }
        const size_t eq = line.find('=');
        if (!inOutput || eq == std::string::npos)
            continue;
        if (const auto n = zub::parseInteger(line.substr(0, eq)); n && *n >= 1 && *n <= 1000)
            texts[static_cast<size_t>(*n)] = line.substr(eq + 1);
    }
    struct Field { int first, last, width; };
    const Field fields[] = {
        {480, 486, 28}, {490, 490, 28}, {525, 525, 28},  // labels, colon at column 30
        {39, 43, 25}, {52, 53, 25},                       // names and labels of 25 characters
        {661, 664, 60},                                   // labels, colon at column 62
        // The echo of the input: materials labels (colon at column 23), the heads of
        // the strength columns, value labels (colon at column 62), the second parts of
        // split labels (colon at column 59), force labels and member-end labels.
        {60, 65, 21}, {47, 48, 21}, {68, 69, 21}, {16, 16, 21}, {56, 57, 21}, {82, 83, 21},
        {88, 88, 20}, {89, 89, 25},
        {90, 96, 60}, {101, 101, 60}, {103, 106, 60}, {118, 118, 60}, {121, 122, 40},
        {130, 132, 60}, {135, 136, 60}, {139, 139, 50}, {154, 156, 60}, {159, 163, 60}, {174, 174, 60},
        {177, 178, 60}, {181, 188, 60}, {192, 192, 60}, {198, 198, 60}, {200, 201, 60},
        {203, 203, 60}, {209, 213, 60},
        {79, 79, 57}, {100, 100, 57}, {110, 110, 57}, {115, 115, 57}, {117, 117, 57},
        {120, 120, 57}, {138, 138, 57}, {149, 149, 57}, {172, 172, 57}, {176, 176, 57},
        {180, 180, 57},
        {502, 504, 60}, {498, 501, 40},
    };
    for (const auto& f : fields)
        for (int n = f.first; n <= f.last; ++n) {
            EXPECT_FALSE(texts[static_cast<size_t>(n)].empty() && n != 1) << "text " << n;
            EXPECT_LE(texts[static_cast<size_t>(n)].size(), static_cast<size_t>(f.width)) << "text " << n;
        }
}

// Every delivered moment example calculated by the moment library, loaded at run time
// from the program directory as the program loads it, with German as the screen
// language: no line the library writes shows its missing-text default (which names the
// screen-language file), the protocol is German, and every curve-text number of the
// results files is a German curve text.
#include "data/tests/programfiles.h"
#include "moment/tests/momentfiles.h"

#include "common/ini.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>

namespace zub::data::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);
using moment::test::ScratchDir;

// The example with this machine's folders and the screen language `code`.
std::string inLanguage(const std::string& bytes, const std::string& code, const ScratchDir& work)
{
    std::string out;
    const auto lines = splitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string up = toUpperAscii(lines[i]);
        if (up.starts_with("*SCREENLANGUAGE=") || up.starts_with("*APPDIR=")
            || up.starts_with("*WORKDIR="))
            continue;
        out += lines[i] + "\n";
        if (i == 0)
            out += "*SCREENLANGUAGE=" + code + "\n*APPDIR=" + programDir() + "/\n*WORKDIR="
                   + work.dir() + "\n";
    }
    return out;
}

// The curve-text numbers of a results file: the class records 'A', 'B', 'D' (tag, two
// blanks, three columns), the rotation-capacity record 'C' (tag, three blanks, three
// columns) and the "$" keys of the comparisons; 0 is no text.
std::vector<int> curveTextNumbers(const std::string& bytes)
{
    std::vector<int> numbers;
    auto add = [&](std::string_view digits) {
        const auto n = parseInteger(trim(digits));
        if (n && *n != 0)
            numbers.push_back(static_cast<int>(*n));
    };
    for (const auto& line : splitLines(bytes)) {
        if (line.empty())
            continue;
        const std::size_t at = line[0] == 'C' ? 4 : 3;
        if (std::string_view("ABCD").find(line[0]) != std::string_view::npos && line.size() >= at + 3)
            add(std::string_view(line).substr(at, 3));
        for (auto key = line.find('$'); key != std::string::npos; key = line.find('$', key + 1)) {
            auto end = key + 1;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
                ++end;
            add(std::string_view(line).substr(key + 1, end - key - 1));
        }
    }
    return numbers;
}

std::vector<std::string> momentExamples() { return programFiles("examples/moment", ".DAT"); }

class ExampleInGerman : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite()
    {
        handle = dlopen((programDir() + "/libmoment.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle)
            joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
    }
    static void TearDownTestSuite()
    {
        if (handle)
            dlclose(handle);
        handle = nullptr;
        joint = nullptr;
    }
    static inline void* handle = nullptr;
    static inline JointFn joint = nullptr;
};

TEST(ExamplesInGerman, MomentExamplesAreDelivered)
{
    EXPECT_FALSE(momentExamples().empty());
}

TEST_P(ExampleInGerman, ShowsNoMissingText)
{
    ASSERT_NE(joint, nullptr) << "libmoment.so or its entry point not found in " << programDir();
    std::string bytes;
    ASSERT_TRUE(readFileBytes(joinPath(joinPath(programDir(), "examples/moment"), GetParam()), bytes));
    ScratchDir work("de-example");
    const std::string input = work.file("Input.dat");
    ASSERT_TRUE(writeOwnFile(input, inLanguage(bytes, "DE", work)));

    joint(input.data(), static_cast<std::int32_t>(input.size()));

    const IniFile de = loadProgramFile("DE.PLF");
    std::string protocol;
    ASSERT_TRUE(readFileBytes(work.file("PROTOCOL.OUT"), protocol));
    // "Data file read." in German: the library did read the German file.
    EXPECT_NE(protocol.find(de.readString("OutputProtocol", "543")), std::string::npos) << protocol;
    std::size_t resultsFiles = 0, curveTexts = 0;
    for (const auto& e : std::filesystem::directory_iterator(work.str())) {
        const std::string name = e.path().filename().string();
        if (name == "Input.dat")
            continue;
        SCOPED_TRACE(name);
        std::string out;
        ASSERT_TRUE(readFileBytes(e.path().string(), out));
        EXPECT_EQ(out.find("DE.PLF"), std::string::npos) << out;
        if (toUpperAscii(name).starts_with("RESULTS")) {
            ++resultsFiles;
            for (int n : curveTextNumbers(out)) {
                ++curveTexts;
                EXPECT_TRUE(de.hasKey("OutputCurves", std::to_string(n))) << "curve text " << n;
            }
        }
    }
    EXPECT_TRUE(resultsFiles == 0 || curveTexts > 0) << "no curve text found in the results files";
}

INSTANTIATE_TEST_SUITE_P(Delivered, ExampleInGerman, ::testing::ValuesIn(momentExamples()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExampleInGerman);

}  // namespace
}  // namespace zub::data::test

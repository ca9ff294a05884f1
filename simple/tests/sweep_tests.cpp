// Every number of every shipped simple example, and of a header plate to BS 5950-1 with
// the tying check, scaled one at a time by 0, 1/4, 1/2, 2 and 4 (each key, and each item
// of a list or a line alone): the library either refuses the variant, naming the key in
// its protocol, or calculates it with every resistance above zero and finite and no
// negative figure in its note. A joint that no shop can build, or a resistance of
// nothing, must never pass for a result.
#include "simple_fixture.h"
#include "sweepvariants.h"

#include "common/numtext.h"
#include "common/textlines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace simpletest;

namespace {

/// The header plate of the examples made a joint to BS 5950-1: S 275 (f_y 275, f_u 430),
/// electrode class 35, tying asked for with F_Tie,Sd = 75 kN.
std::string bsHeaderPlate(std::string text)
{
    text = withValue(text, "Project", "DesignCode", "3");
    text = withValue(text, "S235", "Caption", "S 275");
    text = withValue(text, "S235", "fy", "275");
    text = withValue(text, "S235", "fu", "430");
    text = withValue(text, "PlateWeld", "ElClass", "35");
    text = withValue(text, "Forces", "IsStructuralIntegrity", "1");
    return withValue(text, "Forces", "F_Tie_Sd", "75");
}

/// True when the protocol's errors name `key` of `section`: "[section] key" as the
/// library's reasons write it, "Section=section, Key=key" of a value it cannot read, or a
/// partial factor's "key <= 0".
bool namesKey(const std::string& protocol, const std::string& section, const std::string& key)
{
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string& named : {"[" + section + "] " + key, "Section=" + section + ", Key=" + key,
                                     "Data error: " + key + " <= 0"})
        for (std::size_t at = protocol.find(named); at != std::string::npos; at = protocol.find(named, at + 1))
            if (at + named.size() == protocol.size() || !word(protocol[at + named.size()]))
                return true;
    return false;
}

/// The resistance that starts a result text ("F#Tv#t = 145.0 kN ..."), if there is one.
std::optional<double> resultFigure(const std::string& result)
{
    const std::size_t equals = result.find("= ");
    if (equals == std::string::npos || equals > 12)
        return std::nullopt;
    const std::string_view rest = std::string_view(result).substr(equals + 2);
    return zub::parseReal(rest.substr(0, rest.find(' ')));
}

/// The note's lines that print a figure below zero. The bolts' places about their centroid
/// (r_x, r_y) have a sign by nature; so has the web cleats' place on the beam (g_h), which
/// the shipped example under DIN 18800 gives at -10 mm.
std::vector<std::string> negativeFigures(const std::string& note)
{
    std::vector<std::string> found;
    for (const std::string& line : zub::splitLines(note)) {
        if (line.find("r#Dx") != std::string::npos || line.find("r#Dy") != std::string::npos ||
            line.find("#tg#Dh#d#t") != std::string::npos)
            continue;
        for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
            std::size_t k = at + 1;
            while (k < line.size() && (line[k] == ' ' || line.compare(k, 2, "#t") == 0))
                k += line[k] == ' ' ? 1 : 2;
            if (k + 1 < line.size() && line[k] == '-' && line[k + 1] >= '0' && line[k + 1] <= '9') {
                found.push_back(line);
                break;
            }
        }
    }
    return found;
}

}  // namespace

TEST(SimpleSweep, EveryNumberOfTheExamplesScaledIsRefusedByItsKeyOrCalculatedSoundly)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(programDir() + "examples/simple")) {
        std::string text;
        ASSERT_TRUE(zub::readFileBytes(entry.path().string(), text));
        files.emplace_back(entry.path().filename().string(), text);
        if (entry.path().filename() == "headerplate-ec3.ini")
            files.emplace_back("headerplate-ec3.ini made BS 5950-1 with tying", bsHeaderPlate(text));
    }
    ASSERT_EQ(files.size(), 5u);
    int variants = 0, refused = 0;
    for (const auto& [name, text] : files) {
        // One working folder for a file's variants: each call writes its files anew.
        TempDir dir;
        ASSERT_TRUE(library().run(dir, text)) << name << "\n" << dir.read("protocol.out");
        for (const Variant& v : variantsOf(text)) {
            SCOPED_TRACE(name + ": [" + v.section + "] " + v.key + " " + v.was + " -> " + v.now);
            ++variants;
            const bool calculated = library().run(dir, v.text);
            const std::string protocol = dir.read("protocol.out");
            if (!calculated) {
                ++refused;
                EXPECT_TRUE(namesKey(protocol, v.section, v.key)) << protocol;
                continue;
            }
            zub::IniFile results;
            ASSERT_TRUE(results.load(dir.file("results1.out")));
            for (const char* key : {"Vrd", "F_Tie"}) {
                const std::string result = results.readString("Results", key);
                if (const auto figure = resultFigure(result))
                    EXPECT_TRUE(std::isfinite(*figure) && *figure > 0.0) << key << ": " << result;
                else
                    EXPECT_TRUE(std::string(key) == "F_Tie") << key << ": " << result;
            }
            EXPECT_EQ(negativeFigures(dir.read("calcnote1.out")), std::vector<std::string>());
        }
    }
    // Some of each kind: a sweep that refused everything, or nothing, swept nothing.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, variants);
}

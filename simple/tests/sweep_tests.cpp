// Every number of every shipped simple example, and of a header plate to BS 5950-1 with
// the tying check, scaled one at a time by 0, 1/4, 1/2, 2 and 4 (each key, and each item
// of a list or a line alone): the library either refuses the variant, naming the key in
// its protocol, or calculates it with every resistance of its results (each check's in
// the first results, the joint's in the results) above zero and finite and no negative
// figure in its note. A joint that no shop can build, or a resistance of
// nothing, must never pass for a result.
#include "simple_fixture.h"
#include "sweepvariants.h"

#include "common/numtext.h"
#include "common/textlines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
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

/// The resistances of a results file that are 0 or below or no number: on each line that
/// gives a force, the figure before its first "kN" ("FbRd=F#Db,Rd#d = ... = 121.76 kN",
/// "Fv_All=F#Dv#d = 145.0 kN #GE F#Dv,Sd#d = 100.0 kN  OK"); a design force stands after
/// it. A force that is a share of the load is no resistance: the shear F_vBC that the
/// line B-C of a long fin plate's web block takes, max(0; F_v - (P_v - P_vBC)), is 0 where
/// the rest of the web carries it all; the shears of a two-sided joint's share alpha =
/// F_v' / F_v are loads.
std::vector<std::string> noResistances(const std::string& results)
{
    std::vector<std::string> found;
    for (const std::string& line : zub::splitLines(results)) {
        const std::size_t kN = line.find(" kN");
        if (kN == std::string::npos || line.starts_with("FvBC=") || line.starts_with("alpha="))
            continue;
        const std::size_t from = line.find_last_of(' ', kN - 1);
        const auto figure = zub::parseReal(std::string_view(line).substr(from + 1, kN - from - 1));
        if (!figure || !std::isfinite(*figure) || !(*figure > 0.0))
            found.push_back(line);
    }
    return found;
}

/// The note's lines that print a figure below zero. The bolts' places about their centroid
/// (r_x, r_y) have a sign by nature; a gap (g_h) below zero is a beam inside its support.
std::vector<std::string> negativeFigures(const std::string& note)
{
    std::vector<std::string> found;
    for (const std::string& line : zub::splitLines(note)) {
        if (line.find("r#Dx") != std::string::npos || line.find("r#Dy") != std::string::npos)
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
            const std::optional<double> joint = resultFigure(results.readString("Results", "Vrd"));
            EXPECT_TRUE(joint && std::isfinite(*joint) && *joint > 0.0) << results.readString("Results", "Vrd");
            for (const char* file : {"firstresults1.out", "results1.out"})
                EXPECT_EQ(noResistances(dir.read(file)), std::vector<std::string>()) << file;
            EXPECT_EQ(negativeFigures(dir.read("calcnote1.out")), std::vector<std::string>());
        }
    }
    // Some of each kind: a sweep that refused everything, or nothing, swept nothing.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, variants);
}

// The sweep scales each number by the five factors it says: every number other than 0
// of the files gives five variants, each its number times 0, 1/4, 1/2, 2 and 4. A factor
// list cut short, or numbers left out, would sweep less and still pass.
TEST(SimpleSweep, EachNumberGivesTheFiveVariantsItSays)
{
    EXPECT_EQ(std::vector<double>(std::begin(kFactors), std::end(kFactors)),
              (std::vector<double>{0.0, 0.25, 0.5, 2.0, 4.0}));
    std::string text;
    ASSERT_TRUE(zub::readFileBytes(programDir() + "examples/simple/finplate-ec3.ini", text));
    std::map<std::string, std::vector<double>> scaled;  // "[section] key item" -> now / was
    for (const Variant& v : variantsOf(text)) {
        const double was = *zub::parseReal(v.was), now = *zub::parseReal(v.now);
        scaled["[" + v.section + "] " + v.key + " " + std::to_string(v.item)].push_back(now / was);
    }
    // The file's numbers other than 0, counted from its lines: "b=100" is one, "1=FinPlate,
    // 1,40,0,0" three, a name none.
    std::size_t numbers = 0;
    for (const std::string& line : zub::splitLines(text))
        if (const std::size_t equals = line.find('='); equals != std::string::npos && line[0] != ';')
            for (const std::string_view item : zub::splitItems(std::string_view(line).substr(equals + 1), ','))
                numbers += zub::parseReal(item).value_or(0.0) != 0.0;
    EXPECT_EQ(scaled.size(), numbers);
    EXPECT_GT(numbers, 60u);
    for (const auto& [number, factors] : scaled)
        EXPECT_EQ(factors, (std::vector<double>{0.0, 0.25, 0.5, 2.0, 4.0})) << number;
}

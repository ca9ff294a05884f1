// Every number of every delivered moment example, each value of a record line scaled by
// 0, 1/4, 1/2, 2 and 4 alone, through the exported entry point: the library either
// refuses the file with a level-1 protocol line that names the record changed, or
// calculates it with every results file the example writes, a moment and a shear
// resistance above 0 in each, the interaction's resistances in MN.OUT non-zero, finite
// and of their sign, and no negative figure (a factor, a distance or a resistance), no
// resistance of 0.00 and nothing that is not a number in the note. A joint of bad
// geometry that slips past the reader's checks shows here as a resistance of 0 or below,
// or as a refusal in a component's words that names nothing the user typed.
#include "exampleruns.h"
#include "mnfile.h"
#include "sweepvariants.h"

#include "common/momentfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace zub::moment::test {
namespace {

// The records a protocol's level-1 lines name: "record 57", "records 50, 55",
// "records 49, 57 to 59". (Read by hand: the sweep reads some thousand protocols.)
std::set<int> namedRecords(const std::string& protocol)
{
    std::set<int> named;
    std::istringstream in(protocol);
    for (std::string l; std::getline(in, l);) {
        const auto digit = l.find_first_not_of(' ');
        if (digit == std::string::npos || l[digit] != '1')
            continue;
        for (std::size_t at = l.find("ecord"); at != std::string::npos; at = l.find("ecord", at + 1)) {
            std::size_t k = at + 5;
            if (k < l.size() && l[k] == 's')
                ++k;
            int last = -1;
            bool range = false;
            while (k < l.size()) {
                if (l[k] == ' ' || l[k] == ',') {
                    ++k;
                } else if (std::isdigit(static_cast<unsigned char>(l[k]))) {
                    std::size_t used = 0;
                    const int n = std::stoi(l.substr(k), &used);
                    for (int m = range ? last + 1 : n; m <= n; ++m)
                        named.insert(m);
                    last = n;
                    range = false;
                    k += used;
                } else if (last >= 0 && l.compare(k, 3, "to ") == 0) {
                    range = true;
                    k += 3;
                } else if (last >= 0 && l.compare(k, 4, "and ") == 0) {
                    k += 4;
                } else {
                    break;
                }
            }
        }
    }
    return named;
}

// True when `line` holds `word` not as part of a longer word.
bool holdsWord(const std::string& line, std::string_view word)
{
    for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(line[at - 1]));
        const std::size_t end = at + word.size();
        const bool after = end < line.size() && std::isalpha(static_cast<unsigned char>(line[end]));
        if (!before && !after)
            return true;
    }
    return false;
}

// A figure below 0 in `line`: a minus sign after a blank, "=", ":" or "(" (or at the
// start), followed by a digit.
bool holdsNegative(const std::string& line)
{
    for (std::size_t at = line.find('-'); at != std::string::npos; at = line.find('-', at + 1)) {
        const bool opens = at == 0 || line[at - 1] == ' ' || line[at - 1] == '=' || line[at - 1] == ':' ||
                           line[at - 1] == '(';
        if (opens && at + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[at + 1])))
            return true;
    }
    return false;
}

// The results files a calculation of the example writes: the first, the second for the
// negative moment, MN.OUT for the interaction.
constexpr const char* kResultsFiles[] = {"RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT"};

// A resistance of 0.00 in a note line: "FcwcRd =        0.00 kN". The effective
// resistance of a bolt row (FRd(r)) is no fault at 0: the rows are taken from the top
// until the compression side or the group is used up, and a row below that carries
// nothing (the shipped interaction example's third row).
bool zeroResistance(const std::string& line)
{
    const std::size_t equals = line.find("= ");
    if (equals == std::string::npos)
        return false;
    const std::size_t colon = line.rfind(':', equals);
    const std::size_t from = colon == std::string::npos ? 0 : colon + 1;
    const std::string symbol = line.substr(from, equals - from);
    if (symbol.find("Rd") == std::string::npos || symbol.find("FRd(") != std::string::npos)
        return false;
    const std::size_t value = line.find_first_not_of(' ', equals + 1);
    return value != std::string::npos && line.compare(value, 7, "0.00 kN") == 0;
}

// What a calculated variant shows that no joint may show: a results file the example
// writes missing, a moment or shear resistance of 0 or below (or none) in a results
// file, an interaction resistance of 0, of the wrong sign or not finite in MN.OUT, a
// figure that is not a number, a resistance of 0.00, or a negative figure in the note
// other than a stress, a force or a moment of the load.
std::vector<std::string> faultsOfCalculated(const ScratchDir& work, const std::set<std::string>& written)
{
    std::vector<std::string> faults;
    for (const std::string& name : written)
        if (!std::filesystem::exists(work.file(name)))
            faults.push_back(name + " not written");
    for (const char* name : {"RESULTS1.OUT", "RESULTS2.OUT"}) {
        if (!std::filesystem::exists(work.file(name)))
            continue;
        for (const auto& l : readLinesOf(work.file(name)))
            if (!l.empty() && (l[0] == '5' || l[0] == '6')) {
                const double R = std::strtod(l.c_str() + 1, nullptr);
                if (!(R > 0.0) || !std::isfinite(R))
                    faults.push_back(std::string(name) + ": " + l);
            }
    }
    if (std::filesystem::exists(work.file("MN.OUT"))) {
        const MnFile mn = readMnFile(work.file("MN.OUT"));
        for (const auto& e : mn.errors)
            faults.push_back("MN.OUT: " + e);
        // Tension and the negative moment are written below 0.
        for (const auto& [key, R] : mn.resistances) {
            const double sign = key.find("Tens") != std::string::npos || key.ends_with("neg") ? -1.0 : 1.0;
            if (!(sign * R > 0.0) || !std::isfinite(R))
                faults.push_back("MN.OUT: " + key + " = " + std::to_string(R));
        }
        if (mn.resistances.empty())
            faults.push_back("MN.OUT: no resistance");
    }
    constexpr std::string_view kSigned[] = {"Sigma", "Bending moment", "Shear force", "Axial force", "Normal force",
                                            "MSd", "VSd", "NSd"};
    for (const auto& raw : readLinesOf(work.file("CALCNOTE1.OUT"))) {
        std::string l = raw.empty() ? raw : raw.substr(1);
        if (l.starts_with("#SetTabs"))
            l.erase(0, l.find(' '));
        const bool notANumber = holdsWord(l, "nan") || holdsWord(l, "inf") || l.find("***") != std::string::npos;
        const bool signedQuantity = std::any_of(std::begin(kSigned), std::end(kSigned),
                                                [&](std::string_view w) { return l.find(w) != std::string::npos; });
        if (notANumber || (holdsNegative(l) && !signedQuantity) || zeroResistance(l))
            faults.push_back("CALCNOTE1.OUT: " + l);
    }
    return faults;
}

using Sweep = std::tuple<std::string, double>;

class ExampleSweep : public MomentLibrary, public ::testing::WithParamInterface<Sweep> {};

TEST_P(ExampleSweep, EachRecordScaledIsRefusedNamingItOrCalculatedSoundly)
{
    const auto& [example, scale] = GetParam();
    ScratchDir work("sweep");
    const std::vector<std::string> lines = exampleLines(example, work.dir());
    const auto calculateLines = [&](const std::vector<std::string>& text) {
        for (const char* name : {"PROTOCOL.OUT", "RESULTS1.OUT", "RESULTS2.OUT", "MN.OUT", "CALCNOTE1.OUT"})
            std::filesystem::remove(work.file(name));
        writeLines(work.file("Input.dat"), text);
        return calculate(work.file("Input.dat"));
    };
    // The results files of the example as delivered: each calculated variant writes them.
    ASSERT_NE(calculateLines(lines), 0) << readAll(work.file("PROTOCOL.OUT"));
    std::set<std::string> written;
    for (const char* name : kResultsFiles)
        if (std::filesystem::exists(work.file(name)))
            written.insert(name);
    ASSERT_TRUE(written.count("RESULTS1.OUT") || written.count("RESULTS2.OUT"));

    int variants = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.empty() || l[0] == '*')
            continue;
        const auto read = momentfile::valueLine(l);
        if (!read || !momentfile::isRecord(read->number))
            continue;
        const int n = static_cast<int>(read->number);
        for (const int field : {0, 1}) {
            const double value = field == 0 ? read->first : read->second;
            if (value == 0.0)
                continue;  // a value not given, or one that no factor changes
            std::vector<std::string> variant = lines;
            variant[i] = withValue(l, field, value * scale);
            const std::int32_t result = calculateLines(variant);
            ++variants;
            const std::string which = example + ": record " + std::to_string(n) + " = " + variant[i].substr(5, 19);
            std::vector<std::string> faults;
            if (result == 0) {
                const std::string protocol = readAll(work.file("PROTOCOL.OUT"));
                if (!namedRecords(protocol).count(n))
                    faults.push_back("refused without naming record " + std::to_string(n) + ":\n" + protocol);
            } else {
                faults = faultsOfCalculated(work, written);
            }
            if (faults.empty())
                continue;
            std::string said;
            for (const auto& f : faults)
                said += f + "\n";
            ADD_FAILURE() << which << "\n" << said;
        }
    }
    // Every value given swept: the values other than 0 of the record lines (1 to 300, the
    // records the library reads), counted from their columns, and some of them. A sweep
    // that skipped lines swept less than it says.
    int given = 0;
    for (const std::string& l : lines)
        if (const int n = l.empty() || l[0] == '*' ? 0 : std::atoi(l.substr(0, 4).c_str()); n >= 1 && n <= 300)
            for (const std::size_t at : {std::size_t{5}, std::size_t{15}})
                given += l.size() > at && std::strtod(l.substr(at, 9).c_str(), nullptr) != 0.0;
    EXPECT_EQ(variants, given);
    EXPECT_GT(variants, 30);
}

// The sweep scales by the factors it says, each example by each: a list cut short would
// sweep less and still pass.
TEST(ExampleSweepFactors, AreTheFiveItSays)
{
    EXPECT_EQ(std::vector<double>(std::begin(kFactors), std::end(kFactors)),
              (std::vector<double>{0.0, 0.25, 0.5, 2.0, 4.0}));
    EXPECT_EQ(momentExamples().size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleSweep,
                         ::testing::Combine(::testing::ValuesIn(momentExamples()), ::testing::ValuesIn(kFactors)),
                         [](const ::testing::TestParamInfo<Sweep>& info) {
                             std::string name = std::get<0>(info.param);
                             name = name.substr(0, name.find('.'));
                             const double s = std::get<1>(info.param);
                             return name + "_x" + (s == 0.25 ? "quarter" : s == 0.5 ? "half" : std::to_string(int(s)));
                         });

}  // namespace
}  // namespace zub::moment::test

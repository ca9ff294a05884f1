// Helpers of the calculation-note tests: a note line taken apart into its level, the
// numbers of the texts it prints and its value, the rules every line keeps, and a
// fixture whose output texts read "T<n>" and protocol texts "P<n>", with the records of
// an EC3 extended end-plate joint between a rolled beam and a welded column.
#pragma once

#include "common/tests/casename.h"

#include "engine/outfiles.h"
#include "engine/protocol.h"
#include "engine/records.h"

#include "common/files.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zub::moment::test {

using zubtest::caseTestName;

/// One note line taken apart: level digit, the numbers of the texts it prints, the
/// value after the colon (or "=") and the unit after the value.
struct ParsedLine {
    std::string raw;
    int level = -1;
    std::vector<int> texts;
    std::optional<double> value;
    std::string unit;
};

inline ParsedLine parseLine(const std::string& raw)
{
    ParsedLine p;
    p.raw = raw;
    if (!raw.empty() && raw[0] >= '0' && raw[0] <= '9')
        p.level = raw[0] - '0';
    // Text references: "T" and digits, not preceded by a letter or digit.
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        const bool start = i == 1 || !std::isalnum(static_cast<unsigned char>(raw[i - 1]));
        if (raw[i] != 'T' || !start || !std::isdigit(static_cast<unsigned char>(raw[i + 1])))
            continue;
        size_t j = i + 1;
        while (j < raw.size() && std::isdigit(static_cast<unsigned char>(raw[j])))
            ++j;
        p.texts.push_back(std::stoi(raw.substr(i + 1, j - i - 1)));
        i = j - 1;
    }
    // A value line: the last colon (or "="), a number, one unit word.
    size_t colon = raw.rfind(':');
    if (colon == std::string::npos || colon == 0)
        colon = raw.rfind('=');
    if (colon != std::string::npos) {
        std::istringstream rest(raw.substr(colon + 1));
        std::string number, unit, more;
        if (rest >> number) {
            rest >> unit;
            const auto v = zub::parseReal(number);
            if (!(rest >> more) && number.find('.') != std::string::npos && v) {
                p.value = v;
                p.unit = unit;
            }
        }
    }
    return p;
}

inline std::vector<ParsedLine> readNote(const std::string& path)
{
    std::string bytes;
    std::vector<ParsedLine> lines;
    if (!zub::readFileBytes(path, bytes))
        return lines;
    for (const auto& l : zub::splitLines(bytes))
        lines.push_back(parseLine(l));
    return lines;
}

/// The rules every note line keeps: a level digit 1 to 4, at most 2000 characters of
/// text, no trailing blank, no field-end mark, no missing-text default.
inline void expectLineRules(const std::vector<ParsedLine>& lines)
{
    for (const auto& l : lines) {
        if (l.raw.rfind(" 9*******", 0) == 0)
            continue;  // marker line, skipped by the reader
        EXPECT_GE(l.level, 1) << l.raw;
        EXPECT_LE(l.level, 4) << l.raw;
        EXPECT_LE(l.raw.size(), 2001u) << l.raw;
        EXPECT_TRUE(l.raw.empty() || l.raw.back() != ' ') << "trailing blank: [" << l.raw << "]";
        EXPECT_EQ(l.raw.find('$'), std::string::npos) << l.raw;
        EXPECT_EQ(l.raw.find("Error in"), std::string::npos) << l.raw;
    }
}

/// The first text number of each line, 0 for a line that prints none.
inline std::vector<int> firstTexts(const std::vector<ParsedLine>& lines, size_t from = 0, size_t to = SIZE_MAX)
{
    std::vector<int> v;
    for (size_t i = from; i < lines.size() && i < to; ++i)
        v.push_back(lines[i].texts.empty() ? 0 : lines[i].texts.front());
    return v;
}

class NoteFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override
    {
        // A case of a parameterised test is named "Test/Case": one folder all the same.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        dir = std::filesystem::temp_directory_path() / ("zub-note-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (int n = 1; n <= TexteRecord::kEntries; ++n) {
            texte.setOut(n, "T" + std::to_string(n));
            texte.setProt(n, "P" + std::to_string(n));
        }
        iniinc();
        crsss(1) = kTolerance;
        sorties(1) = 4743.0;  // Avc, shear area of the column web [mm2]
        charact.setText(1, 194, "");
        // An EC3 extended end-plate joint between a rolled beam and a welded column.
        param(5) = 1;
        param(2) = 3;
        param(3) = 3;
        codes(1) = 1;
        codes(2) = 2;
        codes(3) = 1;
        general[gen::boltsTension] = 1;
        general[gen::designProc] = 2;
        general[gen::corrEnv] = 1;
        general[gen::bracing] = 2;
        general[gen::momentSign] = 1;
        charact.setText(1, 25, "IPE 400");
        charact.setText(26, 50, "HEB 300");
        charact.setText(115, 194, "Hall 4, frame B");
        general.setText(gen::project2, gen::project2 + 79, "Second line");
        general.setText(gen::jointName, gen::jointName + 79, "J1");
        general.setText(gen::jointId, gen::jointId + 79, "ID-7");
        general.setText(gen::engineer, gen::engineer + 79, "A. Engineer");
        general.setText(gen::date, gen::date + 79, "12.12.2026");
        general.setText(gen::endPlateText, gen::endPlateText + 24, "EP 20");
        ASSERT_TRUE(protocol::create(dir.string()));
    }

    void TearDown() override
    {
        noteFile.close();
        protocol::close();
        std::filesystem::remove_all(dir);
    }

    std::string notePath() const { return (dir / "CALCNOTE1.OUT").string(); }

    std::vector<ParsedLine> finishedNote()
    {
        noteFile.close();
        return readNote(notePath());
    }
};

}  // namespace zub::moment::test

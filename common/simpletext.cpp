// The simple file's text rules: how its bytes become lines and how a value is read from
// the text of its line.
#include "simplefile.h"

#include "files.h"
#include "numtext.h"
#include "regularfile.h"
#include "textlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zub::simplefile {

// ------------------------------------------------------------------ the file's text

std::string ReadableText(std::string_view bytes)
{
    // Every line ends in LF for the INI reader, whichever end it had in the file: a CR
    // alone ends a line as well (the files of some older programs).
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    std::string text;
    text.reserve(bytes.size());
    forEachLine(bytes, [&text](std::string_view line, std::string_view end) {
        text += line;
        if (!end.empty())
            text += '\n';
    });
    return text;
}

bool IsSimpleFile(std::string_view bytes)
{
    return ReadableText(bytes.substr(0, 64)).starts_with("; Zub Interface2");
}

void Parse(std::string_view bytes, IniFile& ini)
{
    // The INI reader ends lines by the same rule: only the mark is no part of its text.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    ini.parse(bytes);
}

bool Load(const std::string& path, IniFile& ini, std::string* problem)
{
    std::string bytes;
    if (const FileRead got = readRegularFile(path, kDataFileLimit, bytes); got != FileRead::Read) {
        if (problem)
            *problem = fileReadProblem(path, got, kDataFileLimit);
        ini = IniFile();
        return false;
    }
    // A NUL byte is no character of a text: read on, it would cut a key or a value short
    // where it stands ("t<NUL>=10" a key that is not "t", and t read as missing), so the
    // file is refused naming the line that holds it.
    if (bytes.find('\0') != std::string::npos) {
        long line = 0;
        forEachLine(bytes, [&line, found = false](std::string_view text, std::string_view) mutable {
            if (found)
                return;
            ++line;
            found = text.find('\0') != std::string_view::npos;
        });
        if (problem)
            *problem = "line " + std::to_string(line) + " holds a NUL byte (code 0), which no text holds";
        ini = IniFile();
        return false;
    }
    Parse(bytes, ini);
    return true;
}

// ------------------------------------------------------------------ value rules

std::optional<std::string_view> RawValue(const IniFile& ini, std::string_view section, std::string_view key)
{
    auto v = ini.find(section, key);
    if (v)
        v = v->substr(0, v->find('!'));
    return v;
}

std::optional<long long> IntegerRule(std::string_view text)
{
    const auto blank = text.find(' ');
    if (blank != std::string_view::npos)
        text = text.substr(0, blank);
    if (text.empty())
        return std::nullopt;
    return parseInteger(text);
}

std::optional<double> NumberRule(std::string_view text)
{
    const std::string_view t = trim(text);
    if (t.empty() || t == "-")
        return 0.0;
    return parseReal(t);
}

std::vector<std::string> ListItems(std::string_view text, std::size_t count)
{
    std::vector<std::string> items;
    std::string t(text);
    t += ',';
    std::size_t start = 0;
    while (items.size() < count) {
        const auto comma = t.find(',', start);
        if (comma == std::string::npos)
            break;
        items.push_back(t.substr(start, comma - start));
        start = comma + 1;
    }
    items.resize(count);
    return items;
}

double LineInclination(double x1, double z1, double x2, double z2)
{
    if (z2 == z1 || x2 == x1)
        return 0.0;
    return std::atan(-(z2 - z1) / (x2 - x1)) * 180.0 / std::numbers::pi;
}

bool SameAtPrecision(double handed, std::string_view handedText, double mine)
{
    const double tolerance = 1e-9 * std::max(1.0, std::abs(handed));
    handedText = trim(handedText);
    std::optional<int> decimals;
    if (handedText.find_first_of("eE") == std::string_view::npos) {
        const auto sep = handedText.find_first_of(".,");
        decimals = sep == std::string_view::npos ? 0 : static_cast<int>(handedText.size() - sep - 1);
    }
    if (decimals && *decimals <= 12) {
        const double scale = std::pow(10.0, *decimals);
        return std::abs(std::round(mine * scale) / scale - handed) <= tolerance;
    }
    return std::abs(mine - handed) <= tolerance;
}

}  // namespace zub::simplefile

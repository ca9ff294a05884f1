#include "rtfconvert.h"

#include "common/callfiles.h"
#include "common/files.h"
#include "common/numtext.h"
#include "common/rounding.h"
#include "common/rtftext.h"
#include "model/mylib.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

std::string TabDefinitions;
THeadingCounters HeadingCounters;
int LastHeadingLevel = 0;
bool HeadingNumbering = false;
int FirstHeadingNumber = 1;
int CurrentFontSize = 10;
int SavedFontSize = 10;

int& THeadingCounters::operator()(int level)
{
#ifdef ZUB_CHECKED_INDEX
    if (level < 1 || level > 9)
        std::abort();
#endif
    return value[static_cast<std::size_t>(level - 1)];
}

namespace {

// The Symbol font's characters that the markup names.
constexpr char kSymbolGreaterEqual = '\xB3';
constexpr char kSymbolLessEqual = '\xA3';
constexpr char kSymbolTimes = '\xB4';

// The base size of report text [pt]: "\fs20".
constexpr double kBaseFontSize = 10.0;

// A number read from a tag, kept where a length or a size stays a number: no layout
// needs more than a few metres, and a value beyond any int is not converted at all.
double sane(double v, double limit)
{
    if (std::isnan(v))
        return 0.0;
    return v < -limit ? -limit : v > limit ? limit : v;
}

int nearest(double v) { return static_cast<int>(zub::RoundHalfEven(sane(v, 1e6))); }

// Millimetres from a tag as twips.
int tagTwips(double mm) { return MmToTwips(sane(mm, 1e5)); }

std::string trimRight(std::string_view s)
{
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return std::string(s.substr(0, n));
}

// The heading levels (as written) open in the document being converted: a heading
// closes those at its own level and below.
std::array<bool, 10> OpenHeadingLevels{};

std::string headingNumber(int writtenLevel, std::string_view suffix)
{
    if (!HeadingNumbering || writtenLevel < 1 || writtenLevel > 9)
        return {};
    // A heading is numbered one place below the headings open above it, so a level
    // that the writer skipped (a level-4 heading under a level-2 one) adds no "0" to
    // the number: "2.2.1", not "2.2.0.1".
    int level = 1;
    for (int i = 1; i < writtenLevel; ++i)
        level += OpenHeadingLevels[static_cast<std::size_t>(i)] ? 1 : 0;
    for (int i = writtenLevel; i <= 9; ++i)
        OpenHeadingLevels[static_cast<std::size_t>(i)] = false;
    OpenHeadingLevels[static_cast<std::size_t>(writtenLevel)] = true;
    if (level < LastHeadingLevel)
        for (int i = level + 1; i <= 9; ++i)
            HeadingCounters(i) = 0;
    ++HeadingCounters(level);
    LastHeadingLevel = level;
    std::string text;
    for (int i = 1; i <= level; ++i) {
        text += std::to_string(HeadingCounters(i));
        if (i == 1 || i < level)
            text += ".";
    }
    return text + std::string(suffix);
}

// The paragraph after a heading returns to plain text with the document's tab stops.
std::string afterHeadingAmp() { return "\\pard\\plain" + RtfFontSize(kBaseFontSize) + TabDefinitions + " "; }
std::string afterHeadingBlank() { return "\\pard\\plain\\fs20" + TabDefinitions + " "; }

// The number after `key` in `name` (0 when there is none).
double numberAfter(std::string_view name, std::string_view key)
{
    const std::size_t at = name.find(key);
    return at == std::string_view::npos ? 0.0 : StrToFloatSafe(name.substr(at + key.size()));
}

// "#FSnn": characters 3..4 as a whole number; a malformed or non-positive size writes
// nothing (a size of 0 would make the text vanish).
std::string fontSizeTag(std::string_view name)
{
    const auto size = zub::parseInteger(name.substr(2, 2));
    if (!size || *size <= 0)
        return {};
    return "\\fs" + std::to_string(2 * *size) + " ";
}

bool isHeading(std::string_view name)
{
    return name.size() == 2 && name[0] == 'H' && name[1] >= '0' && name[1] <= '9';
}

// Tags that both dialects write alike (name upper-cased).
std::optional<std::string> sharedTag(const std::string& name)
{
    if (name == "B1") return "\\b ";
    if (name == "B0") return "\\b0 ";
    if (name == "I1") return "\\i ";
    if (name == "I0") return "\\i0 ";
    if (name == "UL1") return "\\ul ";
    if (name == "UL0") return "\\ul0 ";
    if (name == "C") return "\\qc ";
    if (name == "L") return "\\ql ";
    if (name == "R") return "\\qr ";
    if (name.starts_with("SETTABS"))
        return SetTabsToRtf(name);
    if (name == "BLACK") return "\\cf0 ";
    if (name == "RED") return "\\cf1 ";
    if (name == "BLUE") return "\\cf2 ";
    if (name.starts_with("FS"))
        return fontSizeTag(name);
    return std::nullopt;
}

// RTF of a long tag of the ampersand dialect (name upper-cased). `heading` is set for
// H0..H9, `returnFont` follows C1 and C0; a heading's number is returned in `number`,
// to go in front of the rest of the line.
std::string ampLongTag(const std::string& name, bool& heading, std::string& returnFont,
                       std::string& number)
{
    if (name == "C1") {
        returnFont = "\\f2";
        return "\\f2 ";
    }
    if (name == "C0") {
        returnFont = "\\f0";
        return "\\f0 ";
    }
    if (name.find("DEFAULTTABS") != std::string::npos)
        return DefaultTabsToRtf(name);
    if (name.find("SETALLTABS") != std::string::npos)
        return SetAllTabsToRtf(name);
    if (auto rtf = sharedTag(name))
        return *rtf;
    if (isHeading(name)) {
        heading = true;
        const int n = name[1] - '0';
        std::string rtf;
        switch (n) {
        case 0:
            return "\\pard\\plain\\f0" + RtfFontSize(14) + "\\b ";
        case 1:
            rtf = "\\pard\\plain" + RtfSpaceBefore(8) + RtfSpaceAfter(2) + "\\f0" + RtfFontSize(14) + "\\b ";
            break;
        case 2:
            rtf = "\\pard\\plain" + RtfSpaceBefore(5) + RtfSpaceAfter(2) + "\\f0" + RtfFontSize(12) + "\\b ";
            break;
        case 3:
            rtf = "\\pard\\plain" + RtfSpaceBefore(2) + "\\f0" + RtfFontSize(11) + "\\b ";
            break;
        default:
            rtf = "\\pard\\plain\\f0" + RtfFontSize(10) + "\\b ";
            break;
        }
        // The number is converted with the heading's text: its "#t" becomes a tab.
        number = HeadingNumberWithTab(n);
        return rtf;
    }
    if (name == "GREEN") return "\\cf3 ";
    return {};
}

// RTF of a short tag at the start of `rest`; `consumed` is set to its length.
std::string ampShortTag(std::string_view rest, const std::string& returnFont, std::size_t& consumed)
{
    consumed = 1;
    if (rest.empty()) {
        consumed = 0;
        return {};
    }
    const char c = rest[0];
    switch (c) {
    case 'T':
    case 't':
        return "\\tab ";
    case 'D':
        SavedFontSize = CurrentFontSize;
        return RtfFontSize(0.7 * SavedFontSize) + RtfDown(0.4 * SavedFontSize) + " ";
    case 'd':
        return RtfFontSize(SavedFontSize) + "\\dn0 ";
    case 'U':
        SavedFontSize = CurrentFontSize;
        return RtfFontSize(0.7 * SavedFontSize) + RtfUp(0.4 * SavedFontSize) + " ";
    case 'u':
        return RtfFontSize(SavedFontSize) + "\\up0 ";
    case 'S':
    case 's':
        if (rest.size() < 2)
            return {};
        consumed = 2;
        return "\\f3 " + std::string(1, rest[1]) + returnFont + " ";
    default:
        break;
    }
    if (rest.size() >= 2) {
        const std::string two = zub::toUpperAscii(rest.substr(0, 2));
        if (two == "GE" || two == "LE") {
            consumed = 2;
            return "\\f3 " + std::string(1, two == "GE" ? kSymbolGreaterEqual : kSymbolLessEqual) +
                   returnFont + " ";
        }
    }
    return {};
}

std::string blankTag(const std::string& name, bool& heading)
{
    if (auto rtf = sharedTag(name))
        return *rtf;
    if (name == "T") return "\\tab ";
    if (isHeading(name)) {
        heading = true;
        const int n = name[1] - '0';
        switch (n) {
        case 0: return "\\pard\\plain\\f0\\fs28\\b ";
        case 1: return "\\pard\\plain\\f0\\fs28\\b " + HeadingNumberWithBlanks(1);
        case 2: return "\\pard\\plain\\f0\\fs24\\b " + HeadingNumberWithBlanks(2);
        case 3: return "\\pard\\plain\\f0\\fs22\\b " + HeadingNumberWithBlanks(3);
        default: return "\\pard\\plain\\f0\\fs20\\b " + HeadingNumberWithBlanks(n);
        }
    }
    if (name == "UP") return "\\super ";
    if (name == "DOWN") return "\\sub ";
    if (name == "ENDUP" || name == "ENDDOWN") return "\\nosupersub ";
    // Greek letters: the Symbol font's letter of the same place ("#SymSmallA " is alpha).
    if (name.starts_with("SYMSMALL"))
        return "\\f3 " + zub::toLowerAscii(name.substr(8)) + "\\f2 ";
    if (name.starts_with("SYMCAP"))
        return "\\f3 " + name.substr(6) + "\\f2 ";
    return {};  // the moment library's "#0 " is such a tag
}

}  // namespace

// ---------------------------------------------------------------------------------
// Document head.

std::string RtfDocumentHead(bool courier)
{
    return std::string(courier ? "{\\rtf1\\ansi\\deff2{\\fonttbl\n" : "{\\rtf1\\ansi\\deff0{\\fonttbl\n") +
           "{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}\n"
           "{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}\n"
           "{\\f2\\fmodern\\fcharset0\\fprq1 Courier New;}\n"
           "{\\f3\\froman\\fcharset2\\fprq2 Symbol;}}\n"
           "{\\colortbl\\red0\\green0\\blue0;\\red150\\green0\\blue0;\\red0\\green0\\blue150;"
           "\\red0\\green100\\blue0;}\n"
           "\n";
}

std::string RtfPlainTextStart() { return "\\pard\\plain\\fs20" + TabDefinitions + " "; }

// ---------------------------------------------------------------------------------
// Conversion.

bool ConvertReportFile(const std::string& folder, const std::string& fileName, int level,
                       int framing)
{
    const std::string rtfName = "calcnote1.rtf";
    const std::optional<std::string> out = ReportFileToRtf(folder, fileName, level, framing);
    if (!out)
        return false;
    const std::string path = zub::pathForNewFile(folder, rtfName);
    if (!zub::writeOwnFile(path, *out)) {
        const int error = errno;
        zub::removeFileNoCase(folder, rtfName);
        ShowPlainMessage("ERROR 205: File '" + rtfName + "' not written !\r\n" +
                         zub::writeFailureMessage(path, error));
        return false;
    }
    return true;
}

std::optional<std::string> ReportFileToRtf(const std::string& folder, const std::string& fileName, int level,
                                           int framing)
{
    const std::string rtfName = "calcnote1.rtf";
    std::string bytes;
    if (const std::string problem = zub::readCallFileIn(folder, fileName, bytes);
        !problem.empty()) {
        // An old converted file would show a report that is not this one.
        zub::removeFileNoCase(folder, rtfName);
        ShowPlainMessage("ERROR 205: " + problem);
        return std::nullopt;
    }
    return ReportBytesToRtf(bytes, fileName, level, framing);
}

std::string ReportBytesToRtf(const std::string& bytes, const std::string& fileName, int level, int framing)
{
    const std::vector<std::string> lines = zub::splitLines(bytes);

    TabDefinitions.clear();
    for (const std::string& line : lines)
        TabDefinitions += CollectTabDefs(line);

    // Each document is numbered on its own: nothing of the one converted before.
    ResetHeadingCounters(1, 0);
    HeadingCounters(1) = FirstHeadingNumber - 1;
    LastHeadingLevel = 0;
    OpenHeadingLevels.fill(false);

    const bool ampersand =
        framing == 1 || zub::toUpperAscii(fileName).find("CHKDATA") != std::string::npos;
    std::string out = RtfDocumentHead(!ampersand);
    out += RtfPlainTextStart() + "\n";

    for (const std::string& line : lines) {
        const char first = line.empty() ? ' ' : line[0];
        int lineLevel = first >= '0' && first <= '9' ? first - '0' : 0;
        if (lineLevel < 1 || lineLevel > 5) {
            if (framing == 2)
                continue;
            lineLevel = 1;
        }
        if (lineLevel > level)
            continue;
        // A line that begins with a tag, a "*" or an RTF word has no level character:
        // it is shown whole, not with the first character of its RTF cut off.
        const bool noLevelCharacter = first == '#' || first == '*' || first == '\\';
        const std::string markup = noLevelCharacter ? "1" + line : line;
        const std::string rtf = ampersand ? AmpMarkupToRtf(markup) : BlankMarkupToRtf(markup);
        out.append(rtf, 1);
        out += "\n";
    }
    out += "}\n";
    return out;
}

std::string CollectTabDefs(std::string_view line)
{
    std::string words;
    std::size_t at = 0;
    while ((at = line.find("#dt", at)) != std::string_view::npos) {
        at += 3;
        const std::size_t end = line.find(' ', at);
        const std::string_view number =
            line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        const double cm = sane(zub::parseReal(number).value_or(0.0), 1e4);
        words += "\\tx" + std::to_string(static_cast<long long>(std::trunc(cm * 20 * 72 / 2.54)));
    }
    return words;
}

std::string AmpMarkupToRtf(std::string_view text)
{
    std::string line = trimRight(text) + " ";
    // "*" is the multiplication sign of the Symbol font.
    for (std::size_t at = 0; (at = line.find('*', at)) != std::string::npos;) {
        line.replace(at, 1, std::string("#S") + kSymbolTimes);
        at += 3;
    }
    std::string returnFont = "\\f0";
    bool heading = false;
    std::string out;
    out.reserve(line.size() * 2);
    // The line is read from `pos` on; what lies before it is converted.
    std::size_t pos = 0;
    std::size_t hash;
    while ((hash = line.find('#', pos)) != std::string::npos) {
        out.append(line, pos, hash - pos);
        pos = hash + 1;
        const std::size_t amp = line.find('&', pos);
        const std::size_t nextHash = line.find('#', pos);
        if (amp == std::string::npos || (nextHash != std::string::npos && nextHash < amp)) {
            std::size_t consumed = 0;
            out += ampShortTag(std::string_view(line).substr(pos), returnFont, consumed);
            pos += consumed;
        } else {
            const std::string name = zub::toUpperAscii(std::string_view(line).substr(pos, amp - pos));
            pos = amp + 1;
            std::string number;
            out += ampLongTag(name, heading, returnFont, number);
            line.insert(pos, number);  // converted with the heading's text: "#t" is a tab
        }
    }
    out.append(line, pos);
    out += "\\par ";
    if (heading)
        out += afterHeadingAmp();
    return out;
}

std::string BlankMarkupToRtf(std::string_view text)
{
    const std::string line = trimRight(text) + " ";
    bool heading = false;
    std::string out;
    out.reserve(line.size() * 2);
    std::size_t pos = 0;
    std::size_t hash;
    while ((hash = line.find('#', pos)) != std::string::npos) {
        out.append(line, pos, hash - pos);
        const std::size_t blank = line.find(' ', hash + 1);  // the appended blank ends every tag
        const std::size_t end = blank == std::string::npos ? line.size() : blank;
        const std::string name =
            zub::toUpperAscii(std::string_view(line).substr(hash + 1, std::min<std::size_t>(end - hash - 1, 255)));
        out += blankTag(name, heading);
        pos = blank == std::string::npos ? line.size() : blank + 1;
    }
    out.append(line, pos);
    out += "\\par ";
    if (heading)
        out += afterHeadingBlank();
    return out;
}

std::string HeadingNumberWithTab(int level) { return headingNumber(level, "#t"); }
std::string HeadingNumberWithBlanks(int level) { return headingNumber(level, "   "); }

void ResetHeadingCounters(int fromLevel, int value)
{
    for (int i = std::max(fromLevel, 1); i <= 9; ++i) {
        HeadingCounters(i) = value;
        OpenHeadingLevels[static_cast<std::size_t>(i)] = false;
    }
}

// ---------------------------------------------------------------------------------
// RTF words.

std::string RtfFontSize(double pt)
{
    CurrentFontSize = nearest(pt);
    return "\\fs" + std::to_string(2 * CurrentFontSize);
}

std::string RtfSpaceBefore(double mm) { return "\\sb" + std::to_string(tagTwips(mm)); }
std::string RtfSpaceAfter(double mm) { return "\\sa" + std::to_string(tagTwips(mm)); }
std::string RtfDown(double pt) { return "\\dn" + std::to_string(2 * nearest(pt)); }
std::string RtfUp(double pt) { return "\\up" + std::to_string(2 * nearest(pt)); }

std::string DefaultTabsToRtf(std::string_view tag)
{
    double d = numberAfter(zub::toUpperAscii(tag), "DEFAULTTABS");
    if (d == 0.0)
        d = 5.0;
    return "\\deftab" + std::to_string(tagTwips(d)) + " ";
}

std::string SetAllTabsToRtf(std::string_view tag)
{
    double d = numberAfter(zub::toUpperAscii(tag), "SETALLTABS");
    if (d == 0.0)
        d = 5.0;
    std::string rtf = "\\pard";
    for (int k = 1; k <= 20; ++k)
        rtf += "\\tx" + std::to_string(tagTwips(k * sane(d, 1e4)));
    return rtf + " ";
}

std::string SetTabsToRtf(std::string_view tag)
{
    std::string rtf = "\\pard";
    std::size_t at = tag.find(',');
    while (at != std::string_view::npos) {
        const std::size_t next = tag.find(',', at + 1);
        const std::string_view setting =
            tag.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        at = next;
        const std::size_t eq = setting.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string name = zub::toUpperAscii(zub::trim(setting.substr(0, eq)));
        const std::string twips = std::to_string(tagTwips(StrToFloatSafe(setting.substr(eq + 1))));
        if (name == "TL") rtf += "\\tx" + twips;
        else if (name == "TR") rtf += "\\tqr\\tx" + twips;
        else if (name == "TC") rtf += "\\tqc\\tx" + twips;
        else if (name == "TD") rtf += "\\tqdec\\tx" + twips;
        else if (name == "FI") rtf += "\\fi" + twips;
        else if (name == "LI") rtf += "\\li" + twips;
        else if (name == "RI") rtf += "\\ri" + twips;
        else if (name == "SB") rtf += "\\sb" + twips;
        else if (name == "SA") rtf += "\\sa" + twips;
    }
    return rtf + " ";
}

// ---------------------------------------------------------------------------------
// Fragments.

std::string RtfItalic(std::string_view text) { return "\\i " + std::string(text) + "\\i0 "; }
std::string MarkupSubscript(std::string_view text) { return "#D" + std::string(text) + "#d"; }
std::string RtfSymbolFont(std::string_view text) { return "\\f3 " + std::string(text) + "\\f0 "; }
std::string MarkupGreaterEqual() { return std::string("#S") + kSymbolGreaterEqual; }

std::string MarkupEscape(std::string_view text) { return zub::markupEscaped(text); }

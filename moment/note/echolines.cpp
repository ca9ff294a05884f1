// Line forms of the input echo: see echolines.h.
#include "note/echolines.h"

#include "common/rtftext.h"

#include "note/linegen.h"
#include "note/notetexts.h"

#include <algorithm>
#include <cmath>

namespace zub::moment {

namespace {

constexpr int kLabelColumn = 62;  // the colon stands at column 62 + indent 3
constexpr int kIndent = 3;
constexpr int kSubIndent = 6;
constexpr int kValueWidth = 11;
constexpr int kDecimals = 2;
constexpr std::size_t kPitchLabelMax = 80;

}  // namespace

void echoSpacer(OutFile& note)
{
    lgen(note, kEchoLevel, {outtext(1)});
}

void echoHeading(OutFile& note, std::string_view tag, std::string_view text, std::string_view more)
{
    lgen(note, kEchoLevel, {tag, text, more});
}

void echoValueLabel(OutFile& note, std::string_view label, double value, std::string_view unit)
{
    lgen(note, kEchoLevel,
         {textdot(label, kLabelColumn, kIndent), realtotext(value, kValueWidth, kDecimals), unit});
}

void echoValue(OutFile& note, int text, double value, std::string_view unit)
{
    echoValueLabel(note, outtext(text), value, unit);
}

void echoSubValue(OutFile& note, int head, int sub, double value, std::string_view unit)
{
    lgen(note, kEchoLevel, {ltext(outtext(head), kLabelColumn, kIndent)});
    lgen(note, kEchoLevel,
         {textdot(outtext(sub), kLabelColumn - kIndent, kSubIndent),
          realtotext(value, kValueWidth, kDecimals), unit});
}

void echoText(OutFile& note, int text)
{
    lgen(note, kEchoLevel, {ltext(outtext(text), outtextLength(text), kIndent)});
}

std::string pitchLabel(int first, int second, int i)
{
    // Each part joins with one blank only while the label has room for it.
    std::string label(outtext(first));
    for (const std::string& part :
         {shortNumber(i), std::string(outtext(second)), shortNumber(i + 1)}) {
        if (label.size() < kPitchLabelMax)
            label += ' ';
        label += part;
    }
    if (label.size() > kPitchLabelMax)
        label.resize(kPitchLabelMax);
    return label;
}

std::string storedText(std::string_view stored)
{
    // A stored text is filled up to its field's end with blanks or NULs: only what stands
    // before them is made into the note's text.
    std::size_t end = stored.size();
    while (end > 0 && (stored[end - 1] == ' ' || stored[end - 1] == '\0'))
        --end;
    std::string s(stored.substr(0, end));
    std::replace(s.begin(), s.end(), '\0', ' ');
    return zub::markupEscaped(s);
}

long long truncated(double value)
{
    constexpr double kLimit = 1.0e9;
    if (!std::isfinite(value))
        return 0;
    return static_cast<long long>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

std::string shortNumber(long long value)
{
    const std::string field = inttotext(value, 2);
    return field.substr(field.find_first_not_of(' '));
}

}  // namespace zub::moment

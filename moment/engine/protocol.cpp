#include "engine/protocol.h"

#include "common/files.h"
#include "common/numtext.h"
#include "engine/outfiles.h"
#include "engine/records.h"

namespace zub::moment::protocol {

namespace {

// The call's protocol, and the one set aside while the call asks a calculation of its
// own (`SetAside`).
OutFile files[2];
int current = 0;
OutFile& file() { return files[current]; }
std::string dirOfFile;

// The first `width` characters of protocol text `n` (blank-filled, as loaded).
std::string textOf(int n, std::size_t width)
{
    std::string s;
    if (n >= 1 && n <= TexteRecord::kEntries)
        s = std::string(texte.prottexts(n));
    else
        s = "protocol text " + std::to_string(n);
    s.resize(width, ' ');
    return s;
}

char levelDigit(int level)
{
    return level >= 1 && level <= 9 ? static_cast<char>('0' + level) : '?';
}

std::string rtrim(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

}  // namespace

bool create(const std::string& dir)
{
    dirOfFile = dir;
    return file().create(dir, "PROTOCOL.OUT");
}

bool isOpen() { return file().isOpen(); }

SetAside::SetAside() : dir_(dirOfFile) { current = 1 - current; }

SetAside::~SetAside()
{
    // What the asked calculation left open is its own, never the call's.
    file().close();
    current = 1 - current;
    dirOfFile = dir_;
}

const std::string& folder() { return dirOfFile; }
bool close()
{
    if (file().close())
        return true;
    // A protocol that could not be written whole (a full disk) is none: nothing cut
    // passes for the call's account, and its caller sees that there is none.
    file().removeMade();
    return false;
}

std::string format(char layout, int level, int text, double value)
{
    const char L = levelDigit(level);
    switch (layout) {
    case 'A': return std::string(" ") + L + "   " + textOf(text, 60);
    case 'B': return std::string(1, L) + "   " + textOf(text, 60);
    case 'C': return std::string(" ") + L + "  " + rtrim(textOf(text, 80));
    case 'D': return std::string(1, L) + textOf(text, 80);
    case 'E': return std::string(1, L) + textOf(text, 60);
    case 'F': return std::string(" ") + L + "   " + textOf(text, 80);
    case 'G':
        return std::string(" ") + L + "   " + textOf(text, 15) + onScreen(formatField(value, 6, 2)) + " mm";
    case 'H':
        return std::string(" ") + L + "   " + textOf(text, 25)
               + formatIntField(static_cast<long long>(value), 3);
    case 'I':
        return std::string(1, L) + "   " + textOf(text, 52)
               + formatIntField(static_cast<long long>(value), 3);
    default: return std::string(" ") + L + "   " + textOf(text, 60);
    }
}

void lineA(int level, int text) { file().line(format('A', level, text)); }
void lineB(int level, int text) { file().line(format('B', level, text)); }
void lineC(int level, int text) { file().line(format('C', level, text)); }
void lineD(int level, int text) { file().line(format('D', level, text)); }
void lineE(int level, int text) { file().line(format('E', level, text)); }
void lineF(int level, int text) { file().line(format('F', level, text)); }
void lineG(int level, int text, double value) { file().line(format('G', level, text, value)); }
void lineH(int level, int text, int value) { file().line(format('H', level, text, value)); }
void lineI(int level, int text, int value) { file().line(format('I', level, text, value)); }

void lineOwn(int level, std::string_view message)
{
    file().line(std::string(" ") + levelDigit(level) + "   " + std::string(message));
}

void lineText(int level, int text, std::string_view tail)
{
    lineOwn(level, rtrim(textOf(text, 80)) + std::string(tail));
}

std::string onScreen(std::string_view figure)
{
    const std::string sign = rtrim(textOf(kTextDecimalSign, 1));
    return zub::figureWithDecimalSign(figure, sign == "," ? ',' : '.');
}

namespace {

template <class Texts, class Values>
std::string filledFrom(const Texts& texts, const Values& values)
{
    std::string wording;
    for (int n : texts) {
        const std::string part = rtrim(textOf(n, 80));
        if (!part.empty())
            wording += (wording.empty() ? "" : " ") + part;
    }
    if (wording.empty()) {
        // No texts loaded (the call stopped before it read its language): the number
        // and the values still say what happened.
        wording = "protocol text " + std::to_string(texts.size() > 0 ? *texts.begin() : 0);
        for (std::size_t k = 0; k < values.size(); ++k)
            wording += k == 0 ? ": %s" : ", %s";
    }
    // The values' figures as the screen writes them.
    std::vector<std::string> shown;
    for (const auto& v : values)
        shown.push_back(onScreen(v));
    return zub::withValues(wording, shown);
}

}  // namespace

std::string filled(std::initializer_list<int> texts, std::initializer_list<std::string_view> values)
{
    return filledFrom(texts, values);
}

std::string filled(std::span<const int> texts, std::span<const std::string> values)
{
    return filledFrom(texts, values);
}

void lineFilled(int level, std::span<const int> texts, std::span<const std::string> values)
{
    lineOwn(level, filled(texts, values));
}

void lineFilled(int level, std::initializer_list<int> texts, std::initializer_list<std::string_view> values)
{
    lineOwn(level, filled(texts, values));
}

}  // namespace zub::moment::protocol

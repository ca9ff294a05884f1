/*
 * Shared helpers: the language state behind program and output texts, a checked formatter that
 * fills language texts with arguments, message dialogs routed to a replaceable sink, number
 * parsing and printing, text splitting, version texts, and key filters for numeric edits. Program
 * texts need SetProgramLanguage or OpenProgramLanguageFile first. Output texts need
 * SetOutputLanguage and then OpenOutputLanguageFile. Text lookups fall back to fixed texts instead
 * of failing, and a format that does not fit its arguments gives the program's default text.
 * DecimalSeparator governs what the user sees and types, while FloatToDotStr always writes a dot.
 */
#include "mylib.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/regularfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

#ifndef ZUB_VERSION_TEXT
#define ZUB_VERSION_TEXT "0.0.0"
#endif

std::string AppDir;
std::string WorkDir;
std::string ApplicationTitle = "Zub";
char DecimalSeparator = '.';

namespace {

// The program and output languages are held apart. Each has a code, a file path, the text shown
// for a missing key, and the loaded file, which is null when it could not be loaded.
struct LanguageState {
    std::string programCode, programPath, programDefault, helpFile;
    std::unique_ptr<zub::IniFile> programFile;
    std::string outputCode, outputPath, outputDefault;
    std::unique_ptr<zub::IniFile> outputFile;
};

LanguageState& lang()
{
    // A function-local static, so the state exists before any language call, whatever the order of
    // static initialisation.
    static LanguageState state;
    return state;
}

// The file at `path`, its name matched without regard to case.
std::string existingSpelling(const std::string& path)
{
    // dir.size() + 1 skips the separator after the directory. A bare file name is searched as it
    // stands.
    const std::string dir = zub::parentDir(path);
    return zub::findFileNoCase(dir, dir.empty() ? path : path.substr(dir.size() + 1));
}

std::unique_ptr<zub::IniFile> openIni(const std::string& path)
{
    const std::string found = existingSpelling(path);
    auto ini = std::make_unique<zub::IniFile>();
    // A file that does not load gives null, and the lookups then fall back to their default texts.
    if (!ini->load(found))
        return nullptr;
    return ini;
}

TMessageSink& sink()
{
    static TMessageSink s;
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Shared state

bool SetProgramLanguage(const std::string& code)
{
    auto& s = lang();
    s.programCode = code;
    // The code, path, default text and help-file name are set even when loading fails. A false
    // result then leaves every program text reading "ERROR in <path>".
    s.programPath = AppDir + code + ".plf";
    s.programDefault = "ERROR in " + s.programPath;
    s.helpFile = "Zub" + code + ".hlp";
    s.programFile = openIni(s.programPath);
    return s.programFile != nullptr;
}

bool OpenProgramLanguageFile(const std::string& path)
{
    auto& s = lang();
    s.programPath = path;
    s.programDefault = "ERROR in " + path;
    s.programFile = openIni(path);
    return s.programFile != nullptr;
}

void SetOutputLanguage(const std::string& code)
{
    auto& s = lang();
    s.outputCode = code;
    s.outputPath = AppDir + code + ".plf";
    s.outputDefault = "ERROR in " + code + ".plf";
    // The output file is only closed here, and OpenOutputLanguageFile must follow before
    // OutLangText finds any text.
    s.outputFile.reset();
}

bool OpenOutputLanguageFile()
{
    auto& s = lang();
    s.outputFile = openIni(s.outputPath);
    return s.outputFile != nullptr;
}

void CloseOutputLanguageFile() { lang().outputFile.reset(); }

const std::string& ProgramLanguageCode() { return lang().programCode; }
const std::string& ProgramLanguageFilePath() { return lang().programPath; }
const std::string& ProgramLanguageDefaultText() { return lang().programDefault; }
const std::string& OutputLanguageCode() { return lang().outputCode; }
const std::string& OutputLanguageFilePath() { return lang().outputPath; }
const std::string& OutputLanguageDefaultText() { return lang().outputDefault; }
const std::string& HelpFileName() { return lang().helpFile; }
const zub::IniFile* ProgramLanguageFile() { return lang().programFile.get(); }

// ---------------------------------------------------------------------------------
// Language texts

std::string LangTextToPlain(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        // '#' becomes a line break and '&' is dropped, so "&Yes#No" gives "Yes", CR LF, "No".
        if (c == '#')
            out += "\r\n";
        else if (c != '&')
            out += c;
    }
    return out;
}

static std::string programText(std::string_view section, std::string_view key)
{
    const auto& s = lang();
    // The file's value is returned as written. A missing file or key gives "ERROR in <path>".
    if (s.programFile)
        if (auto v = s.programFile->value(section, key))
            return *v;
    return s.programDefault;
}

std::string LangText(std::string_view section, std::string_view key)
{
    return LangTextToPlain(programText(section, key));
}

std::string LangCaption(std::string_view section, std::string_view key)
{
    // Unlike LangText, the raw text keeps '&' and '#' for captions that use them.
    return programText(section, key);
}

std::string LangFormat(std::string_view section, std::string_view key,
                       const std::vector<TFormatArg>& args)
{
    // The arguments are formatted into the plain text, and a format that fails yields the
    // program's default text rather than a partial one.
    const std::string text = LangText(section, key);
    if (auto formatted = CheckedFormat(text, args, DecimalSeparator))
        return *formatted;
    return lang().programDefault;
}

std::string LangMarkupFormat(std::string_view section, std::string_view key,
                             const std::vector<TFormatArg>& args)
{
    if (auto formatted = CheckedFormat(programText(section, key), args, DecimalSeparator))
        return *formatted;
    return lang().programDefault;
}

std::string LangCount(std::string_view section, std::string_view pluralKey,
                      std::string_view singularKey, long long count)
{
    // Only a count of exactly 1 takes the singular key; 0 and negatives take the plural.
    return LangFormat(section, count == 1 ? singularKey : pluralKey, {count});
}

std::string OutLangText(std::string_view section, std::string_view key)
{
    const auto& s = lang();
    // A file never opened says so with its own text, which differs from the default text given for
    // a missing key.
    if (!s.outputFile)
        return "OLF not defined";
    if (auto v = s.outputFile->value(section, key))
        return *v;
    return s.outputDefault;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits at pos; -1 when there are none.
long long readNumber(std::string_view f, size_t& pos)
{
    // -1 means no digits, and the caller then treats the width or index as absent.
    if (pos >= f.size() || !isDigit(f[pos]))
        return -1;
    long long n = 0;
    while (pos < f.size() && isDigit(f[pos])) {
        n = n * 10 + (f[pos] - '0');
        // The cap keeps n far from overflow and stops a width from requesting a huge fill in pad.
        if (n > 10000)
            return -2;  // absurd width or index
        ++pos;
    }
    return n;
}

std::string pad(std::string s, long long width, bool left)
{
    // A width of 0 or -1 (none given) leaves the text unpadded. A text longer than the width is
    // never cut.
    if (width > 0 && static_cast<long long>(s.size()) < width) {
        const std::string fill(static_cast<size_t>(width) - s.size(), ' ');
        s = left ? s + fill : fill + s;
    }
    return s;
}

std::string withThousands(const std::string& fixed)
{
    // Only the digits before the point are grouped, keeping a leading sign: "-1234567.89" gives
    // "-1,234,567.89".
    size_t start = (fixed.front() == '-') ? 1 : 0;
    size_t dot = fixed.find('.');
    if (dot == std::string::npos)
        dot = fixed.size();
    std::string intPart = fixed.substr(start, dot - start);
    std::string grouped;
    for (size_t i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0)
            grouped += ',';
        grouped += intPart[i];
    }
    return fixed.substr(0, start) + grouped + fixed.substr(dot);
}

}  // namespace

std::optional<std::string> CheckedFormat(std::string_view f, const std::vector<TFormatArg>& args, char decimal)
{
    std::string out;
    // Unindexed specifiers take the arguments in turn. An index "%2:" moves this position, so a
    // following plain specifier takes argument 3.
    size_t next = 0;  // next argument
    size_t pos = 0;
    while (pos < f.size()) {
        const char c = f[pos++];
        if (c != '%') {
            out += c;
            continue;
        }
        // A lone '%' at the end is a malformed format and gives no result.
        if (pos >= f.size())
            return std::nullopt;
        if (f[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        // [index ":"] ["-"] [width] ["." precision] type
        size_t save = pos;
        long long n = readNumber(f, pos);
        if (n == -2)
            return std::nullopt;
        // Digits followed by ':' are an index. Otherwise the same digits are read again below as
        // the width.
        if (n >= 0 && pos < f.size() && f[pos] == ':') {
            next = static_cast<size_t>(n);
            ++pos;
        } else {
            pos = save;
        }
        bool left = false;
        if (pos < f.size() && f[pos] == '-') {
            left = true;
            ++pos;
        }
        const long long width = readNumber(f, pos);
        if (width == -2)
            return std::nullopt;
        long long precision = -1;
        if (pos < f.size() && f[pos] == '.') {
            ++pos;
            precision = readNumber(f, pos);
            if (precision < 0 || precision > 18)
                return std::nullopt;
        }
        // A specifier without a type, or one with no argument left, fails the whole format.
        if (pos >= f.size() || next >= args.size())
            return std::nullopt;
        // Upper-case types are accepted: 'D' works as 'd'.
        const char type = static_cast<char>(f[pos] | 0x20);  // lower case
        ++pos;
        const TFormatArg& arg = args[next++];
        const long long* ival = std::get_if<long long>(&arg);
        const double* dval = std::get_if<double>(&arg);
        const std::string* sval = std::get_if<std::string>(&arg);
        std::string piece;
        char buf[512];
        switch (type) {
        case 'd':
        case 'u':
        case 'x': {
            // Each type accepts only the argument kinds it can print, and a wrong kind fails the
            // format instead of printing something else.
            if (!ival)
                return std::nullopt;
            long long v = *ival;
            if (type == 'x')
                std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
            else if (type == 'u')
                std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(v));
            else
                std::snprintf(buf, sizeof buf, "%lld", v);
            piece = buf;
            // The precision of an integer is its minimum number of digits.
            if (precision > 0) {
                const bool neg = piece.front() == '-';
                std::string digits = neg ? piece.substr(1) : piece;
                if (static_cast<long long>(digits.size()) < precision)
                    digits = std::string(static_cast<size_t>(precision) - digits.size(), '0') + digits;
                piece = (neg ? "-" : "") + digits;
            }
            break;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (!ival && !dval)
                return std::nullopt;
            // An integer argument is accepted here and widened to double. Infinity and NaN fail.
            const double v = dval ? *dval : static_cast<double>(*ival);
            if (!std::isfinite(v))
                return std::nullopt;
            if (type == 'g') {
                piece = FloatToDotStr(v);
                if (precision >= 0) {
                    // A given precision counts significant digits, and 0 is taken as 1. Without
                    // one, FloatToDotStr's shortest form is used.
                    std::snprintf(buf, sizeof buf, "%.*G", static_cast<int>(precision == 0 ? 1 : precision), v);
                    piece = buf;
                }
            } else if (type == 'e') {
                // The precision counts digits in all, so one is taken off for the digit before the
                // point. "%.3e" with 1500 gives "1.50E+03", which the step below makes
                // "1.50E+003".
                std::snprintf(buf, sizeof buf, "%.*E", static_cast<int>(precision < 0 ? 14 : (precision == 0 ? 0 : precision - 1)), v);
                piece = buf;
                // The exponent is written with at least three digits, as "1.5E+003".
                const auto epos = piece.find('E');
                if (epos != std::string::npos && piece.size() - epos - 2 < 3)
                    piece.insert(epos + 2, std::string(3 - (piece.size() - epos - 2), '0'));
            } else {
                // 'f' has no grouping, while 'n' and 'm' group thousands. The default precision is
                // 2: "%n" with 1234567.891 gives "1,234,567.89", or "1.234.567,89" under a ','
                // decimal sign.
                piece = zub::formatFixed(v, static_cast<int>(precision < 0 ? 2 : precision));
                if (type != 'f')
                    piece = withThousands(piece);
            }
            // The user's decimal sign; a thousands comma then becomes a point.
            if (decimal != '.')
                for (char& ch : piece)
                    ch = ch == '.' ? decimal : (ch == ',' && decimal == ',' ? '.' : ch);
            break;
        }
        case 's':
            if (!sval)
                return std::nullopt;
            piece = *sval;
            // A precision cuts a string to that many characters.
            if (precision >= 0 && static_cast<long long>(piece.size()) > precision)
                piece.resize(static_cast<size_t>(precision));
            break;
        case 'p':
            if (!ival)
                return std::nullopt;
            // Sixteen zero-padded hex digits of the integer argument.
            std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(*ival));
            piece = buf;
            break;
        default:
            return std::nullopt;
        }
        out += pad(std::move(piece), width, left);
    }
    return out;
}

// ---------------------------------------------------------------------------------
// Message dialogs

TMessageSink SetMessageSink(TMessageSink s)
{
    // The previous sink is returned so that a caller can put it back.
    TMessageSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

std::string ButtonCaption(int index, const std::string& langFile)
{
    static const char* const keys[] = {"Yes", "No", "OK", "Cancel", "Abort", "Retry",
                                       "Ignore", "All", "NoToAll", "YesToAll", "Help"};
    static const char* const defaults[] = {"&Yes", "&No", "&OK", "&Cancel", "&Abort", "&Retry",
                                           "&Ignore", "&All", "No &to all", "Ye&s to all",
                                           "&Help"};
    if (index < 0 || index > 10)
        return {};
    // The language file is loaded anew for each caption. Without one, or without the key, the
    // English default with its '&' accelerator is used.
    zub::IniFile ini;
    if (!langFile.empty())
        ini.load(existingSpelling(langFile));
    return ini.readString("Button", keys[index], defaults[index]);
}

TMessageDialog CreateLangMessageDialog(const std::string& langFile, const std::string& caption,
                                       const std::string& message, TMsgDlgType type,
                                       TMsgDlgButtons buttons)
{
    static const int results[] = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry,
                                  mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};
    TMessageDialog d;
    d.caption = type == TMsgDlgType::mtCustom ? ApplicationTitle : caption;
    d.message = message;
    d.type = type;
    // Bit b of the button set selects button b. The results table gives the Help button mrNone.
    for (int b = mbYes; b <= mbHelp; ++b)
        if (buttons & (1u << b))
            d.buttons.push_back({static_cast<TMsgDlgBtn>(b), ButtonCaption(b, langFile), results[b]});
    auto has = [&](TMsgDlgBtn b) { return (buttons & (1u << b)) != 0; };
    // Enter picks OK, else Yes, else Retry. Escape picks Cancel, else No, else OK.
    d.defaultResult = has(mbOK) ? mrOk : has(mbYes) ? mrYes : mrRetry;
    d.cancelResult = has(mbCancel) ? mrCancel : has(mbNo) ? mrNo : mrOk;
    return d;
}

static int show(const TMessageDialog& d)
{
    // Without a sink, the dialog is written to standard error, and the default button's result is
    // returned without waiting.
    if (sink())
        return sink()(d);
    // No window layer: say it on standard error and take the default button.
    std::cerr << d.caption << ": " << d.message << "\n";
    if (!d.fixedLines.empty())
        std::cerr << d.fixedLines << "\n";
    return d.defaultResult;
}

int LangMessageDlgPos(const std::string& caption, const std::string& message,
                      TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int left,
                      int top, const std::string& helpFile, const std::string& langFile)
{
    TMessageDialog d = CreateLangMessageDialog(langFile, caption, message, type, buttons);
    d.helpContext = helpContext;
    d.helpFile = helpFile;
    // A negative position leaves the dialog's own placement.
    if (left >= 0)
        d.left = left;
    if (top >= 0)
        d.top = top;
    return show(d);
}

int LangMessageDlg(const std::string& caption, const std::string& message, TMsgDlgType type,
                   TMsgDlgButtons buttons, int helpContext, const std::string& langFile)
{
    return LangMessageDlgPos(caption, message, type, buttons, helpContext, -1, -1, {}, langFile);
}

int MessageDialog(const TMessageDialog& dialog) { return show(dialog); }

void ShowFixedMessage(const std::string& text, TMsgDlgType type)
{
    TMessageDialog d;
    d.caption = ApplicationTitle;
    d.message = text;
    d.type = type;
    d.buttons.push_back({mbOK, "OK", mrOk});
    d.defaultResult = mrOk;
    d.cancelResult = mrOk;
    show(d);
}

void ShowPlainMessage(const std::string& text) { ShowFixedMessage(text, TMsgDlgType::mtCustom); }

// ---------------------------------------------------------------------------------
// Numbers and texts

double StrToFloatSafe(std::string_view text)
{
    const std::string_view t = zub::trim(text);
    // An empty text or a lone minus (a field being typed) reads as 0, as does any text parseReal
    // rejects.
    if (t.empty() || t == "-")
        return 0.0;
    return zub::parseReal(t).value_or(0.0);
}

double TypedNumber(std::string_view text)
{
    return TypedNumberOf(text).value_or(0.0);
}

std::optional<double> TypedNumberOf(std::string_view text)
{
    const std::string_view t = zub::trim(text);
    if (t.empty() || t == "-")
        return 0.0;
    // When parseReal gives no value, the steps below either recognise a well-formed number too
    // large or small for a double, or return nullopt for non-numbers.
    if (const auto value = zub::parseReal(t))
        return *value;
    // A number's form whose magnitude no double holds: digits with one decimal
    // separator at most, and an exponent of digits. Its decimal order (the place of its
    // first significant digit plus its exponent) says whether it is too large or too
    // small.
    std::string_view s = t;
    const bool negative = s.front() == '-';
    if (s.front() == '-' || s.front() == '+')
        s.remove_prefix(1);
    const std::size_t e = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, e);
    // Either '.' or ',' may be the decimal separator, but only one may appear.
    const std::size_t point = std::min(mantissa.find_first_of(".,"), mantissa.size());
    if (mantissa.find_first_of("0123456789") == std::string_view::npos ||
        mantissa.find_first_not_of("0123456789.,") != std::string_view::npos ||
        mantissa.find_first_of(".,", point + 1) != std::string_view::npos)
        return std::nullopt;
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view x = s.substr(e + 1);
        const bool below = !x.empty() && x.front() == '-';
        if (!x.empty() && (x.front() == '-' || x.front() == '+'))
            x.remove_prefix(1);
        if (x.empty() || x.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        // Beyond a million the exponent says all there is to say.
        for (const char c : x)
            exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
        if (below)
            exponent = -exponent;
    }
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0.0;
    // The order is the power of ten of the first significant digit. "12.5e400" has first 0 and
    // point 2, so its order is 1 + 400 = 401, which gives HUGE_VAL. "0.001e-400" has order -3 -
    // 400, which gives 0.
    const long long order = (first < point ? static_cast<long long>(point - first) - 1
                                           : -static_cast<long long>(first - point)) + exponent;
    if (order <= 0)
        return 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
}

int StrToIntSafe(std::string_view text)
{
    const auto v = zub::parseInteger(zub::trim(text));
    // A value outside int's range reads as 0, the same as an unparsable text.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(*v);
}

std::string WithScreenSeparator(std::string_view text)
{
    return zub::withDecimalSign(text, DecimalSeparator);
}

std::string FloatToDotStr(double value)
{
    if (!std::isfinite(value))
        return "0";
    // Infinity, NaN and zero (including -0) all give "0".
    if (value == 0.0)
        return "0";
    char buf[64];
    // The shortest form is built from 15 significant digits, with trailing zeros trimmed: 123.45
    // gives "123.45", 0.00012 gives "0.00012". Exponents of 15 or more, or below -5, take an E
    // form: 1e15 gives "1E15", 1e-6 gives "1E-6".
    std::snprintf(buf, sizeof buf, "%.14e", value);  // d.dddddddddddddde+XX
    std::string s(buf);
    const bool negative = s.front() == '-';
    if (negative)
        s.erase(0, 1);
    const auto epos = s.find('e');
    if (epos == std::string::npos)
        return "0";
    const int exponent = std::atoi(s.c_str() + epos + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    if (exponent < 15 && exponent >= -5) {
        if (exponent >= 0) {
            const size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits)
                out = digits + std::string(intDigits - digits.size(), '0');
            else
                out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        } else {
            out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return negative ? "-" + out : out;
}

double CutTabFloat(std::string& text)
{
    size_t start = 0;
    // Leading blanks and control characters are skipped, and that includes the tab left by the
    // previous call. With "\t235\t360\t", the first call gives 235 and leaves "\t360\t".
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= ' ')
        ++start;
    text.erase(0, start);
    const auto tab = text.find('\t');
    // With no tab left, 0 is returned and the rest is kept.
    if (tab == std::string::npos)
        return 0.0;
    const double value = StrToFloatSafe(std::string_view(text).substr(0, tab));
    // The cut stops before the tab, and the next call's skip removes it.
    text.erase(0, tab);
    return value;
}

std::string FloatArrayToStr(const double* values, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        out += FloatToDotStr(values[i]);
    }
    return out;
}

namespace {

template <typename T, typename Convert>
void splitInto(std::string_view text, char separator, T* values, size_t count, Convert convert)
{
    std::string rest(text);
    // A trailing separator ends the last field. Missing fields become T{} and extra ones are
    // ignored: "1,2" into three values gives 1, 2, 0. Doubled blanks give empty fields that read
    // as 0.
    rest += separator;
    for (size_t i = 0; i < count; ++i) {
        const auto cut = rest.find(separator);
        if (cut == std::string::npos) {
            values[i] = T{};
            continue;
        }
        values[i] = convert(std::string_view(rest).substr(0, cut));
        rest.erase(0, cut + 1);
    }
}

}  // namespace

void StrToFloatArray(std::string_view text, double* values, size_t count)
{
    splitInto(text, ' ', values, count, [](std::string_view s) { return StrToFloatSafe(s); });
}

void CommaStrToIntArray(std::string_view text, int* values, size_t count)
{
    splitInto(text, ',', values, count, [](std::string_view s) { return StrToIntSafe(s); });
}

void CommaStrToFloatArray(std::string_view text, double* values, size_t count)
{
    splitInto(text, ',', values, count, [](std::string_view s) { return StrToFloatSafe(s); });
}

void ParseMilliValues(std::string_view text, float* values, size_t count)
{
    std::string rest(text);
    // " $" marks the end of the text. Each blank-separated integer is divided by 1000, so "1500
    // -250" gives 1.5 and -0.25.
    rest += " $";
    size_t i = 0;
    while (true) {
        const auto first = rest.find_first_not_of(' ');
        rest.erase(0, first == std::string::npos ? rest.size() : first);
        if (rest == "$" || rest.empty())
            return;
        const auto blank = rest.find(' ');
        const std::string number = rest.substr(0, blank);
        const auto v = zub::parseInteger(number);
        // Any token that is not an integer throws std::invalid_argument, even one beyond count.
        if (!v)
            throw std::invalid_argument("'" + number + "' is not a valid integer value");
        // Values beyond count are still checked but are not stored.
        if (i < count)
            values[i++] = static_cast<float>(static_cast<double>(*v) / 1000.0);
        rest.erase(0, blank);
    }
}

// ---------------------------------------------------------------------------------
// Strings

std::string RemoveBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

std::string ReplaceFirst(std::string_view text, std::string_view part, std::string_view newPart)
{
    // An empty part would match at position 0, so it is treated as not found and the text is
    // returned unchanged.
    const auto at = part.empty() ? std::string_view::npos : text.find(part);
    if (at == std::string_view::npos)
        return std::string(text);
    return std::string(text.substr(0, at)) + std::string(newPart) +
           std::string(text.substr(at + part.size()));
}

std::string Blanks(int count) { return count <= 0 ? std::string() : std::string(static_cast<size_t>(count), ' '); }

// ---------------------------------------------------------------------------------
// Version text

std::string GetVersionInfoItem(const std::string& fileName, int item)
{
    if (fileName.empty())
        return {};
    // Only a regular file counts: a FIFO at the name is never waited on.
    zub::FileRead opened = zub::FileRead::Failed;
    if (std::FILE* f = zub::openRegularStream(fileName, opened))
        std::fclose(f);
    else
        return {};
    // The program's files carry the build's version; it has four fields like a Windows
    // version resource.
    const std::string fileVersion = std::string(ZUB_VERSION_TEXT) + ".0";
    // Only these item numbers have a text; every other item gives an empty text.
    switch (item) {
    case 1: return "Zub joint design";
    case 2: return fileVersion;
    case 6: return "Zub";
    case 7: return fileVersion;
    default: return {};
    }
}

std::string CutVersionText(std::string version, int parts)
{
    for (int cut = 3; cut > parts && cut > 0; --cut) {
        const auto dot = version.rfind('.');
        if (dot == std::string::npos)
            return {};
        version.erase(dot);
    }
    return version;
}

std::string GetVersionString(const std::string& fileName, int parts)
{
    return CutVersionText(GetVersionInfoItem(fileName, 2), parts);
}

// ---------------------------------------------------------------------------------
// Numeric edits and units

char FloatKeyFilter(std::string_view editText, char key)
{
    // Either separator key types the user's decimal sign, and a second decimal sign is refused by
    // returning '\0'.
    if (key == ',' || key == '.')
        key = DecimalSeparator;
    if (key == DecimalSeparator && editText.find(DecimalSeparator) != std::string_view::npos)
        return '\0';
    // Backspace, the signs and digits pass at any position, and the input check judges the
    // finished text.
    if (key == '\b' || key == '+' || key == '-' || isDigit(key) || key == DecimalSeparator)
        return key;
    // One exponent: "1e308" typed stays what it says, never 1308 by a dropped "e"; the
    // input check then names the field and the bound it lies beyond.
    if ((key == 'e' || key == 'E') && editText.find_first_of("eE") == std::string_view::npos)
        return key;
    return '\0';
}

char UnsignedFloatKeyFilter(std::string_view editText, char key)
{
    // A minus is refused outright; every other key goes through FloatKeyFilter.
    if (key == '-')
        return '\0';
    return FloatKeyFilter(editText, key);
}

// 1440 twips per inch at 25.4 mm per inch, truncated toward zero: 25.4 mm gives 1440, 10 mm gives
// 566.
int MmToTwips(double mm) { return static_cast<int>(std::trunc(mm * 1440.0 / 25.4)); }

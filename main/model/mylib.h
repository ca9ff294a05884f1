// Small routines that every module of the main program uses: language texts, message
// dialogs, number <-> text conversion, packed arrays, string utilities, the version
// text, the key filters of numeric edits and millimetres to twips.
//
// Texts are Windows-1252 byte strings, as in the files; the Qt layer decodes them at
// its edge. Numbers are read with "," or "." as decimal separator and written with ".".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zub { class IniFile; }

// ---------------------------------------------------------------------------------
// Shared state: directories and language files.

/// Program directory and working directory, each held with a trailing "/".
extern std::string AppDir;
extern std::string WorkDir;
/// Title of the application (caption of plain message boxes).
extern std::string ApplicationTitle;

/// Sets the program (screen) language: its code, the file path AppDir + code + ".plf",
/// the default text "ERROR in " + path and the help file name, and opens the file
/// (found without regard to case). False when the file cannot be read; texts then
/// give the default text.
bool SetProgramLanguage(const std::string& code);
/// Opens the language file at `path` as the program language (the screen-language
/// switch names the file itself); the default text becomes "ERROR in " + path. The
/// code stays. False when the file cannot be read; texts then give the default text.
bool OpenProgramLanguageFile(const std::string& path);
/// Sets the output language code, its file path AppDir + code + ".plf" and default
/// text "ERROR in " + code + ".plf". The file is opened only while a report is made.
void SetOutputLanguage(const std::string& code);
/// Opens / closes the output language's ".plf" file. Open returns false when the file
/// cannot be read (texts then give "OLF not defined").
bool OpenOutputLanguageFile();
void CloseOutputLanguageFile();

const std::string& ProgramLanguageCode();
const std::string& ProgramLanguageFilePath();
const std::string& ProgramLanguageDefaultText();
const std::string& OutputLanguageCode();
const std::string& OutputLanguageFilePath();
const std::string& OutputLanguageDefaultText();
const std::string& HelpFileName();
/// The open program language file, or null.
const zub::IniFile* ProgramLanguageFile();

// ---------------------------------------------------------------------------------
// Language texts.

/// Text of key in section of the program language file (the default text when
/// missing), with every "#" turned into a line break and every "&" dropped.
std::string LangText(std::string_view section, std::string_view key);
/// A caption of the program language file as it stands, its letter ("&") kept: for a
/// button or field that the caller labels itself. The default text when missing.
std::string LangCaption(std::string_view section, std::string_view key);

/// One argument of `LangFormat`.
using TFormatArg = std::variant<long long, double, std::string>;

/// As `LangText`, then formatted with `args` ("%s", "%d", "%0.1f", ...), its numbers
/// with the screen's decimal separator (`DecimalSeparator`). The language
/// text is a format only after its placeholders were checked against the arguments:
/// a text whose placeholders do not match (count or kind) gives the default text.
std::string LangFormat(std::string_view section, std::string_view key,
                       const std::vector<TFormatArg>& args);

/// As `LangFormat`, but of the text as it stands in the language file, its markup kept
/// ("t#Dw#d" a subscript): for a finding of the check report, which renders it. Through
/// `LangText` every "#" would break the report's line, and the rest of the sentence,
/// the figure the user needs among it, would be lost.
std::string LangMarkupFormat(std::string_view section, std::string_view key,
                             const std::vector<TFormatArg>& args);

/// A sentence that counts: `singularKey` for one, `pluralKey` for any other count, each
/// formatted with the count as `LangFormat` does.
std::string LangCount(std::string_view section, std::string_view pluralKey,
                      std::string_view singularKey, long long count);

/// Formats `format` with `args` after checking every placeholder against its argument:
/// "%" ["index:"] ["-"] [width] ["." precision] type, type one of d u x s f g e n m p
/// (upper or lower case), and "%%". Nothing when a placeholder is malformed, refers to
/// a missing argument or to one of the wrong kind (d/u/x want an integer; e/f/g/n/m a
/// real or an integer; s a text). Extra arguments are ignored. The numbers of e/f/g/n/m
/// are written with `decimal` as their decimal sign (n/m group thousands with "." where
/// it is ",").
std::optional<std::string> CheckedFormat(std::string_view format,
                                         const std::vector<TFormatArg>& args, char decimal = '.');

/// Text of key in section of the output language file, unchanged (report markup);
/// "OLF not defined" when no output language file is open, the output default text
/// when the key is missing.
std::string OutLangText(std::string_view section, std::string_view key);

/// Every "#" becomes CR LF, every "&" is dropped.
std::string LangTextToPlain(std::string_view text);

// ---------------------------------------------------------------------------------
// Message dialogs. Every message box of the program goes through one sink, which the
// window layer installs and tests replace with their own answers.

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

/// Buttons in their fixed order.
enum TMsgDlgBtn : int {
    mbYes = 0, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
    mbYesToAll, mbHelp
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons Buttons(std::initializer_list<TMsgDlgBtn> list)
{
    TMsgDlgButtons set = 0;
    for (TMsgDlgBtn b : list)
        set |= 1u << b;
    return set;
}

/// Modal results.
enum : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
    mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

/// Everything a message box shows, laid out by the window layer.
struct TMessageDialog {
    std::string caption;
    std::string message;
    TMsgDlgType type = TMsgDlgType::mtCustom;
    struct Button {
        TMsgDlgBtn button;
        std::string caption;  //!< with "&" as accelerator mark
        int modalResult;
    };
    std::vector<Button> buttons;  //!< in the fixed order
    int defaultResult = mrNone;   //!< modal result of the default button
    int cancelResult = mrNone;    //!< modal result of the cancel (Esc) button
    int helpContext = 0;
    std::string helpFile;
    int left = -1, top = -1;      //!< position, -1 centred
    std::string fixedLines;       //!< below the message, each line as it stands (a list
                                  //!< set out in columns), "\n" between them
    bool utf8 = false;            //!< the message is UTF-8, not the code page: it names
                                  //!< characters the code page lacks
    /// A list of any length within the message (from `scrolledBegin` up to
    /// `scrolledEnd`, whole lines): the box shows it whole, in a part of its own that
    /// scrolls, between the text before it and the text after it. Neither set: none.
    std::size_t scrolledBegin = std::string::npos, scrolledEnd = std::string::npos;
};

/// Shows a dialog and returns its modal result.
using TMessageSink = std::function<int(const TMessageDialog&)>;

/// Installs the sink (an empty function restores the fallback, which writes the
/// message to standard error and answers with the default button). Returns the
/// previous sink.
TMessageSink SetMessageSink(TMessageSink sink);

/// Caption of one button from section [Button] of the language file at `langFile`
/// (index 0..10 as `TMsgDlgBtn`); the built-in caption when missing; empty for any
/// other index.
std::string ButtonCaption(int index, const std::string& langFile);

/// The dialog, with captions from the language file, its default and cancel buttons.
TMessageDialog CreateLangMessageDialog(const std::string& langFile, const std::string& caption,
                                       const std::string& message, TMsgDlgType type,
                                       TMsgDlgButtons buttons);

int LangMessageDlg(const std::string& caption, const std::string& message, TMsgDlgType type,
                   TMsgDlgButtons buttons, int helpContext, const std::string& langFile);
int LangMessageDlgPos(const std::string& caption, const std::string& message,
                      TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int left,
                      int top, const std::string& helpFile, const std::string& langFile);

/// Shows a dialog made by the caller (buttons of its own captions) through the sink.
int MessageDialog(const TMessageDialog& dialog);

/// A plain box with a fixed text and an OK button (internal errors, table errors).
void ShowPlainMessage(const std::string& text);
/// A box with a fixed text, the given icon and an OK button.
void ShowFixedMessage(const std::string& text, TMsgDlgType type);

// ---------------------------------------------------------------------------------
// Numbers and texts.

/// The decimal separator of the user's locale, used by the key filters (".").
extern char DecimalSeparator;

/// "," and "." both read as decimal separator; empty text, "-" and anything
/// unreadable give 0. Blanks around the number and an exponent are allowed.
double StrToFloatSafe(std::string_view text);
/// The number typed into an edit of the form: as `StrToFloatSafe`, but a number too
/// large for any double ("1e999") is infinite with its sign, so that the input check
/// refuses it beyond every bound instead of taking 0 in its place (one too small,
/// "1e-999", is 0).
double TypedNumber(std::string_view text);
/// The number of a number field's text as `TypedNumber` reads it, or nothing where the
/// text is no number at all (a text pasted into the field), which the field refuses.
std::optional<double> TypedNumberOf(std::string_view text);
/// Integer of the trimmed text; empty, malformed or out-of-range text gives 0.
int StrToIntSafe(std::string_view text);
/// Shortest general text with 15 significant digits, "." as decimal separator
/// (0.1 -> "0.1", 1e20 -> "1E20", 1.5e-6 -> "1.5E-6").
std::string FloatToDotStr(double value);
/// `text` with its numbers as the screen shows them: each "." that stands between two
/// digits becomes `DecimalSeparator` ("73.6 kNm" -> "73,6 kNm" on a German screen).
std::string WithScreenSeparator(std::string_view text);

/// Trims leading blanks and control characters; the value is the part before the
/// first TAB and `text` keeps the rest from that TAB on. Without a TAB: 0, text whole.
double CutTabFloat(std::string& text);

/// Values by `FloatToDotStr`, separated by single blanks, none at the end.
std::string FloatArrayToStr(const double* values, size_t count);
/// Each element takes the number up to the next blank; missing ones are 0, two blanks
/// in a row give a 0 element. Stops at the array's end.
void StrToFloatArray(std::string_view text, double* values, size_t count);
void CommaStrToIntArray(std::string_view text, int* values, size_t count);
void CommaStrToFloatArray(std::string_view text, double* values, size_t count);
/// Blank-separated integers in thousandths, ended by "$" (appended here). A malformed
/// number throws std::invalid_argument. Stops at the array's end.
void ParseMilliValues(std::string_view text, float* values, size_t count);

// ---------------------------------------------------------------------------------
// Strings.

/// The text with every blank (character 32) removed: look-up keys of library tables.
std::string RemoveBlanks(std::string_view text);
/// Text before the first occurrence of part + newPart + text after it; the text
/// unchanged when part does not occur.
std::string ReplaceFirst(std::string_view text, std::string_view part, std::string_view newPart);
/// count blanks; empty for count <= 0.
std::string Blanks(int count);

// ---------------------------------------------------------------------------------
// Version text.

/// One string of the program's version information; item 0..7: CompanyName,
/// FileDescription, FileVersion, InternalName, LegalCopyright, OriginalFilename,
/// ProductName, ProductVersion. Empty when the file does not exist or has no such item.
std::string GetVersionInfoItem(const std::string& fileName, int item);
/// "FileVersion" of the file cut to parts + 1 fields (3 keeps all four).
std::string GetVersionString(const std::string& fileName, int parts);
/// The cut itself: each cut removes the text from the last "." on.
std::string CutVersionText(std::string version, int parts);

// ---------------------------------------------------------------------------------
// Numeric edits and units.

/// Key filter of numeric edits: "," and "." become the decimal separator; a second
/// separator is refused; backspace, "+", "-", digits, the separator and one exponent
/// letter ("e" or "E", while the text holds none) pass; every other key becomes
/// character 0 (refused).
char FloatKeyFilter(std::string_view editText, char key);
/// As `FloatKeyFilter`, but "-" is refused.
char UnsignedFloatKeyFilter(std::string_view editText, char key);

/// trunc(mm x 1440 / 25.4).
int MmToTwips(double mm);

// RoundToMultiple lives in common/rounding.h; the simple-joint library shares it.

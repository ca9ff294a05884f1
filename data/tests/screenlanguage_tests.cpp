// The screen-language files as the program directory holds them: every translation has
// exactly the sections and keys of the English file, so that switching the language never
// shows a missing-text default and no translated text is left that nothing reads; its
// texts keep the placeholders and markup the program relies on; each file names its
// language for the language lists.
//
// The files are read from the program directory, so a key that any part of the program
// adds to "UK.PLF" without its translation fails here.
#include "data/tests/programfiles.h"

#include "common/codepage.h"
#include "common/ini.h"
#include "common/momentfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace zub::data::test {
namespace {

std::string joined(const std::vector<std::string>& items)
{
    std::string s;
    for (const auto& i : items)
        s += "\n  " + i;
    return s;
}

// The argument kinds a text formats, by argument index: "%" ["index:"] ["-"] [width]
// ["." precision] type, as the program's checked formatting reads them ("%%" is a
// percent sign). A translation may reorder its arguments but not change them.
std::map<int, char> formatArguments(const std::string& text)
{
    std::map<int, char> kinds;
    int next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        std::size_t j = i + 1;
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        std::size_t digits = j;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
            ++digits;
        int index = next;
        if (digits > j && digits < text.size() && text[digits] == ':') {
            index = std::stoi(text.substr(j, digits - j));
            j = digits + 1;
        }
        while (j < text.size() && (text[j] == '-' || text[j] == '.'
                                   || std::isdigit(static_cast<unsigned char>(text[j]))))
            ++j;
        if (j < text.size()) {
            kinds[index] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
            next = index + 1;
        }
        i = j;
    }
    return kinds;
}

std::size_t count(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// The sections the moment library reads into its tables of fixed-width texts.
bool isLibrarySection(const std::string& section)
{
    return section == "OutputProtocol" || section == "OutputCurves";
}

}  // namespace

TEST(ScreenLanguageFiles, GermanIsDelivered)
{
    const auto files = screenLanguageFiles();
    for (const char* wanted : {"UK.PLF", "DE.PLF"})
        EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                [&](const std::string& f) { return isFile(f, wanted); }))
            << wanted << " not among" << joined(files);
}

TEST(ScreenLanguageFiles, EveryTranslationHoldsTheEnglishKeysAndNoOther)
{
    const IniFile uk = loadProgramFile("UK.PLF");
    for (const auto& name : screenLanguageFiles()) {
        if (isFile(name, "UK.PLF"))
            continue;
        SCOPED_TRACE(name);
        const IniFile other = loadProgramFile(name);
        std::vector<std::string> missing, extra;
        for (const auto& section : uk.sections())
            for (const auto& key : uk.keys(section))
                if (!other.hasKey(section, key))
                    missing.push_back("[" + section + "] " + key);
        for (const auto& section : other.sections()) {
            if (!uk.hasSection(section))
                extra.push_back("[" + section + "]");
            else
                for (const auto& key : other.keys(section))
                    if (!uk.hasKey(section, key))
                        extra.push_back("[" + section + "] " + key);
        }
        EXPECT_TRUE(missing.empty()) << "keys of UK.PLF missing in " << name << ":" << joined(missing);
        EXPECT_TRUE(extra.empty()) << "keys of " << name << " that UK.PLF lacks:" << joined(extra);
    }
}

// "die L\xF6cher reichen von -1,0 bis 201,0 mm seiner 200,0 mm" stopped before its noun.
// A finding that ends in a length says of what, in every language: the plate's or the
// leg's.
TEST(ScreenLanguageFiles, LengthsOfAFindingSayOfWhat)
{
    const struct {
        const char* file;
        const char* key;
        const char* ending;
    } cases[] = {
        {"UK.PLF", "BoltsOutside", "mm of its %0.1f mm"},
        {"UK.PLF", "BoltsOutsideLeg", "mm of its %0.1f mm"},
        {"DE.PLF", "BoltsOutside", "mm der %0.1f mm des Blechs"},
        {"DE.PLF", "BoltsOutsideLeg", "mm der %0.1f mm des Schenkels"},
    };
    for (const auto& c : cases) {
        const IniFile file = loadProgramFile(c.file);
        const std::string text = file.readString("BoltGroup", c.key, "");
        EXPECT_TRUE(text.ends_with(c.ending)) << c.file << " " << c.key << ": " << text;
    }
}

TEST(ScreenLanguageFiles, TranslationsKeepPlaceholdersAndMarkup)
{
    const IniFile uk = loadProgramFile("UK.PLF");
    for (const auto& name : screenLanguageFiles()) {
        if (isFile(name, "UK.PLF"))
            continue;
        const IniFile other = loadProgramFile(name);
        for (const auto& section : uk.sections())
            for (const auto& key : uk.keys(section)) {
                if (!other.hasKey(section, key))
                    continue;  // reported by the test of the keys
                SCOPED_TRACE(name + " [" + section + "] " + key);
                const std::string en = uk.readTextKeepingTrailingBlanks(section, key);
                const std::string tr = other.readTextKeepingTrailingBlanks(section, key);
                EXPECT_EQ(formatArguments(tr), formatArguments(en)) << tr;
                EXPECT_EQ(count(tr, '|'), count(en, '|')) << "caption|hint: " << tr;
                EXPECT_EQ(count(tr, '&') > 0, count(en, '&') > 0) << "accelerator: " << tr;
                if (!isLibrarySection(section))
                    continue;
                // The library keeps 80 characters of a text and prints a label's value
                // in the column after its "=".
                EXPECT_LE(tr.size(), 80u) << tr;
                if (!en.empty() && en.back() == '=') {
                    EXPECT_EQ(tr.find('='), en.find('=')) << "'" << tr << "'";
                }
            }
    }
}

// The program shows the files' bytes as Windows-1252: a text saved as UTF-8 would show
// "Ã¤" for "ä". A lead byte followed by its continuation bytes is taken as UTF-8; in
// German or English Windows-1252 text such pairs ("Ã" or "Â" before a symbol) do not occur.
TEST(ScreenLanguageFiles, TextsAreWindows1252)
{
    for (const auto& name : screenLanguageFiles()) {
        std::string bytes;
        ASSERT_TRUE(readFileBytes(findFileNoCase(programDir(), name), bytes)) << name;
        int line = 1;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            line += b == '\n';
            const std::size_t follow = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
            if (b > 0xF4 || follow == 0 || i + follow >= bytes.size())
                continue;
            bool utf8 = true;
            for (std::size_t k = 1; k <= follow; ++k)
                utf8 = utf8 && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
            EXPECT_FALSE(utf8) << name << " line " << line << " holds UTF-8";
            if (utf8)
                break;
        }
    }
}

// The design procedures carry on screen, in every language, the names the calculation
// note gives them: 1 elastic, 2 rigid-plastic, 3 elastic-plastic global analysis (the
// curves follow these: 1 ends at the elastic limit, 3 gives three curves).
TEST(ScreenLanguageFiles, DesignProceduresBearTheNamesOfTheNote)
{
    const IniFile note = loadProgramFile("UK.OLF");
    const IniFile uk = loadProgramFile("UK.PLF");
    const IniFile de = loadProgramFile("DE.PLF");
    const char* const german[] = {"Verfahren 1: elastische Tragwerksberechnung",
                                  "Verfahren 2: starr-plastische Tragwerksberechnung",
                                  "Verfahren 3: elastisch-plastische Tragwerksberechnung"};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        std::string name = note.readString("Output", std::to_string(490 + p));
        ASSERT_FALSE(name.empty());
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        const std::string key = "DesignProc" + std::to_string(p);
        EXPECT_EQ(uk.readString("MainInput", key), "Procedure " + std::to_string(p) + ": " + name);
        EXPECT_EQ(de.readString("MainInput", key), german[p - 1]);
    }
}

TEST(ScreenLanguageFiles, EveryFileNamesItsLanguageAndItsErrorText)
{
    for (const auto& name : screenLanguageFiles()) {
        SCOPED_TRACE(name);
        const IniFile f = loadProgramFile(name);
        EXPECT_FALSE(f.readString("Settings", "Language").empty());
        EXPECT_FALSE(f.readString("Setup", "Language").empty());
        const std::string error = f.readString("Settings", "PlfError");
        EXPECT_EQ(formatArguments(error), (std::map<int, char>{{0, 's'}})) << error;
    }
}

// German is written with its umlauts: no text of the German screen file or of the German
// help spells a word with "U", "O", "A" or "Ue", "Oe", "Ae" (or their small letters)
// where the umlaut belongs ("Das Ubersichtsblatt"). Each spelling a keyboard without
// umlauts gives, beside the word as German writes it; a noun's spelling is found at the
// start of a compound too. Words that German writes both ways ("Lange", "Hohe") are none.
TEST(ScreenLanguageFiles, GermanWritesItsUmlauts)
{
    const struct {
        const char* spelt;
        const char* written;
    } words[] = {
        {"Ubersicht", "Übersicht"}, {"Uebersicht", "Übersicht"}, {"uber", "über"}, {"ueber", "über"},
        {"Uber", "Über"}, {"fur", "für"}, {"fuer", "für"}, {"Grosse", "Größe"}, {"Groesse", "Größe"},
        {"Hoehe", "Höhe"}, {"Laenge", "Länge"}, {"Schlussel", "Schlüssel"}, {"Schluessel", "Schlüssel"}, {"gewahlt", "gewählt"},
        {"gewaehlt", "gewählt"}, {"moglich", "möglich"}, {"moeglich", "möglich"}, {"konnen", "können"},
        {"koennen", "können"}, {"mussen", "müssen"}, {"muessen", "müssen"}, {"Trager", "Träger"},
        {"Traeger", "Träger"}, {"Anderung", "Änderung"}, {"Aenderung", "Änderung"}, {"offnen", "öffnen"},
        {"oeffnen", "öffnen"}, {"Offnen", "Öffnen"}, {"Oeffnen", "Öffnen"}, {"zuruck", "zurück"},
        {"zurueck", "zurück"}, {"Staerke", "Stärke"}, {"ungultig", "ungültig"}, {"Ungultig", "Ungültig"}, {"Prufung", "Prüfung"}, {"Pruefung", "Prüfung"},
        {"hochstens", "höchstens"}, {"hoechstens", "höchstens"}, {"nachste", "nächste"},
        {"naechste", "nächste"}, {"Krafte", "Kräfte"}, {"Kraefte", "Kräfte"},
        {"Saetze", "Sätze"}, {"Anschluesse", "Anschlüsse"}, {"Losung", "Lösung"}, {"loschen", "löschen"},
        {"loeschen", "löschen"},
    };
    // Each German text as the user reads it, in UTF-8: the screen file's texts, the help.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& name : screenLanguageFiles()) {
        if (!isFile(name, "DE.PLF"))
            continue;
        const IniFile file = loadProgramFile(name);
        for (const std::string& section : file.sections())
            for (const std::string& key : file.keys(section))
                texts.emplace_back(name + " [" + section + "] " + key,
                                   Win1252AsUtf8(file.value(section, key).value_or("")));
    }
    for (const std::string& page : programFiles("help/DE", ".HTML")) {
        std::string bytes;
        ASSERT_TRUE(readFileBytes(joinPath(joinPath(programDir(), "help/DE"), page), bytes)) << page;
        texts.emplace_back("help/DE/" + page, bytes);
    }
    ASSERT_GT(texts.size(), 1000u);
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; };
    for (const auto& [where, text] : texts)
        for (const auto& w : words) {
            // A word of its own, or the start of a compound ("Ubersichtsblatt").
            const std::string spelt = w.spelt;
            for (std::size_t at = text.find(spelt); at != std::string::npos; at = text.find(spelt, at + 1)) {
                const std::size_t end = at + spelt.size();
                const bool starts = at == 0 || !isLetter(text[at - 1]);
                const bool whole = end == text.size() || !isLetter(text[end]);
                const bool compound = std::isupper(static_cast<unsigned char>(spelt[0])) != 0;
                EXPECT_FALSE(starts && (whole || compound))
                    << where << " spells \"" << spelt << "\" for \"" << w.written << "\": " << text;
            }
        }
}

// Every record of the moment data file has its words in every screen language, for the
// messages that name one no field of the form holds; the English are the words the
// library's table gives it.
TEST(ScreenLanguageFiles, EveryRecordHasItsWords)
{
    const IniFile uk = loadProgramFile("UK.PLF");
    int records = 0;
    for (int n = 1; n <= 999; ++n)
        if (const momentfile::Record* r = momentfile::recordOf(n)) {
            ++records;
            EXPECT_EQ(uk.value("MomentRecords", std::to_string(n)).value_or(""), r->what) << n;
        }
    EXPECT_GT(records, 200);
    EXPECT_EQ(uk.keyCount("MomentRecords"), static_cast<std::size_t>(records));
}

}  // namespace zub::data::test

/*
 * Keeps one process-wide verdict on what the start found at the settings file, and passes every
 * later load and save through it. OpenSettingsFile records the path and the finding, and clears
 * the user's agreement. SettingsFileFound, AgreeToReplaceSettingsFile and SettingsFileKept use
 * that verdict only while SettingsFilePath still names the same file; otherwise they act as if
 * there were no verdict. LoadSettings and SaveSettings each read the file again through look, so a
 * save refuses whatever stands there now unless it is missing, readable text, or non-text the user
 * agreed to replace.
 */
#include "settingsfile.h"

#include "userpaths.h"

#include "common/files.h"
#include "common/regularfile.h"

#include <cerrno>

namespace {

// What the start found, for the file it found it at: a verdict holds for that file
// only (a test that points the configuration folder elsewhere starts afresh).
struct Verdict {
    std::string path;
    TSettingsFile found = TSettingsFile::Missing;
    bool replaceAgreed = false;
};

Verdict& verdict()
{
    static Verdict v;
    return v;
}

// The verdict on the settings file of this run, when the start gave one.
const Verdict* verdictOfThisFile()
{
    const Verdict& v = verdict();
    // Null once the path no longer matches the one OpenSettingsFile recorded; callers then fall
    // back to treating the file as missing or kept.
    return v.path == SettingsFilePath() ? &v : nullptr;
}

// What stands at `path` now; `ini` gets its settings when they were read.
TSettingsFile look(const std::string& path, zub::IniFile& ini, std::size_t* firstByte)
{
    std::string bytes;
    switch (zub::readRegularFile(path, zub::kIniFileLimit, bytes)) {
        case zub::FileRead::Missing: return TSettingsFile::Missing;
        case zub::FileRead::NotAFile: return TSettingsFile::NotAFile;
        case zub::FileRead::TooLarge: return TSettingsFile::TooLarge;
        case zub::FileRead::Failed: return TSettingsFile::Unreadable;
        case zub::FileRead::Read: break;
    }
    // One control byte anywhere makes the whole file NotText, and ini is left unparsed; firstByte
    // is written only in this case, and only when a pointer was given.
    const std::size_t at = FirstByteThatIsNoText(bytes);
    if (at != std::string::npos) {
        if (firstByte)
            *firstByte = at;
        return TSettingsFile::NotText;
    }
    ini.parse(bytes);
    return TSettingsFile::Read;
}

bool kept(TSettingsFile found, bool replaceAgreed)
{
    // Missing counts as kept so that the first save creates the file; NotText counts only after
    // AgreeToReplaceSettingsFile.
    return found == TSettingsFile::Missing || found == TSettingsFile::Read ||
           (found == TSettingsFile::NotText && replaceAgreed);
}

}  // namespace

std::size_t FirstByteThatIsNoText(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // For example, "a=1\tb\r\n" passes, while a control byte at index 5 returns 5; bytes 0x7F
        // and above count as text.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return i;
    }
    return std::string_view::npos;
}

TSettingsFile OpenSettingsFile(zub::IniFile& ini, std::size_t* firstByte)
{
    // Cleared first, so the caller gets empty settings for every finding but Read.
    ini = zub::IniFile();
    Verdict& v = verdict();
    v.path = SettingsFilePath();
    v.found = look(v.path, ini, firstByte);
    // A new start withdraws any earlier agreement.
    v.replaceAgreed = false;
    return v.found;
}

TSettingsFile SettingsFileFound()
{
    const Verdict* v = verdictOfThisFile();
    return v ? v->found : TSettingsFile::Missing;
}

void AgreeToReplaceSettingsFile()
{
    Verdict& v = verdict();
    if (v.path == SettingsFilePath())
        v.replaceAgreed = true;
}

bool SettingsFileKept()
{
    const Verdict* v = verdictOfThisFile();
    // A path with no verdict is kept.
    return !v || kept(v->found, v->replaceAgreed);
}

zub::IniFile LoadSettings()
{
    zub::IniFile ini;
    if (SettingsFileKept())
        look(SettingsFilePath(), ini, nullptr);
    return ini;
}

std::string SaveSettings(const zub::IniFile& ini)
{
    const std::string path = SettingsFilePath();
    if (!SettingsFileKept())
        return "The settings file '" + path + "' is left as the start found it: this run saves no settings.";
    // What stands there now: another program, or the user, may have put something else
    // in its place meanwhile, which is never written over.
    zub::IniFile now;
    const TSettingsFile found = look(path, now, nullptr);
    const Verdict* v = verdictOfThisFile();
    // Agreement counts only if the start itself found non-text.
    const bool replaceAgreed = v && v->found == TSettingsFile::NotText && v->replaceAgreed;
    const char* const notSaved = " The settings are not saved.";
    switch (found) {
        case TSettingsFile::Missing:
        case TSettingsFile::Read: break;
        case TSettingsFile::NotText:
            if (replaceAgreed)
                break;
            return "The settings file '" + path + "' holds bytes that are no text and is not written over." +
                   notSaved;
        case TSettingsFile::NotAFile:
            return zub::writeFailureMessage(path, zub::kNotARegularFile) + notSaved;
        case TSettingsFile::TooLarge:
            return "The settings file '" + path + "' is larger than " +
                   std::to_string(zub::kIniFileLimit >> 20) + " MiB and is not written over." + notSaved;
        case TSettingsFile::Unreadable:
            return "The settings file '" + path + "' cannot be read and is not written over." + notSaved;
    }
    if (!zub::writeUserFile(path, ini.text()))
        return zub::writeFailureMessage(path, errno != 0 ? errno : EIO);
    return {};
}

std::string SaveSetting(const std::string& section, const std::string& key, const std::string& value)
{
    // Reads the file afresh, so values another writer saved meanwhile survive this one change.
    zub::IniFile ini = LoadSettings();
    ini.setValue(section, key, value);
    return SaveSettings(ini);
}

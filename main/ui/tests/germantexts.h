// English on a German screen: the texts a window shows held against the language
// files. A shown text that is the English entry of a key whose German entry differs
// is English where a German text exists.
#pragma once

#include "screenwalk.h"

#include "common/ini.h"
#include "model/wintext.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace germantexts {

/// A language file's value as a window shows it: without "&" marks, "#" a line break,
/// the caption and the hint of "caption|hint" each on their own.
inline std::vector<QString> Shown(const std::string& value)
{
    std::vector<QString> parts;
    for (const QString& part : FromWin1252(value).split(QLatin1Char('|'))) {
        QString text = screenwalk::Plain(part);
        text.replace(QLatin1Char('#'), QLatin1Char('\n'));
        text = text.trimmed();
        if (text.size() >= 3)
            parts.push_back(text);
    }
    return parts;
}

/// The English texts that have a German text of their own, each with its key.
inline std::map<QString, std::string> EnglishWithGerman(const std::string& programDir)
{
    zub::IniFile uk, de;
    std::map<QString, std::string> english;
    if (!uk.load(programDir + "UK.PLF") || !de.load(programDir + "DE.PLF"))
        return english;
    for (const std::string& section : uk.sections())
        for (const std::string& key : uk.keys(section)) {
            const auto ukValue = uk.value(section, key);
            const auto deValue = de.value(section, key);
            if (!ukValue || !deValue)
                continue;
            const std::vector<QString> german = Shown(*deValue);
            for (const QString& text : Shown(*ukValue))
                if (std::find(german.begin(), german.end(), text) == german.end())
                    english.emplace(text, section + "/" + key);
        }
    return english;
}

/// The shown texts of `window` that are English where a German text exists, one line
/// each: where, the text and the key. A text that ends in ":" or "..." is taken
/// without them.
inline std::vector<std::string> EnglishShown(QWidget* window, const std::map<QString, std::string>& english)
{
    std::vector<std::string> found;
    for (const screenwalk::ShownText& t : screenwalk::Texts(window)) {
        QString text = t.text.trimmed();
        for (const char* end : {"...", ":"})
            if (text.endsWith(QLatin1String(end)))
                text.chop(static_cast<int>(std::strlen(end)));
        const auto it = english.find(text.trimmed());
        if (it != english.end())
            found.push_back(t.where + ": \"" + t.text.toStdString() + "\" is English (" + it->second + ")");
    }
    return found;
}

}  // namespace germantexts

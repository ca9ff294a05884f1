// The screen texts of the project manager and its dialogs, decoded for the widgets.
#pragma once

#include "model/mylib.h"
#include "ui/screenlanguage.h"
#include "model/wintext.h"

#include <QString>

/// [section] key of the screen language as it stands (captions keep their "&").
inline QString ScreenText(const char* section, const char* key)
{
    return FromWin1252(ScreenValue(section, key));
}
inline QString ProjectText(const char* key) { return ScreenText("Project", key); }
/// A label's caption: [Project] key + ":".
inline QString ProjectLabel(const char* key) { return ProjectText(key) + QLatin1Char(':'); }
/// [Project] key formatted with the arguments (line breaks from "#").
inline QString ProjectFormat(const char* key, const std::vector<TFormatArg>& args)
{
    return FromWin1252(LangFormat("Project", key, args));
}
/// [Project] text counting `count`: the singular key for one.
inline QString ProjectCount(const char* pluralKey, const char* singularKey, long long count)
{
    return FromWin1252(LangCount("Project", pluralKey, singularKey, count));
}

/// An error box with the window's caption and an OK button.
inline void ShowProjectError(const QString& caption, const std::string& message)
{
    LangMessageDlg(ToWin1252(caption), message, TMsgDlgType::mtError, Buttons({mbOK}), 0,
                   ProgramLanguageFilePath());
}

/// A box that names characters the code page lacks: `message` (a language text) holds
/// "\x01" where `characters` stand, shown as the user typed them.
inline void ShowUnkeptCharacters(const QString& caption, const std::string& message, const QString& characters,
                                 TMsgDlgType type)
{
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), ToWin1252(caption),
                                               MessageNaming(message, characters), type, Buttons({mbOK}));
    d.utf8 = true;
    MessageDialog(d);
}

/// A question whose Yes deletes or replaces what the user has: the answer that keeps it
/// (No, or Cancel) is the default, so a stray Return loses nothing. True for Yes.
inline bool AskBeforeLosing(const QString& caption, const std::string& message, TMsgDlgType type,
                            TMsgDlgButtons buttons)
{
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), ToWin1252(caption), message,
                                               type, buttons);
    d.defaultResult = d.cancelResult;
    return MessageDialog(d) == mrYes;
}

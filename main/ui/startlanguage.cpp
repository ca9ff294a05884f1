/*
 * Asks for the program language at a first start and records the choice. AskProgramLanguage shows
 * a modal dialog listing the choices for the ".plf" files in the program directory, with "UK"
 * preselected when it is there. It returns the chosen code, or nothing when the dialog is
 * cancelled. WriteChosenLanguage then applies that code to this run and writes the program and
 * output languages into the settings file.
 */
#include "startlanguage.h"

#include "configrules.h"
#include "globals.h"
#include "screenlanguage.h"
#include "settings.h"
#include "model/wintext.h"

#include "model/mylib.h"
#include "model/settingsfile.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<std::string> AskProgramLanguage(QWidget* parent)
{
    const auto choices = LanguageChoices(AppDir, ".plf", "Setup", false);
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FrmAskLanguage"));
    dialog.setWindowTitle(FromWin1252(ProgramTitle));
    auto* label = new QLabel(FromWin1252(LangText("Config", "AskLanguage")));
    auto* list = new QComboBox;
    list->setObjectName(QStringLiteral("CoBoxLanguage"));
    for (const std::string& c : choices)
        list->addItem(FromWin1252(c));
    const int uk = ChoiceOfCode(choices, "UK");
    // A negative index means "UK" is not among the choices, so the first entry is selected
    // instead.
    list->setCurrentIndex(uk >= 0 ? uk : 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // With no language files, OK stays disabled and only Cancel can close the dialog.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!choices.empty());
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || list->currentIndex() < 0)
        return std::nullopt;
    // The list shows choice texts, and CodeOfChoice turns the selected text back into its code.
    return CodeOfChoice(list->currentText().toStdString());
}

std::string WriteChosenLanguage(const std::string& code)
{
    // Reports are English unless an output-language file of this code is delivered.
    const std::string output = zub::fileExistsNoCase(AppDir, code + ".olf") ? code : "UK";
    // Taken at once too: a settings file that keeps nothing (not a regular file) must
    // not leave this start without the language just chosen.
    Settings().programLanguage = zub::toUpperAscii(code);
    SetProgramLanguage(Settings().programLanguage);
    Settings().outputLanguage = output;
    SetOutputLanguage(output);
    // The settings are loaded and only the two language keys are changed, so the other values are
    // saved as they were.
    zub::IniFile ini = LoadSettings();
    ini.setValue("Program", "ProgramLanguage", code);
    ini.setValue("Program", "OutputLanguage", output);
    return SaveSettings(ini);
}

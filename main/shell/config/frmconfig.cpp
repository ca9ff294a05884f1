/*
 * Builds a modal settings dialog with three tabs: program languages, address line and input mode;
 * the default partial safety factors; and a graphics tab. Every time the dialog is shown, it
 * refills its fields from the shared Settings() and the settings file. Picking a program language
 * applies that language's screen file to all windows at once but changes only pendingProgram_.
 * Picking an output language only records its code. accept checks the five factors and then writes
 * everything to Settings() and the settings file, while reject reapplies the program language that
 * Settings() holds. filling_ keeps the language handlers idle while showEvent fills the lists.
 */
#include "frmconfig.h"

#include "ui/helppages.h"
#include "ui/numberfield.h"
#include "ui/configrules.h"
#include "ui/globals.h"
#include "ui/screenlanguage.h"
#include "ui/settings.h"
#include "ui/tabshow.h"
#include "model/wintext.h"

#include "model/mylib.h"
#include "model/settingsfile.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cctype>

namespace {

// Looks up a screen text by section and key and converts it from Windows-1252 into a QString.
QString screenText(const char* section, const char* key)
{
    return FromWin1252(ScreenValue(section, key));
}

}  // namespace

TFrmConfig::TFrmConfig(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmConfig"));
    setModal(true);

    PageCtrl = new QTabWidget(this);
    PageCtrl->setObjectName(QStringLiteral("PageCtrl"));

    // Program: languages, address line, input mode.
    TabSheetProg = new QWidget;
    TabSheetProg->setObjectName(QStringLiteral("TabSheetProg"));
    GBoxLang = new QGroupBox(TabSheetProg);
    GBoxLang->setObjectName(QStringLiteral("GBoxLang"));
    LbProg = new QLabel;
    CoBoxProgLang = new QComboBox;
    CoBoxProgLang->setObjectName(QStringLiteral("CoBoxProgLang"));
    LbOut = new QLabel;
    CoBoxOutLang = new QComboBox;
    CoBoxOutLang->setObjectName(QStringLiteral("CoBoxOutLang"));
    // Lets each list widen to its longest language name, since the names come from the language
    // files.
    CoBoxProgLang->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CoBoxOutLang->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The buddy passes the label's mnemonic to the list; the label texts are set later, in
    // applyTexts.
    LbProg->setBuddy(CoBoxProgLang);
    LbOut->setBuddy(CoBoxOutLang);
    auto* langLayout = new QFormLayout(GBoxLang);
    langLayout->addRow(LbProg, CoBoxProgLang);
    langLayout->addRow(LbOut, CoBoxOutLang);
    LbAddress = new QLabel;
    EditAddress = new QLineEdit;
    EditAddress->setObjectName(QStringLiteral("EditAddress"));
    LbAddress->setBuddy(EditAddress);
    langLayout->addRow(LbAddress, EditAddress);

    RGInputMode = new QGroupBox(TabSheetProg);
    RGInputMode->setObjectName(QStringLiteral("RGInputMode"));
    RbInputStandard = new QRadioButton;
    RbInputIF = new QRadioButton;
    auto* modeLayout = new QVBoxLayout(RGInputMode);
    modeLayout->addWidget(RbInputStandard);
    modeLayout->addWidget(RbInputIF);
    auto* progLayout = new QVBoxLayout(TabSheetProg);
    progLayout->addWidget(GBoxLang);
    progLayout->addWidget(RGInputMode);
    progLayout->addStretch();

    // Calculation: the default partial safety factors of new projects.
    TabSheetCalc = new QWidget;
    TabSheetCalc->setObjectName(QStringLiteral("TabSheetCalc"));
    GBoxSafetyEC = new QGroupBox(TabSheetCalc);
    GBoxSafetyEC->setObjectName(QStringLiteral("GBoxSafetyEC"));
    auto* ecLayout = new QFormLayout(GBoxSafetyEC);
    // The lambda writes the new field into the member it is given and adds a labelled row to
    // ecLayout, which it captures by reference, so it is usable only while this constructor runs.
    auto factorEdit = [&](QLineEdit*& edit, const char* name, const QString& label) {
        edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setMaximumWidth(90);
        auto* lb = new QLabel(label);
        lb->setBuddy(edit);
        ecLayout->addRow(lb, edit);
    };
    // Labelled as the project manager labels them, each with its index as its letter
    // (Alt+0 for γM0): a label of rich text (a subscript) could carry none.
    factorEdit(EditGm0, "EditGm0", QString::fromUtf8("γM&0"));
    factorEdit(EditGm1, "EditGm1", QString::fromUtf8("γM&1"));
    factorEdit(EditGm2, "EditGm2", QString::fromUtf8("γM&2"));
    factorEdit(EditGmb, "EditGmb", QString::fromUtf8("γM&b"));
    factorEdit(EditGmw, "EditGmw", QString::fromUtf8("γM&w"));
    // The group holds a single factor field and is hidden as soon as it is built.
    GBoxSafetyDIN = new QGroupBox(TabSheetCalc);
    GBoxSafetyDIN->setObjectName(QStringLiteral("GBoxSafetyDIN"));
    EditGm = new QLineEdit;
    auto* dinLayout = new QFormLayout(GBoxSafetyDIN);
    dinLayout->addRow(new QLabel(QString::fromUtf8("γM")), EditGm);
    GBoxSafetyDIN->hide();
    auto* calcLayout = new QVBoxLayout(TabSheetCalc);
    calcLayout->addWidget(GBoxSafetyEC);
    calcLayout->addWidget(GBoxSafetyDIN);
    calcLayout->addStretch();

    TabSheetGraph = new QWidget;
    TabSheetGraph->setObjectName(QStringLiteral("TabSheetGraph"));

    // The tabs get empty titles here; applyTexts finds each tab by indexOf, so moving these calls
    // does not mix up the titles.
    PageCtrl->addTab(TabSheetProg, QString());
    PageCtrl->addTab(TabSheetCalc, QString());
    PageCtrl->addTab(TabSheetGraph, QString());
    // Index 2 is TabSheetGraph, the third tab added; reordering the addTab calls would make this
    // call act on another tab.
    ShowTab(PageCtrl, 2, false);

    ButtonOk = new QPushButton;
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    // As the default button, Enter runs accept and its factor check.
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton;
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonHelp = new QPushButton;
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    // The Help button and the help key both open the same help context.
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext::Configuration); });
    InstallHelpKey(this, HelpContext::Configuration);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageCtrl);
    layout->addLayout(buttons);

    // These go to the overridden accept and reject, so the check, the save and the language
    // rollback run. Esc and closing the window also reach reject through QDialog.
    connect(ButtonOk, &QPushButton::clicked, this, &TFrmConfig::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFrmConfig::reject);
    // activated fires only on a user's choice, not on the setCurrentIndex calls in showEvent.
    connect(CoBoxProgLang, &QComboBox::activated, this, &TFrmConfig::CoBoxProgLangChange);
    connect(CoBoxOutLang, &QComboBox::activated, this, &TFrmConfig::CoBoxOutLangChange);

    // Tab order is set only within the language fields and within the five factor fields.
    setTabOrder(CoBoxProgLang, CoBoxOutLang);
    setTabOrder(CoBoxOutLang, EditAddress);
    setTabOrder(EditAddress, RbInputStandard);
    setTabOrder(EditGm0, EditGm1);
    setTabOrder(EditGm1, EditGm2);
    setTabOrder(EditGm2, EditGmb);
    setTabOrder(EditGmb, EditGmw);

    // The callback relabels this open dialog whenever the screen language changes. The direct call
    // sets the first texts.
    RegisterScreenLanguage(this, [this] { applyTexts(); });
    applyTexts();
}

// Sets every translatable text from the "Config" and "Button" sections; the factor labels are
// fixed Greek symbols and are not reset here.
void TFrmConfig::applyTexts()
{
    setWindowTitle(screenText("Config", "Title"));
    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetCalc), screenText("Config", "Calc"));
    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetProg), screenText("Config", "Prog"));
    PageCtrl->setTabText(PageCtrl->indexOf(TabSheetGraph), screenText("Config", "Graph"));
    // The EC3 and DIN suffixes are added untranslated.
    GBoxSafetyEC->setTitle(screenText("Config", "DefaultSafety") + QStringLiteral(" (EC3)"));
    GBoxSafetyDIN->setTitle(screenText("Config", "Safety") + QStringLiteral(" (DIN)"));
    GBoxLang->setTitle(screenText("Config", "LanguageTxt"));
    LbProg->setText(screenText("Config", "Program"));
    LbOut->setText(screenText("Config", "Output"));
    LbAddress->setText(screenText("Config", "Address"));
    RGInputMode->setTitle(screenText("Config", "InputMode"));
    RbInputStandard->setText(screenText("Config", "InputMode1"));
    RbInputIF->setText(screenText("Config", "InputMode2"));
    ButtonOk->setText(screenText("Button", "Ok"));
    ButtonCancel->setText(screenText("Button", "Cancel"));
    ButtonHelp->setText(screenText("Button", "Help"));
}

void TFrmConfig::showEvent(QShowEvent* event)
{
    // Every show refills from the current settings, so typing abandoned by Cancel does not come
    // back on the next opening.
    filling_ = true;
    const auto& s = Settings();
    // In the screen's decimal form ("1,10" on a German screen), as every other field.
    const auto shown = [](double factor) { return FromWin1252(WithScreenSeparator(FactorText(factor))); };
    EditGm0->setText(shown(s.gammaM0));
    EditGm1->setText(shown(s.gammaM1));
    EditGm2->setText(shown(s.gammaM2));
    EditGmb->setText(shown(s.gammaMb));
    EditGmw->setText(shown(s.gammaMw));
    EditAddress->setText(FromWin1252(s.address));

    // The pending code starts at the running language, so OK with the list untouched keeps that
    // language.
    pendingProgram_ = ProgramLanguageCode();
    // Program choices come from .plf files and output choices from .olf files. Each entry is a
    // display text such as "English (UK)", from which CodeOfChoice recovers the code "UK".
    const auto programChoices = LanguageChoices(AppDir, ".plf", "Setup", false);
    // The list is cleared because showEvent runs on every show.
    CoBoxProgLang->clear();
    for (const std::string& c : programChoices)
        CoBoxProgLang->addItem(FromWin1252(c));
    CoBoxProgLang->setCurrentIndex(ChoiceOfCode(programChoices, pendingProgram_));

    pendingOutput_ = OutputLanguageCode();
    const auto outputChoices = LanguageChoices(AppDir, ".olf", "Settings", true);
    CoBoxOutLang->clear();
    for (const std::string& c : outputChoices)
        CoBoxOutLang->addItem(FromWin1252(c));
    CoBoxOutLang->setCurrentIndex(ChoiceOfCode(outputChoices, pendingOutput_));

    // The mode is read from the settings file, not from Settings(). Only the value 1 means IF; a
    // missing key reads as 0, which means standard.
    const bool ifMode = LoadSettings().readInteger("Program", "IF-Mode", 0) == 1;
    RbInputIF->setChecked(ifMode);
    RbInputStandard->setChecked(!ifMode);
    // The group is hidden outside development mode, but accept still writes its state.
    RGInputMode->setVisible(DevelopmentMode);

    PageCtrl->setCurrentWidget(TabSheetProg);
    filling_ = false;
    QDialog::showEvent(event);
}

void TFrmConfig::CoBoxProgLangChange(int index)
{
    if (filling_ || index < 0)
        return;
    // The code comes from the item's text, not from a stored index.
    pendingProgram_ = CodeOfChoice(CoBoxProgLang->itemText(index).toStdString());
    // For example, the code "DE" gives "DE.PLF", which is then found in AppDir regardless of case.
    const std::string file = zub::toUpperAscii(pendingProgram_ + ".plf");
    // Window tags are reset before the new screen file is applied; reject follows the same order.
    ResetWindowTags();
    ApplyScreenLanguage(zub::findFileNoCase(AppDir, file));
    // RefreshMainWindow may be unset and is called only when it is set.
    if (RefreshMainWindow)
        RefreshMainWindow();
}

void TFrmConfig::CoBoxOutLangChange(int index)
{
    if (filling_ || index < 0)
        return;
    // The output language takes effect only in accept.
    pendingOutput_ = CodeOfChoice(CoBoxOutLang->itemText(index).toStdString());
}

void TFrmConfig::accept()
{
    // A factor that is not a positive number would reach every new project and its
    // calculations; it is refused here, where the engineer typed it.
    QLineEdit* const edits[] = {EditGm0, EditGm1, EditGm2, EditGmb, EditGmw};
    double factors[5];
    // The first field that FactorOfText refuses ("x", "0" or "1.2x", for example) stops the loop.
    // Fields after it are checked only on the next OK.
    for (int i = 0; i < 5; ++i) {
        const auto v = FactorOfText(edits[i]->text().toStdString());
        if (!v) {
            PageCtrl->setCurrentWidget(TabSheetCalc);
            edits[i]->setFocus();
            edits[i]->selectAll();
            // The field named as its label shows it ("γM2"), with what it holds.
            TMessageDialog d = CreateLangMessageDialog(
                ProgramLanguageFilePath(), ProgramTitle,
                MessageNaming(LangFormat("Config", "FactorFieldError",
                                         {std::string("\x01"), ToWin1252(edits[i]->text().trimmed())}),
                              FieldCaptionShown(edits[i])),
                TMsgDlgType::mtError, Buttons({mbOK}));
            // The text is marked UTF-8 because the caption it names carries a γ.
            d.utf8 = true;
            MessageDialog(d);
            // The dialog stays open, and neither Settings() nor the file has been changed.
            return;
        }
        factors[i] = *v;
    }
    // Settings() changes only after all five factors have parsed, so a refusal leaves no partial
    // update.
    auto& s = Settings();
    s.gammaM0 = factors[0];
    s.gammaM1 = factors[1];
    s.gammaM2 = factors[2];
    s.gammaMb = factors[3];
    s.gammaMw = factors[4];
    s.address = ToWin1252(EditAddress->text());
    s.ifMode = RbInputIF->isChecked();
    s.programLanguage = pendingProgram_;
    s.outputLanguage = pendingOutput_;
    // These make the pending codes the running ones; a later Cancel restores from
    // Settings().programLanguage, which is now this code.
    SetProgramLanguage(pendingProgram_);
    SetOutputLanguage(pendingOutput_);

    // The file is loaded afresh so that keys this dialog does not set are written back unchanged.
    zub::IniFile ini = LoadSettings();
    ini.setValue("Program", "ProgramLanguage", pendingProgram_);
    ini.setValue("Program", "OutputLanguage", pendingOutput_);
    ini.setValue("Settings", "Address", s.address);
    // "1" and "0" match how showEvent reads the key.
    ini.setValue("Program", "IF-Mode", s.ifMode ? "1" : "0");
    // The factors are written as typed (1.0 stays 1.0), with "." for ",".
    const char* const keys[] = {"GammaM0", "GammaM1", "GammaM2", "GammaMb", "GammaMw"};
    for (int i = 0; i < 5; ++i) {
        // The typed text is stored, not the parsed double: "1,3" becomes "1.3", and "1.0" stays
        // "1.0".
        std::string typed = edits[i]->text().trimmed().toStdString();
        for (char& c : typed)
            if (c == ',')
                c = '.';
        ini.setValue("CalcMod", keys[i], typed);
    }
    // Any save failure is reported, but the dialog still closes, with Settings() already changed.
    ReportSettingsNotWritten(SaveSettings(ini));
    QDialog::accept();
}

void TFrmConfig::reject()
{
    // Take back a language that was only previewed: the one this run holds, as the
    // start read it (a settings file that is not read, or names no language code, would
    // give none) and OK set it.
    SetProgramLanguage(Settings().programLanguage.empty() ? "UK" : Settings().programLanguage);
    // The same reset-then-apply order as in CoBoxProgLangChange.
    ResetWindowTags();
    ApplyScreenLanguage(ProgramLanguageFilePath());
    if (RefreshMainWindow)
        RefreshMainWindow();
    QDialog::reject();
}

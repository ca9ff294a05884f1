/*
 * Builds the three start windows in code: the frameless splash, the modal welcome dialog that
 * picks the program language from the language files in AppDir, and the modal disclaimer with
 * French, English and German tabs. The welcome dialog reads its texts straight from the chosen
 * language's file, because the program language is written only when Yes is pressed. The
 * disclaimer writes the language of its tab into the settings when accepted. Both read the
 * settings' ProgramLanguage and DisclaimerLanguage, through WelcomeLanguage and DisclaimerTab, to
 * decide where they open.
 */
#include "startwindows.h"

#include "ui/letters.h"
#include "ui/configrules.h"
#include "ui/globals.h"
#include "ui/helppages.h"
#include "jpegpicture.h"
#include "ui/language.h"
#include "ui/settings.h"
#include "ui/startlanguage.h"
#include "model/wintext.h"

#include "model/mylib.h"
#include "model/settingsfile.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

QString NoticeText()
{
    // Read through LangText, so it follows the program language in effect; the welcome dialog
    // reads its notice from the chosen language's file instead.
    return FromWin1252(LangText("About", "Notice"));
}

namespace {

// When the picture of `file` does not load, the label stays empty and the window still builds.
QLabel* pictureLabel(const char* name, const std::string& file)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    const QImage image = ProgramPicture(file);
    if (!image.isNull())
        label->setPixmap(QPixmap::fromImage(image));
    return label;
}

/// The logo in language `code` shown by `label`; nothing changes where no logo decodes.
void showLogo(QLabel* label, const std::string& code)
{
    const QImage image = LogoPicture(code);
    if (!image.isNull())
        label->setPixmap(QPixmap::fromImage(image));
}

QLabel* noticeLabel()
{
    // The text stays empty here; the splash fills it on each show, the welcome dialog in
    // readTexts.
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("LbNotice"));
    label->setAlignment(Qt::AlignRight);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: grey"));
    return label;
}

void centreOnScreen(QWidget* w)
{
    // Centres the frame on the screen's available area. Nothing moves while the widget has no
    // screen.
    if (const QScreen* screen = w->screen()) {
        QRect r = w->frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        w->move(r.topLeft());
    }
}

std::string settingsValue(const char* section, const char* key, const std::string& fallback)
{
    // `fallback` is what a missing key gives, so each caller chooses its own default language.
    return LoadSettings().readString(section, key, fallback);
}

}  // namespace

// ---------------------------------------------------------------------------------
// Splash.

TFrmStartUp::TFrmStartUp(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmStartUp"));
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Box);
    // Shown before the settings are read: the logo of the language they name.
    ImageLogo = pictureLabel("ImageLogo", "logo.jpg");
    ShowSettingsLogo();
    LbInfo = new QLabel;
    LbInfo->setObjectName(QStringLiteral("LbInfo"));
    LbRelease = new QLabel;
    LbRelease->setObjectName(QStringLiteral("LbRelease"));
    LbNotice = noticeLabel();
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(ImageLogo, 0, Qt::AlignCenter);
    layout->addWidget(LbRelease);
    layout->addWidget(LbInfo);
    layout->addWidget(LbNotice);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
}

void TFrmStartUp::ShowSettingsLogo()
{
    // An unnamed language counts as UK here. The logo.jpg picture stays when no logo decodes for
    // the language.
    showLogo(ImageLogo, settingsValue("Program", "ProgramLanguage", "UK"));
}

void TFrmStartUp::showEvent(QShowEvent* event)
{
    // Set on every show rather than once, so it follows the program language in effect at that
    // moment, which a first start may set after construction.
    LbNotice->setText(NoticeText());
    QWidget::showEvent(event);
    // Centred after the base show handling, so the frame used is that of the shown window.
    centreOnScreen(this);
}

// ---------------------------------------------------------------------------------
// Welcome.

TFrmDemoStart::TFrmDemoStart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmDemoStart"));
    setModal(true);
    LbThanks = new QLabel;
    LbThanks->setObjectName(QStringLiteral("LbThanks"));
    LbThanks->setWordWrap(true);
    LbLanguage = new QLabel;
    LbLanguage->setObjectName(QStringLiteral("LbLanguage"));
    LbGoNow = new QLabel;
    LbGoNow->setObjectName(QStringLiteral("LbGoNow"));
    LbGoNow->setWordWrap(true);
    LbNotice = noticeLabel();
    ImageLogo = pictureLabel("ImageLogo", "logo.jpg");
    CoBoxProgLang = new QComboBox;
    CoBoxProgLang->setObjectName(QStringLiteral("CoBoxProgLang"));
    // The buddy lets the label's mnemonic move the focus to the list.
    LbLanguage->setBuddy(CoBoxProgLang);
    BtnYes = new QPushButton;
    BtnYes->setObjectName(QStringLiteral("BtnYes"));
    BtnYes->setDefault(true);
    BtnCancel = new QPushButton;
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnHelp = new QPushButton;
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnYes);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImageLogo, 0, Qt::AlignCenter);
    layout->addWidget(LbThanks);
    layout->addWidget(LbLanguage);
    layout->addWidget(CoBoxProgLang);
    layout->addWidget(LbGoNow);
    layout->addLayout(buttons);
    layout->addWidget(LbNotice);

    connect(BtnYes, &QPushButton::clicked, this, &TFrmDemoStart::yesClick);
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Help speaks the language chosen in the list, which the program does not speak yet.
    connect(BtnHelp, &QPushButton::clicked, this, [this] { ShowHelpContext(HelpContext::Language, code_); });
    // The lambda reads code_ when F1 is pressed, so help follows the current choice in the list.
    InstallHelpKey(this, HelpContext::Language, [this] { return code_; });

    // What the dialog shows is there before it shows, so a test can drive it unshown.
    const auto choices = LanguageChoices(AppDir, ".plf", "Setup", false);
    code_ = WelcomeLanguage(settingsValue("Program", "ProgramLanguage", ""),
                            settingsValue("Program", "DisclaimerLanguage", ""), choices);
    readTexts();
    for (const std::string& c : choices)
        CoBoxProgLang->addItem(FromWin1252(c));
    // When code_ is not in the list, as with the UK fallback and no UK file, ChoiceOfCode gives a
    // negative index and the list shows no choice. yesClick then does nothing until one is picked.
    CoBoxProgLang->setCurrentIndex(ChoiceOfCode(choices, code_));
    // Connected only after the list is filled and placed, so neither the first addItem nor
    // setCurrentIndex rereads the texts; readTexts has already run for code_.
    connect(CoBoxProgLang, &QComboBox::currentIndexChanged, this, &TFrmDemoStart::languageChosen);
    // Without any language file, Yes stays disabled, since no language could be written.
    BtnYes->setEnabled(!choices.empty());
    // The list a letter of its own, with the buttons', in the language shown.
    KeepLetters(this);
}

void TFrmDemoStart::readTexts()
{
    // The texts of the language chosen, straight from its file: the program language
    // is not set until the choice is made.
    const std::string path = AppDir + code_ + ".plf";
    // A missing file or key shows "ERROR in" and the path on that control, so a gap in a language
    // file shows instead of an empty label.
    const std::string fallback = "ERROR in " + path;
    zub::IniFile file;
    // The file is found through findFileNoCase; `path` only builds the fallback text.
    file.load(zub::findFileNoCase(AppDir, code_ + ".plf"));
    auto text = [&](const char* section, const char* key) {
        return file.readString(section, key, fallback);
    };
    auto plain = [&](const char* section, const char* key) {
        // The title and labels go through LangTextToPlain; the button captions below are taken
        // unconverted.
        return FromWin1252(LangTextToPlain(text(section, key)));
    };
    showLogo(ImageLogo, code_);
    setWindowTitle(plain("Welcome", "Title"));
    LbThanks->setText(plain("Welcome", "ThanksFirst"));
    LbLanguage->setText(plain("Welcome", "Language"));
    LbGoNow->setText(plain("Welcome", "GoNow"));
    LbNotice->setText(plain("About", "Notice"));
    BtnYes->setText(FromWin1252(text("Button", "Yes")));
    BtnCancel->setText(FromWin1252(text("Button", "Cancel")));
    BtnHelp->setText(FromWin1252(text("Button", "Help")));
    LettersDue(this);
}

void TFrmDemoStart::languageChosen(int index)
{
    // A negative index comes when the list has no current entry, and then nothing is reread.
    if (index < 0)
        return;
    // The code is taken back from the entry's text, as the list shows the choices as they are;
    // then every text, and the logo, is reread in that language.
    code_ = CodeOfChoice(CoBoxProgLang->itemText(index).toStdString());
    readTexts();
}

void TFrmDemoStart::yesClick()
{
    if (CoBoxProgLang->currentIndex() < 0)
        return;
    // What writing returns goes to ReportSettingsNotWritten, and the dialog then closes with
    // mrYes.
    ReportSettingsNotWritten(WriteChosenLanguage(code_));
    done(mrYes);
}

std::string WelcomeLanguage(const std::string& programLanguage, const std::string& disclaimerLanguage,
                            const std::vector<std::string>& choices)
{
    // Codes are upper-cased before the lookup. Example: program language empty and disclaimer
    // "de", with DE among the choices: the first is skipped as empty, the second gives "DE". When
    // neither is listed, "UK" is returned even if it is not a choice.
    for (const std::string& code : {programLanguage, disclaimerLanguage}) {
        const std::string upper = zub::toUpperAscii(code);
        if (!upper.empty() && ChoiceOfCode(choices, upper) >= 0)
            return upper;
    }
    return "UK";
}

int ShowWelcomeDialog()
{
    TFrmDemoStart dialog;
    const int result = dialog.exec();
    // Any other result, such as the window being closed, becomes mrCancel.
    return result == mrYes ? mrYes : mrCancel;
}

// ---------------------------------------------------------------------------------
// Disclaimer.

namespace {

// In the order of the tabs added in the constructor (Français, English, Deutsch). Index 1,
// English, stands in wherever an index falls outside 0..2.
const char* const tabCodes[3] = {"FR", "UK", "DE"};

}  // namespace

std::string DisclaimerText(const std::string& code)
{
    // Any code but FR or DE, an empty one included, gives the English text. The texts are UTF-8,
    // and tabChanged decodes them so.
    if (code == "FR")
        return "Zub calcule les assemblages de charpentes métalliques : les assemblages "
               "rigides selon la méthode des composantes de l'Eurocode 3, les assemblages "
               "articulés selon l'Eurocode 3, la DIN 18800 et la BS 5950-1.\n\n"
               "Le programme est un outil pour des ingénieurs qualifiés. Il ne remplace ni "
               "leur jugement ni la vérification de chaque résultat. Les auteurs ne "
               "répondent d'aucun dommage résultant de son emploi.\n\n"
               "En appuyant sur le bouton d'accord, vous acceptez ces conditions.";
    if (code == "DE")
        return "Zub berechnet Anschlüsse im Stahlbau: biegesteife Anschlüsse nach der "
               "Komponentenmethode des Eurocode 3, gelenkige Anschlüsse nach Eurocode 3, "
               "DIN 18800 und BS 5950-1.\n\n"
               "Das Programm ist ein Werkzeug für fachkundige Ingenieure. Es ersetzt weder "
               "deren Urteil noch die Prüfung jedes Ergebnisses. Die Autoren haften für "
               "keinen Schaden aus seiner Verwendung.\n\n"
               "Mit dem Knopf der Zustimmung nehmen Sie diese Bedingungen an.";
    return "Zub designs joints of steel building frames: moment joints by the component "
           "method of Eurocode 3, simple joints to Eurocode 3, DIN 18800 and BS 5950-1.\n\n"
           "The program is a tool for qualified engineers. It replaces neither their "
           "judgement nor the checking of every result. The authors accept no liability "
           "for any damage that results from its use.\n\n"
           "By pressing the agree button you accept these conditions.";
}

int DisclaimerTab(const std::string& programLanguage, const std::string& disclaimerLanguage)
{
    // The program language is tried before the disclaimer language, in any case. Example: ("nl",
    // "de") gives 2, as NL has no tab; ("", "") gives 1.
    for (const std::string& code : {zub::toUpperAscii(programLanguage), zub::toUpperAscii(disclaimerLanguage)})
        for (int tab = 0; tab < 3; ++tab)
            if (code == tabCodes[tab])
                return tab;
    return 1;
}

TFormStartUpTalveno::TFormStartUpTalveno(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormStartUpTalveno"));
    setModal(true);
    // F1 tells what the program does not do, in the language of the tab being read.
    InstallHelpKey(this, HelpContext::Limits, [this] {
        const int tab = TabControl->currentIndex();
        // Guarded because a tab bar without a current tab reports -1.
        return std::string(tabCodes[tab >= 0 && tab <= 2 ? tab : 1]);
    });
    LbProgramName = new QLabel(QStringLiteral("Zub"));
    LbProgramName->setObjectName(QStringLiteral("LbProgramName"));
    QFont big = LbProgramName->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    LbProgramName->setFont(big);
    LbVersion = new QLabel;
    LbVersion->setObjectName(QStringLiteral("LbVersion"));
    LabelQon2 = new QLabel;
    LabelQon2->setObjectName(QStringLiteral("LabelQon2"));
    ImageLogo = pictureLabel("ImageLogo", "logo.jpg");
    ImageJoint = pictureLabel("ImageJoint", "joint.jpg");
    // joint.jpg is scaled into at most 100 by 100 pixels, whatever its size.
    ImageJoint->setMaximumSize(100, 100);
    ImageJoint->setScaledContents(true);
    auto* header = new QGridLayout;
    header->addWidget(ImageLogo, 0, 0, 3, 1);
    header->addWidget(LbProgramName, 0, 1);
    header->addWidget(LbVersion, 1, 1);
    header->addWidget(LabelQon2, 2, 1);
    header->addWidget(ImageJoint, 0, 2, 3, 1);

    TabControl = new QTabBar;
    TabControl->setObjectName(QStringLiteral("TabControl"));
    Memo = new QPlainTextEdit;
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setMinimumSize(480, 200);
    BtnAgree = new QPushButton;
    BtnAgree->setObjectName(QStringLiteral("BtnAgree"));
    BtnAgree->setDefault(true);
    BtnNotAgree = new QPushButton;
    BtnNotAgree->setObjectName(QStringLiteral("BtnNotAgree"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnAgree);
    buttons->addWidget(BtnNotAgree);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(TabControl);
    layout->addWidget(Memo, 1);
    layout->addLayout(buttons);
    connect(BtnAgree, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNotAgree, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(FromWin1252(ProgramTitle));
    // The names are UTF-8 literals and are decoded so, which keeps the ç of Français.
    for (const char* name : {"Français", "English", "Deutsch"})
        TabControl->addTab(QString::fromUtf8(name));
    // DisclaimerLanguage falls back to UK and ProgramLanguage to empty, so settings without either
    // open on English.
    TabControl->setCurrentIndex(DisclaimerTab(settingsValue("Program", "ProgramLanguage", ""),
                                              settingsValue("Program", "DisclaimerLanguage", "UK")));
    // Called directly because the index is set before the signal is connected, so the first text,
    // logo and captions come from here.
    tabChanged(TabControl->currentIndex());
    connect(TabControl, &QTabBar::currentChanged, this, &TFormStartUpTalveno::tabChanged);
}

void TFormStartUpTalveno::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the tab bar, so the keyboard can change the language at once.
    TabControl->setFocus();
}

void TFormStartUpTalveno::tabChanged(int index)
{
    if (index < 0 || index > 2)
        return;
    Memo->setPlainText(QString::fromUtf8(DisclaimerText(tabCodes[index]).c_str()));
    // The cursor goes back to the start, so each text is read from its top.
    QTextCursor start = Memo->textCursor();
    start.movePosition(QTextCursor::Start);
    Memo->setTextCursor(start);
    ApplyDisclaimerLanguage(tabCodes[index]);
}

void TFormStartUpTalveno::ApplyDisclaimerLanguage(const std::string& code)
{
    showLogo(ImageLogo, code);
    // Without the language's own file, the English captions below are used, whatever tab is
    // chosen.
    if (zub::fileExistsNoCase(AppDir, code + ".plf")) {
        ScanLanguageFiles();
        TLanguage language(code);
        language.SetQuiet(true);
        LbVersion->setText(FromWin1252(language.ReadHint("General", "Version") + " " + VersionText));
        showProvider(FromWin1252(language.ReadCaption("Extra", "ProvidedBy") + ":"));
        language.ApplyToControl(BtnAgree, "IAgree");
        language.ApplyToControl(BtnNotAgree, "IDontAgree");
        return;
    }
    LbVersion->setText(QString::fromStdString("Version " + VersionText));
    showProvider(QStringLiteral("This software is provided by:"));
    BtnAgree->setText(QStringLiteral("I &agree"));
    BtnNotAgree->setText(QStringLiteral("I do &not agree"));
}

void TFormStartUpTalveno::showProvider(const QString& caption)
{
    // The provider is the address line of the settings; without one the line would
    // announce nobody, and is left out.
    const QString address = FromWin1252(settingsValue("Settings", "Address", ""));
    LabelQon2->setText(caption + QLatin1Char(' ') + address);
    // trimmed() makes an address of spaces only count as none.
    LabelQon2->setVisible(!address.trimmed().isEmpty());
}

void TFormStartUpTalveno::accept()
{
    const int tab = TabControl->currentIndex();
    // The tab being read when accepted is stored, so DisclaimerTab opens on it next time, unless
    // the program language has a tab of its own.
    WriteSetting("Program", "DisclaimerLanguage", tabCodes[tab >= 0 && tab <= 2 ? tab : 1]);
    QDialog::accept();
}

// The small windows of the start: the splash shown while the program starts, the
// welcome dialog that asks for the program language on a first start, and the
// disclaimer that must be accepted before the program runs.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

/// The notice shown by the splash, the welcome dialog and the about window, in the
/// program language.
QString NoticeText();

/// The splash.
class TFrmStartUp : public QWidget {
public:
    explicit TFrmStartUp(QWidget* parent = nullptr);
    QLabel* ImageLogo;
    QLabel* LbInfo;     //!< progress text, set by the start
    QLabel* LbRelease;  //!< "Zub " + version
    QLabel* LbNotice;

    /// The logo of the program language the settings name: shown again once a first
    /// start has chosen the language while the splash was up.
    void ShowSettingsLogo();

protected:
    void showEvent(QShowEvent* event) override;
};

/// The welcome dialog: the program language of the first start.
class TFrmDemoStart : public QDialog {
public:
    explicit TFrmDemoStart(QWidget* parent = nullptr);
    QLabel* LbThanks;
    QLabel* LbLanguage;
    QLabel* LbGoNow;
    QLabel* LbNotice;
    QLabel* ImageLogo;
    QComboBox* CoBoxProgLang;
    QPushButton* BtnYes;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;

    /// The language chosen (upper-case code).
    const std::string& Code() const { return code_; }

private:
    void readTexts();
    void languageChosen(int index);
    void yesClick();

    std::string code_;
};

/// The language the welcome dialog's list starts at, among `choices` (the list's
/// entries, "Deutsch (DE)" ...): the settings' program language, else the language of
/// the disclaimer just accepted (a user who read it in German wants German), else
/// English. Codes in any case; the result in upper case.
std::string WelcomeLanguage(const std::string& programLanguage, const std::string& disclaimerLanguage,
                            const std::vector<std::string>& choices);

/// Shows the welcome dialog modally: 6 (Yes) when a language was chosen and written
/// into the settings, 2 (Cancel) when nothing was written.
int ShowWelcomeDialog();

/// The disclaimer: French, English and German text; accepting stores its language.
class TFormStartUpTalveno : public QDialog {
public:
    explicit TFormStartUpTalveno(QWidget* parent = nullptr);
    QTabBar* TabControl;
    QPlainTextEdit* Memo;
    QLabel* LbProgramName;
    QLabel* LbVersion;
    QLabel* LabelQon2;
    QLabel* ImageLogo;
    QLabel* ImageJoint;
    QPushButton* BtnAgree;
    QPushButton* BtnNotAgree;

    /// The header texts, the logo and the buttons in the language `code` ("FR", "UK",
    /// "DE").
    void ApplyDisclaimerLanguage(const std::string& code);
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tabChanged(int index);
    /// "This software is provided by:" and the settings' address line; the line is
    /// hidden while no address is set.
    void showProvider(const QString& caption);
};

/// The disclaimer text of one language ("FR", "UK", "DE").
std::string DisclaimerText(const std::string& code);

/// The disclaimer's tab (0 French, 1 English, 2 German) for the settings' program
/// language and the language of the disclaimer last accepted (either may be empty):
/// the program's language when the disclaimer has a tab of it, so a program that
/// speaks German opens on the German text at every start; else the last accepted one,
/// else English.
int DisclaimerTab(const std::string& programLanguage, const std::string& disclaimerLanguage);

// The about window: the versions of the program and of both calculation libraries as
// they report them, with the dates of their files, the people behind the program, and
// the way to the disclaimer.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

class TFrmAbout : public QDialog {
public:
    explicit TFrmAbout(QWidget* parent = nullptr);

    QLabel* LbProg;
    QLabel* LbProgVersion;
    QLabel* LbCalcMod;
    QLabel* LbMomentJoints;
    QLabel* LbDLLVersion;
    QLabel* LbSimpleJoints;
    QLabel* LbSimpleVersion;
    QLabel* LbDeveloped;
    QLabel* LbDevelopedBy;
    QLabel* LbTechnAss;
    QLabel* LbTechnAssBy;
    QLabel* LbPartner;
    QLabel* LbPartners;
    QLabel* LabelQon2;
    QLabel* LbNotice;
    QLabel* LbLink;
    QLabel* ImageLogo;
    QLabel* ImageJoint;
    QPushButton* BtnOk;
    QPushButton* BtnScope;

    /// The texts of the window for the libraries loaded now.
    void FormShow();
    /// The disclaimer, with the agree button only.
    void BtnScopeClick();

protected:
    void showEvent(QShowEvent* event) override;
};

/// "Version:  <text>   (<last-write time of the file>)" for a file of the program.
std::string VersionLine(const std::string& versionLabel, const std::string& version,
                        const std::string& file, const std::string& gap);

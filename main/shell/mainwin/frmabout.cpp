/*
 * Builds and fills the About dialog. The constructor creates named labels, two pictures and two
 * buttons, and lays them out in a header, a two-column grid, a notice and a button row. Every show
 * runs FormShow before the dialog is sized. The language texts that do not change are written only
 * once, guarded by the "Tag" property; the notice, the program version and the two library
 * versions are written again on every show. The calculation libraries are loaded first if either
 * one is missing. The scope button opens the start-up window modally with its not-agree button
 * hidden.
 */
#include "frmabout.h"

#include "ui/helppages.h"

#include "ui/globals.h"
#include "jpegpicture.h"
#include "ui/screenlanguage.h"
#include "startwindows.h"
#include "model/wintext.h"

#include "model/mylib.h"
#include "calcio/runcalculation.h"

#include "common/calclibs.h"
#include "common/files.h"

#include "core/datetext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString lang(const char* section, const char* key)
{
    // Every language text in the dialog passes through here, so all of them are converted from
    // Windows-1252 to a QString in the same way.
    return FromWin1252(LangText(section, key));
}

QLabel* named(const char* name)
{
    // The label gets no parent here; adding it to the dialog's layout later makes the dialog its
    // parent.
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

std::string VersionLine(const std::string& versionLabel, const std::string& version,
                        const std::string& file, const std::string& gap)
{
    const QFileInfo info(QString::fromStdString(file));
    // In the one date form of every other date the program shows, the year whole.
    const QString when = info.exists() ? zubprint::ShortDateTimeText(info.lastModified()) : QString();
    // If the file does not exist, the parentheses stay empty, for example "Version:  2.1  ()"; the
    // gap argument sets the spacing before them.
    return versionLabel + ":  " + version + gap + "(" + when.toStdString() + ")";
}

TFrmAbout::TFrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setModal(true);
    // F1 opens the help here as in every window: its contents, whence every page.
    InstallHelpKey(this, HelpContext::Contents);
    LbProg = named("LbProg");
    LbProgVersion = named("LbProgVersion");
    LbCalcMod = named("LbCalcMod");
    LbMomentJoints = named("LbMomentJoints");
    LbDLLVersion = named("LbDLLVersion");
    LbSimpleJoints = named("LbSimpleJoints");
    LbSimpleVersion = named("LbSimpleVersion");
    LbDeveloped = named("LbDeveloped");
    LbDevelopedBy = named("LbDevelopedBy");
    LbTechnAss = named("LbTechnAss");
    LbTechnAssBy = named("LbTechnAssBy");
    LbPartner = named("LbPartner");
    LbPartners = named("LbPartners");
    LabelQon2 = named("LabelQon2");
    LbNotice = named("LbNotice");
    LbNotice->setStyleSheet(QStringLiteral("color: grey"));
    LbNotice->setWordWrap(true);
    LbLink = named("LbLink");
    LbLink->setOpenExternalLinks(true);
    ImageLogo = named("ImageLogo");
    ImageJoint = named("ImageJoint");
    // A picture that does not load leaves its label empty, so a missing file does not stop the
    // dialog from opening.
    for (auto [label, file] : {std::pair{ImageLogo, "logo.jpg"}, std::pair{ImageJoint, "joint.jpg"}}) {
        const QImage image = ProgramPicture(file);
        if (!image.isNull())
            label->setPixmap(QPixmap::fromImage(image));
    }
    // The joint picture is scaled to fit within 120 by 120, whatever its size in the file.
    ImageJoint->setMaximumSize(120, 120);
    ImageJoint->setScaledContents(true);
    BtnOk = new QPushButton;
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // As the default button, OK is triggered by Return.
    BtnOk->setDefault(true);
    BtnScope = new QPushButton;
    BtnScope->setObjectName(QStringLiteral("BtnScope"));
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnScope, &QPushButton::clicked, this, &TFrmAbout::BtnScopeClick);

    // Each row puts a caption in column 0 and its value in column 1, and row advances only after
    // the value; LbCalcMod is the only widget on its row, as a heading for the two library rows
    // below it.
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(LbProg, row, 0);
    grid->addWidget(LbProgVersion, row++, 1);
    grid->addWidget(LbCalcMod, row++, 0);
    grid->addWidget(LbMomentJoints, row, 0);
    grid->addWidget(LbDLLVersion, row++, 1);
    grid->addWidget(LbSimpleJoints, row, 0);
    grid->addWidget(LbSimpleVersion, row++, 1);
    grid->addWidget(LbDeveloped, row, 0);
    grid->addWidget(LbDevelopedBy, row++, 1);
    grid->addWidget(LbTechnAss, row, 0);
    grid->addWidget(LbTechnAssBy, row++, 1);
    grid->addWidget(LbPartner, row, 0);
    grid->addWidget(LbPartners, row++, 1);
    grid->addWidget(LabelQon2, row, 0);
    grid->addWidget(LbLink, row++, 1);
    auto* header = new QHBoxLayout;
    header->addWidget(ImageLogo);
    header->addStretch(1);
    header->addWidget(ImageJoint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnScope);
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    // Passing this to the layout installs it on the dialog, which becomes the parent of every
    // widget added to it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(grid);
    layout->addWidget(LbNotice);
    layout->addLayout(buttons);
}

void TFrmAbout::showEvent(QShowEvent* event)
{
    // The texts are filled before the base show event, so the first paint already shows them.
    FormShow();
    // As large as its texts need, however many lines the language wraps the notice into.
    adjustSize();
    QDialog::showEvent(event);
}

void TFrmAbout::FormShow()
{
    if (property("Tag").toInt() == 0) {
        setWindowTitle(lang("About", "Title"));
        LbProg->setText(lang("About", "ProgRel") + ":");
        LbCalcMod->setText(lang("About", "CalcMod") + ":");
        LbDeveloped->setText(lang("About", "Developed") + ":");
        LbTechnAss->setText(lang("About", "TechnAssistance") + ":");
        LbPartner->setText(lang("About", "Partner") + ":");
        LabelQon2->setText(lang("Extra", "ProvidedBy") + ":");
        BtnOk->setText(lang("Button", "OK"));
        BtnScope->setText(FromWin1252(ScreenValue("About", "ScopeAndDisclaimer")));
        LbDevelopedBy->setText(lang("About", "Maker"));
        LbTechnAssBy->setText(lang("About", "Assistance"));
        LbPartners->setText(lang("About", "Partners"));
        // A logo for the current language, when one exists, replaces the logo.jpg picture set in
        // the constructor.
        const QImage logo = LogoPicture(ProgramLanguageCode());
        if (!logo.isNull())
            ImageLogo->setPixmap(QPixmap::fromImage(logo));
        setProperty("Tag", 1);
    }
    // Refreshed on every show, unlike the texts in the block above.
    LbNotice->setText(NoticeText());
    const std::string version = LangText("About", "Version");
    LbProgVersion->setText(FromWin1252(VersionLine(
        version, VersionText, QCoreApplication::applicationFilePath().toStdString(), "  ")));

    // The versions as the libraries report them; a library that is not there says so.
    if (!MomentLib().loaded() || !SimpleLib().loaded()) {
        std::string error;
        // The error text is not used; a library that still does not load shows "-" as its version
        // below.
        LoadCalculationLibraries(AppDir, error);
    }
    std::string momentVersion = "-";
    if (auto v = MomentLib().version())
        momentVersion = std::to_string(v->major) + "." + std::to_string(v->minor) + "." +
                        std::to_string(v->release);
    const std::string simpleVersion = SimpleLib().version().value_or("-");
    LbMomentJoints->setText(lang("MainInput", "MomentJoints") + ":");
    LbDLLVersion->setText(FromWin1252(VersionLine(
        version, momentVersion, zub::findFileNoCase(AppDir, zub::MomentLibrary::FileName), "   ")));
    LbSimpleJoints->setText(lang("MainInput", "SimpleJoints") + ":");
    LbSimpleVersion->setText(FromWin1252(VersionLine(
        version, simpleVersion, zub::findFileNoCase(AppDir, zub::SimpleLibrary::FileName), "   ")));
    // The path is built by appending to AppDir directly, so AppDir must end with a separator;
    // since the label opens external links, a click opens this file URL outside the dialog.
    const QString help = QUrl::fromLocalFile(QString::fromStdString(AppDir + "help/index.html")).toString();
    LbLink->setText(QStringLiteral("<a href=\"%1\">Zub</a>").arg(help));
}

void TFrmAbout::BtnScopeClick()
{
    // exec() blocks until the window is closed; the About dialog stays open behind it.
    TFormStartUpTalveno disclaimer(this);
    disclaimer.BtnNotAgree->hide();
    disclaimer.exec();
}

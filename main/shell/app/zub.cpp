// The program Zub: reads its settings and language files and shows its windows.
#include "frmmain.h"
#include "globals.h"
#include "messagebox.h"
#include "screenlanguage.h"
#include "settings.h"
#include "startwindows.h"

#include "datmodul.h"
#include "jointdata.h"
#include "mylib.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zub"));
    QApplication::setApplicationVersion(QString::fromStdString(VersionText));
    AppDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    ApplicationTitle = ProgramTitle;
    InstallMessageBoxSink();

    ReadSettingsFile();
    if (Settings().programLanguage.empty()) {
        // The welcome dialog speaks the language chosen in it and writes the choice;
        // cancelled, the program ends and leaves no settings behind.
        SetProgramLanguage("UK");
        if (ShowWelcomeDialog() != mrYes)
            return 0;
        ReadSettingsFile();
    }
    ApplyScreenLanguage(ProgramLanguageFilePath());

    // The library tables; one that cannot be opened has been reported and stays closed.
    DM().OpenLibraryTables(AppDir);

    // The project's current joint and the input form's working joint live as long as
    // the program.
    TJointData currentJoint, workingJoint;
    TFrmMain main;
    main.SetJoints(&currentJoint, &workingJoint);
    main.ClearResultDisplay();
    main.show();
    return app.exec();
}

// The program Zub: reads its settings and language files and shows its windows.
#include "frmmain.h"
#include "globals.h"
#include "messagebox.h"
#include "screenlanguage.h"
#include "settings.h"
#include "startlanguage.h"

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
        // The question itself speaks English until a language is chosen.
        SetProgramLanguage("UK");
        const auto code = AskProgramLanguage();
        if (!code)
            return 0;
        if (!WriteChosenLanguage(*code))
            ShowFixedMessage("The settings file cannot be written.", TMsgDlgType::mtError);
        ReadSettingsFile();
        if (Settings().programLanguage.empty())
            SetProgramLanguage(*code);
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

// The program Zub: started on its own, or by another program on an interface file
// (see main/shell/road/startup.h for the order of its start).
#include "shell/mainwin/frmmain.h"
#include "ui/globals.h"
#include "ui/guardedapp.h"
#include "ui/messagebox.h"
#include "shell/road/commandline.h"
#include "shell/road/startup.h"

#include "model/mylib.h"

#include "common/runtimedir.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    // Asked for its usage, or without a display, the program answers on the terminal
    // before the window kit starts (which would abort without one).
    if (HelpAsked(args)) {
        std::cout << CommandLineUsage();
        return 0;
    }
    if (const std::string missing = NoDisplayMessage(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
                                                     qEnvironmentVariable("DISPLAY").toStdString(),
                                                     qEnvironmentVariable("WAYLAND_DISPLAY").toStdString());
        !missing.empty()) {
        std::cerr << missing;
        // A switch the program does not know is named here too: no window will.
        if (const std::string unknown = UnknownSwitchesMessage(args); !unknown.empty())
            std::cerr << "\n" << unknown;
        return 1;
    }

    zub::NameRuntimeFolder();
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zub"));
    QApplication::setApplicationVersion(QString::fromStdString(VersionText));
    AppDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    InstallMessageBoxSink();

    TStartUp start(std::move(args));
    // A start that fails past its own checks is reported and ends the program in order.
    bool started = false;
    if (!RunGuarded("the start", [&] { started = start.Run(); }))
        return 1;
    if (!started)
        return 0;
    start.Main()->show();
    int result = 1;
    RunGuarded("the program", [&] { result = app.exec(); });
    return result;
}

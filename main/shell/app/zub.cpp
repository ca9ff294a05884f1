// The program Zub: started on its own, or by another program on an interface file
// (see main/shell/road/startup.h for the order of its start).
#include "frmmain.h"
#include "globals.h"
#include "messagebox.h"
#include "startup.h"

#include "mylib.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zub"));
    QApplication::setApplicationVersion(QString::fromStdString(VersionText));
    AppDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    InstallMessageBoxSink();

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    TStartUp start(std::move(args));
    if (!start.Run())
        return 0;
    start.Main()->show();
    return app.exec();
}

/*
 * Maps a help context to its HTML page in the program directory's "help" folder and opens that
 * page through the desktop's handler for local files.
 */
#include "helppages.h"

#include "mylib.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <filesystem>

std::string HelpPagePath(int context)
{
    const std::string folder = AppDir + "help/";
    if (context > 0) {
        const std::string page = folder + std::to_string(context) + ".html";
        // A failed existence check counts as no page, so the contents page is used.
        std::error_code ec;
        if (std::filesystem::exists(page, ec))
            return page;
    }
    return folder + "index.html";
}

bool ShowHelpContext(int context)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(HelpPagePath(context))));
}

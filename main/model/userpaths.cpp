/*
 * Gives the per-user folders for settings, cache and default work under Qt's standard locations.
 * Every call goes through ensureFolder, which tries to create the folder and returns its path
 * ending in "/".
 */
#include "userpaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// The folder `sub` below a standard location, created when missing, with a "/".
std::string ensureFolder(QStandardPaths::StandardLocation base, const QString& sub)
{
    QString root = QStandardPaths::writableLocation(base);
    // When Qt reports no writable location, the home folder is the root, so the configuration
    // folder becomes home + "/zub/".
    if (root.isEmpty())
        root = QDir::homePath();
    const QString path = QDir(root).filePath(sub);
    QDir().mkpath(path);
    // cleanPath removes redundant separators before the single "/" is appended.
    return QDir::cleanPath(path).toStdString() + "/";
}

}  // namespace

std::string UserConfigDir()
{
    return ensureFolder(QStandardPaths::GenericConfigLocation, QStringLiteral("zub"));
}

std::string SettingsFilePath()
{
    return UserConfigDir() + "zub.ini";
}

std::string UserCacheDir()
{
    return ensureFolder(QStandardPaths::GenericCacheLocation, QStringLiteral("zub"));
}

std::string DefaultWorkDir()
{
    return ensureFolder(QStandardPaths::DocumentsLocation, QStringLiteral("Zub"));
}

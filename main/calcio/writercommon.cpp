#include "writercommon.h"

#include "interfacewriter.h"

#include "model/material.h"
#include "model/mylib.h"

#include "common/codepage.h"

#include "core/datetext.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <ctime>
#include <mutex>

std::string CurrentDateTimeText()
{
    // The local time without asking the system for its time zone file again at every
    // reading (localtime_r keeps the zone it read first), and the text formatted again,
    // in the locale of the moment, only when the second or the locale (a language
    // switched) has changed since the last title line.
    const std::time_t now = std::time(nullptr);
    const QString locale = QLocale().name();
    static std::mutex guard;
    static std::time_t stampSecond = -1;
    static QString stampLocale;
    static std::string stamp;
    const std::lock_guard lock(guard);
    if (now != stampSecond || locale != stampLocale) {
        std::tm local{};
        localtime_r(&now, &local);
        const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        const QTime time(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));  // no leap second
        // The date in the form of every other date the program shows, the year whole;
        // the local time as read, taken as it stands (no zone asked for again).
        stamp = zubprint::ShortDateTimeText(QDateTime(date, time, Qt::UTC), QStringLiteral("  ")).toStdString();
        stampSecond = now;
        stampLocale = locale;
    }
    return stamp;
}

std::string CreatedText()
{
    return CallerName.empty() ? "Created=Zub" : "Created=Zub for " + CallerName;
}

std::string FolderText(const std::string& folder)
{
    return zub::Utf8AsWin1252(folder).value_or(folder);
}

double PartFy(const TMetal& material, int part, double t) { return material.PartFy(part, t); }

double PartFu(const TMetal& material, int part, double t) { return material.PartFu(part, t); }

std::string SaveInterfaceFile(const TInterfaceWriter& w, const std::string* path)
{
    if (path) {
        w.Save(*path);
        return *path;
    }
    return w.SaveInFolder(WorkDir, InterfaceFileName);
}

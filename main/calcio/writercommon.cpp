#include "writercommon.h"

#include "interfacewriter.h"

#include "material.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

std::string CurrentDateTimeText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return now.date().toString(locale.dateFormat(QLocale::ShortFormat)).toStdString() + "  " +
           now.time().toString(locale.timeFormat(QLocale::ShortFormat)).toStdString();
}

std::string CreatedText()
{
    return CallerName.empty() ? "Created=Zub" : "Created=Zub for " + CallerName;
}

double PartFy(const TMetal& material, int part, double t)
{
    return material.IsUserMaterial ? material.GetFy(part) : material.GetFyForThickness(part, t);
}

double PartFu(const TMetal& material, int part, double t)
{
    return material.IsUserMaterial ? material.GetFu(part) : material.GetFuForThickness(part, t);
}

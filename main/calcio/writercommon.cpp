#include "writercommon.h"

#include "interfacewriter.h"

#include "material.h"

#include <QDate>
#include <QLocale>
#include <QTime>

std::string CurrentDateText()
{
    return QDate::currentDate().toString(QLocale().dateFormat(QLocale::ShortFormat)).toStdString();
}

std::string CurrentTimeText()
{
    return QTime::currentTime().toString(QLocale().timeFormat(QLocale::ShortFormat)).toStdString();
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

/*
 * Formats dates and times in the default locale's short forms, widening a two-digit year in the
 * date pattern to four digits.
 */
#include "datetext.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace zubprint {

QString ShortDateText(const QDate& date)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Checked first, since replacing "yy" inside "yyyy" would double it.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

QString ShortDateTimeText(const QDateTime& when, const QString& gap)
{
    const QLocale locale;
    return ShortDateText(when.date()) + gap + locale.toString(when.time(), locale.timeFormat(QLocale::ShortFormat));
}

}  // namespace zubprint

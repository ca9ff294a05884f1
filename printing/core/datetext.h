// The date as the program writes it wherever it shows one (the printed headers, a new
// project's date, the about box, a data file's title line): one form for each screen
// language, the year whole, so that the forms of a report and of its project never
// differ ("15/12/2026", "15.12.2026").
#pragma once

#include <QString>

class QDate;
class QDateTime;

namespace zubprint {

/// The date in the short form of the program's locale (the screen language's) with the
/// year in four digits: the short forms of some languages keep two ("15.12.26").
QString ShortDateText(const QDate& date);

/// The date as `ShortDateText`, `gap`, then the time in the short form of the same
/// locale ("15.12.2026 13:06").
QString ShortDateTimeText(const QDateTime& when, const QString& gap = QStringLiteral(" "));

}  // namespace zubprint

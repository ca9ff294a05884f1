// The date as the program writes it wherever it shows one (the printed headers, a new
// project's date): one form for each screen language, the year whole, so that the
// forms of a report and of its project never differ ("15/12/2026", "15.12.2026").
#pragma once

#include <QString>

class QDate;

namespace zubprint {

/// The date in the short form of the program's locale (the screen language's) with the
/// year in four digits: the short forms of some languages keep two ("15.12.26").
QString ShortDateText(const QDate& date);

}  // namespace zubprint

// Setting up, filling and printing the working document of notes and check reports.
#pragma once

#include "printoptions.h"
#include "reportdocument.h"

#include <string>

class QPrinter;
class QWidget;

/// The user's name printed in report footers: the operating system's user name.
std::string UserNameText();
/// The address line of the settings file ([Settings] `Address`).
std::string AddressText();

/// The name of a printout of the current joint, which is its PDF's title and file
/// name: the report's name ([`section`] `key` of the screen's language) + " " + the
/// joint's ID, and with an output level of 1..4 + " - " + that level's name.
QString ReportTitle(const char* section, const char* key, int level = 0);

/// Page set-up from the margins: A4; text from `MarginL` to `MarginR`, from
/// `MarginT` + 20 mm to `MarginB` + 20 mm; header `MarginT` from the top, footer
/// `MarginB` from the bottom.
void SetUpReportPage(TReportDocument& tx, const TPrintMargins& margins);

/// The running header and footer in the output language (which must be open): the
/// project's title, the current joint's name, the page text, today's date, the
/// version, the user name and the address.
void BuildReportHeaderFooter(TReportDocument& tx);

/// Prints pages from..to of the document on a printer that is set up already (its
/// copies and collation honoured). False when the printer could not print.
bool PrintReportPages(const TReportDocument& tx, QPrinter& printer, int fromPage, int toPage,
                      const QString& jobTitle);

/// The message of a print that failed: where a PDF file could not be written (something
/// there that is no regular file, a full disk), that reason, naming the file; otherwise
/// that nothing was printed.
std::string NotPrintedMessage();

/// The print dialog (copies, page range) and then the print. False when the user
/// cancelled; a print that failed shows `NotPrintedMessage` and does not change the
/// result.
bool PrintReport(const TReportDocument& tx, QWidget* parent, const QString& jobTitle);

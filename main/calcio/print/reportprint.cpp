/*
 * Sets up, fills and prints a TReportDocument. SetUpReportPage fixes A4 and moves the top and
 * bottom text margins 20 mm inward, so the header and footer sit between the sheet edge distance
 * and the text. BuildReportHeaderFooter fills the header and footer from the output language, the
 * project, the current joint, the user and the settings file. PrintReport then runs the dialog
 * over the document's current page count, and PrintReportPages prints the chosen range; when that
 * print fails, NotPrintedMessage words the error.
 */
#include "reportprint.h"

#include "common/ini.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/datmodul.h"
#include "model/project.h"
#include "model/settingsfile.h"
#include "model/wintext.h"

#include "core/printdialog.h"
#include "core/pdffile.h"
#include "core/printjob.h"

#include "core/datetext.h"

#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>

#include <pwd.h>
#include <unistd.h>

namespace {
// The header and footer stand this far from the text [mm].
constexpr double HeaderFooterRoom = 20.0;
}  // namespace

std::string UserNameText()
{
    // The password entry's name wins; with no entry or an empty name, USER is taken, and an unset
    // USER gives an empty string.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return pw->pw_name;
    const QByteArray user = qgetenv("USER");
    return user.toStdString();
}

std::string AddressText()
{
    return LoadSettings().readString("Settings", "Address");
}

QString ReportTitle(const char* section, const char* key, int level)
{
    // In the words of the screen the user chooses the file on, as the help names it.
    std::string title = LangText(section, key);
    // The ID is appended only when the joint table is active, has the field and it is non-empty;
    // with level 2 the title reads "<report> <ID> - <level 2 name>", while levels outside 1..4 add
    // nothing.
    if (DM().Joint.Active())
        if (TField* id = DM().Joint.FindField("Joint_ID"); id && !id->AsString().empty())
            title += " " + id->AsString();
    if (level >= 1 && level <= 4)
        title += " - " + LangText("Results", "Level" + std::to_string(level));
    return FromWin1252(title);
}

void SetUpReportPage(TReportDocument& tx, const TPrintMargins& m)
{
    tx.PageWidth = MmToTwips(210);
    tx.PageHeight = MmToTwips(297);
    tx.PageMarginL = MmToTwips(m.MarginL);
    tx.PageMarginR = MmToTwips(m.MarginR);
    // With MarginT 15 mm the text starts 35 mm from the top and the header 15 mm from it, leaving
    // the 20 mm between them for the header.
    tx.PageMarginT = MmToTwips(m.MarginT + HeaderFooterRoom);
    tx.PageMarginB = MmToTwips(m.MarginB + HeaderFooterRoom);
    tx.HeaderDistance = MmToTwips(m.MarginT);
    tx.FooterDistance = MmToTwips(m.MarginB);
}

void BuildReportHeaderFooter(TReportDocument& tx)
{
    THeaderFooter& hf = tx.HeaderFooter;
    hf.On = true;
    hf.ProjectCaption = FromWin1252(OutLangText("Title", "Project1") + ":");
    hf.ProjectText = FromWin1252(Project().Title1());
    hf.JointCaption = FromWin1252(OutLangText("Title", "JointName") + ":");
    // Cleared first, so a name from an earlier call does not stay when no joint is active or the
    // field is missing.
    hf.JointText.clear();
    if (DM().Joint.Active())
        if (TField* name = DM().Joint.FindField("Joint_nam"))
            hf.JointText = FromWin1252(name->AsString());
    hf.PageText = FromWin1252(OutLangText("Print", "Page"));
    hf.Date = zubprint::ShortDateText(QDate::currentDate());
    hf.Version = QStringLiteral("Zub Version ") + QStringLiteral(ZUB_VERSION_TEXT);
    hf.UserName = QString::fromLocal8Bit(UserNameText());
    hf.Address = FromWin1252(AddressText());
}

bool PrintReportPages(const TReportDocument& tx, QPrinter& printer, int fromPage, int toPage,
                      const QString& jobTitle)
{
    printer.setDocName(jobTitle);
    // Full page with zero margins puts the painter's origin at the sheet's top-left corner, as
    // PrintPage expects; the only margins are the document's own.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    return zubprint::PrintPages(printer, fromPage, toPage,
                                [&tx](QPainter& p, int page) { tx.PrintPage(p, page); });
}

std::string NotPrintedMessage()
{
    const QString problem = zubprint::TakePrintProblem();
    if (problem.isEmpty())
        return LangText("Print", "NotPrinted");
    return LangText("Print", "NotPrintedToFile") + "\r\n" + ToWin1252(problem);
}

bool PrintReport(const TReportDocument& tx, QWidget* parent, const QString& jobTitle)
{
    const int pages = tx.CurrentPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    // A PDF chosen in the dialog is named after the report, in the working directory
    // unless the user chose another folder for a PDF before.
    zubprint::SetPdfStartFolder(QString::fromStdString(WorkDir));
    zubprint::ProposePdfFile(printer, jobTitle);
    zubprint::TPrintDialog dialog(&printer, parent);
    // std::max keeps the dialog's range valid when the document has no pages.
    dialog.setMinMax(1, std::max(1, pages));
    dialog.setFromTo(1, std::max(1, pages));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    zubprint::RememberPdfFolder(printer);
    int from = 1, to = pages;
    // The range is taken only when the user chose one; it is clamped to the document, so 2..9 on 5
    // pages prints 2..5.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(pages, printer.toPage());
    }
    if (!PrintReportPages(tx, printer, from, to, jobTitle))
        ShowFixedMessage(NotPrintedMessage(), TMsgDlgType::mtError);
    return true;
}

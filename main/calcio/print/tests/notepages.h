// A note printed as the user prints it and read back from the PDF: each line of the
// note must be the next printed line, whole and alone on it, and every heading, list
// title and table caption must stand on the page of what it introduces.
#pragma once

#include "calcio/print/reportdocument.h"
#include "calcio/print/reportprint.h"

#include "core/keepwithtext.h"

#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace notepages {

/// A text without its blanks and tabs.
inline QString Squeezed(const QString& text)
{
    QString squeezed;
    for (const QChar c : text)
        if (!c.isSpace())
            squeezed += c;
    return squeezed;
}

/// The printed lines of each page of a PDF, blanks and tabs removed, empty lines
/// dropped, without the header and footer (two lines each: the settings give the
/// footer an address).
inline std::vector<QStringList> PrintedBodyLines(const std::string& pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    std::vector<QStringList> pages;
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf;
        return pages;
    }
    for (const QString& text : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (const QString s = Squeezed(line); !s.isEmpty())
                lines << s;
        if (!lines.isEmpty())
            pages.push_back(lines.mid(2, lines.size() - 4));
    }
    return pages;
}

/// Prints the note loaded into `tx` into `pdf` and reads it back: each line of the note
/// is the next printed line (a paragraph of running text the next lines of its layout),
/// and a line that must share its page with a later one (`zubprint::KeptWith`) does.
/// Failures name `what`.
inline void ExpectPrintedWholeAndKeptWithText(const TReportDocument& tx, const std::string& pdf,
                                              const std::string& what)
{
    SCOPED_TRACE(what);
    const int pageCount = tx.CurrentPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(PrintReportPages(tx, printer, 1, pageCount, "Zub"));
    const std::vector<QStringList> printed = PrintedBodyLines(pdf);
    ASSERT_EQ(static_cast<int>(printed.size()), pageCount);

    const QTextDocument& doc = tx.Pages().document();
    std::vector<QString> note;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        note.push_back(Squeezed(b.text()));

    // The page each line of the note printed on (1-based; 0 for an empty line). Running
    // text wider than the page prints its paragraph over as many lines as its layout.
    std::vector<int> pageOf(note.size(), 0);
    std::size_t page = 0;
    qsizetype at = 0;
    int broken = 0;
    QTextBlock b = doc.begin();
    for (std::size_t i = 0; i < note.size(); ++i, b = b.next()) {
        if (note[i].isEmpty())
            continue;
        QString shown;
        for (int line = 0; line < b.layout()->lineCount(); ++line) {
            while (at == printed[page].size()) {
                ASSERT_LT(page + 1, printed.size()) << "lines left: " << note[i].toStdString();
                ++page;
                at = 0;
            }
            if (line == 0)
                pageOf[i] = static_cast<int>(page) + 1;
            shown += printed[page][at++];
        }
        if (shown != note[i] && ++broken <= 3)
            ADD_FAILURE() << "note line  " << note[i].toStdString() << "\nprinted as "
                          << shown.toStdString();
    }
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(page + 1, printed.size());
    EXPECT_EQ(at, printed[page].size());

    const std::vector<int> kept = zubprint::KeptWith(zubprint::LineKinds(doc));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const std::size_t with = static_cast<std::size_t>(kept[i]);
        if (with != i && pageOf[with] != pageOf[i])
            ADD_FAILURE() << "\""
                          << doc.findBlockByNumber(static_cast<int>(i)).text().trimmed().toStdString()
                          << "\" on page " << pageOf[i] << ", what it introduces on page "
                          << pageOf[with] << ": \""
                          << doc.findBlockByNumber(static_cast<int>(with)).text().trimmed().toStdString()
                          << "\"";
    }
}

}  // namespace notepages

/*
 * Runs the pdftotext and pdftoppm tools as child processes and turns their output into words with
 * page numbers and boxes in mm, plain text, or a page image. Read parses the XHTML that pdftotext
 * -bbox writes, counting page elements so that each word gets the number of the page element
 * before it. The Document queries scan words in the order pdftotext emitted them; InLines reorders
 * any such list by line, then column.
 */
#include "pdfcheck.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace pdfcheck {

namespace {
// 72 points to the inch and 25.4 mm to the inch, so an A4 width of 595.28 pt becomes about 210 mm.
constexpr double MmPerPt = 25.4 / 72.0;

QByteArray Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A process that never starts, runs past 60 s, crashes or exits nonzero yields an empty array,
    // which callers treat as no output.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}
}  // namespace

std::vector<Word> Document::find(const QString& text) const
{
    std::vector<Word> found;
    for (const Word& w : words)
        if (w.text == text)
            found.push_back(w);
    return found;
}

Word Document::first(const QString& text, int page) const
{
    for (const Word& w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return w;
    return {};
}

Word Document::after(const QString& text, int page) const
{
    // Takes the first match whose next word lies on the same page; a match that is the last word
    // of a page is skipped.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == text && words[i].page == page && words[i + 1].page == page)
            return words[i + 1];
    return {};
}

std::vector<Word> Document::onPage(int page) const
{
    std::vector<Word> found;
    for (const Word& w : words)
        if (w.page == page)
            found.push_back(w);
    return found;
}

std::vector<Word> InLines(std::vector<Word> words)
{
    // Words of one line share their baseline (the bottom of their box, near enough).
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.bottom < b.bottom; });
    std::vector<Word> ordered;
    for (size_t i = 0; i < words.size();) {
        size_t j = i;
        // Each word is compared with the line's first word, not its neighbour: bottoms 100.0,
        // 100.6 and 101.2 give the lines {100.0, 100.6} and {101.2}.
        while (j < words.size() && words[j].bottom - words[i].bottom < 1.0)
            ++j;
        std::vector<Word> line(words.begin() + i, words.begin() + j);
        std::stable_sort(line.begin(), line.end(),
                         [](const Word& a, const Word& b) { return a.left < b.left; });
        ordered.insert(ordered.end(), line.begin(), line.end());
        i = j;
    }
    return ordered;
}

Document Read(const std::string& pdf)
{
    Document doc;
    const QByteArray html = Run(QStringLiteral("pdftotext"),
                                {QStringLiteral("-bbox"), QString::fromStdString(pdf),
                                 QStringLiteral("-")});
    QXmlStreamReader xml(html);
    // Empty input from a failed run ends the loop at once, leaving no words and zero pages.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++doc.pages;
            // Each page overwrites the size, so a mixed-size PDF reports its last page.
            doc.pageWidth = a.value(QLatin1String("width")).toDouble() * MmPerPt;
            doc.pageHeight = a.value(QLatin1String("height")).toDouble() * MmPerPt;
        } else if (xml.name() == QLatin1String("word")) {
            Word w;
            // A word before any page element would get page 0, which matches no 1-based page.
            w.page = doc.pages;
            w.left = a.value(QLatin1String("xMin")).toDouble() * MmPerPt;
            w.top = a.value(QLatin1String("yMin")).toDouble() * MmPerPt;
            w.right = a.value(QLatin1String("xMax")).toDouble() * MmPerPt;
            w.bottom = a.value(QLatin1String("yMax")).toDouble() * MmPerPt;
            w.text = xml.readElementText();
            doc.words.push_back(w);
        }
    }
    return doc;
}

QString PlainText(const std::string& pdf)
{
    return QString::fromUtf8(Run(QStringLiteral("pdftotext"),
                                 {QString::fromStdString(pdf), QStringLiteral("-")}));
}

QImage Render(const std::string& pdf, int page, int dpi, const std::string& pngBase)
{
    const QString base = QString::fromStdString(pngBase);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
             QString::number(dpi), QStringLiteral("-f"), QString::number(page),
             QStringLiteral("-l"), QString::number(page), QString::fromStdString(pdf), base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    // With -singlefile, pdftoppm names the file after the base plus .png, with no page suffix.
    return QImage(base + QStringLiteral(".png"));
}

}  // namespace pdfcheck

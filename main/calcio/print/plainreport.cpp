#include "plainreport.h"

#include "calcio/protocolconvert.h"
#include "calcio/rtfconvert.h"

#include "common/files.h"

#include "rtfreader.h"

#include <QByteArrayView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextOption>

#include <cmath>
#include <iostream>

namespace {

// The width of one character of the notes' Courier at 10 pt: 6 pt, at 96 units an inch.
constexpr double UnitsPerCharacter = 8.0;
// Where a paragraph gives no stop: every half inch, as RTF's default tabs.
constexpr double DefaultTabUnits = 48.0;

int columnOf(double units)
{
    return static_cast<int>(std::lround(units / UnitsPerCharacter));
}

std::string blockLine(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    const double indent = format.leftMargin() + format.textIndent();
    QString line(std::max(0, columnOf(indent)), QLatin1Char(' '));
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        // Lowered or raised text: by the format's alignment, or by a baseline moved
        // ("\dn", "\up").
        const QTextCharFormat format = fragment.charFormat();
        const QTextCharFormat::VerticalAlignment script = format.verticalAlignment();
        const double offset = format.baselineOffset();
        const QString text = fragment.text();
        if (!text.trimmed().isEmpty()) {
            if (script == QTextCharFormat::AlignSubScript || (script == QTextCharFormat::AlignNormal && offset < 0.0))
                line += QLatin1Char('_');
            else if (script == QTextCharFormat::AlignSuperScript || (script == QTextCharFormat::AlignNormal && offset > 0.0))
                line += QLatin1Char('^');
        }
        for (const QChar c : text) {
            if (c != QLatin1Char('\t')) {
                // A line break inside a paragraph stays one.
                line += c == QChar::LineSeparator ? QLatin1Char('\n') : c;
                continue;
            }
            const double at = line.size() * UnitsPerCharacter;
            double stop = -1.0;
            for (const QTextOption::Tab& tab : tabs)
                if (tab.position > at + 0.5) {
                    stop = tab.position;
                    break;
                }
            if (stop < 0.0)
                stop = (std::floor(at / DefaultTabUnits) + 1.0) * DefaultTabUnits;
            // At least one blank, so that the columns never run together.
            const int column = std::max<int>(columnOf(stop), line.size() + 1);
            line += QString(column - line.size(), QLatin1Char(' '));
        }
    }
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line.toStdString();
}

}  // namespace

std::vector<std::string> DocumentPlainLines(const QTextDocument& document)
{
    std::vector<std::string> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.push_back(blockLine(block));
    return lines;
}

namespace {

/// What `make` gives with the report's headings numbered from 1.
template <class Make>
auto numberedFromOne(Make make)
{
    const bool numbering = HeadingNumbering;
    const int first = FirstHeadingNumber;
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    auto made = make();
    HeadingNumbering = numbering;
    FirstHeadingNumber = first;
    return made;
}

std::vector<std::string> rtfPlainLines(const std::string& rtf)
{
    QTextDocument document;
    zub::LoadRtfIntoDocument(document, QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
    return DocumentPlainLines(document);
}

}  // namespace

std::optional<std::vector<std::string>> ReportPlainLines(const std::string& folder,
                                                         const std::string& fileName,
                                                         int level, int framing)
{
    // Made in memory, as the program's windows make it: reading a note needs no room on
    // the disk, so a folder filled by the calculation still gives its note.
    const std::optional<std::string> rtf =
        numberedFromOne([&] { return ReportFileToRtf(folder, fileName, level, framing); });
    if (!rtf)
        return std::nullopt;
    return rtfPlainLines(*rtf);
}

std::vector<std::string> ReportBytesPlainLines(const std::string& bytes, const std::string& fileName, int level, int framing)
{
    return rtfPlainLines(numberedFromOne([&] { return ReportBytesToRtf(bytes, fileName, level, framing); }));
}

void KeepToolkitNotesOff()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << message.toLocal8Bit().constData() << "\n";
    });
}

std::vector<std::string> ProtocolPlainLines(const std::string& bytes, int level)
{
    const std::string rtf = ProtocolToRtf(bytes, level);
    QTextDocument document;
    zub::LoadRtfIntoDocument(document, QByteArrayView(rtf.data(), static_cast<qsizetype>(rtf.size())));
    std::vector<std::string> lines;
    for (std::string& line : DocumentPlainLines(document)) {
        const auto start = line.find_first_not_of(' ');
        if (start != std::string::npos)
            lines.push_back(line.substr(start));
    }
    return lines;
}

#include "messagebox.h"

#include "model/wintext.h"

#include "common/textlines.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t kLongestWord = 60;
constexpr std::size_t kLongestLine = 600;
constexpr std::size_t kMostLines = 30;
constexpr std::size_t kMostCharacters = 1500;
constexpr int kMostScrolledLinesShown = 12;

// Where a box may break a line: after a blank, and after the separator of a path's
// folders.
bool blank(char c) { return c == ' ' || c == '\t'; }
bool breaksAfter(char c) { return blank(c) || c == '/' || c == '\\'; }

// The length of what a run names: without the quotes, brackets and punctuation around
// it, so that a quoted name of 260 characters is counted as the 260 that the text
// beside it says.
std::size_t quotedLength(std::string_view word)
{
    constexpr std::string_view opening = "\"'([{<";
    constexpr std::string_view closing = "\"')]}>.,;:!?";
    std::size_t from = 0, to = word.size();
    while (from < to && opening.find(word[from]) != std::string_view::npos)
        ++from;
    while (to > from && closing.find(word[to - 1]) != std::string_view::npos)
        --to;
    return to - from;
}

// The line with each run that a box cannot break, and that is longer than a box is
// wide, cut in its middle.
std::string withWordsCut(std::string_view line)
{
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t end = i;
        while (end < line.size() && !breaksAfter(line[end]))
            ++end;
        const std::string_view word = line.substr(i, end - i);
        if (word.size() > kLongestWord)
            out.append(word.substr(0, 30)).append("...").append(word.substr(word.size() - 20))
                .append(" (" + std::to_string(quotedLength(word)) + " characters)");
        else
            out.append(word);
        for (i = end; i < line.size() && breaksAfter(line[i]); ++i)
            out += line[i];
    }
    return out;
}

}  // namespace

std::string ReadableText(std::string_view text)
{
    std::string out;
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        if (lines == kMostLines || out.size() >= kMostCharacters) {
            out += "... (" + std::to_string(text.size() - at) + " more characters left out)";
            break;
        }
        std::string line = withWordsCut(text.substr(at, end - at));
        if (line.size() > kLongestLine)
            line = line.substr(0, kLongestLine) + "... (" + std::to_string(line.size() - kLongestLine) +
                   " more characters left out)" + (text[end - 1] == '\n' ? "\n" : "");
        out += line;
        ++lines;
        at = end;
    }
    return out;
}

int ShowMessageBox(const TMessageDialog& d)
{
    QMessageBox box(QApplication::activeWindow());
    // Texts of files (a path, a value) may be of any length: cut, so the box and its
    // buttons stay on the screen.
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(FromWin1252(ReadableText(d.caption)));
    // A list of any length (the values another program changed) is shown whole in a
    // part that scrolls, between the text before it and the text after it, so that the
    // box keeps its size and its buttons on the screen.
    const bool scrolled = d.scrolledBegin < d.scrolledEnd && d.scrolledEnd <= d.message.size();
    const auto text = [&](std::string_view part) {
        // A text's lines end as its file's did (CR LF, LF or a CR alone, a protocol's
        // too): each is a line of the box.
        const std::string readable = ReadableText(zub::withLineEnds(part, "\n"));
        return d.utf8 ? QString::fromUtf8(readable) : FromWin1252(readable);
    };
    const std::string_view whole = d.message;
    const QString message = text(scrolled ? whole.substr(0, d.scrolledBegin) : whole);
    if (d.fixedLines.empty()) {
        box.setText(message);
    } else {
        // A list set out in columns keeps its lines and columns: the box is as wide as
        // its longest line, in a fixed-width font, and breaks none of them.
        box.setTextFormat(Qt::RichText);
        QString lines = FromWin1252(zub::withLineEnds(d.fixedLines, "\n")).toHtmlEscaped();
        while (lines.endsWith(QLatin1Char('\n')))
            lines.chop(1);
        box.setText(message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                    QStringLiteral("<pre>") + lines + QStringLiteral("</pre>"));
    }
    switch (d.type) {
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::map<QAbstractButton*, int> results;
    for (const auto& b : d.buttons) {
        QPushButton* button = box.addButton(FromWin1252(b.caption), QMessageBox::ActionRole);
        results[button] = b.modalResult;
        if (b.modalResult == d.defaultResult)
            box.setDefaultButton(button);
        if (b.modalResult == d.cancelResult)
            box.setEscapeButton(button);
    }
    if (d.buttons.empty())
        box.addButton(QMessageBox::Ok);
    // Laid in last: the box lays itself out anew as its icon and buttons are set.
    if (scrolled) {
        auto* grid = qobject_cast<QGridLayout*>(box.layout());
        auto* buttons = box.findChild<QDialogButtonBox*>();
        const int at = grid && buttons ? grid->indexOf(buttons) : -1;
        if (at >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            grid->removeWidget(buttons);
            std::string lines = zub::withLineEnds(whole.substr(d.scrolledBegin, d.scrolledEnd - d.scrolledBegin), "\n");
            while (!lines.empty() && lines.front() == '\n')
                lines.erase(0, 1);
            while (!lines.empty() && lines.back() == '\n')
                lines.pop_back();
            auto* list = new QPlainTextEdit(&box);
            list->setObjectName(QStringLiteral("scrolledLines"));
            list->setReadOnly(true);
            list->setLineWrapMode(QPlainTextEdit::NoWrap);
            list->setPlainText(d.utf8 ? QString::fromUtf8(lines) : FromWin1252(lines));
            const int shown =
                std::min(static_cast<int>(std::count(lines.begin(), lines.end(), '\n')) + 1, kMostScrolledLinesShown);
            // As high as its lines, up to a dozen: a short list shows whole, without a bar.
            const QMargins margins = list->contentsMargins();
            list->setFixedHeight(QFontMetrics(list->document()->defaultFont()).height() * shown +
                                 static_cast<int>(2 * list->document()->documentMargin()) + margins.top() +
                                 margins.bottom() + 2 * list->frameWidth() + 4);
            if (shown < kMostScrolledLinesShown)
                list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setMinimumWidth(480);
            grid->addWidget(list, row, 0, 1, grid->columnCount());
            std::string_view after = whole.substr(d.scrolledEnd);
            while (!after.empty() && (after.front() == '\r' || after.front() == '\n'))
                after.remove_prefix(1);
            if (!after.empty()) {
                auto* label = new QLabel(text(after), &box);
                label->setWordWrap(true);
                label->setTextFormat(Qt::PlainText);
                grid->addWidget(label, row + 1, 0, 1, grid->columnCount());
                ++row;
            }
            grid->addWidget(buttons, row + 1, column, rows, columns);
        }
    }
    box.exec();
    const auto it = results.find(box.clickedButton());
    return it != results.end() ? it->second : d.cancelResult;
}

void InstallMessageBoxSink()
{
    SetMessageSink(ShowMessageBox);
}

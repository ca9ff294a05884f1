#include "keepwithtext.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

#include <numeric>

namespace zubprint {

namespace {

// A caption, its column headings and a line of units are four titles in a row; a longer
// run of lines without a value is an explanation or a list of references, which may
// break anywhere.
constexpr int MaxTitlesInARow = 4;

// Lines of text that a heading or title takes with it onto its page.
constexpr int TextLinesKept = 2;

// A paragraph printed bold throughout: the blanks and tabs between its words do not
// count.
bool BoldThroughout(const QTextBlock& b)
{
    bool any = false;
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid() || f.text().trimmed().isEmpty())
            continue;
        if (f.charFormat().fontWeight() < QFont::Bold)
            return false;
        any = true;
    }
    return any;
}

}  // namespace

TLineRole LineRole(const QString& text, bool bold)
{
    const QString line = text.trimmed();
    if (line.isEmpty())
        return TLineRole::Blank;
    if (bold)
        return TLineRole::Heading;
    // "=" (a formula or a value), "%", a number with decimals that is not part of a
    // clause number ("J.3.5.1", "6.5.3", "2.1.5"), a text after a tab between two words,
    // after a dot leader, or after a colon ("Bolt row 3 : Column web panel in shear",
    // "1 - 2 : -"), but not a number there ("Bolt row: 1  -  Bolt column: 1" heads the
    // values of one bolt) nor a clause in brackets ("Design resistance : ( Form. J.17 )").
    static const QRegularExpression value(QStringLiteral(
        R"(=|%|(?<![\w.])\d+[.,]\d+(?![\w.])|\S *\t[\t ]*\S|\.\.\s*:\s*\S|:[ \t]*[^\s(0-9])"));
    if (line.contains(value))
        return TLineRole::Text;
    // A clause, table or formula in brackets: "( J.3.5.1)", "( Form. J.4 - J.5 - J.6 )".
    static const QRegularExpression reference(QStringLiteral(R"(^\(.*\d.*\)$)"));
    if (line.contains(reference))
        return TLineRole::Text;
    return TLineRole::Title;
}

std::vector<TLineKind> LineKinds(const QTextDocument& doc)
{
    std::vector<TLineKind> lines;
    lines.reserve(static_cast<std::size_t>(doc.blockCount()));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const bool bold = BoldThroughout(b);
        TLineKind line;
        // A paragraph broken over several lines is running text, never a title.
        line.role = layout && layout->lineCount() > 1 && !bold ? TLineRole::Text : LineRole(b.text(), bold);
        // Where its first character stands: blanks and tabs before it move it in.
        const QString text = b.text();
        qsizetype first = 0;
        while (first < text.size() && text[first].isSpace())
            ++first;
        if (layout && layout->lineCount() > 0 && first < text.size())
            line.indent = layout->position().x() + layout->lineAt(0).cursorToX(static_cast<int>(first));
        line.colon = text.trimmed().endsWith(QLatin1Char(':'));
        lines.push_back(line);
    }
    return lines;
}

std::vector<int> KeptWith(const std::vector<TLineKind>& given)
{
    std::vector<TLineKind> lines = given;
    const int n = static_cast<int>(lines.size());
    auto role = [&](int k) { return lines[static_cast<std::size_t>(k)].role; };
    // Long runs of titles (blank lines between them included) are running text; a line
    // that ends with a colon still announces what follows.
    for (int i = 0; i < n;) {
        if (role(i) != TLineRole::Title) {
            ++i;
            continue;
        }
        int end = i, titles = 0;
        while (end < n && (role(end) == TLineRole::Title || role(end) == TLineRole::Blank))
            titles += role(end++) == TLineRole::Title;
        if (titles > MaxTitlesInARow)
            for (int k = i; k < end; ++k)
                if (role(k) == TLineRole::Title && !lines[static_cast<std::size_t>(k)].colon)
                    lines[static_cast<std::size_t>(k)].role = TLineRole::Text;
        i = end;
    }

    std::vector<int> kept(static_cast<std::size_t>(n));
    std::iota(kept.begin(), kept.end(), 0);
    for (int i = 0; i < n; ++i) {
        int texts = 0, last = i;
        if (role(i) == TLineRole::Text) {
            // The text lines indented further below it, up to the first that is not.
            const double indent = lines[static_cast<std::size_t>(i)].indent;
            for (int k = i + 1; k < n && texts < TextLinesKept; ++k) {
                if (role(k) == TLineRole::Blank)
                    continue;
                if (role(k) != TLineRole::Text || lines[static_cast<std::size_t>(k)].indent <= indent + 0.5)
                    break;
                ++texts;
                last = k;
            }
            kept[static_cast<std::size_t>(i)] = last;
            continue;
        }
        if (role(i) != TLineRole::Heading && role(i) != TLineRole::Title)
            continue;
        for (int k = i + 1; k < n && texts < TextLinesKept; ++k) {
            const TLineRole next = role(k);
            if (next == TLineRole::Blank)
                continue;
            // The headings and titles below it belong to what it introduces (a table's
            // column headings may stand above the sub-heading of its first part); what
            // it introduces ends where a heading or a title follows its text.
            if (next != TLineRole::Text && texts > 0)
                break;
            texts += next == TLineRole::Text;
            last = k;
        }
        // A heading never ends a page; a title with nothing but titles below it,
        // last in the report, introduces nothing.
        if (texts > 0 || role(i) == TLineRole::Heading)
            kept[static_cast<std::size_t>(i)] = last;
    }
    return kept;
}

}  // namespace zubprint

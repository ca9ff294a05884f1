#include "rtfreader.h"

#include "common/codepage.h"
#include "common/regularfile.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zub {

namespace {

// Character properties, kept per group.
struct CharProps {
    int font = -1;          //!< font number of the font table; -1 the default font
    int halfPoints = 24;    //!< font size [half points]
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = -1;        //!< index into the colour table; -1 the default colour
    int raise = 0;          //!< baseline raised (+) or lowered (-) [half points]
    int script = 0;         //!< 1 superscript, -1 subscript, 0 neither

    bool operator==(const CharProps&) const = default;
};

// Paragraph properties, kept per group as well; "\pard" resets them.
struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int firstIndent = 0;    //!< first line relative to the left indent [twips]
    int leftIndent = 0;     //!< [twips]
    int rightIndent = 0;    //!< [twips]
    int spaceBefore = 0;    //!< [twips]
    int spaceAfter = 0;     //!< [twips]
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;  //!< for the next "\tx"
};

// What the text of a group is.
enum class Destination { Text, FontTable, ColourTable, Skip };

struct Group {
    CharProps chr;
    ParaProps para;
    Destination dest = Destination::Text;
    int unicodeSkip = 1;    //!< "\uc": characters that stand in for a "\u" character
};

struct FontEntry {
    int number = 0;
    QString name;
    int charset = 0;
    QFont::StyleHint hint = QFont::AnyStyle;
    bool symbol = false;    //!< characters are the Symbol font's, not Windows-1252
    QStringList families;
};

struct ColourEntry {
    bool automatic = true;  //!< no red/green/blue given: the default colour
    int red = 0, green = 0, blue = 0;
};

// Values beyond these are nonsense in a report; they are clamped so that no layout
// is asked for a page-wide letter or a negative font.
constexpr int kMaxTwips = 31680;       // 22 inches
constexpr int kMaxHalfPoints = 3276;   // 1638 pt
constexpr std::size_t kMaxGroupDepth = 1000;

int clampTwips(long v) { return static_cast<int>(std::clamp<long>(v, -kMaxTwips, kMaxTwips)); }

// Groups whose destination swallows text (font table, colour table, skipped
// destinations) are trusted only where the braces add up. A "{" that no "}" closes is
// not trusted; and when u braces stay open, the last u "}" of the text were most
// likely meant for the outer groups (a stray "{" in the text took one of them), so the
// groups they seem to close are not trusted either. Returns the positions of the
// untrusted "{", in ascending order.
std::vector<std::size_t> untrustedBraces(std::string_view rtf)
{
    std::vector<std::size_t> open;
    std::vector<std::size_t> closedOpens;  // the "{" of each "}" that closes, in order
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            ++i;  // an escaped character, "\{" and "\}" included
        } else if (c == '{') {
            open.push_back(i);
        } else if (c == '}' && !open.empty()) {
            closedOpens.push_back(open.back());
            open.pop_back();
        }
    }
    const std::size_t stray = std::min(open.size(), closedOpens.size());
    open.insert(open.end(), closedOpens.end() - static_cast<std::ptrdiff_t>(stray), closedOpens.end());
    std::sort(open.begin(), open.end());
    return open;
}

// Destinations whose text is no part of the document.
bool isSkippedDestination(std::string_view word)
{
    static constexpr std::string_view kSkipped[] = {
        "annotation", "atnauthor", "atnid", "author", "bkmkend", "bkmkstart", "buptim",
        "colorschememapping", "comment", "company", "creatim", "datastore", "doccomm",
        "docvar", "fldinst", "filetbl", "footer", "footerf", "footerl", "footerr",
        "footnote", "generator", "header", "headerf", "headerl", "headerr", "info",
        "keywords", "latentstyles", "listoverridetable", "listtable", "mmathPr",
        "nonshppict", "object", "operator", "pgdsctbl", "pict", "printim", "private",
        "revtbl", "revtim", "rsidtbl", "rxe", "shp", "shppict", "stylesheet", "subject",
        "tc", "themedata", "title", "txe", "userprops", "xe", "xmlnstbl",
    };
    return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

QStringList familiesOf(const QString& name, QFont::StyleHint hint, bool symbol)
{
    // The fonts that stand for the Windows fonts, metric for metric, come first so
    // that a report lays out alike on every machine.
    QStringList families;
    const QString key = name.toLower();
    if (symbol)
        families << "Liberation Serif" << "DejaVu Serif";  // Symbol's letters are serif
    else if (key == "arial" || key == "helvetica")
        families << "Liberation Sans";
    else if (key == "times new roman" || key == "times")
        families << "Liberation Serif";
    else if (key == "courier new" || key == "courier")
        families << "Liberation Mono";
    if (!symbol && !name.isEmpty())
        families << name;
    if (families.isEmpty()) {
        switch (hint) {
        case QFont::Serif: families << "Liberation Serif"; break;
        case QFont::TypeWriter: families << "Liberation Mono"; break;
        default: families << "Liberation Sans"; break;
        }
    }
    return families;
}

class Reader {
public:
    Reader(QTextDocument& document, std::string_view rtf)
        : doc_(document), rtf_(rtf), cursor_(&document), untrusted_(untrustedBraces(rtf))
    {
        groups_.push_back(Group{});
    }

    void run();

private:
    Group& top() { return groups_.back(); }

    void openGroup(std::size_t pos);
    void closeGroup();
    void controlWord(std::string_view word, bool hasParam, long param);
    void controlSymbol(char c);
    void character(unsigned char byte);
    void textChar(QChar c);
    void endParagraph();
    void flush();
    const FontEntry* fontEntry(int number) const;
    QTextCharFormat charFormat(const CharProps& p);
    QTextBlockFormat blockFormat(const ParaProps& p) const;
    /// The block format of the paragraph just read, its lines grown to hold the text
    /// it lowers (as word processors do): a subscript never reaches into the next line.
    QTextBlockFormat paragraphFormat(const ParaProps& p);
    void addFontEntry();
    bool paragraphHasContent() const;

    QTextDocument& doc_;
    std::string_view rtf_;
    QTextCursor cursor_;
    std::vector<std::size_t> untrusted_;
    std::size_t nextUntrusted_ = 0;
    std::vector<Group> groups_;
    std::size_t ignoredDepth_ = 0;   // groups beyond kMaxGroupDepth, counted only
    bool groupStart_ = false;        // the next token is the first of its group
    bool groupMayBeDestination_ = false;
    int pendingSkip_ = 0;            // characters still to drop after a "\u"

    std::vector<FontEntry> fonts_;
    FontEntry fontBeingRead_;
    std::vector<ColourEntry> colours_;
    ColourEntry colourBeingRead_;
    int defaultFont_ = 0;
    int defaultTab_ = 720;

    QString run_;                    // text not yet inserted, all in one format
    CharProps runProps_;
    bool haveCachedFormat_ = false;
    CharProps cachedProps_;
    QTextCharFormat cachedFormat_;

    // Room that lowered text needs below the paragraph's own lines [document units]:
    // the lowest bottom of lowered text and the deepest descent of the rest.
    double loweredBottom_ = 0.0, plainDescent_ = 0.0;
};

// Metrics of a font in document units (1/96 inch), the same on every device.
QFontMetricsF DocumentMetrics(const QFont& font)
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(96 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return QFontMetricsF(font, &device);
}

constexpr double DocumentUnitsPerPoint = 96.0 / 72.0;

void Reader::run()
{
    const std::size_t n = rtf_.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = rtf_[i];
        if (c == '{') {
            openGroup(i);
            ++i;
            continue;
        }
        if (c == '}') {
            closeGroup();
            ++i;
            continue;
        }
        if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char d = rtf_[i];
            if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                const std::size_t start = i;
                while (i < n && ((rtf_[i] >= 'a' && rtf_[i] <= 'z') || (rtf_[i] >= 'A' && rtf_[i] <= 'Z')))
                    ++i;
                // A word longer than any real one is cut; its letters are still consumed.
                const std::string_view word = rtf_.substr(start, std::min<std::size_t>(i - start, 32));
                bool negative = false;
                bool hasParam = false;
                long param = 0;
                if (i < n && rtf_[i] == '-' && i + 1 < n && rtf_[i + 1] >= '0' && rtf_[i + 1] <= '9') {
                    negative = true;
                    ++i;
                }
                while (i < n && rtf_[i] >= '0' && rtf_[i] <= '9') {
                    hasParam = true;
                    if (param < 100000000L)  // further digits cannot matter; no overflow
                        param = param * 10 + (rtf_[i] - '0');
                    ++i;
                }
                if (negative)
                    param = -param;
                if (i < n && rtf_[i] == ' ')
                    ++i;  // the blank that ends a control word belongs to it
                controlWord(word, hasParam, param);
            } else if (d == '\'') {
                ++i;
                auto hex = [](char h) -> int {
                    if (h >= '0' && h <= '9') return h - '0';
                    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                    return -1;
                };
                const int hi = i < n ? hex(rtf_[i]) : -1;
                const int lo = hi >= 0 && i + 1 < n ? hex(rtf_[i + 1]) : -1;
                groupStart_ = false;
                if (hi >= 0 && lo >= 0) {
                    i += 2;
                    character(static_cast<unsigned char>(hi * 16 + lo));
                } else if (hi >= 0) {
                    ++i;  // a malformed escape is dropped; what follows it is read as usual
                }
            } else {
                ++i;
                controlSymbol(d);
            }
            continue;
        }
        ++i;
        if (c == '\r' || c == '\n')
            continue;  // line ends of the file are no part of the text
        groupStart_ = false;
        character(static_cast<unsigned char>(c));
    }
    flush();
    // The last paragraph takes the properties in force at the end; an empty paragraph
    // after the last "\par" is no paragraph of the text.
    const QTextBlock last = cursor_.block();
    if (last.length() <= 1 && doc_.blockCount() > 1) {
        cursor_.deletePreviousChar();
    } else {
        cursor_.setBlockFormat(paragraphFormat(top().para));
    }

    // Tabs beyond the paragraph's own stops, and the font of what has no format.
    QTextOption option = doc_.defaultTextOption();
    option.setTabStopDistance(TwipsToDocumentUnits(defaultTab_));
    doc_.setDefaultTextOption(option);
    QFont font;
    const FontEntry* deff = fontEntry(-1);
    font.setFamilies(deff ? deff->families : QStringList{"Liberation Sans"});
    font.setPointSizeF(CharProps{}.halfPoints / 2.0);
    doc_.setDefaultFont(font);
}

void Reader::openGroup(std::size_t pos)
{
    flush();
    pendingSkip_ = 0;
    if (groups_.size() >= kMaxGroupDepth) {
        // Deeper groups are only counted: their text goes on in the group they are in.
        ++ignoredDepth_;
        groupStart_ = false;
        return;
    }
    // A brace that may not be closed never opens a destination that swallows text.
    while (nextUntrusted_ < untrusted_.size() && untrusted_[nextUntrusted_] < pos)
        ++nextUntrusted_;
    const bool trusted = nextUntrusted_ >= untrusted_.size() || untrusted_[nextUntrusted_] != pos;
    groups_.push_back(groups_.back());
    groupStart_ = true;
    groupMayBeDestination_ = trusted;
}

void Reader::closeGroup()
{
    flush();
    pendingSkip_ = 0;
    groupStart_ = false;
    if (ignoredDepth_ > 0) {
        --ignoredDepth_;
        return;
    }
    if (top().dest == Destination::FontTable && !fontBeingRead_.name.trimmed().isEmpty())
        addFontEntry();
    if (groups_.size() > 1)
        groups_.pop_back();
    // A "}" too many closes nothing: the text after it is still read.
}

void Reader::addFontEntry()
{
    FontEntry e = fontBeingRead_;
    e.name = e.name.trimmed();
    e.symbol = e.charset == 2 || e.name.compare("Symbol", Qt::CaseInsensitive) == 0;
    e.families = familiesOf(e.name, e.hint, e.symbol);
    auto it = std::find_if(fonts_.begin(), fonts_.end(),
                           [&](const FontEntry& f) { return f.number == e.number; });
    if (it != fonts_.end())
        *it = e;
    else
        fonts_.push_back(e);
    fontBeingRead_ = FontEntry{};
    haveCachedFormat_ = false;
}

void Reader::controlWord(std::string_view word, bool hasParam, long param)
{
    const bool first = groupStart_;
    groupStart_ = false;
    Group& g = top();

    if (first && groupMayBeDestination_ && g.dest != Destination::Skip) {
        if (word == "fonttbl") {
            g.dest = Destination::FontTable;
            fontBeingRead_ = FontEntry{};
            return;
        }
        if (word == "colortbl") {
            g.dest = Destination::ColourTable;
            colourBeingRead_ = ColourEntry{};
            return;
        }
        if (isSkippedDestination(word)) {
            g.dest = Destination::Skip;
            return;
        }
    }
    if (g.dest == Destination::Skip)
        return;
    if (word != "u")
        pendingSkip_ = 0;

    const bool on = !hasParam || param != 0;
    if (g.dest == Destination::FontTable) {
        if (word == "f") {
            fontBeingRead_.number = static_cast<int>(param);
        } else if (word == "fcharset") {
            fontBeingRead_.charset = static_cast<int>(param);
        } else if (word == "froman") {
            fontBeingRead_.hint = QFont::Serif;
        } else if (word == "fswiss") {
            fontBeingRead_.hint = QFont::SansSerif;
        } else if (word == "fmodern") {
            fontBeingRead_.hint = QFont::TypeWriter;
        } else if (word == "fscript") {
            fontBeingRead_.hint = QFont::Cursive;
        } else if (word == "fdecor") {
            fontBeingRead_.hint = QFont::Decorative;
        }
        return;
    }
    if (g.dest == Destination::ColourTable) {
        const int v = static_cast<int>(std::clamp<long>(param, 0, 255));
        if (word == "red") {
            colourBeingRead_.red = v;
            colourBeingRead_.automatic = false;
        } else if (word == "green") {
            colourBeingRead_.green = v;
            colourBeingRead_.automatic = false;
        } else if (word == "blue") {
            colourBeingRead_.blue = v;
            colourBeingRead_.automatic = false;
        }
        return;
    }

    CharProps& c = g.chr;
    ParaProps& p = g.para;
    // Text and paragraph structure.
    if (word == "par") {
        endParagraph();
    } else if (word == "tab" || word == "cell") {
        textChar(QChar('\t'));
    } else if (word == "line") {
        textChar(QChar(QChar::LineSeparator));
    } else if (word == "row") {
        endParagraph();
    } else if (word == "u" && hasParam) {
        long code = param < 0 ? param + 65536 : param;
        if (code > 0 && code < 65536)
            textChar(QChar(static_cast<char16_t>(code)));
        pendingSkip_ = g.unicodeSkip;
    } else if (word == "uc") {
        g.unicodeSkip = static_cast<int>(std::clamp<long>(param, 0, 10));
    } else if (word == "bullet") {
        textChar(QChar(0x2022));
    } else if (word == "endash") {
        textChar(QChar(0x2013));
    } else if (word == "emdash") {
        textChar(QChar(0x2014));
    } else if (word == "lquote") {
        textChar(QChar(0x2018));
    } else if (word == "rquote") {
        textChar(QChar(0x2019));
    } else if (word == "ldblquote") {
        textChar(QChar(0x201C));
    } else if (word == "rdblquote") {
        textChar(QChar(0x201D));
    }
    // Document.
    else if (word == "deff") {
        defaultFont_ = static_cast<int>(param);
    } else if (word == "deftab") {
        if (param > 0)
            defaultTab_ = clampTwips(param);
    }
    // Characters.
    else if (word == "plain") {
        c = CharProps{};
    } else if (word == "f") {
        c.font = static_cast<int>(param);
    } else if (word == "fs") {
        if (param > 0)  // a size of 0 or less keeps the size there is
            c.halfPoints = static_cast<int>(std::min<long>(param, kMaxHalfPoints));
    } else if (word == "b") {
        c.bold = on;
    } else if (word == "i") {
        c.italic = on;
    } else if (word == "ul") {
        c.underline = on;
    } else if (word == "ulnone") {
        c.underline = false;
    } else if (word == "strike") {
        c.strike = on;
    } else if (word == "cf") {
        c.colour = static_cast<int>(std::clamp<long>(param, -1, 1 << 20));
    } else if (word == "up") {
        c.raise = static_cast<int>(std::clamp<long>(hasParam ? param : 6, -kMaxHalfPoints, kMaxHalfPoints));
    } else if (word == "dn") {
        c.raise = -static_cast<int>(std::clamp<long>(hasParam ? param : 6, -kMaxHalfPoints, kMaxHalfPoints));
    } else if (word == "super") {
        c.script = 1;
    } else if (word == "sub") {
        c.script = -1;
    } else if (word == "nosupersub") {
        c.script = 0;
    }
    // Paragraphs.
    else if (word == "pard") {
        p = ParaProps{};
    } else if (word == "ql") {
        p.align = Qt::AlignLeft;
    } else if (word == "qr") {
        p.align = Qt::AlignRight;
    } else if (word == "qc") {
        p.align = Qt::AlignHCenter;
    } else if (word == "qj") {
        p.align = Qt::AlignJustify;
    } else if (word == "fi") {
        p.firstIndent = clampTwips(param);
    } else if (word == "li") {
        p.leftIndent = clampTwips(param);
    } else if (word == "ri") {
        p.rightIndent = clampTwips(param);
    } else if (word == "sb") {
        p.spaceBefore = std::max(0, clampTwips(param));
    } else if (word == "sa") {
        p.spaceAfter = std::max(0, clampTwips(param));
    } else if (word == "tqr") {
        p.nextTabType = QTextOption::RightTab;
    } else if (word == "tqc") {
        p.nextTabType = QTextOption::CenterTab;
    } else if (word == "tqdec") {
        p.nextTabType = QTextOption::DelimiterTab;
    } else if (word == "tx") {
        const double pos = TwipsToDocumentUnits(std::max(0, clampTwips(param)));
        const QChar delimiter = p.nextTabType == QTextOption::DelimiterTab ? QChar('.') : QChar();
        auto at = std::find_if(p.tabs.begin(), p.tabs.end(),
                               [&](const QTextOption::Tab& t) { return t.position >= pos; });
        if (at != p.tabs.end() && at->position == pos)
            *at = QTextOption::Tab(pos, p.nextTabType, delimiter);  // the same stop again
        else
            p.tabs.insert(at, QTextOption::Tab(pos, p.nextTabType, delimiter));
        p.nextTabType = QTextOption::LeftTab;
    }
    // Every other word is skipped, its parameter with it.
}

void Reader::controlSymbol(char c)
{
    const bool first = groupStart_;
    groupStart_ = false;
    Group& g = top();
    if (c == '*') {
        if (first && groupMayBeDestination_)
            g.dest = Destination::Skip;  // a destination this reader need not know
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}':
        character(static_cast<unsigned char>(c));
        break;
    case '~':
        if (g.dest == Destination::Text)
            textChar(QChar(0x00A0));
        break;
    case '_':
        if (g.dest == Destination::Text)
            textChar(QChar(0x2011));
        break;
    case '\n':
    case '\r':
        if (g.dest == Destination::Text)
            endParagraph();
        break;
    default:
        break;  // "\-" (optional hyphen), "\|", "\:" and unknown symbols: nothing
    }
}

void Reader::character(unsigned char byte)
{
    Group& g = top();
    switch (g.dest) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (byte == ';')
            addFontEntry();
        else
            fontBeingRead_.name += QChar(Win1252ToUnicode(byte));
        return;
    case Destination::ColourTable:
        if (byte == ';') {
            colours_.push_back(colourBeingRead_);
            colourBeingRead_ = ColourEntry{};
            haveCachedFormat_ = false;
        }
        return;
    case Destination::Text:
        break;
    }
    if (pendingSkip_ > 0) {
        --pendingSkip_;  // the stand-in of the "\u" character before it
        return;
    }
    if (byte == '\t') {
        textChar(QChar('\t'));
        return;
    }
    if (byte < 0x20)
        return;  // control characters are no text
    const FontEntry* font = fontEntry(g.chr.font);
    const char16_t code = font && font->symbol ? SymbolToUnicode(byte) : Win1252ToUnicode(byte);
    if (code != 0)
        textChar(QChar(code));
}

void Reader::textChar(QChar c)
{
    if (top().dest != Destination::Text)
        return;
    const CharProps& now = top().chr;
    if (!run_.isEmpty() && !(now == runProps_))
        flush();
    if (run_.isEmpty())
        runProps_ = now;
    run_ += c;
}

void Reader::flush()
{
    if (run_.isEmpty())
        return;
    const QTextCharFormat format = charFormat(runProps_);
    if (runProps_.script == 0) {
        const QFontMetricsF fm = DocumentMetrics(format.font());
        if (runProps_.raise < 0)
            loweredBottom_ = std::max(loweredBottom_, -runProps_.raise / 2.0 * DocumentUnitsPerPoint + fm.descent());
        else if (runProps_.raise == 0)
            plainDescent_ = std::max(plainDescent_, fm.descent());
    }
    cursor_.insertText(run_, format);
    run_.clear();
}

bool Reader::paragraphHasContent() const
{
    return cursor_.block().length() > 1;
}

void Reader::endParagraph()
{
    flush();
    const Group& g = top();
    cursor_.setBlockFormat(paragraphFormat(g.para));
    // An empty paragraph is as high as the font in force at its end.
    if (!paragraphHasContent())
        cursor_.setBlockCharFormat(charFormat(g.chr));
    cursor_.insertBlock();
}

const FontEntry* Reader::fontEntry(int number) const
{
    const int wanted = number < 0 ? defaultFont_ : number;
    for (const FontEntry& f : fonts_)
        if (f.number == wanted)
            return &f;
    return nullptr;
}

QTextCharFormat Reader::charFormat(const CharProps& p)
{
    if (haveCachedFormat_ && cachedProps_ == p)
        return cachedFormat_;
    QTextCharFormat f;
    const FontEntry* font = fontEntry(p.font);
    if (font) {
        f.setFontFamilies(font->families);
        f.setFontStyleHint(font->hint);
    } else {
        f.setFontFamilies(QStringList{"Liberation Sans"});
    }
    const double points = p.halfPoints / 2.0;
    f.setFontPointSize(points);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    f.setFontStrikeOut(p.strike);
    if (p.colour >= 0 && p.colour < static_cast<int>(colours_.size()) && !colours_[p.colour].automatic) {
        const ColourEntry& c = colours_[p.colour];
        f.setForeground(QColor(c.red, c.green, c.blue));
    }
    if (p.script > 0) {
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (p.script < 0) {
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    } else if (p.raise != 0) {
        // "\up" and "\dn" move the baseline by a length; Qt moves it by a share of
        // the font's height (ascent and descent), not of its size.
        const double height = DocumentMetrics(f.font()).height() / DocumentUnitsPerPoint;
        f.setBaselineOffset(100.0 * (p.raise / 2.0) / (height > 0.0 ? height : points));
    }
    cachedProps_ = p;
    cachedFormat_ = f;
    haveCachedFormat_ = true;
    return f;
}

QTextBlockFormat Reader::paragraphFormat(const ParaProps& p)
{
    QTextBlockFormat b = blockFormat(p);
    const double below = loweredBottom_ - plainDescent_;
    if (below > 0.0)
        b.setLineHeight(below, QTextBlockFormat::LineDistanceHeight);
    loweredBottom_ = plainDescent_ = 0.0;
    return b;
}

QTextBlockFormat Reader::blockFormat(const ParaProps& p) const
{
    QTextBlockFormat b;
    b.setAlignment(p.align);
    b.setLeftMargin(TwipsToDocumentUnits(p.leftIndent));
    b.setRightMargin(TwipsToDocumentUnits(p.rightIndent));
    b.setTextIndent(TwipsToDocumentUnits(p.firstIndent));
    b.setTopMargin(TwipsToDocumentUnits(p.spaceBefore));
    b.setBottomMargin(TwipsToDocumentUnits(p.spaceAfter));
    if (!p.tabs.isEmpty())
        b.setTabPositions(p.tabs);
    return b;
}

}  // namespace

void LoadRtfIntoDocument(QTextDocument& document, QByteArrayView rtf)
{
    document.clear();
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    Reader reader(document, std::string_view(rtf.data(), static_cast<std::size_t>(rtf.size())));
    reader.run();
    document.setUndoRedoEnabled(undo);
}

bool LoadRtfFileIntoDocument(QTextDocument& document, const QString& path)
{
    // A report lies in a folder others may write in: only a regular file is read (a FIFO
    // put there is never waited on, a device never read without end).
    std::string bytes;
    if (zub::readRegularFile(QFile::encodeName(path).toStdString(), kReadFileLimit, bytes) != FileRead::Read)
        return false;
    LoadRtfIntoDocument(document, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return true;
}

}  // namespace zub

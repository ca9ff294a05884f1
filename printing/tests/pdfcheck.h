// Reading a printed PDF back: its pages, its words with their boxes in mm (through
// pdftotext) and its pages as pictures (through pdftoppm).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace pdfcheck {

struct Word {
    int page = 0;  //!< 1-based
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;  //!< [mm] from the top-left corner
};

struct Document {
    std::vector<Word> words;
    int pages = 0;
    double pageWidth = 0, pageHeight = 0;  //!< [mm]

    /// Words equal to `text`, in reading order.
    std::vector<Word> find(const QString& text) const;
    /// The first word equal to `text` on `page` (0: any page); an empty word when none.
    Word first(const QString& text, int page = 0) const;
    /// The word after the first `text` on `page`; an empty word when none.
    Word after(const QString& text, int page) const;
    /// Words of one page, in reading order.
    std::vector<Word> onPage(int page) const;
};

/// Words in the order of their lines (top to bottom) and, within a line, left to
/// right: tabbed columns read as they were written, not as pdftotext groups them.
std::vector<Word> InLines(std::vector<Word> words);

/// The words of every page; empty when pdftotext fails.
Document Read(const std::string& pdf);
/// The plain text of the PDF, in its layout order.
QString PlainText(const std::string& pdf);
/// Page `page` rendered at `dpi`; a null image when pdftoppm fails.
QImage Render(const std::string& pdf, int page, int dpi, const std::string& pngBase);

}  // namespace pdfcheck

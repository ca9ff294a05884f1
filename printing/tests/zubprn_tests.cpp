// The printing library through its entry points: the summary sheet and a text report
// printed into PDF files and read back (words and their places through pdftotext,
// the drawings through a rendered page), the rules of the sheet's optional parts,
// the preview, and what the shared library shows.
#include "printing/frmprint.h"
#include "printing/frmreprt.h"
#include "printing/zubprn.h"

#include "core/datetext.h"
#include "core/printjob.h"
#include "core/printpreview.h"
#include "pdfcheck.h"
#include "printtest.h"

#include "common/files.h"
#include "common/tests/foreignentry.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>
#include <functional>

using namespace printtest;

namespace {

// Report frame of both forms [mm]: margins left 20, top 10, bottom 10; bands 180.2 wide.
constexpr double Left = 20.0, Right = 20.0 + 180.2, Top = 10.0;
constexpr double Tol = 0.8;  // text boxes against the places they were laid out at

std::string Rtf(const std::string& font, int halfPoints, const std::string& body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss " + font + ";}}\\f0\\fs" +
           std::to_string(halfPoints) + " " + body + "}";
}

// A drawing that fills its whole picture with one colour.
std::string Svg(const char* colour)
{
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" "
                       "viewBox=\"0 0 400 300\"><rect x=\"0\" y=\"0\" width=\"400\" "
                       "height=\"300\" fill=\"") +
           colour + "\"/></svg>";
}

// The files the main program writes for the summary sheet of a moment joint.
void WriteSheetFiles(const Folder& f, bool positive, bool negative, bool detail)
{
    f.write("result1.rtf", Rtf("Arial", 20, "GENERALDATA Joint type: extended end plate\\par "
                                            "Beam: IPE 360, column: HEB 300\\par"));
    f.write("result2.rtf", Rtf("Arial", 20, "COMPONENTS End plate 20 mm\\par Bolts M24 10.9\\par"));
    if (positive)
        f.write("result3.rtf", Rtf("Arial", 20, "POSITIVE Mj,Rd = 245.3 kNm\\par"));
    if (negative)
        f.write("Result4.RTF", Rtf("Arial", 20, "NEGATIVE Mj,Rd = 198.7 kNm\\par"));
    f.write("jd1.svg", Svg("#ff0000"));
    f.write("jd2.svg", Svg("#00ff00"));
    if (detail)
        f.write("jd3.svg", Svg("#0000ff"));
}

bool PrintSheet(const Folder& f, const char* projectLabel, bool preview = false)
{
    return DoPrint(f.dir().c_str(), projectLabel, "Warehouse Hall 3", "Joint name:",
                   "Knee joint K1", "Page", "Elevation", "Section", "Detail", "Results",
                   "Zub Version 5.1.2", "jsmith", "Steel Design Ltd, Leeds", "Zub - Summary",
                   preview);
}

}  // namespace

TEST(SummarySheet, OnePageWithEveryBlockInItsPlace)
{
    App();
    Folder f;
    WriteSheetFiles(f, true, true, true);
    const std::string pdf = f.file("sheet.pdf");
    {
        PrintToFile to(pdf);
        ASSERT_TRUE(PrintSheet(f, "Project:"));
    }
    const pdfcheck::Document doc = pdfcheck::Read(pdf);
    ASSERT_EQ(doc.pages, 1);
    EXPECT_NEAR(doc.pageWidth, 210.0, 0.5);
    EXPECT_NEAR(doc.pageHeight, 297.0, 0.5);

    // Header: captions at the left, texts 2.6 mm right of the wider caption, the page
    // number and the date right-aligned to the band.
    const auto project = doc.first("Project:"), joint = doc.first("name:");
    EXPECT_NEAR(project.left, Left, Tol);
    EXPECT_NEAR(project.top, Top + 0.8, Tol);
    EXPECT_NEAR(doc.first("Joint").top, Top + 5.3, Tol);
    const double textLeft = std::max(project.right, joint.right) + 2.6;
    EXPECT_NEAR(doc.first("Warehouse").left, textLeft, Tol);
    EXPECT_NEAR(doc.first("Knee").left, textLeft, Tol);
    const auto pageNo = doc.after("Page", 1);
    EXPECT_EQ(pageNo.text, "1");
    EXPECT_NEAR(pageNo.right, Right, Tol);
    EXPECT_NEAR(pageNo.top, Top + 0.8, Tol);
    EXPECT_NEAR(doc.first("Page").top, Top + 0.8, Tol);
    const QString date = zubprint::ShortDateText(QDate::currentDate());
    const auto dateWord = doc.first(date.split(QLatin1Char(' ')).last());
    EXPECT_NEAR(dateWord.right, Right, Tol);
    EXPECT_NEAR(dateWord.top, Top + 5.3, Tol);

    // Detail band from 10 + 10.6 + 4.8 mm.
    constexpr double band = Top + 10.6 + 4.8;
    struct Place {
        const char* word;
        double left, top;
    };
    const Place places[] = {
        {"GENERALDATA", 0, 0},     {"Elevation", 1.3, 42.3}, {"Section", 103.2, 42.3},
        {"COMPONENTS", 0, 112.4},  {"Detail", 112.4, 110.6}, {"Results", 0, 171.2},
        {"POSITIVE", 0, 179.1},    {"NEGATIVE", 90.0, 179.1},
    };
    for (const Place& p : places) {
        const auto w = doc.first(QLatin1String(p.word));
        EXPECT_NEAR(w.left, Left + p.left, Tol) << p.word;
        EXPECT_NEAR(w.top, band + p.top, Tol) << p.word;
    }
    // The results caption is 16 pt: its letters stand higher than the 10 pt texts'.
    const auto results = doc.first("Results");
    EXPECT_GT(results.bottom - results.top, 1.5 * (project.bottom - project.top));

    // Footer at the foot of the page: 297 - 10 - 15.6 mm.
    constexpr double foot = 297.0 - 10.0 - 15.6;
    EXPECT_NEAR(doc.first("Zub", 1).left, Left + 18.5, Tol);
    EXPECT_NEAR(doc.first("Version").top, foot + 0.8, Tol);
    EXPECT_NEAR(doc.first("jsmith").right, Right, Tol);
    EXPECT_NEAR(doc.first("jsmith").top, foot + 0.8, Tol);
    EXPECT_NEAR(doc.first("Leeds").right, Right, Tol);
    EXPECT_NEAR(doc.first("Leeds").top, foot + 5.3, Tol);

    // The drawings fill their frames: elevation red, section green, detail blue.
    constexpr int dpi = 50;
    const QImage png = pdfcheck::Render(pdf, 1, dpi, f.file("sheet"));
    ASSERT_FALSE(png.isNull());
    auto pixel = [&](double xMm, double yMm) {
        return png.pixelColor(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi));
    };
    struct Frame {
        double left, top, width, height;
        QColor colour;
    };
    const Frame frames[] = {{0, 41.0, 100.8, 67.7, Qt::red},
                            {101.9, 41.0, 78.3, 67.7, Qt::green},
                            {112.4, 116.4, 67.7, 58.5, Qt::blue}};
    for (const Frame& fr : frames) {
        const double x0 = Left + fr.left, y0 = band + fr.top;
        for (auto [fx, fy] : {std::pair{0.1, 0.9}, {0.9, 0.9}, {0.9, 0.5}, {0.1, 0.5}})
            EXPECT_EQ(pixel(x0 + fx * fr.width, y0 + fy * fr.height), fr.colour)
                << fr.left << " " << fx << " " << fy;
        EXPECT_NE(pixel(x0 + fr.width / 2, y0 + fr.height + 1.5), fr.colour);
        EXPECT_NE(pixel(x0 + fr.width / 2, y0 - 1.5), fr.colour);
    }
    png.save(QString::fromStdString(f.file("look.png")));
}

TEST(SummarySheet, BothTextsStartRightOfTheWiderCaption)
{
    App();
    Folder f;
    WriteSheetFiles(f, true, false, true);
    const std::string pdf = f.file("wide.pdf");
    {
        PrintToFile to(pdf);
        ASSERT_TRUE(PrintSheet(f, "Project of the client:"));
    }
    const auto doc = pdfcheck::Read(pdf);
    const double textLeft = doc.first("client:").right + 2.6;
    EXPECT_NEAR(doc.first("Warehouse").left, textLeft, Tol);
    EXPECT_NEAR(doc.first("Knee").left, textLeft, Tol);
}

// Which optional parts the sheet shows, from the files present.
TEST(SummarySheet, OptionalPartsFollowTheFilesPresent)
{
    App();
    struct Case {
        const char* name;
        bool positive, negative, detail;
        bool resultsCaption, left, right, drawing3;
    };
    const Case cases[] = {
        {"both signs", true, true, true, true, true, true, true},
        {"negative alone takes the left place", false, true, true, true, true, false, true},
        {"positive alone", true, false, true, true, true, false, true},
        {"no results: no caption", false, false, true, false, false, false, true},
        {"no detail drawing: no detail caption", true, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        Folder f;
        WriteSheetFiles(f, c.positive, c.negative, c.detail);
        zubprint::TFrmPrint sheet({}, {"Elevation", "Section", "Detail", "Results"});
        std::string error;
        ASSERT_TRUE(sheet.load(f.dir(), error)) << c.name;
        EXPECT_EQ(!sheet.resultsLabel().isEmpty(), c.resultsCaption) << c.name;
        EXPECT_EQ(sheet.hasResults1(), c.left) << c.name;
        EXPECT_EQ(sheet.hasResults2(), c.right) << c.name;
        EXPECT_EQ(sheet.hasDrawing(3), c.drawing3) << c.name;
        EXPECT_EQ(sheet.detailLabel().isEmpty(), !c.drawing3) << c.name;
        EXPECT_TRUE(sheet.hasDrawing(1) && sheet.hasDrawing(2)) << c.name;
    }
}

TEST(SummarySheet, NegativeResultAloneIsPrintedInTheLeftPlace)
{
    App();
    Folder f;
    WriteSheetFiles(f, false, true, true);
    const std::string pdf = f.file("neg.pdf");
    {
        PrintToFile to(pdf);
        ASSERT_TRUE(PrintSheet(f, "Project:"));
    }
    const auto w = pdfcheck::Read(pdf).first("NEGATIVE");
    EXPECT_NEAR(w.left, Left, Tol);
}

// The sheet needs the general data and the components: without either it fails
// instead of claiming a print, and nothing is printed.
TEST(SummarySheet, MissingGeneralDataOrComponentsFails)
{
    App();
    for (const char* missing : {"result1.rtf", "result2.rtf"}) {
        Folder f;
        WriteSheetFiles(f, true, true, true);
        std::filesystem::remove(f.file(missing));
        const std::string pdf = f.file("none.pdf");
        PrintToFile to(pdf);
        EXPECT_FALSE(PrintSheet(f, "Project:")) << missing;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << missing;
    }
    // A folder that does not exist at all.
    EXPECT_FALSE(DoPrint("/nonexistent/zub/", "", "", "", "", "", "", "", "", "", "", "", "",
                         "", false));
}

namespace {

constexpr int ProtocolLines = 150;

// A protocol of numbered lines, Courier, as the protocol window hands it over.
std::string ProtocolRtf()
{
    std::string body;
    for (int i = 1; i <= ProtocolLines; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "L%03d protocol line of the joint check\\par ", i);
        body += line;
    }
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs18 " + body + "}";
}

bool PrintProtocol(const std::string& rtf, bool preview)
{
    return PrintReportOld(rtf.c_str(), "Project:", "Warehouse Hall 3", "Joint name:",
                          "Knee joint K1", "Page", "Zub Version 5.1.2", "jsmith",
                          "Steel Design Ltd, Leeds", "Zub - Protocol", preview);
}

}  // namespace

TEST(TextReport, BodyRunsOverPagesWithHeaderTitleAndFooter)
{
    App();
    Folder f;
    f.write("protocol.rtf", ProtocolRtf());
    const std::string pdf = f.file("protocol.pdf");
    {
        PrintToFile to(pdf);
        ASSERT_TRUE(PrintProtocol(f.file("protocol.rtf"), false));
    }
    const pdfcheck::Document doc = pdfcheck::Read(pdf);
    // 9 pt Courier lines of about 3.6 mm: 219 mm on the first page, 243 mm after it.
    ASSERT_GE(doc.pages, 3);

    constexpr double bodyTop = Top + 10.6 + 10.6;  // header and its child band
    constexpr double foot = 297.0 - 10.0 - 13.2;
    int expected = 1;
    for (int page = 1; page <= doc.pages; ++page) {
        const auto words = doc.onPage(page);
        // Header, page number and footer on every page.
        const auto number = doc.after("Page", page);
        EXPECT_EQ(number.text, QString::number(page));
        EXPECT_NEAR(number.right, Right, Tol) << page;
        EXPECT_NEAR(number.top, Top + 0.3, Tol) << page;
        EXPECT_NEAR(doc.first("Project:", page).left, Left, Tol) << page;
        EXPECT_NEAR(doc.first("Version", page).top, foot + 0.3, Tol) << page;
        EXPECT_NEAR(doc.first("Leeds", page).top, foot + 5.3, Tol) << page;
        // The title band on the first page only, centred.
        const auto titleStart = doc.first("Zub", page);
        const auto protocolWord = doc.first("Protocol", page);
        if (page == 1) {
            EXPECT_NEAR((titleStart.left + protocolWord.right) / 2, (Left + Right) / 2, Tol);
            EXPECT_NEAR(titleStart.top, bodyTop + 2.6, Tol);
        } else {
            EXPECT_TRUE(protocolWord.text.isEmpty()) << page;
        }
        // Body lines in order, none lost, none twice, inside the body area.
        double firstTop = -1, lastBottom = 0;
        for (const auto& w : words) {
            static const QRegularExpression numbered(QStringLiteral("^L\\d{3}$"));
            if (!numbered.match(w.text).hasMatch())
                continue;
            EXPECT_EQ(w.text.mid(1).toInt(), expected) << "page " << page;
            ++expected;
            EXPECT_NEAR(w.left, Left, Tol);
            if (firstTop < 0)
                firstTop = w.top;
            lastBottom = w.bottom;
        }
        EXPECT_NEAR(firstTop, bodyTop + (page == 1 ? 23.5 : 0.0), Tol) << page;
        EXPECT_LE(lastBottom, foot) << page;
    }
    EXPECT_EQ(expected, ProtocolLines + 1);
}

TEST(TextReport, EmptyBodyPrintsOnePageAndMissingFileFails)
{
    App();
    Folder f;
    const std::string pdf = f.file("empty.pdf");
    {
        PrintToFile to(pdf);
        ASSERT_TRUE(PrintProtocol("", false));
    }
    const auto doc = pdfcheck::Read(pdf);
    EXPECT_EQ(doc.pages, 1);
    EXPECT_FALSE(doc.first("Protocol").text.isEmpty());

    const std::string none = f.file("none.pdf");
    PrintToFile to(none);
    EXPECT_FALSE(PrintProtocol(f.file("missing.rtf"), false));
    EXPECT_FALSE(std::filesystem::exists(none));
}

namespace {

// Runs `inspect` on the preview window once it is open, then closes it.
void WithPreview(const std::function<void(zubprint::TPrintPreview&)>& inspect, bool& seen)
{
    QTimer::singleShot(0, [inspect, &seen] {
        auto* w = qobject_cast<zubprint::TPrintPreview*>(QApplication::activeModalWidget());
        if (!w)
            return;
        seen = true;
        inspect(*w);
        w->accept();
    });
}

}  // namespace

TEST(Preview, TextReportOpensWithItsPagesAndTurnsThem)
{
    App();
    Folder f;
    f.write("protocol.rtf", ProtocolRtf());
    bool seen = false;
    WithPreview(
        [&](zubprint::TPrintPreview& w) {
            const int pages = w.pageCount();
            EXPECT_GE(pages, 3);
            EXPECT_EQ(w.currentPage(), 1);
            EXPECT_FALSE(w.actionPreviousPage()->isEnabled());
            EXPECT_TRUE(w.actionNextPage()->isEnabled());
            w.actionNextPage()->trigger();
            EXPECT_EQ(w.currentPage(), 2);
            EXPECT_EQ(w.pageStatus(), QStringLiteral(" Page 2 of %1").arg(pages));
            w.actionLastPage()->trigger();
            EXPECT_EQ(w.currentPage(), pages);
            EXPECT_FALSE(w.actionNextPage()->isEnabled());
            EXPECT_FALSE(w.actionLastPage()->isEnabled());
            w.actionFirstPage()->trigger();
            EXPECT_EQ(w.currentPage(), 1);
            EXPECT_EQ(w.zoomStatus(), QStringLiteral(" 100%"));
            // A second call while the preview is open is refused, not raced.
            EXPECT_FALSE(PrintProtocol(f.file("protocol.rtf"), true));
        },
        seen);
    EXPECT_TRUE(PrintProtocol(f.file("protocol.rtf"), true));
    EXPECT_TRUE(seen);
}

// Where the top edge of the page shown lies in the preview's view [pixels from the
// view's top]; far outside when it cannot be found.
static int PageTopInView(zubprint::TPrintPreview& w)
{
    auto* view = w.findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return -100000;
    std::vector<double> tops;
    for (QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem())
            tops.push_back(item->sceneBoundingRect().top());
    std::sort(tops.begin(), tops.end());
    if (w.currentPage() < 1 || w.currentPage() > static_cast<int>(tops.size()))
        return -100000;
    return view->mapFromScene(QPointF(0, tops[static_cast<std::size_t>(w.currentPage() - 1)])).y();
}

TEST(Preview, EachPageIsShownFromItsTop)
{
    App();
    Folder f;
    f.write("protocol.rtf", ProtocolRtf());
    bool seen = false;
    WithPreview(
        [&](zubprint::TPrintPreview& w) {
            w.resize(900, 700);  // a page taller than the view at 100 %
            QApplication::processEvents();
            EXPECT_EQ(w.zoomStatus(), QStringLiteral(" 100%"));
            const auto onTop = [&w](const char* when) {
                const int top = PageTopInView(w);
                EXPECT_GE(top, 0) << when;
                EXPECT_LE(top, 40) << when;
            };
            onTop("opened");
            w.actionNextPage()->trigger();
            onTop("next page");
            w.actionLastPage()->trigger();
            onTop("last page");
        },
        seen);
    EXPECT_TRUE(PrintProtocol(f.file("protocol.rtf"), true));
    EXPECT_TRUE(seen);
}

TEST(Preview, SummarySheetIsOnePage)
{
    App();
    Folder f;
    WriteSheetFiles(f, true, true, true);
    bool seen = false;
    WithPreview(
        [](zubprint::TPrintPreview& w) {
            EXPECT_EQ(w.pageCount(), 1);
            EXPECT_FALSE(w.actionNextPage()->isEnabled());
            EXPECT_EQ(w.pageStatus(), QStringLiteral(" Page 1 of 1"));
        },
        seen);
    EXPECT_TRUE(PrintSheet(f, "Project:", true));
    EXPECT_TRUE(seen);
}

// The texts given are copied; the one text buffer the library writes into is never
// written past its capacity.
TEST(TestFunc, SumsAndAppendsWithinTheBuffer)
{
    struct Case {
        const char* start;
        int capacity;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 64, "abc - Zubprn"},
        {"abc", 8, "abc - Z"},
        {"abc", 4, "abc"},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        char buffer[80];
        std::memset(buffer, '#', sizeof buffer);
        std::strcpy(buffer, c.start);
        EXPECT_EQ(TestFunc(1, 2, 3, buffer, c.capacity, 99), 6);
        EXPECT_STREQ(buffer, c.expected) << c.capacity;
        for (int i = std::max<int>(c.capacity, std::strlen(c.start) + 1); i < 80; ++i)
            ASSERT_EQ(buffer[i], '#') << c.capacity << " " << i;
    }
    // An unterminated buffer is left alone; a null buffer is allowed.
    char full[4] = {'w', 'x', 'y', 'z'};
    EXPECT_EQ(TestFunc(1, 1, 1, full, 4, 0), 3);
    EXPECT_EQ(std::string(full, 4), "wxyz");
    EXPECT_EQ(TestFunc(INT32_MAX, 1, 0, nullptr, 0, 0), INT32_MIN);
}

TEST(Library, ShowsItsThreeEntryPointsOnly)
{
    void* lib = dlopen(ZUBPRN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const char* name : {"DoPrint", "PrintReportOld", "TestFunc"})
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    for (const char* name : {"_ZN8zubprint10PrintPagesER8QPrinteriiRKSt8functionIFvR8QPainteriEE",
                             "_ZN3zub25LoadRtfFileIntoDocumentER13QTextDocumentRK7QString"})
        EXPECT_EQ(dlsym(lib, name), nullptr) << name;
    dlclose(lib);
}

// A PDF goes only into a regular file, and whole: what the user chose that is no regular
// file (a FIFO, with or without a reader, a device, a folder) is refused at once, named,
// and left as it was; a link is followed to its file; a file of other names as well takes
// the PDF where it stands, once the PDF is whole, so that every name shows it. Before, a
// FIFO without a reader kept the program waiting and one with a reader got the PDF, and
// a file of two names was replaced under one, the other keeping the old bytes.
TEST(PrintJob, APdfGoesWholeIntoARegularFileOnly)
{
    App();
    Folder f;
    f.write("one.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs18 One line\\par }");
    zubprint::TReportTexts texts;
    zubprint::TFrmReprt form(texts);
    ASSERT_TRUE(form.load(f.file("one.rtf")));
    const auto print = [&form](const std::string& pdf) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        zubprint::SetUpA4(printer);
        return zubprint::PrintPages(printer, 1, 1, [&form](QPainter& p, int page) { form.paintPage(p, page); });
    };
    const auto leftBeside = [&f] {
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(f.path))
            if (e.path().filename().string().starts_with(".zubtmp"))
                left.push_back(e.path().filename().string());
        return left;
    };

    for (const zubtest::Foreign kind : zubtest::kForeignKinds) {
        if (kind == zubtest::Foreign::Link)
            continue;  // the user's own link: followed, below
        SCOPED_TRACE(zubtest::foreignName(kind));
        const std::string pdf = f.file("chosen.pdf");
        std::filesystem::remove(pdf);
        zubtest::ForeignEntry entry(kind, pdf, f.file("mine.txt"));
        if (!entry.made()) {
            std::cout << "[  SKIPPED ] no device node may be made here\n";
            continue;
        }
        EXPECT_FALSE(print(pdf));
        EXPECT_EQ(zubprint::TakePrintProblem().toStdString(), zub::writeFailureMessage(pdf, zub::kNotARegularFile));
        entry.expectUnchanged();
        EXPECT_TRUE(leftBeside().empty());
    }
    {
        SCOPED_TRACE("a FIFO without a reader");
        const std::string pdf = f.file("waiting.pdf");
        ASSERT_EQ(::mkfifo(pdf.c_str(), 0666), 0);
        EXPECT_FALSE(print(pdf));  // at once, not when a reader comes
        EXPECT_TRUE(std::filesystem::is_fifo(pdf));
        EXPECT_FALSE(zubprint::TakePrintProblem().isEmpty());
    }
    {
        SCOPED_TRACE("a link to the user's file, which has another name as well");
        const std::string file = f.file("kept.pdf"), other = f.file("other-name.pdf"), link = f.file("link.pdf");
        f.write("kept.pdf", "old");
        ASSERT_EQ(::link(file.c_str(), other.c_str()), 0);
        std::filesystem::create_symlink(file, link);
        ASSERT_TRUE(print(link));
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(pdfcheck::Read(file).pages, 1);
        // Every name shows the PDF: the file is written where it stands, its names kept.
        EXPECT_EQ(pdfcheck::Read(other).pages, 1);
        EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);
        EXPECT_TRUE(leftBeside().empty());
        EXPECT_TRUE(zubprint::TakePrintProblem().isEmpty());
    }
}

// Copies go to the printer's own count and collation; a printer that does not make
// copies itself (a PDF) gets each page painted again, in the order asked for.
TEST(PrintJob, CopiesCollatedOrPageByPage)
{
    App();
    Folder f;
    std::string body;
    for (int i = 1; i <= 90; ++i)
        body += "L" + std::to_string(100 + i) + " line\\par ";
    f.write("two.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs18 " + body + "}");
    zubprint::TReportTexts texts;
    texts.pageLabel = "Page";
    zubprint::TFrmReprt form(texts);
    ASSERT_TRUE(form.load(f.file("two.rtf")));
    ASSERT_EQ(form.pageCount(), 2);
    struct Case {
        bool collate;
        std::vector<QString> pages;
    };
    const Case cases[] = {{true, {"1", "2", "1", "2"}}, {false, {"1", "1", "2", "2"}}};
    for (const Case& c : cases) {
        const std::string pdf = f.file(c.collate ? "collated.pdf" : "uncollated.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        zubprint::SetUpA4(printer);
        printer.setCopyCount(2);
        printer.setCollateCopies(c.collate);
        ASSERT_TRUE(zubprint::PrintPages(printer, 1, 2, [&form](QPainter& p, int page) {
            form.paintPage(p, page);
        }));
        const auto doc = pdfcheck::Read(pdf);
        ASSERT_EQ(doc.pages, 4);
        for (int sheet = 1; sheet <= 4; ++sheet)
            EXPECT_EQ(doc.after("Page", sheet).text, c.pages[sheet - 1]) << c.collate;
    }
}

// The printed header read "15/12/2026", a German project's date "15.12.26", the about
// box "16.12.26 13:06": one form for each language, the year whole, with or without
// the time.
TEST(DateText, OneFormForEachLanguageWithTheWholeYear)
{
    const QLocale before;
    const struct {
        QLocale locale;
        const char* date;
        const char* dateAndTime;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "05/01/2026", "05/01/2026 09:07"},
        {QLocale(QLocale::German, QLocale::Germany), "05.01.2026", "05.01.2026 09:07"},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(zubprint::ShortDateText(QDate(2026, 1, 5)).toStdString(), c.date);
        EXPECT_EQ(zubprint::ShortDateTimeText(QDateTime(QDate(2026, 1, 5), QTime(9, 7, 31))).toStdString(),
                  c.dateAndTime);
    }
    QLocale::setDefault(before);
}

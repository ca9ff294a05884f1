// Printing notes: the margins of the settings file and their page set-up dialog, the
// note of an example joint printed with its running header and footer and read back
// from the PDF, the preview, and the print dialog's rules.
#include "calcio/print/frmprintctrl.h"
#include "calcio/print/frmprintpageoptions.h"
#include "calcio/print/frmprintpreview.h"
#include "calcio/print/loadreport.h"
#include "calcio/print/printoptions.h"
#include "calcio/print/reportprint.h"
#include "calcio/rtfconvert.h"

#include "common/files.h"
#include "common/ini.h"
#include "model/mylib.h"
#include "model/userpaths.h"

#include "pdfcheck.h"
#include "printtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

#include <sys/stat.h>

using namespace printtest;

namespace {

constexpr double Tol = 0.8;  // text boxes against the places they were laid out at

// Settings, cache and runtime folders of the test's own; the program directory (with
// the language files) as the program's.
struct UserFolders {
    Folder home;
    std::string savedAppDir = AppDir;
    UserFolders()
    {
        App();
        for (const char* sub : {"config", "cache", "runtime"})
            std::filesystem::create_directory(home.path / sub);
        chmod(home.file("runtime").c_str(), 0700);
        setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        setenv("XDG_CACHE_HOME", home.file("cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home.file("runtime").c_str(), 1);
        AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
    }
    ~UserFolders() { AppDir = savedAppDir; }
    void settings(const std::string& text) const
    {
        std::ofstream(SettingsFilePath(), std::ios::binary) << text;
    }
};

// Message boxes answered with their default button and remembered.
struct Messages {
    std::vector<TMessageDialog> shown;
    TMessageSink saved;
    Messages()
    {
        saved = SetMessageSink([this](const TMessageDialog& d) {
            shown.push_back(d);
            return d.defaultResult != mrNone ? d.defaultResult : mrOk;
        });
    }
    ~Messages() { SetMessageSink(saved); }
};

}  // namespace

TEST(PrintMargins, ReadFromTheSettingsWithTheirDefaults)
{
    UserFolders user;
    TPrintMargins m = LoadPrintMargins();  // no settings file yet
    EXPECT_EQ(m.MarginL, 15);
    EXPECT_EQ(m.MarginR, 10);
    EXPECT_EQ(m.MarginT, 10);
    EXPECT_EQ(m.MarginB, 10);
    user.settings("[Settings]\nAddress=Leeds\n[printoptions]\nmarginl=22,5\nMarginT=12\n");
    m = LoadPrintMargins();
    EXPECT_EQ(m.MarginL, 22.5);
    EXPECT_EQ(m.MarginT, 12);
    EXPECT_EQ(m.MarginR, 10);

    m.MarginB = 7.25;
    ASSERT_TRUE(SavePrintMargins(m));
    zub::IniFile written;
    ASSERT_TRUE(written.load(SettingsFilePath()));
    EXPECT_EQ(written.readString("PrintOptions", "MarginL"), "22.5");
    EXPECT_EQ(written.readString("PrintOptions", "MarginB"), "7.25");
    EXPECT_EQ(written.readString("Settings", "Address"), "Leeds");
}

TEST(PrintMargins, TypedValuesThatAreNotSoundNumbersAreRefused)
{
    struct Case {
        std::array<std::string, 4> texts;
        TMarginError error;
        int field;
    };
    const Case cases[] = {
        {{"15", "10", "10", "10"}, TMarginError::None, -1},
        {{"12,5", " 8 ", "0", "10.0"}, TMarginError::None, -1},
        {{"abc", "10", "10", "10"}, TMarginError::NotNumber, 0},
        {{"15", "", "10", "10"}, TMarginError::NotNumber, 1},
        {{"15", "10", "1x", "10"}, TMarginError::NotNumber, 2},
        {{"15", "10", "10", "nan"}, TMarginError::NotNumber, 3},
        {{"15", "10", "-5", "10"}, TMarginError::Negative, 2},
        {{"100", "95", "10", "10"}, TMarginError::NoRoom, 0},
        // Header, footer and the note's columns (its lines of 80 Courier characters,
        // 169 mm) cannot stand in 20 mm, nor in 155 mm; they can in 170 mm.
        {{"95", "95", "10", "10"}, TMarginError::NoRoom, 0},
        {{"30", "25", "20", "15"}, TMarginError::NoRoom, 0},
        {{"25", "15", "20", "15"}, TMarginError::None, -1},
        {{"15", "10", "120", "120"}, TMarginError::NoRoom, 2},
    };
    for (const Case& c : cases) {
        TPrintMargins m;
        m.MarginL = 99;
        const TMarginCheck check = ParsePrintMargins(c.texts, m);
        EXPECT_EQ(check.error, c.error) << c.texts[0] << "/" << c.texts[1] << "/" << c.texts[2];
        EXPECT_EQ(check.field, c.field) << c.texts[0];
        EXPECT_EQ(m.MarginL == 99, !check.ok()) << "margins changed only when sound";
    }
}

TEST(PrintMargins, PageSetUpDialogKeepsTheSettingsUntilAllFourAreNumbers)
{
    UserFolders user;
    user.settings("[PrintOptions]\nMarginL=15\nMarginR=10\nMarginT=10\nMarginB=10\n");
    Messages messages;
    TFrmPrintPageOptions dialog;
    dialog.show();
    EXPECT_EQ(dialog.EditL->text(), "15");
    dialog.EditR->setText("ten");
    dialog.BtnOKClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(LoadPrintMargins().MarginR, 10);

    // The left edit refuses letters and a second separator as they are typed.
    dialog.EditL->clear();
    dialog.EditL->setFocus();
    QTest::keyClicks(dialog.EditL, "1a2,5.");
    EXPECT_EQ(dialog.EditL->text(), QString("12") + QChar(DecimalSeparator) + "5");

    dialog.EditR->setText("8");
    dialog.BtnOKClick();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TPrintMargins m = LoadPrintMargins();
    EXPECT_EQ(m.MarginL, 12.5);
    EXPECT_EQ(m.MarginR, 8);
}

namespace {

// Calculates an example moment joint with the real library into `work`; the note is
// "calcnote1.out" there.
bool CalculateExample(const Folder& work, const char* example)
{
    QProcess calc;
    calc.start(QString(ZUB_PROGRAM_DIR) + "/momentcalc",
               {QString(ZUB_SOURCE_DIR) + "/data/examples/moment/" + example,
                QString::fromStdString(work.path.string())});
    return calc.waitForFinished(120000) && calc.exitCode() == 0 &&
           zub::fileExistsNoCase(work.dir(), "calcnote1.out");
}

// The note of a simple example joint, calculated by the simple library's tool.
bool CalculateSimpleExample(const Folder& work, const char* example)
{
    QProcess calc;
    calc.start(QString(ZUB_PROGRAM_DIR) + "/simplecalc",
               {QString(ZUB_SOURCE_DIR) + "/data/examples/simple/" + example,
                QString::fromStdString(work.path.string())});
    return calc.waitForFinished(120000) && calc.exitCode() == 0 &&
           zub::fileExistsNoCase(work.dir(), "calcnote1.out");
}

// The words of a text, split at blanks, tabs and line ends.
QStringList Words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

}  // namespace

TEST(NotePrint, ExampleJointOverPagesWithHeaderFooterAndTheSettingsMargins)
{
    // Margins left, right, top, bottom [mm]; the second set once drew a line wrapped
    // across a page break a second time on the next page.
    const std::array<double, 4> marginSets[] = {{25, 12, 14, 11}, {30, 25, 20, 15}};
    for (const auto& [marginL, marginR, marginT, marginB] : marginSets) {
        SCOPED_TRACE(marginL);
        UserFolders user;
        user.settings("[Settings]\nAddress=Steel Design Ltd, Leeds\n[PrintOptions]\nMarginL=" +
                      MarginText(marginL) + "\nMarginR=" + MarginText(marginR) + "\nMarginT=" +
                      MarginText(marginT) + "\nMarginB=" + MarginText(marginB) + "\n");
        Folder work;
        ASSERT_TRUE(CalculateExample(work, "extended_endplate_ec3.dat"));

        TReportDocument tx;
        HeadingNumbering = true;
        FirstHeadingNumber = 1;
        ASSERT_TRUE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", 4, 2));
        const int pages = tx.CurrentPages();
        ASSERT_GE(pages, 2);

        const std::string pdf = work.file("note.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        ASSERT_TRUE(PrintReportPages(tx, printer, 1, pages, "Zub"));
        const pdfcheck::Document doc = pdfcheck::Read(pdf);
        ASSERT_EQ(doc.pages, pages);

        // The header stands MarginT from the top, the text from MarginT + 20 mm to
        // 297 - (MarginB + 20) mm.
        const double left = marginL, right = 210 - marginR, headerTop = marginT,
                     bodyTop = marginT + 20, bodyBottom = 297 - (marginB + 20),
                     footerBottom = 297 - marginB;
        QStringList printed;
        for (int page = 1; page <= pages; ++page) {
            // "Page n of N" in the header, right-aligned, on every page.
            const auto words = doc.onPage(page);
            const auto of = doc.after(QString::number(page), page);
            EXPECT_EQ(doc.after("Page", page).text, QString::number(page)) << page;
            EXPECT_EQ(of.text, "of") << page;
            const auto total = doc.after("of", page);
            EXPECT_EQ(total.text, QString::number(pages)) << page;
            EXPECT_NEAR(total.right, right - 0.5, Tol) << page;
            EXPECT_NEAR(total.top, headerTop + 0.2, Tol) << page;
            EXPECT_NEAR(doc.first("Project:", page).left, left + 0.5, Tol) << page;
            const auto address = doc.first("Leeds", page);
            EXPECT_NEAR(address.right, right - 1.0, Tol) << page;
            EXPECT_LE(address.bottom, footerBottom + 0.3) << page;
            EXPECT_GT(address.top, bodyBottom) << page;
            // The body between the margins.
            double firstTop = 1e9;
            std::vector<pdfcheck::Word> body;
            for (const auto& w : words) {
                if (w.top < bodyTop - 1 || w.bottom > bodyBottom + 1)
                    continue;  // header or footer
                EXPECT_GE(w.top, bodyTop - Tol) << w.text.toStdString();
                EXPECT_GE(w.left, left - 0.3) << w.text.toStdString();
                EXPECT_LE(w.right, right + 0.3) << w.text.toStdString();
                EXPECT_LE(w.bottom, bodyBottom + 0.3) << w.text.toStdString();
                firstTop = std::min(firstTop, w.top);
                body.push_back(w);
            }
            for (const auto& w : pdfcheck::InLines(body))
                printed << w.text;
            if (page == 1) {
                EXPECT_NEAR(firstTop, bodyTop, Tol);
            }
        }
        // Every word of the note, in order: no line lost at a page break, none twice.
        const QStringList expected = Words(tx.Body().toPlainText());
        ASSERT_GT(expected.size(), 100);
        // Compared without the blanks: the PDF reader splits a word where a run of
        // glyphs ends ("kNm/" "rad"), the note's text has it whole.
        const QString a = printed.join(QString()), b = expected.join(QString());
        qsizetype at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        EXPECT_EQ(at, b.size()) << "printed: ..." << a.mid(std::max<qsizetype>(0, at - 40), 80).toStdString()
                                << "\nnote:    ..." << b.mid(std::max<qsizetype>(0, at - 40), 80).toStdString();
        EXPECT_EQ(a.size(), b.size());
    }
}

// The first page of a simple joint's note as printed, against its reference picture
// (looked at when it was made): headings, tab columns, subscripts clear of the next
// line, header and footer.
TEST(NotePrint, SimpleJointNotePageLooksAsItsReference)
{
    UserFolders user;
    user.settings("[Settings]\nAddress=Steel Design Ltd, Leeds\n");
    Folder work;
    ASSERT_TRUE(CalculateSimpleExample(work, "headerplate-ec3.ini"));
    TReportDocument tx;
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    ASSERT_TRUE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", 4, 1));
    SetUpReportPage(tx, TPrintMargins{});
    tx.HeaderFooter.On = true;
    tx.HeaderFooter.ProjectCaption = "Project:";
    tx.HeaderFooter.ProjectText = "Example hall, frame A";
    tx.HeaderFooter.JointCaption = "Joint:";
    tx.HeaderFooter.JointText = "Beam IPE 300 to column HEB 200 flange, header plate";
    tx.HeaderFooter.PageText = "Page $PAGE of $PAGES";
    tx.HeaderFooter.Date = "13.12.2026";
    tx.HeaderFooter.Version = "Zub Version 5";
    tx.HeaderFooter.UserName = "engineer";
    tx.HeaderFooter.Address = "Steel Design Ltd, Leeds";

    const std::string pdf = work.file("note.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(PrintReportPages(tx, printer, 1, 1, "Zub"));
    const QImage page = pdfcheck::Render(pdf, 1, 60, work.file("page"));
    ASSERT_FALSE(page.isNull());
    const std::string name = "simple_note_page.png";
    const std::string out = std::filesystem::current_path().string() + "/reportprint-" + name;
    page.save(QString::fromStdString(out));
    QImage reference(QString::fromStdString(ZUB_SOURCE_DIR "/main/calcio/print/tests/data/" + name));
    ASSERT_FALSE(reference.isNull()) << "no reference; the page is in " << out;
    ASSERT_EQ(reference.size(), page.size()) << out;
    const QImage a = page.convertToFormat(QImage::Format_RGB32), b = reference.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 ||
                std::abs(qBlue(p) - qBlue(q)) > 48)
                ++differing;
        }
    EXPECT_LT(double(differing) / (a.width() * a.height()), 0.01) << "the page is in " << out;
}

TEST(NotePrint, PreviewOpensWithThePagesAndTurnsThem)
{
    UserFolders user;
    Folder work;
    ASSERT_TRUE(CalculateExample(work, "flush_endplate_ec3.dat"));
    TReportDocument tx;
    ASSERT_TRUE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", 4, 2));
    const int pages = tx.CurrentPages();
    ASSERT_GE(pages, 2);

    TFrmPrintPreview preview(tx, "Zub");
    zubprint::TPrintPreview& w = preview.Window();
    w.resize(1200, 900);
    w.show();
    EXPECT_EQ(w.pageCount(), pages);
    EXPECT_EQ(w.pageStatus(), QString(" Page 1 of %1").arg(pages));
    EXPECT_EQ(w.zoomStatus(), " 100%");
    w.actionNextPage()->trigger();
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(w.pageStatus(), QString(" Page 2 of %1").arg(pages));
    EXPECT_TRUE(w.actionPreviousPage()->isEnabled());
    w.actionLastPage()->trigger();
    EXPECT_FALSE(w.actionNextPage()->isEnabled());
    w.zoomFullPage();
    EXPECT_EQ(w.zoomMode(), zubprint::TPrintPreview::FullPage);
    EXPECT_LE(w.zoomPercent(), 200);
    EXPECT_GE(w.zoomPercent(), 10);
    EXPECT_EQ(w.zoomStatus(), QString(" %1%").arg(w.zoomPercent()));
    w.setTrackBarPosition(15);
    EXPECT_EQ(w.zoomMode(), zubprint::TPrintPreview::Percent);
    EXPECT_EQ(w.zoomStatus(), " 150%");
    EXPECT_EQ(w.currentPage(), pages);
    w.close();
}

TEST(NotePrint, MissingNoteIsNotLoaded)
{
    UserFolders user;
    Folder work;
    Messages messages;
    TReportDocument tx;
    EXPECT_FALSE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", 4, 2));
}

TEST(NotePrint, CancelledPrintDialogPrintsNothing)
{
    UserFolders user;
    TReportDocument tx;
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            d->reject();
        }
    });
    EXPECT_FALSE(PrintReport(tx, nullptr, "Zub"));
    EXPECT_TRUE(seen);
}

TEST(PrintCtrl, EnablingFollowsTheChoices)
{
    struct Case {
        TPrintCtrlChoice choice;
        TPrintCtrlEnabling expected;
    };
    const Case cases[] = {
        {{false, false, true, true, false, true}, {true, true, false, true}},
        {{false, false, true, false, false, true}, {false, false, false, true}},
        {{true, true, true, false, true, false}, {true, false, true, false}},
        {{false, true, true, false, false, false}, {false, false, false, false}},
        {{false, false, false, true, false, false}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const TPrintCtrlEnabling e = PrintCtrlEnabling(c.choice);
        EXPECT_EQ(e.print, c.expected.print);
        EXPECT_EQ(e.outputLevel, c.expected.outputLevel);
        EXPECT_EQ(e.page, c.expected.page);
        EXPECT_EQ(e.paragraph, c.expected.paragraph);
    }
}

TEST(PrintCtrl, DialogWiresItsBoxesAndNumbering)
{
    UserFolders user;
    TFrmPrintCtrl dialog;
    dialog.OutputLevel = 2;
    int shownLevel = 0;
    dialog.OnOutputLevelChange = [&](int level) { shownLevel = level; };
    dialog.show();
    EXPECT_EQ(dialog.CBoxOutputLevel->currentIndex(), 1);
    EXPECT_TRUE(dialog.BtnPrint->isEnabled());
    EXPECT_FALSE(dialog.ChkBoxSummary->isEnabled());
    EXPECT_FALSE(dialog.EditPage->isEnabled());
    dialog.ChkBoxCalcnote->setChecked(false);
    EXPECT_FALSE(dialog.BtnPrint->isEnabled());
    EXPECT_FALSE(dialog.BtnPreview->isEnabled());
    EXPECT_FALSE(dialog.CBoxOutputLevel->isEnabled());
    dialog.ChkBoxCalcnote->setChecked(true);
    emit dialog.CBoxOutputLevel->activated(3);
    EXPECT_EQ(shownLevel, 4);

    dialog.EditParagraph->setValue(7);
    dialog.SetPrintParameter(false);
    EXPECT_TRUE(HeadingNumbering);
    EXPECT_EQ(FirstHeadingNumber, 7);
    dialog.SetPrintParameter(true);
    EXPECT_FALSE(HeadingNumbering);
    dialog.ChkBoxParagraph->setChecked(false);
    EXPECT_FALSE(dialog.EditParagraph->isEnabled());
    dialog.SetPrintParameter(false);
    EXPECT_FALSE(HeadingNumbering);
}

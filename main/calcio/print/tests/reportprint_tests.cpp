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
#include "model/settingsfile.h"
#include "model/userpaths.h"
#include "model/wintext.h"

#include "pdfcheck.h"
#include "printtest.h"
#include "printusertest.h"
#include "userinput.h"
#include "keywalk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <sys/stat.h>

using namespace printtest;

namespace {

constexpr double Tol = 0.8;  // text boxes against the places they were laid out at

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
        {{"12,5", " 8 ", "5", "10.0"}, TMarginError::None, -1},
        // Nearer the edge than 5 mm printers do not print: 0 and a negative margin are
        // refused, not taken.
        {{"15", "10", "0", "10"}, TMarginError::TooSmall, 2},
        {{"4.9", "10", "10", "10"}, TMarginError::TooSmall, 0},
        {{"abc", "10", "10", "10"}, TMarginError::NotNumber, 0},
        {{"15", "", "10", "10"}, TMarginError::NotNumber, 1},
        {{"15", "10", "1x", "10"}, TMarginError::NotNumber, 2},
        {{"15", "10", "10", "nan"}, TMarginError::NotNumber, 3},
        {{"15", "10", "-5", "10"}, TMarginError::TooSmall, 2},
        // The note's lines of 90 Courier characters (190.5 mm at 10 pt) print smaller
        // in a narrower text, down to 7 pt: 133.35 mm, left and right 76.65 mm.
        {{"30", "25", "20", "15"}, TMarginError::None, -1},
        {{"40", "36.6", "10", "10"}, TMarginError::None, -1},
        {{"40", "36.7", "10", "10"}, TMarginError::TooNarrow, 0},
        {{"95", "95", "10", "10"}, TMarginError::TooNarrow, 0},
        // Header and footer take 20 mm each and the text at least 20 mm of the 297:
        // top and bottom 237 mm at most.
        {{"15", "10", "120", "120"}, TMarginError::NoRoom, 2},
        {{"15", "10", "100", "137"}, TMarginError::None, -1},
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

// A refusal says which margins are at fault and what they may take.
TEST(PrintMargins, RefusalNamesTheMarginsAndTheSmallestPrint)
{
    UserFolders user;
    TPrintMargins m;
    const TMarginCheck narrow = ParsePrintMargins({"60", "40", "10", "10"}, m);
    EXPECT_EQ(MarginCheckMessage(narrow),
              "Left and right margins of 60 and 40 mm leave 110 mm for the text: the lines of the "
              "calculation notes would print smaller than 7 pt. Left and right together may take "
              "at most 76 mm.");
    const TMarginCheck low = ParsePrintMargins({"15", "10", "150", "87.5"}, m);
    EXPECT_EQ(MarginCheckMessage(low),
              "Top and bottom margins of 150 and 87.5 mm leave no room for the text on an A4 "
              "page: together they may take at most 237 mm.");
    ASSERT_TRUE(SetProgramLanguage("DE"));
    EXPECT_NE(MarginCheckMessage(narrow).find("60 und 40 mm"), std::string::npos)
        << MarginCheckMessage(narrow);
    SetProgramLanguage("UK");
}

// Margins that bind the text, typed as the user types them, are kept; margins that
// would shrink the notes' print below 7 pt are refused with the reason.
TEST(PrintMargins, PageSetUpDialogTakesBindingMarginsAndRefusesTooNarrowOnes)
{
    UserFolders user;
    Messages messages;
    TFrmPrintPageOptions dialog;
    dialog.show();
    auto type = [](QLineEdit* edit, const char* text) { userinput::Type(edit, text); };
    QPushButton* ok = dialog.findChild<QPushButton*>("BtnOK");
    type(dialog.EditL, "70");
    type(dialog.EditR, "20");
    ASSERT_TRUE(userinput::Click(ok));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].message.find("70 and 20 mm"), std::string::npos) << messages.shown[0].message;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(LoadPrintMargins().MarginL, 15);

    type(dialog.EditL, "30");
    type(dialog.EditR, "25");
    type(dialog.EditT, "20");
    type(dialog.EditB, "15");
    ASSERT_TRUE(userinput::Click(ok));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TPrintMargins m = LoadPrintMargins();
    EXPECT_EQ(m.MarginL, 30);
    EXPECT_EQ(m.MarginR, 25);
    EXPECT_EQ(m.MarginT, 20);
    EXPECT_EQ(m.MarginB, 15);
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

// A minus typed into a margin stays where it was typed, and the margin is refused with
// the reason, as is a margin of 0: nothing is taken without a word.
TEST(PrintMargins, PageSetUpDialogSaysWhyAMarginTooNearTheEdgeIsRefused)
{
    UserFolders user;
    Messages messages;
    TFrmPrintPageOptions dialog;
    dialog.show();
    QPushButton* ok = dialog.findChild<QPushButton*>("BtnOK");
    for (const char* typed : {"-5", "0"}) {
        SCOPED_TRACE(typed);
        dialog.EditT->clear();
        dialog.EditT->setFocus();
        QTest::keyClicks(dialog.EditT, typed);
        EXPECT_EQ(dialog.EditT->text().toStdString(), typed);
        messages.shown.clear();
        ASSERT_TRUE(userinput::Click(ok));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].message, "A margin of " + std::string(typed) +
                                                 " mm lies where printers do not print: each margin must be at "
                                                 "least 5 mm.");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), dialog.EditT);
        EXPECT_EQ(LoadPrintMargins().MarginT, 10);
    }
}

// A settings file that the start found and left alone (binary bytes whose replacement
// the user did not agree to, a folder): the margins typed are not saved there, and OK
// says so rather than closing as if they were; the file stays as it was.
TEST(PrintMargins, PageSetUpDialogSaysThatASettingsFileLeftAloneKeepsNoMargins)
{
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "binary bytes");
        UserFolders user;
        const std::string bytes = std::string("[PrintOptions]\nMarginL=15\n\x01\x02", 28);
        if (folder)
            std::filesystem::create_directories(SettingsFilePath());
        else
            user.settings(bytes);
        zub::IniFile atStart;
        ASSERT_EQ(OpenSettingsFile(atStart), folder ? TSettingsFile::NotAFile : TSettingsFile::NotText);

        Messages messages;
        TFrmPrintPageOptions dialog;
        dialog.show();
        dialog.EditL->setText("20");
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("BtnOK")), Qt::LeftButton);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].message.find("could not be written into the settings file"), std::string::npos)
            << messages.shown[0].message;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        std::string now;
        if (folder) {
            EXPECT_TRUE(std::filesystem::is_empty(SettingsFilePath()));
        } else {
            ASSERT_TRUE(zub::readFileBytes(SettingsFilePath(), now));
            EXPECT_EQ(now, bytes);
        }
    }
}

namespace {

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
    ASSERT_TRUE(CalculateExample(work, "headerplate-ec3.ini"));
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
    // The page goes with the test's own files, never into the folder the tests run in;
    // into ZUB_PICTURE_DIR instead where that is set, to be looked at or taken as the
    // new reference.
    const char* pictures = std::getenv("ZUB_PICTURE_DIR");
    const std::string out = pictures ? std::string(pictures) + "/reportprint-" + name : work.file("reportprint-" + name);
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

// The preview opens as the program opens it, on whatever screen the test has (a
// laptop's 1366 x 768 in its own run): the whole window, its page foot and its status
// bar stand within the screen's free area.
TEST(NotePrint, PreviewFitsTheScreen)
{
    UserFolders user;
    Folder work;
    ASSERT_TRUE(CalculateExample(work, "flush_endplate_ec3.dat"));
    TReportDocument tx;
    ASSERT_TRUE(LoadReportIntoTextControl(tx, work.dir(), "calcnote1.out", 4, 2));
    TFrmPrintPreview preview(tx, "Zub");
    QRect frame, normal, status, free;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        QApplication::processEvents();
        frame = w->frameGeometry();
        // Where the window system does not maximise it (none on the display, or the
        // user restores it), the window has its normal size.
        normal = w->isMaximized() ? w->normalGeometry() : w->geometry();
        free = w->screen()->availableGeometry();
        if (auto* bar = w->findChild<QStatusBar*>())
            status = QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        w->close();
    });
    preview.ShowModal();
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(free.contains(frame)) << frame.width() << "x" << frame.height() << " at " << frame.x() << ","
                                      << frame.y() << " on " << free.width() << "x" << free.height();
    EXPECT_TRUE(free.contains(status)) << "status bar at " << status.y() << ".." << status.bottom();
    EXPECT_TRUE(free.contains(normal)) << normal.width() << "x" << normal.height() << " at " << normal.x()
                                       << "," << normal.y() << " on " << free.width() << "x" << free.height();
    // Not smaller than it need be: a page at a readable size where the screen has room.
    EXPECT_GE(normal.height(), std::min(free.height() - 40, 900));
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

// The two choices the dialog does not offer (the summary sheet, which the main window
// prints, and the page numbering, always from 1) stay greyed, and the dialog says why
// where the user sees it.
TEST(PrintCtrl, GreyedChoicesSayWhy)
{
    UserFolders user;
    TFrmPrintCtrl dialog;
    dialog.show();
    EXPECT_FALSE(dialog.ChkBoxSummary->isEnabled());
    EXPECT_FALSE(dialog.ChkBoxPage->isEnabled());
    auto* why = dialog.findChild<QLabel*>(QStringLiteral("LbNotOffered"));
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_EQ(why->text(), FromWin1252(LangText("Print", "NotOffered")));
    EXPECT_EQ(why->text().indexOf("ERROR"), -1);
    for (QCheckBox* box : {dialog.ChkBoxSummary, dialog.ChkBoxPage})
        EXPECT_FALSE(box->toolTip().isEmpty()) << box->objectName().toStdString();
    dialog.hide();

    // A simple joint has no summary sheet: the dialog neither offers one nor says why
    // it does not; the page numbering still says why it is greyed.
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        SetProgramLanguage(language);
        TFrmPrintCtrl simple;
        simple.Framing = 1;
        simple.show();
        EXPECT_FALSE(simple.ChkBoxSummary->isVisible());
        auto* said = simple.findChild<QLabel*>(QStringLiteral("LbNotOffered"));
        ASSERT_NE(said, nullptr);
        EXPECT_TRUE(said->isVisible());
        EXPECT_EQ(said->text().indexOf("ERROR"), -1);
        EXPECT_EQ(said->text().indexOf(FromWin1252(LangText("Print", "Summary")), 0, Qt::CaseInsensitive), -1)
            << said->text().toStdString();
        EXPECT_EQ(simple.ChkBoxPage->toolTip(), said->text());
    }
    SetProgramLanguage("UK");
}

// The dialog's commands are reached by their letters in either language: each button
// shows one, no letter stands twice, and the close button's letter closes the dialog.
TEST(PrintCtrl, EachButtonHasALetterOfItsOwnInEachLanguage)
{
    UserFolders user;
    for (const char* language : {"UK", "DE"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(SetProgramLanguage(language));
        TFrmPrintCtrl dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (QPushButton* b : {dialog.BtnPageOptions, dialog.BtnPrint, dialog.BtnPreview, dialog.BtnClose}) {
            EXPECT_FALSE(keywalk::Letter(b->text()).isNull()) << b->text().toStdString();
            EXPECT_EQ(b->text().indexOf(QStringLiteral("ERROR")), -1) << b->text().toStdString();
        }
        const std::vector<std::string> twice = keywalk::LettersTwice(&dialog);
        EXPECT_TRUE(twice.empty()) << (twice.empty() ? std::string() : twice.front());
        const QChar close = keywalk::Letter(dialog.BtnClose->text());
        ASSERT_FALSE(close.isNull());
        keywalk::Press(Qt::Key_A + (close.unicode() - 'a'), Qt::AltModifier);
        // A button's letter clicks it as the mouse does, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 1000));
    }
    SetProgramLanguage("UK");
}

// The level box read "3 - Standardberechnu": its width was taken while it was empty.
// Each level's text fits the box in either language, also chosen after the dialog was
// shown once before.
TEST(PrintCtrl, EachLevelFitsItsBox)
{
    UserFolders user;
    for (const char* language : {"DE", "UK"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(SetProgramLanguage(language));
        TFrmPrintCtrl dialog;
        for (int show = 0; show < 2; ++show) {
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            QComboBox* box = dialog.CBoxOutputLevel;
            ASSERT_EQ(box->count(), 4);
            for (int level = 0; level < box->count(); ++level) {
                box->setCurrentIndex(level);
                QStyleOptionComboBox option;
                option.initFrom(box);
                option.currentText = box->currentText();
                const QRect field =
                    box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->currentText()), field.width())
                    << box->currentText().toStdString();
            }
            dialog.hide();
        }
    }
    SetProgramLanguage("UK");
}

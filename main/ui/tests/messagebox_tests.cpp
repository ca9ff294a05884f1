// The program's message boxes: a text read from a file (a path, a value) may be of any
// length, and is cut so that the box and its buttons stay on the screen.
#include "ui/messagebox.h"
#include "ui/settings.h"
#include "shelltest.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

using shelltest::UserFolders;

namespace {

std::string lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

std::string words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "ab ";
    return text;
}

}  // namespace

TEST(MessageBox, ReadableTextCutsWhatNoBoxCouldShow)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept;     //!< parts the text shows
        std::vector<std::string> dropped;  //!< parts it leaves out
        std::size_t most;                  //!< its length at most
    };
    const std::string path = "/home/engineer/" + std::string(55, 'p') + "/zub.ini";  // 77 characters
    const std::string language = std::string(100000, 'D');
    const Case cases[] = {
        {"a message as written", "A short message.\r\nSecond line.", {"A short message.\r\nSecond line."}, {}, 31},
        {"a path of 77 characters, none of its folders longer than 60", "In " + path + " nothing.",
         {"In " + path + " nothing."}, {}, 200},
        {"a value of 100 000 letters", "The language '" + language + "' is none.",
         {"The language '" + std::string(29, 'D') + "...", "..." + std::string(19, 'D') + "' (100000 characters) is none."},
         {std::string(31, 'D')}, 200},
        // One count: the name's, not the name's with its quotes.
        {"a quoted name of 260 characters and its length", "The name \"" + std::string(260, 'N') +
             "\" cannot be used.\r\nThe name is 260 characters long.",
         {"\" (260 characters) cannot be used.", "The name is 260 characters long."}, {"262"}, 200},
        {"100 lines", lines(100), {"line 1\r\n", "line 30\r\n", "more characters left out"}, {"line 31\r\n"}, 400},
        {"a line of 6000 characters in words", words(2000), {"ab ab", "more characters left out"}, {}, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shown = ReadableText(c.text);
        for (const std::string& part : c.kept)
            EXPECT_NE(shown.find(part), std::string::npos) << part << "\n" << shown.substr(0, 300);
        for (const std::string& part : c.dropped)
            EXPECT_EQ(shown.find(part), std::string::npos) << part;
        EXPECT_LE(shown.size(), c.most);
    }
}

// The settings name a working directory of 100 000 characters, or a language code of as
// many: the program's own message box (not a test's sink) names the value cut, and it
// stands on the screen whole, its OK button inside it.
TEST(MessageBox, BoxOfAHugeValueStaysOnTheScreen)
{
    const std::pair<const char*, std::string> cases[] = {
        {"working directory", "WorkDirectory=/" + std::string(100000, 'W') + "\nProgramLanguage=UK\n"},
        {"language code", "ProgramLanguage=" + std::string(100000, 'D') + "\n"},
    };
    for (const auto& [name, settings] : cases) {
        SCOPED_TRACE(name);
        UserFolders env;
        env.writeSettings("[Program]\n" + settings);
        const TMessageSink recording = SetMessageSink(ShowMessageBox);
        QRect box, screen, ok;
        QString text;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            poll.stop();
            box = shown->frameGeometry();
            screen = shown->screen()->availableGeometry();
            text = shown->text();
            QAbstractButton* button = shown->buttons().value(0);
            if (button)
                ok = QRect(button->mapTo(shown, QPoint(0, 0)) + box.topLeft(), button->size());
            shown->done(0);
        });
        poll.start();
        ReadSettingsFile();
        SetMessageSink(recording);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(screen.contains(box)) << box.width() << " x " << box.height() << " on "
                                          << screen.width() << " x " << screen.height();
        EXPECT_TRUE(box.contains(ok)) << ok.x() << ", " << ok.y();
        EXPECT_LT(text.size(), 1000);
        EXPECT_TRUE(text.contains(QStringLiteral("(1000"))) << text.toStdString();
    }
}

// A list set out in columns below a message (the switches of the command line) keeps
// its lines: laid out at the width of the box, every one of its lines stays one line.
TEST(MessageBox, FixedLinesKeepTheirLines)
{
    UserFolders env;
    TMessageDialog d;
    d.caption = "Zub";
    d.message = "ERROR: Invalid command line parameter:\r\n'/FOO'";
    d.fixedLines = "Usage: Zub [/AGREE_DISCLAIMER] [/C-<program> /F-<data file>] [/DEV | /RES]\n"
                   "\n"
                   "  /AGREE_DISCLAIMER   the disclaimer is agreed to and not shown\n"
                   "  /C-<program>        started by another program, named in the title; with\n"
                   "                      /F- its joint is edited and \"Back to <program>\" writes\n";
    d.type = TMsgDlgType::mtError;
    QString html;
    QFont font;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        for (QLabel* label : shown->findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("AGREE_DISCLAIMER"))) {
                html = label->text();
                font = label->font();
                width = label->contentsRect().width();
            }
        shown->done(0);
    });
    ShowMessageBox(d);
    ASSERT_FALSE(html.isEmpty());
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setTextWidth(width);
    doc.documentLayout();  // lays the document out at that width
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("'/FOO'")));
    int listLines = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.text().startsWith(QStringLiteral("  /")) && !b.text().startsWith(QStringLiteral("Usage")) &&
            !b.text().startsWith(QStringLiteral("                      ")))
            continue;
        ++listLines;
        EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
    EXPECT_EQ(listLines, 4);
}

// A list of any length within a question (the values another program changed) is shown
// whole in a part that scrolls, between the text before it and the advice after it; the
// box and its buttons stay on the screen.
TEST(MessageBox, ALongListScrollsWithinTheBox)
{
    UserFolders env;
    for (const int count : {3, 200}) {
        SCOPED_TRACE(count);
        const std::string head = "The joint J1 was changed since this form read it:";
        const std::string list = "\r\n" + lines(count).substr(0, lines(count).size() - 2);
        TMessageDialog d;
        d.caption = "Zub";
        d.message = head + list + "\r\nStore over it writes the form's joint over these changes.";
        d.scrolledBegin = head.size();
        d.scrolledEnd = head.size() + list.size();
        d.type = TMsgDlgType::mtWarning;
        d.buttons = {{mbYes, "&Store over it", mrYes}, {mbNo, "&Keep editing", mrNo}};
        d.defaultResult = d.cancelResult = mrNo;
        QRect box, screen;
        QString shownText, listed, after;
        bool listVisible = false, buttonsInside = true;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            box = shown->frameGeometry();
            screen = shown->screen()->availableGeometry();
            shownText = shown->text();
            if (auto* edit = shown->findChild<QPlainTextEdit*>(QStringLiteral("scrolledLines"))) {
                listed = edit->toPlainText();
                listVisible = edit->isVisible();
            }
            for (QLabel* label : shown->findChildren<QLabel*>())
                if (label->text().startsWith(QStringLiteral("Store over it")))
                    after = label->text();
            for (QAbstractButton* b : shown->buttons())
                buttonsInside = buttonsInside && b->isVisible() &&
                                shown->rect().contains(QRect(b->mapTo(shown, QPoint(0, 0)), b->size()));
            shown->done(0);
        });
        EXPECT_EQ(ShowMessageBox(d), mrNo);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_TRUE(screen.contains(box)) << box.width() << " x " << box.height();
        EXPECT_EQ(shownText.toStdString(), head);
        EXPECT_TRUE(listVisible);
        EXPECT_EQ(listed.count(QLatin1Char('\n')) + 1, count);
        EXPECT_TRUE(listed.startsWith(QStringLiteral("line 1\n")));
        EXPECT_TRUE(listed.endsWith(QStringLiteral("line ") + QString::number(count)));
        EXPECT_EQ(after.toStdString(), "Store over it writes the form's joint over these changes.");
        EXPECT_TRUE(buttonsInside);
    }
}

// Letters chosen for captions that have none: the first free letter of a word, else
// any free letter of the caption, else none; a letter a caption brings is never given
// to another. A window's letters given again leave those of a window over it alone.
#include "ui/letters.h"

#include "shelltest.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<QString> captions;
    QString taken;  //!< letters already used around them
    std::vector<QString> lettered;
    std::vector<QString> kept = {};  //!< each caption as lettered before, if it was
};

TEST(Letters, EachCaptionGetsAFreeLetterOfItsOwn)
{
    const std::vector<Case> cases = {
        {"first letters", {"Height", "Width"}, "", {"&Height", "&Width"}},
        {"next word's first letter", {"Shear plane", "Supplementary plates"}, "", {"&Shear plane", "Supplementary &plates"}},
        {"any letter when no word's first is free", {"Height", "Help"}, "", {"&Height", "H&elp"}},
        {"taken around", {"Height"}, "he", {"He&ight"}},
        {"a letter brought is kept and counts first", {"Close", "&Calculate"}, "", {"C&lose", "&Calculate"}},
        {"a literal ampersand is no letter", {"Tom && Jerry"}, "", {"&Tom && Jerry"}},
        {"symbols: a letter the keyboard types", {"\u03b1b =", "tw ="}, "t", {"\u03b1&b =", "t&w ="}},
        {"a digit when the letters are taken", {"e1 ="}, "e", {"e&1 ="}},
        {"umlauts are passed over", {"Gr\u00f6\u00dfe"}, "g", {"G&r\u00f6\u00dfe"}},
        {"an umlaut brought is no letter: one a key gives instead", {"&\u00c4ndern", "Gr&\u00f6\u00dfe"}, "",
         {"\u00c4&ndern", "&Gr\u00f6\u00dfe"}},
        {"nor is a sign", {"&\u03b1 =", "&-", "&&x"}, "", {"\u03b1 =", "-", "&&x"}},
        {"no free letter: as it was", {"ab", "Ab"}, "ab", {"ab", "Ab"}},
        {"empty captions stay empty", {"", "  "}, "", {"", "  "}},
        {"upper and lower case are one letter", {"Bolts", "bolts"}, "", {"&Bolts", "b&olts"}},
        {"a letter brought twice: the later caption is given another", {"&OK", "&Cancel", "&OK"}, "",
         {"&OK", "&Cancel", "O&K"}},
        {"a caption left without: another given here moves on to a letter of its own", {"Width", "Rows"}, "ros",
         {"W&idth", "Ro&ws"}},
        {"brought letters never move", {"&Width", "Rows"}, "ros", {"&Width", "Rows"}},
        // A field shown beside another moved its letter: Alt+T led to the next one.
        {"a letter met before comes back first", {"Type", "Stiffeners"}, "", {"T&ype", "S&tiffeners"},
         {"", "S&tiffeners"}},
        {"a letter met before, now taken around, is given anew", {"Rows"}, "r", {"R&ows"}, {"&Rows"}},
        {"a letter brought beats one met before", {"&Width", "Web"}, "", {"&Width", "W&eb"}, {"", "&Web"}},
        {"a caption changed since takes no former letter", {"Rows"}, "", {"&Rows"}, {"Reihe&n"}},
    };
    for (const Case& c : cases) {
        std::set<QChar> taken;
        for (QChar l : c.taken)
            taken.insert(l);
        const std::vector<QString> got = WithLetters(c.captions, taken, c.kept);
        ASSERT_EQ(got.size(), c.lettered.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].toStdString(), c.lettered[i].toStdString()) << c.name;
        // Every letter given, and each brought, is taken afterwards.
        for (const QString& l : got) {
            if (const QChar letter = CaptionLetter(l); !letter.isNull()) {
                EXPECT_TRUE(taken.contains(letter)) << c.name << ": " << l.toStdString();
            }
        }
    }
}

// A dialog open over the main window, both lettered; then the main window's letters
// given again, as a language switch made in the dialog does: the dialog's labels lost
// their letters ("Program", "Close") because the main window took back every letter
// of the widgets under it, the dialog's too, and gave letters only to its own.
TEST(Letters, AWindowsRoundLeavesTheWindowOverItAlone)
{
    if (!qApp)
        shelltest::App();
    QWidget main;
    auto* input = new QPushButton(QStringLiteral("Input"), &main);
    auto* dialog = new QDialog(&main);
    auto* program = new QLabel(QStringLiteral("Program"), dialog);
    program->setBuddy(new QLineEdit(dialog));
    auto* close = new QPushButton(QStringLiteral("Close"), dialog);
    auto captions = [&] {
        return std::vector<std::string>{input->text().toStdString(), program->text().toStdString(),
                                        close->text().toStdString()};
    };
    GiveLetters(&main);
    GiveLetters(dialog);
    const std::vector<std::string> lettered = {"&Input", "&Program", "&Close"};
    ASSERT_EQ(captions(), lettered);
    // The main window's round again, and after its captions changed.
    GiveLetters(&main);
    EXPECT_EQ(captions(), lettered);
    input->setText(QStringLiteral("Eingabe"));
    GiveLetters(&main);
    EXPECT_EQ(captions(), (std::vector<std::string>{"&Eingabe", "&Program", "&Close"}));
    // The dialog's own round takes back and gives only its own.
    program->setText(QStringLiteral("Programm"));
    GiveLetters(dialog);
    EXPECT_EQ(captions(), (std::vector<std::string>{"&Eingabe", "&Programm", "&Close"}));
}

}  // namespace

// The delivered help: every page in English and in German, each with its title, every
// link leading to a page of its own language, every help context of the program with a
// page of its own; a language without a page of its own shows the English one.
#include "ui/helppages.h"

#include "shelltest.h"

#include "model/mylib.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::set<std::string> pagesIn(const fs::path& folder)
{
    std::set<std::string> pages;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".html")
            pages.insert(entry.path().filename().string());
    return pages;
}

std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(HelpPages, EveryPageInBothLanguagesWithItsTitleAndLinks)
{
    shelltest::UserFolders user;
    const fs::path english = AppDir + "help", german = english / "DE";
    const std::set<std::string> pages = pagesIn(english);
    EXPECT_EQ(pagesIn(german), pages);
    const int contexts[] = {HelpContext::Welcome,         HelpContext::GettingStarted,
                            HelpContext::MainWindow,      HelpContext::ProjectManager,
                            HelpContext::Language,        HelpContext::Configuration,
                            HelpContext::InputForm,       HelpContext::InputGeneral,
                            HelpContext::InputMembers,    HelpContext::InputConnection,
                            HelpContext::InputComponents, HelpContext::InputLoading,
                            HelpContext::Results,         HelpContext::Protocol,
                            HelpContext::Curves,          HelpContext::Drawing,
                            HelpContext::InterfaceMode,   HelpContext::Limits};
    for (const int context : contexts)
        EXPECT_TRUE(pages.count(std::to_string(context) + ".html")) << context;

    const QRegularExpression title(QStringLiteral("<title>(Zub help|Zub-Hilfe): [^<]+</title>"));
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
    for (const fs::path& folder : {english, german})
        for (const std::string& page : pages) {
            const std::string where = (folder / page).string();
            const QString text = QString::fromUtf8(read(folder / page));
            EXPECT_TRUE(title.match(text).hasMatch()) << where;
            EXPECT_EQ(text.contains(QStringLiteral("lang=\"de\"")), folder == german) << where;
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const std::string target = it.next().captured(1).toStdString();
                EXPECT_TRUE(fs::exists(folder / target)) << where << " links to " << target;
            }
        }

    // A page the program language does not have is shown in English.
    SetProgramLanguage("DE");
    EXPECT_EQ(HelpPagePath(HelpContext::Curves), (german / "2600.html").string());
    SetProgramLanguage("XX");
    EXPECT_EQ(HelpPagePath(HelpContext::Curves), (english / "2600.html").string());
    EXPECT_EQ(HelpPagePath(4711), (english / "index.html").string());
    SetProgramLanguage("UK");
}

// The help of each window, reached as its user reaches it: F1 in the window and its
// Help command where it has one, in English and in German. Each opens the window's
// own page in the program's language, in the program's own help window.
#include "shell/road/exampleproject.h"
#include "shell/road/startup.h"

#include "roadtest.h"
#include "userinput.h"

#include "calcio/calclibraries.h"
#include "calcio/print/frmprintctrl.h"
#include "calcio/windows/frmcurves.h"
#include "calcio/windows/frmprotocol.h"
#include "calcio/windows/frmresults.h"
#include "drawing/windows/frmjointdrw.h"
#include "shell/config/frmconfig.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "shell/projman/frmproject.h"
#include "ui/helppages.h"
#include "ui/screenlanguage.h"

#include "common/calclibs.h"
#include "common/files.h"
#include "common/momentfile.h"
#include "common/numtext.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

/// F1 pressed in `window`, as the keyboard sends it to the window that has the focus.
void pressF1(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus && focus->isVisible() ? focus : window, Qt::Key_F1);
    QApplication::processEvents();
}

struct HelpCheck {
    bool german = false;
    int opened = 0;

    /// The help window shows `page` of the program language's folder, titled in that
    /// language; then it is closed again.
    void expectPage(const std::string& page, const std::string& where)
    {
        THelpWindow* help = HelpWindow();
        ASSERT_NE(help, nullptr) << where;
        const std::string folder = AppDir + (german ? "help/DE/" : "help/");
        EXPECT_EQ(help->Browser->source().toLocalFile().toStdString(), folder + page) << where;
        const QString title = help->windowTitle();
        EXPECT_TRUE(title.startsWith(german ? QStringLiteral("Zub-Hilfe: ") : QStringLiteral("Zub help: ")))
            << where << ": " << title.toStdString();
        EXPECT_NE(title, german ? QStringLiteral("Zub-Hilfe: Inhalt") : QStringLiteral("Zub help: contents")) << where;
        ++opened;
        help->close();
        QApplication::processEvents();
    }
};

}  // namespace

TEST(HelpPages, EachWindowOpensItsOwnPageInBothLanguages)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        roadtest::Environment env;
        ASSERT_EQ(InstallExampleProject(AppDir, env.work), "");
        const std::string code = german ? "DE" : "UK";
        env.writeSettings("[Program]\nProgramLanguage=" + code + "\nOutputLanguage=UK\nDisclaimerLanguage=" +
                          code + "\nWorkDirectory=" + env.work + "\nProject=" + ExampleProjectName +
                          "\nJoint=E1\n");
        TStartUp start({"/AGREE_DISCLAIMER"});
        ASSERT_TRUE(start.Run());
        TFrmMain& main = *start.Main();
        main.resize(1000, 700);
        main.show();
        QApplication::processEvents();
        HelpCheck help{german};

        pressF1(&main);
        help.expectPage("2100.html", "main window");

        {
            roadtest::ModalAnswers answers({[&](QWidget* w) {
                ASSERT_NE(dynamic_cast<TFrmProject*>(w), nullptr);
                pressF1(w);
                help.expectPage("2110.html", "project manager");
                QTest::keyClick(w, Qt::Key_Escape);
            }});
            ASSERT_TRUE(userinput::ClickTool(main.ToolBar, main.DoProjectControl));
        }
        {
            roadtest::ModalAnswers answers({[&](QWidget* w) {
                auto* config = dynamic_cast<TFrmConfig*>(w);
                ASSERT_NE(config, nullptr);
                pressF1(config);
                help.expectPage("2300.html", "configuration, F1");
                ASSERT_TRUE(userinput::Click(config->ButtonHelp));
                help.expectPage("2300.html", "configuration, Help");
                ASSERT_TRUE(userinput::Click(config->ButtonCancel));
            }});
            ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.File1, main.Configuration1));
        }
        {
            // The form's pages, each with its own page; the Help button gives the
            // form's; then the joint is calculated.
            roadtest::ModalAnswers answers({[&](QWidget* w) {
                auto* form = dynamic_cast<TFrmInput1*>(w);
                ASSERT_NE(form, nullptr);
                const std::pair<QWidget*, const char*> pages[] = {
                    {form->TabSheetGeneral, "2402.html"}, {form->TabSheetMembers, "2403.html"},
                    {form->TabSheetConnection, "2404.html"}, {form->TabSheetComponents, "2405.html"},
                    {form->TabSheetForces, "2406.html"}};
                for (const auto& [page, file] : pages) {
                    ASSERT_TRUE(userinput::ChooseTab(form->PageCtrl, page)) << file;
                    pressF1(form);
                    help.expectPage(file, std::string("input form, page ") + file);
                }
                ASSERT_TRUE(userinput::Click(form->BtnHelp));
                help.expectPage("2401.html", "input form, Help");
                ASSERT_TRUE(userinput::Click(form->BtnCalc));
            }});
            ASSERT_TRUE(userinput::Click(main.BtnInput));
        }
        ASSERT_TRUE(main.BtnResults->isEnabled());

        ASSERT_TRUE(userinput::Click(main.BtnResults));
        auto* results = main.findChild<TFrmResults*>();
        ASSERT_NE(results, nullptr);
        pressF1(results);
        help.expectPage("2500.html", "results window");
        {
            roadtest::ModalAnswers answers({[&](QWidget* w) {
                auto* print = dynamic_cast<TFrmPrintCtrl*>(w);
                ASSERT_NE(print, nullptr);
                pressF1(print);
                help.expectPage("2500.html", "print dialog of the note");
                ASSERT_TRUE(userinput::Click(print->BtnClose));
            }});
            ASSERT_TRUE(userinput::ClickTool(results->ToolBar, results->Print1));
        }
        results->close();

        ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.Graph1, main.MphiCurve1));
        TfrmCurves* curves = FrmCurves();
        ASSERT_NE(curves, nullptr);
        pressF1(curves);
        help.expectPage("2600.html", "curves window, F1");
        ASSERT_TRUE(userinput::ChooseMenu(curves->menuBar(), curves->Help1, curves->HelpWindow1));
        help.expectPage("2600.html", "curves window, Help");
        curves->close();

        {
            ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.Graph1, main.Joint1));
            TFrmJointDrw* drawing = main.FrmJointDrw;
            ASSERT_TRUE(drawing->isVisible());
            pressF1(drawing);
            help.expectPage("2700.html", "drawing window, F1");
            ASSERT_TRUE(userinput::ChooseMenu(drawing->menuBar(), drawing->Help1, drawing->HelpWindow1));
            help.expectPage("2700.html", "drawing window, Help");
            // The page names the words of the window's tool bar and menu as they read,
            // and promises no item its menus lack.
            const std::string page = roadtest::fileBytes(AppDir + (german ? "help/DE/" : "help/") + "2700.html");
            for (QAction* item : {drawing->MmView1, drawing->MmView2, drawing->MmView3, drawing->MmResetView,
                                  drawing->PmRota, drawing->PmScale, drawing->PmTrans, drawing->PmText,
                                  drawing->PmClipBrd, drawing->PmHighlightComp})
                EXPECT_NE(page.find(item->text().remove(QLatin1Char('&')).toStdString()), std::string::npos)
                    << item->text().toStdString();
            // The highlight is an item of the input form's drawing only: the page says so.
            const std::string highlight = drawing->PmHighlightComp->text().remove(QLatin1Char('&')).toStdString();
            const std::string before = page.substr(0, page.find(highlight));
            EXPECT_NE(before.find(german ? "Eingabeformular" : "input form", before.rfind("<li>")), std::string::npos);
            drawing->close();
        }
        {
            roadtest::ModalAnswers answers({[&](QWidget* w) {
                ASSERT_NE(dynamic_cast<TFrmProtocol*>(w), nullptr);
                pressF1(w);
                help.expectPage("2510.html", "protocol window");
                w->close();
            }});
            ASSERT_TRUE(userinput::ChooseMenu(main.menuBar(), main.mmView, main.Protocol1));
        }
        EXPECT_EQ(help.opened, 17);
        EXPECT_TRUE(env.messages.empty()) << env.messageTexts().front();
        ApplyScreenLanguage(AppDir + "UK.PLF");
    }
}

// The help of interface mode names the files each calculation library writes into the
// caller's folder as the library names them (the moment library's in capitals), and
// says that a flange-cleat joint is refused at the start: it named "protocol.out" and
// "calcnote1.out" for both libraries and told of flange-cleat joints taken in and
// answered "not yet released" at Calculate.
TEST(HelpPages, InterfaceModeSaysWhatTheProgramDoes)
{
    roadtest::Environment env;
    std::string error;
    ASSERT_TRUE(LoadCalculationLibraries(AppDir, error)) << error;
    // The names a calculation leaves in the caller's folder: what the libraries write,
    // from one calculation of each (the moment library's copies of the data file for its
    // later passes and the simple library's first results among them), the data file
    // "Input.dat" the program hands them and its check report.
    std::vector<std::string> written = {"Input.dat", "chkdata.out"};
    {
        shelltest::TempFolder work;
        work.write("Input.dat",
                   zub::momentfile::withFolders(roadtest::fileBytes(AppDir + "examples/moment/both_signs_ec3.dat"),
                                                AppDir, work.dir()));
        ASSERT_EQ(MomentLib().calcJoint(work.file("Input.dat")), std::optional<std::int32_t>(1));
        shelltest::TempFolder simple;
        ASSERT_EQ(SimpleLib().calcJoint(AppDir, simple.dir(), AppDir + "examples/simple/finplate-ec3.ini"),
                  std::optional<bool>(true));
        for (const std::string& dir : {work.dir(), simple.dir()})
            for (const auto& e : std::filesystem::directory_iterator(dir)) {
                const std::string name = e.path().filename().string();
                if (std::find(written.begin(), written.end(), name) == written.end())
                    written.push_back(name);
            }
    }
    for (const std::string& name : {std::string("PROTOCOL.OUT"), std::string("RESULTS1.OUT"),
                                    std::string("RESULTS2.OUT"), std::string("CALCNOTE1.OUT"),
                                    std::string("negM.DAT"), std::string("protocol.out"), std::string("results1.out"),
                                    std::string("firstresults1.out"), std::string("calcnote1.out")})
        EXPECT_NE(std::find(written.begin(), written.end(), name), written.end()) << name;
    // The README names them too, where it tells of the hand-over. Before, the help and
    // the README left out "Input.dat", "chkdata.out", "negM.DAT" and "firstresults1.out".
    std::string readme;
    ASSERT_TRUE(zub::readFileBytes(ZUB_SOURCE_DIR "/README.md", readme));
    for (const std::string& name : written)
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << "README: " << name;
    for (const char* folder : {"help/", "help/DE/"}) {
        SCOPED_TRACE(folder);
        const std::string page = roadtest::fileBytes(AppDir + folder + "2800.html");
        for (const std::string& name : written)
            EXPECT_NE(page.find(name), std::string::npos) << name;
        const std::string notDone = roadtest::fileBytes(AppDir + folder + "2900.html");
        for (const std::string* text : {&page, &notDone})
            EXPECT_EQ(text->find("not yet released"), std::string::npos);
        EXPECT_NE(page.find(folder == std::string("help/") ? "so is\na file of a flange-cleat joint (records 6 and 7)"
                                                           : "ebenso die Datei eines Anschlusses mit Flanschwinkeln"),
                  std::string::npos);
        // The project a hand-over leaves in the caller's folder: its two files.
        for (const char* file : {".zpf", ".zdf"})
            EXPECT_NE(page.find(file), std::string::npos) << file;
    }
}

// F1 in the main window of a hand-over opened the main window's page; the page of the
// hand-over is the one that tells what Zub takes in, leaves and hands back.
TEST(HelpPages, F1InInterfaceModeOpensTheHandOversPage)
{
    roadtest::Environment env;
    env.settings();
    shelltest::TempFolder caller;
    caller.write("H1.dat", roadtest::fileBytes(AppDir + "examples/moment/extended_endplate_ec3.dat"));
    roadtest::ModalAnswers answers({[](QWidget* w) {
        auto* form = dynamic_cast<TFrmInput1*>(w);
        ASSERT_NE(form, nullptr);
        form->close();
    }});
    TStartUp start({"/AGREE_DISCLAIMER", "/C-CAD", "/F-" + caller.file("H1.dat")});
    ASSERT_TRUE(start.Run());
    ASSERT_TRUE(start.State().InterfaceMode());
    TFrmMain& main = *start.Main();
    main.show();
    QApplication::processEvents();
    HelpCheck help;
    pressF1(&main);
    help.expectPage("2800.html", "main window of a hand-over");
    EXPECT_EQ(help.opened, 1);
}

// Every window and every page of the input form, opened at its default size in each
// delivered screen language as the user finds it: nothing is cut off (a control
// outside its parent, a caption, value or tab text wider than its control, a grid that
// shows one row of several), the window fits a 1366 x 768 screen, and in German no
// English is left (a text of the English file that German words differently, or a word
// that no German text uses).
#include "shell/mainwin/frmabout.h"
#include "shell/mainwin/frmindex.h"
#include "shell/mainwin/frmmain.h"
#include "shell/mainwin/frmselectdir.h"
#include "shell/mainwin/startwindows.h"

#include "shell/checks/frmchkdata.h"
#include "shell/config/frmconfig.h"
#include "shell/projman/frmcopyjoint.h"
#include "shell/projman/frmeditproject.h"
#include "shell/input/frminput1.h"
#include "shell/projman/frmproject.h"

#include "calcio/windows/frmcalc.h"
#include "calcio/windows/frmcurdata.h"
#include "calcio/windows/frmcurscale.h"
#include "calcio/windows/frmcurves.h"
#include "calcio/windows/frmdatfile.h"
#include "calcio/windows/frmprotocol.h"
#include "calcio/windows/frmresults.h"

#include "mainwintest.h"
#include "screenwalk.h"

#include "common/files.h"
#include "common/ini.h"
#include "jointsamples.h"
#include "model/jointtable.h"
#include "model/wintext.h"

#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QScrollArea>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

/// The texts of a screen-language file as they are shown: decoded, without the
/// accelerators' "&", "#" as a line break, each key's value.
std::map<std::string, QString> shownTexts(const std::string& code)
{
    zub::IniFile file;
    file.load(zub::findFileNoCase(AppDir, code + ".PLF"));
    std::map<std::string, QString> texts;
    for (const std::string& section : file.sections())
        for (const std::string& key : file.keys(section))
            texts["[" + section + "] " + key] = screenwalk::Plain(
                FromWin1252(file.readString(section, key)).replace(QLatin1Char('#'), QLatin1Char('\n')));
    return texts;
}

const QRegularExpression& wordPattern()
{
    static const QRegularExpression words(QStringLiteral("[A-Za-z\\x{C0}-\\x{FF}]{3,}"));
    return words;
}

/// The words of `text`, lower case: runs of three letters and more, leaving out
/// abbreviations, units and names of sections (a capital after the first letter).
std::set<QString> wordsOf(const QString& text)
{
    std::set<QString> words;
    auto it = wordPattern().globalMatch(text);
    while (it.hasNext()) {
        const QString w = it.next().captured();
        if (w.mid(1) != w.mid(1).toLower())
            continue;
        words.insert(w.toLower());
    }
    return words;
}

/// What of the English file a German window must not show.
struct EnglishLeft {
    std::vector<std::pair<QRegularExpression, std::string>> texts;  // a text German words otherwise
    std::set<QString> germanTexts;                                  // every text of the German file
    std::set<QString> germanWords;                                  // every word of the German file
    std::set<QString> dataWords;                                    // the joints' and folders' names

    EnglishLeft()
    {
        const auto uk = shownTexts("UK");
        const auto de = shownTexts("DE");
        for (const auto& [key, text] : de) {
            germanTexts.insert(text.trimmed());
            for (const QString& w : wordsOf(text))
                germanWords.insert(w);
        }
        static const QRegularExpression placeholder(QStringLiteral("%[0-9:.\\-]*[a-zA-Z]"));
        for (const auto& [key, english] : uk) {
            const auto german = de.find(key);
            if (german == de.end() || german->second == english || wordsOf(english).empty())
                continue;
            // A text with placeholders stands for every text it formats.
            QString escaped;
            const QStringList pieces = english.trimmed().split(placeholder);
            for (int i = 0; i < pieces.size(); ++i)
                escaped += (i ? QStringLiteral(".*") : QString()) + QRegularExpression::escape(pieces[i]);
            texts.emplace_back(QRegularExpression(QStringLiteral("^\\s*") + escaped +
                                                  QStringLiteral("[\\s:.]*$")),
                               key);
        }
    }

    /// Findings for one text shown in a German window.
    std::vector<std::string> in(const screenwalk::ShownText& shown) const
    {
        std::vector<std::string> found;
        // A text German gives for another key too ("Zoom") is German.
        for (const auto& [pattern, key] : germanTexts.count(shown.text.trimmed()) ? decltype(texts)() : texts)
            if (pattern.match(shown.text).hasMatch()) {
                found.push_back(shown.where + ": \"" + shown.text.toStdString() + "\" is the English " + key);
                return found;
            }
        // File names and links are the user's and the system's; dates are numbers.
        QString text = shown.text;
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        text.remove(QRegularExpression(QStringLiteral("\\S*(/|\\\\|\\w\\.\\w)\\S*")));
        text.remove(QRegularExpression(QStringLiteral("\\d+ [A-Z][a-z]{2} \\d{4}")));
        text.remove(QRegularExpression(QStringLiteral("\\*\\.\\w+")));
        for (const QString& w : wordsOf(text))
            if (!germanWords.count(w) && !dataWords.count(w))
                found.push_back(shown.where + ": \"" + shown.text.toStdString() + "\" holds \"" +
                                w.toStdString() + "\", a word of no German text");
        return found;
    }
};

/// The smallest screen the windows are made for, and the task bar a desktop keeps of it.
const QSize laptopScreen(1366, 768);
constexpr int taskBar = 40;

/// A window to look at: its name and how the user opens it.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
};

class Screens : public ::testing::TestWithParam<const char*> {
protected:
    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    TJointData working;  // the input form's

    void SetUp() override
    {
        ASSERT_EQ(joint.error, "");
        ResultsAvailable = true;
        // Joint names in neither language, so that none passes for a text of the program.
        TTable& table = DM().Joint;
        table.First();
        table.Edit();
        table.FieldByName("Joint_nam").SetAsString("Rahmenecke R1");
        table.Post();
        joint.current.Joint_Nam = "Rahmenecke R1";
        // A simple joint beside the moment joint: double web cleats on a notched beam.
        TJointData cleats;
        jointsamples::fill(cleats, jointsamples::Kind::DoubleCleatsNotched, 2);
        cleats.Joint_Nam = "Nebentraeger N2";
        SaveJointToTable(DM().Joint, cleats, /*append=*/true);
        TJointData header;
        jointsamples::fill(header, jointsamples::Kind::HeaderPlate, 3);
        header.Joint_Nam = "Nebentraeger N3";
        SaveJointToTable(DM().Joint, header, /*append=*/true);
        // The joint table's project, for the project manager to find.
        ASSERT_TRUE(CreateProjectFile(WorkDir, "P"));
        ASSERT_TRUE(SetProgramLanguage(GetParam()));
    }
    void TearDown() override { ResultsAvailable = false; }

    /// The input form on the record of the joint `id`.
    std::unique_ptr<QWidget> inputForm(const std::string& id)
    {
        TTable& table = DM().Joint;
        for (table.First(); !table.Eof(); table.Next())
            if (table.FieldByName("Joint_ID").AsString() == id)
                break;
        Project().SetCurrentJoint(id);
        auto form = std::make_unique<TFrmInput1>(working, table);
        return form;
    }

    /// The window opened as the user finds it, in the language of the run (the main
    /// window takes the settings' language otherwise): shown, the input form loaded with
    /// its joint. Nothing where it did not open.
    std::unique_ptr<QWidget> openInLanguage(const Window& window)
    {
        if (!SetProgramLanguage(GetParam())) {
            ADD_FAILURE() << "no screen language " << GetParam();
            return nullptr;
        }
        std::unique_ptr<QWidget> w = window.open();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) {
            ADD_FAILURE() << window.name << " is not shown";
            return nullptr;
        }
        if (auto* form = dynamic_cast<TFrmInput1*>(w.get()); form && !form->Load()) {
            ADD_FAILURE() << window.name << " does not load its joint";
            return nullptr;
        }
        return w;
    }

    std::vector<Window> windows()
    {
        return {
            {"main window",
             [this] {
                 auto w = std::make_unique<TFrmMain>();
                 w->SetJoints(&joint.current, &joint.working);
                 return std::unique_ptr<QWidget>(std::move(w));
             }},
            {"input form, moment joint", [this] { return inputForm("J1"); }},
            {"input form, double web cleats", [this] { return inputForm("J-2"); }},
            {"input form, header plate", [this] { return inputForm("J-3"); }},
            {"project manager", [] { return std::make_unique<TFrmProject>(); }},
            {"configuration", [] { return std::make_unique<TFrmConfig>(); }},
            {"check window", [] { return std::make_unique<TFrmChkData>(); }},
            {"results window", [] { return std::make_unique<TFrmResults>(); }},
            {"protocol window", [] { return std::make_unique<TFrmProtocol>(); }},
            {"curves window", [] { return std::make_unique<TfrmCurves>(); }},
            {"curve data", [] { return std::make_unique<TfrmcurData>(); }},
            {"curve scale", [] { return std::make_unique<TfrmCurScale>(); }},
            {"data file window", [] { return std::make_unique<TFrmDatFile>(); }},
            {"calculation window", [] { return std::make_unique<TFrmCalc>(); }},
            {"about", [] { return std::make_unique<TFrmAbout>(); }},
            {"indexes", [] { return std::make_unique<TFrmIndex>(); }},
            {"working directory", [] { return std::make_unique<TFrmSelectDir>(); }},
            {"edit project", [] { return std::make_unique<TFrmEditProject>(); }},
            {"copy joint", [] { return std::make_unique<TFrmCopyJoint>(); }},
            {"welcome", [] { return std::make_unique<TFrmDemoStart>(); }},
        };
    }
};

TEST_P(Screens, EveryWindowShowsEveryControlWholeInItsLanguage)
{
    const bool german = std::string(GetParam()) == "DE";
    EnglishLeft english;
    for (const std::string& name : {std::string("Rahmenecke R1 Nebentraeger N2 N3 English"), WorkDir, AppDir})
        for (const QString& w : wordsOf(FromWin1252(name)))
            english.dataWords.insert(w);

    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        std::unique_ptr<QWidget> w = openInLanguage(window);
        ASSERT_NE(w, nullptr);
        // The main window with the results of the positive moment, as the user's click on
        // +M shows them: result box and chart.
        if (auto* main = dynamic_cast<TFrmMain*>(w.get())) {
            auto* plus = qobject_cast<QToolButton*>(main->ToolBar->widgetForAction(main->TBtnMpos));
            ASSERT_TRUE(userinput::Click(plus));
            ASSERT_NE(main->PBoxCurves->findChild<QChartView*>(), nullptr);
        }
        // The welcome dialog speaks the language chosen in its list.
        if (auto* welcome = dynamic_cast<TFrmDemoStart*>(w.get()); welcome && german) {
            ASSERT_TRUE(userinput::Choose(welcome->CoBoxProgLang, QStringLiteral("Deutsch (DE)")));
        }
        QApplication::processEvents();
        env.savePicture(w->grab().toImage(),
                        QString::fromLatin1("screen-%1-%2.png")
                            .arg(QString::fromLatin1(GetParam()), QString::fromLatin1(window.name).replace(' ', '-')));

        // One project in the working directory: a count of one reads in the singular.
        if (dynamic_cast<TFrmProject*>(w.get())) {
            const QStatusBar* status = w->findChild<QStatusBar*>();
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->currentMessage().toStdString(), german ? "1 Projekt gefunden" : "1 project found");
        }

        std::set<std::string> cut, words, large;
        screenwalk::EachPage(w.get(), [&](const std::string& page) {
            // A laptop's 1366 x 768 less a task bar is the smallest desktop a window
            // must fit; on a screen that large it stands wholly in the free area. A
            // page that grows its window counts as the window opening larger.
            const QRect frame = w->frameGeometry();
            const QRect free = w->screen()->availableGeometry();
            const bool laptop = free.width() >= laptopScreen.width() && free.height() >= laptopScreen.height();
            if (frame.width() > laptopScreen.width() || frame.height() > laptopScreen.height() - taskBar ||
                (laptop && !free.contains(frame)))
                large.insert("page " + page + ": " + std::to_string(frame.width()) + "x" +
                             std::to_string(frame.height()) + " at " + std::to_string(frame.x()) + "," +
                             std::to_string(frame.y()) + " on a screen of " + std::to_string(free.width()) +
                             "x" + std::to_string(free.height()));
            for (const std::string& f : screenwalk::CutOff(w.get()))
                cut.insert(f + "   [page " + page + "]");
            for (const std::string& f : screenwalk::TabsAlike(w.get()))
                words.insert(f);
            if (german)
                for (const auto& t : screenwalk::Texts(w.get()))
                    for (const std::string& f : english.in(t))
                        words.insert(f);
        });
        std::string all;
        for (const std::string& f : large)
            all += "\n  " + f;
        EXPECT_TRUE(large.empty()) << window.name << " does not fit the screen:" << all;
        all.clear();
        for (const std::string& f : cut)
            all += "\n  " + f;
        EXPECT_TRUE(cut.empty()) << window.name << " cuts off:" << all;
        all.clear();
        for (const std::string& f : words)
            all += "\n  " + f;
        EXPECT_TRUE(words.empty()) << window.name << " shows English or tabs alike:" << all;
        w->close();
    }
}

/// Where a window stands beyond the free area of its screen, one line; empty where it fits.
std::string beyondScreen(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect free = w->screen()->availableGeometry();
    if (free.contains(frame))
        return {};
    return std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at " +
           std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " on a screen of " +
           std::to_string(free.width()) + "x" + std::to_string(free.height());
}

/// The focused control where it stands outside the part of its scrolled page in sight.
std::string focusOutOfSight(const QWidget* window)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !window->isAncestorOf(focus))
        return {};
    for (const QWidget* p = focus->parentWidget(); p && p != window; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
        if (!area || area->isAncestorOf(focus) == false || qobject_cast<const QAbstractItemView*>(p))
            continue;
        const QRect shown(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
        if (!area->viewport()->rect().contains(shown))
            return screenwalk::Path(focus) + " stands at " + std::to_string(shown.x()) + "," +
                   std::to_string(shown.y()) + " " + std::to_string(shown.width()) + "x" +
                   std::to_string(shown.height()) + " of a page showing " +
                   std::to_string(area->viewport()->width()) + "x" + std::to_string(area->viewport()->height());
    }
    return {};
}

// The two windows a user cannot do without, on the smallest screen they are made for
// (800 x 600, the offscreen platform's own) as on any larger: each opens within the free area, on every
// page and in each language, with every control in sight or on a page that scrolls to
// it, and a walk with Tab brings each control it reaches into sight.
TEST_P(Screens, ProjectManagerAndInputFormFitASmallScreen)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    TJointData fin;
    jointsamples::fill(fin, jointsamples::Kind::FinPlate, 4);
    SaveJointToTable(DM().Joint, fin, /*append=*/true);
    TJointData moment;  // every component of a moment joint, each on its sub-page
    jointsamples::fill(moment, jointsamples::Kind::MomentEndPlate, 5);
    SaveJointToTable(DM().Joint, moment, /*append=*/true);

    // The project manager last: it closes the joint table the forms edit.
    std::vector<Window> opened;
    for (const Window& window : windows())
        if (std::string(window.name).rfind("input form", 0) == 0)
            opened.push_back(window);
    opened.push_back({"input form, fin plate", [this, id = fin.Joint_ID] { return inputForm(id); }});
    opened.push_back({"input form, every moment component", [this, id = moment.Joint_ID] { return inputForm(id); }});
    opened.push_back({"project manager", [] { return std::make_unique<TFrmProject>(); }});
    for (const Window& window : opened) {
        SCOPED_TRACE(window.name);
        std::unique_ptr<QWidget> w = openInLanguage(window);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        std::set<std::string> found;
        auto look = [&](const std::string& page) {
            if (const std::string beyond = beyondScreen(w.get()); !beyond.empty())
                found.insert("page " + page + ": " + beyond);
            for (const std::string& f : screenwalk::CutOff(w.get()))
                found.insert(f + "   [page " + page + "]");
            // A page scrolls up and down at most: nothing runs off to its right.
            for (QScrollArea* area : w->findChildren<QScrollArea*>())
                if (area->isVisible() && area->horizontalScrollBar()->isVisible())
                    found.insert(screenwalk::Path(area) + " scrolls sideways   [page " + page + "]");
            // Tab once round the page: each stop comes into sight.
            for (int stop = 0; stop < 80; ++stop) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus)
                    break;
                QTest::keyClick(focus, Qt::Key_Tab);
                QApplication::processEvents();
                if (const std::string out = focusOutOfSight(w.get()); !out.empty())
                    found.insert(out + "   [page " + page + "]");
            }
        };
        if (auto* manager = dynamic_cast<TFrmProject*>(w.get())) {
            // Each of the four groups on the right, chosen by its kind of tree entry: the
            // tree walked down with the keys, each branch opened on the way.
            QTreeWidget* tree = manager->TreeView;
            ASSERT_NE(tree->topLevelItem(0), nullptr);
            ASSERT_TRUE(userinput::ClickItem(tree, tree->topLevelItem(0)));
            for (int entries = 0; entries < 20; ++entries) {
                QTreeWidgetItem* entry = tree->currentItem();
                ASSERT_NE(entry, nullptr);
                look(entry->text(0).toStdString());
                ASSERT_TRUE(userinput::ClickItem(tree, entry));
                if (!entry->isExpanded())
                    QTest::keyClick(tree, Qt::Key_Right);
                QTest::keyClick(tree, Qt::Key_Down);
                QApplication::processEvents();
                if (tree->currentItem() == entry)
                    break;
            }
        } else {
            screenwalk::EachPage(w.get(), look);
        }
        std::string all;
        for (const std::string& f : found)
            all += "\n  " + f;
        EXPECT_TRUE(found.empty()) << window.name << " runs off a screen of " << free.width() << "x"
                                   << free.height() << ":" << all;
        w->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, ::testing::Values("UK", "DE"));

}  // namespace

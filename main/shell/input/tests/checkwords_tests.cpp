// The check speaks the page's words: every "Input not complete" finding of a page's
// check, asked for with the page's own Check data button, names a field by a label that
// the page shows (a caption, a grid's row under its heading, a count's label), and a
// finding of one leg of a cleat begins with that leg's tab. The labels are read from the
// visible controls of the page in front.
#include "kindentry.h"

#include "shell/checks/frmchkdata.h"
#include "shell/frames/boltdataframe.h"
#include "shell/frames/cleatframe.h"
#include "shell/frames/notchframe.h"
#include "shell/frames/plateframe.h"
#include "shell/input/jointkindrules.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using inputtest::InputForm;

/// A label as the check would quote it: without its accelerator, its "=" or ":" and blanks.
QString Word(QString text)
{
    text.remove('&');
    text = text.simplified();
    while (text.endsWith('=') || text.endsWith(':'))
        text = text.left(text.size() - 1).trimmed();
    return text;
}

/// What the page in front calls its fields: every shown label, also with the title of
/// the box it stands in; every row label of a bolt grid, also under its grid's heading.
std::set<QString> PageWords(QWidget* page)
{
    std::set<QString> words;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || Word(label->text()).isEmpty())
            continue;
        words.insert(Word(label->text()));
        for (QWidget* p = label->parentWidget(); p && p != page; p = p->parentWidget())
            if (auto* box = qobject_cast<QGroupBox*>(p); box && !box->title().isEmpty()) {
                words.insert(Word(box->title()) + " " + Word(label->text()));
                break;
            }
    }
    // The frames declare no meta-object of their own: they are told apart by their type.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        auto* bolts = dynamic_cast<TFrameBoltData*>(w);
        if (!bolts || !bolts->isVisible())
            continue;
        for (int grid : {gridHorizontal, gridVertical}) {
            const QTableWidget* table = bolts->Grid(grid);
            const QString heading = Word((grid == gridHorizontal ? bolts->LbHoriz : bolts->LbVert)->text());
            for (int r = 1; r < table->rowCount(); ++r) {
                words.insert(Word(table->item(r, 0)->text()));
                words.insert(heading + " " + Word(table->item(r, 0)->text()));
            }
        }
    }
    return words;
}

/// The tabs of the page's cleat legs.
std::set<QString> LegWords(QWidget* page)
{
    std::set<QString> legs;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (auto* cleat = dynamic_cast<TFrameCleat*>(w))
            for (int i = 0; i < cleat->TabCtrl->count(); ++i)
                legs.insert(Word(cleat->TabCtrl->tabText(i)));
    return legs;
}

/// One "Input not complete" finding: the part it names first (a leg), and the field.
struct Finding {
    QString part, field;
};

std::vector<Finding> NotComplete(const QString& report)
{
    std::vector<Finding> found;
    const QString notComplete = QString::fromStdString(LangText("CheckData", "NotComplete"));
    const QString error = QString::fromStdString(LangText("CheckData", "Error"));
    for (const QString& line : report.split('\n')) {
        const int at = line.indexOf(notComplete + " (");
        if (at < 0)
            continue;
        QString part = line.left(at);
        part = part.mid(part.indexOf(error) + error.size()).trimmed();
        if (part.endsWith(':'))
            part.chop(1);
        const int open = at + notComplete.size() + 2;
        const int close = line.lastIndexOf(QString::fromUtf8(" \u2264 0)"));
        found.push_back({part, close > open ? line.mid(open, close - open) : line.mid(open)});
    }
    return found;
}

class CheckWords : public inputtest::KindEntry {
protected:
    /// The page's check as its Check data button shows it, in the check window's words.
    QString CheckThePage()
    {
        QString report;
        QTimer look;  // until the check window is open
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* window = dynamic_cast<TFrmChkData*>(QApplication::activeModalWidget());
            if (!window)
                return;
            look.stop();
            report = window->TX->toPlainText();
            window->reject();
        });
        look.start();
        EXPECT_TRUE(userinput::Click(F().BtnCheckData));
        return report;
    }
};

TEST_F(CheckWords, EveryIncompleteFieldIsNamedAsItsPageLabelsIt)
{
    struct Case {
        const char* name;
        std::function<void()> open;  // the joint, up to its page in front
        std::function<QWidget*()> page;
        std::vector<QString> named;  // findings the case must give ("part: field")
    };
    const Case cases[] = {
        {"a new extended end plate with three rows",
         [this] {
             NewRecord();
             Open();
             ChooseKind(2, 1, 2);
             ShowSheet(F().SheetEndPlate);
             ASSERT_TRUE(userinput::TypeInto(F().FrameEndPlate->FrameBoltData1->EditRows, "3"));
         },
         [this]() -> QWidget* { return F().SheetEndPlate; },
         {"Height", "Width", "Thickness", "e1", "e2", "Horizontal p1", "Vertical p1", "Vertical p2"}},
        {"a new fin plate with two rows",
         [this] {
             NewRecordOfKind(1, 6, 13);
             Open();
             ShowSheet(F().SheetFinPlate);
             ASSERT_TRUE(userinput::StepTo(F().FrameFinPlate->FrameBoltData1->EditRows, 2));
         },
         [this]() -> QWidget* { return F().SheetFinPlate; },
         {"Height", "Width", "Thickness", "e1", "e2", "Vertical p1"}},
        {"new web cleats, two rows on the leg on the beam",
         [this] {
             NewRecord();
             Open();
             ChooseKind(1, 1, 12);
             ShowSheet(F().SheetCleat2);
             TFrameCleat* cleat = F().FrameCleat2;
             ASSERT_TRUE(userinput::ChooseTab(cleat->TabCtrl, 1));
             ASSERT_TRUE(userinput::StepTo(cleat->FrameBoltData1->EditRows, 2));
         },
         [this]() -> QWidget* { return F().SheetCleat2; },
         {"Length", "Leg on the supporting member: e1", "Leg on the supporting member: e2",
          "Leg on the beam: e1", "Leg on the beam: e2", "Leg on the beam: Vertical p1"}},
        {"a notch with a round corner and no size",
         [this] {
             NewRecord();
             Open();
             ChooseKind(1, 6, 12);
             ASSERT_TRUE(userinput::Click(F().ChkBoxNotchedBeam));
             ShowSheet(F().SheetNotch);
             ASSERT_TRUE(userinput::Click(F().FrameNotch1->SpeedButtons[1]));
         },
         [this]() -> QWidget* { return F().SheetNotch; },
         {"L", "H", "R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.open();
        if (HasFatalFailure())
            return;
        QWidget* page = c.page();
        const std::set<QString> words = PageWords(page), legs = LegWords(page);
        const QString report = CheckThePage();
        const std::vector<Finding> found = NotComplete(report);
        std::set<QString> said;
        for (const Finding& f : found) {
            said.insert(f.part.isEmpty() ? f.field : f.part + ": " + f.field);
            EXPECT_TRUE(words.count(f.field)) << "\"" << f.field.toStdString() << "\" is no label of the page";
            EXPECT_TRUE(f.part.isEmpty() || legs.count(f.part))
                << "\"" << f.part.toStdString() << "\" is no part the page shows";
        }
        for (const QString& n : c.named)
            EXPECT_TRUE(said.count(n)) << n.toStdString() << " not found in\n" << report.toStdString();
    }
}

}  // namespace

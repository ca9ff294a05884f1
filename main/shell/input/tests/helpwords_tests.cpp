// The help and the hints say what the form does, in English and in German: the
// Connection page's help offers the components whose switches the page shows and says of
// the haunch, which has none, that it is not offered; the project manager's help says
// that default grades are not offered, as its greyed lists do; the hint of "Equal
// pitches" and of "Preloaded", boxes that change nothing the calculation takes, say so;
// the form's help names its pages as their tabs do.
#include "kindentry.h"

#include "shell/frames/boltdataframe.h"
#include "shell/frames/plateframe.h"

#include "model/boltdata.h"
#include "model/plate.h"
#include "model/wintext.h"
#include "ui/helppages.h"
#include "ui/qonedits.h"
#include "ui/screenlanguage.h"

#include "common/files.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTableWidget>

#include <string>
#include <vector>

namespace {

/// The sentences of a help page's text, without markup, blanks made single.
std::vector<QString> Sentences(int context, const std::string& language)
{
    std::string bytes;
    EXPECT_TRUE(zub::readFileBytes(HelpPagePath(context, language), bytes)) << context;
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.remove(QRegularExpression("<[^>]*>"));
    std::vector<QString> sentences;
    for (const QString& s : text.simplified().split(QRegularExpression("\\.\\s")))
        sentences.push_back(s.toLower());
    return sentences;
}

/// What the language says where a part is not offered.
QString NotOffered(const std::string& language)
{
    return language == "DE" ? QStringLiteral("nicht angeboten") : QStringLiteral("not offered");
}

class HelpWords : public inputtest::KindEntry, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override
    {
        ApplyScreenLanguage(AppDir + "UK.PLF");
        KindEntry::TearDown();
    }
};

TEST_P(HelpWords, HelpAndHintsSayWhatTheFormDoes)
{
    NewRecord();
    Open();
    ChooseKind(2, 1, 2);
    const std::string language = GetParam();
    ApplyScreenLanguage(AppDir + language + ".PLF");
    const std::string code = language == "UK" ? "" : language;
    const QString notOffered = NotOffered(language);

    // The Connection page: each switch shown is offered in the help, the one not
    // shown (the haunch) only in a sentence that says it is not offered.
    ASSERT_TRUE(userinput::ChooseTab(F().PageCtrl, F().TabSheetConnection));
    const std::vector<QString> connection = Sentences(2404, code);
    for (TCheckBoxQon* box : {F().ChBoxSt, F().ChBoxWp, F().ChBoxBp, F().ChBoxHb}) {
        const QString caption = box->text().remove('&').toLower();
        SCOPED_TRACE(caption.toStdString());
        bool named = false, namedAsOffered = false;
        for (const QString& s : connection)
            if (s.contains(caption)) {
                named = true;
                namedAsOffered = namedAsOffered || !s.contains(notOffered);
            }
        EXPECT_TRUE(named);
        EXPECT_EQ(namedAsOffered, box->isVisible());
    }

    // The project manager offers no default grades (its lists are greyed): its help
    // speaks of them only to say so.
    bool grades = false;
    for (const QString& s : Sentences(2110, code))
        if (s.contains(language == "DE" ? "güten" : "grades")) {
            grades = true;
            EXPECT_TRUE(s.contains(notOffered)) << s.toStdString();
        }
    EXPECT_TRUE(grades);

    // "Equal pitches" on the end plate page changes no entry of either grid: its
    // hint says that it changes nothing.
    ShowSheet(F().SheetEndPlate);
    TFramePlate* plate = F().FrameEndPlate;
    TFrameBoltData* bolts = plate->FrameBoltData1;
    std::vector<QString> before;
    for (int grid : {gridHorizontal, gridVertical})
        for (int r = 1; r < bolts->Grid(grid)->rowCount(); ++r)
            before.push_back(bolts->Grid(grid)->item(r, 1)->text());
    ASSERT_TRUE(userinput::Click(plate->ChkBoxConstPitches));
    std::vector<QString> after;
    for (int grid : {gridHorizontal, gridVertical})
        for (int r = 1; r < bolts->Grid(grid)->rowCount(); ++r)
            after.push_back(bolts->Grid(grid)->item(r, 1)->text());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(plate->ChkBoxConstPitches->toolTip().contains(language == "DE" ? "nichts" : "nothing"))
        << plate->ChkBoxConstPitches->toolTip().toStdString();
    ASSERT_TRUE(userinput::Click(plate->ChkBoxConstPitches));

    // "Preloaded" is kept with the joint and taken by no calculation: its hint says
    // that it changes nothing, as that of "Equal pitches" does.
    EXPECT_TRUE(bolts->ChkBoxPrestressed->toolTip().contains(language == "DE" ? "nichts" : "nothing"))
        << bolts->ChkBoxPrestressed->toolTip().toStdString();

    // The form's help lists its pages by the names their tabs show.
    std::string bytes;
    ASSERT_TRUE(zub::readFileBytes(HelpPagePath(2401, code), bytes));
    const QString page = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::pair<int, QWidget*> tabs[] = {{2402, F().TabSheetGeneral},
                                             {2403, F().TabSheetMembers},
                                             {2404, F().TabSheetConnection},
                                             {2405, F().TabSheetComponents},
                                             {2406, F().TabSheetForces}};
    for (const auto& [context, sheet] : tabs) {
        const QRegularExpression link(QStringLiteral("<a href=\"%1.html\">([^<]*)</a>").arg(context));
        const QString listed = link.match(page).captured(1);
        const QString tab = F().PageCtrl->tabText(F().PageCtrl->indexOf(sheet)).remove('&');
        EXPECT_EQ(listed.toLower().toStdString(), tab.toLower().toStdString()) << context;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpWords, ::testing::Values("UK", "DE"),
                         [](const auto& info) { return info.param; });

}  // namespace

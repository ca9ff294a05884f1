// The moment reader's findings handed to the check: each an error of its page, that
// page's one verdict, whatever another page lacks.
#include "model/checkreport.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/plate.h"

#include "detailingsamples.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modeltest;

namespace {

class RecordFindings : public ::testing::Test {
protected:
    void SetUp() override { OpenDeliveredTables(); }
    DeliveredLanguage language;
    MessageRecorder messages;
};

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TCheckInputs WithFinding(const std::string& text)
{
    TCheckInputs inputs{false, true};
    inputs.RecordFindings.push_back(
        {"SheetEndPlate", LangText("ComponentInput", "EndPlate"), text, {{"Vertical e1", "77.68 mm"}}, {}});
    return inputs;
}

}  // namespace

TEST_F(RecordFindings, AFindingIsAnErrorOfItsPageAndThePagesVerdict)
{
    TJointData j;
    detailingsamples::Clean(j);
    const std::string said = "record 57 (Vertical e1) = 100 mm places bolt row 1 in the weld";
    const TCheckReport r = CheckJoint(j, 1, "all", WithFinding(said));
    EXPECT_EQ(r.Errors, 1) << r.Text;
    EXPECT_EQ(Count(r.Text, said), 1) << r.Text;
    // Neither the components' "End plate... OK." nor the detailing rules' says otherwise.
    EXPECT_EQ(Count(r.Text, LangText("ComponentInput", "EndPlate") + "... OK."), 0) << r.Text;
    EXPECT_EQ(Count(r.Text, LangText("Detailing", "EndPlate") + "... OK."), 0) << r.Text;
    // Another page's check leaves it out.
    EXPECT_EQ(CheckJoint(j, 1, "TabSheetMembers", WithFinding(said)).Errors, 0);
}

// The finding of a rule that takes none of the values missing is said beside what the
// page lacks, on its own page or on another's: the user sees every bound at once.
TEST_F(RecordFindings, AFindingIsSaidBesideAnIncompletePage)
{
    const std::string said = "record 57 (Vertical e1) = 100 mm places bolt row 1 in the weld";
    const auto incomplete = [](TJointData& j) { j.ep->t = 0; };
    const auto noWeld = [](TJointData& j) { j.ep->afb_w = 0; };
    for (const auto& lacking : {std::function<void(TJointData&)>(incomplete), std::function<void(TJointData&)>(noWeld)}) {
        TJointData j;
        detailingsamples::Clean(j);
        lacking(j);
        const TCheckReport r = CheckJoint(j, 1, "all", WithFinding(said));
        EXPECT_EQ(Count(r.Text, said), 1) << r.Text;
        EXPECT_EQ(Count(r.Text, LangText("CheckData", "NotComplete")), 1) << r.Text;
        EXPECT_EQ(r.Errors, 2) << r.Text;
    }
}

// A finding stands under its page's one heading, in place of that heading's "... OK.",
// whichever page it is of and whatever the checks after it say of the next page (the
// connection's "... OK." is followed right away by the end plate's, which the detailing
// rules take away), counted once.
TEST_F(RecordFindings, AFindingStandsUnderItsPagesOneHeading)
{
    struct Page {
        const char* sheet;
        const char* section;
        const char* key;
    };
    for (const Page& page : {Page{"TabSheetGeneral", "MainInput", "General"}, Page{"TabSheetMembers", "MainInput", "Beam"},
                             Page{"TabSheetMembers", "MainInput", "Column"}, Page{"TabSheetConnection", "MainInput", "Conn"},
                             Page{"SheetWelds", "ComponentInput", "Welds"}, Page{"SheetEndPlate", "ComponentInput", "EndPlate"}}) {
        SCOPED_TRACE(page.key);
        TJointData j;
        detailingsamples::Clean(j);
        const std::string title = LangText(page.section, page.key);
        const std::string said = "the code of the bolts in tension is out of range";
        TCheckInputs inputs{false, true};
        inputs.RecordFindings.push_back({page.sheet, title, said, {}, {}});
        const TCheckReport r = CheckJoint(j, 1, "all", inputs);
        EXPECT_EQ(r.Errors, 1) << r.Text;
        EXPECT_EQ(Count(r.Text, said), 1) << r.Text;
        EXPECT_EQ(Count(r.Text, LangText("CheckData", "Error") + "#black&"), 1) << r.Text;
        EXPECT_EQ(Count(r.Text, title + "..."), 1) << r.Text;
        EXPECT_EQ(Count(r.Text, title + "... OK."), 0) << r.Text;
        // The block's totals below it count it.
        const std::size_t at = r.Text.find(said);
        ASSERT_NE(at, std::string::npos);
        const std::size_t totals = r.Text.find("#t", at + said.size());
        ASSERT_NE(totals, std::string::npos) << r.Text;
        EXPECT_EQ(r.Text.substr(totals, r.Text.find('\n', totals) - totals),
                  "#t1 " + LangText("CheckData", "Errors") + ", 0 " + LangText("CheckData", "Warnings") + ".")
            << r.Text;
    }
}

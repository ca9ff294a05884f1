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

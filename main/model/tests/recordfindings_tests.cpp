// The moment reader's findings handed to the check: each an error of its page, that
// page's one verdict; none while a page's data are incomplete.
#include "model/checkreport.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/plate.h"

#include "detailingsamples.h"
#include "testsupport.h"

#include <gtest/gtest.h>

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

TEST_F(RecordFindings, FindingsWaitWhileAPagesDataAreIncomplete)
{
    TJointData j;
    detailingsamples::Clean(j);
    j.ep->t = 0;
    const TCheckReport r = CheckJoint(j, 1, "all", WithFinding("places bolt row 1 in the weld"));
    EXPECT_EQ(Count(r.Text, "places bolt row 1 in the weld"), 0) << r.Text;
}

#include "model/checkdata.h"
#include "model/jointcomponent.h"

#include "common/ini.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// A root that answers one request, as the joint does.
class RootStub : public TJointComponent {
public:
    int answer = 7;
    bool ReadInterface(const zub::IniFile&, const std::string&) override { return true; }
    bool Check(TCheckData& data) override { return data.Clean(); }
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override
    {
        if (data && request == NtcGetCod_Cfg)
            data->Value = answer;
        else
            PassRequest(request, sender, data);
    }
};

// A part that passes everything on, as members, plates and bolt groups do.
class PartStub : public TJointComponent {
public:
    bool ReadInterface(const zub::IniFile&, const std::string&) override { return true; }
    bool Check(TCheckData& data) override { return data.Clean(); }
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override
    {
        PassRequest(request, sender, data);
    }
};

const char* const CheckTexts =
    "[CheckData]\nTitle=Input check\nError=Error:\nErrors=errors\nWarning=Warning:\n"
    "Warnings=warnings\nRequired=Required:\nNotComplete=Not complete\n";

}  // namespace

TEST(Requests, PassedUpToTheOwnerThatAnswers)
{
    RootStub root;
    PartStub part;
    part.OnNotify = [&](const std::string& r, TJointComponent* s, TNtcContainer* d) { root.Notify(r, s, d); };
    EXPECT_EQ(part.Request(NtcGetCod_Cfg).Value, 7);

    // An empty request with a container stops at the part.
    int passed = 0;
    part.OnNotify = [&](const std::string&, TJointComponent*, TNtcContainer*) { ++passed; };
    part.Notify("", &part, &part.GetContainer());
    EXPECT_EQ(passed, 0);
    part.Notify("Other", &part, nullptr);
    EXPECT_EQ(passed, 1);
}

TEST(Requests, AnswerClearedBeforeEachRequest)
{
    RootStub root;
    PartStub part;
    part.OnNotify = [&](const std::string& r, TJointComponent* s, TNtcContainer* d) { root.Notify(r, s, d); };
    EXPECT_EQ(part.Request(NtcGetCod_Cfg).Value, 7);
    // Nobody answers the design code here: the earlier 7 must not come back as its answer.
    EXPECT_EQ(part.Request(NtcGetDesignCode).Value, 0);
    EXPECT_EQ(part.Request(NtcGetJoint).Joint, nullptr);

    PartStub unwired;  // plates and bolt groups are not wired
    unwired.GetContainer().Value = 3;
    EXPECT_EQ(unwired.Request(NtcGetCalcMod).Value, 0);
}

TEST(Requests, BaseAssignRefusesOtherKinds)
{
    PartStub a;
    RootStub b;
    EXPECT_THROW(a.Assign(b), EAssignError);
}

TEST(ReadIniFloat, CommentsSeparatorsAndDefaults)
{
    zub::IniFile ini;
    ini.parse("[Plate]\nt=12,5 ! plate thickness\nh=180.0\ne=-\nb=\nx=abc\n");
    struct Case { const char* key; double fallback; double expected; };
    const Case cases[] = {
        {"t", 0, 12.5}, {"h", 0, 180}, {"e", 5, 0}, {"b", 5, 0}, {"x", 5, 0}, {"L", 100000, 100000},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadIniFloat(ini, "Plate", c.key, c.fallback), c.expected) << c.key;
}

TEST(CheckData, SheetsCountErrorsAndWarnings)
{
    TestLanguage lang(CheckTexts);
    TCheckData data(nullptr, 1);
    ASSERT_EQ(data.Lines.size(), 1u);
    EXPECT_EQ(data.Lines[0], "1#h1&Input check");

    ASSERT_TRUE(data.BeginSheet("TabSheetGeneral"));
    data.AddError("beam missing");
    data.AddWarning("thin plate");
    data.AddWarning("short weld");
    data.EndSheet("General");
    const std::vector<std::string> expected = {
        "1#h1&Input check",
        "1#h2&General...",
        "2#SetTabs,TL=10,TL=35,TL=50,TL=60&#t#red&Error:#black&#tbeam missing",
        "3#SetTabs,TL=10,TL=35,TL=50,TL=60&#t#blue&Warning:#black&#tthin plate",
        "3#SetTabs,TL=10,TL=35,TL=50,TL=60&#t#blue&Warning:#black&#tshort weld",
        "2",
        "1#t1 errors, 2 warnings.",
    };
    EXPECT_EQ(data.Lines, expected);
    EXPECT_EQ(data.ErrorCount, 1);
    EXPECT_EQ(data.WarningCount, 2);
    // The sheet counters keep the closed sheet's counts until the next sheet opens.
    EXPECT_EQ(data.SheetWarningCount, 2);
    EXPECT_FALSE(data.SheetOpen());

    // A finding right after the sheet closed (a rule that needs the sheet's own data
    // whole) stands under that sheet's heading and counts in its totals.
    data.AddNotComplete("t");
    ASSERT_EQ(data.Lines.size(), expected.size() + 1);
    EXPECT_EQ(data.Lines[5],
              std::string("2#SetTabs,TL=10,TL=35,TL=50,TL=60&#t#red&Error:#black&#tNot complete (t #S") +
                  '\xA3' + " 0)");
    EXPECT_EQ(data.Lines.back(), "1#t2 errors, 2 warnings.");
    EXPECT_EQ(data.ErrorCount, 2);
    EXPECT_EQ(data.SheetErrorCount, 2);  // counted since the last sheet opened
    EXPECT_EQ(data.Verdicts["TabSheetGeneral"].errors, 2);

    ASSERT_TRUE(data.BeginSheet("SheetNotch"));
    EXPECT_EQ(data.SheetErrorCount, 0);
}

TEST(CheckData, EmptySheetsHintsAndFilter)
{
    TestLanguage lang(CheckTexts);
    TCheckData data(nullptr, 3);

    ASSERT_TRUE(data.BeginSheet("SheetEndPlate"));
    data.EndSheet("End plate");
    ASSERT_EQ(data.Lines.size(), 3u);
    EXPECT_EQ(data.Lines[1], "1");
    EXPECT_EQ(data.Lines[2], "1End plate... OK.");

    // Hints are printed with the totals but not counted.
    ASSERT_TRUE(data.BeginSheet("SheetFinPlate"));
    data.AddRequired("fin plate");
    data.EndSheet("Fin plate");
    EXPECT_EQ(data.Lines[4],
              "2#SetTabs,TL=10,TL=35,TL=50,TL=60&#t#t#green&Required:#black&#t#b1&fin plate#b0&");
    EXPECT_EQ(data.Lines.back(), "1#t0 errors, 0 warnings.");
    EXPECT_TRUE(data.Clean());

    data.Filter = "SheetNotch";
    const size_t before = data.Lines.size();
    EXPECT_FALSE(data.BeginSheet("TabSheetGeneral"));
    data.AddSheetLine(2, "ignored");
    data.EndSheet("General");  // no sheet open: nothing
    // A finding of the page left out is neither written nor counted.
    data.AddError("of another page");
    data.AddWarning("of another page");
    data.AddRequired("of another page");
    EXPECT_EQ(data.Lines.size(), before);
    EXPECT_TRUE(data.Clean());
    EXPECT_TRUE(data.BeginSheet("SheetNotch"));
    EXPECT_FALSE(data.BeginSheet("sheetnotch"));  // exact comparison
}

TEST(CheckData, MissingTextsShowTheDefault)
{
    TestLanguage lang("[Other]\nx=y\n");
    TCheckData data(nullptr, 1);
    EXPECT_EQ(data.Lines[0], "1#h1&" + ProgramLanguageDefaultText());
    EXPECT_EQ(data.Error, ProgramLanguageDefaultText());
}

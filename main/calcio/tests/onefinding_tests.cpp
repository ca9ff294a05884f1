// The form's check says each rule a joint breaks once, in the page's words: where the
// form's own rule and the moment library's reader find the same fault, the user reads one
// finding, with the bound the reader would give, counted once in the totals, and what
// each check finds of a page stands under the page's one heading.
#include "calciotest.h"
#include "calcio/recordrules.h"
#include "model/checkreport.h"
#include "model/mylib.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using calciotest::CalcEnv;

namespace {

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

}  // namespace

// The shipped extended end plate (M20 in holes d0 = 22 mm, 200 mm wide) with its bolts'
// edge distance e2 typed short, one value after another on the same table: Eurocode 3
// asks 1.2 d0 = 1.2 x 22 = 26.4 mm of it.
TEST(OneFindingARule, AnEdgeDistanceShortOfItsLeastIsSaidOnceWithItsBound)
{
    CalcEnv env;
    const std::string error = LangText("CheckData", "Error"), endPlate = LangText("Detailing", "EndPlate");
    for (const double e2 : {10.0, 25.0, 26.4}) {
        SCOPED_TRACE(e2);
        TJointData joint;
        calciotest::TakeInMomentVariant(env, "extended_endplate_ec3.dat", {{55, e2}}, joint);
        const TCheckReport r = CheckJoint(joint, 1, "all", FormCheckInputs(env.table, joint));
        const std::string bound = RecordBoundText(RecordField(55, joint), true, 26.4);
        EXPECT_EQ(r.Text.find("record"), std::string::npos) << r.Text;
        // Every error counted stands in the report, each page under one heading.
        EXPECT_EQ(occurrences(r.Text, error), static_cast<std::size_t>(r.Errors)) << r.Text;
        EXPECT_EQ(occurrences(r.Text, endPlate + "..."), 1u) << r.Text;
        if (e2 < 26.4) {
            EXPECT_EQ(occurrences(r.Text, bound), 1u) << r.Text;
            EXPECT_EQ(occurrences(r.Text, " < 1.2d#D0#d"), 1u) << r.Text;
        } else {
            EXPECT_EQ(r.Errors, 0) << r.Text;
        }
    }
}

// What only the library's reader finds is said all the same, in the page's words and in
// the screen's language: the shipped extended end plate with its bolts-in-tension code
// typed out of range (2, 4), or 0 where its end plate is bolted.
TEST(OneFindingARule, WhatOnlyTheReaderFindsIsSaidByTheFieldsLabel)
{
    CalcEnv env;
    const std::string before = ProgramLanguageCode();
    struct LanguageAfter {
        std::string code;
        ~LanguageAfter() { SetProgramLanguage(code); }
    } after{before};
    for (const char* language : {"UK", "DE"}) {
        ASSERT_TRUE(SetProgramLanguage(language));
        const std::string error = LangText("CheckData", "Error") + "#black&";
        // The words the library's protocol names its records by ("record", "records").
        std::vector<std::string> recordWords;
        for (const char* key : {"RecordWord", "RecordsWord"}) {
            std::string word = LangText("CheckData", key);
            ASSERT_FALSE(word.empty()) << key;
            recordWords.push_back(word);
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
            recordWords.push_back(word);
        }
        for (const double code : {0.0, 2.0, 4.0}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(code));
            TJointData joint;
            calciotest::TakeInMomentVariant(env, "extended_endplate_ec3.dat", {{12, code}}, joint);
            const TCheckReport r = CheckJoint(joint, 1, "all", FormCheckInputs(env.table, joint));
            EXPECT_EQ(r.Errors, 1) << r.Text;
            EXPECT_EQ(occurrences(r.Text, error), 1u) << r.Text;
            // The finding names the connection's field; no record by its number.
            const std::size_t at = r.Text.find(error);
            ASSERT_NE(at, std::string::npos) << r.Text;
            const std::string finding = r.Text.substr(at, r.Text.find('\n', at) - at);
            EXPECT_NE(finding.find(RecordField(12, joint).label), std::string::npos) << finding;
            for (const std::string& word : recordWords)
                EXPECT_EQ(finding.find(word), std::string::npos) << finding;
            // Its page's heading once, counting it.
            EXPECT_EQ(occurrences(r.Text, RecordField(12, joint).title + "..."), 1u) << r.Text;
        }
    }
}

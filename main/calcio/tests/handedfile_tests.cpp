// The keys of a file another program handed over that go back with the joint.
#include "calcio/handedfile.h"

#include "common/ini.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Another program's file: its own section names, one steel section for every part,
/// keys the program does not write, and a section of its own.
const char* const kHanded =
    "; Zub Interface2 (for simple joints)\n"
    "[Settings]\nOutputLanguage=uk\n"
    "[Project]\nName=Hall\nSubtitle=Frame A\nCorrEnv=0\nDesignCode=1\nGammaMDIN=1.1\n"
    "[Joints]\nCount=1\n1=J,3,13\n"
    "[J]\nName=F1\nSupportingMember=COL,0,0,0,0,0,3000\nSupportedMember=BM,0,0,0,6000,0,0\n"
    "Count=1\n1=FPE,1,65,0,-23.2\n"
    "[COL]\nCaption=HEB 300\na1=0\nMat1=ST\n"
    "[BM]\nCaption=IPE 360\na2=0\nNotch=\nMat1=ST\n"
    "[FPE]\nh=230\nMat=ST\nBolts=BT\nWelds=WD\n"
    "[ST]\nCaption=S235\nfy=235\nStandard=EN 10025-2\n"
    "[BT]\nCaption=M20\nMat=G88\n"
    "[G88]\nCaption=8.8\n"
    "[WD]\nCaption=Fillet\nWeldType=0\naw=5   ! throat\npw_BS=220\n"
    "[CADInfo]\nLayer=Steel\nModel=Hall.cad\n"
    "[Forces]\nVSd1=100\nF_Tie_Sd=0\n";

/// The same joint as the program writes it.
const char* const kWritten =
    "; Zub Interface2 (for simple joints)\n\n"
    "[Settings]\nOutputLanguage=UK\n\n"
    "[Project]\nName=Hall\nDesignCode=1  ! Eurocode 3\n\n"
    "[Joints]\nCount=1\n1=Joint1,3,13,0\n\n"
    "[Joint1]\nName=F1\nSupportingMember=Column,0,0,99999,0,0,-99999,0\n"
    "SupportedMember=Beam,160,0,0,5680,0,0,0\nCount=1\n1=Plate1,1,65,9,-23.2\n\n"
    "[Column]\nCaption=HEB 300\nMat1=Mat11\n\n[Mat11]\nCaption=S 235\nfy=235\n\n"
    "[Beam]\nCaption=IPE 360\nMat1=Mat12\n\n[Mat12]\nCaption=S 235\nfy=235\n\n"
    "[Plate1]\nh=230\nMat=Matpl\nBolts=Bolt1\nWelds=Welds1\n\n[Matpl]\nCaption=S 235\n\n"
    "[Bolt1]\nCaption=M20\nMat=Matb1\n\n[Matb1]\nCaption=8.8\n\n"
    "[Welds1]\naw=5\n\n"
    "[Forces]\nVSd1=100.0000\nF_Tie_Sd=0.0000\n";

}  // namespace

// What the program does not write comes back in the section that stands for the same
// part; the program's own values stay; a section of the caller's own comes back whole.
TEST(HandedFile, KeysTheProgramDoesNotWriteGoBack)
{
    zub::IniFile kept;
    kept.parse(KeepHandedKeys(kWritten, kHanded));
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"Project", "Subtitle", "Frame A"},  {"Project", "CorrEnv", "0"},
        {"Project", "GammaMDIN", "1.1"},     {"Project", "DesignCode", "1  ! Eurocode 3"},
        {"Column", "a1", "0"},               {"Beam", "a2", "0"},
        {"Beam", "Notch", ""},               {"Mat11", "Standard", "EN 10025-2"},
        {"Mat11", "Caption", "S 235"},       {"Welds1", "Caption", "Fillet"},
        {"Welds1", "WeldType", "0"},         {"Welds1", "pw_BS", "220"},
        {"Welds1", "aw", "5"},               {"CADInfo", "Layer", "Steel"},
        {"CADInfo", "Model", "Hall.cad"},    {"Joint1", "1", "Plate1,1,65,9,-23.2"},
        {"Forces", "F_Tie_Sd", "0.0000"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(kept.value(e.section, e.key).value_or("(missing)"), e.value) << e.section << " " << e.key;
    // The program's sections keep their order; the caller's own section comes last.
    const std::vector<std::string> sections = kept.sections();
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.front(), "Settings");
    EXPECT_EQ(sections.back(), "CADInfo");
    EXPECT_FALSE(kept.hasSection("ST"));
    EXPECT_FALSE(kept.hasSection("J"));
}

// Parts of the caller's joint that the joint no longer has stay out: a second joint, a
// notch taken away, an element of another type; line ends follow the written file.
TEST(HandedFile, PartsTheJointNoLongerHasStayOut)
{
    std::string handed = kHanded;
    handed.replace(handed.find("Count=1\n1=J,3,13\n"), 17, "Count=2\n1=J,3,13\n2=J2,3,13\n");
    handed.replace(handed.find("Notch=\n"), 7, "Notch=NB\n");
    handed += "[J2]\nName=F2\nSupportedMember=BM2,0,0,0,5000,0,0\n[BM2]\nCaption=IPE 300\n"
              "[NB]\nNotchType=1\nl=100\n";
    // The fin plate has become web cleats.
    std::string written = kWritten;
    written.replace(written.find("1=Joint1,3,13,0"), 15, "1=Joint1,3,12,0");
    written.replace(written.find("1=Plate1,1,65,9,-23.2"), 21, "1=Cleat1,2,-10,0,-23.2");
    written.replace(written.find("[Plate1]"), 8, "[Cleat1]");
    std::string crlf;
    for (char c : written)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    const std::string text = KeepHandedKeys(crlf, handed);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a line end without CR at " << at;
    zub::IniFile kept;
    kept.parse(text);
    EXPECT_FALSE(kept.hasKey("Joints", "2"));
    EXPECT_FALSE(kept.hasSection("J2"));
    EXPECT_FALSE(kept.hasSection("BM2"));
    EXPECT_FALSE(kept.hasKey("Beam", "Notch"));
    EXPECT_FALSE(kept.hasSection("NB"));
    // Nothing of the plate's weld reaches the cleats.
    EXPECT_FALSE(kept.hasKey("Welds1", "pw_BS"));
    EXPECT_EQ(kept.value("Project", "Subtitle").value_or(""), "Frame A");
}

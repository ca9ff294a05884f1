// The material lists: which grades a design code offers, which entry a material
// selects, and what a choice does to the material.
#include "shell/frames/materiallist.h"

#include "framestest.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using Names = std::vector<std::string>;

struct ListCase {
    const char* name;
    int designCode;
    bool dravok, grade460, boltGrades;
    Names expected;
};

// The delivered Material table holds the EN grades S 235, S 275, S 355, S 460, the
// grades of DIN 18800 S235 DIN and S355 DIN, and the ISO 898-1 grades 4.6 .. 12.9.
const ListCase listCases[] = {
    {"Eurocode 3 without 460", 1, false, false, false, {"S 235", "S 275", "S 355"}},
    {"Eurocode 3 with 460", 1, false, true, false, {"S 235", "S 275", "S 355", "S 460"}},
    {"DIN 18800: every S name", 2, false, false, false,
     {"S 235", "S235 DIN", "S 275", "S 355", "S355 DIN", "S 460"}},
    // The grades whose design strengths BS 5950-1 gives its joints.
    {"BS 5950", 3, false, false, false, {"S 275", "S 355"}},
    {"no design code: no steel", 0, false, false, false, {}},
    {"bolt grades", 0, false, false, true, {"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9", "12.9"}},
    // A simple joint to BS 5950-1: the grades whose strengths that code gives.
    {"BS 5950 bolt grades", 3, false, false, true, {"4.6", "8.8", "10.9"}},
};

TEST(MaterialList, GradesOfEachDesignCode)
{
    framestest::Environment env;
    for (const ListCase& c : listCases)
        EXPECT_EQ(MaterialListNames(DM().Material, c.designCode, c.dravok, c.grade460, c.boltGrades),
                  c.expected)
            << c.name;
}

TEST(MaterialList, SelectionFollowsTheMaterial)
{
    framestest::Environment env;
    TMetal steel;
    steel.SetMaterialName(0, "S 355");
    const Names entries{"S 235", "S 355", ""};
    EXPECT_EQ(MaterialListSelection(entries, steel, std::string()), 1);
    steel.IsUserMaterial = true;
    steel.UserName = "Special";
    EXPECT_EQ(MaterialListSelection(entries, steel, std::string()), 2) << "a user material takes the last entry";
    // The material dialog's list (entry text a single blank) shows the grade of the
    // part, whatever the user material is called.
    steel.UserName = "S 235";
    EXPECT_EQ(MaterialListSelection({"S 235", "S 355", " "}, steel, std::string(" ")), 0);
}

TEST(MaterialList, FillSelectsEnablesAndClears)
{
    framestest::Environment env;
    QComboBox list;
    QPushButton button;
    TMetal steel;
    steel.SetMaterialName(0, "S 275");
    FillMaterialCombo(&list, DM().Material, 1, false, false, false, &button, steel, std::nullopt);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentText(), "S 275");
    EXPECT_FALSE(button.isEnabled());

    steel.IsUserMaterial = true;
    FillMaterialCombo(&list, DM().Material, 1, false, false, false, &button, steel, std::string());
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.currentIndex(), 3);
    EXPECT_TRUE(button.isEnabled());

    // A grade the code does not offer: nothing selected and the name cleared.
    TMetal grade460;
    grade460.SetMaterialName(0, "S 460");
    FillMaterialCombo(&list, DM().Material, 1, false, false, false, nullptr, grade460, std::nullopt);
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(grade460.PartNames[0], "");
}

// A BS 5950-1 project calculates its moment joints to Eurocode 3: a moment joint's beam
// of S 235 keeps its grade in the list, while a simple joint's beam, which the BS checks
// take only in S 275 or S 355, is asked for another.
TEST(MaterialList, MomentJointOfABsProjectKeepsItsEurocodeGrade)
{
    framestest::Environment env;
    for (const int framing : {2, 1}) {
        SCOPED_TRACE(framing == 2 ? "moment joint" : "simple joint");
        TJointData joint;
        joint.SetFraming(framing);
        joint.b->Material->SetMaterialName(0, "S 235");
        QComboBox list;
        FillMaterialCombo(&list, DM().Material, GradeListCode(3, joint.Framing), false, false, false, nullptr, *joint.b->Material,
                          std::nullopt);
        if (framing == 2) {
            EXPECT_EQ(list.currentText(), "S 235");
            EXPECT_EQ(joint.b->Material->PartNames[0], "S 235");
        } else {
            EXPECT_EQ(list.currentIndex(), -1);
            EXPECT_EQ(joint.b->Material->PartNames[0], "");
        }
    }
}

TEST(MaterialList, ChoiceNamesEveryPart)
{
    framestest::Environment env;
    QComboBox list;
    QPushButton button;
    TMetal steel;
    steel.IsUserMaterial = true;
    FillMaterialCombo(&list, DM().Material, 1, false, false, false, &button, steel, std::nullopt);
    int changes = 0;
    QObject::connect(&list, &QComboBox::activated, [&] {
        ++changes;
        MaterialComboChanged(&list, steel, &button);
    });
    list.setCurrentIndex(2);  // a programmatic selection is no choice
    EXPECT_EQ(changes, 0);
    emit list.activated(2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(steel.IsUserMaterial);
    EXPECT_FALSE(button.isEnabled());
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(steel.PartNames[part], "S 355");
    EXPECT_DOUBLE_EQ(steel.GetFy(0), 355.0);
}

}  // namespace

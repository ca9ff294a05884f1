// A joint imported from the simple interface file.
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/material.h"
#include "model/member.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleInterfaceImport, FixtureJointIsReadAndWrittenIntoTheTable)
{
    modeltest::OpenDeliveredTables();
    TempDir dir;
    TTable table;
    modeltest::OpenNewJointTable(table, dir);
    table.Append();
    table.Post();

    TJointData joint;
    ASSERT_TRUE(ImportSimpleInterfaceFile(
        joint, ZUB_SOURCE_DIR "/main/model/tests/data/simple-fin-plate.dat", &table));
    EXPECT_EQ(table.State(), TTableState::Edit);
    table.Post();

    // Entry "-2,13,0": beam to the web of a beam, two-sided, fin plate.
    EXPECT_EQ(joint.Cod_Conn, 13);
    EXPECT_EQ(joint.Cod_Cfg, 7);
    EXPECT_TRUE(joint.IfDoubleSided);
    EXPECT_EQ(joint.IfConfig, 2);
    EXPECT_EQ(joint.IfColumnEnd, 0);
    EXPECT_FALSE(joint.c->strong);
    EXPECT_EQ(joint.Joint_ID, "J-17");
    EXPECT_EQ(joint.Joint_Nam, "Secondary beam to main beam");

    const TMember& main = *joint.c;
    EXPECT_TRUE(main.Present);
    EXPECT_FALSE(main.IsBeam);
    EXPECT_EQ(main.proftyp, TMember::kRolled);
    EXPECT_EQ(main.GetH(), 300.0);
    EXPECT_EQ(main.e, 120.0);
    EXPECT_EQ(main.L, 8000.0);
    EXPECT_EQ(main.Material->GetMaterialName(1), "S 235");

    const TMember& beam = *joint.b;
    EXPECT_TRUE(beam.IsBeam);
    EXPECT_EQ(beam.SectionType, "IPE");
    EXPECT_EQ(beam.GetH(), 400.0);
    EXPECT_EQ(beam.L, 5000.5);  // decimal comma
    EXPECT_EQ(beam.Material->GetMaterialName(0), "S 355");
    EXPECT_EQ(beam.Material->GetMaterialName(2), "S 275");
    // Weak axis of the main beam: gap = x1 - tw / 2 = 105.5 - 11 / 2.
    EXPECT_EQ(beam.gap, 100.0);
    EXPECT_EQ(beam.al_deg, 3.5);

    TJointData loaded;
    LoadJointFromTable(table, loaded);
    EXPECT_EQ(loaded.Joint_ID, "J-17");
    EXPECT_EQ(loaded.Cod_Cfg, 7);
    EXPECT_EQ(loaded.Cod_Conn, 13);
    EXPECT_EQ(loaded.b->SectionSize, "400");
    EXPECT_EQ(loaded.b->gap, 100.0);
    EXPECT_EQ(loaded.c->Material->GetMaterialName(2), "S 235");
}

struct EntryCase {
    const char* entry;  // configuration, connection, column-end flag
    int Cod_Cfg;
    bool strong;
};

TEST(SimpleInterfaceImport, ConfigurationOfEachEntry)
{
    const EntryCase cases[] = {
        {"1,11,0", 5, true},    // beam to beam in line: splice
        {"2,13,0", 6, false},   // beam to the web of a beam
        {"-2,13,0", 7, false},  // the same on both sides
        {"3,11,0", 1, true},    // beam to a column flange
        {"-3,11,0", 2, true},
        {"4,12,1", 3, false},   // beam to a column web, end of column
        {"-4,12,1", 4, false},
        {"3,11,1", 3, true},
        {"9,11,0", 3, true},    // unknown: the configuration stays as it was
    };
    TempDir dir;
    TJointData joint;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        modeltest::writeText(dir.file("if.dat"),
                             std::string("[Joints]\nCount=1\n1=,") + c.entry + "\n");
        ASSERT_TRUE(ImportSimpleInterfaceFile(joint, dir.file("if.dat"), nullptr));
        EXPECT_EQ(joint.Cod_Cfg, c.Cod_Cfg);
        EXPECT_EQ(joint.c->strong, c.strong);
    }
    EXPECT_FALSE(ImportSimpleInterfaceFile(joint, dir.file("missing.dat"), nullptr));
}

TEST(SimpleInterfaceImport, MemberWithoutACommaIsNotRead)
{
    TempDir dir;
    modeltest::writeText(dir.file("if.dat"),
                         "[Joints]\nCount=1\n1=J,3,11,0\n[J]\nName=X\nSupportedMember=Beam\n"
                         "[Beam]\nType=IPE\nSize=300\n");
    TJointData joint;
    ASSERT_TRUE(ImportSimpleInterfaceFile(joint, dir.file("if.dat"), nullptr));
    EXPECT_EQ(joint.Joint_ID, "X");
    EXPECT_FALSE(joint.b->Present);
    EXPECT_EQ(joint.b->SectionType, "");
}

}  // namespace

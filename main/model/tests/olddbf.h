// Old dBase joint tables for the tests: a writer through shapelib, and the old column
// layout with its materials in several columns.
#pragma once

#include <shapefil.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace olddbf {

struct DbfField {
    const char* name;
    DBFFieldType type;
    int width;
    int decimals;
};

// One cell of a fixture record: a text, a number or a logical 'T'/'F'.
struct Cell {
    const char* field;
    std::variant<const char*, double, char> value;
};

inline void writeDbf(const std::string& path, const std::vector<DbfField>& fields,
              const std::vector<std::vector<Cell>>& records)
{
    // shapelib names what it creates ".dbf"; the old tables are named otherwise.
    const std::string created = path + ".dbf";
    DBFHandle h = DBFCreate(created.c_str());
    ASSERT_NE(h, nullptr);
    for (const auto& f : fields)
        ASSERT_GE(DBFAddField(h, f.name, f.type, f.width, f.decimals), 0) << f.name;
    for (size_t r = 0; r < records.size(); ++r) {
        const int rec = static_cast<int>(r);
        for (int f = 0; f < DBFGetFieldCount(h); ++f)
            DBFWriteNULLAttribute(h, rec, f);
        for (const Cell& c : records[r]) {
            const int f = DBFGetFieldIndex(h, c.field);
            ASSERT_GE(f, 0) << c.field;
            if (const auto* s = std::get_if<const char*>(&c.value))
                DBFWriteStringAttribute(h, rec, f, *s);
            else if (const auto* d = std::get_if<double>(&c.value))
                DBFWriteDoubleAttribute(h, rec, f, *d);
            else
                DBFWriteLogicalAttribute(h, rec, f, std::get<char>(c.value));
        }
    }
    DBFClose(h);
    std::filesystem::rename(created, path);
}

// The old column layout: joint columns of the current names (in old upper case) and
// the materials of the beam (three parts), the end plate and the cleat cl1 in their
// several columns, and a column the current table no longer has.
inline const std::vector<DbfField> kOldFields = {
    {"VERSION", FTString, 40, 0},   {"JOINT_ID", FTString, 80, 0}, {"JOINT_NAM", FTString, 80, 0},
    {"BRACED", FTInteger, 6, 0},    {"COD_CONN", FTDouble, 10, 2}, {"CORROSIVE", FTLogical, 1, 0},
    {"SIZE_B", FTString, 20, 0},    {"L_B", FTDouble, 12, 2},      {"OLDONLY", FTString, 10, 0},
    {"flMat_b", FTLogical, 1, 0},   {"flStr_b", FTLogical, 1, 0},  {"UsrMat_b", FTString, 20, 0},
    {"Mat1_b", FTString, 20, 0},    {"fy1_b", FTDouble, 10, 2},    {"fu1_b", FTDouble, 10, 2},
    {"Matw_b", FTString, 20, 0},    {"fyw_b", FTDouble, 10, 2},    {"fuw_b", FTDouble, 10, 2},
    {"Mat2_b", FTString, 20, 0},    {"fy2_b", FTDouble, 10, 2},    {"fu2_b", FTDouble, 10, 2},
    {"flMat_ep", FTLogical, 1, 0},  {"flStr_ep", FTLogical, 1, 0}, {"UsrMat_ep", FTString, 20, 0},
    {"Mat_ep", FTString, 20, 0},    {"fy_ep", FTDouble, 10, 2},    {"fu_ep", FTDouble, 10, 2},
    {"Mat1_cl1", FTString, 20, 0},  {"fy1_cl1", FTDouble, 10, 2},  {"fu1_cl1", FTDouble, 10, 2},
    {"Mat2_cl1", FTString, 20, 0},  {"fy2_cl1", FTDouble, 10, 2},  {"fu2_cl1", FTDouble, 10, 2},
};

inline std::vector<Cell> oldJoint(const char* id)
{
    return {{"VERSION", "3.1.0"},       {"JOINT_ID", id},          {"JOINT_NAM", "Beam to column"},
            {"BRACED", 1.0},            {"COD_CONN", 12.0},        {"CORROSIVE", 'T'},
            {"SIZE_B", "IPE 300"},      {"L_B", 6000.0},           {"OLDONLY", "gone"},
            {"flMat_b", 'F'},           {"flStr_b", 'F'},          {"Mat1_b", "S235"},
            {"fy1_b", 235.0},           {"fu1_b", 360.0},          {"Matw_b", "S275"},
            {"fyw_b", 275.0},           {"fuw_b", 430.0},          {"Mat2_b", "S355"},
            {"fy2_b", 355.0},           {"fu2_b", 510.0},          {"flMat_ep", 'T'},
            {"flStr_ep", 'T'},          {"UsrMat_ep", "Plate grade"}, {"Mat_ep", "S235"},
            {"fy_ep", 240.5},           {"fu_ep", 370.0},          {"Mat1_cl1", "S275"},
            {"fy1_cl1", 275.0},         {"fu1_cl1", 430.0},        {"Mat2_cl1", "S275"},
            {"fy2_cl1", 265.0},         {"fu2_cl1", 410.0}};
}

}  // namespace olddbf

// Rows of the section library ("Profile.dbf") as the members and the cleats' angles
// take them: found by key through the index Seek1, then through the index Seek2.
#pragma once

#include <string>

struct TProfileRow {
    std::string Name;         //!< display name of the section
    std::string Type;         //!< series ("IPE", "HEB", "L")
    std::string Size;         //!< size within the series ("360")
    double h = 0.0;           //!< h, height or leg h [mm]
    double b = 0.0;           //!< b, flange width or leg b [mm]
    double tf = 0.0;          //!< t_f, flange or leg thickness [mm]
    double tw = 0.0;          //!< t_w, web thickness [mm]
    double r1 = 0.0;          //!< r_1, root radius [mm]
    double r2 = 0.0;          //!< r_2, toe radius of an angle [mm]
    bool IsGrade460 = false;  //!< grade flags of the row
    bool IsDravok = false;
};

/// The row whose Seek1 (else whose Seek2) equals `key`; false when neither index finds
/// it or the library is not open.
bool FindProfileRow(const std::string& key, TProfileRow& row);

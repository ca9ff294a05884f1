/*
 * Rules behind the joint input form's component pages: which stiffener buttons and data a
 * stiffener code shows, the web plates' width derived from the column, switching a component on
 * again with keep or redefine, applying typed sizes, and mapping page names to highlight codes.
 * Changes go to the TJointData first and, when a table is given and active, to its record as well;
 * a browsing table is put into edit before any field is set. Most changes end with BuildCaptions
 * so the captions follow the new data.
 */
#include "componentrules.h"

#include "model/cleat.h"
#include "common/rounding.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/stiffeners.h"
#include "model/table.h"

#include <algorithm>
#include <cctype>
#include <string>

// ---------------------------------------------------------------------------------
// Stiffeners.

int FirstStiffenerButton(bool haunch)
{
    return zub::stiffeners::codesOf(haunch).first;
}

int LastStiffenerButton(bool haunch)
{
    return zub::stiffeners::codesOf(haunch).last;
}

bool StiffenerCodeFits(int codS, bool haunch)
{
    return zub::stiffeners::fitsHaunch(codS, haunch);
}

bool StiffenerLengthShown(int codS)
{
    return StiffenerLayout(codS).hasLength();
}

bool StiffenerDistanceShown(int codS)
{
    return StiffenerLayout(codS).hasDistance();
}

TStiffenerView StiffenerView(int codS, bool haunch)
{
    TStiffenerView view;
    // A code that fits presses its button and enables OK. A code that does not fit shows the code
    // buttons, releases them all and disables OK. Code 0 fits but also shows the buttons, with no
    // data shown, so a code can be picked.
    const bool fits = StiffenerCodeFits(codS, haunch);
    view.dataShown = codS > 0;
    view.codesShown = !fits || codS == 0;
    view.okEnabled = fits;
    view.releaseAll = !fits;
    view.pressed = fits ? codS : 0;
    view.lengthShown = StiffenerLengthShown(codS);
    view.distanceShown = StiffenerDistanceShown(codS);
    return view;
}

// ---------------------------------------------------------------------------------
// Web plates.

double WebPlateWidth(int codWp, double h, double tf, double r, double twp, double current)
{
    // Codes 1 and 2 subtract both flanges, both root radii and both plate thicknesses from the
    // column depth; codes 3 and 4 leave out the radii. For example, h 300, tf 10, r 15 and twp 8
    // give 300 - 2 x 33 = 234 for code 1, or 264 for code 3, before rounding to a multiple of 5.
    // Any other code keeps the current width.
    switch (codWp) {
        case 1: case 2: return RoundToMultiple(h - 2.0 * (tf + r + twp), 5.0);
        case 3: case 4: return RoundToMultiple(h - 2.0 * (tf + twp), 5.0);
        default: return current;
    }
}

void UpdateWebPlateWidth(TJointData& joint, TTable* table)
{
    const TMember& column = *joint.c;
    // The column's dimensions and the joint's own t_wp give the width. The width is stored back
    // into b_wp and then into the record, if any.
    joint.b_wp = WebPlateWidth(joint.Cod_wp, column.GetH(), column.GetTf(), column.GetR1(),
                               joint.t_wp, joint.b_wp);
    if (table && table->Active()) {
        if (table->State() == TTableState::Browse)
            table->Edit();
        table->FieldByName("b_wp").SetAsFloat(joint.b_wp);
    }
}

// ---------------------------------------------------------------------------------
// Switching.

bool& ComponentFlag(TJointData& joint, TAddComp comp)
{
    // Any value that is neither Stiffeners nor WebPlates ends at the backing-plate flag, so the
    // function always returns a reference.
    switch (comp) {
        case TAddComp::Stiffeners: return joint.flag_st;
        case TAddComp::WebPlates: return joint.flag_wp;
        case TAddComp::BackingPlates: break;
    }
    return joint.flag_bp;
}

int ComponentCode(const TJointData& joint, TAddComp comp)
{
    switch (comp) {
        case TAddComp::Stiffeners: return joint.Cod_s;
        case TAddComp::WebPlates: return joint.Cod_wp;
        case TAddComp::BackingPlates: break;
    }
    return joint.Cod_bp;
}

bool AsksKeepOrRedefine(bool checked, int code)
{
    // The question is asked only when a component is being switched on and already has a code
    // above 0, i.e. data defined earlier.
    return checked && code > 0;
}

namespace {

struct TSizeColumn {
    const char* column;
    double TJointData::*field;
};

constexpr TSizeColumn kStiffenerSizes[] = {
    {"t_s", &TJointData::t_s}, {"l_s", &TJointData::l_s}, {"b_s", &TJointData::b_s},
    {"a_s", &TJointData::a_s}, {"d_s", &TJointData::d_s}};
constexpr TSizeColumn kWebPlateSizes[] = {
    {"t_wp", &TJointData::t_wp}, {"b_wp", &TJointData::b_wp}, {"h_wp", &TJointData::h_wp},
    {"e_wp", &TJointData::e_wp}, {"a_wp", &TJointData::a_wp}};
constexpr TSizeColumn kBackingPlateSizes[] = {
    {"t_bp", &TJointData::t_bp}, {"h_bp", &TJointData::h_bp}, {"b_bp", &TJointData::b_bp},
    {"e1_bp", &TJointData::e1_bp}, {"e2_bp", &TJointData::e2_bp}};

template <size_t N>
void clearSizes(TJointData& joint, TTable* table, const TSizeColumn (&sizes)[N])
{
    // Each listed field is set to 0. The record is written only when the table is active, and it
    // is put into edit once before the loop.
    const bool write = table && table->Active();
    if (write && table->State() == TTableState::Browse)
        table->Edit();
    for (const TSizeColumn& size : sizes) {
        joint.*size.field = 0.0;
        if (write)
            table->FieldByName(size.column).SetAsFloat(0.0);
    }
}

}  // namespace

void ApplyKeepChoice(TJointData& joint, TTable* table, TAddComp comp, TKeepChoice choice)
{
    bool& flag = ComponentFlag(joint, comp);
    // Cancel only clears the flag, leaving the data and captions as they were. Keep sets the flag
    // and rebuilds the captions. Redefine also zeroes the code, all five sizes and the material's
    // first part name.
    if (choice == TKeepChoice::Cancel) {
        flag = false;
        return;
    }
    flag = true;
    if (choice == TKeepChoice::Redefine) {
        switch (comp) {
            case TAddComp::Stiffeners:
                joint.Cod_s = 0;
                clearSizes(joint, table, kStiffenerSizes);
                joint.MatSt->PartNames[0].clear();
                break;
            case TAddComp::WebPlates:
                joint.Cod_wp = 0;
                clearSizes(joint, table, kWebPlateSizes);
                joint.MatWp->PartNames[0].clear();
                break;
            case TAddComp::BackingPlates:
                joint.Cod_bp = 0;
                clearSizes(joint, table, kBackingPlateSizes);
                joint.MatBp->PartNames[0].clear();
                break;
        }
    }
    joint.BuildCaptions();
}

// ---------------------------------------------------------------------------------
// Size edits.

namespace {

/// What a size edit does: its field and column, whether the value is taken to a whole
/// millimetre, and whether it defines the backing plates or renews the web plates' width.
struct TPartEdit {
    const char* name;  //!< lower-case control name
    const char* column;
    double TJointData::*field;
    bool whole;
    bool definesBackingPlates;
    bool renewsWidth;
};

// Stiffener sizes are taken as typed, while web-plate and backing-plate sizes are taken to a whole
// millimetre. A height, width or thickness of the backing plates sets Cod_bp to 1; their edge
// distances do not. The web plates' thickness renews their width, because the width formula uses
// it.
constexpr TPartEdit kPartEdits[] = {
    {"editls", "l_s", &TJointData::l_s, false, false, false},
    {"editbs", "b_s", &TJointData::b_s, false, false, false},
    {"editts", "t_s", &TJointData::t_s, false, false, false},
    {"editas", "a_s", &TJointData::a_s, false, false, false},
    {"editds", "d_s", &TJointData::d_s, false, false, false},
    {"edithwp", "h_wp", &TJointData::h_wp, true, false, false},
    {"editbwp", "b_wp", &TJointData::b_wp, true, false, false},
    {"edittwp", "t_wp", &TJointData::t_wp, true, false, true},
    {"editewp", "e_wp", &TJointData::e_wp, true, false, false},
    {"editawp", "a_wp", &TJointData::a_wp, true, false, false},
    {"edithbp", "h_bp", &TJointData::h_bp, true, true, false},
    {"editbbp", "b_bp", &TJointData::b_bp, true, true, false},
    {"edittbp", "t_bp", &TJointData::t_bp, true, true, false},
    {"edite1bp", "e1_bp", &TJointData::e1_bp, true, false, false},
    {"edite2bp", "e2_bp", &TJointData::e2_bp, true, false, false},
};

}  // namespace

bool ApplyPartEdit(TJointData& joint, TTable* table, std::string_view editName, double v)
{
    // Names are compared in lower case, so "EditTwp" and "edittwp" find the same entry.
    std::string name(editName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const TPartEdit& edit : kPartEdits) {
        if (name != edit.name)
            continue;
        joint.*edit.field = edit.whole ? zub::RoundHalfEven(v) : v;
        if (edit.definesBackingPlates)
            joint.Cod_bp = 1;
        // The record holds what the joint holds, rounded as it is.
        if (table && table->Active()) {
            if (table->State() == TTableState::Browse)
                table->Edit();
            table->FieldByName(edit.column).SetAsFloat(joint.*edit.field);
        }
        // The width is renewed only after the new thickness is stored, because UpdateWebPlateWidth
        // reads joint.t_wp.
        if (edit.renewsWidth)
            UpdateWebPlateWidth(joint, table);
        joint.BuildCaptions();
        return true;
    }
    // An unknown control name changes nothing and returns false.
    return false;
}

void ApplyHaunchEdit(TJointData& joint, THaunchValue which, double v)
{
    THaunch& hb = *joint.hb;
    // Any haunch edit marks the haunch as defined with Cod_hb 1. The value is rounded to a
    // multiple of 0.01; L and H go through the haunch's setters, while the other values are
    // assigned directly.
    joint.Cod_hb = 1;
    const double value = RoundToMultiple(v, 0.01);
    switch (which) {
        case THaunchValue::L: hb.SetL(value); break;
        case THaunchValue::H: hb.SetH(value); break;
        case THaunchValue::Tw: hb.tw = value; break;
        case THaunchValue::B: hb.b = value; break;
        case THaunchValue::Tf: hb.tf = value; break;
    }
    joint.BuildCaptions();
}

// ---------------------------------------------------------------------------------
// Highlighting.

int HighlightCode(std::string_view pageName)
{
    struct Page {
        std::string_view name;
        int code;
    };
    // The notch page has code 1 and the other pages 3 to 11. A name not in the list gives 0.
    static constexpr Page kPages[] = {
        {"SheetEndPlate", 3}, {"SheetCleat1", 4},  {"SheetCleat2", 5},
        {"SheetHaunch", 6},   {"SheetStiffener", 7}, {"SheetFinPlate", 8},
        {"SheetBackingPlate", 9}, {"SheetWebPlate", 10}, {"SheetWelds", 11},
        {"SheetNotch", 1}};
    for (const Page& page : kPages)
        if (page.name == pageName)
            return page.code;
    return 0;
}

int ComponentSheetShown(TJointData& joint, std::string_view pageName)
{
    // Showing either cleat page marks that cleat as shown and the other as not, so at most one is
    // marked.
    if (pageName == "SheetCleat1" || pageName == "SheetCleat2") {
        const bool first = pageName == "SheetCleat1";
        joint.cl1->PageShown = first ? 1 : 0;
        joint.cl2->PageShown = first ? 0 : 1;
    }
    return HighlightCode(pageName);
}

void ComponentSheetHidden(TJointData& joint, std::string_view pageName)
{
    // Hiding a cleat page clears only that cleat's mark; other pages change nothing.
    if (pageName == "SheetCleat1")
        joint.cl1->PageShown = 0;
    else if (pageName == "SheetCleat2")
        joint.cl2->PageShown = 0;
}

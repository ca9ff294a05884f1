// What the component pages of the joint input form decide, kept apart from the
// widgets: the configuration codes of stiffeners and web plates and what each code
// shows, the web plates' width from the column, the keep-or-redefine choice when an
// additional component is switched on again, the plain size edits of stiffeners, web
// plates, backing plates and the haunch, and the component that a page highlights.
// Lengths in mm.
#pragma once

#include <string_view>

class TJointData;
class TTable;

// ---------------------------------------------------------------------------------
// Stiffeners: the codes of a joint without a haunch and those of one with a haunch, as
// the one table of layouts has them (common/stiffenerlayout.h).

/// The first and last code of the buttons offered for the haunch state.
int FirstStiffenerButton(bool haunch);
int LastStiffenerButton(bool haunch);
/// The code belongs to the buttons of the haunch state.
bool StiffenerCodeFits(int codS, bool haunch);

/// What the stiffener page shows for a code.
struct TStiffenerView {
    bool dataShown = false;   //!< the size edits (a code is chosen)
    bool codesShown = false;  //!< the code buttons (no code, or one of the other state)
    bool okEnabled = false;   //!< the code buttons' OK and Cancel
    bool releaseAll = false;  //!< no button of the state is pressed
    int pressed = 0;          //!< the button pressed, 0 none
    bool lengthShown = false; //!< l_s: stiffeners of their own length (12-14)
    bool distanceShown = false;  //!< d_s
};
TStiffenerView StiffenerView(int codS, bool haunch);

bool StiffenerLengthShown(int codS);
bool StiffenerDistanceShown(int codS);

// ---------------------------------------------------------------------------------
// Web plates: codes 1-4.

inline constexpr int kWebPlateCodes = 4;

/// b_wp from the column (h, t_f, r) and the plate thickness t_wp, in steps of 5 mm:
/// codes 1 and 2 fit between the root radii, b = h - 2 (t_f + r + t_wp); codes 3 and
/// 4 between the flanges, b = h - 2 (t_f + t_wp). Other codes keep `current`.
double WebPlateWidth(int codWp, double h, double tf, double r, double twp, double current);

/// Sets the joint's web-plate width from its column and writes column b_wp of the
/// record being edited (when a table is given).
void UpdateWebPlateWidth(TJointData& joint, TTable* table);

// ---------------------------------------------------------------------------------
// Switching an additional component on or off.

enum class TAddComp { Stiffeners, WebPlates, BackingPlates };
enum class TKeepChoice { Cancel, Keep, Redefine };

/// The flag and the code of the component.
bool& ComponentFlag(TJointData& joint, TAddComp comp);
int ComponentCode(const TJointData& joint, TAddComp comp);

/// Switching on a component that was defined before (code > 0) asks whether to keep it.
bool AsksKeepOrRedefine(bool checked, int code);

/// Applies the answer: Cancel leaves the component off with its data; Keep switches it
/// on as it was; Redefine switches it on with code, sizes (in the joint and in the
/// record's columns, when a table is given) and material name cleared.
void ApplyKeepChoice(TJointData& joint, TTable* table, TAddComp comp, TKeepChoice choice);

// ---------------------------------------------------------------------------------
// Plain size edits.

/// Takes value `v` of a size edit, named by its control name in any case ("EditTs",
/// "EditHwp", ...): stiffener sizes as typed, web-plate and backing-plate sizes to
/// whole millimetres (halves to even); a backing-plate size sets its code; the web
/// plate's thickness renews its width. The edit's column of the record being edited
/// (when a table is given) takes the value as the joint holds it. False for any other
/// name.
bool ApplyPartEdit(TJointData& joint, TTable* table, std::string_view editName, double v);

enum class THaunchValue { L, H, Tw, B, Tf };
/// A haunch size to 0.01 mm; the haunch gets code 1.
void ApplyHaunchEdit(TJointData& joint, THaunchValue which, double v);

// ---------------------------------------------------------------------------------
// Highlighting.

/// The component the drawing highlights while a sub-page of the component pages is
/// shown, by the page's name ("SheetWelds", ...); 0 for any other page.
int HighlightCode(std::string_view pageName);

/// A sub-page of the component pages is shown: the cleat whose page it is is marked
/// as shown and the other cleat not (the drawing shows the marked one). Returns the
/// highlight code of the page.
int ComponentSheetShown(TJointData& joint, std::string_view pageName);
/// A cleat's sub-page is hidden: that cleat is no longer marked.
void ComponentSheetHidden(TJointData& joint, std::string_view pageName);

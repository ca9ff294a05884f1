// What the joint input form offers for a joint: the configuration and connection
// lists of a framing, and which pages, component switches and controls the joint's
// framing, configuration and connection enable. Plain rules, decided here and shown by
// the form; `ApplyJointKindRules` puts their consequences into the joint (members,
// notch, plates and cleats present or not, plate codes, weld and bolt codes), and
// `DroppedComponents` says beforehand which components a change of kind would remove.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class TJointData;

/// One entry of the configuration or connection list: its language key in section
/// [MainInput] and the code it stands for (0: choosing it changes nothing).
struct TKindChoice {
    std::string key;
    int code = 0;
    bool operator==(const TKindChoice&) const = default;
};

/// Configuration list of a framing (0 none, 1 simple, 2 moment).
std::vector<TKindChoice> ConfigChoices(int framing);
/// Connection list of a framing: the header plate (11) and the fin plate (13) are no
/// entries of the simple list, so such a joint shows no entry chosen.
std::vector<TKindChoice> ConnectionChoices(int framing);
/// The list of a framing with the joint's own connections added after it: a joint of
/// a kind the form does not start (welded, header plate, fin plate, cleats) names its
/// connection and can be given it back. `own` holds the connection the joint came with
/// and the one it has now (0 for none); a code of the other framing is left out.
std::vector<TKindChoice> ConnectionChoices(int framing, std::initializer_list<int> own);
/// The entry that shows `code`; -1 when the list holds none.
int ChoiceIndex(const std::vector<TKindChoice>& choices, int code);
/// The [MainInput] key that names connection `codConn` (1 welded, 2 and 3 end plates,
/// 4 and 5 cleats, 11 header plate, 12 double web cleats, 13 fin plate), whether the
/// connection list offers it or not; empty for none.
std::string ConnectionKey(int codConn);

/// The sub-pages of the components page, in the order of the page control.
enum class TComponentSheet {
    None, EndPlate, FinPlate, Welds, Haunch, Stiffener, WebPlate, BackingPlate, Cleat1, Cleat2,
    Notch
};

/// The codes that decide the form: the joint's, or those a change would give it.
struct TJointKind {
    int framing = 0;       //!< 0 none, 1 simple, 2 moment
    int codCfg = 0;        //!< configuration 1..7
    int codConn = 0;       //!< connection 1..5, 11..13
    int designCode = 1;    //!< the project's design code 0..3
    bool columnStrong = false;  //!< the supporting member is connected in its strong axis
    bool researchMode = false;

    static TJointKind Of(const TJointData& joint, int designCode, bool researchMode);
    bool simple() const { return framing == 1; }
    bool moment() const { return framing == 2; }
    bool splice() const { return codCfg == 5; }
};

/// What the form shows and what the joint gets for one kind.
struct TJointKindRules {
    // General page.
    bool bracingVisible = false;
    bool axisVisible = false;          //!< strong / weak axis of the supporting member
    bool designProcVisible = false;
    bool positionEnabled = false;      //!< the supporting member's position e
    bool configNoteVisible = false;
    bool betaBSVisible = false;
    // Members page.
    bool membersPage = false;
    bool columnEnabled = false;        //!< series, size and material of the supporting member
    bool columnPresent = false;
    bool supportIsBeam = false;        //!< caption "Beam1" instead of "Column"
    bool columnTab = false;            //!< the cross-section tab of the supporting member
    // Connection page.
    bool connectionPage = false;
    bool connectionEnabled = false;
    bool gapEnabled = false;
    bool momentComponentsVisible = false;
    bool stiffenerEnabled = false;
    bool backingPlateEnabled = false;
    bool webPlateEnabled = false;
    bool haunchEnabled = false;
    bool simpleComponentsVisible = false;
    bool notchEnabled = false;         //!< the notched-beam switch
    bool keepNotch = false;            //!< false: the beam's notch is removed
    // Components and forces.
    bool componentsPage = false;
    bool headerPlate = false;          //!< the end-plate sheet is captioned "HeaderPlate"
    bool endPlate = false;
    int endPlateCode = 0;
    int boltsInTension = 0;            //!< Cod_bt
    bool finPlate = false;
    int finPlateCode = 0;
    bool flangeCleats = false;
    bool webCleats = false;
    bool weldOptimVisible = false;
    bool welds = false;                //!< Cod_w 1 and the welds sheet
    bool momentForcesPage = false;
    bool simpleForcesPage = false;
    TComponentSheet activeSheet = TComponentSheet::None;
};

TJointKindRules JointKindRules(const TJointKind& kind);

/// Puts the rules' consequences into the joint: beam present, supporting member present
/// or not, the notch removed where the rules drop it, end plate, fin plate and cleats
/// present with their codes, `Cod_bt`, `Cod_w`, the end plate's bolt columns, the
/// captions of the additional moment components.
void ApplyJointKindRules(TJointData& joint, const TJointKindRules& rules);

/// Sets to 0 what the form greys out or hides for the joint's kind, so that a value
/// typed earlier and hidden since never reaches the record or the calculation: the
/// supporting member's position where it is not asked (a continuous column takes any
/// position above 0 as a column end), the gap where it is not asked, and for a moment
/// joint the forces of the load case that the moment sign leaves out and of the groups
/// that the configuration does not show. Forces greyed out because they are not known
/// stay: the column's axial forces derived from them are written all the same. True
/// when a value changed.
bool DropHiddenValues(TJointData& joint, const TJointKindRules& rules);

/// Calls `look` on the joint as a commit stores it, the values `DropHiddenValues` drops
/// set to 0, and puts them back as they stood afterwards (also when `look` throws).
void WithHiddenValuesDropped(TJointData& joint, const TJointKindRules& rules, const std::function<void()>& look);

/// The components that the joint has now, with data entered (a member with its section,
/// a plate with a size, cleats with their angle, the notch), and would lose by taking
/// the codes of `next`
/// (framing, configuration, connection): the keys of section [ComponentInput] naming
/// them ("Column", "EndPlate", "HeaderPlate", "Finplate", "FlangeCleat", "WebCleat",
/// "Notch"). Empty when the change keeps every component.
std::vector<std::string> DroppedComponents(const TJointData& joint, const TJointKind& next);

/// The note on the grades of a member's section when its list offers fewer than the
/// design code has (`gradesOfTheCode`): it names the grades the list offers, the only
/// ones the user can choose ("This section is offered in S 235, S 275 and S 355.").
/// Empty when no note is shown: a member without a section has no grades to speak of,
/// and a list that offers every grade of the code lacks none.
std::string GradeNote(bool hasSection, const std::vector<std::string>& offered, std::size_t gradesOfTheCode);

// The material of one component: the steel grade of each part of a member (upper
// flange, web, lower flange), of a plate, angle, haunch or stiffener, or the grade of a
// bolt group. A name is a row of the Material library table, which gives the strengths
// by thickness; a user-defined material gives one name and its own strengths.
#pragma once

#include "jointcomponent.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class TTable;

inline constexpr const char* MaterialNotDefined = "<Material not defined>";

/// A grade's name as the Material table keys it: without blanks, in capitals ("s 275"
/// and "S275" give "S275"). Grades are told apart by this key alone.
std::string GradeKey(std::string_view name);

/// A grade of DIN 18800 held beside the EN grades: its name begins with "S" but not with
/// "S " (the EN grades' spelling), so that only a DIN 18800 project lists it.
bool DinGrade(const std::string& name);

/// The Material table's own spelling of a grade ("S235" gives "S 235"); empty when the
/// table has no grade of that name or is not open.
std::string TableMaterialName(const std::string& name);

class TMetal;

/// What the libraries refuse of a strength of a user-defined material: a finding's text,
/// or, where `notGiven`, the name of a strength not given (0 or less).
struct TStrengthFinding {
    std::string text;
    bool notGiven = false;
};

/// The strengths of a user-defined material, each part's that a calculation is handed,
/// against what the libraries refuse (common/jointbounds.h: below the least of a steel,
/// beyond the strongest; common/strengthrules.h: a yield strength above the tensile
/// strength, or in a DIN 18800 project (`din`) a steel's beyond its weld factor), and a
/// single part's strength not given, which the libraries refuse as 0 (a member's parts
/// without strengths are named by the member). Each is named as the material dialog
/// labels it: "Material, Web: f_y" on a member's tab, "Bolts: Grade: f_u" for a bolt
/// grade. None for a grade of the Material table.
std::vector<TStrengthFinding> OwnStrengthFindings(const TMetal& m, bool momentJoint, bool din);

class TMetal : public TJointComponent {
public:
    /// kind 1 for a bolt grade, 0 for steel.
    explicit TMetal(int kind = 0);

    std::array<double, 3> TableFy{};  //!< f_y of each part from the Material table (fy_1) [N/mm²]
    std::array<double, 3> TableFu{};  //!< f_u of each part from the Material table (fu_1) [N/mm²]
    std::array<double, 3> UsedFy{};   //!< f_y of a user-defined material [N/mm²]
    std::array<double, 3> UsedFu{};   //!< f_u of a user-defined material [N/mm²]
    std::array<std::string, 3> PartNames{MaterialNotDefined, MaterialNotDefined, MaterialNotDefined};
    bool IsUserMaterial = false;   //!< the user-defined material applies
    bool IsUserStrength = false;   //!< user-strength option of the material dialog
    bool IsWeldedSection = false;  //!< set by a member for welded sections
    std::string UserName;          //!< name of the user-defined material
    int MaterialKind = 0;          //!< 1 bolt grade, 0 steel
    /// The parts whose strengths a calculation is handed: 1 for a plate, an angle, a
    /// haunch or a bolt grade, 3 for a member (flange, web, lower flange). Its owner's
    /// make-up, not the material's: `Assign` leaves it.
    int StrengthParts = 1;

    /// Names a part's material and takes its strengths from the table (once per change).
    void SetMaterialName(int part, const std::string& name);
    /// True for a user-defined material named after a grade of the Material table whose
    /// strengths, in every part that has any, are the grade's nominal ones (those of its
    /// first thickness range): the grade those strengths are, although the table gives
    /// the grade less at a part's thickness (another program's S 235 with f_y = 235 in a
    /// flange of 17.5 mm).
    bool IsGradeByStrengths() const;
    /// `UserName` for a user-defined material, else the part's name.
    std::string GetMaterialName(int part) const;
    /// The part has a grade of the table named: neither no name nor the placeholder
    /// `MaterialNotDefined` that stands while none is chosen.
    bool GradeChosen(int part) const;
    /// The name for reports; a user-defined material says so in the output language.
    std::string GetOutputName(const std::string& languageCode) const;
    double GetFy(int part) const;
    double GetFu(int part) const;
    /// Strength of the thickness range holding t [mm]; t < 0 gives GetFy / GetFu. A
    /// thickness beyond the table's ranges is reported and gives -1.
    double GetFyForThickness(int part, double t) const;
    double GetFuForThickness(int part, double t) const;
    /// f_y and f_u [N/mm²] of the part as a data file carries them: a user-defined
    /// material's own (it has no row in the Material table), else the grade's for the
    /// thickness t [mm] (t < 0: the part's own strengths; a thickness the table does not
    /// cover is reported and gives -1).
    double PartFy(int part, double t) const { return IsUserMaterial ? GetFy(part) : GetFyForThickness(part, t); }
    double PartFu(int part, double t) const { return IsUserMaterial ? GetFu(part) : GetFuForThickness(part, t); }
    /// True when the part has both strengths for the thickness t [mm]: its own for a
    /// user-defined material, else a thickness range of its grade in the Material
    /// table. Asks without a message.
    bool HasStrengthForThickness(int part, double t) const;

    /// Reads / writes the material text of column "Mat_" + suffix for parts 0..highestPart.
    void LoadFromTable(TTable& table, const std::string& suffix, int highestPart);
    void SaveToTable(TTable& table, const std::string& suffix, int highestPart) const;
    /// The material text: "0|1" TAB "0|1" TAB user name, then per part TAB name TAB fy
    /// TAB fu, and a closing TAB.
    std::string MaterialText(int highestPart) const;
    void SetMaterialText(const std::string& text, int highestPart);

    /// Names part `part` after the caption of an interface-file material section: a grade
    /// of the Material table, or else a material of the file's own with its fy and fu
    /// (an EInterfaceReadError without them). A section without a caption changes nothing.
    bool ReadInterface(const zub::IniFile& ini, const std::string& section, int part);
    /// Part 0.
    bool ReadInterface(const zub::IniFile& ini, const std::string& section) override;
    bool Check(TCheckData& data) override;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;

    void Assign(const TJointComponent& source) override;

private:
    static bool validPart(int part) { return part >= 0 && part < 3; }
    double strengthForThickness(int part, double t, const char* column, bool report = true) const;
};

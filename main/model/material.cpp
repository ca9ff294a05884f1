/*
 * Gives joint components their steel grade and strengths, read from the Material library table
 * through the data module. A grade is found by its key, the name without blanks in capitals, in
 * the table's Seek1 column. TMetal keeps per part the grade name, the table's strengths and the
 * strengths used, and for a user-defined material UserName and the used strengths take the place
 * of the table's. Strengths by thickness come from the limit columns T_1 to T_9 and the fy_ and
 * fu_ columns of the same number, remembered in a small shared cache tied to the table's
 * generation. The whole material is stored as one TAB-separated text column and read back through
 * SetMaterialName.
 */
#include "material.h"

#include "checkdata.h"
#include "datmodul.h"
#include "mylib.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string_view>

namespace {

/// A material's key in the Material table: its name without blanks, in capitals.
std::string materialKey(std::string_view name)
{
    // Example: "s 235 jr" gives "S235JR".
    std::string key;
    key.reserve(name.size());
    for (char c : name)
        if (c != ' ')
            key += zub::upperAscii(c);
    return key;
}

}  // namespace

std::string GradeKey(std::string_view name)
{
    return materialKey(name);
}

bool DinGrade(const std::string& name)
{
    // True for "S235": an 'S' followed directly by a character other than a blank; "S" alone and
    // "S 235" give false.
    return name.size() > 1 && name[0] == 'S' && name[1] != ' ';
}

std::string TableMaterialName(const std::string& name)
{
    TLibraryTable& table = DM().Material;
    if (name.empty() || !table.Active())
        return {};
    const std::string key = materialKey(name);
    // Walks the rows in whatever order the table's active index gives and returns the Name of the
    // first row whose Seek1 equals the key; the cursor stays where the walk stopped.
    for (table.First(); !table.Eof(); table.Next())
        if (table.FieldText("Seek1") == key)
            return table.FieldText("Name");
    return {};
}

TMetal::TMetal(int kind) : MaterialKind(kind) {}

void TMetal::Assign(const TJointComponent& source)
{
    // A component of another type goes to the base class's Assign.
    const auto* s = dynamic_cast<const TMetal*>(&source);
    if (!s) {
        TJointComponent::Assign(source);
        return;
    }
    TableFy = s->TableFy;
    TableFu = s->TableFu;
    UsedFy = s->UsedFy;
    UsedFu = s->UsedFu;
    PartNames = s->PartNames;
    IsUserMaterial = s->IsUserMaterial;
    IsUserStrength = s->IsUserStrength;
    IsWeldedSection = s->IsWeldedSection;
    UserName = s->UserName;
    MaterialKind = s->MaterialKind;
}

void TMetal::SetMaterialName(int part, const std::string& name)
{
    if (!validPart(part))
        return;
    // The table strengths are reset and looked up only when the name changes; a name the table
    // lacks leaves them 0.
    if (PartNames[part] != name) {
        PartNames[part] = name;
        TableFy[part] = 0.0;
        TableFu[part] = 0.0;
        const std::string key = materialKey(name);
        TLibraryTable& table = DM().Material;
        table.SetIndexName("Seek1");
        for (table.First(); !table.Eof(); table.Next()) {
            if (table.FieldText("Seek1") == key) {
                TableFy[part] = table.FieldFloat("fy_1");
                TableFu[part] = table.FieldFloat("fu_1");
                break;
            }
        }
    }
    // The strengths stored with the name: a grade of the table carries its own, never
    // those of the grade named before; a user-defined material keeps the strengths the
    // user gave and takes the table's only where it has none.
    if (!IsUserMaterial || UsedFy[part] == 0.0)
        UsedFy[part] = TableFy[part];
    if (!IsUserMaterial || UsedFu[part] == 0.0)
        UsedFu[part] = TableFu[part];
}

bool TMetal::IsGradeByStrengths() const
{
    // A user material counts only when its UserName is itself a grade of the table.
    const std::string grade = TableMaterialName(UserName);
    if (!IsUserMaterial || grade.empty())
        return false;
    // A separate metal, looked up at part 0, gives the grade's nominal strengths without touching
    // this one.
    TMetal nominal(MaterialKind);
    nominal.SetMaterialName(0, grade);
    bool any = false;
    for (std::size_t part = 0; part < UsedFy.size(); ++part) {
        // Parts without strengths are skipped, yet at least one part must carry matching ones;
        // 235.004 against 235 differs by 0.004 and still matches, 235.01 does not.
        if (UsedFy[part] == 0.0 && UsedFu[part] == 0.0)
            continue;
        // Equal at the two decimals that the data files write.
        if (std::fabs(UsedFy[part] - nominal.TableFy[0]) >= 0.005 || std::fabs(UsedFu[part] - nominal.TableFu[0]) >= 0.005)
            return false;
        any = true;
    }
    return any;
}

std::string TMetal::GetMaterialName(int part) const
{
    // A user material gives its UserName for every part, even one that is out of range.
    if (IsUserMaterial)
        return UserName;
    return validPart(part) ? PartNames[part] : std::string();
}

bool TMetal::GradeChosen(int part) const
{
    return validPart(part) && !PartNames[part].empty() && PartNames[part] != MaterialNotDefined;
}

std::string TMetal::GetOutputName(const std::string& languageCode) const
{
    std::string name = GetMaterialName(0);
    if (IsUserMaterial) {
        zub::IniFile olf;
        // The suffix comes from the language file of that code in the application directory, with
        // a default text given for the key.
        olf.load(zub::findFileNoCase(AppDir, languageCode + ".olf"));
        name += " (" + LangTextToPlain(olf.readString("Material", "UserDefMaterial",
                                                      "User-defined material")) + ")";
    }
    return name;
}

double TMetal::GetFy(int part) const
{
    if (!validPart(part))
        return 0.0;
    // A user material's used strengths take the place of the table's; otherwise the used ones are
    // ignored.
    return IsUserMaterial ? UsedFy[part] : TableFy[part];
}

double TMetal::GetFu(int part) const
{
    if (!validPart(part))
        return 0.0;
    return IsUserMaterial ? UsedFu[part] : TableFu[part];
}

double TMetal::strengthForThickness(int part, double t, const char* column, bool report) const
{
    double result = -1.0;
    std::string key = materialKey(GetMaterialName(part));
    TLibraryTable& table = DM().Material;
    // Interface files ask for the same few grades and thicknesses at every calculation;
    // a strength found stays valid as long as the table is the one it was read from.
    struct Remembered {
        std::uint64_t generation = 0;
        std::string key;
        double t = 0.0;
        std::string_view column;
        double strength = 0.0;
    };
    static std::mutex guard;
    // Sixteen entries shared by every TMetal, replaced round-robin; the one mutex guards both the
    // search and the store.
    static std::array<Remembered, 16> remembered;
    static std::size_t next = 0;
    {
        const std::lock_guard lock(guard);
        // An entry holds only under the table generation it was read with, so reopening or
        // reindexing the table drops it.
        for (const Remembered& r : remembered)
            if (r.generation == table.Generation() && r.column == std::string_view(column) && r.t == t && r.key == key)
                return r.strength;
    }
    // The material's row by its index (a look-up, not a walk through the table); the
    // first row of that key in the index's order either way.
    const bool indexed = table.SetIndexName("Seek1");
    // With the Seek1 index the first matching row is found by binary search; without it the table
    // is walked in its current order.
    const bool found = indexed && table.FindKey(key);
    if (!indexed)
        for (table.First(); !table.Eof() && table.FieldText("Seek1") != key; table.Next()) {
        }
    if (found || (!indexed && !table.Eof())) {
        // Starts as "fy_0" or "fu_0"; the last character is then replaced by the limit's number.
        std::string strength = std::string(column) + '0';
        static constexpr const char* kLimits[] = {"T_1", "T_2", "T_3", "T_4", "T_5", "T_6", "T_7", "T_8", "T_9"};
        // The first limit that t falls below, plus 0.01, picks the strength column of the same
        // number: T_1 = 16 and T_2 = 40 with t = 20 give fy_2, while t = 16.005 still gives fy_1.
        for (int k = 1; k <= 9; ++k) {
            // The limits are nominal thicknesses; 0.01 mm absorbs rounding of the input.
            if (t < table.FieldFloat(kLimits[k - 1]) + 0.01) {
                strength.back() = static_cast<char>('0' + k);
                result = table.FieldFloat(strength);
                break;
            }
        }
    }
    // Written as !(>= 0) so that a NaN counts as no strength; a grade not found or a t above every
    // limit leaves -1.
    if (!(result >= 0.0)) {
        // Failures are not remembered, so each is looked up, and reported, again.
        if (!report)
            return -1.0;
        ShowFixedMessage("Internal in MATERIAL.DBF (238) - No strength specified for t=" +
                             FloatToDotStr(t) + "mm.",
                         TMsgDlgType::mtError);
        return -1.0;
    }
    const std::lock_guard lock(guard);
    // Callers pass string literals for column, so the remembered string_view stays valid.
    remembered[next] = {table.Generation(), std::move(key), t, column, result};
    next = (next + 1) % remembered.size();
    return result;
}

double TMetal::GetFyForThickness(int part, double t) const
{
    // A negative thickness asks for the strength that does not depend on thickness.
    if (t < 0)
        return GetFy(part);
    return strengthForThickness(part, t, "fy_");
}

double TMetal::GetFuForThickness(int part, double t) const
{
    if (t < 0)
        return GetFu(part);
    return strengthForThickness(part, t, "fu_");
}

bool TMetal::HasStrengthForThickness(int part, double t) const
{
    if (!validPart(part))
        return false;
    // A user material needs its own two strengths; the table is not consulted.
    if (IsUserMaterial)
        return GetFy(part) > 0.0 && GetFu(part) > 0.0;
    return strengthForThickness(part, t, "fy_", false) >= 0.0 &&
           strengthForThickness(part, t, "fu_", false) >= 0.0;
}

std::string TMetal::MaterialText(int highestPart) const
{
    // With highestPart 0 the text reads "0", "0", UserName, the part's grade, fy and fu, each
    // followed by a TAB.
    std::string text = IsUserMaterial ? "1" : "0";
    text += '\t';
    text += IsUserStrength ? "1" : "0";
    text += '\t' + UserName;
    for (int i = 0; i <= highestPart && validPart(i); ++i)
        text += '\t' + PartNames[i] + '\t' + FloatToDotStr(UsedFy[i]) + '\t' + FloatToDotStr(UsedFu[i]);
    // The closing TAB lets SetMaterialText's reader return the last strength; a field without a
    // TAB after it reads as empty.
    text += '\t';
    return text;
}

void TMetal::SetMaterialText(const std::string& text, int highestPart)
{
    size_t pos = 0;
    // The text before the next TAB; empty when no TAB is left.
    auto field = [&]() -> std::string {
        const auto tab = text.find('\t', pos);
        if (tab == std::string::npos) {
            pos = text.size();
            return {};
        }
        std::string f = text.substr(pos, tab - pos);
        pos = tab + 1;
        return f;
    };
    // IsUserMaterial is read before the parts, so it decides in SetMaterialName whether the
    // table's strengths replace the used ones.
    IsUserMaterial = StrToIntSafe(field()) != 0;
    IsUserStrength = StrToIntSafe(field()) != 0;
    UserName = field();
    for (int i = 0; i <= highestPart && validPart(i); ++i) {
        // SetMaterialName sets the used strengths first; the stored values read next overwrite
        // them.
        SetMaterialName(i, field());
        UsedFy[i] = StrToFloatSafe(field());
        UsedFu[i] = StrToFloatSafe(field());
    }
}

void TMetal::LoadFromTable(TTable& table, const std::string& suffix, int highestPart)
{
    // Reads the column that SaveToTable writes.
    SetMaterialText(table.FieldByName("Mat_" + suffix).AsString(), highestPart);
}

void TMetal::SaveToTable(TTable& table, const std::string& suffix, int highestPart) const
{
    // Stored whole: a long name (three parts, user names) must come back as it was.
    table.FieldByName("Mat_" + suffix).SetAsString(MaterialText(highestPart));
}

// Notifications from other components do not affect a material.
void TMetal::Notify(const std::string&, TJointComponent*, TNtcContainer*) {}

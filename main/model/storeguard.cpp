#include "storeguard.h"

#include "boltdata.h"
#include "cleat.h"
#include "jointdata.h"
#include "jointtable.h"
#include "mylib.h"
#include "plate.h"
#include "pitchlabels.h"

#include "common/ini.h"
#include "common/numtext.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

/// A word of the [JointStore] section, or nothing where the language file has none.
std::optional<std::string> storeWord(const std::string& key)
{
    const zub::IniFile* file = ProgramLanguageFile();
    if (!file)
        return std::nullopt;
    if (auto text = file->value("JointStore", key))
        return LangTextToPlain(*text);
    return std::nullopt;
}

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The unit of a real column's value as the form gives it: moments in kNm, forces in
/// kN, the inclination in degrees, every other length in mm; none for a code, a count
/// or a factor.
std::string unitOf(const TFieldDef& def)
{
    if (def.DataType != TFieldType::Float)
        return {};
    const std::string key = lower(def.Name);
    // The forces of each moment sign: "mb1", "vc2neg".
    std::string_view force = key;
    if (force.ends_with("neg"))
        force.remove_suffix(3);
    if (force.size() == 3 && std::string_view("mvn").find(force[0]) != std::string_view::npos &&
        (force[1] == 'c' || force[1] == 'b') && (force[2] == '1' || force[2] == '2'))
        return force[0] == 'm' ? "kNm" : "kN";
    if (key == "f_tie")
        return "kN";
    if (key.starts_with("al_deg_"))
        return "\xB0";  // the degree sign of the program's code page
    for (const char* unitless : {"cod_", "n_wash_", "alpha_bs", "beta_bs"})
        if (key.starts_with(unitless))
            return {};
    return "mm";
}

std::string withUnit(std::string value, const std::string& unit)
{
    if (unit.empty())
        return value;
    return value + (unit == "\xB0" ? "" : " ") + unit;
}

/// A value as the user reads it: a yes or no for a switch, "none" for no value, a
/// number with its unit.
std::string shown(const TTable::TBuffer& record, int index, const TFieldDef& def)
{
    const std::optional<std::string> text = record.Text(index);
    if (!text || text->empty())
        return LangText("JointStore", "NoValue");
    if (def.DataType == TFieldType::Boolean) {
        const bool on = *text != "0" && lower(*text) != "false" && lower(*text) != "falsch";
        return LangText("JointStore", on ? "Yes" : "No");
    }
    if (def.DataType == TFieldType::Float)
        return withUnit(WithScreenSeparator(*text), unitOf(def));
    return *text;
}

/// A column of a bolt group's grid: its spacing list (`p1_ep`: edge distance, pitches,
/// edge distance) or its count (`n1_ep`), with the grid the form shows that direction
/// in and the words of the part and leg that the page's entries stand under.
struct TGridColumn {
    bool list = false;
    int grid = gridNone;
    std::string count;   //!< the count column of the direction ("n1_ep")
    std::string prefix;  //!< "End plate: ", "Web cleats: Leg on the beam: "
};

std::optional<TGridColumn> gridColumn(const std::string& column)
{
    // "p1_ep", "n2c_cl2": list or count, direction, the leg of a cleat, the part.
    const std::string key = lower(column);
    const auto cut = key.find('_');
    if (cut != 2 && cut != 3)
        return std::nullopt;
    const std::string head = key.substr(0, cut), part = key.substr(cut + 1);
    const std::string leg = head.substr(2);
    const bool cleats = part == "cl1" || part == "cl2";
    if ((head[0] != 'p' && head[0] != 'n') || (head[1] != '1' && head[1] != '2') ||
        (cleats ? leg != "c" && leg != "b" : !leg.empty() || (part != "ep" && part != "fp")))
        return std::nullopt;
    const auto partWords = storeWord("Part_" + part);
    if (!partWords)
        return std::nullopt;
    TGridColumn g;
    g.list = head[0] == 'p';
    // The grid a direction is shown in is the group's own, as every joint sets it.
    const TJointData joint;
    const TCleat* cleat = part == "cl1" ? joint.cl1.get() : part == "cl2" ? joint.cl2.get() : nullptr;
    const TBoltData& group = cleat ? *(leg == "b" ? cleat->BeamBolts : cleat->ColumnBolts)
                                   : *(part == "ep" ? joint.ep : joint.fp)->Bolts;
    const int direction = head[1] == '1' ? 1 : 2;
    g.grid = group.DirectionShown(gridVertical) == direction ? gridVertical : gridHorizontal;
    g.count = "n" + head.substr(1) + "_" + part;
    g.prefix = *partWords + ": ";
    if (cleats)
        g.prefix += LangText("Cleat", leg == "c" ? "Leg1" : "Leg2") + ": ";
    return g;
}

int columnIndex(const std::vector<TFieldDef>& defs, const std::string& name)
{
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (zub::equalsNoCase(defs[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

/// The bolts a record's grid lists (its count, kept to what a list holds).
int countOf(const TTable::TBuffer& record, int index)
{
    const std::optional<std::string> text = index < 0 ? std::nullopt : record.Text(index);
    return std::clamp(text ? StrToIntSafe(*text) : 0, 0, TBoltData::MaxBolts);
}

using TEntries = decltype(TBoltData::p1);

TEntries entriesOf(const TTable::TBuffer& record, int index)
{
    TEntries values{};
    if (const std::optional<std::string> text = record.Text(index))
        StrToFloatArray(*text, values.data(), values.size());
    return values;
}

std::string entryShown(double value)
{
    return withUnit(WithScreenSeparator(FloatToDotStr(value)), "mm");
}

}  // namespace

std::string JointColumnWords(const std::string& column)
{
    const std::string key = lower(column);
    if (auto whole = storeWord("Column_" + key))
        return *whole;
    // A column of a part is its value's stem and the part's name ("t_ep": thickness of
    // the end plate); the forces end in their moment sign ("mb1neg").
    for (const char* sign : {"neg"}) {
        const std::string s = sign;
        if (key.size() > s.size() && key.ends_with(s))
            if (auto force = storeWord("Column_" + key.substr(0, key.size() - s.size())))
                if (auto part = storeWord("Part_" + s))
                    return *part + ": " + *force;
    }
    const auto cut = key.rfind('_');
    if (cut != std::string::npos && cut + 1 < key.size())
        if (auto part = storeWord("Part_" + key.substr(cut + 1))) {
            if (auto stem = storeWord("Stem_" + key.substr(0, cut)))
                return *part + ": " + *stem;
            return *part + ": " + column;
        }
    return column;
}

bool TStoreConflict::operator==(const TStoreConflict& other) const
{
    if (deleted != other.deleted || changed.size() != other.changed.size())
        return false;
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (changed[i].column != other.changed[i].column || changed[i].now != other.changed[i].now)
            return false;
    return true;
}

void TRecordAsRead::Take(TTable& table)
{
    id_ = table.Active() ? table.RecordId() : 0;
    read_ = table.Active() ? table.StoredRecord() : std::nullopt;
}

TStoreConflict TRecordAsRead::Changes(TTable& table, const TTable::TBuffer& mine) const
{
    TStoreConflict conflict;
    if (!read_)
        return conflict;
    const std::optional<TTable::TBuffer> now = table.StoredRecord(id_);
    if (!now) {
        conflict.deleted = true;
        return conflict;
    }
    const std::vector<TFieldDef>& defs = table.FieldDefs();
    std::vector<int> different = read_->FieldsReadDifferently(*now);
    // A store writes each value in the joint's own form: a column left empty by the
    // program that made the row, written now as the value the joint took for it (a
    // material without a grade, the default electrode), or a list written without the
    // bytes past its count, is no change. Only what the joint reads differently is one.
    if (!different.empty()) {
        try {
            const std::vector<int> asJoint =
                JointImageOfRecord(table, *read_).FieldsReadDifferently(JointImageOfRecord(table, *now));
            std::erase_if(different, [&](int i) { return std::find(asJoint.begin(), asJoint.end(), i) == asJoint.end(); });
        } catch (const std::exception&) {
            // A record the joint cannot read is said column by column as it stands.
        }
    }
    for (const int i : different) {
        if (i >= static_cast<int>(defs.size()))
            continue;
        const TFieldDef& def = defs[i];
        const std::optional<TGridColumn> grid = gridColumn(def.Name);
        if (grid && grid->list) {
            // A spacing list is said entry by entry, as the page's grid names them, and
            // only the entries that changed: not the zeros after the last bolt.
            const int count = columnIndex(defs, grid->count);
            const int n = countOf(*now, count);
            const int last = std::max({countOf(*read_, count), n, 1});
            const TEntries read = entriesOf(*read_, i), stored = entriesOf(*now, i), own = entriesOf(mine, i);
            for (int k = 0; k <= last && k < static_cast<int>(read.size()); ++k)
                if (read[k] != stored[k])
                    conflict.changed.push_back({def.Name, grid->prefix + GridEntryName(grid->grid, k, std::max(n, 1)),
                                                entryShown(read[k]), entryShown(stored[k]), entryShown(own[k])});
            continue;
        }
        const std::string words =
            grid ? grid->prefix + GridCountLabel(grid->grid) : JointColumnWords(def.Name);
        conflict.changed.push_back({def.Name, words, shown(*read_, i, def), shown(*now, i, def), shown(mine, i, def)});
    }
    return conflict;
}

std::string TRecordAsRead::Refusal(TTable& table, const std::string& jointName) const
{
    if (!read_)
        return {};
    const TStoreConflict conflict = Changes(table, *read_);
    if (conflict.deleted || !table.MoveToRecord(id_))
        return LangFormat("JointStore", "DeletedNotDone", {jointName});
    if (conflict.changed.empty())
        return {};
    std::string list;
    for (const TColumnChange& c : conflict.changed)
        list += "\r\n" + LangFormat("JointStore", "ChangeSeen", {c.words, c.read, c.now});
    return LangFormat("JointStore", "ChangedNotDone", {jointName, list});
}

bool AskStoreOverChanges(const std::string& jointName, const TStoreConflict& conflict)
{
    std::string text;
    std::size_t scrolledBegin = std::string::npos, scrolledEnd = std::string::npos;
    if (conflict.deleted) {
        text = LangFormat("JointStore", "Deleted", {jointName});
    } else {
        std::string list;
        for (const TColumnChange& c : conflict.changed)
            list += "\r\n" + LangFormat("JointStore", "Change", {c.words, c.read, c.now, c.mine});
        // The list, of any length, is marked for the box to show in a part that scrolls.
        const std::string mark = "\x1E";
        text = LangFormat("JointStore", "Changed", {jointName, mark});
        if (const std::size_t at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), list);
            scrolledBegin = at, scrolledEnd = at + list.size();
        } else {
            text = LangFormat("JointStore", "Changed", {jointName, list});
        }
    }
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), LangText("JointStore", "Caption"), text,
                                               TMsgDlgType::mtWarning, Buttons({mbYes, mbNo}));
    for (TMessageDialog::Button& b : d.buttons)
        b.caption = LangCaption("JointStore", b.button == mbNo ? "KeepEditing"
                                              : conflict.deleted ? "StoreAnew"
                                                                 : "StoreOver");
    d.defaultResult = d.cancelResult = mrNo;
    d.scrolledBegin = scrolledBegin, d.scrolledEnd = scrolledEnd;
    return MessageDialog(d) == mrYes;
}

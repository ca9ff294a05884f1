#include "storeguard.h"

#include "mylib.h"

#include "common/ini.h"
#include "common/numtext.h"

#include <cctype>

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

/// A value as the user reads it: a yes or no for a switch, "none" for no value.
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
        return WithScreenSeparator(*text);
    return *text;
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
    for (const int i : read_->DifferentFields(*now)) {
        if (i >= static_cast<int>(defs.size()))
            continue;
        const TFieldDef& def = defs[i];
        conflict.changed.push_back({def.Name, JointColumnWords(def.Name), shown(*read_, i, def),
                                    shown(*now, i, def), shown(mine, i, def)});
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
    if (conflict.deleted) {
        text = LangFormat("JointStore", "Deleted", {jointName});
    } else {
        std::string list;
        for (const TColumnChange& c : conflict.changed)
            list += "\r\n" + LangFormat("JointStore", "Change", {c.words, c.read, c.now, c.mine});
        text = LangFormat("JointStore", "Changed", {jointName, list});
    }
    TMessageDialog d = CreateLangMessageDialog(ProgramLanguageFilePath(), LangText("JointStore", "Caption"), text,
                                               TMsgDlgType::mtWarning, Buttons({mbYes, mbNo}));
    for (TMessageDialog::Button& b : d.buttons)
        b.caption = LangCaption("JointStore", b.button == mbNo ? "KeepEditing"
                                              : conflict.deleted ? "StoreAnew"
                                                                 : "StoreOver");
    d.defaultResult = d.cancelResult = mrNo;
    return MessageDialog(d) == mrYes;
}

#include "materiallist.h"

#include "model/libtable.h"
#include "model/material.h"
#include "ui/qonchoices.h"
#include "model/wintext.h"

#include "common/simpledetailing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

/// Marks the entry that names the component's own user-defined material.
constexpr int kUserMaterialRole = Qt::UserRole + 1;

bool startsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

bool steelAllowed(const std::string& name, int designCode, bool dravok, bool grade460)
{
    switch (designCode) {
        case 1:
            return startsWith(name, "S ") && (dravok || !contains(name, "DR")) &&
                   (grade460 || !contains(name, "460"));
        case 2: return startsWith(name, "S");
        // BS 5950-1 gives its joints the design strengths of S 275 and S 355 only.
        case 3: return name == "S 275" || name == "S 355";
        default: return false;
    }
}

}  // namespace

int GradeListCode(int designCode, int framing)
{
    return designCode == 3 && framing == 2 ? 1 : designCode;
}

std::vector<std::string> MaterialListNames(TLibraryTable& table, int designCode, bool dravok,
                                           bool grade460, bool boltGrades)
{
    std::vector<std::string> names;
    if (!table.Active())
        return names;
    if (boltGrades) {
        // BS 5950-1 calculates its simple joints with the grades it gives strengths for.
        if (table.SetIndexName("Seek2"))
            for (table.First(); !table.Eof(); table.Next()) {
                const std::string name = table.FieldText("Name");
                if (contains(name, ".") && (designCode != 3 || zub::simpledetailing::FindBSBoltGrade(name)))
                    names.push_back(name);
            }
        return names;
    }
    if (table.SetIndexName("Seek1")) {
        for (table.FindNearest("S"); !table.Eof() && startsWith(table.FieldText("Seek1"), "S");
             table.Next()) {
            const std::string name = table.FieldText("Name");
            if (steelAllowed(name, designCode, dravok, grade460))
                names.push_back(name);
        }
    }
    return names;
}

int MaterialListSelection(const std::vector<std::string>& entries, const TMetal& material,
                          const std::optional<std::string>& entryText)
{
    if (material.IsUserMaterial && !(entryText && *entryText == " "))
        return static_cast<int>(entries.size()) - 1;
    const std::string name = material.GetMaterialName(0);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == name)
            return static_cast<int>(i);
    return -1;
}

void FillMaterialCombo(QComboBox* list, TLibraryTable& materialTable, int designCode,
                       bool dravok, bool grade460, bool boltGrades, QAbstractButton* button,
                       TMetal& material, const std::optional<std::string>& entryText)
{
    std::vector<std::string> entries =
        MaterialListNames(materialTable, designCode, dravok, grade460, boltGrades);
    // A user-defined material selects the last entry: without an entry text of the
    // caller's that entry is the material's own name, so that the list never shows a
    // grade the component does not hold.
    const bool userEntry = material.IsUserMaterial && !entryText;
    if (entryText)
        entries.push_back(*entryText);
    else if (userEntry)
        entries.push_back(material.UserName);
    const int selected = MaterialListSelection(entries, material, entryText);
    {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& entry : entries)
            list->addItem(FromWin1252(entry));
        if (userEntry)
            list->setItemData(list->count() - 1, true, kUserMaterialRole);
        // A data-entry list reports only a choice that differs from the entry it last
        // showed: it is told what it shows now, or picking the grade that the joint
        // shown before had would go unreported.
        if (auto* entryList = dynamic_cast<TComboBoxQon*>(list))
            entryList->SetListIndex(selected);
        else
            list->setCurrentIndex(selected);
    }
    // A grade the list does not offer goes, so that the check asks for one; but where
    // the list offers no steel grade at all (a project whose design code cannot be read),
    // the joint keeps the grade it has.
    const bool offersSteel = boltGrades || (designCode >= 1 && designCode <= 3);
    if (selected < 0 && offersSteel)
        material.SetMaterialName(0, std::string());
    if (button)
        button->setEnabled(material.IsUserMaterial);
}

bool MaterialComboChanged(QComboBox* list, TMetal& material, QAbstractButton* button)
{
    // The entry of the component's own user-defined material keeps it as it is.
    if (material.IsUserMaterial && list->currentData(kUserMaterialRole).toBool())
        return false;
    material.IsUserMaterial = false;
    const std::string name = ToWin1252(list->currentText());
    for (int part = 0; part < 3; ++part)
        material.SetMaterialName(part, name);
    if (button)
        button->setEnabled(false);
    return true;
}

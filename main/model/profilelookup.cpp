/*
 * Looks a section up in the open profile library and copies its row's measures and flags into a
 * TProfileRow.
 */
#include "profilelookup.h"

#include "datmodul.h"

bool FindProfileRow(const std::string& key, TProfileRow& row)
{
    TLibraryTable& profile = DM().Profile;
    if (!profile.Active())
        return false;
    // Seek2 is tried only when Seek1 cannot be set or lacks the key; the library is left on the
    // index last tried.
    const bool found = (profile.SetIndexName("Seek1") && profile.FindKey(key)) ||
                       (profile.SetIndexName("Seek2") && profile.FindKey(key));
    if (!found)
        return false;
    // The row is filled only on success; on false it keeps what it held.
    row.Name = profile.FieldText("Name");
    row.Type = profile.FieldText("Type");
    row.Size = profile.FieldText("Size");
    row.h = profile.FieldFloat("h");
    row.b = profile.FieldFloat("b");
    row.tf = profile.FieldFloat("tf");
    row.tw = profile.FieldFloat("tw");
    row.r1 = profile.FieldFloat("r1");
    row.r2 = profile.FieldFloat("r2");
    row.IsGrade460 = profile.FieldBool("IsGrade460");
    row.IsDravok = profile.FieldBool("IsDravok");
    return true;
}

/*
 * Holds the three library tables (profiles, materials, bolts), each with the index names it is
 * opened with. It opens them from one directory and closes them again. `DM()` gives the single
 * shared instance.
 */
#include "datmodul.h"

#include "mylib.h"

#include "common/files.h"

TDM::TDM()
    : Profile({"IndexList", "Type", "Seek1", "Seek2"}),
      Material({"Seek1", "Seek2"}),
      // IndexList orders the bolt sizes in the bolt-group editor's list.
      Bolts({"Seek1", "IndexList"})
{
}

bool TDM::OpenLibraryTables(const std::string& dir,
                            const std::function<void(const std::string&)>& opening)
{
    // A table that fails to open does not stop the others from opening; each failure shows its own
    // message, and the result is false if any table failed.
    bool all = true;
    const std::pair<TLibraryTable*, const char*> tables[] = {
        {&Profile, "Profile.dbf"}, {&Material, "Material.dbf"}, {&Bolts, "Bolts.dbf"}};
    for (const auto& [table, name] : tables) {
        // Called with the file name before each attempt, so a caller can show progress.
        if (opening)
            opening(name);
        if (table->Open(zub::joinPath(dir, name)))
            continue;
        all = false;
        ShowPlainMessage(std::string("Error in Database ") + name + "\r\n" +
                         "The table cannot be opened." + "\r\n" +
                         "Please contact your local Zub-distributor");
    }
    return all;
}

void TDM::CloseLibraryTables()
{
    Profile.Close();
    Material.Close();
    Bolts.Close();
}

TDM& DM()
{
    // Built on the first call and shared by every later one.
    static TDM dm;
    return dm;
}

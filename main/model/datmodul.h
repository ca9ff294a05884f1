// The data module: the open tables of the program. The library tables come from the
// program directory; the joint table and the two work tables are pointed at their files
// by the project code.
#pragma once

#include "libtable.h"
#include "table.h"

#include <functional>
#include <string>

class TDM {
public:
    TDM();

    TLibraryTable Profile;   //!< sections; indexes IndexList, Type, Seek1, Seek2
    TLibraryTable Material;  //!< steel and bolt grades; indexes Seek1, Seek2
    TLibraryTable Bolts;     //!< bolt sizes; indexes Seek1, IndexList
    TTable Joint;            //!< joint table of the current project
    TTable NewJoint;         //!< work table for creating and converting joint tables
    TTable TmpJoints;        //!< work table for converting old tables

    /// Opens "Profile.dbf", "Material.dbf" and "Bolts.dbf" of `dir`, each in turn. A
    /// table that cannot be opened is reported through the message sink and stays
    /// closed: its look-ups then find nothing. True when all three opened. `opening`,
    /// when given, hears each file name before its table opens (the start's progress).
    bool OpenLibraryTables(const std::string& dir,
                           const std::function<void(const std::string&)>& opening = {});
    void CloseLibraryTables();
};

/// The program's one data module.
TDM& DM();

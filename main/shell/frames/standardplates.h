// The catalogue of standard plates ("DSTV.dbf" in the program directory): its records
// for one connection and beam, and the copy of one record into a scratch joint table,
// from which a plate loads its columns as from a joint.
#pragma once

#include "model/libtable.h"

#include <string>
#include <vector>

class TTable;

struct TStandardPlateEntry {
    int record = 0;          //!< position in the catalogue (file order, from 0)
    std::string id;          //!< JOINT_ID
    std::string name;        //!< JOINT_NAM
};

class TStandardPlates {
public:
    /// Opens the catalogue; false when it is missing or unreadable.
    bool Open(const std::string& path);
    bool Active() const { return table_.Active(); }

    /// The records of the connection whose beam series and size are exactly these.
    std::vector<TStandardPlateEntry> Matching(int connection, const std::string& series,
                                              const std::string& size);
    /// Writes record `record` into a new record of `destination` (a joint table open
    /// in browse mode), column by column where the catalogue has the column.
    bool CopyRecord(int record, TTable& destination);

private:
    bool moveTo(int record);

    TLibraryTable table_;
};

/// Plate columns of a connection: "ep" with bolts "bo5" for end and header plates
/// (2, 3, 11), "fp" with "bo6" for fin plates (13); false for any other connection.
bool StandardPlateSuffixes(int connection, std::string& plateSuffix, std::string& boltSuffix);

/*
 * Lists a standard-plate catalogue's records for one connection and beam by a sequential scan in
 * file order, and copies one of them into a joint table. Matching records each hit's position;
 * CopyRecord walks to that position again through moveTo.
 */
#include "standardplates.h"

#include "model/jointtable.h"
#include "model/table.h"

#include <cmath>

bool TStandardPlates::Open(const std::string& path)
{
    return table_.Open(path);
}

std::vector<TStandardPlateEntry> TStandardPlates::Matching(int connection,
                                                           const std::string& series,
                                                           const std::string& size)
{
    std::vector<TStandardPlateEntry> entries;
    if (!table_.Active())
        return entries;
    // File order, not an index, so the positions Matching counts are the ones moveTo steps to.
    table_.SetIndexName("");
    int record = 0;
    for (table_.First(); !table_.Eof(); table_.Next(), ++record) {
        // The connection code is stored as a float and is rounded before comparing.
        if (std::lround(table_.FieldFloat("Cod_Conn")) == connection &&
            table_.FieldText("Type_b") == series && table_.FieldText("Size_b") == size)
            entries.push_back({record, table_.FieldText("JOINT_ID"), table_.FieldText("JOINT_NAM")});
    }
    return entries;
}

bool TStandardPlates::moveTo(int record)
{
    table_.SetIndexName("");
    table_.First();
    for (int k = 0; k < record && !table_.Eof(); ++k)
        table_.Next();
    // False when `record` lies past the last record.
    return !table_.Eof();
}

bool TStandardPlates::CopyRecord(int record, TTable& destination)
{
    if (!table_.Active() || !moveTo(record))
        return false;
    destination.Append();
    for (const TFieldDef& def : JointTableFields()) {
        // Only columns both in the joint table's fields and in the catalogue are copied; integer
        // columns are rounded from the float reading.
        if (!table_.HasField(def.Name))
            continue;
        TField& field = destination.FieldByName(def.Name);
        switch (def.DataType) {
            case TFieldType::String: field.SetAsString(table_.FieldText(def.Name)); break;
            case TFieldType::Boolean: field.SetAsBoolean(table_.FieldBool(def.Name)); break;
            case TFieldType::Float: field.SetAsFloat(table_.FieldFloat(def.Name)); break;
            default: field.SetAsInteger(std::lround(table_.FieldFloat(def.Name))); break;
        }
    }
    destination.Post();
    return true;
}

bool StandardPlateSuffixes(int connection, std::string& plateSuffix, std::string& boltSuffix)
{
    if (connection == 2 || connection == 3 || connection == 11) {
        plateSuffix = "ep", boltSuffix = "bo5";
        return true;
    }
    if (connection == 13) {
        plateSuffix = "fp", boltSuffix = "bo6";
        return true;
    }
    return false;
}

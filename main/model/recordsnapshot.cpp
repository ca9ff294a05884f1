/*
 * Copies each field of a table's current record into values_ by name, type and null state, and
 * writes them back by field name; Restore does nothing until Take has found a record.
 */
#include "recordsnapshot.h"

void TRecordSnapshot::Take(TTable& table)
{
    Forget();
    // An inactive table, or record number 0 outside edit mode, counts as no record, and the
    // snapshot stays forgotten.
    if (!table.Active() || (table.RecNo() == 0 && table.State() != TTableState::Edit))
        return;
    for (int i = 0; i < table.FieldCount(); ++i) {
        const TField& field = table.Fields(i);
        Value v;
        v.name = field.FieldName();
        v.type = field.DataType();
        v.null = field.IsNull();
        if (!v.null) {
            switch (v.type) {
                case TFieldType::String: v.text = field.AsString(); break;
                case TFieldType::Word:
                case TFieldType::SmallInt: v.integer = field.AsInteger(); break;
                case TFieldType::Boolean: v.boolean = field.AsBoolean(); break;
                case TFieldType::Float:
                    // Another program may have left a text in a number column: kept as
                    // its text, which the column then takes back as it stood.
                    try {
                        v.real = field.AsFloat();
                    } catch (const EDatabaseError&) {
                        // The type becomes String so that Restore writes the text back with
                        // SetAsString.
                        v.type = TFieldType::String;
                        v.text = field.AsString();
                    }
                    break;
            }
        }
        values_.push_back(std::move(v));
    }
    taken_ = true;
}

void TRecordSnapshot::Restore(TTable& table) const
{
    if (!taken_)
        return;
    // Only a browsing table is switched to edit; a table already editing or inserting is written
    // into as it stands.
    if (table.State() == TTableState::Browse)
        table.Edit();
    for (const Value& v : values_) {
        TField* field = table.FindField(v.name);
        // A field that has left the table since Take is skipped.
        if (!field)
            continue;
        if (v.null) {
            field->Clear();
            continue;
        }
        switch (v.type) {
            case TFieldType::String: field->SetAsString(v.text); break;
            case TFieldType::Word:
            case TFieldType::SmallInt: field->SetAsInteger(v.integer); break;
            case TFieldType::Boolean: field->SetAsBoolean(v.boolean); break;
            case TFieldType::Float: field->SetAsFloat(v.real); break;
        }
    }
    table.Post();
}

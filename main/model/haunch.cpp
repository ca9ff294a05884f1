/*
 * Holds the haunch's dimensions and material, which are read from and written to a joint-table
 * record through columns named with a suffix. The setters redraw only on a real change, and only
 * the presence flag also fires a change notice.
 */
#include "haunch.h"

#include "material.h"
#include "table.h"

THaunch::THaunch() : Material(std::make_unique<TMetal>(0)) {}

THaunch::~THaunch() = default;

void THaunch::SetPresent(bool value)
{
    // Returns early where StoreChanged reports the value unchanged, so a repeated value neither
    // redraws nor fires.
    if (!StoreChanged(Present, value))
        return;
    UpdateCaption();
    FireChange();
}

void THaunch::SetL(double value)
{
    if (!StoreChanged(l, value))
        return;
    // A new length or depth only redraws. Unlike the presence flag, it fires no change.
    UpdateCaption();
}

void THaunch::SetH(double value)
{
    if (!StoreChanged(h, value))
        return;
    UpdateCaption();
}

void THaunch::UpdateCaption()
{
    // The caption is kept empty, so only the redraw has an effect.
    Caption.clear();
    FireRedraw();
}

void THaunch::LoadFromTable(TTable& table, const std::string& x)
{
    // Each column name is a prefix plus the suffix x: with x "hb" this reads l_hb, h_hb and so on.
    // SaveToTable writes the same columns.
    Present = table.FieldByName("flag_" + x).AsBoolean();
    l = table.FieldByName("l_" + x).AsFloat();
    h = table.FieldByName("h_" + x).AsFloat();
    b = table.FieldByName("b_" + x).AsFloat();
    tw = table.FieldByName("tw_" + x).AsFloat();
    tf = table.FieldByName("tf_" + x).AsFloat();
    Material->LoadFromTable(table, x, 0);
    UpdateCaption();
    // Change and refresh fire only after every field and the material are read, so listeners see
    // the whole record.
    FireChange();
    FireRefresh();
}

void THaunch::SaveToTable(TTable& table, const std::string& x) const
{
    table.FieldByName("flag_" + x).SetAsBoolean(Present);
    table.FieldByName("l_" + x).SetAsFloat(l);
    table.FieldByName("h_" + x).SetAsFloat(h);
    table.FieldByName("b_" + x).SetAsFloat(b);
    table.FieldByName("tw_" + x).SetAsFloat(tw);
    table.FieldByName("tf_" + x).SetAsFloat(tf);
    Material->SaveToTable(table, x, 0);
}

void THaunch::Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data)
{
    PassRequest(request, sender, data);
}

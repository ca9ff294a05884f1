/*
 * Keeps a pair of angle cleats: `TLProf` holds the chosen angle size and the dimensions read for
 * it from the profile library, and `TCleat` owns that angle, its material and one bolt group per
 * leg. A change of the angle's size or length reaches the cleat through `OnChange`, and
 * `ProfileChanged` then updates the caption, copies the legs and hands both bolt groups their
 * extents across and along the cleat. Loading sets the fields directly and calls `ProfileChanged`
 * before the bolt groups read their spacing lists.
 */
#include "cleat.h"

#include "boltdata.h"
#include "material.h"
#include "mylib.h"
#include "profilelookup.h"
#include "table.h"

#include "common/numtext.h"

// ---------------------------------------------------------------------------- TLProf

TLProf::TLProf() : Material(std::make_unique<TMetal>(0)) {}

TLProf::~TLProf() = default;

void TLProf::SetSize(const std::string& value)
{
    // An unchanged size neither reads the library again nor notifies the cleat.
    if (!StoreChanged(size, value))
        return;
    LookupLProfile();
    if (OnChange)
        OnChange(this);
}

void TLProf::SetL(double value)
{
    if (!StoreChanged(L, value))
        return;
    if (OnChange)
        OnChange(this);
}

void TLProf::LookupLProfile()
{
    SizeNotFound = false;
    // An empty size is not an error: the dimensions are cleared and `SizeNotFound` stays false.
    if (size.empty()) {
        h = b = tf = r1 = r2 = 0.0;  // no size, no dimensions of an earlier one
        return;
    }
    // The library key is the size with an "L" put in front, blanks removed and upper-cased, so a
    // size typed as "80 x 8" and one typed as "80x8" find the same row.
    const std::string key = zub::toUpperAscii(RemoveBlanks("L" + size));
    TProfileRow row;
    if (!FindProfileRow(key, row)) {
        // The dimensions of an earlier size must not stand for this one.
        SizeNotFound = true;
        h = b = tf = r1 = r2 = 0.0;
        ShowPlainMessage("Error in Database Profile.dbf (seek1)\r\nSize " + RemoveBlanks(size) +
                         " (L-profile) not found\r\nPlease contact your local Zub-distributor");
        return;
    }
    h = row.h;
    b = row.b;
    tf = row.tf;
    r1 = row.r1;
    r2 = row.r2;
}

// ---------------------------------------------------------------------------- TCleat

TCleat::TCleat(int cleatKind)
    : Kind(cleatKind),
      Angle(std::make_unique<TLProf>()),
      BeamBolts(std::make_unique<TBoltData>(1, true)),
      ColumnBolts(std::make_unique<TBoltData>(1, false))
{
    // Every size or length change of the angle goes through here, so the bolt groups' extents
    // always follow the angle.
    Angle->OnChange = [this](TLProf*) { ProfileChanged(); };
    // The bolt grids may derive the cleat's length from the distances typed along it;
    // across, the leg is the angle's.
    for (TBoltData* g : {BeamBolts.get(), ColumnBolts.get()}) {
        // Extent index 1 is the extent along the cleat: a length the grids derive goes back
        // through `SetLength`, so the angle and both groups hold the same value.
        g->SetOwnerExtent[1] = [this](double v) { SetLength(v); };
        g->OwnerExtentName[1] = [] { return LangText("Cleat", "Length"); };
    }
}

TCleat::~TCleat() = default;

void TCleat::SetPresent(bool value)
{
    if (!StoreChanged(Present, value))
        return;
    UpdateCaption();
}

void TCleat::SetE(double value)
{
    if (!StoreChanged(e, value))
        return;
    FireRedraw();
}

void TCleat::SetEqualPitches(bool value)
{
    if (!StoreChanged(Eqpich, value))
        return;
    FireRefresh();
}

void TCleat::SetLength(double value)
{
    Angle->SetL(value);
    // Given, also when it is the length the bolt grids derived.
    BeamBolts->SetExtent2(Angle->L);
    ColumnBolts->SetExtent2(Angle->L);
}

void TCleat::UpdateCaption()
{
    // For example, size "80x8" with L = 200 gives "L 80x8"; absent cleats, no size or L of 0 give
    // an empty caption.
    Caption = (Present && !Angle->size.empty() && Angle->L > 0.0) ? "L " + Angle->size : "";
    FireRefresh();
    FireRedraw();
}

void TCleat::ProfileChanged()
{
    UpdateCaption();
    // Leg b goes to the column bolts' extent across and leg h to the beam bolts'.
    leg1 = Angle->b;
    leg2 = Angle->h;
    BeamBolts->SetExtent1(leg2);
    BeamBolts->SetExtent2(Angle->L);
    ColumnBolts->SetExtent1(leg1);
    ColumnBolts->SetExtent2(Angle->L);
}

void TCleat::LoadFromTable(TTable& table, const std::string& x,
                           const std::string& beamBoltSuffix, const std::string& columnBoltSuffix)
{
    // The fields are assigned directly rather than through the setters, so each one does not
    // trigger its own notifications; `SetE` still redraws.
    Present = table.FieldByName("flag_" + x).AsBoolean();
    Angle->size = table.FieldByName("size_" + x).AsString();
    Angle->LookupLProfile();
    SetE(table.FieldByName("e_" + x).AsFloat());
    Angle->L = table.FieldByName("L_" + x).AsFloat();
    Eqpich = table.FieldByName("Eqpich_" + x).AsBoolean();
    Angle->Material->LoadFromTable(table, x, 1);
    // The legs give the groups their extents first: the spacing lists then stand as read.
    ProfileChanged();
    ColumnBolts->LoadFromTable(table, x, columnBoltSuffix, "c");
    BeamBolts->LoadFromTable(table, x, beamBoltSuffix, "b");
}

void TCleat::SaveToTable(TTable& table, const std::string& x,
                         const std::string& beamBoltSuffix,
                         const std::string& columnBoltSuffix) const
{
    table.FieldByName("Flag_" + x).SetAsBoolean(Present);
    table.FieldByName("size_" + x).SetAsString(Angle->size);
    table.FieldByName("e_" + x).SetAsFloat(e);
    table.FieldByName("L_" + x).SetAsFloat(Angle->L);
    table.FieldByName("Eqpich_" + x).SetAsBoolean(Eqpich);
    Angle->Material->SaveToTable(table, x, 1);
    ColumnBolts->SaveToTable(table, x, columnBoltSuffix, "c");
    BeamBolts->SaveToTable(table, x, beamBoltSuffix, "b");
}

void TCleat::Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data)
{
    PassRequest(request, sender, data);
}

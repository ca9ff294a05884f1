/*
 * Keeps a plate's dimensions, bolt group and material in step, and stores them in the joint table.
 * The constructor ties the bolt group back to the plate so its grids can set h and b, while SetH
 * and SetB pass each dimension on to the group, crossed for a fin plate. Setters that change a
 * value rebuild the caption or fire a refresh or redraw. Loading holds redraws until all columns
 * are read, then rebuilds the caption.
 */
#include "plate.h"

#include "boltdata.h"
#include "material.h"
#include "mylib.h"
#include "redrawswitch.h"
#include "table.h"

TPlate::TPlate(int plateKind)
    : Kind(plateKind),
      Material(std::make_unique<TMetal>(0)),
      Bolts(std::make_unique<TBoltData>(plateKind == kFinPlate ? 2 : 3, plateKind == kFinPlate))
{
    // The bolt grids may derive the plate's height and width from distances typed
    // before them.
    Bolts->SetOwnerExtent[0] = [this](double v) { Kind == kFinPlate ? SetB(v) : SetH(v); };
    // Index 0 is the group's direction 1, which is the width on a fin plate and the height on an
    // end plate; index 1 is the other.
    Bolts->SetOwnerExtent[1] = [this](double v) { Kind == kFinPlate ? SetH(v) : SetB(v); };
    // The names the group gives those extents in its messages, crossed the same way as the
    // setters.
    Bolts->OwnerExtentName[0] = [this] { return LangText("Plate", Kind == kFinPlate ? "Width" : "Height"); };
    Bolts->OwnerExtentName[1] = [this] { return LangText("Plate", Kind == kFinPlate ? "Height" : "Width"); };
}

TPlate::~TPlate() = default;

void TPlate::Assign(const TJointComponent& source)
{
    const auto* plate = dynamic_cast<const TPlate*>(&source);
    // A source of another component type goes to the base's Assign unchanged.
    if (!plate) {
        TJointComponent::Assign(source);
        return;
    }
    Bolts->Assign(*plate->Bolts);
    Material->SetMaterialName(0, plate->Material->GetMaterialName(0));
    afb_w = plate->afb_w;
    awb_w = plate->awb_w;
    t = plate->t;
    e = plate->e;
    // h and b come last, through their setters, so the already copied bolt group hears the
    // extents; the caption then uses the copied t.
    SetH(plate->h);
    SetB(plate->b);
}

void TPlate::SetPresent(bool value)
{
    if (!StoreChanged(Present, value))
        return;
    UpdateCaption();
}

// The bolt group's direction 1 runs along the plate's height on an end plate and along
// its width on a fin plate. A dimension set is given, also when it is the one the bolt
// grid derived: the group hears of it either way.
void TPlate::SetH(double value)
{
    const bool changed = StoreChanged(h, value);
    if (Kind == kFinPlate)
        Bolts->SetExtent2(h);
    else
        Bolts->SetExtent1(h);
    if (changed)
        UpdateCaption();
}

void TPlate::SetB(double value)
{
    const bool changed = StoreChanged(b, value);
    if (Kind == kFinPlate)
        Bolts->SetExtent1(b);
    else
        Bolts->SetExtent2(b);
    if (changed)
        UpdateCaption();
}

void TPlate::SetT(double value)
{
    if (!StoreChanged(t, value))
        return;
    UpdateCaption();
}

void TPlate::SetE(double value)
{
    if (!StoreChanged(e, value))
        return;
    // e is not part of the caption, so only a redraw fires.
    FireRedraw();
}

void TPlate::SetEqualPitches(bool value)
{
    if (!StoreChanged(Eqpich, value))
        return;
    FireRefresh();
}

void TPlate::UpdateCaption()
{
    // With h 300, b 150 and t 15 on a present plate, the caption is the three values joined by
    // "/"; if the plate is absent or any of them is 0, it is empty.
    Caption = (Present && h > 0.0 && b > 0.0 && t > 0.0)
                  ? FloatToDotStr(h) + "/" + FloatToDotStr(b) + "/" + FloatToDotStr(t)
                  : "";
    FireRefresh();
    FireRedraw();
}

void TPlate::LoadFromTable(TTable& table, const std::string& x,
                           const std::string& boltSuffix)
{
    {
        // Inside a joint's load the switch must stay off until the whole joint is read.
        TRedrawHold hold;
        // Present and t are set directly, so no per-field caption rebuild happens; the caption is
        // rebuilt once, after the hold.
        Present = table.FieldByName("flag_" + x).AsBoolean();
        cod = table.FieldByName("cod_" + x).AsInteger();
        SetH(table.FieldByName("h_" + x).AsFloat());
        SetB(table.FieldByName("b_" + x).AsFloat());
        t = table.FieldByName("t_" + x).AsFloat();
        SetE(table.FieldByName("e_" + x).AsFloat());
        Elect = table.FieldByName("Elect_" + x).AsInteger();
        // An electrode class read below 35 is raised to 35.
        if (Elect < 35)
            Elect = 35;
        Eqpich = table.FieldByName("Eqpich_" + x).AsBoolean();
        Material->LoadFromTable(table, x, 0);
        Bolts->LoadFromTable(table, x, boltSuffix, "");
    }
    // This call sits outside the hold so that its refresh and redraw fire once the whole plate is
    // read.
    UpdateCaption();
}

void TPlate::SaveToTable(TTable& table, const std::string& x,
                         const std::string& boltSuffix) const
{
    // Writes the columns LoadFromTable reads, under the same suffixes; CodConn and the weld
    // throats are not stored here.
    table.FieldByName("flag_" + x).SetAsBoolean(Present);
    table.FieldByName("cod_" + x).SetAsInteger(cod);
    table.FieldByName("h_" + x).SetAsFloat(h);
    table.FieldByName("b_" + x).SetAsFloat(b);
    table.FieldByName("t_" + x).SetAsFloat(t);
    table.FieldByName("e_" + x).SetAsFloat(e);
    table.FieldByName("Eqpich_" + x).SetAsBoolean(Eqpich);
    table.FieldByName("Elect_" + x).SetAsInteger(Elect);
    Material->SaveToTable(table, x, 0);
    Bolts->SaveToTable(table, x, boltSuffix, "");
}

void TPlate::Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data)
{
    PassRequest(request, sender, data);
}

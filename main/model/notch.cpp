/*
 * Keeps the notch's values and tells the joint when they change, stores them in table columns
 * named by a suffix, and derives a recommended notch length from the joint's geometry. Each setter
 * fires its notifications only when StoreChanged reports true.
 */
#include "notch.h"

#include "jointdata.h"
#include "member.h"
#include "plate.h"
#include "table.h"

#include "common/rounding.h"

void TNotch::SetPresent(bool value)
{
    if (!StoreChanged(Present, value))
        return;
    UpdateCaption();
    FireChange();
}

// A type change refreshes and redraws but does not rebuild the caption itself.
void TNotch::SetType(int value)
{
    if (!StoreChanged(typ, value))
        return;
    FireRefresh();
    FireRedraw();
}

void TNotch::SetL(double value)
{
    if (!StoreChanged(l, value))
        return;
    UpdateCaption();
}

void TNotch::SetH(double value)
{
    if (!StoreChanged(h, value))
        return;
    UpdateCaption();
}

void TNotch::SetR(double value)
{
    if (!StoreChanged(r, value))
        return;
    UpdateCaption();
}

void TNotch::UpdateCaption()
{
    // Only a present, typed notch with positive depth and length gets a caption; the radius plays
    // no part.
    Caption = (Present && typ > 0 && h > 0.0 && l > 0.0) ? "Notch" : "";
    FireRedraw();
}

// Columns are named base plus suffix, e.g. "l_" + suffix; fields are assigned directly, so the
// notifications fire once at the end.
void TNotch::LoadFromTable(TTable& table, const std::string& suffix)
{
    Present = table.FieldByName("flag_" + suffix).AsBoolean();
    typ = table.FieldByName("typ_" + suffix).AsInteger();
    l = table.FieldByName("l_" + suffix).AsFloat();
    h = table.FieldByName("h_" + suffix).AsFloat();
    r = table.FieldByName("r_" + suffix).AsFloat();
    ResLTB = table.FieldByName("ResLTB_" + suffix).AsBoolean();
    Lb = table.FieldByName("Lb_" + suffix).AsFloat();
    Lopp = table.FieldByName("Lopp_" + suffix).AsFloat();
    Hopp = table.FieldByName("Hopp_" + suffix).AsFloat();
    UpdateCaption();
    FireChange();
    FireRefresh();
}

void TNotch::SaveToTable(TTable& table, const std::string& suffix) const
{
    table.FieldByName("flag_" + suffix).SetAsBoolean(Present);
    table.FieldByName("typ_" + suffix).SetAsInteger(typ);
    table.FieldByName("l_" + suffix).SetAsFloat(l);
    table.FieldByName("h_" + suffix).SetAsFloat(h);
    table.FieldByName("r_" + suffix).SetAsFloat(r);
    table.FieldByName("ResLTB_" + suffix).SetAsBoolean(ResLTB);
    table.FieldByName("Lb_" + suffix).SetAsFloat(Lb);
    table.FieldByName("Lopp_" + suffix).SetAsFloat(Lopp);
    table.FieldByName("Hopp_" + suffix).SetAsFloat(Hopp);
}

double TNotch::OptimalLength(const TJointData* joint, double clearance) const
{
    if (!joint)
        return l + clearance;
    // The end plate's thickness counts only when one is present; otherwise the beam's gap stands
    // in.
    const double t = joint->ep->Present ? joint->ep->t : joint->b->gap;  // [mm]
    const double B = joint->c->GetB1();                                   // [mm]
    const double tw = joint->c->GetTw();                                  // [mm]
    // Example: l = 100, t = 10, B = 150, tw = 10 gives d = round(100 + 10 − 70) = 40, so the
    // result is 60 + clearance.
    const double d = zub::RoundHalfEven(l + t - (B - tw) / 2.0);
    return l - d + clearance;
}

void TNotch::Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data)
{
    // Requests are only passed on, never handled here.
    PassRequest(request, sender, data);
}

#include "jointdata.h"

#include "boltdata.h"
#include "cleat.h"
#include "datmodul.h"
#include "haunch.h"
#include "material.h"
#include "member.h"
#include "mylib.h"
#include "notch.h"
#include "plate.h"
#include "stiffeners.h"
#include "table.h"
#include "table.h"

#include "common/ini.h"
#include "common/numtext.h"
#include "common/rounding.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

TJointData::TJointData()
    : b(std::make_unique<TMember>()),
      c(std::make_unique<TMember>()),
      ep(std::make_unique<TPlate>(TPlate::kEndPlate)),
      fp(std::make_unique<TPlate>(TPlate::kFinPlate)),
      cl1(std::make_unique<TCleat>(TCleat::kFlangeCleats)),
      cl2(std::make_unique<TCleat>(TCleat::kWebCleats)),
      MatBp(std::make_unique<TMetal>()),
      MatWp(std::make_unique<TMetal>()),
      MatSt(std::make_unique<TMetal>()),
      hb(std::make_unique<THaunch>())
{
    auto toJoint = [this](const std::string& request, TJointComponent* sender,
                          TNtcContainer* data) { Notify(request, sender, data); };
    b->OnNotify = toJoint;
    c->OnNotify = toJoint;
    ep->Bolts->Side = false;
    ep->Bolts->Kind = 3;
    fp->Bolts->Side = true;
    fp->Bolts->Kind = 2;
    // Which direction of a group runs down the plate or leg, where the Eurocode end
    // distances and pitches apply and how a finding names an entry: the group's own,
    // for every copy of a joint (the form's, a stored joint read for the check and the
    // calculation), never left to a window. The end plate's and the flange cleats'
    // rows (direction 1) stand down the plate, a pair of columns either side of the web.
    for (TBoltData* g : {ep->Bolts.get(), cl1->ColumnBolts.get(), cl1->BeamBolts.get()})
        g->AxesSwapped = true, g->ColumnsPaired = true, g->RowsPaired = false;
    for (TBoltData* g : {fp->Bolts.get(), cl2->ColumnBolts.get(), cl2->BeamBolts.get()})
        g->AxesSwapped = false, g->ColumnsPaired = false, g->RowsPaired = false;
}

TJointData::~TJointData() = default;

void TJointData::changed()
{
    Modified = true;
    FireChange();
}

void TJointData::SetFraming(int value)
{
    if (StoreChanged(Framing, value))
        changed();
}

void TJointData::SetCodCfg(int value)
{
    if (StoreChanged(Cod_Cfg, value))
        changed();
}

void TJointData::SetAlterTStub(bool value)
{
    if (StoreChanged(AlterTStub, value))
        changed();
}

void TJointData::SetCodConn(int value)
{
    if (!StoreChanged(Cod_Conn, value))
        return;
    ep->CodConn = value;
    fp->CodConn = value;
    // A welded moment joint has no interaction calculation.
    if (Framing == 2 && value == 1 && MomentSign == 4)
        MomentSign = 3;
    if (value == 12) {
        TBoltData& column = *cl2->ColumnBolts;
        column.MinRows = 1;
        column.MaxRows = 3;
        column.MinColumns = 1;
        column.MaxColumns = 1;
        column.RowsEditable = true;
        column.ColumnsEditable = false;
        column.SetRows(1);
        TBoltData& beam = *cl2->BeamBolts;
        beam.MinRows = 1;
        beam.MaxRows = 3;
        beam.MinColumns = 1;
        beam.MaxColumns = 2;
        beam.RowsEditable = true;
        beam.ColumnsEditable = true;
    }
    changed();
}

// A beam splice derives beam 2 from beam 1; its stored values are not taken.
void TJointData::setBeam2(double& stored, double value)
{
    if (Cod_Cfg != 5)
        stored = value;
}
void TJointData::SetMb2(double value) { setBeam2(Mb2, value); }
void TJointData::SetVb2(double value) { setBeam2(Vb2, value); }
void TJointData::SetNb2(double value) { setBeam2(Nb2, value); }
void TJointData::SetMb2neg(double value) { setBeam2(Mb2neg, value); }
void TJointData::SetVb2neg(double value) { setBeam2(Vb2neg, value); }
void TJointData::SetNb2neg(double value) { setBeam2(Nb2neg, value); }

bool TJointData::HasWelds() const
{
    return Cod_Conn == 1 || Cod_Conn == 2 || Cod_Conn == 3 || Cod_Conn == 11 || Cod_Conn == 13;
}

// ------------------------------------------------------------------ derived forces

TJointData::Forces TJointData::positive() const
{
    return {Mb1, Vb1, Nb1, Mc2, Vc2, Nc2, Mb2, Vb2, Nb2};
}

TJointData::Forces TJointData::negative() const
{
    return {Mb1neg, Vb1neg, Nb1neg, Mc2neg, Vc2neg, Nc2neg, Mb2neg, Vb2neg, Nb2neg};
}

// Beam 2 of a splice continues beam 1 through the node turned by 2a, a the
// inclination of beam 1:
//   M_b2 = M_b1,  V_b2 = -N_b1 sin 2a - V_b1 cos 2a,
//   N_b2 = N_b1 for sin a <= 0.001, else N_b1 cos 2a - V_b1 sin 2a.
double TJointData::mb2(const Forces& f) const
{
    return Cod_Cfg == 5 ? f.Mb1 : f.Mb2;
}

double TJointData::vb2(const Forces& f) const
{
    if (Cod_Cfg != 5)
        return f.Vb2;
    const double a = b->al_deg * std::numbers::pi / 180.0;
    return -f.Nb1 * std::sin(2.0 * a) - f.Vb1 * std::cos(2.0 * a);
}

double TJointData::nb2(const Forces& f) const
{
    if (Cod_Cfg != 5)
        return f.Nb2;
    const double a = b->al_deg * std::numbers::pi / 180.0;
    if (std::sin(a) <= 0.001)
        return f.Nb1;
    return f.Nb1 * std::cos(2.0 * a) - f.Vb1 * std::sin(2.0 * a);
}

// Column below the node (1) from beam 1, column above (2) and beam 2 (configurations
// 1 to 4), with s = sin a and co = cos a of beam 1's inclination:
//   M_c1 = M_b1 [+ M_c2] [- M_b2]
//   V_c1 = co N_b1 - s V_b1 [- V_c2] [- co N_b2 + s V_b2]
//   N_c1 = co V_b1 + s N_b1 [+ N_c2] [+ co V_b2 + s N_b2]
// The column above is there in configurations 1 and 2, beam 2 in 2 and 4.
double TJointData::mc1(const Forces& f) const
{
    switch (Cod_Cfg) {
        case 1: return f.Mb1 + f.Mc2;
        case 2: return f.Mb1 + f.Mc2 - mb2(f);
        case 3: return f.Mb1;
        case 4: return f.Mb1 - mb2(f);
        default: return 0.0;
    }
}

double TJointData::vc1(const Forces& f) const
{
    const double a = b->al_deg * std::numbers::pi / 180.0;
    const double s = std::sin(a), co = std::cos(a);
    const double beam1 = co * f.Nb1 - s * f.Vb1;
    const double beam2 = -co * nb2(f) + s * vb2(f);
    switch (Cod_Cfg) {
        case 1: return beam1 - f.Vc2;
        case 2: return beam1 - f.Vc2 + beam2;
        case 3: return beam1;
        case 4: return beam1 + beam2;
        default: return 0.0;
    }
}

double TJointData::nc1(const Forces& f) const
{
    const double a = b->al_deg * std::numbers::pi / 180.0;
    const double s = std::sin(a), co = std::cos(a);
    const double beam1 = co * f.Vb1 + s * f.Nb1;
    const double beam2 = co * vb2(f) + s * nb2(f);
    switch (Cod_Cfg) {
        case 1: return beam1 + f.Nc2;
        case 2: return beam1 + f.Nc2 + beam2;
        case 3: return beam1;
        case 4: return beam1 + beam2;
        default: return 0.0;
    }
}

double TJointData::GetMc1() const { return mc1(positive()); }
double TJointData::GetVc1() const { return vc1(positive()); }
double TJointData::GetNc1() const { return nc1(positive()); }
double TJointData::GetMb2() const { return mb2(positive()); }
double TJointData::GetVb2() const { return vb2(positive()); }
double TJointData::GetNb2() const { return nb2(positive()); }
double TJointData::GetMc1neg() const { return mc1(negative()); }
double TJointData::GetVc1neg() const { return vc1(negative()); }
double TJointData::GetNc1neg() const { return nc1(negative()); }
double TJointData::GetMb2neg() const { return mb2(negative()); }
double TJointData::GetVb2neg() const { return vb2(negative()); }
double TJointData::GetNb2neg() const { return nb2(negative()); }

// ------------------------------------------------------------------ requests

void TJointData::Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data)
{
    if (data) {
        if (request == NtcGetJoint) {
            data->Joint = this;
            return;
        }
        if (request == NtcGetCod_Cfg) {
            data->Value = Cod_Cfg;
            return;
        }
        if (request == NtcGetCalcMod) {
            data->Value = Framing;
            return;
        }
    }
    if (OnNotify)
        OnNotify(request, sender, data);
}

// ------------------------------------------------------------------ table

namespace {

// The force columns of a moment joint, each for the positive design forces and, with
// "neg" after the name, for the negative ones. Beam 2's shear and axial force and the
// forces of the column below the node are written as the node's equilibrium gives them;
// only the given forces are read back.
struct ForceColumn {
    const char* name;
    double TJointData::*given[2];            // null: a derived column, not read back
    double (TJointData::*derived[2])() const;  // null: written as given
};

constexpr ForceColumn kForceColumns[] = {
    {"Mb1", {&TJointData::Mb1, &TJointData::Mb1neg}, {}},
    {"Vb1", {&TJointData::Vb1, &TJointData::Vb1neg}, {}},
    {"Nb1", {&TJointData::Nb1, &TJointData::Nb1neg}, {}},
    {"Mb2", {&TJointData::Mb2, &TJointData::Mb2neg}, {}},
    {"Vb2", {&TJointData::Vb2, &TJointData::Vb2neg}, {&TJointData::GetVb2, &TJointData::GetVb2neg}},
    {"Nb2", {&TJointData::Nb2, &TJointData::Nb2neg}, {&TJointData::GetNb2, &TJointData::GetNb2neg}},
    {"Mc1", {}, {&TJointData::GetMc1, &TJointData::GetMc1neg}},
    {"Vc1", {}, {&TJointData::GetVc1, &TJointData::GetVc1neg}},
    {"Nc1", {}, {&TJointData::GetNc1, &TJointData::GetNc1neg}},
    {"Mc2", {&TJointData::Mc2, &TJointData::Mc2neg}, {}},
    {"Vc2", {&TJointData::Vc2, &TJointData::Vc2neg}, {}},
    {"Nc2", {&TJointData::Nc2, &TJointData::Nc2neg}, {}},
};

std::string forceColumnName(const ForceColumn& column, int sign)
{
    return std::string(column.name) + (sign == 0 ? "" : "neg");
}

template <typename T>
struct Column {
    const char* name;
    T TJointData::*field;
};

// Backing plates, web plates and column web stiffeners: present flags and sizes [mm].
constexpr Column<bool> kPartFlags[] = {
    {"flag_bp", &TJointData::flag_bp},
    {"flag_wp", &TJointData::flag_wp},
    {"flag_st", &TJointData::flag_st},
};

constexpr Column<double> kPartSizes[] = {
    {"t_bp", &TJointData::t_bp}, {"h_bp", &TJointData::h_bp}, {"b_bp", &TJointData::b_bp},
    {"e1_bp", &TJointData::e1_bp}, {"e2_bp", &TJointData::e2_bp},
    {"t_wp", &TJointData::t_wp}, {"b_wp", &TJointData::b_wp}, {"h_wp", &TJointData::h_wp},
    {"e_wp", &TJointData::e_wp}, {"a_wp", &TJointData::a_wp},
    {"d_s", &TJointData::d_s}, {"b_s", &TJointData::b_s}, {"a_s", &TJointData::a_s},
    {"t_s", &TJointData::t_s}, {"l_s", &TJointData::l_s},
};

// The component codes that the input form sets.
constexpr Column<int> kCodes[] = {
    {"cod_w", &TJointData::Cod_w},   {"cod_bp", &TJointData::Cod_bp},
    {"cod_wp", &TJointData::Cod_wp}, {"cod_s", &TJointData::Cod_s},
    {"cod_bt", &TJointData::Cod_bt}, {"cod_hb", &TJointData::Cod_hb},
};

}  // namespace


void TJointData::LoadFromTable(TTable& table)
{
    Loaded = true;
    Joint_Nam = table.FieldByName("Joint_Nam").AsString();
    Joint_ID = table.FieldByName("Joint_ID").AsString();
    Framing = table.FieldByName("Framing").AsInteger();
    Cod_Cfg = table.FieldByName("Cod_Cfg").AsInteger();
    SetCodConn(table.FieldByName("Cod_Conn").AsInteger());
    Braced = table.FieldByName("Braced").AsInteger();
    DesignProc = table.FieldByName("DesignProc").AsInteger();
    Cod_forces = table.FieldByName("Cod_Forces").AsInteger();
    AlterTStub = table.FieldByName("AlterTStub").AsBoolean();
    CompareTst = table.FieldByName("CompareTst").AsBoolean();
    // One column holds V_1 of a simple joint and V_b1 of a moment joint. The forces of
    // the other kind are not this record's: a joint read over another one (the form's
    // working joint) keeps none of that joint's forces, and a new record has none.
    VB1 = VB2 = 0.0;
    for (const ForceColumn& column : kForceColumns)
        for (int sign = 0; sign < 2; ++sign)
            if (column.given[sign])
                this->*column.given[sign] = Framing == 1 ? 0.0
                                            : table.FieldByName(forceColumnName(column, sign)).AsFloat();
    if (Framing == 1) {
        VB1 = table.FieldByName("VB1").AsFloat();
        VB2 = table.FieldByName("VB2").AsFloat();
    }
    Alpha_BS = table.FieldByName("Alpha_BS").AsFloat();
    // A stored 0 stands for a ratio not yet entered (1.0), unless the given shears of a
    // two-sided joint make it: 0 is then the ratio of a second beam that carries nothing.
    // A one-sided joint has no second shear, and its ratio stays 1.0.
    const bool twoSided = Cod_Cfg == 2 || Cod_Cfg == 4 || Cod_Cfg == 7;
    if (Alpha_BS == 0.0)
        Alpha_BS = Framing == 1 && twoSided && Cod_forces == 2 && VB1 != 0.0 ? VB2 / VB1 : 1.0;
    Beta_BS = table.FieldByName("Beta_BS").AsFloat();
    if (Beta_BS == 0.0)
        Beta_BS = 1.0;
    IsStrucInt = table.FieldByName("IsStrucInt").AsBoolean();
    F_Tie = table.FieldByName("F_Tie").AsFloat();
    // The smallest tying force of the tying check [kN]; a force that no check uses is
    // kept as it was given.
    if (IsStrucInt && F_Tie < 75.0)
        F_Tie = 75.0;
    ep->afb_w = table.FieldByName("Afb_w").AsFloat();
    ep->awb_w = table.FieldByName("Awb_w").AsFloat();
    ep->afb_w_opt = table.FieldByName("Afb_w_opt").AsFloat();
    ep->awb_w_opt = table.FieldByName("Awb_w_opt").AsFloat();
    ep->LoadFromTable(table, "ep", "bo5");
    cl1->LoadFromTable(table, "cl1", "bo2", "bo1");
    cl2->LoadFromTable(table, "cl2", "bo4", "bo3");
    hb->LoadFromTable(table, "hb");
    MatSt->LoadFromTable(table, "st", 0);
    MatWp->LoadFromTable(table, "wp", 0);
    MatBp->LoadFromTable(table, "bp", 0);
    FireChange();
    Modified = false;
}

void TJointData::SaveToTable(TTable& table)
{
    table.FieldByName("Joint_Nam").SetAsString(Joint_Nam);
    table.FieldByName("Joint_ID").SetAsString(Joint_ID);
    table.FieldByName("Framing").SetAsInteger(Framing);
    table.FieldByName("Cod_Cfg").SetAsInteger(Cod_Cfg);
    table.FieldByName("Cod_Conn").SetAsInteger(Cod_Conn);
    table.FieldByName("Braced").SetAsInteger(Braced);
    table.FieldByName("DesignProc").SetAsInteger(DesignProc);
    table.FieldByName("Cod_Forces").SetAsInteger(Cod_forces);
    table.FieldByName("AlterTStub").SetAsBoolean(AlterTStub);
    table.FieldByName("CompareTst").SetAsBoolean(CompareTst);
    if (Framing == 1) {
        table.FieldByName("VB1").SetAsFloat(VB1);
        table.FieldByName("VB2").SetAsFloat(VB2);
    } else {
        for (const ForceColumn& column : kForceColumns)
            for (int sign = 0; sign < 2; ++sign)
                table.FieldByName(forceColumnName(column, sign))
                    .SetAsFloat(column.derived[sign] ? (this->*column.derived[sign])()
                                                     : this->*column.given[sign]);
    }
    table.FieldByName("Alpha_BS").SetAsFloat(Alpha_BS);
    table.FieldByName("Beta_BS").SetAsFloat(Beta_BS);
    table.FieldByName("IsStrucInt").SetAsBoolean(IsStrucInt);
    table.FieldByName("F_Tie").SetAsFloat(F_Tie);
    b->SaveToTable(table, "b");
    b->Notch->SaveToTable(table, "nb");
    c->SaveToTable(table, "c");
    ep->SaveToTable(table, "ep", "bo5");
    cl1->SaveToTable(table, "cl1", "bo2", "bo1");
    cl2->SaveToTable(table, "cl2", "bo4", "bo3");
    fp->SaveToTable(table, "fp", "bo6");
    hb->SaveToTable(table, "hb");
    MatSt->SaveToTable(table, "st", 0);
    MatWp->SaveToTable(table, "wp", 0);
    MatBp->SaveToTable(table, "bp", 0);
    table.FieldByName("Afb_w").SetAsFloat(ep->afb_w);
    table.FieldByName("Awb_w").SetAsFloat(ep->awb_w);
    table.FieldByName("Afb_w_opt").SetAsFloat(ep->afb_w_opt);
    table.FieldByName("Awb_w_opt").SetAsFloat(ep->awb_w_opt);
    table.FieldByName("WeldUFl").SetAsBoolean((WeldFlags & WeldUFl) != 0);
    table.FieldByName("WeldWeb").SetAsBoolean((WeldFlags & WeldWeb) != 0);
    table.FieldByName("WeldLFl").SetAsBoolean((WeldFlags & WeldLFl) != 0);
    Modified = false;
}

void TJointData::SaveInputColumns(TTable& table) const
{
    table.FieldByName("MomentSign").SetAsInteger(MomentSign);
    table.FieldByName("WeldOptim").SetAsBoolean(WeldOptim);
    for (const auto& column : kPartFlags)
        table.FieldByName(column.name).SetAsBoolean(this->*column.field);
    for (const auto& column : kPartSizes)
        table.FieldByName(column.name).SetAsFloat(this->*column.field);
    for (const auto& column : kCodes)
        table.FieldByName(column.name).SetAsInteger(this->*column.field);
    table.FieldByName("l_b").SetAsFloat(b->L);
}

void TJointData::LoadPartColumns(TTable& table)
{
    for (const auto& column : kPartFlags)
        this->*column.field = table.FieldByName(column.name).AsBoolean();
    for (const auto& column : kPartSizes)
        this->*column.field = table.FieldByName(column.name).AsFloat();
    // The code columns are reals.
    for (const auto& column : kCodes)
        this->*column.field =
            zub::RoundToCode(table.FieldByName(column.name).AsFloat());
}

// ------------------------------------------------------------------ captions

namespace {

std::string weldCaption(const TJointData& joint, const char* name, double a, double aOpt)
{
    if (!joint.HasWelds())
        return {};
    std::string caption;
    if (joint.WeldOptim) {
        if (a > 0.0)
            caption = std::string(name) + " = ??";
        if (aOpt > 0.0)
            caption = std::string(name) + " = " + FloatToDotStr(aOpt) + " mm";
    } else if (a > 0.0) {
        caption = std::string(name) + " = " + FloatToDotStr(a) + " mm";
    }
    return caption;
}

std::string dimensions(double x, double y, double z)
{
    return FloatToDotStr(x) + "/" + FloatToDotStr(y) + "/" + FloatToDotStr(z);
}

}  // namespace

void TJointData::BuildCaptions()
{
    AfCaption = weldCaption(*this, "af", ep->afb_w, ep->afb_w_opt);
    AwCaption = weldCaption(*this, "aw", ep->awb_w, ep->awb_w_opt);
    HbCaption = (hb->l > 0.0 && hb->h > 0.0 && hb->tw > 0.0)
                    ? "l=" + FloatToDotStr(hb->l) + ", h=" + FloatToDotStr(hb->h)
                    : "";
    StCaption.clear();
    if (t_s > 0.0 && b_s > 0.0) {
        // Stiffeners of their own length, or fitted between the column's flanges.
        const double length = StiffenerLayout(Cod_s).hasLength()
                                  ? l_s
                                  : RoundToMultiple(c->GetH() - 2.0 * c->GetTf(), 0.01);
        StCaption = dimensions(length, b_s, t_s);
    }
    WpCaption = (b_wp > 0.0 && h_wp > 0.0 && t_wp > 0.0) ? dimensions(b_wp, h_wp, t_wp) : "";
    BpCaption = (b_bp > 0.0 && h_bp > 0.0 && t_bp > 0.0) ? dimensions(b_bp, h_bp, t_bp) : "";
}


// Joints for the drawing tests, built through the model's setters, and the delivered
// library tables and language.
#pragma once

#include "model/boltdata.h"
#include "model/datmodul.h"
#include "model/cleat.h"
#include "model/haunch.h"
#include "model/jointdata.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/notch.h"
#include "model/plate.h"

#include "jointsamples.h"

#include <map>
#include <string>

namespace drawtest {

/// The program directory of the build: library tables and language files.
struct DeliveredTables {
    std::string savedAppDir = AppDir;
    DeliveredTables()
    {
        AppDir = ZUB_PROGRAM_DIR "/";
        SetProgramLanguage("UK");
        DM().OpenLibraryTables(ZUB_PROGRAM_DIR);
    }
    ~DeliveredTables()
    {
        AppDir = savedAppDir;
        SetProgramLanguage("none-open");
    }
};

/// A rolled member from the section table.
inline void Rolled(TMember& m, const std::string& series, const std::string& size,
                   const std::string& grade)
{
    m.SetSectionKind(TMember::kRolled);
    jointsamples::catalogueMember(m, series, size, grade);
}

/// One of the model's sample joints with its captions built; members that the sample
/// leaves without a section kind are rolled.
inline void Sample(TJointData& j, jointsamples::Kind kind)
{
    jointsamples::fill(j, kind);
    for (TMember* m : {j.b.get(), j.c.get()})
        if (m->proftyp == TMember::kNone)
            m->SetSectionKind(TMember::kRolled);
    j.BuildCaptions();
}

/// Beam IPE 400 with an end plate 20 x 200 x 520 on a HEB 300, on its weak axis when
/// `strong` is false; `cfg` 1 one-sided, 2 two-sided.
inline void EndPlateJoint(TJointData& j, int cfg, bool strong)
{
    j.SetFraming(2);
    j.SetCodCfg(cfg);
    j.SetCodConn(2);
    Rolled(*j.b, "IPE", "400", "S 355");
    j.b->IsBeam = true;
    j.b->strong = true;
    Rolled(*j.c, "HEB", "300", "S 235");
    j.c->strong = strong;
    TPlate& ep = *j.ep;
    ep.SetPresent(true);
    ep.SetH(520.0);
    ep.SetB(200.0);
    ep.SetT(20.0);
    ep.SetE(-60.0);
    ep.cod = 1;
    jointsamples::boltLayout(*ep.Bolts, "M24", "10.9", 5, {50, 100, 90, 90, 140, 50}, 2,
                             {50, 100, 50});
    ep.afb_w = 8.0, ep.awb_w = 5.0;
    j.WeldFlags = TJointData::WeldUFl | TJointData::WeldWeb | TJointData::WeldLFl;
    j.Cod_w = 1;
    j.BuildCaptions();
}

/// Flange cleats L 100x100x10, 160 long, on the flange of a HEB 300: IPE 300.
inline void FlangeCleatJoint(TJointData& j)
{
    j.SetFraming(1);
    j.SetCodCfg(3);
    j.SetCodConn(12);
    Rolled(*j.b, "IPE", "300", "S 275");
    j.b->IsBeam = true;
    j.b->gap = 10.0;
    Rolled(*j.c, "HEB", "300", "S 275");
    j.c->strong = true;
    TCleat& cl = *j.cl1;
    cl.SetPresent(true);
    cl.Angle->SetSize("100x100x10");
    cl.Angle->SetL(160.0);
    cl.ProfileChanged();
    jointsamples::boltLayout(*cl.ColumnBolts, "M20", "8.8", 1, {55, 45}, 2, {40, 80, 40});
    jointsamples::boltLayout(*cl.BeamBolts, "M20", "8.8", 1, {55, 45}, 2, {40, 80, 40});
    j.BuildCaptions();
}

/// Elements of the list counted by kind.
template <typename List>
std::map<std::string, int> CountKinds(const List& list)
{
    std::map<std::string, int> counts;
    for (const auto& e : list)
        ++counts[e.Kind];
    return counts;
}

}  // namespace drawtest

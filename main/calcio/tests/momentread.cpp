// The moment interface file of the sample moment joint read by the moment library's own
// reader: the records it stores are those of the model's joint.
#include "calciotest.h"

#include "engine/donnees.h"
#include "engine/protocol.h"
#include "engine/records.h"

#include <gmock/gmock.h>

using calciotest::CalcEnv;

namespace {

TEST(MomentFileRead, LibraryReadsTheModelsValues)
{
    CalcEnv env;
    TJointData j;
    jointsamples::fill(j, jointsamples::Kind::MomentEndPlate);
    j.WeldOptim = false;
    j.Cod_bt = 1;  // the only code of bolts in tension that the library takes
    // The sample's tension stiffener of its own length (13) is a layout of a joint without a
    // haunch; on its haunch the tension stiffener is layout 17, as the form asks.
    j.Cod_s = 17;
    // Row 1 out of the tension flange's weld, which the library refuses: its hole's centre
    // at least 8 x 1.4142 + 26 / 2 = 24.31 above the flange, 60 - 35 = 25 (row 2 stays).
    j.ep->Bolts->p1[0] = 35, j.ep->Bolts->p1[1] = 115;
    env.store(j);
    WriteInterfaceFile(env.table, j, env.path());

    using namespace zub::moment;
    crsss(1) = kTolerance;
    iniinc();
    std::string appdir, workdir;
    std::int32_t flag = 0;
    donnees(env.path(), appdir, workdir, flag);
    protocol::close();
    ASSERT_EQ(flag, 0) << ::testing::PrintToString(calciotest::fileLines(env.work.file("PROTOCOL.OUT")));
    EXPECT_EQ(workdir, WorkDir);

    const struct {
        int record;
        double value;
    } records[] = {
        {2, 2}, {3, 1}, {4, 1}, {5, 1}, {8, 1}, {12, 1}, {14, 2}, {15, 1}, {177, 2},
        {19, j.b->L}, {20, j.b->GetH()}, {21, j.b->GetB()}, {22, j.b->GetTf()},
        {23, j.b->GetTw()}, {24, j.b->GetR1()}, {56, j.b->al_deg},
        {34, j.c->GetH()}, {36, j.c->GetTf()}, {37, j.c->GetTw()}, {48, j.Cod_Cfg == 3 || j.Cod_Cfg == 4 ? j.c->e : 0.0}, {220, 1},
        {49, j.ep->h}, {50, j.ep->b}, {51, j.ep->t}, {52, -j.ep->e}, {55, j.ep->Bolts->p2[0]},
        {57, j.ep->Bolts->p1[0]}, {58, j.ep->Bolts->p1[1]}, {61, j.ep->Bolts->p1[4]},
        {120, j.ep->afb_w}, {121, j.ep->awb_w},
        {122, j.t_bp}, {123, j.MatBp->GetFy(0)}, {178, j.h_bp}, {268, j.b_bp},
        {124, j.t_wp}, {125, j.b_wp},
        {127, j.d_s}, {128, j.b_s}, {129, j.a_s}, {130, j.t_s},
        {131, j.ep->Bolts->Bolt.As}, {133, j.ep->Bolts->Bolt.d}, {134, j.ep->Bolts->Bolt.NutHeight},
        {142, j.ep->Bolts->Grade().GetFy(0)}, {271, 2},
        {156, j.Mb1}, {157, j.Vb1}, {158, j.Nb1}, {159, j.GetMb2()}, {161, j.GetNb2()},
        {256, j.Mb1neg}, {259, j.GetMb2neg()},
        {162, j.hb->h}, {163, j.hb->l}, {167, j.hb->Material->GetFy(0)},
        {171, Project().GammaM0()}, {172, Project().GammaMb()}, {173, Project().GammaMw()},
        {269, Project().GammaM1()},
    };
    // Record 48, the column-end distance, counts only at the column end (configurations 3
    // and 4); elsewhere the library would take it for one.
    for (const auto& r : records)
        EXPECT_NEAR(rdat(r.record), r.value, 0.005) << "record " << r.record;
    // Record 999 is the main program's own: the library keeps nothing of it.
    EXPECT_EQ(rdat(300), 0.0);
}

}  // namespace

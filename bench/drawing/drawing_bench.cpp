// A live drawing follows every keystroke: the element list and the meshes of the
// largest sample joint (two-sided end plate with haunch, stiffeners, web and backing
// plates) must take well under 1 ms.
#include "drawing/elementlist.h"
#include "drawing/elementmesh.h"

#include "drawing/tests/drawingfixtures.h"

#include <benchmark/benchmark.h>

namespace {

void ElementListAndMeshes(benchmark::State& state)
{
    drawtest::DeliveredTables tables;
    TJointData joint;
    drawtest::Sample(joint, jointsamples::Kind::MomentEndPlate);
    TElementList list;
    TMesh mesh;
    for (auto _ : state) {
        BuildElementList(joint, list);
        int points = 0;
        for (int i = 1; i <= list.Count(); ++i)
            if (BuildMesh(list(i), mesh))
                points += mesh.Points;
        benchmark::DoNotOptimize(points);
    }
    state.counters["elements"] = list.Count();
}
BENCHMARK(ElementListAndMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "drawing/drawing2d.h"
#include "drawing/drawjoint.h"
#include "drawing/drawslots.h"

#include "model/project.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// One elevation of the largest sample joint into an image: under 5 ms.
void ElevationIntoImage(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "drawing_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    drawtest::DeliveredTables tables;
    TJointData joint;
    drawtest::Sample(joint, jointsamples::Kind::MomentEndPlate);
    joint.Loaded = true;
    Project().SetCurrentJoint(joint.Joint_ID);
    DrawPanels[0].ViewName = "All";
    ViewSettings[0] = DefaultViewSettings();
    ViewSettings[0].ViewKind = 1;
    ViewSettings[0].Texts = true;
    QImage image(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        DrawJoint(0, joint, TDrawSurface{&painter, 800, 600, QColor(255, 255, 225), {}});
    }
}
BENCHMARK(ElevationIntoImage)->Unit(benchmark::kMicrosecond);

}  // namespace

// A live drawing follows every keystroke: the element list and the meshes of the
// largest sample joint (two-sided end plate with haunch, stiffeners, web and backing
// plates) must take well under 1 ms.
#include "elementlist.h"
#include "elementmesh.h"

#include "drawingfixtures.h"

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

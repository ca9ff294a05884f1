// The start of Zub, from the command line to the main window shown and painted on the
// last project and joint of the settings (the delivered example project, its extended
// end-plate joint): settings, libraries, library tables, project, joint table, joint,
// screen language and the window's first paint.
#include "shell/road/exampleproject.h"
#include "shell/mainwin/frmmain.h"
#include "shell/road/startup.h"

#include "shell/road/tests/roadtest.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void StartToMainWindow(benchmark::State& state)
{
    roadtest::Environment env;
    if (const std::string problem = InstallExampleProject(AppDir, env.work); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    env.settings(ExampleProjectName, ExampleStartJoint);
    for (auto _ : state) {
        TStartUp start({"/AGREE_DISCLAIMER"});
        if (!start.Run() || Project().CurrentJoint() != ExampleStartJoint) {
            state.SkipWithError("the start did not open the example joint");
            return;
        }
        start.Main()->show();
        QApplication::processEvents();
        QImage shot = start.Main()->grab().toImage();
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(StartToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

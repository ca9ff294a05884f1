// The roads of Zub that a user waits on, on the delivered example project's extended
// end-plate joint: the start, from the command line to the main window shown and painted
// on the last project and joint of the settings (settings, libraries, library tables,
// project, joint table, joint, screen language and the window's first paint); and
// Calculate in the input form, to the main window painted with the joint's results.
#include "shell/road/exampleproject.h"
#include "shell/input/frminput1.h"
#include "shell/mainwin/frmmain.h"
#include "shell/road/startup.h"

#include "shell/road/tests/roadtest.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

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

// Calculate clicked in the input form on the joint, as the user does it, to the main
// window painted again with its results: the joint stored in its table, the input check,
// the data file, the library's call, the results read, the form closed, the result box,
// the drawing and the curves painted. Opening the form is not timed.
void CalculateToResults(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    roadtest::Environment env;
    if (const std::string problem = InstallExampleProject(AppDir, env.work); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    env.settings(ExampleProjectName, ExampleStartJoint);
    TStartUp start({"/AGREE_DISCLAIMER"});
    if (!start.Run() || Project().CurrentJoint() != ExampleStartJoint) {
        state.SkipWithError("the start did not open the example joint");
        return;
    }
    TFrmMain& main = *start.Main();
    main.resize(1000, 700);
    main.show();
    QApplication::processEvents();
    for (auto _ : state) {
        // The form is modal: Calculate is clicked from its own event loop once it shows.
        Clock::time_point clicked{};
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // A user clicks once the form is on the screen: on a display the form's
            // first paint (its views' OpenGL set up) comes with its expose, which would
            // otherwise be timed as part of Calculate.
            auto* form = dynamic_cast<TFrmInput1*>(QApplication::activeModalWidget());
            if (!form || !form->BtnCalc->isVisible() || !form->windowHandle() || !form->windowHandle()->isExposed())
                return;
            poll.stop();
            clicked = Clock::now();
            form->BtnCalc->click();
        });
        poll.start();
        main.BtnInput->click();
        QApplication::processEvents();
        const Clock::time_point shown = Clock::now();
        if (clicked == Clock::time_point{} || !ResultsAvailable || QApplication::activeModalWidget()) {
            state.SkipWithError("Calculate did not bring the main window with the joint's results");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(shown - clicked).count());
    }
}
BENCHMARK(CalculateToResults)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

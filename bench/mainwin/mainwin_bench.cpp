// The main window shown with a joint loaded from its table and calculated by the real
// library: the window built, the joint read from the table, the results read, and the
// drawing, the result box and the chart painted.
#include "shell/mainwin/frmmain.h"

#include "shell/mainwin/tests/mainwintest.h"

#include "model/jointtable.h"
#include "calcio/resultstate.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

/// Builds and shows the window for `joint`, paints it whole; the painted picture.
QImage showMainWindow(mainwintest::CalculatedJoint& joint)
{
    LoadJointFromTable(DM().Joint, joint.current);
    TFrmMain w;
    w.SetJoints(&joint.current, &joint.working);
    ResultsAvailable = true;
    w.resize(1000, 700);
    w.show();
    w.TBtnMposClick();
    QApplication::processEvents();
    return w.grab().toImage();
}

void ShowCalculatedJoint(benchmark::State& state)
{
    mainwintest::Environment env;
    mainwintest::CalculatedJoint joint;
    if (!joint.error.empty()) {
        state.SkipWithError(joint.error.c_str());
        return;
    }
    for (auto _ : state) {
        QImage shot = showMainWindow(joint);
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(ShowCalculatedJoint)->Unit(benchmark::kMillisecond);

/// The same with the calculation of the joint before the window shows.
void CalculateAndShow(benchmark::State& state)
{
    mainwintest::Environment env;
    for (auto _ : state) {
        mainwintest::CalculatedJoint joint;
        if (!joint.error.empty()) {
            state.SkipWithError(joint.error.c_str());
            return;
        }
        QImage shot = showMainWindow(joint);
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(CalculateAndShow)->Unit(benchmark::kMillisecond);

}  // namespace

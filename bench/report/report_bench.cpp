// The longest calculation note of the example joints (written by the real libraries,
// every level kept) converted to RTF and loaded into a document, as the results
// window does each time it shows a note; then the same document laid out.
#include "calcio/tests/calcnotes.h"
#include "calcio/rtfconvert.h"
#include "richtext/rtfreader.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Fonts need a GUI application (headless under the offscreen platform). It is deleted
// at exit before the statics that Qt made while creating it.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "report_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = nullptr;
    if (QGuiApplication::instance())
        return;
    app = new QGuiApplication(argc, argv);
    std::atexit([] { delete app; });
}

struct LongestNote {
    std::unique_ptr<calcnotes::WorkDir> work;
    std::string example;
    int framing = 0;  // 1 simple, 2 moment
    std::size_t lines = 0;
};

// Every example calculated; the note with the most lines is kept in its folder.
const LongestNote& longestNote()
{
    static LongestNote longest = [] {
        LongestNote best;
        for (const char* library : {"moment", "simple"}) {
            const bool moment = std::string(library) == "moment";
            for (const std::string& example : calcnotes::examples(library)) {
                auto work = std::make_unique<calcnotes::WorkDir>("bench");
                if (!(moment ? calcnotes::momentNote(example, *work) : calcnotes::simpleNote(example, *work)))
                    continue;
                std::string bytes;
                zub::readFileBytes(zub::findFileNoCase(work->path.string(), "calcnote1.out"), bytes);
                const std::size_t lines = zub::splitLines(bytes).size();
                if (lines > best.lines) {
                    best.work = std::move(work);
                    best.example = example;
                    best.framing = moment ? 2 : 1;
                    best.lines = lines;
                }
            }
        }
        return best;
    }();
    return longest;
}

void ConvertAndLoadLongestNote(benchmark::State& state)
{
    ensureApplication();
    const LongestNote& note = longestNote();
    if (!note.work) {
        state.SkipWithError("no example note was written");
        return;
    }
    const std::string folder = note.work->folder();
    const QString rtf = QString::fromStdString(folder + "calcnote1.rtf");
    HeadingNumbering = true;
    FirstHeadingNumber = 1;
    for (auto _ : state) {
        QTextDocument document;
        if (!ConvertReportFile(folder, "calcnote1.out", 4, note.framing) ||
            !zub::LoadRtfFileIntoDocument(document, rtf)) {
            state.SkipWithError("the note was not converted");
            return;
        }
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.SetLabel(note.example + ", " + std::to_string(note.lines) + " lines");
}
BENCHMARK(ConvertAndLoadLongestNote)->Unit(benchmark::kMillisecond);

// The layout that showing or printing the loaded note adds (for comparison).
void LayOutLongestNote(benchmark::State& state)
{
    ensureApplication();
    const LongestNote& note = longestNote();
    if (!note.work || !ConvertReportFile(note.work->folder(), "calcnote1.out", 4, note.framing)) {
        state.SkipWithError("no example note was written");
        return;
    }
    QTextDocument document;
    zub::LoadRtfFileIntoDocument(document, QString::fromStdString(note.work->folder() + "calcnote1.rtf"));
    for (auto _ : state) {
        document.markContentsDirty(0, document.characterCount());
        document.setTextWidth(700);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
    state.SetLabel(note.example);
}
BENCHMARK(LayOutLongestNote)->Unit(benchmark::kMillisecond);

}  // namespace

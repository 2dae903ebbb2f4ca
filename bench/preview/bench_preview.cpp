// The preview of each page type on the 524 x 744 picture, as the preview
// command draws it: one case per page type that has a sheet to preview, so
// new page types join as their rows are filled.
#include <benchmark/benchmark.h>

#include <string>

#include <QGuiApplication>

#include "BenchState.h"
#include "PageTypes.h"
#include "PreviewSurface.h"
#include "UnitPreview.h"

namespace {

void BM_Preview(benchmark::State& state, int pageType) {
    PreviewSurface surface;
    PreviewPage(pageType, surface.canvas());   // fonts and glyphs cached as after a first preview
    for (auto _ : state) {
        PreviewPage(pageType, surface.canvas());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void RegisterPreviews() {
    for (int pageType = 1; pageType <= PageTypeCount; ++pageType) {
        benchmark::RegisterBenchmark(("BM_Preview/" + std::to_string(pageType)).c_str(), BM_Preview, pageType)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true);
    }
}

}   // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UseBenchState();
    RegisterPreviews();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

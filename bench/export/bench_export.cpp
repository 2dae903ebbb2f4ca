// Writing sheets and whole print jobs as PDF files as the export does
// (PdfPrinter), for each page type that has a print job.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "BenchState.h"
#include "PageTypes.h"
#include "PdfFiles.h"

namespace {

// One sheet of page type `range(0)` as a one-page PDF file.
void BM_SheetPdf(benchmark::State& state) {
    const PrintJob job = FindPrintJob(static_cast<int>(state.range(0)), false);
    QTemporaryDir dir;
    for (auto _ : state) WriteSheetPdf(job, 1, dir.filePath("sheet.pdf"));
}

// Every document of page type `range(0)`'s print job, as PDF files.
void BM_JobDocuments(benchmark::State& state) {
    const PrintJob job = FindPrintJob(static_cast<int>(state.range(0)), false);
    QTemporaryDir dir;
    for (auto _ : state) benchmark::DoNotOptimize(WriteJobDocuments(job, dir.path()));
}

void EveryPageType(benchmark::internal::Benchmark* b) {
    for (int type = 1; type <= PageTypeCount; ++type) b->Arg(type);
}

BENCHMARK(BM_SheetPdf)->Apply(EveryPageType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobDocuments)->Apply(EveryPageType)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UseBenchState();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

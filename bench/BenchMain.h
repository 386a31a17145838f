#pragma once

// The main() of the benchmark programs: a Qt application of the given kind on
// the offscreen platform, the benchmarks named on the command line, and then
// the global pool's work allowed to finish before the application goes.
#include <QThreadPool>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace veltrana::bench {

template <typename Application>
int runOffscreen(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}

}  // namespace veltrana::bench

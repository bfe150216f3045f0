// Runs Google Benchmark inside a headless Qt application, for benchmarks that draw text or open
// windows without a display.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "win/messaging/ProgramLocale.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does once its application object exists; the flags' numbers read with a
    // decimal point under every locale, too.
    win::KeepProgramLocale();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

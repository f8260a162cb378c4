// main() for the benchmark programs: Qt's fonts and images need an
// application object, on the offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

// Programs that measure widgets name QApplication instead.
#define RENNOGRAF_BENCHMARK_MAIN() RENNOGRAF_BENCHMARK_MAIN_WITH(QGuiApplication)

#define RENNOGRAF_BENCHMARK_MAIN_WITH(Application)                                     \
  int main(int argc, char** argv) {                                                    \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    Application app(argc, argv);                                                       \
    benchmark::Initialize(&argc, argv);                                                \
    benchmark::RunSpecifiedBenchmarks();                                               \
    benchmark::Shutdown();                                                             \
    return 0;                                                                          \
  }

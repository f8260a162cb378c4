// main() for the benchmark programs: Qt's fonts and images need an
// application object, on the offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

// The plain benchmark main uses a QGuiApplication through the general form below; the later
// definition is enough because a macro is expanded only where it is used. The generated main
// points Qt at the offscreen platform only when QT_QPA_PLATFORM is unset or empty, so a caller's
// own choice stands. The application is built before benchmark::Initialize, so Qt takes its own
// arguments out of argc and argv first, and it lives on the stack of main for the whole run. The
// exit code is 0 whatever the benchmarks measured.
#define RENNOGRAF_BENCHMARK_MAIN() RENNOGRAF_BENCHMARK_MAIN_WITH(QGuiApplication)

// Benchmarks that drive the editor window need a QApplication.
#define RENNOGRAF_BENCHMARK_MAIN_WITH(Application)                                     \
  int main(int argc, char** argv) {                                                    \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    Application app(argc, argv);                                                       \
    benchmark::Initialize(&argc, argv);                                                \
    benchmark::RunSpecifiedBenchmarks();                                               \
    benchmark::Shutdown();                                                             \
    return 0;                                                                          \
  }

#include <QApplication>

// The same for benchmarks of widgets, which need a QApplication.
#define RENNOGRAF_WIDGET_BENCHMARK_MAIN()                                              \
  int main(int argc, char** argv) {                                                    \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                      \
    benchmark::Initialize(&argc, argv);                                                \
    benchmark::RunSpecifiedBenchmarks();                                               \
    benchmark::Shutdown();                                                             \
    return 0;                                                                          \
  }

#include <QApplication>

// The same for benchmarks of widgets, which need a QApplication.
#define RENNOGRAF_WIDGET_BENCHMARK_MAIN()                                              \
  int main(int argc, char** argv) {                                                    \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                      \
    benchmark::Initialize(&argc, argv);                                                \
    benchmark::RunSpecifiedBenchmarks();                                               \
    benchmark::Shutdown();                                                             \
    return 0;                                                                          \
  }

// libFuzzer program around one entry of fuzz_entries.cpp, chosen at build
// time with FUZZ_ENTRY.
#include <QGuiApplication>

#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FUZZ_ENTRY(data, size);
  return 0;
}

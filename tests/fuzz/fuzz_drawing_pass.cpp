// libFuzzer program for fuzzDrawingPass.
#include <QGuiApplication>

#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzDrawingPass(data, size);
  return 0;
}

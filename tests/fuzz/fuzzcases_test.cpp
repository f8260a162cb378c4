// Replays every kept fuzzing case: each one once crashed or hung a fuzz target.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/fuzz_entries.h"

namespace {

// Feeds each file under tests/fuzzcases/<folder> to the entry, in QDir's default name order; a
// missing or empty folder replays nothing and the test passes.
void replay(const char* folder, void (*entry)(const std::uint8_t*, std::size_t)) {
  const QDir dir(QStringLiteral(RENNOGRAF_SOURCE_DIR "/tests/fuzzcases/") + QLatin1String(folder));
  for (const QString& name : dir.entryList(QDir::Files)) {
    QFile f(dir.filePath(name));
    // ASSERT_TRUE returns from replay, so a file that cannot be opened also skips the cases after
    // it in the folder.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = f.readAll();
    // Adds the case's file name to any gtest failure reported while this case runs.
    SCOPED_TRACE(name.toStdString());
    entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
  }
}

}  // namespace

// Each folder holds the kept cases of the one entry it is passed with.
TEST(FuzzCases, ObjectLine) { replay("object_line", fuzzObjectLine); }
TEST(FuzzCases, DrawingPass) { replay("drawing_pass", fuzzDrawingPass); }
TEST(FuzzCases, TextDecoder) { replay("text_decoder", fuzzTextDecoder); }
TEST(FuzzCases, IniFile) { replay("ini_file", fuzzIniFile); }
TEST(FuzzCases, PanelRoundTrip) { replay("panel_round_trip", fuzzPanelRoundTrip); }
TEST(FuzzCases, LineOperations) { replay("line_operations", fuzzLineOperations); }
TEST(FuzzCases, ImportLines) { replay("import_lines", fuzzImportLines); }
TEST(FuzzCases, TfmLists) { replay("tfm_lists", fuzzTfmLists); }

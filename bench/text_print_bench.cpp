// Cost of laying out one long line of text (no line feeds, words of 3 to 12
// letters) with the text print service, measured with the real body font at
// the PDF resolution. The time should grow in step with the text: 4 MB at
// about four times the cost of 1 MB.
#include "bench_main.h"

#include <QRandomGenerator>

#include "framework/settings_store.h"
#include "output/recording_text_page.h"
#include "output/text_print.h"

namespace {

QString oneLongLine(qsizetype size) {
  QRandomGenerator random(1);
  QString text;
  text.reserve(size + 13);
  while (text.size() < size) {
    const int letters = random.bounded(3, 13);
    for (int i = 0; i < letters; ++i) text += QChar('a' + random.bounded(26));
    text += QLatin1Char(' ');
  }
  text.truncate(size);
  return text;
}

void PrintTextBlockOfOneLine(benchmark::State& state) {
  for (const char* key : {"Skriver_VenstreMarg", "Skriver_ToppMarg", "Skriver_HoyreMarg", "Skriver_BunnMarg"})
    WriteSettingInt(QLatin1StringView(key), 10);
  const QString text = oneLongLine(state.range(0));
  SetPageRoutine([&text] {
    PrintPageHeader(QStringLiteral("lang.tubx"), true);
    PrintLineFeed(1);
    PrintTextBlock(0, 0, text);
  });
  int pages = 0;
  for (auto _ : state) {
    RecordingTextPage page = RecordingTextPage::withFontMetrics(96);
    PrintOnPage(page, pdfPageGeometry(QSize(595, 842)), PageKind::Pdf);
    pages = page.pageCount();
  }
  state.counters["pages"] = pages;
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(PrintTextBlockOfOneLine)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

RENNOGRAF_BENCHMARK_MAIN()

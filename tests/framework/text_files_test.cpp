#include <gtest/gtest.h>

#include "framework/text_files.h"
#include "framework_sandbox.h"

TEST(TextFiles, FailuresShowTheSuitesMessagesAndReturnTheCode) {
  FrameworkSandbox box;
  const QString missing = box.path("work/mangler.txt");
  const QString noFolder = box.path("work/ingen/ny.txt");
  TextFile f;
  EXPECT_EQ(OpenTextRead(f, missing), 2);
  EXPECT_EQ(OpenTextAppend(f, missing), 2);
  EXPECT_EQ(CreateText(f, noFolder), 2);
  QString line;
  EXPECT_EQ(ReadTextLine(f, line), kTextFileNotOpenForInput);
  EXPECT_NE(CloseText(f), 0);
  EXPECT_EQ(WriteTextLine(f, "x"), kTextFileNotOpenForOutput);  // reports only the code

  const std::vector<QString> expected = {
      "Feil under åpning av " + missing + "  (FEILNR.: 2)",
      "Feil under åpning av " + missing + "  (2)",
      "Feil under oppretting av ny fil: " + noFolder + "  (2)",
      "Lesefeil i tekstfil ",
      "Feil under lukking av fil",
  };
  ASSERT_EQ(box.messages.messages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(box.messages.messages[i].caption, "FEIL");
    EXPECT_EQ(box.messages.messages[i].text, expected[i]);
  }
}

TEST(TextFiles, ReadLinesTrimBlanksAndLineEndsButKeepTabs) {
  FrameworkSandbox box;
  box.write(box.path("work/liste.txt"), "  \xE6\xF8\xE5\t  \r\nandre\nsiste");
  TextFile f;
  ASSERT_EQ(OpenTextRead(f, box.path("work/liste.txt")), 0);
  QStringList lines;
  while (!EndOfText(f)) {
    QString line;
    ASSERT_EQ(ReadTextLine(f, line), 0);
    lines.append(line);
  }
  EXPECT_EQ(lines, QStringList({"æøå\t", "andre", "siste"}));
  EXPECT_EQ(CloseText(f), 0);
}

TEST(TextFiles, AppendLineCreatesThenAppendsInTheFilesEncoding) {
  FrameworkSandbox box;
  const QString path = box.path("work/notat.txt");
  EXPECT_EQ(AppendLineToFile(path, "første"), 0);
  EXPECT_EQ(AppendLineToFile(path, "andre"), 0);
  EXPECT_EQ(box.bytes(path), "f\xF8rste\r\nandre\r\n");

  // A file without a final line end gets one before the new line.
  box.write(path, "\xEF\xBB\xBFUTF-8 \xC3\xA6");
  EXPECT_EQ(AppendLineToFile(path, "ø"), 0);
  EXPECT_EQ(box.bytes(path), "\xEF\xBB\xBFUTF-8 \xC3\xA6\r\n\xC3\xB8\r\n");

  // A letter outside Windows-1252 turns the whole file into UTF-8.
  box.write(path, "\xC6\xD8\xC5\r\n");
  EXPECT_EQ(AppendLineToFile(path, QString::fromUtf16(u"ŋ")), 0);
  EXPECT_EQ(box.bytes(path), "\xEF\xBB\xBF\xC3\x86\xC3\x98\xC3\x85\r\n\xC5\x8B\r\n");
  EXPECT_TRUE(box.messages.messages.empty());
}

TEST(TextFiles, CreateTextEmptiesTheFile) {
  FrameworkSandbox box;
  const QString path = box.path("work/ny.txt");
  box.write(path, "gammalt innhald\r\n");
  TextFile f;
  ASSERT_EQ(CreateText(f, path), 0);
  EXPECT_EQ(box.bytes(path), "");
  EXPECT_EQ(WriteTextLine(f, "a"), 0);
  EXPECT_EQ(WriteTextLine(f, "b"), 0);
  EXPECT_EQ(CloseText(f), 0);
  EXPECT_EQ(box.bytes(path), "a\r\nb\r\n");
}

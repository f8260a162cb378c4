/*
 * Tests the translation of printed texts through a language file in the configuration folder,
 * using the text print fixture. A missing file logs one error per job with a running count, and at
 * the sixth job switches translation off and tells the user. Language "no" translates nothing.
 * Entries match whole texts by their upper-case form, including the rotated side text. Each job
 * reads the file once.
 */
#include <QFile>

#include "framework/settings_store.h"
#include "text_print_fixture.h"

namespace {

// Writes the file as "language." followed by the language code in the configuration folder, the
// name the missing-file message reports.
void writeLanguageFile(const QString& language, const QByteArray& content) {
  FrameworkSandbox::write(configurationFolder() + "language." + language, content);
}

}  // namespace

TEST_F(TextPrintTest, MissingLanguageFileCountsJobsAndSwitchesOffAtTheSixth) {
  WriteSettingBool("UseTranselate", true);
  WriteSetting("TranselateLang", "uk");
  const QString file = configurationFolder() + "language.uk";
  for (int job = 1; job <= 6; ++job) {
    SCOPED_TRACE(job);
    // No message yet at the start of any job, the sixth included, so the message comes during the
    // sixth job.
    EXPECT_TRUE(box.messages.messages.empty());
    // A fresh page, so that bodyTexts sees this job only.
    page = RecordingTextPage();
    printOnRecorder("anlegg", "pumpe\nventil");
    const QStringList failures = logTexts("FEIL: ");
    ASSERT_EQ(failures.size(), job) << "one line per job, however many texts it draws";
    EXPECT_EQ(failures.last(), QString("FEIL: Finn ikkje språkfila [%1] %2, språkstøtte blir deaktivert for denne "
                                       "utskrifta.")
                                   .arg(job)
                                   .arg(file));
    EXPECT_EQ(bodyTexts(), QStringList({"pumpe", "ventil"}));
  }
  ASSERT_EQ(box.messages.messages.size(), 1u);
  EXPECT_EQ(box.messages.messages[0].text, "Deaktiverer språkstøtte på grunn av for mange feil.");
  // Switching off is stored, so later jobs do not translate.
  EXPECT_EQ(ReadSetting("UseTranselate"), "0");
}

TEST_F(TextPrintTest, LanguageNoTranslatesNothing) {
  WriteSettingBool("UseTranselate", true);
  WriteSetting("TranselateLang", "no");
  // Even an entry that matches is not used for "no", and no error is logged.
  writeLanguageFile("no", "PUMPE=Pump\r\n");
  printOnRecorder("anlegg", "pumpe");
  EXPECT_EQ(bodyTexts(), QStringList({"pumpe"}));
  EXPECT_TRUE(logTexts("FEIL: ").isEmpty());
}

TEST_F(TextPrintTest, LanguageFileTranslatesWholeTextsByUpperCaseKey) {
  WriteSettingBool("UseTranselate", true);
  WriteSetting("TranselateLang", "en");
  // "HALLO" matches the "hallo" key in upper case. "utan" has no '=' and is not an entry. "A=B=C"
  // splits at the first '=', giving "B=C". The second "hallo" loses to the first. "hallo du" is
  // not a whole key, so it stays as it is.
  writeLanguageFile("en", "hallo=Hei\r\nutan\r\nA=B=C\r\nhallo=Seinare\r\nOssora - Virkapakka 11.69=Side\r\n");
  printOnRecorder("anlegg", "HALLO\nutan\na\nhallo du");
  EXPECT_EQ(bodyTexts(), QStringList({"Hei", "utan", "B=C", "hallo du"}));
  bool sideTextTranslated = false;
  for (const TextPageOp& op : page.ops())
    if (op.kind == TextPageOp::Kind::RotatedText) sideTextTranslated = op.text == "Side";
  EXPECT_TRUE(sideTextTranslated);
}

TEST_F(TextPrintTest, LanguageFileIsReadOncePerJob) {
  WriteSettingBool("UseTranselate", true);
  WriteSetting("TranselateLang", "en");
  writeLanguageFile("en", "hallo=Hei\r\n");
  const QString many = QString("hallo\n").repeated(10000);
  SetPageRoutine([&many] {
    PrintPageHeader("anlegg", true);
    PrintTextBlock(0, 0, "hallo");
    // The file is removed after the first text, so the later 10000 lines can be translated only
    // from what the job has already read.
    QFile::remove(configurationFolder() + "language.en");
    PrintTextBlock(0, 0, many);
  });
  PrintOnPage(page, a4Pdf(), PageKind::Pdf);

  const QStringList body = bodyTexts();
  EXPECT_EQ(body.size(), 10001);
  EXPECT_EQ(body.count("Hei"), body.size());
  EXPECT_TRUE(logTexts("FEIL: ").isEmpty());
}

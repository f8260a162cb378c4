/*
 * Tests the message seam. ScriptedMessageHandler records messages and questions and answers from
 * its queues, and once a queue is empty it gives the default answer. ScopedMessageHandler installs
 * a handler for a scope and puts the previous one back.
 */
#include <gtest/gtest.h>

#include "framework/message_seam.h"

TEST(MessageSeam, ScriptedAnswersThenReturnLikeTheReturnKey) {
  ScriptedMessageHandler script;
  script.yesNoAnswers = {false};
  script.inputAnswers = {{"svar", true}};
  script.fileAnswers = {"/tmp/a.tubx"};
  ScopedMessageHandler scope(&script);

  ShowMessage("Feil under lukking av fil", "FEIL");
  EXPECT_FALSE(AskYesNo("Vil du lagre endringane?", true));
  // The yes/no queue is used up, so the default true is returned.
  EXPECT_TRUE(AskYesNo("Vil du lagre endringane?", true));
  EXPECT_EQ(AskInput("Tal", "1"), "svar");
  // No input answer is left, so the given default "2" comes back.
  EXPECT_EQ(AskInput("Tal", "2"), "2");
  EXPECT_EQ(messageHandler().askOpenFileName({"Opne", "", "", "", ""}), "/tmp/a.tubx");
  EXPECT_EQ(messageHandler().askSaveFileName({"Lagre", "", "", "", ""}), "");

  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0].caption, "FEIL");
  EXPECT_EQ(script.messages[0].text, "Feil under lukking av fil");
  // Six questions: two yes/no, two inputs and two file dialogs. ShowMessage counts only as a
  // message.
  EXPECT_EQ(script.questions.size(), 6);
}

TEST(MessageSeam, ScopesRestoreThePreviousHandler) {
  ScriptedMessageHandler outer, inner;
  {
    ScopedMessageHandler a(&outer);
    {
      ScopedMessageHandler b(&inner);
      ShowMessage("indre");
    }
    ShowMessage("ytre");
  }
  EXPECT_EQ(inner.messages.size(), 1u);
  ASSERT_EQ(outer.messages.size(), 1u);
  EXPECT_EQ(outer.messages[0].text, "ytre");
}

// With no handler installed, each call returns its default without showing anything.
TEST(MessageSeam, DefaultHandlerNeverWaitsOnTheOffscreenPlatform) {
  // The tests run offscreen, where a modal box would wait for ever.
  EXPECT_TRUE(AskYesNo("Spørsmål", true));
  EXPECT_FALSE(AskYesNo("Spørsmål", false));
  EXPECT_EQ(AskInput("Namn", "standard"), "standard");
  EXPECT_EQ(messageHandler().askOpenFileName({}), "");
  ShowMessage("Melding");
}

// The model's notices reach the user once per run.
#include "ui/main/window_messages.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_dialogs.h"

namespace sorvane::ui {
namespace {

TEST(WindowMessagesTest, EachTextIsShownOncePerRun) {
  ScriptedDialogs dialogs;
  WindowMessages messages(dialogs, nullptr);
  messages.beginRun();
  // Thirty equal notices in one run count as one, so with the second text the list holds two.
  for (int location = 0; location < 30; ++location)
    messages.Notice("Exceeded the max iterations of 40");
  messages.Notice("Please select an Intake Family");
  EXPECT_EQ(dialogs.texts("notice"),
            QStringList({"Exceeded the max iterations of 40", "Please select an Intake Family"}));
  // A new run forgets what was shown: the same text appears again and the list grows from two to
  // three.
  messages.beginRun();
  messages.Notice("Exceeded the max iterations of 40");
  EXPECT_EQ(dialogs.texts("notice").size(), 3);
}

}  // namespace
}  // namespace sorvane::ui

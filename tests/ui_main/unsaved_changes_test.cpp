// New, Open, Close, Exit and the close box ask before typed work is lost: every command with
// every answer to "Save changes to NAME?".
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "tests/support/window_fixture.h"

namespace sorvane::ui {
namespace {

struct Command {
  const char* name;
  // The window is passed in rather than captured, so one constant table serves every test, each
  // with its own fixture window.
  std::function<void(MainWindow&)> run;
};

// The last two replies also begin with Save in the question; they part from kSave later, at the
// file dialog or at the write itself.
enum class Reply { kSave, kDiscard, kCancel, kSaveDialogCancelled, kSaveFails };

struct Outcome {
  bool goesOn;  // the command did what it does without unsaved changes
  bool fileWritten;
};

// Going on and writing are separate results: Discard is the one reply that goes on without a file.
// The three replies that reach the default neither go on nor leave a file, and a newly added reply
// would land there too.
Outcome Expected(Reply reply) {
  switch (reply) {
    case Reply::kSave:
      return {true, true};
    case Reply::kDiscard:
      return {true, false};
    default:
      return {false, false};
  }
}

const Command kCommands[] = {
    {"New", [](MainWindow& w) { w.actions().newProject->trigger(); }},
    {"Open", [](MainWindow& w) { w.actions().openProject->trigger(); }},
    {"Close", [](MainWindow& w) { w.actions().closeProject->trigger(); }},
    {"Exit", [](MainWindow& w) { w.actions().exit->trigger(); }},
    {"CloseBox", [](MainWindow& w) { w.close(); }},
};

// The int is an index into kCommands, so the order of that table decides which command a parameter
// stands for.
class UnsavedChangesTest : public WindowTest,
                           public ::testing::WithParamInterface<std::tuple<int, Reply>> {
 protected:
  QString path(const char* name) const { return QDir(folder.path()).filePath(name); }

  // Whether the command went on: the fields emptied, the Open dialog shown, the window gone.
  bool wentOn(const std::string& command) const {
    // The test cancels the Open dialog, so the fields keep their text even when Open goes on; the
    // dialog's appearance is the sign to look for.
    if (command == "Open") return !dialogs.texts("open").isEmpty();
    if (command == "Exit" || command == "CloseBox") return !window->isVisible();
    return edit("systemLengthEdit")->text().isEmpty();
  }

  QTemporaryDir folder;
};

TEST_P(UnsavedChangesTest, TheAnswerDecidesWhetherTheCommandGoesOn) {
  const Command& command = kCommands[std::get<0>(GetParam())];
  const Reply reply = std::get<1>(GetParam());
  fillValidCase();
  // Without this mark no question would be due, and the checks below would say nothing about the
  // answers.
  ASSERT_TRUE(window->isWindowModified());
  switch (reply) {
    case Reply::kSave:
      dialogs.saveChoices.enqueue(UserDialogs::SaveChoice::Save);
      // The name has no suffix, yet the checks look for "asked.sva", so saving has to add it.
      dialogs.fileAnswers.enqueue(path("asked"));
      break;
    case Reply::kDiscard:
      dialogs.saveChoices.enqueue(UserDialogs::SaveChoice::Discard);
      break;
    case Reply::kCancel:
      dialogs.saveChoices.enqueue(UserDialogs::SaveChoice::Cancel);
      break;
    case Reply::kSaveDialogCancelled:
      dialogs.saveChoices.enqueue(UserDialogs::SaveChoice::Save);
      dialogs.fileAnswers.enqueue(std::nullopt);
      break;
    case Reply::kSaveFails:
      QDir().mkdir(path("asked.sva"));  // a folder cannot be written as a project
      dialogs.saveChoices.enqueue(UserDialogs::SaveChoice::Save);
      dialogs.fileAnswers.enqueue(path("asked"));
      break;
  }
  // Save and Open take their answers from the same queue, so this must be added after the reply's
  // own. With Open and kSave, the save dialog gets "asked" and the Open dialog gets the cancel.
  dialogs.fileAnswers.enqueue(std::nullopt);  // the Open dialog, when it comes, is cancelled

  command.run(*window);

  // Comparing the whole list also proves that the question came exactly once.
  EXPECT_EQ(dialogs.texts("question"), QStringList({"Save changes to Untitled?"}));
  const Outcome expected = Expected(reply);
  EXPECT_EQ(wentOn(command.name), expected.goesOn);
  // In the kSaveFails case the path exists as a folder; isFile() is false for it, which agrees
  // with the expected "not written".
  EXPECT_EQ(QFileInfo(path("asked.sva")).isFile(), expected.fileWritten);
  EXPECT_EQ(dialogs.texts("error").size(), reply == Reply::kSaveFails ? 1 : 0);
  if (!expected.goesOn) {
    EXPECT_EQ(edit("systemLengthEdit")->text(), "1300");
    EXPECT_TRUE(window->isWindowModified());
  }
}

std::string ReplyName(Reply reply) {
  switch (reply) {
    case Reply::kSave:
      return "Save";
    case Reply::kDiscard:
      return "Discard";
    case Reply::kCancel:
      return "Cancel";
    case Reply::kSaveDialogCancelled:
      return "SaveDialogCancelled";
    case Reply::kSaveFails:
      return "SaveFails";
  }
  return {};
}

// Range leaves out its end, so the indices are 0 to 4; with five replies that makes 25 tests, with
// names such as "Open_SaveFails".
INSTANTIATE_TEST_SUITE_P(
    EveryCommandEveryAnswer, UnsavedChangesTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kCommands))),
                       ::testing::Values(Reply::kSave, Reply::kDiscard, Reply::kCancel,
                                         Reply::kSaveDialogCancelled, Reply::kSaveFails)),
    [](const auto& info) {
      return std::string(kCommands[std::get<0>(info.param)].name) + "_" +
             ReplyName(std::get<1>(info.param));
    });

TEST_F(WindowTest, NoQuestionWithoutChanges) {
  // All commands run on one window in table order, so the two that close it come last.
  for (const Command& command : kCommands) command.run(*window);
  EXPECT_TRUE(dialogs.texts("question").isEmpty());
}

TEST_F(WindowTest, TheQuestionNamesTheProjectFile) {
  QTemporaryDir folder;
  fillValidCase();
  dialogs.fileAnswers.enqueue(QDir(folder.path()).filePath("pivot-1300ft.sva"));
  window->actions().save->trigger();
  // The save has just cleared the unsaved state, so a new edit is needed to bring the question
  // back.
  edit("capacityEdit")->setText("900");
  // windowTitle() returns the raw text with Qt's [*] placeholder whether or not there are changes,
  // so the modified state needs its own check.
  EXPECT_EQ(window->windowTitle(), "pivot-1300ft.sva[*] - Potential Runoff Analysis");
  EXPECT_TRUE(window->isWindowModified());
  dialogs.saveChoices.enqueue(UserDialogs::SaveChoice::Save);
  window->actions().newProject->trigger();
  EXPECT_EQ(dialogs.texts("question"), QStringList({"Save changes to pivot-1300ft.sva?"}));
  // Save on a project with a file writes it without a dialog.
  EXPECT_EQ(dialogs.texts("save").size(), 1);
  EXPECT_EQ(window->windowTitle(), "Potential Runoff Analysis[*]");
  EXPECT_TRUE(window->projectFile().isEmpty());
}

}  // namespace
}  // namespace sorvane::ui

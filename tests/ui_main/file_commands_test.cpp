// New, Open, Save and Close through scripted file dialogs, on real files in a scratch folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "project/project_file.h"
#include "tests/support/double_click.h"
#include "tests/support/window_fixture.h"
#include "ui/inputs/storage_grid.h"
#include "ui/main/project_file_dialog.h"

namespace sorvane::ui {
namespace {

// Drives the File commands of a live window and then compares the case read back from the fields,
// the file on disk and the boxes recorded in dialogs.shown. File dialogs take their replies from a
// queue, so a test enqueues a path or a cancel before it triggers the command that will ask, in
// the order of the dialogs. Commands that ask nothing, because the project has its file or has no
// changes, need no reply. fillRichCase() supplies the input for the round trips, and small helpers
// read and write raw bytes in the scratch folder.
class FileCommandsTest : public WindowTest {
 protected:
  QString path(const char* name) const { return QDir(folder.path()).filePath(name); }
  void answer(const QString& chosen) { dialogs.fileAnswers.enqueue(chosen); }
  void cancel() { dialogs.fileAnswers.enqueue(std::nullopt); }
  // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
  // alike; compare the result with text that is not empty.
  static QByteArray bytesOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper but not the
  // calling test, which then runs on without the file.
  static void write(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A case that touches every kind of field: the custom family with its K and N, the
  // variable storage option with grid values, and a description with a comma.
  void fillRichCase() {
    fillValidCase();
    fill({{"producerEdit", "Hansen Farms, north pivot"},
          {"locationEdit", "NE 1/4 S12"},
          {"countyEdit", "Custer"},
          {"stateEdit", "NE"},
          {"designerEdit", "JB"},
          {"dateEdit", "5/3/2024"},
          {"userKEdit", "0.5"},  // in/hr: 12.7 mm/h in the case
          {"userNEdit", "-0.5"},
          {"waterContentVariationEdit", ".0002"}});
    families()->setCurrentIndex(7);
    action("storageOptionAction3")->trigger();
    auto* grid = find<StorageGrid>("storageGrid");
    // Rows and columns of values count from 1 here, as column 0 holds the segment labels. Cell
    // (10, 2) is storageGrid[9][1] in the case.
    grid->setCellText(1, 1, "0.5");
    grid->setCellText(10, 2, "0.07");
  }

  QTemporaryDir folder;
};

TEST_F(FileCommandsTest, SaveThenOpenRestoresEveryField) {
  fillRichCase();
  const AnalysisCase saved = window->currentCase();
  answer(path("farm.sva"));
  action("saveAction")->trigger();
  ASSERT_TRUE(QFile::exists(path("farm.sva")));

  action("newProjectAction")->trigger();
  // Guards the comparison at the end: had New left the fields as they were, an Open that did
  // nothing would pass.
  ASSERT_NE(window->currentCase(), saved);
  answer(path("farm.sva"));
  action("openProjectAction")->trigger();
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  // Under a grid option the file holds the grid, not the two constant fields, which keep
  // what New left in them.
  AnalysisCase expected = saved;
  expected.surfStoreValue = expected.residueValue = "";
  EXPECT_EQ(window->currentCase(), expected);
  // New has just cleared the family and gone back to option 0, so the frame, the grid and the
  // check mark show that Open updates the widgets along with the case.
  EXPECT_TRUE(find("userIntakeFrame")->isVisible());
  EXPECT_TRUE(find("storageGrid")->isVisible());
  EXPECT_TRUE(action("storageOptionAction3")->isChecked());
  // Open lays the storage input out again: the labels follow the opened length.
  EXPECT_EQ(find<StorageGrid>("storageGrid")->cellText(1, 0), "0 - 130");
}

TEST_F(FileCommandsTest, DialogsUseTheFilterAndStartInTheFolderLastUsed) {
  // A cancelled Open must not count as using a folder: the Save As after it still starts in the
  // documents folder.
  cancel();
  action("openProjectAction")->trigger();  // nothing used yet: the examples
  fillValidCase();
  answer(path("a.sva"));
  action("saveAsAction")->trigger();  // nothing used yet: the documents folder
  cancel();
  action("saveAsAction")->trigger();  // the project's own file
  // The case was saved above and has not changed since, so New asks nothing; a question would be a
  // fifth entry in dialogs.shown.
  action("newProjectAction")->trigger();
  cancel();
  action("openProjectAction")->trigger();  // a new project: the folder last used

  const QStringList proposed = {QDir::cleanPath(SORVANE_EXAMPLES_DIR), DocumentsFolder(),
                                path("a.sva"), folder.path()};
  const QStringList kinds = {"open", "save", "save", "open"};
  ASSERT_EQ(dialogs.shown.size(), proposed.size());
  for (int i = 0; i < proposed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dialogs.shown[i].kind, kinds[i]);
    EXPECT_EQ(dialogs.shown[i].request.proposedName, proposed[i]);
    EXPECT_EQ(dialogs.shown[i].request.filter, "All Files (*.*)|*.*|Sorvane Files (*.sva)|*.sva");
    // Filters count from 1: the string above holds two pairs of label and pattern, and 2 picks the
    // *.sva pair.
    EXPECT_EQ(dialogs.shown[i].request.selectedFilter, 2);
    EXPECT_EQ(dialogs.shown[i].request.defaultSuffix, "sva");
  }
}

TEST_F(FileCommandsTest, TheFolderLastUsedIsKeptForTheNextRun) {
  fillValidCase();
  answer(path("kept.sva"));
  action("saveAction")->trigger();
  // The first window must be gone before the second starts, as between two runs of the program.
  // The dialogs outlive it, so their pointer to its tabs is cleared next.
  window.reset();
  dialogs.tabs = nullptr;
  // Shares the settings object with the first window, which is how the folder gets across.
  MainWindow next(dialogs, settings);
  dialogs.shown.clear();
  cancel();
  next.actions().openProject->trigger();
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].request.proposedName, folder.path());
}

TEST_F(FileCommandsTest, SaveAddsTheExtensionToANameTypedWithoutOne) {
  fillValidCase();
  answer(path("case1"));
  action("saveAction")->trigger();
  EXPECT_TRUE(QFile::exists(path("case1.sva")));
  EXPECT_FALSE(QFile::exists(path("case1")));
  EXPECT_EQ(window->projectFile(), path("case1.sva"));
  // A name with its own extension is kept as typed.
  answer(path("case2.txt"));
  action("saveAsAction")->trigger();
  EXPECT_TRUE(QFile::exists(path("case2.txt")));
}

TEST_F(FileCommandsTest, SaveWritesTheProjectFileWithoutAskingAndSaveAsAsks) {
  fillValidCase();
  answer(path("pivot-1300ft.sva"));
  action("saveAction")->trigger();
  // [*] is Qt's placeholder in the raw title; on screen it becomes an asterisk while
  // isWindowModified() is true and vanishes otherwise.
  EXPECT_EQ(window->windowTitle(), "pivot-1300ft.sva[*] - Potential Runoff Analysis");
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(find<QLabel>("statusMessageLabel")->text(), "Saved pivot-1300ft.sva");

  edit("capacityEdit")->setText("900");
  EXPECT_TRUE(window->isWindowModified());
  action("saveAction")->trigger();  // no dialog: the project has its file
  EXPECT_EQ(dialogs.texts("save").size(), 1);
  EXPECT_FALSE(window->isWindowModified());
  const ProjectReadResult read =
      ReadProjectFile(QFile::encodeName(path("pivot-1300ft.sva")).toStdString(), AnalysisCase{});
  ASSERT_TRUE(read.document) << read.error;
  EXPECT_EQ(read.document->capacityGpm, "900");

  answer(path("copy.sva"));
  action("saveAsAction")->trigger();
  EXPECT_EQ(dialogs.texts("save").size(), 2);
  EXPECT_EQ(window->windowTitle(), "copy.sva[*] - Potential Runoff Analysis");
}

TEST_F(FileCommandsTest, TheMarkFollowsTheDifferenceFromTheSavedInput) {
  fillValidCase();
  answer(path("mark.sva"));
  action("saveAction")->trigger();
  edit("capacityEdit")->setText("801");
  EXPECT_TRUE(window->isWindowModified());
  edit("capacityEdit")->setText("800");  // typed back: nothing to save
  EXPECT_FALSE(window->isWindowModified());
  action("storageOptionAction1")->trigger();
  EXPECT_TRUE(window->isWindowModified());
  // Puts the option back to its saved value, so that the grid text is the difference the next
  // check sees.
  action("storageOptionAction0")->trigger();
  find<StorageGrid>("storageGrid")->setCellText(2, 1, "0.4");
  EXPECT_TRUE(window->isWindowModified());

  answer(path("mark.sva"));
  action("openProjectAction")->trigger();  // Discard (unscripted), then the file again
  // The case just read becomes the new point of comparison, so the grid text typed before no
  // longer counts.
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(find<QLabel>("statusMessageLabel")->text(), "Opened mark.sva");
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothingAndSayNothing) {
  fillRichCase();
  const AnalysisCase before = window->currentCase();
  // The filled case is unsaved, so Open asks about the changes first. The unscripted reply is
  // Discard, and the fields must survive both that reply and the cancelled file dialog.
  cancel();
  action("openProjectAction")->trigger();
  cancel();
  action("saveAction")->trigger();
  EXPECT_EQ(window->currentCase(), before);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
}

TEST_F(FileCommandsTest, AFailedOpenSaysWhyAndChangesNoField) {
  write(path("short.sva"), "\"Producer\"\r\n\"Location\"\r\n");
  write(path("empty.sva"), "");
  write(path("family.sva"),
        "\"a\"\r\n\"b\"\r\n\"c\",\"d\"\r\n\"e\",\"f\"\r\n\"1300\",\"800\",\"1\",\"40\"\r\n"
        "12\r\n0\r\n\"1\",\"0\"\r\n\"5.3\",\"200\",\"0.5\",\"0.25\",\"122\",\".0002\"\r\n");
  QDir().mkdir(path("folder.sva"));
  fillRichCase();
  const AnalysisCase before = window->currentCase();
  for (const char* name : {"short.sva", "empty.sva", "family.sva", "folder.sva", "missing.sva"}) {
    SCOPED_TRACE(name);
    dialogs.shown.clear();
    answer(path(name));
    action("openProjectAction")->trigger();
    const QStringList errors = dialogs.texts("error");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("The project was not opened.\n\n")) << errors[0].toStdString();
    EXPECT_GT(errors[0].size(), QString("The project was not opened.\n\n").size());
    EXPECT_EQ(window->currentCase(), before);
    EXPECT_TRUE(action("storageOptionAction3")->isChecked());
  }
  // A project handed over by the desktop fails the same way.
  dialogs.shown.clear();
  window->openProjectFile(path("missing.sva"));
  EXPECT_EQ(dialogs.texts("error").size(), 1);
  EXPECT_EQ(window->currentCase(), before);
}

TEST_F(FileCommandsTest, AFailedSaveSaysWhyAndLeavesTheOldFile) {
  write(path("kept.sva"), "old contents\r\n");
  fillValidCase();
  // A double quote cannot be written into the quoted texts of a project file.
  edit("producerEdit")->setText("The \"big\" field");
  answer(path("kept.sva"));
  action("saveAction")->trigger();
  QStringList errors = dialogs.texts("error");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("The project was not saved.\n\n")) << errors[0].toStdString();
  // The bad text must be refused before the old file is replaced: a truncated or deleted file
  // would read as empty here.
  EXPECT_EQ(bytesOf(path("kept.sva")), "old contents\r\n");

  QDir().mkdir(path("folder.sva"));
  edit("producerEdit")->setText("plain");
  // The first Save failed, so the project still has no file and Save asks again. The name gets
  // .sva added and so meets the folder made above, which cannot be opened for writing.
  answer(path("folder"));
  action("saveAction")->trigger();
  EXPECT_EQ(dialogs.texts("error").size(), 2);
}

TEST_F(FileCommandsTest, SaveWritesAPendingGridEdit) {
  fillValidCase();
  action("storageOptionAction1")->trigger();
  DoubleClickCell(*find<StorageGrid>("storageGrid"), 3, 2);
  ASSERT_TRUE(edit("storageCellEditor")->isVisible());
  // No Enter follows, so the text is still in the cell editor when Save runs, and triggering an
  // action does not move the focus to end the edit.
  QTest::keyClicks(edit("storageCellEditor"), "30");
  answer(path("pending.sva"));
  action("saveAction")->trigger();
  const ProjectReadResult read =
      ReadProjectFile(QFile::encodeName(path("pending.sva")).toStdString(), AnalysisCase{});
  ASSERT_TRUE(read.document) << read.error;
  EXPECT_EQ(read.document->storageGrid[2][1], "30");
}

TEST_F(FileCommandsTest, NewClearsTheProjectButKeepsKAndNAndGreenAmpt) {
  fillRichCase();
  edit("conductivityEdit")->setText("0.3");  // in/hr: 7.62 mm/h in the case
  action("greenAmptAction")->trigger();
  action("newProjectAction")->trigger();
  const AnalysisCase now = window->currentCase();
  for (const std::string* text :
       {&now.producer, &now.location, &now.county, &now.state, &now.designer, &now.date,
        &now.systemLengthFt, &now.capacityGpm, &now.applicationDepthIn, &now.wettedDiameterFt,
        &now.surfStoreValue, &now.residueValue})
    EXPECT_EQ(*text, "");
  for (const auto& row : now.storageGrid) EXPECT_EQ(row, (std::array<std::string, 2>{"", ""}));
  EXPECT_EQ(now.intakeFamilyIndex, -1);
  EXPECT_EQ(families()->currentIndex(), -1);
  EXPECT_EQ(now.storageOption, 0);
  EXPECT_TRUE(action("storageOptionAction0")->isChecked());
  EXPECT_FALSE(action("storageOptionAction3")->isChecked());
  // K and the conductivity are held in mm/h: 0.5 x 25.4 = 12.7 and, below, 0.3 x 25.4 = 7.62.
  EXPECT_EQ(now.userK, "12.7");
  EXPECT_EQ(now.userN, "-0.5");
  EXPECT_EQ(now.ks, "7.62");
  EXPECT_TRUE(action("greenAmptAction")->isChecked());
  // Exactly one question: the filled case was not saved and has no file name yet, so it is called
  // Untitled.
  EXPECT_EQ(dialogs.texts("question"), QStringList({"Save changes to Untitled?"}));
}

TEST_F(FileCommandsTest, CloseClearsTheProjectLikeNew) {
  fillRichCase();
  action("newProjectAction")->trigger();
  const AnalysisCase afterNew = window->currentCase();
  // New keeps K and N, and this types the same ones again, so the case after Close can equal the
  // one after New in full.
  fillRichCase();
  action("closeProjectAction")->trigger();
  EXPECT_EQ(window->currentCase(), afterNew);
}

TEST_F(FileCommandsTest, ReplacingTheInputLeavesTheResultsTab) {
  fillValidCase();
  answer(path("case.sva"));
  // With the input saved, Open and New below have no changes to ask about.
  action("saveAction")->trigger();
  showResults();
  ASSERT_EQ(window->tabs()->currentIndex(), 1);
  answer(path("case.sva"));
  clickToolbar(2);  // Open
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
  EXPECT_FALSE(action("printAction")->isEnabled());
  showResults();
  clickToolbar(1);  // New
  EXPECT_EQ(window->tabs()->currentIndex(), 0);
}

}  // namespace
}  // namespace sorvane::ui

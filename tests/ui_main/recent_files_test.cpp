// The File menu's recent projects: the last six opened or saved, kept between runs, a missing
// file said and dropped; and the PDF export's proposed names beside the project.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/support/window_fixture.h"
#include "ui/main/project_history.h"

namespace sorvane::ui {
namespace {

class RecentFilesTest : public WindowTest {
 protected:
  QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
  void saveAs(const QString& name) {
    dialogs.fileAnswers.enqueue(path(name));
    window->actions().saveAs->trigger();
  }
  // The recent entries' texts, in menu order.
  QStringList entries() const {
    QStringList texts;
    for (QAction* item : find<QMenu>("fileMenu")->actions())
      if (item->objectName().startsWith("recentProjectAction") && !item->isSeparator())
        texts << item->text();
    return texts;
  }

  QTemporaryDir folder;
};

TEST_F(RecentFilesTest, TheLastSixNewestFirstEachOnce) {
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_FALSE(action("fileExitSeparator")->isVisible());
  fillValidCase();
  for (int i = 1; i <= 7; ++i) saveAs(QString("p%1.sva").arg(i));
  saveAs("p4.sva");
  EXPECT_EQ(entries(), QStringList({"&1 p4.sva", "&2 p7.sva", "&3 p6.sva", "&4 p5.sva", "&5 p3.sva",
                                    "&6 p2.sva"}));
  EXPECT_TRUE(action("fileExitSeparator")->isVisible());
  EXPECT_EQ(action("recentProjectAction2")->toolTip(), path("p7.sva"));
}

// The same name in two folders is told apart by the folder; an "&" stays an "&" (in a menu text
// a lone one would mark the shortcut key and vanish).
TEST(RecentMenuTexts, RepeatedNamesNameTheirFolderAndAmpersandsShow) {
  const QStringList texts = RecentMenuTexts(
      {"/farms/north/pivot.sva", "/farms/R&D/pivot.sva", "/farms/R&D.sva", "/farms/east.sva"});
  EXPECT_EQ(texts, QStringList({QDir::toNativeSeparators("&1 pivot.sva (/farms/north)"),
                                QDir::toNativeSeparators("&2 pivot.sva (/farms/R&&D)"),
                                "&3 R&&D.sva", "&4 east.sva"}));
}

TEST_F(RecentFilesTest, AnEntryOpensItsProjectAndTheListOutlivesTheWindow) {
  fillValidCase();
  saveAs("north.sva");
  window->actions().newProject->trigger();
  action("recentProjectAction1")->trigger();
  EXPECT_EQ(edit("systemLengthEdit")->text(), "1300");
  EXPECT_EQ(window->projectFile(), path("north.sva"));

  window.reset();
  dialogs.tabs = nullptr;
  MainWindow next(dialogs, settings);
  auto* entry = next.findChild<QAction*>("recentProjectAction1");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "&1 north.sva");
}

TEST_F(RecentFilesTest, AMissingFileIsSaidAndDropped) {
  fillValidCase();
  saveAs("gone.sva");
  saveAs("here.sva");
  ASSERT_TRUE(QFile::remove(path("gone.sva")));
  action("recentProjectAction2")->trigger();
  const QStringList errors = dialogs.texts("error");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("gone.sva")) << errors[0].toStdString();
  EXPECT_EQ(entries(), QStringList({"&1 here.sva"}));
  EXPECT_EQ(window->projectFile(), path("here.sva"));  // nothing else changed
  EXPECT_TRUE(dialogs.texts("question").isEmpty());
}

TEST_F(RecentFilesTest, ExportPdfProposesTheProjectNameBesideTheProject) {
  fillValidCase();
  saveAs("pivot-1300ft.sva");
  showResults();
  ASSERT_TRUE(dialogs.texts("error").isEmpty());
  dialogs.shown.clear();
  action("exportResultsPdfAction")->trigger();
  action("exportPlotPdfAction")->trigger();
  EXPECT_EQ(dialogs.texts("save"),
            QStringList({path("pivot-1300ft-results.pdf"), path("pivot-1300ft-plot.pdf")}));
}

// The preview's Export PDF... proposes the same name as the File menu's.
TEST_F(RecentFilesTest, PreviewExportProposesTheProjectNameToo) {
  fillValidCase();
  saveAs("pivot-1300ft.sva");
  showResults();
  dialogs.shown.clear();
  for (const char* preview : {"printPreviewAction", "plotPreviewAction"}) {
    QTimer::singleShot(0, [] {
      QWidget* shown = QApplication::activeModalWidget();
      ASSERT_NE(shown, nullptr);
      shown->findChild<QAction*>("previewExportPdfAction")
          ->trigger();  // the save dialog is cancelled
      shown->close();
    });
    action(preview)->trigger();
  }
  EXPECT_EQ(dialogs.texts("save"),
            QStringList({path("pivot-1300ft-results.pdf"), path("pivot-1300ft-plot.pdf")}));
}

}  // namespace
}  // namespace sorvane::ui

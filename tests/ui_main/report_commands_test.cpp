// The print, plot, preview and PDF commands reach the reports with what the Results tab
// shows, from the menu and from the toolbar alike.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/support/window_fixture.h"

namespace sorvane::ui {
namespace {

class ReportCommandsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    fillValidCase();
    showResults();
    ASSERT_EQ(window->tabs()->currentIndex(), 1);
  }
  // Closes the modal window that `trigger` opens and tells its caption.
  QString captionOfModal(const std::function<void()>& trigger) {
    QString caption;
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        caption = modal->windowTitle();
        modal->close();
      }
    });
    trigger();
    return caption;
  }
};

TEST_F(ReportCommandsTest, PrintAndPlotAskForAPrinterAndStopWhenCancelled) {
  clickToolbar(6);  // "Print Results"
  clickToolbar(9);  // "Plot with Chart"
  action("printAction")->trigger();
  action("plotAction")->trigger();
  EXPECT_EQ(dialogs.shown.size(), 4);
  for (const auto& box : dialogs.shown) EXPECT_EQ(box.kind, "printer");
}

TEST_F(ReportCommandsTest, EachPreviewShowsItsOwnReport) {
  EXPECT_EQ(captionOfModal([this] { clickToolbar(5); }), "Print Preview");
  EXPECT_EQ(captionOfModal([this] { clickToolbar(8); }), "Plot Preview");
  EXPECT_EQ(captionOfModal([this] { action("printPreviewAction")->trigger(); }), "Print Preview");
  EXPECT_EQ(captionOfModal([this] { action("plotPreviewAction")->trigger(); }), "Plot Preview");
}

TEST_F(ReportCommandsTest, ExportWritesThePdfChosen) {
  QTemporaryDir folder;
  // Typed without its suffix: the file written, and the one the status bar names, has it.
  const QString file = QDir(folder.path()).filePath("farm-results.pdf");
  dialogs.fileAnswers.enqueue(QDir(folder.path()).filePath("farm-results"));
  action("exportResultsPdfAction")->trigger();
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  EXPECT_EQ(find<QLabel>("statusMessageLabel")->text(), "Exported farm-results.pdf");
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(ReportCommandsTest, ExportIsOnlyOfferedWithResults) {
  EXPECT_TRUE(action("exportPdfMenu")->isEnabled());
  showInput();
  EXPECT_FALSE(action("exportPdfMenu")->isEnabled());
}

}  // namespace
}  // namespace sorvane::ui

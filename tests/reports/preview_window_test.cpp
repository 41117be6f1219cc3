/*
 * Tests the print preview window: its placement, its drawing, and its print, export and exit
 * actions. Each window test calls prepare() with sample content, a report kind and the main
 * window's width before it triggers an action or inspects the drawing. The drawing is read back as
 * text from a recording surface, as pixels from a grab of the canvas, or as text from a written
 * PDF. Scripted dialogs stand in for the user: answers are queued before the action that asks for
 * them, and the dialogs shown are counted afterwards. The last test runs the blocking modal call
 * and closes it from a timer.
 */
#include "reports/preview_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "reports/preview_canvas.h"
#include "tests/support/pdf_printer_dialogs.h"
#include "tests/support/pdf_text.h"
#include "tests/support/recording_surface.h"
#include "tests/support/sample_content.h"
#include "tests/support/scripted_dialogs.h"

namespace sorvane::reports {
namespace {

using test_support::SampleContent;

// A twip is 1/1440 inch, so at 96 dpi 12240 twips become 816 pixels and 12120 become 808.
int Px(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

TEST(PreviewLeft, CentresOnTheMainWindowAndNeverLeavesTheScreen) {
  // Left is half the spare width and not below 0: (1200 - 816) / 2 = 192, while 600 would give
  // -108 and so 0. Halves go to the even number: 200.5 gives 200 and 201.5 gives 202.
  const struct {
    int main, preview, left;
  } rows[] = {{1200, 816, 192}, {600, 816, 0},    {816, 816, 0},
              {1217, 816, 200}, {1219, 816, 202}, {0, 816, 0}};
  for (const auto& row : rows) EXPECT_EQ(PreviewLeft(row.main, row.preview), row.left) << row.main;
}

class Preview : public ::testing::Test {
 protected:
  // Replays the canvas's drawing onto a surface as wide as the window says its own is, so a test
  // can search the texts without showing the window.
  RecordingSurface Recorded() const {
    RecordingSurface s(window.surfaceWidthTwips());
    window.canvas()->drawOn(s);
    return s;
  }

  // Declared before the window, which is constructed with it: members are built in this order and
  // destroyed in reverse, so the dialogs outlive the window.
  ui::ScriptedDialogs dialogs;
  PreviewWindow window{dialogs};
};

TEST_F(Preview, PreparedWindowCarriesItsDesign) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  EXPECT_EQ(window.objectName(), "frmPreview");
  EXPECT_EQ(window.windowTitle(), "Print Preview");
  EXPECT_EQ(window.parent(), nullptr);
  EXPECT_EQ(window.printAction()->objectName(), "MnuPrint");
  EXPECT_EQ(window.printAction()->text(), "Print");
  EXPECT_EQ(window.exitAction()->objectName(), "mnuExit");
  EXPECT_EQ(window.exitAction()->text(), "Exit");
  EXPECT_EQ(window.exportPdfAction()->text(), "Export PDF...");
  EXPECT_EQ(window.font().family(), "Times New Roman");
  EXPECT_EQ(window.font().pointSize(), 12);

  const int dpi = window.logicalDpiX();
  EXPECT_EQ(window.canvas()->width(), Px(12120, dpi));
  EXPECT_EQ(window.pos().y(), 0);
  EXPECT_EQ(window.pos().x(), PreviewLeft(1400, Px(12240, dpi)));

  // The same window is prepared again, so title and position must both follow the new call. At 96
  // dpi the centred left would be (300 - 816) / 2 = -258, which becomes 0.
  window.prepare(SampleContent(), ReportKind::kPlot, 300);
  EXPECT_EQ(window.windowTitle(), "Plot Preview");
  EXPECT_EQ(window.pos().x(), 0) << "a narrow main window puts the preview at the left edge";
}

TEST_F(Preview, EveryPreviewStartsFromAnEmptyDrawing) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  EXPECT_TRUE(Recorded().find("Hours per Revolution"));
  window.prepare(SampleContent(), ReportKind::kPlot, 1400);
  const RecordingSurface plot = Recorded();
  EXPECT_TRUE(plot.findStarting("Distance from Pivot"));
  EXPECT_FALSE(plot.find("Hours per Revolution")) << "the first report is gone";
}

// The title is centred on the window's outer width, whatever the window's actual size.
TEST_F(Preview, TitleSitsAtTheMiddleOfTheWindow) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  const QImage page = window.canvas()->grab().toImage();
  const int dpi = window.canvas()->logicalDpiX();
  const double ratio = page.devicePixelRatio();
  // The 20-point title on its line at y = 720 twips, between the version and the date.
  const int top = static_cast<int>(Px(720, dpi) * ratio);
  // 20 points of 20 twips, times 1.3 for the line height, is 520 twips; at 96 dpi and ratio 1 the
  // band runs from row 48 to row 83.
  const int bottom = static_cast<int>(Px(720 + 20 * 20 * 1.3, dpi) * ratio);
  // Starting values that cross over: if no dark pixel turns up, right stays below left and the
  // assertion after the loop fails.
  int left = page.width(), right = -1;
  for (int y = top; y < bottom && y < page.height(); ++y)
    for (int x = static_cast<int>(Px(3000, dpi) * ratio); x < Px(9000, dpi) * ratio; ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GT(right, left) << "the title was drawn";
  // The grab is in device pixels, so the middle is divided by the ratio before it is compared with
  // logical ones: 6120 twips are 408 pixels at 96 dpi.
  EXPECT_NEAR((left + right) / 2.0 / ratio, Px(12240 / 2.0, dpi), 4);
  window.close();
}

TEST_F(Preview, ExitClosesWithoutPrinting) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  window.exitAction()->trigger();
  EXPECT_FALSE(window.isVisible());
  // No dialog of any kind may have appeared, so Exit asks nothing.
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

using test_support::PdfPrinterDialogs;

TEST(PreviewPrint, PrintsTheImageOnOnePageThenCloses) {
  if (!test_support::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  PdfPrinterDialogs dialogs;
  dialogs.outputFile = dir.filePath("preview.pdf");
  // Accepts the printer dialog; it has to be queued before the trigger, which asks for the answer
  // while it runs.
  dialogs.printerAnswers.enqueue(true);
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  window.printAction()->trigger();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  EXPECT_EQ(test_support::PdfPageCount(dialogs.outputFile), 1);
  const QString text = test_support::PdfText(dialogs.outputFile);
  EXPECT_TRUE(text.contains("General Information"));
  EXPECT_TRUE(text.contains("Water Application Time"));
}

TEST(PreviewPrint, PrintThatFailsIsToldAndThePreviewStays) {
  QTemporaryDir dir;
  PdfPrinterDialogs dialogs;
  // The folder is never created in the temporary directory, so the output file cannot be opened
  // even though the dialog is accepted.
  dialogs.outputFile = dir.filePath("no-such-folder/preview.pdf");
  dialogs.printerAnswers.enqueue(true);
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  window.printAction()->trigger();
  EXPECT_TRUE(window.isVisible());
  // Asserted rather than expected, because the next line reads the first entry.
  ASSERT_EQ(dialogs.texts("error").size(), 1);
  EXPECT_TRUE(dialogs.texts("error")[0].startsWith("The report could not be printed: "));
  window.close();
}

TEST(PreviewPrint, CancelledPrinterDialogKeepsThePreviewOpen) {
  ui::ScriptedDialogs dialogs;
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kPlot, 1400);
  window.show();
  // No printer answer was queued, and that counts as a cancel: the dialog is shown once, nothing
  // is reported as an error and the window stays open.
  window.printAction()->trigger();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(dialogs.texts("printer").size(), 1);
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  window.close();
}

TEST(PreviewExport, WritesTheReportOnShow) {
  QTemporaryDir dir;
  ui::ScriptedDialogs dialogs;
  dialogs.fileAnswers.enqueue(dir.filePath("plot.pdf"));
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kPlot, 1400);
  // The window is never shown here: export needs only prepare() and a file name.
  window.exportPdfAction()->trigger();
  EXPECT_TRUE(QFile::exists(dir.filePath("plot.pdf")));
  if (test_support::HavePdfToText()) {
    EXPECT_TRUE(test_support::PdfText(dir.filePath("plot.pdf")).contains("Distance from Pivot"));
  }
}

TEST(ShowReportPreview, WaitsForTheModalPreviewAndDestroysIt) {
  ui::ScriptedDialogs dialogs;
  QWidget mainWindow;
  mainWindow.resize(1000, 700);
  QString seenTitle;
  bool modal = false;
  // Queued before the call below, which blocks until the preview closes; the timer fires inside
  // the preview's own event loop. The locals captured by reference are still alive then.
  QTimer::singleShot(0, [&] {
    QWidget* preview = QApplication::activeModalWidget();
    ASSERT_NE(preview, nullptr);
    seenTitle = preview->windowTitle();
    modal = preview->isModal();
    preview->findChild<QMenuBar*>()->actions().last()->trigger();  // Exit
  });
  ShowReportPreview(&mainWindow, dialogs, SampleContent(), ReportKind::kPlot);
  EXPECT_EQ(seenTitle, "Plot Preview");
  EXPECT_TRUE(modal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A closed window would still be listed here if it were merely hidden, so this checks that it
  // was deleted.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_NE(w->objectName(), "frmPreview") << "closed previews are destroyed";
}

}  // namespace
}  // namespace sorvane::reports

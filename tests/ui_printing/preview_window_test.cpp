/*
 * Drives the print preview through scripted dialogs and checks what it draws, how it zooms and
 * scrolls, and what printing and exporting leave behind. Drawing is replayed onto a recording
 * surface or grabbed as an image, while printed output goes to a PDF file that is read back as
 * text. Tests that own a window call prepare() before they show it or trigger an action, because
 * that call chooses the report and the position. ShowReportPreview blocks until its window closes,
 * so its tests queue a timer first, which acts from inside the modal loop.
 */
#include "ui/printing/preview_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include "tests/support/pdf_printer_dialogs.h"
#include "tests/support/pdf_text.h"
#include "tests/support/recording_surface.h"
#include "tests/support/sample_content.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/printing/preview_canvas.h"

namespace sorvane::reports {
namespace {

using test_support::SampleContent;

// Points are 1/72 inch, so at 96 dpi 612 points become 816 pixels and 606 become 808.
int Px(double points, int dpi) { return static_cast<int>(std::lround(points * dpi / 72.0)); }

// The left edge is half the difference of the widths, but at least 0. Odd differences show that
// halves round to the even number: (1217 - 816) / 2 = 200.5 gives 200, while (1219 - 816) / 2 =
// 201.5 gives 202.
TEST(PreviewLeft, CentresOnTheMainWindowAndNeverLeavesTheScreen) {
  const struct {
    int main, preview, left;
  } rows[] = {{1200, 816, 192}, {600, 816, 0},    {816, 816, 0},
              {1217, 816, 200}, {1219, 816, 202}, {0, 816, 0}};
  for (const auto& row : rows) EXPECT_EQ(PreviewLeft(row.main, row.preview), row.left) << row.main;
}

class Preview : public ::testing::Test {
 protected:
  // Each call replays the canvas onto a fresh surface, so texts found there come from the current
  // drawing and not from an earlier recording.
  RecordingSurface Recorded() const {
    RecordingSurface s(window.surfaceWidth());
    window.canvas()->drawOn(s);
    return s;
  }

  // Must be declared before the window, which is constructed with it; members are destroyed in
  // reverse order, so the dialogs also outlive the window.
  ui::ScriptedDialogs dialogs;
  PreviewWindow window{dialogs};
};

TEST_F(Preview, PreparedWindowCarriesItsDesign) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  EXPECT_EQ(window.objectName(), "previewWindow");
  EXPECT_EQ(window.windowTitle(), "Print Preview");
  EXPECT_EQ(window.parent(), nullptr);
  EXPECT_EQ(window.printAction()->objectName(), "previewPrintAction");
  EXPECT_EQ(window.printAction()->text(), "Print");
  EXPECT_EQ(window.exitAction()->objectName(), "previewExitAction");
  EXPECT_EQ(window.exitAction()->text(), "Exit");
  EXPECT_EQ(window.exportPdfAction()->text(), "Export PDF...");
  EXPECT_EQ(window.font().family(), "Times New Roman");
  EXPECT_EQ(window.font().pointSize(), 12);

  const int dpi = window.logicalDpiX();
  // The canvas is 606 points wide, but the position below is worked out from the window's outer
  // width of 612 points.
  EXPECT_EQ(window.canvas()->width(), Px(606, dpi));
  EXPECT_EQ(window.pos().y(), 0);
  EXPECT_EQ(window.pos().x(), PreviewLeft(1400, Px(612, dpi)));

  window.prepare(SampleContent(), ReportKind::kPlot, 300);
  EXPECT_EQ(window.windowTitle(), "Plot Preview");
  EXPECT_EQ(window.pos().x(), 0) << "a narrow main window puts the preview at the left edge";
}

TEST_F(Preview, EveryPreviewStartsFromAnEmptyDrawing) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  EXPECT_TRUE(Recorded().find("Hours per Revolution (hr)"));
  // The same window is prepared again without being closed, so anything left from the first report
  // would show up in the second recording.
  window.prepare(SampleContent(), ReportKind::kPlot, 1400);
  const RecordingSurface plot = Recorded();
  EXPECT_TRUE(plot.findStarting("Distance from Pivot"));
  EXPECT_FALSE(plot.find("Hours per Revolution (hr)")) << "the first report is gone";
}

// The title is centred on the window's outer width, whatever the window's actual size.
TEST_F(Preview, TitleSitsAtTheMiddleOfTheWindow) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  const QImage page = window.canvas()->grab().toImage();
  const int dpi = window.canvas()->logicalDpiX();
  // The grabbed image counts device pixels while Px gives logical ones, so scan limits are
  // multiplied by this ratio and the result is divided by it.
  const double ratio = page.devicePixelRatio();
  // The 20-point title on its line at y = 36 points, between the version and the date.
  const int top = static_cast<int>(Px(36, dpi) * ratio);
  // The title's line is taken as 1.3 times its size: 36 + 26 puts the lower edge of the band at 62
  // points.
  const int bottom = static_cast<int>(Px(36 + 20 * 1.3, dpi) * ratio);
  // Starting values that no pixel can leave in place: if nothing dark is found, right stays below
  // left and the assertion stops the test before a middle is computed.
  int left = page.width(), right = -1;
  // Finds the leftmost and rightmost dark pixels in the band. Only 150 to 450 points across are
  // scanned, because the version and the date share the line and would widen the extent.
  for (int y = top; y < bottom && y < page.height(); ++y)
    for (int x = static_cast<int>(Px(150, dpi) * ratio); x < Px(450, dpi) * ratio; ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GT(right, left) << "the title was drawn";
  // At 96 dpi the middle is expected at pixel 408, give or take 4.
  EXPECT_NEAR((left + right) / 2.0 / ratio, Px(612 / 2.0, dpi), 4);
  window.close();
}

TEST_F(Preview, ExitClosesWithoutPrinting) {
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  window.exitAction()->trigger();
  EXPECT_FALSE(window.isVisible());
  // No dialog of any kind was shown, so Exit did not go through the printing path.
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// --- Zoom and scrolling ---------------------------------------------------------------------

class PreviewZoomTest : public Preview {
 protected:
  void SetUp() override {
    window.prepare(SampleContent(), ReportKind::kResults, 1400);
    window.resize(700, 500);
    window.show();
    // Lets the show and resize events be handled, so that the sizes the tests read belong to the
    // finished layout.
    QApplication::processEvents();
  }
  void TearDown() override { window.close(); }
  QSize Page() const { return window.canvas()->size(); }
  // The viewport's size as if no scroll bars were shown, so the figure does not shift when a zoom
  // makes a bar appear.
  QSize Room() const { return window.scrollArea()->maximumViewportSize(); }
  QScrollBar* Bar() const { return window.scrollArea()->verticalScrollBar(); }
};

TEST_F(PreviewZoomTest, OpensAtActualSizeAndEachEntryZooms) {
  const QSize actual = window.canvas()->pageSize();
  EXPECT_EQ(window.zoom(), PreviewZoom::kActualSize);
  EXPECT_TRUE(window.zoomAction(PreviewZoom::kActualSize)->isChecked());
  EXPECT_EQ(Page(), actual);

  window.zoomAction(PreviewZoom::kFitPage)->trigger();
  EXPECT_EQ(window.zoom(), PreviewZoom::kFitPage);
  EXPECT_LE(Page().width(), Room().width());
  EXPECT_LE(Page().height(), Room().height());
  // One side has to come within a pixel of the room, which allows for rounding; the other may be
  // shorter because the page keeps its shape.
  EXPECT_TRUE(Page().width() >= Room().width() - 1 || Page().height() >= Room().height() - 1)
      << "the whole page, as large as it goes";
  EXPECT_EQ(Bar()->maximum(), 0) << "nothing to scroll";

  window.zoomAction(PreviewZoom::kFitWidth)->trigger();
  // Fit Width leaves space for the vertical bar it will need. With a room 698 wide and a bar of
  // 14, the page may be 683 or 684 wide; anything wider would make a sideways bar necessary.
  const int barWidth = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  EXPECT_LE(Page().width(), Room().width() - barWidth);
  EXPECT_GE(Page().width(), Room().width() - barWidth - 1) << "as wide as the room";
  EXPECT_GT(Bar()->maximum(), 0) << "a page taller than the window scrolls";
  EXPECT_EQ(window.scrollArea()->horizontalScrollBar()->maximum(), 0) << "nothing to the side";

  window.zoomAction(PreviewZoom::kActualSize)->trigger();
  EXPECT_EQ(Page(), actual);
}

TEST_F(PreviewZoomTest, MenuCaptionsAndShortcuts) {
  const struct {
    PreviewZoom zoom;
    const char* caption;
    const char* name;
    const char* key;
  } rows[] = {{PreviewZoom::kFitWidth, "Fit Width", "zoomFitWidthAction", "Ctrl+2"},
              {PreviewZoom::kFitPage, "Fit Page", "zoomFitPageAction", "Ctrl+0"},
              {PreviewZoom::kActualSize, "100 %", "zoomActualSizeAction", "Ctrl+1"}};
  for (const auto& row : rows) {
    QAction* action = window.zoomAction(row.zoom);
    EXPECT_EQ(action->text(), row.caption);
    EXPECT_EQ(action->objectName(), row.name);
    EXPECT_EQ(action->shortcut().toString(), row.key);
  }
  EXPECT_EQ(window.findChild<QMenu*>("zoomMenu")->title(), "Zoom");
  // Exit is expected last in the menu bar; the modal preview test below finds it by that position.
  EXPECT_EQ(window.findChild<QMenuBar*>()->actions().last(), window.exitAction());
}

// A fitting zoom is a lasting mode and not a single calculation: after each resize the page is
// measured again without another call to setZoom.
TEST_F(PreviewZoomTest, FittingZoomFollowsTheWindowsSize) {
  window.setZoom(PreviewZoom::kFitWidth);
  const int narrow = Page().width();
  window.resize(900, 500);
  // The page size follows from events that the resize causes, so they must be handled before it is
  // read.
  QApplication::processEvents();
  EXPECT_GT(Page().width(), narrow);
  window.setZoom(PreviewZoom::kFitPage);
  window.resize(900, 300);
  QApplication::processEvents();
  EXPECT_LE(Page().height(), Room().height());
}

TEST_F(PreviewZoomTest, PageDownScrollsFromTheStart) {
  EXPECT_EQ(window.focusWidget(), window.scrollArea()) << "keys go to the page at once";
  // With nothing to scroll, the expected and actual positions would both be 0 and the test would
  // pass without any movement.
  ASSERT_GT(Bar()->maximum(), 0);
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(window.scrollArea(), &pageDown);
  // The smaller value is expected because the bar stops at its end when less than a full step
  // remains.
  EXPECT_EQ(Bar()->value(), std::min(Bar()->maximum(), Bar()->pageStep()))
      << "one window's height down";
  QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QApplication::sendEvent(window.scrollArea(), &pageUp);
  EXPECT_EQ(Bar()->value(), 0);
}

TEST_F(PreviewZoomTest, HomeAndEndGoToTheTopAndTheFoot) {
  ASSERT_GT(Bar()->maximum(), 0);
  // End comes first so that Home has a distance to travel; the other way round, Home would be
  // checked at a position already 0.
  for (const auto& [key, expected] :
       {std::pair{Qt::Key_End, Bar()->maximum()}, {Qt::Key_Home, 0}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window.scrollArea(), &press);  // passed on to the window
    EXPECT_EQ(Bar()->value(), expected);
  }
  EXPECT_TRUE(window.isVisible());
}

// A wheel notch moves the page by three lines of the report at every zoom: neither a crawl
// nor a jump.
TEST_F(PreviewZoomTest, WheelNotchScrollsThreeReportLines) {
  for (PreviewZoom zoom : {PreviewZoom::kActualSize, PreviewZoom::kFitWidth}) {
    window.setZoom(zoom);
    QApplication::processEvents();
    // The first zoom's pass leaves the page scrolled, so each measurement starts again from the
    // top.
    Bar()->setValue(0);
    // A report line is 12 points with 1.15 spacing: at 96 dpi and zoom 1 that is 18.4 pixels, so
    // three lines make 55.2 and the bar may stop at 54, 55 or 56.
    const double line = 12 * 1.15 * window.logicalDpiY() / 72.0 * window.canvas()->zoom();
    QWidget* viewport = window.scrollArea()->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // An angle of 120 is one notch in Qt's units, and the minus sign turns the wheel towards the
    // foot of the page. The pixel delta is left null, so the angle is what counts.
    QWheelEvent notch(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &notch);
    // The line count is read from the application's setting, so the check still holds where that
    // is not three.
    EXPECT_NEAR(Bar()->value(), QApplication::wheelScrollLines() * line, 1.5);
  }
}

using test_support::PdfPrinterDialogs;

TEST(PreviewPrint, PrintsTheImageOnOnePageThenCloses) {
  if (!test_support::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  PdfPrinterDialogs dialogs;
  dialogs.outputFile = dir.filePath("preview.pdf");
  // Accepts the printer dialog; the output then goes to the file named above.
  dialogs.printerAnswers.enqueue(true);
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  window.printAction()->trigger();
  // The preview closes itself after a successful print; nothing else in this test closes it.
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  EXPECT_EQ(test_support::PdfPageCount(dialogs.outputFile), 1);
  const QString text = test_support::PdfText(dialogs.outputFile);
  EXPECT_TRUE(text.contains("General Information"));
  EXPECT_TRUE(text.contains("Water Application Time"));
}

// The window's image on A4 paper with the user's inch-wide margins: every word stays inside
// them.
TEST(PreviewPrint, ImageStaysInsideTheMarginsChosen) {
  if (!test_support::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  PdfPrinterDialogs dialogs;
  dialogs.outputFile = dir.filePath("preview.pdf");
  dialogs.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(72, 72, 72, 72), QPageLayout::Point);
  dialogs.printerAnswers.enqueue(true);
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  window.printAction()->trigger();
  const test_support::PdfWords page = test_support::WordsOfFirstPage(dialogs.outputFile);
  // Guards the loop below, which would pass on a page with no words at all.
  ASSERT_GT(page.words.size(), 40u);
  for (const auto& word : page.words) {
    // Half a point is allowed for rounding in the word boxes. On A4, 595 points wide, a word may
    // reach 595 - 72 + 0.5 = 523.5.
    EXPECT_GE(word.box.left(), 72 - 0.5) << word.text.toStdString();
    EXPECT_GE(word.box.top(), 72 - 0.5) << word.text.toStdString();
    EXPECT_LE(word.box.right(), page.page.width() - 72 + 0.5) << word.text.toStdString();
    EXPECT_LE(word.box.bottom(), page.page.height() - 72 + 0.5) << word.text.toStdString();
  }
}

TEST(PreviewPrint, PrintThatFailsIsToldAndThePreviewStays) {
  QTemporaryDir dir;
  PdfPrinterDialogs dialogs;
  // The parent folder is never created, so the output file cannot be opened even though the dialog
  // was accepted.
  dialogs.outputFile = dir.filePath("no-such-folder/preview.pdf");
  dialogs.printerAnswers.enqueue(true);
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kResults, 1400);
  window.show();
  window.printAction()->trigger();
  EXPECT_TRUE(window.isVisible());
  // An assertion rather than an expectation, because the next line indexes the list.
  ASSERT_EQ(dialogs.texts("error").size(), 1);
  EXPECT_TRUE(dialogs.texts("error")[0].startsWith("The report could not be printed: "));
  window.close();
}

TEST(PreviewPrint, CancelledPrinterDialogKeepsThePreviewOpen) {
  // No printer answer is queued, which these dialogs treat as Cancel.
  ui::ScriptedDialogs dialogs;
  PreviewWindow window(dialogs);
  window.prepare(SampleContent(), ReportKind::kPlot, 1400);
  window.show();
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
  // The window is prepared but never shown, so the export cannot depend on a visible preview.
  window.exportPdfAction()->trigger();
  EXPECT_TRUE(QFile::exists(dir.filePath("plot.pdf")));
  // Only the look inside the PDF needs pdftotext; without it the test still proves that the file
  // was written.
  if (test_support::HavePdfToText()) {
    EXPECT_TRUE(test_support::PdfText(dir.filePath("plot.pdf")).contains("Distance from Pivot"));
  }
}

TEST(PreviewExport, ProposesTheNameTheMainWindowGives) {
  ui::ScriptedDialogs dialogs;  // cancels the save dialog
  // Has to be queued before ShowReportPreview, which does not return while the preview is open.
  // The timer fires in the modal loop, and closing the window there lets the call return.
  QTimer::singleShot(0, [] {
    QWidget* preview = QApplication::activeModalWidget();
    ASSERT_NE(preview, nullptr);
    preview->findChild<QAction*>("previewExportPdfAction")->trigger();
    preview->close();
  });
  ShowReportPreview(nullptr, dialogs, SampleContent(), ReportKind::kPlot, "pivot-1300ft-plot.pdf");
  ASSERT_EQ(dialogs.texts("save").size(), 1);
  EXPECT_EQ(dialogs.texts("save")[0], "pivot-1300ft-plot.pdf");
}

TEST(ShowReportPreview, WaitsForTheModalPreviewAndDestroysIt) {
  ui::ScriptedDialogs dialogs;
  QWidget mainWindow;
  mainWindow.resize(1000, 700);
  QString seenTitle;
  bool modal = false;
  // Capturing by reference works because the locals outlive the blocking call, during which the
  // timer runs.
  QTimer::singleShot(0, [&] {
    QWidget* preview = QApplication::activeModalWidget();
    ASSERT_NE(preview, nullptr);
    // The title and the modal state are copied out here because the preview no longer exists when
    // they are checked.
    seenTitle = preview->windowTitle();
    modal = preview->isModal();
    preview->findChild<QMenuBar*>()->actions().last()->trigger();  // Exit
  });
  ShowReportPreview(&mainWindow, dialogs, SampleContent(), ReportKind::kPlot);
  EXPECT_EQ(seenTitle, "Plot Preview");
  EXPECT_TRUE(modal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_NE(w->objectName(), "previewWindow") << "closed previews are destroyed";
}

}  // namespace
}  // namespace sorvane::reports

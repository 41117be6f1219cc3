/*
 * Runs the modal preview of one report, with zooming, printing and PDF export. ShowReportPreview
 * makes the window, and prepare sizes it, places it and hands the report to the canvas inside the
 * scroll area. Zoom choices, and window resizes under a fitting zoom, end in applyZoom, which
 * rescales the canvas and keeps the scroll position in proportion. Printing draws the canvas's
 * report again on the printer, while the PDF export works from the content kept here.
 */
#include "ui/printing/preview_window.h"

#include <QAction>
#include <QActionGroup>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "reports/page_fit.h"
#include "reports/painter_surface.h"
#include "reports/report_fonts.h"
#include "reports/report_output.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/printing/preview_canvas.h"
#include "ui/printing/printer_paper.h"
#include "ui/printing/report_printing.h"
#include "viewmodel/object_names.h"

namespace sorvane::reports {
namespace {

// The design case leaves the switch and shares the final return, which also gives every path a
// result.
QString Caption(ReportKind kind) {
  switch (kind) {
    case ReportKind::kResults:
      return "Print Preview";
    case ReportKind::kPlot:
      return "Plot Preview";
    case ReportKind::kDesign:
      break;
  }
  return "Design Preview";
}

// One wheel notch or arrow key moves the page by about three report lines (12 point), as a
// text viewer does, whatever the zoom.
constexpr double kScrollLine = 12 * 1.15;

// The zoom at which `page` fits `room` across, leaving room for a vertical scroll bar when
// the page is then taller than the room.
double FitWidthZoom(const QSize& page, const QSize& room, int scrollBarExtent) {
  // For a page of 800 by 1000 in a room of 1000 by 900 this is 1.25, but the page would then be
  // 1250 high. With a scroll bar 20 wide the result is therefore 980 / 800 = 1.225.
  const double across = static_cast<double>(room.width()) / page.width();
  if (page.height() * across <= room.height()) return across;
  return static_cast<double>(std::max(1, room.width() - scrollBarExtent)) / page.width();
}

// The tighter direction decides: the same 800 by 1000 page in a room of 1000 by 900 gives
// min(1.25, 0.9) = 0.9.
double FitPageZoom(const QSize& page, const QSize& room) {
  return std::min(static_cast<double>(room.width()) / page.width(),
                  static_cast<double>(room.height()) / page.height());
}

}  // namespace

int PreviewLeft(int mainWidth, int previewWidth) {
  // With the default rounding mode, widths 1001 and 800 give 100.5 and so 100, while 1003 and 800
  // give 101.5 and so 102.
  const double left = std::nearbyint((static_cast<double>(mainWidth) - previewWidth) / 2);
  return left < 0 ? 0 : static_cast<int>(left);
}

PreviewWindow::PreviewWindow(ui::UserDialogs& dialogs) : QDialog(nullptr), dialogs_(dialogs) {
  EnsureReportFonts();
  setObjectName(names::previewWindow);
  setWindowTitle("Print Preview");
  // ShowReportPreview keeps the window as a local variable, so Qt must not delete it on closing.
  setAttribute(Qt::WA_DeleteOnClose, false);
  QFont font("Times New Roman");
  font.setPointSize(12);
  setFont(font);

  menuBar_ = new QMenuBar(this);
  printAction_ = menuBar_->addAction("Print");
  printAction_->setObjectName(names::previewPrintAction);
  exportPdfAction_ = menuBar_->addAction("Export PDF...");
  exportPdfAction_->setObjectName(names::previewExportPdfAction);
  zoomMenu_ = menuBar_->addMenu("Zoom");
  zoomMenu_->setObjectName(names::zoomMenu);
  // The group is exclusive, so checking one zoom entry unchecks the others.
  auto* zoomGroup = new QActionGroup(this);
  const auto addZoom = [&](const char* caption, const char* name, const QKeySequence& key,
                           PreviewZoom zoom) {
    QAction* action = zoomMenu_->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setCheckable(true);
    zoomGroup->addAction(action);
    // The zoom is captured by value because the connection outlives this constructor and the
    // helper's arguments.
    connect(action, &QAction::triggered, this, [this, zoom] { setZoom(zoom); });
    return action;
  };
  fitWidthAction_ = addZoom("Fit Width", names::zoomFitWidthAction,
                            QKeySequence(Qt::CTRL | Qt::Key_2), PreviewZoom::kFitWidth);
  fitPageAction_ = addZoom("Fit Page", names::zoomFitPageAction, QKeySequence(Qt::CTRL | Qt::Key_0),
                           PreviewZoom::kFitPage);
  actualSizeAction_ = addZoom("100 %", names::zoomActualSizeAction,
                              QKeySequence(Qt::CTRL | Qt::Key_1), PreviewZoom::kActualSize);
  // Matches the initial value of zoom_, so the menu and the state agree before anyone chooses a
  // zoom.
  actualSizeAction_->setChecked(true);
  exitAction_ = menuBar_->addAction("Exit");
  exitAction_->setObjectName(names::previewExitAction);
  connect(printAction_, &QAction::triggered, this, &PreviewWindow::printImage);
  connect(exportPdfAction_, &QAction::triggered, this, &PreviewWindow::exportPdf);
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);

  canvas_ = new PreviewCanvas;
  scroll_ = new QScrollArea;
  scroll_->setObjectName(names::previewArea);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of the canvas, which is made without a parent.
  scroll_->setWidget(canvas_);
  // The canvas keeps the fixed size its zoom gives it and is not stretched to the viewport.
  scroll_->setWidgetResizable(false);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  // Page Up, Page Down and the arrows scroll the page from the moment the window opens.
  scroll_->setFocusPolicy(Qt::StrongFocus);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(scroll_);
}

PreviewWindow::~PreviewWindow() = default;

double PreviewWindow::pixelsPerPointX() const { return logicalDpiX() / kPointsPerInch; }
double PreviewWindow::pixelsPerPointY() const { return logicalDpiY() / kPointsPerInch; }

double PreviewWindow::surfaceWidth() const { return kPrintedWidth; }

void PreviewWindow::prepare(const ReportContent& content, ReportKind kind, int mainWindowWidth) {
  kind_ = kind;
  // Kept here and passed to the canvas below, so screen, print and PDF all start from the same
  // content.
  content_ = WithDateFixed(content);

  // The drawing area keeps its design width; its height is what an 11-inch window leaves
  // below the title and the menu bar. A screen too small for it scrolls the page.
  const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const int menuHeight = menuBar_->sizeHint().height();
  const int clientWidth = static_cast<int>(std::lround(kClientWidth * pixelsPerPointX()));
  const int shownHeight = static_cast<int>(std::lround(kShownHeight * pixelsPerPointY()));
  // At 96 dpi 792 points are 1056 pixels; a title of 30 and a menu of 22 leave 1004 for the page.
  // The lower bound keeps the height positive.
  const int canvasHeight = std::max(1, shownHeight - titleHeight - menuHeight);
  canvas_->setPageSize(QSize(clientWidth, canvasHeight));
  applyZoom();

  canvas_->clear();
  setWindowTitle(Caption(kind));
  QSize client(clientWidth, canvasHeight + menuHeight);
  if (const QScreen* s = screen()) {
    const QRect available = s->availableGeometry();
    const int roomHeight = available.height() - titleHeight;
    // Too tall for the screen: the page scrolls, and the window is widened by the scroll bar
    // so that the page's full width stays in view.
    if (client.height() > roomHeight)
      client = QSize(client.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), roomHeight);
    // Caps the width as well, including the scroll bar's share added above.
    client = client.boundedTo(QSize(available.width(), roomHeight));
  }
  resize(client);
  // Centring uses the design width of 612 points, 816 pixels at 96 dpi, and not the size just set,
  // so widening for a scroll bar does not shift the window. A main window 1200 wide gives a left
  // edge of 192.
  const int outerWidth = static_cast<int>(std::lround(surfaceWidth() * pixelsPerPointX()));
  move(PreviewLeft(mainWindowWidth, outerWidth), 0);
  canvas_->setReport(content_, kind_, surfaceWidth());
}

QAction* PreviewWindow::zoomAction(PreviewZoom zoom) const {
  switch (zoom) {
    case PreviewZoom::kFitWidth:
      return fitWidthAction_;
    case PreviewZoom::kFitPage:
      return fitPageAction_;
    case PreviewZoom::kActualSize:
      break;
  }
  return actualSizeAction_;
}

void PreviewWindow::setZoom(PreviewZoom zoom) {
  // Set first, because applyZoom reads zoom_. Checking the action from code does not emit
  // triggered, so this method is not called again by its own menu entry.
  zoom_ = zoom;
  zoomAction(zoom)->setChecked(true);
  applyZoom();
}

void PreviewWindow::applyZoom() {
  const QSize page = canvas_->pageSize();
  // The viewport's size as if no scroll bars were shown, so the fit does not depend on whether one
  // happens to be visible now.
  const QSize room = scroll_->maximumViewportSize();
  double factor = 1;
  if (zoom_ == PreviewZoom::kFitWidth)
    factor = FitWidthZoom(page, room, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  else if (zoom_ == PreviewZoom::kFitPage)
    factor = FitPageZoom(page, room);
  // Keep the same part of the page in view while the zoom changes.
  QScrollBar* bar = scroll_->verticalScrollBar();
  // Taken before the canvas changes size, as that changes the bar's range. Halfway down, 300 of
  // 600, becomes 450 when the new maximum is 900. A page that fits has a maximum of 0 and counts
  // as being at the top.
  const double position =
      bar->maximum() > 0 ? static_cast<double>(bar->value()) / bar->maximum() : 0;
  canvas_->setZoom(factor);
  // At 96 dpi and 100 % this is 13.8 points, or 18 pixels. The step grows with the zoom and never
  // falls below one pixel.
  const int line =
      std::max(1, static_cast<int>(std::lround(kScrollLine * pixelsPerPointY() * factor)));
  bar->setSingleStep(line);
  scroll_->horizontalScrollBar()->setSingleStep(line);
  scroll_->widget()->updateGeometry();
  bar->setValue(static_cast<int>(std::lround(position * bar->maximum())));
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // At 100 % the factor is 1 whatever the window's size, so only the fitting zooms are worked out
  // again.
  if (zoom_ != PreviewZoom::kActualSize) applyZoom();
}

void PreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A fit worked out while the window was hidden may rest on a layout not yet settled, so it is
  // repeated on showing.
  if (zoom_ != PreviewZoom::kActualSize) applyZoom();
  scroll_->setFocus();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = scroll_->verticalScrollBar();
  if (event->key() == Qt::Key_Home) {
    bar->setValue(bar->minimum());
  } else if (event->key() == Qt::Key_End) {
    bar->setValue(bar->maximum());
  } else {
    // Other keys keep the dialog's own handling, such as Escape closing the window, and the return
    // leaves it to QDialog whether the event is accepted.
    QDialog::keyPressEvent(event);
    return;
  }
  event->accept();
}

void PreviewWindow::printImage() {
  QPrinter printer(QPrinter::HighResolution);
  if (!dialogs_.choosePrinter(this, printer)) return;

  // The window's image at its print size: the drawing area of a window 612 points wide and
  // 698 high, laid out against that width, at the printer's own resolution, from the
  // paper's corner as far as the printer prints.
  const double titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight) / pixelsPerPointY();
  // Title and menu heights are screen pixels and are turned into points, the unit of the image's
  // rectangle. At 96 dpi, 30 and 22 pixels take 39 points off the 698, leaving 659.
  const double menuHeight = menuBar_->sizeHint().height() / pixelsPerPointY();
  const QRectF image(0, 0, kClientWidth, std::max(0.0, kPrintedHeight - titleHeight - menuHeight));

  const double width = surfaceWidth();
  const PrinterPaper paper = PreparePaper(printer);
  // Only what lies both in the report's box and in the window's image is passed on as the area to
  // fit.
  const QRectF drawn = ReportBox(width, paper.height).intersected(image);
  const Status printed = PrintPage(printer, [&](QPainter& painter) {
    FitPainter(painter, drawn, paper.printable);
    // The clip is given in printer dots: at 600 dpi the image's 606 points are 5050 dots across.
    // It cuts off whatever the report draws beyond the window's image.
    const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    painter.setClipRect(QRectF(0, 0, image.width() * dpiX / kPointsPerInch,
                               image.height() * dpiY / kPointsPerInch));
    PainterSurface surface(painter, width);
    // Draws the report itself and not the cached screen picture, so the screen's zoom and
    // resolution have no effect on the page.
    canvas_->drawOn(surface);
  });
  // After a failure the message is shown and the window stays open, so the user can try again.
  if (!printed.ok()) {
    dialogs_.error(this, QString::fromStdString(printed.message()));
    return;
  }
  close();
}

void PreviewWindow::exportPdf() {
  // Uses the stored content and kind, so neither the zoom nor the window's size affects the file.
  ExportReportPdf(this, dialogs_, content_, kind_, proposedPdfName_);
}

void ShowReportPreview(QWidget* mainWindow, ui::UserDialogs& dialogs, const ReportContent& content,
                       ReportKind kind, const QString& proposedPdfName) {
  PreviewWindow preview(dialogs);
  preview.setProposedPdfName(proposedPdfName);
  // Without a main window the width counts as 0, which PreviewLeft turns into a left edge of 0.
  preview.prepare(content, kind, mainWindow ? mainWindow->frameGeometry().width() : 0);
  // Blocks until the window closes, which keeps the local preview alive for as long as it is
  // shown.
  preview.exec();
}

}  // namespace sorvane::reports

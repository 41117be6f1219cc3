/*
 * Shows a report in a modal window, from which it can be printed or exported as a PDF.
 * ShowReportPreview builds the window, calls prepare and then runs the dialog. prepare stores the
 * content and the kind, sizes the window and hands the report to the canvas. Printing has that
 * same canvas draw onto the printer's page, while the export starts from the stored content and
 * kind, so prepare must come before either.
 */
#include "reports/preview_window.h"

#include <QAction>
#include <QFont>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "reports/page_fit.h"
#include "reports/painter_surface.h"
#include "reports/preview_canvas.h"
#include "reports/report_fonts.h"
#include "reports/report_output.h"
#include "ui/dialogs/user_dialogs.h"
#include "viewmodel/object_names.h"

namespace sorvane::reports {
namespace {

QString Caption(ReportKind kind) {
  return kind == ReportKind::kResults ? "Print Preview" : "Plot Preview";
}

}  // namespace

int PreviewLeft(int mainWidth, int previewWidth) {
  // Halves round to the even number in the default rounding mode: widths of 1201 and 800 give
  // 200.5, hence 200. A preview wider than the main window would start left of the screen's origin
  // and is held at 0.
  const double left = std::nearbyint((static_cast<double>(mainWidth) - previewWidth) / 2);
  return left < 0 ? 0 : static_cast<int>(left);
}

PreviewWindow::PreviewWindow(ui::UserDialogs& dialogs) : QDialog(nullptr), dialogs_(dialogs) {
  EnsureReportFonts();
  setObjectName(names::frmPreview);
  setWindowTitle("Print Preview");
  // ShowReportPreview keeps the window on the stack, so Qt must not delete it when it closes.
  setAttribute(Qt::WA_DeleteOnClose, false);
  QFont font("Times New Roman");
  font.setPointSize(12);
  setFont(font);

  menuBar_ = new QMenuBar(this);
  printAction_ = menuBar_->addAction("Print");
  printAction_->setObjectName(names::MnuPrint);
  exportPdfAction_ = menuBar_->addAction("Export PDF...");
  exportPdfAction_->setObjectName(names::mnuExportPdf);
  exitAction_ = menuBar_->addAction("Exit");
  exitAction_->setObjectName(names::mnuExit);
  connect(printAction_, &QAction::triggered, this, &PreviewWindow::printImage);
  connect(exportPdfAction_, &QAction::triggered, this, &PreviewWindow::exportPdf);
  connect(exitAction_, &QAction::triggered, this, &QWidget::close);

  canvas_ = new PreviewCanvas;
  scroll_ = new QScrollArea;
  scroll_->setObjectName(names::previewArea);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidget(canvas_);
  // The canvas keeps the fixed size that prepare gives it and scrolls when the window is smaller,
  // instead of being stretched to fit. Both widgets are created without a parent: the scroll area
  // takes over the canvas, and the layout gives the scroll area to this window.
  scroll_->setWidgetResizable(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(scroll_);
}

PreviewWindow::~PreviewWindow() = default;

// An inch has 1440 twips, so at 96 dots per inch 15 twips make one pixel.
double PreviewWindow::pixelsPerTwipX() const { return logicalDpiX() / 1440.0; }
double PreviewWindow::pixelsPerTwipY() const { return logicalDpiY() / 1440.0; }

double PreviewWindow::surfaceWidthTwips() const { return kPrintedWidthTwips; }

void PreviewWindow::prepare(const ReportContent& content, ReportKind kind, int mainWindowWidth) {
  kind_ = kind;
  // The canvas and the PDF export both receive this stored content, not the caller's.
  content_ = WithDateFixed(content);

  // The drawing area keeps its design width; its height is what an 11-inch window leaves
  // below the title and the menu bar. A screen too small for it scrolls the page.
  const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const int menuHeight = menuBar_->sizeHint().height();
  const int clientWidth = static_cast<int>(std::lround(kClientWidthTwips * pixelsPerTwipX()));
  const int shownHeight = static_cast<int>(std::lround(kShownHeightTwips * pixelsPerTwipY()));
  // Keeps the canvas at least one pixel high when the title and the menu bar take up all the
  // height.
  const int canvasHeight = std::max(1, shownHeight - titleHeight - menuHeight);
  canvas_->setFixedSize(clientWidth, canvasHeight);

  canvas_->clear();
  setWindowTitle(Caption(kind));
  // The client size includes the menu bar but not the title, which is why the title's height comes
  // off the screen's room below. With 1040 pixels available and a title of 30, a client 1056 high
  // is cut to 1010.
  QSize client(clientWidth, canvasHeight + menuHeight);
  if (const QScreen* s = screen()) {
    const QRect available = s->availableGeometry();
    const int roomHeight = available.height() - titleHeight;
    // Too tall for the screen: the page scrolls, and the window is widened by the scroll bar
    // so that the page's full width stays in view.
    if (client.height() > roomHeight)
      client = QSize(client.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), roomHeight);
    // Widening by the scroll bar can itself exceed the screen, so the width is bounded last.
    client = client.boundedTo(QSize(available.width(), roomHeight));
  }
  resize(client);
  // Taken from the report's width, not the resized client, so an added scroll bar does not move
  // the window sideways.
  const int outerWidth = static_cast<int>(std::lround(surfaceWidthTwips() * pixelsPerTwipX()));
  move(PreviewLeft(mainWindowWidth, outerWidth), 0);
  canvas_->setReport(content_, kind_, surfaceWidthTwips());
}

void PreviewWindow::printImage() {
  QPrinter printer(QPrinter::HighResolution);
  // When no printer is chosen, the preview stays open and nothing is printed.
  if (!dialogs_.choosePrinter(this, printer)) return;

  // The window's image at its print size: the drawing area of a window 12240 twips wide and
  // 13960 high, laid out against that width, at the printer's own resolution, from the
  // paper's corner as far as the printer prints.
  const double titleTwips = style()->pixelMetric(QStyle::PM_TitleBarHeight) / pixelsPerTwipY();
  const double menuTwips = menuBar_->sizeHint().height() / pixelsPerTwipY();
  const QRectF imageTwips(0, 0, kClientWidthTwips,
                          std::max(0.0, kPrintedHeightTwips - titleTwips - menuTwips));

  const double width = surfaceWidthTwips();
  const PrinterPaper paper = PreparePaper(printer);
  // Only what lies both within the report's margins and within the window's image has to fit the
  // printable area.
  const QRectF drawn = ReportBox(width, paper.heightTwips).intersected(imageTwips);
  const Status printed = PrintPage(printer, [&](QPainter& painter) {
    FitPainter(painter, drawn, paper.printable);
    const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    // Set after FitPainter because the clip is read in the painter's current coordinates, and so
    // it shrinks and moves with the page.
    painter.setClipRect(
        QRectF(0, 0, imageTwips.width() * dpiX / 1440, imageTwips.height() * dpiY / 1440));
    PainterSurface surface(painter, width);
    canvas_->drawOn(surface);
  });
  // A failed print leaves the preview open after the message, so the user can try again or export;
  // only a successful one closes it.
  if (!printed.ok()) {
    dialogs_.error(this, QString::fromStdString(printed.message()));
    return;
  }
  close();
}

void PreviewWindow::exportPdf() { ExportReportPdf(this, dialogs_, content_, kind_); }

void ShowReportPreview(QWidget* mainWindow, ui::UserDialogs& dialogs, const ReportContent& content,
                       ReportKind kind) {
  PreviewWindow preview(dialogs);
  // Without a main window the width counts as 0, which puts the preview at the left edge.
  preview.prepare(content, kind, mainWindow ? mainWindow->frameGeometry().width() : 0);
  preview.exec();
}

}  // namespace sorvane::reports

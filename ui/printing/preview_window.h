#pragma once
// The preview window (previewWindow): one report drawn on screen before it is printed. Each preview
// is a window of its own, made for it and destroyed when it closes.
#include <QDialog>

#include "reports/report_content.h"

class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;

namespace sorvane::ui {
class UserDialogs;
}

namespace sorvane::reports {

class PreviewCanvas;

// How large the page is shown: as wide as the window, whole in the window, or at its size.
enum class PreviewZoom { kFitWidth, kFitPage, kActualSize };

class PreviewWindow : public QDialog {
  Q_OBJECT
 public:
  // Design sizes, points: the drawing area's width, and the outer sizes the window takes for
  // showing (eleven inches high) and for printing its image (a letter page wide).
  static constexpr double kClientWidth = 606;
  static constexpr double kShownHeight = 792;
  static constexpr double kPrintedWidth = 612;
  static constexpr double kPrintedHeight = 698;

  // The window is made without an owner; `dialogs` answers its printer and file dialogs and
  // must outlive it.
  explicit PreviewWindow(ui::UserDialogs& dialogs);
  ~PreviewWindow() override;

  // Sizes, captions and places the window for `kind` ("Print Preview" or "Plot Preview") and
  // draws `content` on a fresh drawing area. `mainWindowWidth` is the main window's outer width
  // in pixels: the preview stands centred on it at the top of the screen.
  void prepare(const ReportContent& content, ReportKind kind, int mainWindowWidth);

  // The surface width the report is laid out against: the window's outer width, points.
  double surfaceWidth() const;
  ReportKind kind() const { return kind_; }
  const ReportContent& content() const { return content_; }
  PreviewCanvas* canvas() const { return canvas_; }

  // The menu entries "Print", "Export PDF..." and "Exit", and the "Zoom" menu's "Fit Width"
  // (Ctrl+2), "Fit Page" (Ctrl+0) and "100 %" (Ctrl+1).
  QAction* printAction() const { return printAction_; }
  QAction* exportPdfAction() const { return exportPdfAction_; }
  QAction* exitAction() const { return exitAction_; }
  QAction* zoomAction(PreviewZoom zoom) const;

  // The zoom shown; a fitting zoom follows the window's size. A preview opens at 100 %.
  void setZoom(PreviewZoom zoom);
  PreviewZoom zoom() const { return zoom_; }
  QScrollArea* scrollArea() const { return scroll_; }

  // Print: the printer dialog, then the window's image on one page at the printer's
  // resolution, then the window closes; a cancelled dialog prints nothing and leaves the
  // window open.
  void printImage();
  // Export PDF...: the report itself (not the window's image) as a PDF file; the save dialog
  // proposes `name` when one is set.
  void exportPdf();
  void setProposedPdfName(const QString& name) { proposedPdfName_ = name; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Home and End go to the top and the foot of the page (the page itself takes Page Up,
  // Page Down and the arrows).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  double pixelsPerPointX() const;
  double pixelsPerPointY() const;
  // Sizes the page for the zoom and the room the window has now.
  void applyZoom();

  ui::UserDialogs& dialogs_;
  ReportContent content_;
  ReportKind kind_ = ReportKind::kResults;
  QMenuBar* menuBar_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  PreviewCanvas* canvas_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* exportPdfAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QMenu* zoomMenu_ = nullptr;
  QAction* fitWidthAction_ = nullptr;
  QAction* fitPageAction_ = nullptr;
  QAction* actualSizeAction_ = nullptr;
  PreviewZoom zoom_ = PreviewZoom::kActualSize;
  QString proposedPdfName_;
};

// The left edge of a preview `previewWidth` wide centred on a main window `mainWidth` wide,
// rounded half to even, 0 when the main window is the narrower.
int PreviewLeft(int mainWidth, int previewWidth);

// File > Print Preview and File > Plot Preview: prepares a new preview window for the report
// and shows it modally; returns once it is closed. Its Export PDF... proposes
// `proposedPdfName` (for instance "NAME-plot.pdf").
void ShowReportPreview(QWidget* mainWindow, ui::UserDialogs& dialogs, const ReportContent& content,
                       ReportKind kind, const QString& proposedPdfName = {});

}  // namespace sorvane::reports

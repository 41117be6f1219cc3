#pragma once
// The drawing area of the preview window. It keeps the drawing of its report as a picture of
// its own, made at the screen's resolution and the zoom shown when first painted, so that the
// page is still there when the window is uncovered or scrolled.
#include <QImage>
#include <QWidget>

#include "reports/report_content.h"
#include "reports/report_surface.h"

namespace sorvane::reports {

class PreviewCanvas : public QWidget {
 public:
  explicit PreviewCanvas(QWidget* parent = nullptr);

  // A fresh drawing of `content`: whatever was drawn before is gone.
  void setReport(const ReportContent& content, ReportKind kind, double surfaceWidth);
  void clear();

  // Draws the report now held on any surface (the screen, a printer page, a recording).
  void drawOn(ReportSurface& surface) const;
  double surfaceWidth() const { return surfaceWidth_; }

  // The page's size in pixels at 100 %, and the zoom it is shown at (1 is 100 %).
  void setPageSize(const QSize& actualSize);
  QSize pageSize() const { return pageSize_; }
  void setZoom(double zoom);
  double zoom() const { return zoom_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void renderCache();

  ReportContent content_;
  ReportKind kind_ = ReportKind::kResults;
  double surfaceWidth_ = 0;
  bool hasReport_ = false;
  QSize pageSize_{1, 1};
  double zoom_ = 1;
  QImage cache_;
};

}  // namespace sorvane::reports

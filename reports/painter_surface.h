#pragma once
// The report surface over an active QPainter: the printer's page, a PDF page or the preview
// window. Points are turned into the device's own pixels, so text and pictures are drawn at the
// device's resolution.
#include <QFont>

#include "reports/report_surface.h"

class QPainter;

namespace sorvane::reports {

class PainterSurface : public ReportSurface {
 public:
  // `painter` must be active on its device; `width` is what width() reports (the page
  // width, or the preview window's outer width).
  PainterSurface(QPainter& painter, double width);

  double width() const override { return width_; }

 protected:
  double measureText(const ReportFont& font, std::string_view text) const override;
  double lineHeight(const ReportFont& font) const override;
  void renderText(double x, double y, const ReportFont& font, std::string_view text) override;
  void renderLine(double x1, double y1, double x2, double y2) override;
  void renderPicture(const ReportPicture& picture, double x, double y) override;

 private:
  QFont deviceFont(const ReportFont& font) const;
  double pixelsX(double points) const { return points * dpiX_ / kPointsPerInch; }
  double pixelsY(double points) const { return points * dpiY_ / kPointsPerInch; }

  QPainter& painter_;
  double width_;
  double dpiX_;
  double dpiY_;
};

}  // namespace sorvane::reports

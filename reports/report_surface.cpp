/*
 * Keeps the current font and text position for the drawing code. Each font setter stores its value
 * and then hands the whole font to fontChanged, while print draws at the position and moves it on
 * by the measured size.
 */
#include "reports/report_surface.h"

namespace sorvane::reports {

void ReportSurface::setFontName(std::string_view name) {
  font_.name = std::string(name);
  fontChanged(font_);
}

void ReportSurface::setFontSize(double points) {
  font_.size = points;
  fontChanged(font_);
}

void ReportSurface::setBold(bool on) {
  font_.bold = on;
  fontChanged(font_);
}

void ReportSurface::setItalic(bool on) {
  font_.italic = on;
  fontChanged(font_);
}

void ReportSurface::setUnderline(bool on) {
  font_.underline = on;
  fontChanged(font_);
}

void ReportSurface::print(std::string_view text, LineEnd end) {
  // Drawing precedes the move because x_ and y_ still mark this text's corner.
  if (!text.empty()) renderText(x_, y_, font_, text);
  if (end == LineEnd::kStay) {
    x_ += measureText(font_, text);
  } else {
    x_ = 0;
    y_ += lineHeight(font_);
  }
}

}  // namespace sorvane::reports

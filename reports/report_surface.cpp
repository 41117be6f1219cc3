#include "reports/report_surface.h"

namespace sorvane::reports {

void ReportSurface::Font(std::string_view name) {
  font_.name = std::string(name);
  FontChanged(font_);
}

void ReportSurface::FontSize(double points) {
  font_.size = points;
  FontChanged(font_);
}

void ReportSurface::FontBold(bool on) {
  font_.bold = on;
  FontChanged(font_);
}

void ReportSurface::FontItalic(bool on) {
  font_.italic = on;
  FontChanged(font_);
}

void ReportSurface::FontUnderline(bool on) {
  font_.underline = on;
  FontChanged(font_);
}

void ReportSurface::Print(std::string_view text, LineEnd end) {
  if (!text.empty()) DrawText(x_, y_, font_, text);
  if (end == LineEnd::kStay) {
    x_ += MeasureText(font_, text);
  } else {
    x_ = 0;
    y_ += LineHeight(font_);
  }
}

}  // namespace sorvane::reports

#pragma once
// The drawing surface both reports draw on: the printer's page, a PDF page or the preview
// window. Coordinates are points (1/72 inch) from the surface's top-left corner, x to the
// right, y downwards. The text position and its rules live here once; a surface only
// measures and draws.
#include <functional>
#include <string>
#include <string_view>

class QPainter;
class QRectF;

namespace sorvane::reports {

inline constexpr double kPointsPerInch = 72;

struct ReportFont {
  std::string name = "Times New Roman";
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const ReportFont&) const = default;
};

// A picture handed to PaintPicture: its own size in points and a way to draw it into a
// rectangle of any painter, so that it is drawn at the page's own resolution.
struct ReportPicture {
  std::function<void(QPainter&, const QRectF&)> render;  // may be empty: nothing is drawn
  double width = 0;
  double height = 0;
};

enum class LineEnd { kStay, kNewLine };

class ReportSurface {
 public:
  virtual ~ReportSurface() = default;

  void setFontName(std::string_view name);
  void setFontSize(double points);
  void setBold(bool on);
  void setItalic(bool on);
  void setUnderline(bool on);
  const ReportFont& font() const { return font_; }

  // The text position: where the next text's top-left corner goes.
  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double points) { x_ = points; }
  void setCurrentY(double points) { y_ = points; }

  // The surface width in points.
  virtual double width() const = 0;
  // Width of `text` in the current font, points.
  double textWidth(std::string_view text) const { return measureText(font_, text); }

  // Draws `text` with its top-left corner at the text position. kStay moves the position on by
  // the text's width; kNewLine sets x to 0 and moves y down one line of the current font. An
  // empty text with kNewLine only moves down a line.
  void print(std::string_view text, LineEnd end);
  // A thin black straight line.
  void drawLine(double x1, double y1, double x2, double y2) { renderLine(x1, y1, x2, y2); }
  // The picture at its own size, top-left corner at (x, y). The text position stays.
  void drawPicture(const ReportPicture& picture, double x, double y) {
    renderPicture(picture, x, y);
  }

 protected:
  virtual double measureText(const ReportFont& font, std::string_view text) const = 0;
  virtual double lineHeight(const ReportFont& font) const = 0;
  virtual void renderText(double x, double y, const ReportFont& font, std::string_view text) = 0;
  virtual void renderLine(double x1, double y1, double x2, double y2) = 0;
  virtual void renderPicture(const ReportPicture& picture, double x, double y) = 0;
  // Told after every change of the current font.
  virtual void fontChanged(const ReportFont&) {}

 private:
  ReportFont font_;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace sorvane::reports

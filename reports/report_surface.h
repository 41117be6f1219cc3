#pragma once
// The drawing surface both reports draw on: the printer's page, a PDF page or the preview
// window. Coordinates are twips (1/1440 inch) from the surface's top-left corner, x to the
// right, y downwards. The text position and the Print rules live here once; a surface only
// measures and draws.
#include <functional>
#include <string>
#include <string_view>

class QPainter;
class QRectF;

namespace sorvane::reports {

struct ReportFont {
  std::string name = "Times New Roman";
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool operator==(const ReportFont&) const = default;
};

// A picture handed to PaintPicture: its own size in twips and a way to draw it into a
// rectangle of any painter, so that it is drawn at the page's own resolution.
struct ReportPicture {
  std::function<void(QPainter&, const QRectF&)> render;  // may be empty: nothing is drawn
  double widthTwips = 0;
  double heightTwips = 0;
};

enum class LineEnd { kStay, kNewLine };

class ReportSurface {
 public:
  virtual ~ReportSurface() = default;

  void Font(std::string_view name);
  void FontSize(double points);
  void FontBold(bool on);
  void FontItalic(bool on);
  void FontUnderline(bool on);
  const ReportFont& CurrentFont() const { return font_; }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void CurrentX(double twips) { x_ = twips; }
  void CurrentY(double twips) { y_ = twips; }

  // The surface width in twips.
  virtual double Width() const = 0;
  // Width of `text` in the current font, twips.
  double TextWidth(std::string_view text) const { return MeasureText(font_, text); }

  // Draws `text` with its top-left corner at the text position. kStay moves CurrentX on by the
  // text's width; kNewLine sets CurrentX to 0 and moves CurrentY down one line of the current
  // font. An empty text with kNewLine only moves down a line.
  void Print(std::string_view text, LineEnd end);
  // A thin black straight line.
  void Line(double x1, double y1, double x2, double y2) { DrawLine(x1, y1, x2, y2); }
  // The picture at its own size, top-left corner at (x, y). The text position stays.
  void PaintPicture(const ReportPicture& picture, double x, double y) {
    DrawPicture(picture, x, y);
  }

 protected:
  virtual double MeasureText(const ReportFont& font, std::string_view text) const = 0;
  virtual double LineHeight(const ReportFont& font) const = 0;
  virtual void DrawText(double x, double y, const ReportFont& font, std::string_view text) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void DrawPicture(const ReportPicture& picture, double x, double y) = 0;
  // Told after every change of the current font.
  virtual void FontChanged(const ReportFont&) {}

 private:
  ReportFont font_;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace sorvane::reports

#pragma once
// A surface that draws nothing and records every call, so that a report's layout can be
// checked without pixels. Its font metrics are simple by default: a text is 0.3 points wide per
// character and point of size (about a serif's average), a line is 1.15 points high per
// point. Asked for the report font's own metrics, it measures as the printed page does, so a
// layout can also be checked against the widths of real glyphs (underscores, capitals).
#include <QImage>
#include <string_view>
#include <vector>

#include "reports/report_surface.h"

namespace sorvane::reports {

struct RecordedCall {
  enum class Kind { kPrint, kLine, kPicture, kFont };
  Kind kind = Kind::kPrint;
  std::string text;       // kPrint: the text drawn
  double x = 0, y = 0;    // kPrint: top-left of the text; kLine: first end; kPicture: top-left
  double x2 = 0, y2 = 0;  // kLine: second end; kPicture: the picture's width and height
  ReportFont font;        // the font in force
};

class RecordingSurface : public ReportSurface {
 public:
  enum class Metrics { kFixed, kReportFont };

  explicit RecordingSurface(double width, Metrics metrics = Metrics::kFixed);

  double width() const override { return width_; }

  const std::vector<RecordedCall>& calls() const { return calls_; }
  std::vector<RecordedCall> prints() const;  // the texts drawn, in order
  std::vector<RecordedCall> lines() const;
  std::vector<RecordedCall> pictures() const;
  // The first text drawn that equals `text`, or null.
  const RecordedCall* find(std::string_view text) const;
  // The first text drawn that starts with `prefix`, or null.
  const RecordedCall* findStarting(std::string_view prefix) const;

  // The width and the line height of a recorded text, in this surface's metrics.
  double widthOf(const RecordedCall& call) const { return measureText(call.font, call.text); }
  double heightOf(const RecordedCall& call) const { return lineHeight(call.font); }

  static double characterWidth(double points) { return 0.3 * points; }
  static double lineHeightOf(double points) { return 1.15 * points; }

 protected:
  double measureText(const ReportFont& font, std::string_view text) const override;
  double lineHeight(const ReportFont& font) const override;
  void renderText(double x, double y, const ReportFont& font, std::string_view text) override;
  void renderLine(double x1, double y1, double x2, double y2) override;
  void renderPicture(const ReportPicture& picture, double x, double y) override;
  void fontChanged(const ReportFont& font) override;

 private:
  std::vector<RecordedCall> callsOf(RecordedCall::Kind kind) const;

  double width_;
  Metrics metrics_;
  // kReportFont: a device fine enough that its metrics are those of print (20 pixels a point).
  QImage fineDevice_;
  std::vector<RecordedCall> calls_;
};

}  // namespace sorvane::reports

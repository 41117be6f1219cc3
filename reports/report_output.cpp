/*
 * Picks the drawing function for a report kind and carries its output to a PDF file. Writing runs
 * in a fixed order: the date is settled, the drawing is wrapped as a callable, the page is made in
 * memory, and then the file is replaced. Each failure comes back as a Status that ends the chain.
 */
#include "reports/report_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <exception>

#include "project/atomic_write.h"
#include "reports/design_report.h"
#include "reports/painter_surface.h"
#include "reports/plot_report.h"
#include "reports/results_report.h"

namespace sorvane::reports {
namespace {}  // namespace

void DrawReport(ReportKind kind, ReportSurface& surface, const ReportContent& content) {
  switch (kind) {
    case ReportKind::kResults:
      DrawResultsReport(surface, content);
      break;
    case ReportKind::kPlot:
      DrawPlotReport(surface, content);
      break;
    case ReportKind::kDesign:
      DrawDesignReport(surface, content);
      break;
  }
}

Status DrawGuarded(QPainter& painter, const PageDrawing& draw) {
  try {
    draw(painter);
    return Status::Done();
  } catch (const std::exception& e) {
    return Status::Failed(e.what());
  }
}

Status MakePdf(const PdfPage& page, const PageDrawing& draw, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return Status::Failed("no memory for the page.");
  QPdfWriter writer(&buffer);
  writer.setResolution(page.resolution);
  writer.setPageLayout(page.layout);
  writer.setCreator(page.creator);
  writer.setTitle(page.title);
  QPainter painter;
  if (!painter.begin(&writer)) return Status::Failed("the file could not be started.");
  Status drawn = DrawGuarded(painter, draw);
  // Ends the page even after a failed drawing, since DrawGuarded has already turned the exception
  // into a Status; `bytes` may then hold a partial page, so check the Status first.
  painter.end();
  return drawn;
}

PageDrawing ReportDrawing(double width, const ReportContent& content, ReportKind kind) {
  // Width and kind are copied, but the content is only referenced; each call builds its own
  // surface.
  return [width, &content, kind](QPainter& painter) {
    PainterSurface surface(painter, width);
    DrawReport(kind, surface, content);
  };
}

ReportContent WithDateFixed(const ReportContent& content) {
  ReportContent fixed = content;
  if (fixed.dateText.empty())
    fixed.dateText =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  return fixed;
}

Status WriteReportPdf(const std::string& path, const ReportContent& content, ReportKind kind,
                      LinkHandling links) {
  // Completed by the failing step's message, as in "... could not be written: no memory for the
  // page."
  const std::string prefix = "The PDF file " + path + " could not be written: ";
  PdfPage page;
  page.title = kind == ReportKind::kResults ? "Results report"
               : kind == ReportKind::kPlot  ? "Location plot report"
                                            : "Design report";
  // In points, so Letter gives 612 whatever the writer's resolution.
  const double pageWidth = page.layout.fullRect(QPageLayout::Point).width();
  const ReportContent dated = WithDateFixed(content);
  QByteArray bytes;
  const Status made = MakePdf(page, ReportDrawing(pageWidth, dated, kind), bytes);
  // Returning here leaves the file at `path` untouched when the drawing fails.
  if (!made.ok()) return Status::Failed(prefix + made.message());
  const Status written = WriteFileAtomically(path, bytes.toStdString(), links);
  return written.ok() ? written : Status::Failed(prefix + written.message());
}

}  // namespace sorvane::reports

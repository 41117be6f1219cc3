#include "reports/report_output.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <exception>

#include "reports/painter_surface.h"
#include "reports/plot_report.h"
#include "reports/results_report.h"
#include "ui/dialogs/user_dialogs.h"

namespace sorvane::reports {
namespace {

constexpr double kTwipsPerPoint = 20;
// Fine enough that text and chart lines stay sharp when printed from the file.
constexpr int kPdfResolution = 1200;

// Runs `draw` inside an active painter; a failure while drawing is caught here so that the
// caller can abandon the page instead of leaving it half made.
std::string DrawGuarded(QPainter& painter, const PageDrawing& draw) {
  try {
    draw(painter);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

PageDrawing ReportDrawing(double widthTwips, const ReportContent& content, ReportKind kind) {
  return [widthTwips, &content, kind](QPainter& painter) {
    PainterSurface surface(painter, widthTwips);
    DrawReport(kind, surface, content);
  };
}

QString WithPdfSuffix(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + ".pdf" : path;
}

}  // namespace

void DrawReport(ReportKind kind, ReportSurface& surface, const ReportContent& content) {
  if (kind == ReportKind::kResults)
    DrawResultsReport(surface, content);
  else
    DrawPlotReport(surface, content);
}

ReportContent WithDateFixed(const ReportContent& content) {
  ReportContent fixed = content;
  if (fixed.dateText.empty())
    fixed.dateText =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  return fixed;
}

std::string PrintPage(QPrinter& printer, const PageDrawing& draw) {
  QPainter painter;
  if (!painter.begin(&printer))
    return "The report could not be printed: the printer could not be started.";
  const std::string failure = DrawGuarded(painter, draw);
  if (!failure.empty()) {
    printer.abort();
    painter.end();
    return "The report could not be printed: " + failure;
  }
  painter.end();
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
    return "The report could not be printed: the printer reported an error.";
  return {};
}

std::string PrintReportOn(QPrinter& printer, const ReportContent& content, ReportKind kind) {
  const double pageWidth = printer.pageLayout().fullRect(QPageLayout::Point).width();
  return PrintPage(printer, ReportDrawing(pageWidth * kTwipsPerPoint, content, kind));
}

bool PrintReport(QWidget* parent, ui::UserDialogs& dialogs, const ReportContent& content,
                 ReportKind kind) {
  QPrinter printer(QPrinter::HighResolution);
  if (!dialogs.choosePrinter(parent, printer)) return false;
  const std::string failure = PrintReportOn(printer, WithDateFixed(content), kind);
  if (!failure.empty()) {
    dialogs.error(parent, QString::fromStdString(failure));
    return false;
  }
  return true;
}

std::string WriteReportPdf(const QString& path, const ReportContent& content, ReportKind kind) {
  const std::string prefix = "The PDF file " + path.toStdString() + " could not be written: ";
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return prefix + file.errorString().toStdString();
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    writer.setCreator("Sorvane");
    writer.setTitle(kind == ReportKind::kResults ? "Results report" : "Location plot report");
    const double pageWidth = writer.pageLayout().fullRect(QPageLayout::Point).width();
    QPainter painter;
    if (!painter.begin(&writer)) {
      file.cancelWriting();
      return prefix + "the file could not be started.";
    }
    const ReportContent dated = WithDateFixed(content);
    const std::string failure =
        DrawGuarded(painter, ReportDrawing(pageWidth * kTwipsPerPoint, dated, kind));
    painter.end();
    if (!failure.empty()) {
      file.cancelWriting();
      return prefix + failure;
    }
  }
  if (!file.commit()) return prefix + file.errorString().toStdString();
  return {};
}

bool ExportReportPdf(QWidget* parent, ui::UserDialogs& dialogs, const ReportContent& content,
                     ReportKind kind, const QString& proposedName) {
  ui::FileDialogRequest request;
  request.title = kExportPdfTitle;
  request.filter = kPdfFilter;
  request.proposedName = proposedName;
  const std::optional<QString> chosen = dialogs.saveFileName(parent, request);
  if (!chosen || chosen->trimmed().isEmpty()) return false;
  const std::string failure = WriteReportPdf(WithPdfSuffix(*chosen), content, kind);
  if (!failure.empty()) {
    dialogs.error(parent, QString::fromStdString(failure));
    return false;
  }
  return true;
}

}  // namespace sorvane::reports

#include "reports/report_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <exception>

#include "project/atomic_write.h"
#include "reports/design_report.h"
#include "reports/page_fit.h"
#include "reports/painter_surface.h"
#include "reports/plot_report.h"
#include "reports/results_report.h"
#include "ui/dialogs/user_dialogs.h"

namespace sorvane::reports {
namespace {

constexpr double kTwipsPerPoint = 20;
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

// What a PDF page is made with: a letter-size page without margins at a resolution fine
// enough that text and chart lines stay sharp when printed from the file, unless a printer
// asks for its own.
struct PdfPage {
  QPageLayout layout{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Point};
  int resolution = kPdfResolution;
  QString title;
  QString creator = "Sorvane";
};

// The whole PDF file of one page in `bytes`, vector throughout. In memory first, so that the
// file on disk is written in one go and checked to the last byte.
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
  const std::string failure = DrawGuarded(painter, draw);
  painter.end();
  if (!failure.empty()) return Status::Failed(failure);
  return Status::Done();
}

QString WithPdfSuffix(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + ".pdf" : path;
}

}  // namespace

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

ReportContent WithDateFixed(const ReportContent& content) {
  ReportContent fixed = content;
  if (fixed.dateText.empty())
    fixed.dateText =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  return fixed;
}

Status PrintPage(QPrinter& printer, const PageDrawing& draw) {
  const std::string prefix = "The report could not be printed: ";
  // Qt's own PDF output ignores a failed write, so a full disk would leave a cut file in place
  // of a good one. The page is made in memory and written like every other file instead.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    PdfPage page;
    page.layout = printer.pageLayout();
    page.resolution = printer.resolution();
    page.title = printer.docName();
    page.creator = printer.creator();
    QByteArray bytes;
    if (Status made = MakePdf(page, draw, bytes); !made.ok())
      return Status::Failed(prefix + made.message());
    const Status written = WriteFileAtomically(
        QFile::encodeName(printer.outputFileName()).toStdString(), bytes.toStdString());
    return written.ok() ? written : Status::Failed(prefix + written.message());
  }

  QPainter painter;
  if (!painter.begin(&printer)) return Status::Failed(prefix + "the printer could not be started.");
  const std::string failure = DrawGuarded(painter, draw);
  if (!failure.empty()) {
    printer.abort();
    painter.end();
    return Status::Failed(prefix + failure);
  }
  painter.end();
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
    return Status::Failed(prefix + "the printer reported an error.");
  return Status::Done();
}

Status PrintReportOn(QPrinter& printer, const ReportContent& content, ReportKind kind) {
  const PrinterPaper paper = PreparePaper(printer);
  const PageDrawing report = ReportDrawing(paper.widthTwips, content, kind);
  return PrintPage(printer, [&](QPainter& painter) {
    FitPainter(painter, ReportBox(paper.widthTwips, paper.heightTwips), paper.printable);
    report(painter);
  });
}

bool PrintReport(QWidget* parent, ui::UserDialogs& dialogs, const ReportContent& content,
                 ReportKind kind) {
  QPrinter printer(QPrinter::HighResolution);
  if (!dialogs.choosePrinter(parent, printer)) return false;
  const Status printed = PrintReportOn(printer, WithDateFixed(content), kind);
  if (!printed.ok()) {
    dialogs.error(parent, QString::fromStdString(printed.message()));
    return false;
  }
  return true;
}

Status WriteReportPdf(const std::string& path, const ReportContent& content, ReportKind kind,
                      LinkHandling links) {
  const std::string prefix = "The PDF file " + path + " could not be written: ";
  PdfPage page;
  page.title = kind == ReportKind::kResults ? "Results report"
               : kind == ReportKind::kPlot  ? "Location plot report"
                                            : "Design report";
  const double pageWidth = page.layout.fullRect(QPageLayout::Point).width();
  const ReportContent dated = WithDateFixed(content);
  QByteArray bytes;
  const Status made = MakePdf(page, ReportDrawing(pageWidth * kTwipsPerPoint, dated, kind), bytes);
  if (!made.ok()) return Status::Failed(prefix + made.message());
  const Status written = WriteFileAtomically(path, bytes.toStdString(), links);
  return written.ok() ? written : Status::Failed(prefix + written.message());
}

std::optional<QString> ExportReportPdf(QWidget* parent, ui::UserDialogs& dialogs,
                                       const ReportContent& content, ReportKind kind,
                                       const QString& proposedName) {
  ui::FileDialogRequest request;
  request.title = kExportPdfTitle;
  request.filter = kPdfFilter;
  request.proposedName = proposedName;
  const std::optional<QString> chosen = dialogs.saveFileName(parent, request);
  if (!chosen || chosen->trimmed().isEmpty()) return std::nullopt;
  const QString path = WithPdfSuffix(*chosen);
  const Status written = WriteReportPdf(QFile::encodeName(path).toStdString(), content, kind);
  if (!written.ok()) {
    dialogs.error(parent, QString::fromStdString(written.message()));
    return std::nullopt;
  }
  return path;
}

}  // namespace sorvane::reports

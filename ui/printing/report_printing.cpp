/*
 * Sends a report to a printer or to a PDF file. PrintReport asks for the printer, PrintReportOn
 * measures its paper and puts FitPainter ahead of the report's drawing, and PrintPage runs that
 * drawing on the device. ExportReportPdf goes another way: it asks for a file name and leaves
 * drawing and writing to WriteReportPdf. Failures travel up as a Status, and the two functions
 * that hold the dialogs turn it into an error box.
 */
#include "ui/printing/report_printing.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "project/atomic_write.h"
#include "reports/page_fit.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/printing/printer_paper.h"

namespace sorvane::reports {
namespace {

// Any suffix counts: "field" becomes "field.pdf", while "field.txt" stays as it is.
QString WithPdfSuffix(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + ".pdf" : path;
}

}  // namespace

Status PrintPage(QPrinter& printer, const PageDrawing& draw) {
  const std::string prefix = "The report could not be printed: ";
  // Qt's own PDF output ignores a failed write, so a full disk would leave a cut file in place
  // of a good one. The page is made in memory and written like every other file instead.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // The in-memory page takes over the printer's settings, including the full page mode that
    // PreparePaper has set when the call comes from PrintReportOn.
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
  const Status drawn = DrawGuarded(painter, draw);
  if (!drawn.ok()) {
    // The abort must come while the document is still open; ending the painter first would finish
    // the job with whatever had been drawn.
    printer.abort();
    painter.end();
    return Status::Failed(prefix + drawn.message());
  }
  painter.end();
  // An error can also arise while the document is being finished, so the state is read after
  // end().
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
    return Status::Failed(prefix + "the printer reported an error.");
  return Status::Done();
}

Status PrintReportOn(QPrinter& printer, const ReportContent& content, ReportKind kind) {
  const PrinterPaper paper = PreparePaper(printer);
  const PageDrawing report = ReportDrawing(paper.width, content, kind);
  // The lambda holds `paper` and `report` by reference, which works because PrintPage calls it
  // before returning.
  return PrintPage(printer, [&](QPainter& painter) {
    FitPainter(painter, ReportBox(paper.width, paper.height), paper.printable);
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

std::optional<QString> ExportReportPdf(QWidget* parent, ui::UserDialogs& dialogs,
                                       const ReportContent& content, ReportKind kind,
                                       const QString& proposedName) {
  ui::FileDialogRequest request;
  request.title = kExportPdfTitle;
  request.filter = kPdfFilter;
  request.proposedName = proposedName;
  const std::optional<QString> chosen = dialogs.saveFileName(parent, request);
  // A name of nothing but spaces is treated like a cancelled dialog; other names keep their
  // spaces.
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

#pragma once
// Sending a report to the printer, or to a PDF file the user names. Every dialog goes through
// UserDialogs; a failure is told in one error box and leaves the program running.
#include <QString>
#include <optional>

#include "project/status.h"
#include "reports/report_content.h"
#include "reports/report_output.h"

class QPrinter;
class QWidget;

namespace sorvane::ui {
class UserDialogs;
}

namespace sorvane::reports {

// File > Print... and File > Plot...: the printer dialog, then the report on one page of the
// chosen printer. A cancelled dialog prints nothing and says nothing. Returns true when the
// page went to the printer.
bool PrintReport(QWidget* parent, ui::UserDialogs& dialogs, const ReportContent& content,
                 ReportKind kind);
inline bool PrintResultsReport(QWidget* parent, ui::UserDialogs& dialogs,
                               const ReportContent& content) {
  return PrintReport(parent, dialogs, content, ReportKind::kResults);
}
inline bool PrintPlotReport(QWidget* parent, ui::UserDialogs& dialogs,
                            const ReportContent& content) {
  return PrintReport(parent, dialogs, content, ReportKind::kPlot);
}

// One page on `printer`, already set up: `draw` runs between the start and the end of the
// document. On failure the message is for the user; a failure while drawing abandons the job,
// so no half page reaches the printer. A printer that prints to a PDF file gets the care of
// WriteReportPdf: the file is replaced only when whole.
[[nodiscard]] Status PrintPage(QPrinter& printer, const PageDrawing& draw);

// Draws the report on `printer`, already set up, at its resolution. The surface is the page:
// the origin at the printable area, the width the page's. On failure the message is for the
// user and the job is abandoned.
[[nodiscard]] Status PrintReportOn(QPrinter& printer, const ReportContent& content,
                                   ReportKind kind);

// File > "Export PDF...": the save dialog (filter "PDF Files (*.pdf)|*.pdf"), then the report
// as a one-page letter-size PDF. A cancelled dialog writes nothing and says nothing. Returns
// the path written (the chosen name with ".pdf" added where it lacked it), or nothing.
std::optional<QString> ExportReportPdf(QWidget* parent, ui::UserDialogs& dialogs,
                                       const ReportContent& content, ReportKind kind,
                                       const QString& proposedName = {});

inline constexpr const char* kPdfFilter = "PDF Files (*.pdf)|*.pdf";
inline constexpr const char* kExportPdfTitle = "Export PDF";

}  // namespace sorvane::reports

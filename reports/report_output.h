#pragma once
// A report drawn on any surface, or written as a PDF file without a window or a dialog. The
// printer and the dialogs that ask for a file are the window's (ui/printing).
#include <QPageLayout>
#include <QString>
#include <functional>
#include <string>

#include "project/atomic_write.h"
#include "project/status.h"
#include "reports/report_content.h"
#include "reports/report_surface.h"

class QByteArray;
class QPainter;

namespace sorvane::reports {

// Draws the report of `kind`.
void DrawReport(ReportKind kind, ReportSurface& surface, const ReportContent& content);

// The content with today's date fixed, so that every drawing of it shows the same day.
ReportContent WithDateFixed(const ReportContent& content);

// Whatever is drawn on one page, given the page's active painter.
using PageDrawing = std::function<void(QPainter&)>;

// Runs `draw` inside an active painter; a failure while drawing comes back with its message,
// so that the caller can abandon the page instead of leaving it half made.
[[nodiscard]] Status DrawGuarded(QPainter& painter, const PageDrawing& draw);

// What a PDF page is made with: a letter-size page without margins at a resolution fine
// enough that text and chart lines stay sharp when printed from the file, unless a printer
// asks for its own.
struct PdfPage {
  QPageLayout layout{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Point};
  int resolution = 1200;
  QString title;
  QString creator = "Sorvane";
};

// The whole PDF file of one page in `bytes`, vector throughout. In memory first, so that the
// file on disk is written in one go and checked to the last byte. A failure while drawing is
// caught and its message returned.
[[nodiscard]] Status MakePdf(const PdfPage& page, const PageDrawing& draw, QByteArray& bytes);

// The drawing of the report of `kind` on a page `width` wide, the surface's origin at the
// painter's; `content` must outlive the drawing.
PageDrawing ReportDrawing(double width, const ReportContent& content, ReportKind kind);

// Writes the report to `path` (the file name's own bytes) as a one-page letter-size PDF,
// vector throughout. The file is replaced only when the whole of it is on the disk (see
// WriteFileAtomically, which also decides what a symbolic link at `path` gets); on failure
// the old file stays and the message is for the user.
[[nodiscard]] Status WriteReportPdf(const std::string& path, const ReportContent& content,
                                    ReportKind kind,
                                    LinkHandling links = LinkHandling::kWriteThrough);

}  // namespace sorvane::reports

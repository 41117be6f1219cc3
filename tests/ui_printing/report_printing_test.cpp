// A report on the printer and into the PDF file the user names: every dialog answered by a
// script, every page printed to a PDF file that the test reads back.
#include "ui/printing/report_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

#include "tests/support/file_size_limit.h"
#include "tests/support/pdf_folder.h"
#include "tests/support/pdf_printer_dialogs.h"
#include "tests/support/pdf_text.h"
#include "tests/support/sample_content.h"
#include "tests/support/scripted_dialogs.h"

namespace sorvane::reports {
namespace {

using test_support::PdfPageCount;
using test_support::PdfPrinterDialogs;
using test_support::PdfText;
using test_support::SampleContent;

using ReportOutput = test_support::PdfFolder;

// A limit on file size stands in for the full disk: the write breaks off partway and the system's
// reason appears as "File too large". The earlier file must survive, which rules out writing
// straight over it.
TEST_F(ReportOutput, PrintingToAPdfFileOnAFullDiskIsToldAndKeepsTheEarlierFile) {
  PdfPrinterDialogs dialogs;
  dialogs.outputFile = Path("printed.pdf");
  Put(dialogs.outputFile, "earlier print");
  dialogs.printerAnswers.enqueue(true);
  // Starts as true, so the false checked later can only come from the print call.
  bool printed = true;
  {
    // The inner block confines the limit to the print call, so that the checks afterwards run
    // outside it.
    const test_support::FileSizeLimit fullDisk(16 * 1024);
    ASSERT_TRUE(fullDisk.active());
    printed = PrintPlotReport(nullptr, dialogs, SampleContent());
  }
  EXPECT_FALSE(printed);
  ASSERT_EQ(dialogs.texts("error").size(), 1);
  EXPECT_TRUE(dialogs.texts("error")[0].startsWith("The report could not be printed: "));
  EXPECT_TRUE(dialogs.texts("error")[0].contains("File too large"));
  EXPECT_EQ(Contents(dialogs.outputFile), "earlier print");
}

TEST_F(ReportOutput, ExportAsksForAPdfNameAndAddsTheSuffix) {
  ui::ScriptedDialogs dialogs;
  dialogs.fileAnswers.enqueue(Path("field-7"));
  // The typed name "field-7" comes back as "field-7.pdf"; the returned path is the file actually
  // written, not the text of the dialog.
  EXPECT_EQ(
      ExportReportPdf(nullptr, dialogs, SampleContent(), ReportKind::kResults, "proposed.pdf"),
      Path("field-7.pdf"));
  // Stops the test before the entry is indexed, and proves that one dialog was enough.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "save");
  EXPECT_EQ(dialogs.shown[0].request.filter, "PDF Files (*.pdf)|*.pdf");
  EXPECT_EQ(dialogs.shown[0].request.proposedName, "proposed.pdf");
  EXPECT_TRUE(QFile::exists(Path("field-7.pdf")));
}

TEST_F(ReportOutput, CancelledDialogsStaySilent) {
  ui::ScriptedDialogs dialogs;  // answers every file and printer dialog with Cancel
  EXPECT_FALSE(ExportReportPdf(nullptr, dialogs, SampleContent(), ReportKind::kPlot));
  EXPECT_FALSE(PrintReport(nullptr, dialogs, SampleContent(), ReportKind::kResults));
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  // Both dialogs did appear, so the two false results come from the cancels and not from calls
  // that gave up earlier.
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(ReportOutput, PrintSendsThePageToTheChosenPrinter) {
  PdfPrinterDialogs dialogs;
  dialogs.outputFile = Path("printed.pdf");
  dialogs.printerAnswers.enqueue(true);
  EXPECT_TRUE(PrintPlotReport(nullptr, dialogs, SampleContent()));
  // Success is checked from several sides: the return value, the absence of an error, and a
  // one-page file with the plot's text in it.
  EXPECT_TRUE(dialogs.texts("error").isEmpty());
  EXPECT_EQ(PdfPageCount(dialogs.outputFile), 1);
  EXPECT_TRUE(PdfText(dialogs.outputFile).contains("Distance from Pivot"));
}

TEST_F(ReportOutput, PrintFileThatCannotBeMadeIsToldOnce) {
  PdfPrinterDialogs dialogs;
  dialogs.outputFile = Path("no-such-folder/printed.pdf");
  dialogs.printerAnswers.enqueue(true);
  EXPECT_FALSE(PrintResultsReport(nullptr, dialogs, SampleContent()));
  // One message exactly: the same failure must not be reported again by a later step of the print
  // job.
  ASSERT_EQ(dialogs.texts("error").size(), 1);
  const QString error = dialogs.texts("error")[0];
  EXPECT_TRUE(error.startsWith("The report could not be printed: ")) << error.toStdString();
  // The message has to carry the path, so the user can tell which file could not be made.
  EXPECT_TRUE(error.contains("no-such-folder")) << error.toStdString();
}

TEST_F(ReportOutput, FailureWhileDrawingAbandonsThePrintJob) {
  PdfPrinterDialogs dialogs;
  dialogs.outputFile = Path("abandoned.pdf");
  dialogs.printerAnswers.enqueue(true);
  ReportContent c = SampleContent();
  // The chart's drawing callback throws once the print job is under way. The exception must not
  // escape PrintPlotReport; it comes back as false, with its text after the usual opening words.
  c.chart.render = [](QPainter&, const QRectF&) { throw std::runtime_error("chart lost"); };
  EXPECT_FALSE(PrintPlotReport(nullptr, dialogs, c));
  EXPECT_EQ(dialogs.texts("error"), QStringList{"The report could not be printed: chart lost"});
}

// Printed through the printer path into PDF files, as a user printing to a file would: every
// word of both reports stands within the report's margins on Letter and A4, and within the
// user's own margins when they are wider.
struct PrintCase {
  const char* name;
  QPageSize::PageSizeId paper;
  // Used for all four sides. The value 10 lies below the report's own 36-point margin, so that
  // margin decides; 72 lies above it, so the user's choice decides.
  double marginPoints;  // chosen in the printer's dialog
  ReportKind kind;
};

const PrintCase kPrints[] = {
    {"ResultsLetter", QPageSize::Letter, 10, ReportKind::kResults},
    {"PlotLetter", QPageSize::Letter, 10, ReportKind::kPlot},
    {"ResultsA4", QPageSize::A4, 10, ReportKind::kResults},
    {"PlotA4", QPageSize::A4, 10, ReportKind::kPlot},
    {"ResultsA4OneInchMargins", QPageSize::A4, 72, ReportKind::kResults},
    {"PlotLetterOneInchMargins", QPageSize::Letter, 72, ReportKind::kPlot},
};

class PrintedPage : public ::testing::TestWithParam<PrintCase> {};

// Prints directly through PrintReportOn with a printer set up here, so no dialog takes part and
// the paper and margins are exactly those of the case.
TEST_P(PrintedPage, EveryWordStandsInsideThePrintableMargins) {
  if (!test_support::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const PrintCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("page.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageLayout(
      QPageLayout(QPageSize(c.paper), QPageLayout::Portrait,
                  QMarginsF(c.marginPoints, c.marginPoints, c.marginPoints, c.marginPoints),
                  QPageLayout::Point));
  ReportContent content = SampleContent();
  content.input.producer = "Example Farms (rolling quarter)";
  ASSERT_TRUE(PrintReportOn(printer, content, c.kind).ok());

  const test_support::PdfWords page = test_support::WordsOfFirstPage(path);
  const QSizeF paper = QPageSize(c.paper).size(QPageSize::Point);
  // The limits below are computed from the chosen paper, so they mean something only if the PDF
  // page really has that size.
  ASSERT_NEAR(page.page.width(), paper.width(), 0.5);
  ASSERT_NEAR(page.page.height(), paper.height(), 0.5);
  // The wider margin wins: max(36, 10) = 36 and max(36, 72) = 72. On Letter, 612 points wide, with
  // one-inch margins, words may reach 612 - 72 + 0.5 = 540.5.
  const double margin = std::max(36.0, c.marginPoints);
  const double slack = 0.5;  // pdftotext's rounding of glyph boxes
  // The loop proves nothing about a nearly empty page, so a minimum of text is required first.
  ASSERT_GT(page.words.size(), 40u);
  for (const auto& word : page.words) {
    EXPECT_GE(word.box.left(), margin - slack) << word.text.toStdString();
    EXPECT_GE(word.box.top(), margin - slack) << word.text.toStdString();
    EXPECT_LE(word.box.right(), paper.width() - margin + slack) << word.text.toStdString();
    EXPECT_LE(word.box.bottom(), paper.height() - margin + slack) << word.text.toStdString();
  }
  // The limits alone would accept a page that had lost its sign-off, so one of its words is looked
  // for by name.
  bool signOff = false;
  for (const auto& word : page.words) signOff = signOff || word.text == "Checked";
  EXPECT_TRUE(signOff);
  // With 72-point margins the version cannot stand at 36 points, so its place is checked only for
  // the narrow ones.
  if (c.marginPoints <= 36) {
    // Room enough: the page is the exported one, its version at the half-inch corner.
    const auto version = std::find_if(page.words.begin(), page.words.end(),
                                      [](const auto& w) { return w.text == "Version"; });
    // Must stop the test when the word is missing, because the iterator is dereferenced next.
    ASSERT_NE(version, page.words.end());
    EXPECT_NEAR(version->box.left(), 36, slack);
  }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Papers, PrintedPage, ::testing::ValuesIn(kPrints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvane::reports

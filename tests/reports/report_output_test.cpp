/*
 * Writes real PDF files into the fixture's folder and checks what is then on disk: page count and
 * extracted text after a success, the returned message and the earlier file after a failure. The
 * tests go through Written, which turns the Status of WriteReportPdf into a string, so they
 * compare with "" for a success and search the message otherwise. Where an existing file must
 * survive, a short plain text is put under the target name first, so that a replaced or truncated
 * file shows as changed contents.
 */
#include "reports/report_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "tests/support/file_size_limit.h"
#include "tests/support/pdf_folder.h"
#include "tests/support/pdf_text.h"
#include "tests/support/sample_content.h"

namespace sorvane::reports {
namespace {

using test_support::PdfPageCount;
using test_support::PdfText;
using test_support::SampleContent;

class ReportOutput : public test_support::PdfFolder {
 protected:
  // "" when written, else the message.
  static std::string Written(const QString& path, const ReportContent& content, ReportKind kind,
                             LinkHandling links = LinkHandling::kWriteThrough) {
    // encodeName gives the name in the bytes the file system uses, so a path with other than ASCII
    // letters reaches the same file that Qt's own calls open.
    const Status written =
        WriteReportPdf(QFile::encodeName(path).toStdString(), content, kind, links);
    // An empty message has to mean success, since callers see only the returned string.
    EXPECT_EQ(written.ok(), written.message().empty());
    return written.message();
  }
};

TEST_F(ReportOutput, PdfHoldsOnePageOfEachReport) {
  const struct {
    ReportKind kind;
    const char* file;
    std::vector<const char*> texts;
  } rows[] = {
      {ReportKind::kResults,
       "results.pdf",
       {"Version 1.2.3", "Sorvane", "12/18/2025", "General Information",
        "Producer: North Field Farms", "System Capacity = 800 gpm",
        "Modified Intake Infiltration - 0.5 NRCS Intake Family",
        "Weighted Average Percent Runoff = 22.2%", "Hours per Revolution", "c94"}},
      {ReportKind::kPlot,
       "plot.pdf",
       {"Sorvane", "Distance from Pivot = 1300 ft", "at 800 gpm", "Total Storage = 1 in",
        "Percent Runoff = c94%", "Time to Peak Application = 0.46 hr"}},
  };
  for (const auto& row : rows) {
    const QString path = Path(row.file);
    EXPECT_EQ(Written(path, SampleContent(), row.kind), "");
    EXPECT_EQ(PdfPageCount(path), 1);
    // pdftotext joins the doubled blanks of a text into one.
    const QString text = PdfText(path).simplified();
    // Both sides are simplified, so a line break in the extracted text also counts as one blank.
    // The texts may stand anywhere on the page; their order is not checked.
    for (const char* expected : row.texts)
      EXPECT_TRUE(text.contains(QString(expected).simplified())) << row.file << ": " << expected;
  }
}

TEST_F(ReportOutput, FailedDrawingLeavesTheExistingFileAlone) {
  const QString path = Path("kept.pdf");
  Put(path, "earlier report");
  ReportContent c = SampleContent();
  // The exception is thrown in the middle of drawing and must come back as the failure's message,
  // not escape from Written.
  c.chart.render = [](QPainter&, const QRectF&) { throw std::runtime_error("chart lost"); };
  const std::string failure = Written(path, c, ReportKind::kPlot);
  EXPECT_NE(failure.find("chart lost"), std::string::npos) << failure;
  EXPECT_EQ(Contents(path), "earlier report");
}

// The disk fills while the file is written: the report is refused whole, never cut short,
// and the good report of the same name stays.
TEST_F(ReportOutput, DiskThatFillsKeepsTheEarlierReport) {
  const QString path = Path("kept.pdf");
  Put(path, "earlier report");
  std::string failure;
  {
    // The limit of 16,384 bytes lasts only for this block, so it is lifted before the folder is
    // examined. The plot's PDF has to be larger than that for the write to fail.
    const test_support::FileSizeLimit fullDisk(16 * 1024);
    ASSERT_TRUE(fullDisk.active());
    failure = Written(path, SampleContent(), ReportKind::kPlot);
  }
  EXPECT_NE(failure.find("The PDF file " + path.toStdString() + " could not be written"),
            std::string::npos)
      << failure;
  EXPECT_NE(failure.find("File too large"), std::string::npos) << failure;
  EXPECT_EQ(Contents(path), "earlier report");
  EXPECT_EQ(Entries(), QStringList{"kept.pdf"}) << "no temporary is left";
}

TEST_F(ReportOutput, LinkIsWrittenThroughOrRefusedAsAsked) {
  const QString target = Path("target.pdf");
  Put(target, "earlier report");
  ASSERT_TRUE(QFile::link(target, Path("link.pdf")));
  // The refused write comes first, while the target still holds the text that proves it untouched;
  // the second write replaces that text.
  const std::string refused =
      Written(Path("link.pdf"), SampleContent(), ReportKind::kPlot, LinkHandling::kRefuse);
  EXPECT_NE(refused.find("symbolic link"), std::string::npos) << refused;
  EXPECT_EQ(Contents(target), "earlier report");
  EXPECT_EQ(Written(Path("link.pdf"), SampleContent(), ReportKind::kPlot), "");
  EXPECT_EQ(PdfPageCount(target), 1);
  // Replacing the path itself would leave an ordinary file here and the old text in the target.
  EXPECT_TRUE(QFileInfo(Path("link.pdf")).isSymLink());
}

TEST_F(ReportOutput, UnwritablePlaceIsToldWithItsName) {
  const QString path = Path("missing-folder/report.pdf");
  const std::string failure = Written(path, SampleContent(), ReportKind::kResults);
  EXPECT_NE(failure.find(path.toStdString()), std::string::npos) << failure;
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace sorvane::reports

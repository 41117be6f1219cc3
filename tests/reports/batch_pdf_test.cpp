// sorvane-batch --pdf: both reports of each project, written headless by the built tool.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "model/run_driver.h"
#include "project/project_file.h"
#include "reports/report_content_from_run.h"
#include "tests/support/pdf_text.h"

namespace sorvane::reports {
namespace {

using test_support::PdfPageCount;
using test_support::PdfText;

struct ToolRun {
  int exitCode = -1;
  QString out, err;
};

// Runs the tool as a user's script would: no display, no Qt platform named.
ToolRun RunBatch(const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  p.setProcessEnvironment(env);
  p.start(SORVANE_BATCH_PATH, args);
  ToolRun run;
  if (!p.waitForFinished(120000)) return run;
  run.exitCode = p.exitCode();
  run.out = QString::fromUtf8(p.readAllStandardOutput());
  run.err = QString::fromUtf8(p.readAllStandardError());
  return run;
}

QString Example(const char* name) { return QString(SORVANE_EXAMPLES_DIR "/") + name; }

// The texts the window would show for an example: what its reports must carry.
ReportContent ExpectedContent(const char* name) {
  const ProjectReadResult read = ReadProjectFile(Example(name).toStdString(), AnalysisCase{});
  EXPECT_TRUE(read.document) << read.error;
  if (!read.document) return {};
  ModelContext ctx = ModelContext::StartUp();
  AnalysisResults results;
  Calc_Results(*read.document, ctx, results);
  return ReportContentForCell(*read.document, results, ctx,
                              InitialIntakeColumn(read.document->intakeFamilyIndex),
                              DisplayModel::kIntakeFamily, kRefillRow, kRefillColumn);
}

bool Holds(const QString& text, const std::string& expected) {
  return text.simplified().contains(QString::fromStdString(expected).simplified());
}

class BatchPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (!test_support::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  }
  QTemporaryDir dir;
};

TEST_F(BatchPdf, WritesBothReportsOfEveryProject) {
  const QString out = dir.filePath("reports");  // made by the tool
  const ToolRun run =
      RunBatch({"--pdf", out, Example("pivot-1300ft.sva"), Example("variable-storage.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << "the reports are the output";
  EXPECT_TRUE(run.err.isEmpty()) << "nothing to report: " << run.err.toStdString();

  for (const char* name : {"pivot-1300ft", "variable-storage"}) {
    for (const char* suffix : {"-results.pdf", "-plot.pdf"})
      EXPECT_EQ(PdfPageCount(QDir(out).filePath(QString(name) + suffix)), 1) << name << suffix;
  }

  const ReportContent constant = ExpectedContent("pivot-1300ft.sva");
  const QString results = PdfText(QDir(out).filePath("pivot-1300ft-results.pdf"));
  for (const std::string& expected :
       {std::string("General Information"), std::string("Producer: Example Farms"),
        std::string("System Capacity = 800 gpm"), std::string("Surface storage = 0 in"),
        "Modified Intake Infiltration - " + constant.view.familyLabel,
        "Weighted Average Percent Runoff = " + constant.view.warp[1] + "%",
        std::string("Peak Water Application Rate")})
    EXPECT_TRUE(Holds(results, expected)) << expected;

  const QString plot = PdfText(QDir(out).filePath("pivot-1300ft-plot.pdf"));
  for (const std::string& expected :
       {std::string("Distance from Pivot = 1300 ft"), std::string("at 800 gpm"),
        "Percent Runoff = " + constant.view.cells[9][4] + "%",
        "Peak Application Rate = " + constant.peakRateText + " in/hr",
        "Time to Peak Application = " + constant.timeToPeakText + " hr",
        std::string("Time (hr)")})  // the chart is on the page as vector text
    EXPECT_TRUE(Holds(plot, expected)) << expected;

  const QString variable = PdfText(QDir(out).filePath("variable-storage-results.pdf"));
  EXPECT_TRUE(Holds(variable, "Slope (%) varies"));
  EXPECT_TRUE(Holds(variable, "Percent residue varies"));
  EXPECT_TRUE(Holds(variable, "Residue"));
}

TEST_F(BatchPdf, FormatNamedBesidePdfStillPrintsTheResults) {
  const ToolRun run = RunBatch({"--csv", "--pdf", dir.path(), Example("pivot-1300ft.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(run.out.isEmpty());
  EXPECT_TRUE(QFile::exists(dir.filePath("pivot-1300ft-plot.pdf")));
}

TEST_F(BatchPdf, SecondProjectOfTheSameNameIsRefusedNotWrittenOver) {
  QDir(dir.path()).mkdir("other");
  const QString copy = dir.filePath("other/pivot-1300ft.sva");
  ASSERT_TRUE(QFile::copy(Example("variable-storage.sva"), copy));
  const QString out = dir.filePath("out");
  const ToolRun run = RunBatch({"--pdf", out, Example("pivot-1300ft.sva"), copy});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(copy + ": error: not written")) << run.err.toStdString();
  EXPECT_FALSE(PdfText(QDir(out).filePath("pivot-1300ft-results.pdf")).contains("varies"))
      << "the first project's report stays";
}

TEST_F(BatchPdf, FolderThatCannotBeMadeIsTold) {
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const ToolRun run = RunBatch({"--pdf", dir.filePath("file/sub"), Example("pivot-1300ft.sva")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.startsWith("sorvane-batch: cannot make the folder")) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
}

}  // namespace
}  // namespace sorvane::reports

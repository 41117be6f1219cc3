// sorvane-batch --pdf: both reports of each project, written headless by the built tool.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/run_driver.h"
#include "project/project_file.h"
#include "reports/report_content_from_run.h"
#include "tests/support/model_test_support.h"
#include "tests/support/pdf_text.h"

namespace sorvane::reports {
namespace {

using test_support::PdfPageCount;
using test_support::PdfText;

// Runs the built batch tool as a separate process and checks its exit code, its output streams and
// the PDFs it leaves behind. RunBatch serves the ordinary runs; RunBatchBytes takes over where
// file names are raw bytes, messages are compared closely or a file size limit is needed. Expected
// texts are partly fixed and partly computed by ExpectedContent, which runs the model in this
// process, and PdfText supplies the page text to compare. Each test works in its own temporary
// folder, and a machine without pdftotext skips them all.
struct ToolRun {
  int exitCode = -1;
  QString out, err;
};

// Runs the tool as a user's script would: no display, no Qt platform named.
ToolRun RunBatch(const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With these three variables gone, the tool has to find a way to draw without a display by
  // itself; a test machine's own settings could otherwise hide that it does not.
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  p.setProcessEnvironment(env);
  p.start(SORVANE_BATCH_PATH, args);
  ToolRun run;
  // A tool that does not start or runs past two minutes leaves exitCode at -1, which fails the
  // callers' checks for 0 or 1. Leaving the function destroys the QProcess, which kills a process
  // still running.
  if (!p.waitForFinished(120000)) return run;
  run.exitCode = p.exitCode();
  run.out = QString::fromUtf8(p.readAllStandardOutput());
  run.err = QString::fromUtf8(p.readAllStandardError());
  return run;
}

// The tool run on arguments as bytes, which need not be UTF-8 (QProcess would convert them),
// in `folder`, optionally under a file size limit. The exit code and what went to standard
// error.
struct ByteRun {
  // Stays -1 when no exit code was obtained: the error file or the child could not be made, or a
  // signal ended the child.
  int exitCode = -1;
  std::string err;
};
ByteRun RunBatchBytes(const std::string& folder, std::vector<std::string> args,
                      rlim_t fileSizeLimit = RLIM_INFINITY) {
  // mkstemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char errName[] = "/tmp/sorvane-batch-err-XXXXXX";
  const int errFd = mkstemp(errName);
  if (errFd < 0) return {};
  // By convention the first argument is the program itself. It goes in before the pointers are
  // taken, since an insertion moves the strings.
  args.insert(args.begin(), SORVANE_BATCH_PATH);
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the child has
  // called execve.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The offscreen platform is set once, and any inherited value is filtered out below so that the
  // child does not see the name twice.
  std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("QT_QPA_PLATFORM=")) environment.push_back(*e);
  std::vector<char*> envp;
  // Taken in a second pass, after the last push_back: a growing vector moves its strings, and
  // pointers taken earlier would dangle.
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is changed, and it is capped at the hard one because setrlimit refuses a
  // soft limit above it. With the default argument the result is simply the hard limit.
  limit.rlim_cur = std::min(fileSizeLimit, limit.rlim_max);

  // The argument list, the environment and the limit are all ready by now, because the child must
  // not allocate memory between fork and execve.
  const pid_t child = fork();
  if (child == 0) {  // only calls that are safe between fork and exec
    // Standard error goes to a file instead of a pipe, so the parent can wait first and read
    // afterwards without the child blocking on a full pipe.
    dup2(errFd, 2);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 1);
    // Relative names in args, such as "out", are resolved against this folder. The exit code 127
    // follows the shell's habit for a command that could not be run.
    if (chdir(folder.c_str()) != 0) _exit(127);
    // A write beyond the limit fails part-way (EFBIG), as on a full disk; it binds root too.
    signal(SIGXFSZ, SIG_IGN);
    // Both the ignored signal and the limit survive execve, so they hold for the tool itself.
    setrlimit(RLIMIT_FSIZE, &limit);
    execve(argv[0], argv.data(), envp.data());
    // Reached when execve fails, as it does not return otherwise. _exit is used so that the child
    // does not run the test program's exit handlers or flush its copied buffers.
    _exit(127);
  }
  ByteRun run;
  int status = 0;
  // waitpid must come before the file is read, or the messages could be incomplete.
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);
  // Opening the file by name starts at its beginning; errFd shares its offset with the child and
  // stands where the child stopped writing.
  std::ifstream in(errName, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  run.err = text.str();
  close(errFd);
  unlink(errName);
  return run;
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives no particular order, so the names are sorted to compare with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

QString Example(const char* name) { return QString(SORVANE_EXAMPLES_DIR "/") + name; }

// The texts the window would show for an example: what its reports must carry.
ReportContent ExpectedContent(const char* name, UnitSystem units = UnitSystem::kUsCustomary) {
  // Reads and computes the example in this process, so the expected numbers follow the model when
  // it changes instead of being copied into the tests.
  const ProjectReadResult read = ReadProjectFile(Example(name).toStdString(), AnalysisCase{});
  EXPECT_TRUE(read.document) << read.error;
  // The EXPECT above does not stop the function, and ASSERT cannot be used in one that returns a
  // value, so a failed read must leave here before the document is used.
  if (!read.document) return {};
  ModelContext ctx = ModelContext::StartUp();
  AnalysisResults results;
  ComputeRun(*read.document, ctx, results);
  // The cell is fixed by kRefillRow and kRefillColumn, and the display is the intake-family one,
  // so this content does not serve for the Green-Ampt reports.
  return ReportContentForCell(test_support::RunOf(*read.document, results), ctx,
                              InitialIntakeColumn(read.document->intakeFamilyIndex),
                              DisplayModel::kIntakeFamily, kRefillRow, kRefillColumn, units);
}

bool Holds(const QString& text, const std::string& expected) {
  // Runs of blanks and line breaks count as one blank on both sides, so a text that pdftotext
  // splits over two lines or pads into columns is still found. Letter case still matters.
  return text.simplified().contains(QString::fromStdString(expected).simplified());
}

class BatchPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // A skip or a fatal failure in SetUp keeps the test body from running.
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

  // The family label, runoff percents and peak values are taken from the computed content, while
  // the fixed strings are inputs stored in the example project.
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

TEST_F(BatchPdf, DesignAddsTheDesignReportOnOnePage) {
  // A first run without --design shows that the third report is written on request, not by
  // default.
  const ToolRun plain = RunBatch({"--pdf", dir.path(), Example("pivot-1300ft.sva")});
  ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("pivot-1300ft-design.pdf"))) << "only with --design";

  const QString out = dir.filePath("design");
  const ToolRun run =
      RunBatch({"--pdf", out, "--design", "--allowed", "5", Example("pivot-1300ft.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << "the reports are the output";
  const QString path = QDir(out).filePath("pivot-1300ft-design.pdf");
  ASSERT_EQ(PdfPageCount(path), 1);
  const QString text = PdfText(path);
  // The percent given with --allowed must reach the heading of the table, and a package with no
  // acceptable depth is reported in words instead of a number.
  for (const std::string expected :
       {"General Information", "System Capacity = 800 gpm",
        "Deepest Application per Revolution without Runoff (in), allowing 5 % Runoff",
        "1.0 Intake Family", "End of Lateral", "Field Average",
        "High Pressure Impact (Variable Spacing)", "Ultra Low Pressure (LEPA Bubble Mode)",
        "runs off at every depth",
        // The map and the chart are on the page as vector text.
        "Application Depth (in)", "Wetted Diameter (ft)", "Ultra Low Pressure (LEPA Spray Mode)"})
    EXPECT_TRUE(Holds(text, expected)) << expected;
  EXPECT_FALSE(Holds(text, "Green-Ampt")) << "the batch tool shows the intake-family results";
}

// --green-ampt prints the Green-Ampt display's reports, as the window prints them with that
// display on show: the soils side, the parameters in the report's units, and the design report
// following the Green-Ampt results.
TEST_F(BatchPdf, GreenAmptPrintsTheGreenAmptDisplaysReports) {
  const QString out = dir.filePath("green-ampt");
  const ToolRun run =
      RunBatch({"--pdf", out, "--green-ampt", "--design", Example("pivot-1300ft.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  for (const char* report : {"pivot-1300ft-results.pdf", "pivot-1300ft-plot.pdf"}) {
    const QString text = PdfText(QDir(out).filePath(report));
    // The US figures can be checked against metric ones: 5.3 mm/h divided by 25.4 is 0.20866
    // in/hr, and 200 mm is 7.874 in. A value per length goes the other way: 0.0002 per mm times
    // 25.4 is 0.00508 per in.
    for (const char* expected :
         {"Green-Ampt Infiltration", "Saturated Hydraulic Conductivity = 0.20866 in/hr",
          "Wetting Front Suction Head = 7.874 in",
          "Linear Variation of Water Content = 0.00508 per in"})
      EXPECT_TRUE(Holds(text, expected)) << report << ": " << expected;
    EXPECT_FALSE(Holds(text, "Modified Intake Infiltration")) << report;
  }
  EXPECT_TRUE(Holds(PdfText(QDir(out).filePath("pivot-1300ft-design.pdf")),
                    "Sprinkler Packages at the Ends of Their Range, Green and Ampt Infiltration"));
}

TEST_F(BatchPdf, FormatNamedBesidePdfStillPrintsTheResults) {
  // On its own --pdf leaves standard output empty; a format named beside it brings the printed
  // results back without replacing the reports.
  const ToolRun run = RunBatch({"--csv", "--pdf", dir.path(), Example("pivot-1300ft.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(run.out.isEmpty());
  EXPECT_TRUE(QFile::exists(dir.filePath("pivot-1300ft-plot.pdf")));
}

TEST_F(BatchPdf, SecondProjectOfTheSameNameIsRefusedNotWrittenOver) {
  QDir(dir.path()).mkdir("other");
  const QString copy = dir.filePath("other/pivot-1300ft.sva");
  // The copy holds the variable-storage project under the other example's file name. Both would
  // produce pivot-1300ft-results.pdf, and the word "varies" tells whose content ended up there.
  ASSERT_TRUE(QFile::copy(Example("variable-storage.sva"), copy));
  const QString out = dir.filePath("out");
  const ToolRun run = RunBatch({"--pdf", out, Example("pivot-1300ft.sva"), copy});
  // One refused project is enough for exit code 1, even though the first one was written.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(copy + ": error: not written")) << run.err.toStdString();
  EXPECT_FALSE(PdfText(QDir(out).filePath("pivot-1300ft-results.pdf")).contains("varies"))
      << "the first project's report stays";
}

TEST_F(BatchPdf, FolderThatCannotBeMadeIsTold) {
  // An ordinary file stands where a parent folder is needed, so making the folder fails whatever
  // rights the user has; a write-protected folder would not stop root.
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const ToolRun run = RunBatch({"--pdf", dir.filePath("file/sub"), Example("pivot-1300ft.sva")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.startsWith("sorvane-batch: cannot make the folder")) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
}

// Every word of every PDF in `folder` within the half-inch margins, as a printer needs.
void ExpectEveryWordInsideTheMargins(const QDir& folder, const QStringList& pdfs) {
  for (const QString& name : pdfs) {
    // Looks at the first page alone, so it relies on the reports being one page long, which other
    // checks establish.
    const test_support::PdfWords page = test_support::WordsOfFirstPage(folder.filePath(name));
    // The loop below would pass on a page without words, so a minimum is required first. ASSERT
    // leaves this helper, not the test that called it.
    ASSERT_GT(page.words.size(), 30u) << name.toStdString();
    // PDF lengths are 72 points to the inch, so 36 is half an inch. With the slack, a word on a
    // page 612 points wide may reach from 35.5 to 576.5.
    const double margin = 36, slack = 0.5;  // points; pdftotext rounds glyph boxes
    for (const auto& word : page.words) {
      const std::string where = name.toStdString() + ": " + word.text.toStdString();
      EXPECT_GE(word.box.left(), margin - slack) << where;
      EXPECT_GE(word.box.top(), margin - slack) << where;
      EXPECT_LE(word.box.right(), page.page.width() - margin + slack) << where;
      EXPECT_LE(word.box.bottom(), page.page.height() - margin + slack) << where;
    }
  }
}

// Every PDF in `folder` one page long, with no US customary unit left on it.
void ExpectOnePageInMetricUnitsOnly(const QDir& folder, const QStringList& pdfs) {
  // The word boundaries let "Intake" pass but catch the "in" of "in/hr". The plain English word
  // "in" is caught too, so metric reports cannot use it in their wording. A unit set directly
  // after a digit, as in "1300ft", has no boundary before it and is not found.
  const QRegularExpression usUnit(R"(\b(gpm|GPM|ft|feet|in|hr)\b)");
  for (const QString& name : pdfs) {
    EXPECT_EQ(PdfPageCount(folder.filePath(name)), 1) << name.toStdString();
    const QString text = PdfText(folder.filePath(name));
    const auto found = usUnit.match(text);
    EXPECT_FALSE(found.hasMatch()) << name.toStdString() << ": \"" << found.captured().toStdString()
                                   << "\" in " << text.toStdString();
  }
}

// Every page the tool writes, for every example and all three reports, keeps every word within
// the half-inch margins, as a printer needs.
TEST_F(BatchPdf, EveryWordOfEveryReportStandsInsideTheMargins) {
  const ToolRun run = RunBatch({"--pdf", dir.path(), "--design", Example("pivot-1300ft.sva"),
                                Example("variable-storage.sva"), Example("custom-kn.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QStringList pdfs = QDir(dir.path()).entryList({"*.pdf"});
  // Three projects with three reports each. The count matters because the helper would pass on an
  // empty list.
  ASSERT_EQ(pdfs.size(), 9);
  ExpectEveryWordInsideTheMargins(QDir(dir.path()), pdfs);
}

// --units metric: the same reports of the same runs, every length, depth, rate, flow and time
// in metric units, the percents those of the US reports; no US unit is left on any page.
TEST_F(BatchPdf, MetricReportsOfEveryExampleCarryMetricUnitsOnly) {
  const QString out = dir.filePath("metric");
  const ToolRun run = RunBatch({"--units", "metric", "--pdf", out, Example("pivot-1300ft.sva"),
                                Example("variable-storage.sva"), Example("custom-kn.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << "the reports are the output";
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  const QStringList pdfs = QDir(out).entryList({"*.pdf"});
  // Two reports for each of the three projects, as --design is not given.
  ASSERT_EQ(pdfs.size(), 6);
  ExpectOnePageInMetricUnitsOnly(QDir(out), pdfs);
  ExpectEveryWordInsideTheMargins(QDir(out), pdfs);

  const ReportContent us = ExpectedContent("pivot-1300ft.sva");
  const ReportContent metric = ExpectedContent("pivot-1300ft.sva", UnitSystem::kMetric);
  // A change of units may alter how lengths and rates are shown but not the runoff percents, so
  // the US percents can be used for the metric pages below.
  ASSERT_EQ(metric.view.warp, us.view.warp) << "the same percents in both";
  const QString results = PdfText(QDir(out).filePath("pivot-1300ft-results.pdf"));
  // The fixed values are the example's own, converted: 1300 ft times 0.3048 is 396.24 m, and 800
  // gpm is 50.47 L/s. The row 44.16 50.47 56.78 is 700, 800 and 900 gpm.
  for (const std::string& expected :
       {std::string("System Length = 396.24 m"), std::string("System Capacity = 50.47 L/s"),
        std::string("Application Depth = 25.4 mm"),
        std::string("Sprinkler Wetted Diameter = 12.19 m"), std::string("Surface storage = 0 mm"),
        std::string("(m) (m) (mm) (L/s) (L/s) (L/s)"), std::string("44.16 50.47 56.78"),
        "Weighted Average Percent Runoff = " + us.view.warp[1] + "%",
        "Peak Water Application Rate (mm/h) " + metric.view.hpv[0]})
    EXPECT_TRUE(Holds(results, expected)) << expected;

  const QString plot = PdfText(QDir(out).filePath("pivot-1300ft-plot.pdf"));
  // The time to peak keeps its US digits, since hours are the same in both systems and just the
  // abbreviation changes from hr to h. The peak rate does change and comes from the metric
  // content.
  for (const std::string& expected :
       {std::string("Distance from Pivot = 396.24 m"), std::string("at 50.47 L/s"),
        "Percent Runoff = " + us.view.cells[9][4] + "%",
        "Peak Application Rate = " + metric.peakRateText + " mm/h",
        "Time to Peak Application = " + us.timeToPeakText + " h",
        std::string("Application & Intake Rate (mm/h)")})  // the chart, as vector text
    EXPECT_TRUE(Holds(plot, expected)) << expected;

  const QString variable = PdfText(QDir(out).filePath("variable-storage-results.pdf"));
  EXPECT_TRUE(Holds(variable, "Slope (%) varies"));
  EXPECT_TRUE(Holds(variable, "(%) (%) (mm)")) << "the grid's percents stay percents";
}

// --units metric --design: the design report of every example in metric units only, within
// the margins, its depths the US report's in millimetres.
TEST_F(BatchPdf, MetricDesignReportsCarryMetricUnitsOnly) {
  const QString out = dir.filePath("metric-design");
  const ToolRun run = RunBatch({"--units", "metric", "--pdf", out, "--design", "--allowed", "5",
                                Example("pivot-1300ft.sva"), Example("variable-storage.sva"),
                                Example("custom-kn.sva")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The folder also holds the results and plot reports, so the filter picks out the design
  // reports, one for each project.
  const QStringList pdfs = QDir(out).entryList({"*-design.pdf"});
  ASSERT_EQ(pdfs.size(), 3);
  ExpectOnePageInMetricUnitsOnly(QDir(out), pdfs);
  ExpectEveryWordInsideTheMargins(QDir(out), pdfs);

  const QString text = PdfText(QDir(out).filePath("pivot-1300ft-design.pdf"));
  // The range 24.38 - 33.53 is 80 to 110 ft in metres, which shows that the package table is
  // converted along with the general information.
  for (const std::string expected :
       {"System Capacity = 50.47 L/s", "Application Depth = 25.4 mm",
        "Sprinkler Wetted Diameter = 12.19 m",
        "Deepest Application per Revolution without Runoff (mm), allowing 5 % Runoff", "44.16 L/s",
        "24.38 - 33.53", "runs off at every depth",
        // The map and the chart are on the page as vector text.
        "Application Depth (mm)", "Wetted Diameter (m)"})
    EXPECT_TRUE(Holds(text, expected)) << expected;
}

class BatchPdfNames : public BatchPdf {
 protected:
  void SetUp() override {
    // A skip or failure in the base SetUp returns just from there, so the lines below still run
    // before GoogleTest leaves the test body out.
    BatchPdf::SetUp();
    root = dir.path().toStdString();
    example = Example("pivot-1300ft.sva").toStdString();
  }
  void CopyExample(const std::string& name) { std::filesystem::copy_file(example, root / name); }
  // Kept as a path so that names joined to it stay plain bytes, which the names that are not UTF-8
  // depend on.
  std::filesystem::path root;
  std::string example;
};

TEST_F(BatchPdfNames, FileWithoutABaseNameIsRefusedAndNothingLandsBesideTheFolder) {
  CopyExample(".sva");
  // With an empty base name the reports would be called "-results.pdf" and "-plot.pdf", so the
  // project is refused instead.
  const ByteRun run = RunBatchBytes(root, {"--pdf", "reports", ".sva"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            ".sva: error: not written: the file name has nothing before its extension to name "
            "the reports after\n");
  EXPECT_EQ(Entries(root), (std::vector<std::string>{".sva", "reports"}));
  // The output folder is made before the project is refused, so it exists but holds nothing.
  EXPECT_TRUE(std::filesystem::is_empty(root / "reports"));
}

TEST_F(BatchPdfNames, ReportNameThatIsALinkIsRefusedNotFollowed) {
  std::filesystem::create_directory(root / "out");
  { std::ofstream(root / "victim") << "precious"; }
  // The link sits exactly where the tool will write its results report and leads to a file outside
  // the output folder. Following it would overwrite that file, and replacing it would lose the
  // link, so both are checked afterwards.
  std::filesystem::create_symlink(root / "victim", root / "out" / "pivot-1300ft-results.pdf");
  const ByteRun run = RunBatchBytes(root, {"--pdf", "out", example});
  EXPECT_EQ(run.exitCode, 1);
  // The message shows the folder as it was given, "out", because the tool runs inside root.
  EXPECT_NE(run.err.find("pivot-1300ft.sva: error: The PDF file out/pivot-1300ft-results.pdf "
                         "could not be written: Cannot save to"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("symbolic link"), std::string::npos) << run.err;
  std::ifstream victim(root / "victim");
  std::string kept;
  std::getline(victim, kept);
  EXPECT_EQ(kept, "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(root / "out" / "pivot-1300ft-results.pdf"));
  // A failure in one report must not stop the other one of the same project.
  EXPECT_EQ(PdfPageCount(QString::fromStdString((root / "out" / "pivot-1300ft-plot.pdf").string())),
            1)
      << "the other report is written";
}

TEST_F(BatchPdfNames, NamesThatAreNotUtf8KeepTheirBytes) {
  // The two names differ in a single byte that is not valid UTF-8 here. A tool that turned such
  // bytes into a replacement character would give both projects the same report names, and the
  // second would be refused or lost.
  CopyExample("a\xe9.sva");
  CopyExample("a\xe8.sva");
  const ByteRun run = RunBatchBytes(root, {"--pdf", "d\xff", "a\xe9.sva", "a\xe8.sva"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  ASSERT_TRUE(std::filesystem::is_directory(root / "d\xff"));
  // Strings compare by unsigned byte, so e8 sorts before e9, and within one project "-plot" comes
  // before "-results".
  EXPECT_EQ(Entries(root / "d\xff"),
            (std::vector<std::string>{"a\xe8-plot.pdf", "a\xe8-results.pdf", "a\xe9-plot.pdf",
                                      "a\xe9-results.pdf"}));
}

TEST_F(BatchPdfNames, DiskThatFillsIsToldInOneLineAndKeepsTheEarlierReport) {
  // A file size limit smaller than a report: every write of one fails part-way.
  std::filesystem::create_directory(root / "out");
  { std::ofstream(root / "out" / "pivot-1300ft-plot.pdf") << "earlier report"; }
  // The limit of 16384 bytes applies to any regular file the tool writes, including the one that
  // collects its standard error, so the messages themselves must stay well below it.
  const ByteRun run = RunBatchBytes(root, {"--pdf", "out", example}, 16 * 1024);
  EXPECT_EQ(run.exitCode, 1);
  std::vector<std::string> lines;
  std::istringstream err(run.err);
  for (std::string line; std::getline(err, line);) lines.push_back(line);
  // The results and the plot fail separately and each is told in one line.
  ASSERT_EQ(lines.size(), 2u) << "one line per report: " << run.err;
  for (const std::string& line : lines)
    EXPECT_NE(line.find("File too large"), std::string::npos) << line;
  std::ifstream kept(root / "out" / "pivot-1300ft-plot.pdf");
  std::string text;
  std::getline(kept, text);
  // The old report can survive just if the new one is built elsewhere and put in its place after a
  // complete write.
  EXPECT_EQ(text, "earlier report");
  // The list also shows that no partial results report and no temporary file stay behind.
  EXPECT_EQ(Entries(root / "out"), std::vector<std::string>{"pivot-1300ft-plot.pdf"});
}

}  // namespace
}  // namespace sorvane::reports

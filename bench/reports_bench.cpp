// The three printed reports of the example (results, location plot, design), drawn into a PDF
// in memory as the batch tool's --pdf does, against the same reports of a project that carries
// one text field of nearly 1 MiB, the project file's limit. The goal: within 1.2x of the
// example for every field. The design aids are computed once, outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QPageLayout>
#include <sstream>
#include <string>

#include "cli/batch_design.h"
#include "cli/batch_run.h"
#include "design/design_column.h"
#include "project/project_file.h"
#include "reports/report_content_from_run.h"
#include "reports/report_output.h"
#include "viewmodel/results_view.h"

namespace sorvane::reports {
namespace {

using Lengthen = void (*)(AnalysisCase&, const std::string&);

// The example, with one of its texts set to `longText` by `lengthen` (none when null).
ReportContent ExampleContent(Lengthen lengthen, const std::string& longText) {
  std::ostringstream diagnostics;
  auto computed = cli::RunProjectFile(SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva", diagnostics);
  if (!computed) return {};
  computed->design = cli::BatchDesign(*computed, 0);
  if (lengthen) {
    lengthen(computed->input, longText);
    computed->inputs = ReadRunInputs(computed->input);
  }
  ReportContent content = ReportContentForCell(
      *computed, computed->ctx, InitialIntakeColumn(computed->input.intakeFamilyIndex),
      DisplayModel::kIntakeFamily, kRefillRow, kRefillColumn);
  content.design = computed->design;
  content.designColumn = design::SelectedFamilyColumn(computed->input.intakeFamilyIndex);
  return WithDateFixed(content);
}

// Words, as a long note would be, leaving room in the file for the rest of the project.
std::string LongText() {
  const size_t size = kMaxProjectFileBytes - 4096;
  std::string text;
  while (text.size() < size) text += " north pivot";
  text.resize(size);
  return text;
}

void DrawThreeReports(benchmark::State& state, Lengthen lengthen) {
  const ReportContent content = ExampleContent(lengthen, LongText());
  if (!content.design) return state.SkipWithError("the example did not compute");
  const PdfPage page;
  const double width = page.layout.fullRect(QPageLayout::Point).width();
  for (auto _ : state) {
    for (ReportKind kind : {ReportKind::kResults, ReportKind::kPlot, ReportKind::kDesign}) {
      QByteArray bytes;
      if (!MakePdf(page, ReportDrawing(width, content, kind), bytes).ok())
        state.SkipWithError("a report was not drawn");
      benchmark::DoNotOptimize(bytes.data());
    }
  }
}

const struct {
  const char* name;
  Lengthen lengthen;
} kLongFields[] = {
    {"Example", nullptr},
    {"LongProducer", [](AnalysisCase& c, const std::string& t) { c.producer = t; }},
    {"LongLocation", [](AnalysisCase& c, const std::string& t) { c.location = t; }},
    {"LongCounty", [](AnalysisCase& c, const std::string& t) { c.county = t; }},
    {"LongState", [](AnalysisCase& c, const std::string& t) { c.state = t; }},
    {"LongDesigner", [](AnalysisCase& c, const std::string& t) { c.designer = t; }},
    {"LongDate", [](AnalysisCase& c, const std::string& t) { c.date = t; }},
    // A typed number followed by a long text: the leading number is read, the text printed.
    {"LongSurfaceStorage",
     [](AnalysisCase& c, const std::string& t) { c.surfStoreValue = c.surfStoreValue + t; }},
    {"LongGridCell",
     [](AnalysisCase& c, const std::string& t) {
       c.storageOption = kUserVariable;
       c.storageGrid[0][0] = "1" + t;
     }},
};

}  // namespace
}  // namespace sorvane::reports

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const auto& row : sorvane::reports::kLongFields)
    benchmark::RegisterBenchmark((std::string("BM_ThreeReports/") + row.name).c_str(),
                                 sorvane::reports::DrawThreeReports, row.lengthen)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

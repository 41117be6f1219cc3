// sorvane-batch: computes project files as the Results tab does and prints the results.
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/batch_chart.h"
#include "cli/batch_csv.h"
#include "cli/batch_design.h"
#include "cli/batch_jobs.h"
#include "cli/batch_json.h"
#include "cli/batch_options.h"
#include "cli/batch_run.h"
#include "cli/pdf_export.h"
#include "project/status.h"

namespace {

constexpr int kAllComputed = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  using namespace sorvane::cli;
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedOptions parsed = ParseBatchOptions(args);
  if (parsed.options.help) {
    std::cout << HelpText();
    return std::cout.flush() ? kAllComputed : kSomeFailed;
  }
  if (!parsed.error.empty()) {
    std::cerr << "sorvane-batch: " << parsed.error << '\n' << UsageLine() << '\n';
    return kUsageError;
  }

  const BatchOptions& options = parsed.options;
  std::unique_ptr<PdfExporter> pdf;
  if (!options.pdfDir.empty()) {
    const sorvane::Status started = PdfExporter::Start(options.pdfDir, options.units, pdf);
    if (!started.ok()) {
      std::cerr << "sorvane-batch: " << started.message() << '\n';
      return kSomeFailed;
    }
  }
  // With --pdf the reports are the output; results go to standard output when a format is named.
  const bool printResults = !pdf || options.formatGiven;
  // Each file is computed whole on one worker; the reports are drawn here, in the order of the
  // arguments, because Qt draws its charts on one thread only.
  const auto resultsText = [&](const std::string& file, const ComputedFile& computed) {
    switch (options.format) {
      case OutputFormat::kJson: {
        std::string line = BatchJsonLine(file, computed, options.units);
        if (options.design) AppendDesignMember(line, computed.design.get(), options.units);
        return line + '\n';
      }
      case OutputFormat::kCsv:
        return BatchCsvRows(file, computed, options.units);
      case OutputFormat::kCsvSummary:
        return BatchCsvSummaryRows(file, computed, options.units);
      case OutputFormat::kChart:
        break;
    }
    return BatchChartLines(file, computed, options.chartCells, options.greenAmpt, options.units);
  };
  // The CSV tables of all files share one header.
  if (printResults && options.format == OutputFormat::kCsv)
    std::cout << BatchCsvHeader(options.units);
  if (printResults && options.format == OutputFormat::kCsvSummary)
    std::cout << BatchCsvSummaryHeader(options.units);
  const auto compute = [&](size_t i) {
    const std::string& file = options.files[i];
    FileOutcome outcome;
    std::ostringstream diagnostics;
    std::unique_ptr<ComputedFile> computed = RunProjectFile(file, diagnostics, options.units);
    outcome.diagnostics = std::move(diagnostics).str();
    if (!computed) return outcome;
    outcome.computed = true;
    if (options.design) computed->design = BatchDesign(*computed, options.allowedPercent);
    if (printResults) outcome.results = resultsText(file, *computed);
    // Without reports only the text waits for its turn.
    if (pdf) outcome.reportsFrom = std::move(computed);
    return outcome;
  };
  bool anyFailed = false;
  const auto finish = [&](size_t i, FileOutcome& outcome) {
    std::cerr << outcome.diagnostics;
    if (!outcome.computed) {
      anyFailed = true;
      return;
    }
    if (pdf && !pdf->Write(options.files[i], *outcome.reportsFrom, std::cerr)) anyFailed = true;
    if (!printResults) return;
    std::cout << outcome.results;
    std::cout.flush();
  };
  ComputeInOrder(options.files.size(), options.jobs, compute, finish);
  // Results that did not reach their reader are a failure, not a success.
  if (!std::cout.flush()) {
    std::cerr << "sorvane-batch: cannot write the results to standard output\n";
    return kSomeFailed;
  }
  return anyFailed ? kSomeFailed : kAllComputed;
}

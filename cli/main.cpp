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
#include "cli/pdf_workers.h"
#include "project/status.h"

namespace {

constexpr int kAllComputed = 0;
constexpr int kSomeFailed = 1;
constexpr int kUsageError = 2;

// A computed file's text for standard output, in the format asked for.
std::string ResultsText(const sorvane::cli::BatchOptions& options, const std::string& file,
                        const sorvane::cli::ComputedFile& computed) {
  using namespace sorvane::cli;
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
  return BatchChartLines(file, computed,
                         options.chartAllCells ? AllChartCells(computed.results.endGun.has_value())
                                               : options.chartCells,
                         options.greenAmpt, options.units);
}

// The CSV tables of all files share one header.
void PrintHeader(const sorvane::cli::BatchOptions& options) {
  using namespace sorvane::cli;
  if (options.format == OutputFormat::kCsv) std::cout << BatchCsvHeader(options.units);
  if (options.format == OutputFormat::kCsvSummary)
    std::cout << BatchCsvSummaryHeader(options.units);
}

// Every file computed and its reports drawn in worker processes, their output written here in
// the order of the arguments as one process writes it.
template <class Compute, class Header>
sorvane::Status ComputeInWorkers(const sorvane::cli::BatchOptions& options,
                                 std::unique_ptr<sorvane::cli::PdfExporter>& pdf, bool printResults,
                                 Compute& compute, Header& printHeader, bool& anyFailed) {
  using namespace sorvane::cli;
  std::vector<std::string> names, shown;
  for (const std::string& file : options.files) {
    names.push_back(ReportBaseName(file));
    shown.push_back(OneLine(file));
  }
  // What is buffered now must not be written again by each worker.
  std::cout.flush();
  std::cerr.flush();
  return RunInWorkerProcesses(
      WorkerOfEachFile(names, options.jobs),
      [&] { return PdfExporter::Start(options.pdfDir, options.units, options.greenAmpt, pdf); },
      [&](size_t i) {
        FileOutcome computed = compute(i);
        WorkerOutcome outcome{computed.computed, !computed.computed,
                              std::move(computed.diagnostics), std::move(computed.results)};
        if (computed.computed) {
          std::ostringstream written;
          if (!pdf->Write(options.files[i], *computed.reportsFrom, written)) outcome.failed = true;
          outcome.diagnostics += std::move(written).str();
        }
        return outcome;
      },
      [&](size_t i, const WorkerOutcome& outcome) {
        if (i == 0) printHeader();
        std::cerr << outcome.diagnostics;
        if (outcome.failed) anyFailed = true;
        if (!outcome.computed || !printResults) return;
        std::cout << outcome.results;
        std::cout.flush();
      },
      shown);
}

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
  const bool reports = !options.pdfDir.empty();
  // Qt draws charts on one thread of a process only: reports of several files on several
  // cores are drawn in worker processes, which start their own exporter.
  const bool reportWorkers = reports && options.jobs > 1 && options.files.size() > 1;
  std::unique_ptr<PdfExporter> pdf;
  if (reports && !reportWorkers) {
    const sorvane::Status started =
        PdfExporter::Start(options.pdfDir, options.units, options.greenAmpt, pdf);
    if (!started.ok()) {
      std::cerr << "sorvane-batch: " << started.message() << '\n';
      return kSomeFailed;
    }
  }
  // With --pdf the reports are the output; results go to standard output when a format is named.
  const bool printResults = !reports || options.formatGiven;
  // Each file is computed whole on one worker; in one process the reports are drawn here, in
  // the order of the arguments.
  const auto printHeader = [&] {
    if (printResults) PrintHeader(options);
  };
  const auto compute = [&](size_t i) {
    const std::string& file = options.files[i];
    FileOutcome outcome;
    std::ostringstream diagnostics;
    std::unique_ptr<ComputedFile> computed = RunProjectFile(file, diagnostics, options.units);
    outcome.diagnostics = std::move(diagnostics).str();
    if (!computed) return outcome;
    outcome.computed = true;
    if (options.design) computed->design = BatchDesign(*computed, options.allowedPercent);
    if (printResults) outcome.results = ResultsText(options, file, *computed);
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
  if (reportWorkers) {
    const sorvane::Status ran =
        ComputeInWorkers(options, pdf, printResults, compute, printHeader, anyFailed);
    if (!ran.ok()) {
      std::cerr << "sorvane-batch: " << ran.message() << '\n';
      return kSomeFailed;
    }
  } else {
    printHeader();
    ComputeInOrder(options.files.size(), options.jobs, compute, finish);
  }
  // Results that did not reach their reader are a failure, not a success.
  if (!std::cout.flush()) {
    std::cerr << "sorvane-batch: cannot write the results to standard output\n";
    return kSomeFailed;
  }
  return anyFailed ? kSomeFailed : kAllComputed;
}

// sorvane-batch: computes project files as the Results tab does and prints the results.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/batch_csv.h"
#include "cli/batch_design.h"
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
  bool anyFailed = false;
  for (const std::string& file : options.files) {
    const auto computed = RunProjectFile(file, std::cerr);
    if (!computed) {
      anyFailed = true;
      continue;
    }
    if (options.design) computed->design = BatchDesign(*computed, options.allowedPercent);
    if (pdf && !pdf->Write(file, *computed, std::cerr)) anyFailed = true;
    if (!printResults) continue;
    switch (options.format) {
      case OutputFormat::kJson: {
        std::string line = BatchJsonLine(file, *computed, options.units);
        if (options.design) AppendDesignMember(line, computed->design.get(), options.units);
        std::cout << line << '\n';
        break;
      }
      case OutputFormat::kCsv:
        std::cout << BatchCsvTable(file, *computed, options.units);
        break;
    }
    std::cout.flush();
  }
  // Results that did not reach their reader are a failure, not a success.
  if (!std::cout.flush()) {
    std::cerr << "sorvane-batch: cannot write the results to standard output\n";
    return kSomeFailed;
  }
  return anyFailed ? kSomeFailed : kAllComputed;
}

/*
 * Takes one project, from a path or from bytes, to a computed case or null. Both entry points run
 * the reading and Compute inside Guarded, which turns an exception into a diagnostic line. Compute
 * then passes three gates in order, the read result, the input check and the model run, and each
 * writes its reason to the caller's stream before giving up.
 */
#include "cli/batch_run.h"

#include <exception>
#include <ostream>

#include "model/input_check.h"
#include "model/messages.h"
#include "model/run_driver.h"
#include "project/project_file.h"

namespace sorvane::cli {
namespace {

// Passes the model's notices on as diagnostic lines. It keeps a reference to the stream, so it
// must not outlive it.
class DiagnosticMessages : public ModelMessages {
 public:
  DiagnosticMessages(std::ostream& out, std::string file) : out_(out), file_(std::move(file)) {}
  void Notice(const std::string& text) override {
    out_ << file_ << ": notice: " << OneLine(text) << '\n';
  }

 private:
  std::ostream& out_;
  std::string file_;
};

std::unique_ptr<ComputedFile> Compute(ProjectReadResult read, const std::string& shownPath,
                                      std::ostream& diagnostics, UnitSystem units) {
  if (!read.document) {
    diagnostics << shownPath << ": " << OneLine(read.error.empty() ? "cannot be read" : read.error)
                << '\n';
    return nullptr;
  }

  auto computed = std::make_unique<ComputedFile>();
  computed->input = std::move(*read.document);
  // There is no one to answer a warning's question: the tool says what it does instead.
  for (const InputFinding& finding : CheckInput(computed->input, units)) {
    // Findings are taken in order: warnings are printed and passed over, and the first error ends
    // the run, so findings after it are not shown.
    if (finding.isWarning) {
      diagnostics << shownPath << ": warning: " << OneLine(WarningStatement(finding))
                  << " (computed anyway)\n";
      continue;
    }
    diagnostics << shownPath << ": error: " << OneLine(finding.message) << '\n';
    return nullptr;
  }

  DiagnosticMessages messages(diagnostics, shownPath);
  const ModelContext ctx = ModelContext::StartUp(&messages);
  computed->inputs = ReadRunInputs(computed->input);
  const RunOutcome outcome = ComputeRun(computed->inputs, ctx, computed->results);
  // messages dies when this function returns but the computed file lives on, so it keeps the quiet
  // context instead of ctx.
  computed->ctx = ctx.Quiet();
  // The input check lets no case without a family through; should one slip by, the model
  // has already said so above and the file has no results to print.
  if (outcome != RunOutcome::kComputed) {
    diagnostics << shownPath << ": error: not computed\n";
    return nullptr;
  }
  return computed;
}

}  // namespace

// Replaces byte for byte, so the length stays the same. The cast matters where char is signed:
// bytes of UTF-8 text from 0x80 up would be negative, count as below 0x20 and be blanked.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return line;
}

// Runs `compute`, turning anything it throws into a diagnostic line.
template <typename Compute>
std::unique_ptr<ComputedFile> Guarded(const std::string& shownPath, std::ostream& diagnostics,
                                      Compute compute) {
  try {
    return compute();
  } catch (const std::exception& e) {
    diagnostics << shownPath << ": " << OneLine(e.what()) << '\n';
  } catch (...) {
    diagnostics << shownPath << ": failed for an unknown reason\n";
  }
  return nullptr;
}

std::unique_ptr<ComputedFile> RunProjectFile(const std::string& path, std::ostream& diagnostics,
                                             UnitSystem units) {
  const std::string shownPath = OneLine(path);
  // The file is read inside the lambda so that Guarded also catches what the reading throws. It is
  // opened by the path as given; only the shown name has its control characters blanked.
  return Guarded(shownPath, diagnostics, [&] {
    return Compute(ReadProjectFile(path, AnalysisCase{}), shownPath, diagnostics, units);
  });
}

std::unique_ptr<ComputedFile> RunProjectBytes(std::string_view bytes, const std::string& name,
                                              std::ostream& diagnostics, UnitSystem units) {
  const std::string shownPath = OneLine(name);
  return Guarded(shownPath, diagnostics, [&] {
    return Compute(ParseProject(bytes, AnalysisCase{}), shownPath, diagnostics, units);
  });
}

}  // namespace sorvane::cli

#pragma once
// One project file through the batch tool: read, checked as the Results tab checks it, and
// computed.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "design/design_report.h"
#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_driver.h"
#include "model/unit_system.h"

namespace sorvane::cli {

// The case as read, its numbers and its results, with the model's constants.
struct ComputedFile : CaseRun {
  ModelContext ctx;  // sends no messages any more
  // --design: the design aids of the case, for its JSON line and its design report.
  std::shared_ptr<const design::DesignReport> design;
};

// Reads `path` over a default case, accepts every warning of the input check and computes the
// case. Every warning, model notice and the reason a file failed go to `diagnostics`, one line
// each, as "FILE: warning: TEXT", "FILE: notice: TEXT", "FILE: error: TEXT" or, for a file that
// cannot be read, "FILE: REASON". The check's texts speak `units`, as --units asks. Returns null
// when the file was not computed. Never throws.
std::unique_ptr<ComputedFile> RunProjectFile(const std::string& path, std::ostream& diagnostics,
                                             UnitSystem units = UnitSystem::kUsCustomary);
// The same for a file's bytes already in memory, shown under `name`.
std::unique_ptr<ComputedFile> RunProjectBytes(std::string_view bytes, const std::string& name,
                                              std::ostream& diagnostics,
                                              UnitSystem units = UnitSystem::kUsCustomary);

// A text made safe for one diagnostic line: control characters become blanks.
std::string OneLine(std::string_view text);

}  // namespace sorvane::cli

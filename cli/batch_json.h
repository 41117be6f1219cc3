#pragma once
// The JSON line that sorvane-batch prints for one computed project file.
#include <string>
#include <string_view>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/run_driver.h"
#include "model/unit_system.h"

namespace sorvane::cli {

// One object on one line (no line end): "file", "case" (every field of the case under its own
// name, texts as typed) and "results". The results' arrays count from 0, as the model's do; an
// entry that was not computed is null.
// "units" ("us" or "metric") names the unit system the run was asked for; the case's texts are
// US customary and the results the model's metric values in both, as "unitsShown" (the outputs
// "units" governs) and "resultsUnits" say. docs/batch-output.schema.json gives every key its
// unit and index order.
std::string BatchJsonLine(std::string_view file, const CaseRun& run,
                          UnitSystem units = UnitSystem::kUsCustomary);

}  // namespace sorvane::cli

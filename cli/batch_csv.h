#pragma once
// The results table of one computed project file as CSV, with the texts the Results tab shows.
#include <string>
#include <string_view>

#include "cli/batch_run.h"
#include "model/unit_system.h"

namespace sorvane::cli {

// A header row (its capacity headings are this file's own, so every file starts with one),
// then one row per location for each intake column the tab can show, in column order.
// Rows end in a line feed, like the JSON lines.
// In Metric the distances, storages and capacity headings (L/s) are metric.
std::string BatchCsvTable(std::string_view file, const ComputedFile& computed,
                          UnitSystem units = UnitSystem::kUsCustomary);

// One CSV field: quoted, with inner quotes doubled, when it holds a comma, a quote or a line
// break, or starts or ends with a blank.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace sorvane::cli

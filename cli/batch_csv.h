#pragma once
// The results of computed project files as CSV, with the texts the Results tab shows: one tidy
// table for all files (one header, one row per file, intake column, location and capacity) and,
// for --csv-summary, the table's summary rows in a second tidy table.
#include <string>
#include <string_view>

#include "cli/batch_run.h"
#include "model/unit_system.h"

namespace sorvane::cli {

// The one header of the --csv table, in the units of its distance, storage and capacity
// columns: file, intake family, location, distance, storage, capacity, percent runoff.
std::string BatchCsvHeader(UnitSystem units = UnitSystem::kUsCustomary);
// The rows of one file: for each intake column the tab can show, in column order, each
// location, and at each location the three capacities. Rows end in a line feed.
std::string BatchCsvRows(std::string_view file, const ComputedFile& computed,
                         UnitSystem units = UnitSystem::kUsCustomary);

// The one header of the --csv-summary table: file, intake family, capacity, weighted average
// percent runoff, hours per revolution, peak application rate, water application time.
std::string BatchCsvSummaryHeader(UnitSystem units = UnitSystem::kUsCustomary);
// One row per intake column and capacity of one file, the summary rows' texts.
std::string BatchCsvSummaryRows(std::string_view file, const ComputedFile& computed,
                                UnitSystem units = UnitSystem::kUsCustomary);

// One CSV field: quoted, with inner quotes doubled, when it holds a comma, a quote or a line
// break, or starts or ends with a blank.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace sorvane::cli

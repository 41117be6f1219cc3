#pragma once
// The three figures the printed reports work out themselves from the run's numbers; every
// other number on a report is a text the window already shows.
#include <string>
#include <string_view>

#include "model/run_inputs.h"
#include "model/unit_system.h"

namespace sorvane {

// The capacity k (0, 1 or 2) of the results table column last charted (3, 4 or 5).
// Any other column leaves the capacity undetermined; the reports then use the middle one.
int ReportCapacityIndex(int chartedColumn);

// "System Capacity" of capacity k for the typed capacity G: G - 100, G or G + 100 gpm,
// worked through litres per second as the results headings are, in the general number form;
// in Metric the litres per second as the Metric headings show them.
std::string ReportCapacityText(const RunInputs& run, int k,
                               UnitSystem units = UnitSystem::kUsCustomary);

// "Distance from Pivot" of results row r (location r) for the typed system length, feet,
// worked through metres, in the general number form; in Metric the metres as the Metric
// results table shows them. The end gun's row (10) is at its ring's middle radius.
std::string ReportDistanceText(const RunInputs& run, int row,
                               UnitSystem units = UnitSystem::kUsCustomary);

// A segment's surface storage, stored in millimetres: in inches in the general form, or in
// Metric the millimetres as the Metric results table shows them.
std::string ReportStorageText(double storageMm, UnitSystem units);

}  // namespace sorvane

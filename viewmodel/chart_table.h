#pragma once
// The application and intake chart of one results cell, as a table of points: what the chart
// shows on screen and on paper, computed without any drawing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "viewmodel/results_view.h"

namespace sorvane {

struct ChartPoint {
  double x = 0;  // time, h
  double y = 0;  // rate, in/hr (mm/h in Metric)
  bool operator==(const ChartPoint&) const = default;
};

enum class ChartSeriesRole {
  kUnused,       // no point in this column pair
  kIntake,       // the soil's intake rate
  kApplication,  // the elliptical application rate
  kRunoffStart,  // vertical marker from the intake curve up to the application curve
  kHatch,        // a dashed horizontal line across the runoff region
};

struct ChartSeries {
  ChartSeriesRole role = ChartSeriesRole::kUnused;
  std::vector<ChartPoint> points;  // every point is finite
  bool operator==(const ChartSeries&) const = default;
};

// The legend's entry of each role, short enough for four to fit a narrow chart (the axis
// title says they are rates); the five hatch lines share one entry.
std::string_view LegendText(ChartSeriesRole role);

inline constexpr int kChartSeriesCount = 8;  // column pairs 0-1, 2-3, ..., 14-15
inline constexpr int kCurvePointCount = 101;
inline constexpr int kHatchLineCount = 5;

inline constexpr const char* kChartTimeTitle = "Time (hr)";
inline constexpr const char* kChartTimeTitleMetric = "Time (h)";
inline constexpr const char* kChartRateTitle = "Application & Intake Rate (in/hr)";
inline constexpr const char* kChartRateTitleMetric = "Application & Intake Rate (mm/h)";
// The rate axis's title where a short chart cannot hold the whole one: the unit must stay.
inline constexpr const char* kChartRateShortTitle = "Rate (in/hr)";
inline constexpr const char* kChartRateShortTitleMetric = "Rate (mm/h)";
// "Time to Saturation" of a location that does not pond within the pass.
inline constexpr std::string_view kNeverPondsText = "none";

struct ChartTable {
  // False when the cell is outside the percent-runoff columns or holds no computed value: then
  // the chart and the location fields keep what they show.
  bool charted = false;
  int row = 0, column = 0;  // the results cell charted

  // Column pair s holds series s: 0 intake curve, 1 application curve; with a runoff-start
  // marker 2 is the marker and 3 to 7 the hatch lines, without one 2 to 6 are the hatch lines.
  std::array<ChartSeries, kChartSeriesCount> series;
  bool hasRunoffStart = false;

  // Y axis: 0 to yMax with yDivisions major divisions and 5 minor ones.
  double yMax = 1;
  int yDivisions = 2;
  int yMinorDivisions = 5;
  // X axis: 0 to the end of the pass, ticks every xTickInterval hours (5 to 8 of them), the
  // labels with xLabelDecimals decimals.
  double xMax = 1;
  double xTickInterval = 0.2;
  int xLabelDecimals = 1;
  std::string xTitle = kChartTimeTitle;
  std::string yTitle = kChartRateTitle;
  std::string yShortTitle = kChartRateShortTitle;
  // Names the point charted, on two lines: "1300 ft from the pivot, 800 gpm" (in Metric
  // "396.24 m from the pivot, 50.47 L/s") and the intake family ("1.0 NRCS Intake Family") or
  // "Green and Ampt Infiltration".
  std::string caption;

  // The "Location" fields, of the model on show.
  std::string peakRate;  // locationPeakRateField, in/hr (mm/h in Metric), one decimal
  std::string
      timeToPonding;  // timeToSaturationField, h ("Time to Saturation"); kNeverPondsText when none
  std::string timeToPeak;  // timeToPeakField, h
};

// The y-axis scale for a peak application rate in mm/h: {Ymax, major divisions}, in the rate
// unit of `units`. US customary: half-inch divisions, coarser for large peaks. Metric: 5, 10,
// 20, 25, 50, 100 mm/h ... divisions, at most ten of them.
struct RateAxisScale {
  double yMax = 1;
  int divisions = 2;
};
RateAxisScale RateAxisScaleFor(double peakRateMmPerHour,
                               UnitSystem units = UnitSystem::kUsCustomary);

// The time axis of a pass of `passEndHours`: it ends there, with ticks at 0 and every
// interval after it, 5 to 8 in all; the interval is 1, 2, 2.5 or 5 times a power of ten.
struct TimeAxisScale {
  double xMax = 1;
  double interval = 0.2;
  int decimals = 1;
};
TimeAxisScale TimeAxisScaleFor(double passEndHours);

// The chart of results cell (row, column) as the tab shows it for intake column `intakeColumn`
// and display model `model`, its rates, caption and peak rate in `units` (times are hours in
// both). Root-finder trouble goes to ctx's messages as it comes, once per
// failed search; the sink folds repeats (OncePerText).
ChartTable BuildChartTable(const CaseRun& run, const ModelContext& ctx, int intakeColumn,
                           DisplayModel model, int row, int column,
                           UnitSystem units = UnitSystem::kUsCustomary);

}  // namespace sorvane

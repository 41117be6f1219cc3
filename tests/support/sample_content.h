#pragma once
// A report's content as the window would hand it over after a run: hand-filled texts, so that
// every printed text can be traced back to its field.
#include <string>

#include "reports/report_content.h"

namespace sorvane::test_support {

using namespace reports;

inline ReportContent SampleContent(int storageOption = kConstantPercent) {
  ReportContent c;
  AnalysisCase& in = c.input;
  in.producer = "North Field Farms";
  in.designer = "J. Smith";
  in.date = "5/1/2024";
  in.location = "NW 12-34-5";
  in.county = "Box Butte";
  in.state = "NE";
  in.systemLengthFt = "1300";
  in.capacityGpm = "800";
  in.applicationDepthIn = "1.0";
  in.wettedDiameterFt = "40";
  in.intakeFamilyIndex = 2;
  in.storageOption = storageOption;
  in.surfStoreValue = "2";
  in.residueValue = "30";
  for (int r = 0; r < kSegmentCount; ++r) {
    in.storageGrid[r][0] = "s" + std::to_string(r + 1);
    in.storageGrid[r][1] = "q" + std::to_string(r + 1);
  }

  c.inputs = ReadRunInputs(in);

  ResultsView& v = c.view;
  v.displayModel = DisplayModel::kIntakeFamily;
  v.familyLabel = "0.5 NRCS Intake Family";
  v.gpmHeading = {"700", "800", "900"};
  for (int r = 0; r < kResultRows; ++r)
    for (int col = 0; col < kResultColumns; ++col)
      v.cells[r][col] = "c" + std::to_string(r) + std::to_string(col);
  v.warp = {"11.1", "22.2", "33.3"};
  v.hours = {"20.0", "21.0", "22.0"};
  v.hpv = {"3.1", "3.2", "3.3"};
  v.tpv = {"0.92", "0.94", "0.96"};

  for (int j = 0; j < kSegmentCount; ++j) c.segmentStorageMm[j] = 2.54 * (j + 1);
  c.chartedColumn = 4;
  c.currentRow = 9;
  c.peakRateText = "3.8";
  c.timeToSaturationText = "0.21";
  c.timeToPeakText = "0.46";
  c.chart.width = kDefaultChartWidth;
  c.chart.height = kDefaultChartHeight;
  c.version = {1, 2, 3};
  c.dateText = "12/18/2025";
  return c;
}

// The same sample as the window would hand it over in Metric: the case keeps its US texts, the
// view's capacity headings are the Metric ones (L/s) and the location figures metric.
inline ReportContent MetricSampleContent(int storageOption = kConstantPercent) {
  ReportContent c = SampleContent(storageOption);
  c.units = UnitSystem::kMetric;
  c.view.gpmHeading = {"44.16", "50.47", "56.78"};
  c.peakRateText = "96.5";
  return c;
}

}  // namespace sorvane::test_support

/*
 * Turns requested results cells into JSON text, one object per line. BatchChartLines settles the
 * display model once for the whole request, then ChartLine builds a chart table for each cell and
 * writes it through a JsonWriter of its own, so nothing carries over from one cell to the next.
 * The lines come out in the order of the cells, and no cells give an empty string.
 */
#include "cli/batch_chart.h"

#include "cli/json_text.h"
#include "viewmodel/chart_table.h"
#include "viewmodel/results_view.h"

namespace sorvane::cli {
namespace {

void WritePoint(JsonWriter& w, const ChartPoint& p) {
  w.BeginArray();
  w.Number(p.x);
  w.Number(p.y);
  w.EndArray();
}

void WritePoints(JsonWriter& w, const std::vector<ChartPoint>& points) {
  w.BeginArray();
  for (const ChartPoint& p : points) WritePoint(w, p);
  w.EndArray();
}

// Intake and application are taken by position, so the table must hold at least two series in that
// order; the marker and the hatch are found by role.
void WriteSeries(JsonWriter& w, const ChartTable& t) {
  w.Key("intake");
  WritePoints(w, t.series[0].points);
  w.Key("application");
  WritePoints(w, t.series[1].points);
  w.Key("runoffStart");
  bool markerWritten = false;
  for (const ChartSeries& s : t.series)
    if (s.role == ChartSeriesRole::kRunoffStart && !markerWritten) {
      WritePoints(w, s.points);
      markerWritten = true;
    }
  // The key is already written, so it needs a value even without a marker.
  if (!markerWritten) w.Null();
  w.Key("hatch");
  w.BeginArray();
  for (const ChartSeries& s : t.series)
    if (s.role == ChartSeriesRole::kHatch) WritePoints(w, s.points);
  w.EndArray();
}

std::string ChartLine(std::string_view file, const ComputedFile& computed, const ChartCell& cell,
                      DisplayModel model, UnitSystem units) {
  // Cells count locations and capacities from 1: location 3, capacity 2 gives row 2 and column
  // kFirstCapacityColumn + 1.
  const int row = cell.location - 1;
  const int column = kFirstCapacityColumn + cell.capacity - 1;
  const ChartTable t =
      BuildChartTable(computed, computed.ctx, cell.column, model, row, column, units);
  JsonWriter w;
  w.BeginObject();
  w.Key("file");
  w.String(file);
  w.Key("capacity");
  w.Integer(cell.capacity);
  w.Key("location");
  w.Integer(cell.location);
  w.Key("column");
  w.Integer(cell.column);
  w.Key("display");
  w.String(model == DisplayModel::kGreenAmpt ? "greenAmpt" : "intake");
  w.Key("charted");
  w.Bool(t.charted);
  // An uncharted cell ends here, its later keys absent rather than null.
  if (t.charted) {
    WriteSeries(w, t);
    w.Key("xMax");
    w.Number(t.xMax);
    w.Key("yMax");
    w.Number(t.yMax);
    w.Key("caption");
    w.String(t.caption);
    w.Key("peakRate");
    w.String(t.peakRate);
    w.Key("timeToPonding");
    w.String(t.timeToPonding);
    w.Key("timeToPeak");
    w.String(t.timeToPeak);
  }
  w.EndObject();
  return w.text();
}

}  // namespace

std::string BatchChartLines(std::string_view file, const ComputedFile& computed,
                            const std::vector<ChartCell>& cells, bool greenAmpt, UnitSystem units) {
  const DisplayModel model = greenAmpt ? DisplayModel::kGreenAmpt : DisplayModel::kIntakeFamily;
  std::string out;
  for (const ChartCell& cell : cells) {
    out += ChartLine(file, computed, cell, model, units);
    out += '\n';
  }
  return out;
}

}  // namespace sorvane::cli

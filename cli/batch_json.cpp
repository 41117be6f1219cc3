#include "cli/batch_json.h"

#include <array>
#include <utility>
#include <variant>

#include "cli/json_text.h"
#include "model/case_fields.h"
#include "model/percent_timer.h"
#include "model/weighted_average.h"
#include "viewmodel/results_view.h"

namespace sorvane::cli {
namespace {

// Every field of the case under its own key, in the table's (the project file's) order.
void WriteCase(JsonWriter& w, const AnalysisCase& c) {
  w.BeginObject();
  for (const CaseField& field : kCaseFields) {
    w.Key(field.jsonKey);
    std::visit(Overloaded{
                   [&](CaseTextMember text) { w.String(c.*text); },
                   [&](CaseListPositionMember position) { w.Integer(c.*position); },
                   [&](CaseOptionMember option) { w.Integer(c.*option); },
                   [&](CaseGridMember grid) {
                     w.BeginArray();
                     for (const auto& row : c.*grid) {
                       w.BeginArray();
                       for (const std::string& cell : row) w.String(cell);
                       w.EndArray();
                     }
                     w.EndArray();
                   },
                   [&](CaseSegmentTextsMember texts) {
                     w.BeginArray();
                     for (const std::string& text : c.*texts) w.String(text);
                     w.EndArray();
                   },
                   [&](CaseSwitchMember on) { w.Bool(c.*on); },
               },
               field.member);
  }
  w.EndObject();
}

template <size_t Size>
void WriteSlots(JsonWriter& w, const std::array<double, Size>& slots) {
  w.BeginArray();
  for (const double v : slots) w.Number(v);
  w.EndArray();
}

void WritePerLocation(JsonWriter& w, const char* key, const PerLocation& values) {
  w.Key(key);
  w.BeginArray();
  for (const PerSegment& byLocation : values) WriteSlots(w, byLocation);
  w.EndArray();
}

void WritePerColumn(JsonWriter& w, const char* key, const PerColumn& values) {
  w.Key(key);
  w.BeginArray();
  for (const auto& byLocation : values) {
    w.BeginArray();
    for (const auto& byColumn : byLocation) WriteSlots(w, byColumn);
    w.EndArray();
  }
  w.EndArray();
}

void WriteMarker(JsonWriter& w, double pondingTime, bool neverPonds) {
  if (IsAvailable(pondingTime)) {
    w.Bool(neverPonds);
  } else {
    w.Null();
  }
}

// What the keys above leave to be guessed: the family names of the intake columns, and where a
// location never ponds (the model records a ponding time of 0 for the intake family and one
// beyond the pass for Green-Ampt).
void WriteExplanations(JsonWriter& w, const CaseRun& run, const ModelContext& ctx) {
  const AnalysisResults& r = run.results;
  w.Key("familyName");
  w.BeginArray();
  for (int intakeColumn = 1; intakeColumn <= kIntakeColumns; ++intakeColumn) {
    const std::string name = FamilyNameOfColumn(ctx, run.input.intakeFamilyIndex, intakeColumn);
    if (name.empty()) {
      w.Null();
    } else {
      w.String(name);
    }
  }
  w.EndArray();
  w.Key("neverPonds");
  w.BeginArray();
  for (const auto& byLocation : r.timeToPonding) {
    w.BeginArray();
    for (const auto& byColumn : byLocation) {
      w.BeginArray();
      for (const double ts : byColumn) WriteMarker(w, ts, ts == 0);
      w.EndArray();
    }
    w.EndArray();
  }
  w.EndArray();
  w.Key("vmNeverPonds");
  w.BeginArray();
  for (int k = 0; k < kCapacities; ++k) {
    w.BeginArray();
    for (int j = 0; j < kLocations; ++j) {
      const double tg = r.vmTimeToPonding[k][j];
      WriteMarker(w, tg, tg > 2 * r.timeToPeak[k][j][0]);
    }
    w.EndArray();
  }
  w.EndArray();
}

// The end gun's ring: null without one; else the depth it applies where it runs and the
// pass's figures per capacity, and the percent runoff per capacity and intake column.
void WriteEndGun(JsonWriter& w, const AnalysisResults& r) {
  w.Key("endGun");
  if (!r.endGun) {
    w.Null();
    return;
  }
  const EndGunResults& gun = *r.endGun;
  w.BeginObject();
  w.Key("depthMm");
  WriteSlots(w, gun.depthMm);
  w.Key("areaShare");
  w.Number(gun.areaShare);
  w.Key("peakRate");
  WriteSlots(w, gun.peakRate);
  w.Key("timeToPeak");
  WriteSlots(w, gun.timeToPeak);
  w.Key("percentRunoff");
  w.BeginArray();
  for (const auto& byColumn : gun.percentRunoff) WriteSlots(w, byColumn);
  w.EndArray();
  w.EndObject();
}

const EndGunResults* EndGunOf(const AnalysisResults& r) { return r.endGun ? &*r.endGun : nullptr; }

void WriteResults(JsonWriter& w, const CaseRun& run, const ModelContext& ctx) {
  const AnalysisCase& c = run.input;
  const AnalysisResults& r = run.results;
  w.BeginObject();
  w.Key("hoursPerRevolution");
  WriteSlots(w, r.hoursPerRevolution);
  w.Key("segmentStorageMm");
  WriteSlots(w, r.segmentStorageMm);
  WritePerColumn(w, "peakRate", r.peakRate);
  WritePerColumn(w, "timeToPeak", r.timeToPeak);
  WritePerColumn(w, "timeToPonding", r.timeToPonding);
  WritePerColumn(w, "runoffEndTime", r.runoffEndTime);
  WritePerColumn(w, "percentRunoff", r.percentRunoff);
  WritePerLocation(w, "gaPercentRunoff", r.gaPercentRunoff);
  WritePerLocation(w, "gaTimeToPonding", r.gaTimeToPonding);
  WritePerLocation(w, "vmPercentRunoff", r.vmPercentRunoff);
  WritePerLocation(w, "vmTimeToPonding", r.vmTimeToPonding);
  WritePerLocation(w, "vmInfiltrationAtEnd", r.vmInfiltrationAtEnd);

  w.Key("family");
  w.BeginArray();
  for (int intakeColumn = 1; intakeColumn <= kIntakeColumns; ++intakeColumn) {
    const int f = FamilyOfColumn(c.intakeFamilyIndex, intakeColumn);
    if (f == 0) {
      w.Null();
    } else {
      w.Integer(f);
    }
  }
  w.EndArray();

  const double lengthFt = run.inputs.lengthFt;
  w.Key("weightedAverage");
  w.BeginArray();
  for (int m = 0; m < kIntakeColumns; ++m) {
    w.BeginArray();
    for (int k = 0; k < kCapacities; ++k) {
      PerSegment byLocation;
      for (int j = 0; j < kLocations; ++j) byLocation[j] = r.percentRunoff[k][j][m];
      const double endGun = r.endGun ? r.endGun->percentRunoff[k][m] : kNotAvailable;
      w.Number(WeightedAveragePercentRunoff(lengthFt, byLocation, EndGunOf(r), endGun));
    }
    w.EndArray();
  }
  w.EndArray();
  w.Key("gaWeightedAverage");
  w.BeginArray();
  for (int k = 0; k < kCapacities; ++k) {
    const double endGun = r.endGun ? r.endGun->vmPercentRunoff[k] : kNotAvailable;
    w.Number(WeightedAveragePercentRunoff(lengthFt, r.vmPercentRunoff[k], EndGunOf(r), endGun));
  }
  w.EndArray();
  WriteExplanations(w, run, ctx);
  // The diameter of the radius the model used at each location, floor included.
  w.Key("wettedDiameterMm");
  w.BeginArray();
  for (const double R : run.inputs.segmentR) w.Number(2 * R * 1000);
  w.EndArray();
  WriteEndGun(w, r);
  // The setting that applies the typed depth, above 100 where none can; null throughout
  // without the hours per revolution at 100 % timer.
  w.Key("timerPercent");
  w.BeginArray();
  for (int k = 0; k < kCapacities; ++k) w.Number(TypedDepthTimerPercent(run.inputs, k));
  w.EndArray();
  w.EndObject();
}

}  // namespace

std::string BatchJsonLine(std::string_view file, const CaseRun& run, UnitSystem units) {
  // The family names are the start-up table's, the same for every run.
  static const ModelContext ctx = ModelContext::StartUp();
  JsonWriter w;
  w.BeginObject();
  w.Key("file");
  w.String(file);
  w.Key("units");
  w.String(units == UnitSystem::kMetric ? "metric" : "us");
  w.Key("case");
  WriteCase(w, run.input);
  w.Key("results");
  WriteResults(w, run, ctx);
  // What "units" governs: the batch outputs that follow it. The case's texts stay US customary
  // and the results metric.
  w.Key("unitsShown");
  w.BeginArray();
  for (const char* output : {"design", "csv", "csvSummary", "chart", "pdf"}) w.String(output);
  w.EndArray();
  w.Key("resultsUnits");
  w.String("metric");
  w.EndObject();
  return w.text();
}

}  // namespace sorvane::cli

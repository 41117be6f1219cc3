#include "cli/batch_json.h"

#include <array>
#include <utility>

#include "cli/json_text.h"
#include "model/number_text.h"
#include "model/weighted_average.h"
#include "viewmodel/results_view.h"

namespace sorvane::cli {
namespace {

void WriteCase(JsonWriter& w, const AnalysisCase& c) {
  const std::pair<const char*, const std::string*> descriptionAndSystemTexts[] = {
      {"producer", &c.producer},
      {"location", &c.location},
      {"county", &c.county},
      {"state", &c.state},
      {"designer", &c.designer},
      {"date", &c.date},
      {"systemLengthFt", &c.systemLengthFt},
      {"capacityGpm", &c.capacityGpm},
      {"applicationDepthIn", &c.applicationDepthIn},
      {"wettedDiameterFt", &c.wettedDiameterFt},
  };
  const std::pair<const char*, const std::string*> storageTexts[] = {
      {"surfStoreValue", &c.surfStoreValue},
      {"residueValue", &c.residueValue},
  };
  const std::pair<const char*, const std::string*> soilTexts[] = {
      {"ks", &c.ks},         {"suctionHead", &c.suctionHead},     {"thetaS", &c.thetaS},
      {"thetaI", &c.thetaI}, {"rootZoneDepth", &c.rootZoneDepth}, {"omega", &c.omega},
  };
  const auto writeTexts = [&w](const auto& texts) {
    for (const auto& [name, text] : texts) {
      w.Key(name);
      w.String(*text);
    }
  };

  // Project-file order, as the case record holds them.
  w.BeginObject();
  writeTexts(descriptionAndSystemTexts);
  w.Key("intakeFamilyIndex");
  w.Integer(c.intakeFamilyIndex);
  w.Key("userK");
  w.String(c.userK);
  w.Key("userN");
  w.String(c.userN);
  w.Key("storageOption");
  w.Integer(c.storageOption);
  writeTexts(storageTexts);
  w.Key("storageGrid");
  w.BeginArray();
  for (const auto& row : c.storageGrid) {
    w.BeginArray();
    w.String(row[0]);
    w.String(row[1]);
    w.EndArray();
  }
  w.EndArray();
  writeTexts(soilTexts);
  w.EndObject();
}

// Writes slots 1..N of a 1-based array as a 0-based JSON array.
template <size_t Size>
void WriteSlots(JsonWriter& w, const std::array<double, Size>& slots) {
  w.BeginArray();
  for (size_t i = 1; i < Size; ++i) w.Number(slots[i]);
  w.EndArray();
}

void WritePerLocation(JsonWriter& w, const char* key, const PerLocation& values) {
  w.Key(key);
  w.BeginArray();
  for (int k = 1; k <= 3; ++k) WriteSlots(w, values[k]);
  w.EndArray();
}

void WritePerColumn(JsonWriter& w, const char* key, const PerColumn& values) {
  w.Key(key);
  w.BeginArray();
  for (int k = 1; k <= 3; ++k) {
    w.BeginArray();
    for (int j = 1; j <= 10; ++j) WriteSlots(w, values[k][j]);
    w.EndArray();
  }
  w.EndArray();
}

void WriteResults(JsonWriter& w, const AnalysisCase& c, const AnalysisResults& r) {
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
  for (int m = 1; m <= 3; ++m) {
    const int f = FamilyOfColumn(c.intakeFamilyIndex, m);
    if (f == 0) {
      w.Null();
    } else {
      w.Integer(f);
    }
  }
  w.EndArray();

  const double lengthFt = LeadingNumber(c.systemLengthFt);
  w.Key("weightedAverage");
  w.BeginArray();
  for (int m = 1; m <= 3; ++m) {
    w.BeginArray();
    for (int k = 1; k <= 3; ++k) {
      PerSegment byLocation;
      byLocation.fill(kNotAvailable);
      for (int j = 1; j <= 10; ++j) byLocation[j] = r.percentRunoff[k][j][m];
      w.Number(WeightedAveragePercentRunoff(lengthFt, byLocation));
    }
    w.EndArray();
  }
  w.EndArray();
  w.Key("gaWeightedAverage");
  w.BeginArray();
  for (int k = 1; k <= 3; ++k)
    w.Number(WeightedAveragePercentRunoff(lengthFt, r.vmPercentRunoff[k]));
  w.EndArray();
  w.EndObject();
}

}  // namespace

std::string BatchJsonLine(std::string_view file, const AnalysisCase& input,
                          const AnalysisResults& results) {
  JsonWriter w;
  w.BeginObject();
  w.Key("file");
  w.String(file);
  w.Key("case");
  WriteCase(w, input);
  w.Key("results");
  WriteResults(w, input, results);
  w.EndObject();
  return w.text();
}

}  // namespace sorvane::cli

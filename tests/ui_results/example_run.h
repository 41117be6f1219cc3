#pragma once
// The example used by the results tests, the demo window and the benchmark: 1300 ft, 800 gpm,
// 1 in, 40 ft wetted diameter, family "1.0", the Green-Ampt soil of the examples, and a
// constant surface storage typed in inches. Plain C++: the model's tests use it too.
#include <string>
#include <utility>
#include <vector>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/messages.h"
#include "model/model_context.h"
#include "model/run_driver.h"

namespace sorvane::testing {

inline AnalysisCase ExampleCase(const std::string& storageIn = "0") {
  AnalysisCase c;
  c.systemLengthFt = "1300";
  c.capacityGpm = "800";
  c.applicationDepthIn = "1";
  c.wettedDiameterFt = "40";
  c.intakeFamilyIndex = 3;
  c.storageOption = kUserConstant;
  c.surfStoreValue = storageIn;
  c.residueValue = "0";
  c.ks = "5.3";
  c.suctionHead = "200";
  c.thetaS = "0.5";
  c.thetaI = "0.25";
  c.rootZoneDepth = "122";
  c.omega = ".0002";
  return c;
}

class RecordingMessages : public ModelMessages {
 public:
  void Notice(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// A case with the results of one run; the context tells its messages to `messages`.
struct ExampleRun {
  explicit ExampleRun(AnalysisCase c = ExampleCase())
      : input(std::move(c)), ctx(ModelContext::StartUp(&messages)) {
    Rerun();
  }
  ExampleRun(const ExampleRun&) = delete;
  ExampleRun& operator=(const ExampleRun&) = delete;
  void Rerun() {
    Calc_Results(input, ctx, results);
    messages.texts.clear();
  }

  AnalysisCase input;
  RecordingMessages messages;
  ModelContext ctx;
  AnalysisResults results;
};

}  // namespace sorvane::testing

#pragma once
// What the runoff-model tests share: a message sink that remembers what it was told, and the
// worked case of the method (1300 ft, 800 gpm, 1 in, 40 ft, family "1.0", no storage, the
// window's initial Green-Ampt values).
#include <memory>
#include <string>
#include <vector>

#include "model/analysis_case.h"
#include "model/messages.h"
#include "model/run_driver.h"

namespace sorvane::test_support {

class RecordingMessages : public ModelMessages {
 public:
  void Notice(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// A case and results as one run, its numbers read from the case.
inline CaseRun RunOf(const AnalysisCase& input, const AnalysisResults& results) {
  return {input, ReadRunInputs(input), results};
}

// The same as the one record the window shares with its tabs.
inline std::shared_ptr<const CaseRun> Shared(const CaseRun& run) {
  return std::make_shared<const CaseRun>(run);
}
// A case with its numbers and the given results (none: not computed), shared.
inline std::shared_ptr<const CaseRun> SharedRunOf(const AnalysisCase& input,
                                                  const AnalysisResults& results = {}) {
  return Shared(RunOf(input, results));
}

inline constexpr int16_t kFamily01 = 0;  // "0.1"
inline constexpr int16_t kFamily10 = 3;  // "1.0"
inline constexpr int16_t kFamily20 = 5;  // "2.0"
inline constexpr int16_t kFamily30 = 6;  // "3.0"

inline AnalysisCase WorkedCase() {
  AnalysisCase c;
  c.systemLengthFt = "1300";
  c.capacityGpm = "800";
  c.applicationDepthIn = "1";
  c.wettedDiameterFt = "40";
  c.intakeFamilyIndex = kFamily10;
  c.storageOption = kUserConstant;
  c.surfStoreValue = "0";
  c.residueValue = "0";
  c.ks = "5.3";
  c.suctionHead = "200";
  c.thetaS = "0.5";
  c.thetaI = "0.25";
  c.rootZoneDepth = "122";
  c.omega = ".0002";
  return c;
}

// The worked case with "Customized Values" and the pair K = 10, N = -0.5.
inline AnalysisCase CustomPairCase(const char* k = "10", const char* n = "-0.5") {
  AnalysisCase c = WorkedCase();
  c.intakeFamilyIndex = kCustomIntakeFamily;
  c.userK = k;
  c.userN = n;
  return c;
}

inline AnalysisCase PivotCase(const char* lengthFt, const char* gpm, const char* depthIn,
                              const char* diameterFt, int16_t family = kFamily10) {
  AnalysisCase c = WorkedCase();
  c.systemLengthFt = lengthFt;
  c.capacityGpm = gpm;
  c.applicationDepthIn = depthIn;
  c.wettedDiameterFt = diameterFt;
  c.intakeFamilyIndex = family;
  return c;
}

// `c` with its end gun on: flow (gpm), added radius and wetted diameter (ft), and the percent of
// the circle it runs over, as typed. The defaults are examples/end-gun.sva's.
inline AnalysisCase WithEndGun(AnalysisCase c, const char* flowGpm = "120",
                               const char* radiusFt = "80", const char* diameterFt = "90",
                               const char* circlePercent = "50") {
  c.endGunOn = true;
  c.endGunFlowGpm = flowGpm;
  c.endGunRadiusFt = radiusFt;
  c.endGunWettedDiameterFt = diameterFt;
  c.endGunCirclePercent = circlePercent;
  return c;
}

}  // namespace sorvane::test_support

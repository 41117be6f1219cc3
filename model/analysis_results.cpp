#include "model/analysis_results.h"

namespace sorvane {
namespace {
template <typename T>
void Fill(T& slots) {
  if constexpr (std::is_same_v<T, double>) {
    slots = kNotAvailable;
  } else {
    for (auto& s : slots) Fill(s);
  }
}
}  // namespace

EndGunResults::EndGunResults() {
  Fill(depthMm);
  Fill(peakRate);
  Fill(timeToPeak);
  Fill(timeToPonding);
  Fill(runoffEndTime);
  Fill(percentRunoff);
  Fill(gaPercentRunoff);
  Fill(gaTimeToPonding);
  Fill(vmPercentRunoff);
  Fill(vmTimeToPonding);
  Fill(vmInfiltrationAtEnd);
}

void AnalysisResults::Clear() {
  endGun.reset();
  Fill(hoursPerRevolution);
  Fill(segmentStorageMm);
  Fill(peakRate);
  Fill(timeToPeak);
  Fill(timeToPonding);
  Fill(runoffEndTime);
  Fill(percentRunoff);
  Fill(gaPercentRunoff);
  Fill(gaTimeToPonding);
  Fill(vmPercentRunoff);
  Fill(vmTimeToPonding);
  Fill(vmInfiltrationAtEnd);
}

}  // namespace sorvane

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

// The entries of one pass that a location and the end gun's ring both have.
template <typename Results>
void FillPassEntries(Results& r) {
  Fill(r.peakRate);
  Fill(r.timeToPeak);
  Fill(r.timeToPonding);
  Fill(r.runoffEndTime);
  Fill(r.percentRunoff);
  Fill(r.gaPercentRunoff);
  Fill(r.gaTimeToPonding);
  Fill(r.vmPercentRunoff);
  Fill(r.vmTimeToPonding);
  Fill(r.vmInfiltrationAtEnd);
}
}  // namespace

EndGunResults::EndGunResults() {
  Fill(depthMm);
  FillPassEntries(*this);
}

void AnalysisResults::Clear() {
  endGun.reset();
  Fill(hoursPerRevolution);
  Fill(segmentStorageMm);
  FillPassEntries(*this);
}

}  // namespace sorvane

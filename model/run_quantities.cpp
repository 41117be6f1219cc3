/*
 * Reads the typed case once and converts it to the metric figures that the locations of a run
 * share.
 */
#include "model/run_quantities.h"

#include "model/application_pattern.h"
#include "model/number_text.h"
#include "model/units.h"

namespace sorvane {

RunQuantities DeriveRunQuantities(const AnalysisCase& input) {
  RunQuantities q;
  q.L = LeadingNumber(input.systemLengthFt) * kMetresPerFoot;
  const double capacityGpm = LeadingNumber(input.capacityGpm);
  q.Q0 = (capacityGpm - 200) * kLitresPerSecondPerGpm;
  q.D = LeadingNumber(input.applicationDepthIn) * kMillimetresPerInch;
  double R = LeadingNumber(input.wettedDiameterFt) / 2;
  // A diameter that is empty, negative or below 1.1 ft gets the smallest radius.
  if (2 * R < 1.1) R = 0.55;
  q.R = R * kMetresPerFoot;
  q.F0 = input.intakeFamilyIndex + 1;
  q.area = kPi * q.L * q.L / 10000;
  for (int k = 1; k <= 3; ++k) {
    // A typed 800 gives 700, 800 and 900, so the typed capacity is the middle one.
    q.gpm[k] = capacityGpm - 200 + 100 * k;
    q.Q[k] = q.Q0 + kCapacityStepLps * k;
    // 2.7777 turns mm * ha per L/s into hours; it is written with four decimals on purpose.
    q.T[k] = q.D * q.area * 2.7777 / q.Q[k];
  }
  for (int j = 1; j <= 10; ++j) q.r[j] = 0.1 * j * q.L;
  return q;
}

bool IsFlowingCapacity(const RunQuantities& q, int k) { return q.gpm[k] > 0; }

int IntakeColumnFamily(int F0, int m) {
  if (F0 < 1 || F0 > 8 || m < 1 || m > 3) return 0;
  if (F0 == 8) return m == 2 ? 8 : 0;
  // F0 = 1 gives 1, 2, 3 and F0 = 7 gives 5, 6, 7; in between, F0 = 4 gives 3, 4, 5.
  if (F0 == 1) return m;
  if (F0 == 7) return m + 4;
  return F0 - 2 + m;
}

}  // namespace sorvane

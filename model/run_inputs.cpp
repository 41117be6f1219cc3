/*
 * Turns the texts of a case into the numbers of one run, in the typed units and in metric ones,
 * and lets a caller change the depth or the wetted diameters afterwards. ReadRunInputs goes
 * through the same setters as such later changes, so both routes derive their values alike. The
 * setters build on what the run already holds: the depth needs the area and the flows, and a
 * segment's own diameter must come after the single diameter, which overwrites every segment.
 */
#include "model/run_inputs.h"

#include "model/application_pattern.h"
#include "model/number_text.h"
#include "model/storage.h"
#include "model/units.h"

namespace sorvane {
namespace {

// The model's radius of a typed diameter: a pattern narrower than 1.1 ft counts as 1.1 ft wide.
double WettedRadiusM(double wettedDiameterFt) {
  double R = wettedDiameterFt / 2;
  // A typed 1 ft gives a radius of 0.5 ft, which is raised to 0.55 ft, about 0.168 m.
  if (2 * R < 1.1) R = 0.55;
  return R * kMetresPerFoot;
}

StorageInputs ReadStorage(const AnalysisCase& input) {
  StorageInputs storage;
  storage.option = input.storageOption;
  storage.surfStore = LeadingNumber(input.surfStoreValue);
  storage.residue = LeadingNumber(input.residueValue);
  for (int row = 0; row < kSegmentCount; ++row)
    for (int column = 0; column < 2; ++column)
      storage.grid[row][column] = LeadingNumber(input.storageGrid[row][column]);
  return storage;
}

EndGunInputs ReadEndGun(const AnalysisCase& input) {
  EndGunInputs gun;
  if (!input.endGunOn) return gun;
  gun.on = true;
  gun.flowGpm = LeadingNumber(input.endGunFlowGpm);
  gun.radiusFt = LeadingNumber(input.endGunRadiusFt);
  gun.wettedDiameterFt = LeadingNumber(input.endGunWettedDiameterFt);
  gun.circlePercent = LeadingNumber(input.endGunCirclePercent);
  gun.q = gun.flowGpm * kLitresPerSecondPerGpm;
  gun.a = gun.radiusFt * kMetresPerFoot;
  // Plain half of the diameter: the 1.1 ft floor of WettedRadiusM is not applied to the end gun.
  gun.R = gun.wettedDiameterFt / 2 * kMetresPerFoot;
  gun.share = gun.circlePercent / 100;
  return gun;
}

}  // namespace

RunInputs ReadRunInputs(const AnalysisCase& input) {
  RunInputs q;
  q.lengthFt = LeadingNumber(input.systemLengthFt);
  q.capacityGpm = LeadingNumber(input.capacityGpm);
  q.familyPosition = input.intakeFamilyIndex;

  q.L = q.lengthFt * kMetresPerFoot;
  q.Q0 = (q.capacityGpm - 200) * kLitresPerSecondPerGpm;
  q.F0 = input.intakeFamilyIndex + 1;
  q.area = kPi * q.L * q.L / 10000;
  for (int k = 0; k < kCapacities; ++k) {
    const int steps = k + 1;  // hundreds of gpm above capacityGpm - 200
    // A typed 800 gpm gives 700, 800 and 900; a typed 100 gives 0 in the first column, which
    // IsFlowingCapacity rejects.
    q.gpm[k] = q.capacityGpm - 200 + 100 * steps;
    q.Q[k] = q.Q0 + kCapacityStepLps * steps;
  }
  for (int j = 0; j < kLocations; ++j) q.r[j] = 0.1 * (j + 1) * q.L;
  SetDepthIn(q, LeadingNumber(input.applicationDepthIn));
  SetWettedDiameterFt(q, LeadingNumber(input.wettedDiameterFt));
  if (input.wettedDiameterBySegment)
    for (int j = 0; j < kLocations; ++j)
      SetSegmentWettedDiameterFt(q, j, LeadingNumber(input.segmentWettedDiameterFt[j]));
  q.storageMm = SegmentStorageMm(ReadStorage(input));
  // An empty field leaves kNotAvailable in place, which keeps it distinct from a typed 0.
  if (!IsEmptyField(input.fullTimerHoursPerRevolution))
    q.fullTimerHours = LeadingNumber(input.fullTimerHoursPerRevolution);

  q.soil.Ks = LeadingNumber(input.ks);
  q.soil.Hw = LeadingNumber(input.suctionHead);
  q.soil.dT = LeadingNumber(input.thetaS) - LeadingNumber(input.thetaI);
  q.soil.Omega = LeadingNumber(input.omega);
  if (input.intakeFamilyIndex == kCustomIntakeFamily)
    q.customPair = {LeadingNumber(input.userK), LeadingNumber(input.userN)};
  q.endGun = ReadEndGun(input);
  return q;
}

void SetDepthIn(RunInputs& run, double depthIn) {
  run.depthIn = depthIn;
  run.D = depthIn * kMillimetresPerInch;
  // For a column without flow this quotient means nothing; ComputeRun asks IsFlowingCapacity
  // before it uses T[k].
  for (int k = 0; k < kCapacities; ++k)
    run.T[k] = run.D * run.area * kHoursPerMmHectarePerLps / run.Q[k];
}

void SetWettedDiameterFt(RunInputs& run, double wettedDiameterFt) {
  run.wettedDiameterFt = wettedDiameterFt;
  run.R = WettedRadiusM(wettedDiameterFt);
  run.segmentDiameterFt.fill(wettedDiameterFt);
  run.segmentR.fill(run.R);
}

void SetSegmentWettedDiameterFt(RunInputs& run, int j, double wettedDiameterFt) {
  run.segmentDiameterFt[j] = wettedDiameterFt;
  run.segmentR[j] = WettedRadiusM(wettedDiameterFt);
}

bool IsFlowingCapacity(const RunInputs& run, int k) { return run.gpm[k] > 0; }

int IntakeColumnFamily(int F0, int m) {
  if (F0 < 1 || F0 > 8 || m < 0 || m >= kIntakeColumns) return 0;
  if (F0 == 8) return m == 1 ? 8 : 0;
  // The first family and the last have no neighbour on one side: the columns move inwards.
  if (F0 == 1) return 1 + m;
  if (F0 == 7) return 5 + m;
  // F0 = 4 gives families 3, 4 and 5, while F0 = 1 gives 1, 2, 3 and F0 = 7 gives 5, 6, 7, so the
  // selected family sits in the middle column only for F0 from 2 to 6.
  return F0 - 1 + m;
}

}  // namespace sorvane

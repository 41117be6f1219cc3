/*
 * Runs the end gun's ring through the same intake and Green-Ampt routines as a location of the
 * lateral. EndGunRunoff first sets what does not change with capacity, then EndGunAtCapacity adds
 * one capacity at a time to the same result. That order matters, because the second step reads the
 * middle radius and storage back from the result.
 */
#include "model/end_gun.h"

#include <cmath>

#include "model/application_pattern.h"
#include "model/green_ampt.h"
#include "model/segment_runoff.h"

namespace sorvane {
namespace {

// Turns an infinity into the quiet NaN too: an added radius of 0 gives a ring area of 0, and the
// depth's division by it must not pass for a number.
double AvailableOrNot(double v) { return std::isfinite(v) ? v : kNotAvailable; }

// The ring's counted area (its area times the share of the circle it runs over) over the field's
// and its own together.
double AreaShare(const RunInputs& run, double ringAreaHa) {
  const double counted = ringAreaHa * run.endGun.share;
  return AvailableOrNot(counted / (run.area + counted));
}

// Capacity k of the end gun: the pattern, then the three intake columns and the two
// Green-Ampt forms, each as a location's.
void EndGunAtCapacity(const ModelContext& ctx, const RunInputs& run, double ringAreaHa, int k,
                      EndGunResults& gun) {
  const double T = run.T[k];
  const double d = EndGunDepth(run.endGun.q, ringAreaHa, T);
  const double tp = AvailableOrNot(TimeToPeak(gun.middleRadius, run.endGun.R, T));
  // Solves FullPassDepth for the rate: 25 mm with tp = 0.5 h gives 50 / (pi * 0.5), about 31.8
  // mm/h. A NaN in d or tp carries through to ip.
  const double ip = AvailableOrNot(2 * d / (kPi * tp));
  gun.depthMm[k] = AvailableOrNot(d);
  gun.timeToPeak[k] = tp;
  gun.peakRate[k] = ip;
  for (int m = 0; m < kIntakeColumns; ++m) {
    const PassRunoff pass =
        IntakeFamilyPassRunoff(ctx, run, m, IntakeColumnFamily(run.F0, m), ip, tp, gun.storageMm);
    gun.timeToPonding[k][m] = pass.timeToPonding;
    gun.runoffEndTime[k][m] = pass.runoffEndTime;
    gun.percentRunoff[k][m] = pass.percentRunoff;
  }
  // Outside the loop over m because these forms take the soil values, not an intake family.
  const GreenAmptOutcome ga =
      GreenAmptAtLocation(ctx, GreenAmptForm::kConstantDeficit, run.soil, ip, tp, gun.storageMm);
  gun.gaPercentRunoff[k] = ga.percentRunoff;
  gun.gaTimeToPonding[k] = ga.timeToPonding;
  const GreenAmptOutcome vm =
      GreenAmptAtLocation(ctx, GreenAmptForm::kVaryingDeficit, run.soil, ip, tp, gun.storageMm);
  gun.vmPercentRunoff[k] = vm.percentRunoff;
  gun.vmTimeToPonding[k] = vm.timeToPonding;
  gun.vmInfiltrationAtEnd[k] = vm.infiltrationAtEnd;
}

}  // namespace

double EndGunMiddleRadius(const RunInputs& run) { return run.L + run.endGun.a / 2; }

double EndGunRingAreaHa(double L, double a) {
  const double outer = L + a;
  return kPi * (outer * outer - L * L) / 10000;
}

double EndGunDepth(double q, double ringAreaHa, double T) { return q * T / (2.7777 * ringAreaHa); }

std::optional<EndGunResults> EndGunRunoff(const ModelContext& ctx, const RunInputs& run) {
  if (!run.endGun.on) return std::nullopt;
  EndGunResults gun;
  const double ringAreaHa = EndGunRingAreaHa(run.L, run.endGun.a);
  gun.middleRadius = EndGunMiddleRadius(run);
  gun.storageMm = run.storageMm[kLocations - 1];
  gun.areaShare = AreaShare(run, ringAreaHa);
  // A capacity passed over here keeps the kNotAvailable entries the constructor filled in.
  for (int k = 0; k < kCapacities; ++k)
    if (IsFlowingCapacity(run, k)) EndGunAtCapacity(ctx, run, ringAreaHa, k, gun);
  return gun;
}

}  // namespace sorvane

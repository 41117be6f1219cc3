/*
 * Computes the runoff of one pass of the water pattern over a point and stores it for a capacity,
 * location and intake column. The pattern's peak rate and time to peak come first; with the
 * column's power-law intake curve they feed a search for ponding, then one for the end of runoff,
 * and a water balance between the two times gives the percent. The single-figure functions share
 * these helpers with SegmentRunoff, so a sweep gets the same numbers without touching the results.
 */
#include "model/segment_runoff.h"

#include <cmath>

#include "model/application_pattern.h"
#include "model/green_ampt.h"
#include "model/intake_family.h"

namespace sorvane {
namespace {

double AvailableOrNot(double v) { return std::isfinite(v) ? v : kNotAvailable; }

PassRunoff IntakeFamilyRunoff(const ModelContext& ctx, const IntakePowerLaw& soil, double ip,
                              double tp, double storageMm) {
  PassRunoff out;
  const double K = soil.K, N = soil.N;
  const double A = (kPi / 2) * tp * tp;
  const double B = ip / tp;
  const int16_t steps = ctx.subdivisionCount;

  const IntakeSearch ponding = SearchPonding(steps, tp, K, N, A, B);
  // An unsettled search leaves all three entries at kNotAvailable. A settled one that ends in
  // kNoDecision found no ponding: both times become 0 and RO stays 0.
  if (!ponding.settled) return out;
  double RO = 0;
  if (ponding.last.status != kNoDecision) {
    const double ts = ponding.last.t, Ds = ponding.last.D, is = ponding.last.i;
    out.timeToPonding = AvailableOrNot(ts);
    const double tsh = IntakeTimeShift(K, N, ts, is);

    const IntakeSearch end = SearchRunoffEnd(steps, tp, ts, B, K, N, tsh);
    // The time to ponding found above is still returned when the end of runoff cannot be settled.
    if (!end.settled) return out;
    const double te = end.last.t;
    out.runoffEndTime = end.last.status == kNoDecision ? 0 : AvailableOrNot(te);
    const double De = InlineAppliedDepth(te, tp, A, B);
    // The integral of an intake rate K t^N on a time axis shifted by tsh; only the difference Fe -
    // Fs enters the balance.
    const double Fe = K * std::pow(te - tsh, N + 1) / (N + 1);
    const double Fs = K * std::pow(ts - tsh, N + 1) / (N + 1);
    // The water applied while the surface is ponded, less what infiltrates meanwhile, less
    // what the surface holds.
    RO = (De - Ds) - (Fe - Fs) - storageMm;
  } else {
    out.timeToPonding = 0;
    out.runoffEndTime = 0;
  }
  const double Dpass = (kPi / 2) * ip * tp;
  // When the surface holds more than the ponded excess, nothing runs off. With ip = 50 mm/h and tp
  // = 0.5 h the pass applies Dpass = 39.27 mm, so an RO of 2 mm is about 5.1 %.
  if (RO <= 0) RO = 0;
  out.percentRunoff = AvailableOrNot(PercentWithinRange(RO / Dpass * 100));
  return out;
}

bool IsFinitePositive(double v) { return std::isfinite(v) && v > 0; }

// The pattern of a place as the results hold it: a value that is not a number is not available.
struct Pattern {
  double ip, tp;
};
Pattern PatternOf(const SegmentPlace& at) {
  return {AvailableOrNot(PeakRate(at.Q, at.r, at.R, at.L)),
          AvailableOrNot(TimeToPeak(at.r, at.R, at.T))};
}

PassRunoff IntakeFamilyAt(const ModelContext& ctx, const RunInputs& run, const SegmentPlace& at,
                          const Pattern& p) {
  return IntakeFamilyPassRunoff(ctx, run, at.m, at.f, p.ip, p.tp, run.storageMm[at.j]);
}

}  // namespace

PassRunoff IntakeFamilyPassRunoff(const ModelContext& ctx, const RunInputs& run, int m, int f,
                                  double ip, double tp, double storageMm) {
  const IntakePowerLaw soil = ColumnIntake(ctx, run.customPair, m, f);
  // Without a curve or an ellipse to compare there is nothing to search.
  const bool computable = f != 0 && soil.IsUsable() && IsFinitePositive(ip) && IsFinitePositive(tp);
  return computable ? IntakeFamilyRunoff(ctx, soil, ip, tp, storageMm) : PassRunoff{};
}

void SegmentRunoff(const ModelContext& ctx, const RunInputs& run, const SegmentPlace& at,
                   AnalysisResults& results) {
  const int k = at.k, j = at.j, m = at.m;
  const Pattern p = PatternOf(at);
  results.peakRate[k][j][m] = p.ip;
  results.timeToPeak[k][j][m] = p.tp;

  const PassRunoff intake = IntakeFamilyAt(ctx, run, at, p);
  results.timeToPonding[k][j][m] = intake.timeToPonding;
  results.runoffEndTime[k][j][m] = intake.runoffEndTime;
  results.percentRunoff[k][j][m] = intake.percentRunoff;

  // The Green-Ampt results do not depend on the intake column; the first column's call
  // computes them once per location.
  if (m == 0) {
    // GreenAmptRunoff is handed k, j and the results but not the pattern, so peakRate and
    // timeToPeak must be stored before this call.
    for (const GreenAmptForm form :
         {GreenAmptForm::kConstantDeficit, GreenAmptForm::kVaryingDeficit})
      GreenAmptRunoff(ctx, form, run.soil, k, j, run.storageMm, results);
  }
}

double IntakeFamilyPercentRunoff(const ModelContext& ctx, const RunInputs& run,
                                 const SegmentPlace& at) {
  return IntakeFamilyAt(ctx, run, at, PatternOf(at)).percentRunoff;
}

double GreenAmptVarMCPercentRunoff(const ModelContext& ctx, const RunInputs& run,
                                   const SegmentPlace& at) {
  const Pattern p = PatternOf(at);
  return GreenAmptAtLocation(ctx, GreenAmptForm::kVaryingDeficit, run.soil, p.ip, p.tp,
                             run.storageMm[at.j])
      .percentRunoff;
}

bool GreenAmptVarMCCanFillProfile(const RunInputs& run, const SegmentPlace& at) {
  const Pattern p = PatternOf(at);
  return PassCanFillProfile(run.soil.dT, run.soil.Omega, p.ip, p.tp);
}

}  // namespace sorvane

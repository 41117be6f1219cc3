#include "model/green_ampt.h"

#include <algorithm>
#include <cmath>

#include "model/application_pattern.h"
#include "model/root_finder.h"

namespace sorvane {

double GreenAmptCapacity(double Ks, double Hw, double dT, double F) {
  return Ks * (Hw * dT + F) / F;
}

double GreenAmptCapacityVarMC(double Ks, double Hw, double dT, double Omega, double F) {
  const double remaining = dT * dT - 2 * Omega * F;
  if (remaining > 0) return Ks * (1 + Omega * Hw / (dT - std::sqrt(remaining)));
  return 0;
}

double VarMCDepthLimit(double dT, double Omega) { return dT * dT / (2 * Omega); }

bool IsDeficitUsedUp(double dT, double Omega, double F) { return !(dT * dT - 2 * Omega * F > 0); }

bool PassCanFillProfile(double dT, double Omega, double ip, double tp) {
  return Omega > 0 && FullPassDepth(ip, tp) > VarMCDepthLimit(dT, Omega);
}

double GreenAmptTime(double Ks, double Hw, double dT, double F, double Fs, double ts) {
  return ts + ((F - Fs) - Hw * dT * std::log((Hw * dT + F) / (Hw * dT + Fs))) / Ks;
}

namespace {

// t_v with a = sqrt(dT^2 - 2 Omega F) given, so that the depth limit itself (a = 0) can be
// reached without the square root of a rounding error.
double TimeVarMCWithRoot(double Ks, double Hw, double dT, double Omega, double F, double a,
                         double Fs, double ts) {
  const double c = Omega * Hw + dT;
  const double b = std::sqrt(dT * dT - 2 * Omega * Fs);
  return ts + ((F - Fs) - Hw * (c * std::log((c - a) / (c - b)) + a - b)) / Ks;
}

}  // namespace

double GreenAmptTimeVarMC(double Ks, double Hw, double dT, double Omega, double F, double Fs,
                          double ts) {
  return TimeVarMCWithRoot(Ks, Hw, dT, Omega, F, std::sqrt(dT * dT - 2 * Omega * F), Fs, ts);
}

double GreenAmptFillTimeVarMC(double Ks, double Hw, double dT, double Omega, double Fs, double ts) {
  return TimeVarMCWithRoot(Ks, Hw, dT, Omega, VarMCDepthLimit(dT, Omega), 0, Fs, ts);
}

double GreenAmptCapacityAsDeficitRunsOut(double Ks, double Hw, double dT, double Omega) {
  return Ks * (1 + Omega * Hw / dT);
}

namespace {

constexpr double kTimeTolerance = 0.001;   // h
constexpr double kDepthTolerance = 0.001;  // mm
constexpr int kMaxLowerEndHalvings = 60;
// How far below F_max the end-of-runoff search starts when a pass can use up the deficit:
// close enough to count as full, far enough for the capacity formula to hold.
constexpr double kBelowDepthLimit = 1e-9;

bool IsFinitePositive(double v) { return std::isfinite(v) && v > 0; }

// The soil values each form needs to describe an infiltration at all.
bool IsConstantFormDefined(const GreenAmptSoil& s) {
  return IsFinitePositive(s.Ks) && std::isfinite(s.Hw) && s.Hw >= 0 && std::isfinite(s.dT) &&
         s.dT >= 0;
}
// The varying form divides by dT - sqrt(dT^2), which is 0 when Omega or dT is.
bool IsVaryingFormDefined(const GreenAmptSoil& s) {
  return IsConstantFormDefined(s) && s.dT > 0 && std::isfinite(s.Omega) && s.Omega != 0;
}

struct Form {
  bool varying;
  Equation ponding;
  Equation endOfRunoff;
};
constexpr Form kConstantForm{false, Equation::kFindTs, Equation::kFindFAtTf};
constexpr Form kVaryingForm{true, Equation::kFindTsVarMC, Equation::kFindFAtTfVarMC};

double Capacity(const Form& form, const GreenAmptSoil& s, double F) {
  return form.varying ? GreenAmptCapacityVarMC(s.Ks, s.Hw, s.dT, s.Omega, F)
                      : GreenAmptCapacity(s.Ks, s.Hw, s.dT, F);
}

// The bracket of the ponding time and the tolerance it is searched to.
struct PondingBracket {
  bool ponds = false;
  double lo = 0, hi = 0, tol = kTimeTolerance;
};

PondingBracket BracketPonding(const Form& form, const GreenAmptSoil& s, double ip, double tp,
                              const EquationParams& p) {
  PondingBracket b;
  const double Dp = CumulativeApplication(ip, tp, tp);
  if (Capacity(form, s, Dp) - ip > 0) {
    // The soil still takes the peak rate: ponding, if any, comes on the falling limb. The
    // points crowd just after the peak, where the rate falls slowest.
    for (int n = 25; n >= 1; --n) {
      const double t = tp + tp / n;
      if (Capacity(form, s, CumulativeApplication(ip, tp, t)) - ApplicationRate(ip, tp, t) < 0) {
        b.ponds = true;
        b.lo = tp + tp / (n + 1);
        b.hi = 2 * tp;
        break;
      }
    }
    // For n = 25 the lower end is a point nobody examined; it may be ponded already, and
    // then the bisection would run off to the end of the pass. The peak is known not to be.
    if (b.ponds && !(EvaluateEquation(form.ponding, b.lo, p) < 0)) b.lo = tp;
    return b;
  }
  // Ponding before the peak. A short pass (a small wetted diameter at the outer end) can pond
  // within a thousandth of an hour, so both the lower end and the tolerance scale with tp, and
  // the lower end moves down until it lies before ponding.
  b.ponds = true;
  b.tol = std::min(kTimeTolerance, tp / 100);
  b.lo = b.tol;
  b.hi = tp;
  for (int h = 0; h < kMaxLowerEndHalvings && !(EvaluateEquation(form.ponding, b.lo, p) < 0); ++h)
    b.lo /= 2;
  return b;
}

GreenAmptOutcome RunForm(const ModelContext& ctx, const Form& form, const GreenAmptSoil& s,
                         double ip, double tp, double storageMm) {
  GreenAmptOutcome out;
  if (!IsFinitePositive(ip) || !IsFinitePositive(tp)) return out;
  if (!(form.varying ? IsVaryingFormDefined(s) : IsConstantFormDefined(s))) return out;

  const EquationParams pondingParams{s.Ks, s.Hw, s.dT, ip, tp, s.Omega, 0, 0};
  const PondingBracket bracket = BracketPonding(form, s, ip, tp, pondingParams);
  if (!bracket.ponds) {
    // Recorded as twice the pass: no ponding within it.
    if (std::isfinite(4 * tp)) {
      out.percentRunoff = 0;
      out.timeToPonding = 4 * tp;
    }
    return out;
  }
  if (!CanBisect(bracket.lo, bracket.hi, bracket.tol)) return out;
  const double ts = FindRoot(ctx, form.ponding, bracket.lo, bracket.hi, bracket.tol, pondingParams);
  if (!std::isfinite(ts)) return out;
  out.timeToPonding = ts;
  // Up to ponding every applied millimetre has infiltrated.
  const double Fs = CumulativeApplication(ip, tp, ts);
  const double Dpass = FullPassDepth(ip, tp);

  const EquationParams endParams{s.Ks, s.Hw, s.dT, ip, tp, Fs, ts, s.Omega};
  double Fe = 0, tf = 0;
  double endFrom = Dpass;  // the end of the bracket opposite F_s
  bool fillsFirst = false;
  if (form.varying) {
    if (IsDeficitUsedUp(s.dT, s.Omega, Fs)) return {};
    const double Fmax = VarMCDepthLimit(s.dT, s.Omega);
    if (PassCanFillProfile(s.dT, s.Omega, ip, tp)) {
      // Beyond F_max the end-of-runoff equation is 0 by definition, a root everywhere; the
      // search must start inside the profile.
      endFrom = Fmax * (1 - kBelowDepthLimit);
      // Where the rate never reaches the capacity of the unfilled profile, "ponding" is the
      // moment the profile fills and the capacity drops to 0: the search lands within its
      // tolerance of that moment. The capacity then stays 0, as it does when the profile
      // fills during ponded infiltration before the rate falls to the capacity.
      const bool fillsAtPonding = CumulativeApplication(ip, tp, ts + bracket.tol) >= Fmax;
      if (fillsAtPonding || !(EvaluateEquation(form.endOfRunoff, endFrom, endParams) < 0)) {
        // From the filling on the soil takes nothing and the runoff lasts to the end of the
        // pass.
        fillsFirst = true;
        Fe = Fmax;
        tf = 2 * tp;
      }
    }
  }
  if (!fillsFirst) {
    if (!CanBisect(endFrom, Fs, kDepthTolerance)) return out;
    Fe = FindRoot(ctx, form.endOfRunoff, endFrom, Fs, kDepthTolerance, endParams);
    tf = form.varying ? GreenAmptTimeVarMC(s.Ks, s.Hw, s.dT, s.Omega, Fe, Fs, ts)
                      : GreenAmptTime(s.Ks, s.Hw, s.dT, Fe, Fs, ts);
  }
  if (!std::isfinite(Fe) || !std::isfinite(tf)) return out;
  out.infiltrationAtEnd = Fe;
  // The water applied up to the end of runoff, less what has infiltrated by then, less what
  // the surface holds.
  const double percent =
      PercentWithinRange(((CumulativeApplication(ip, tp, tf) - Fe) - storageMm) / Dpass * 100);
  if (std::isfinite(percent)) out.percentRunoff = percent;
  return out;
}

}  // namespace

GreenAmptOutcome GreenAmptAtLocation(const ModelContext& ctx, GreenAmptForm form,
                                     const GreenAmptSoil& soil, double ip, double tp,
                                     double storageMm) {
  if (form == GreenAmptForm::kVaryingDeficit)
    return RunForm(ctx, kVaryingForm, soil, ip, tp, storageMm);
  GreenAmptOutcome out = RunForm(ctx, kConstantForm, soil, ip, tp, storageMm);
  out.infiltrationAtEnd = kNotAvailable;  // the constant form does not report it
  return out;
}

void GreenAmptRunoff(const ModelContext& ctx, GreenAmptForm form, const GreenAmptSoil& soil, int k,
                     int j, const PerSegment& storage, AnalysisResults& results) {
  const GreenAmptOutcome out = GreenAmptAtLocation(ctx, form, soil, results.peakRate[k][j][0],
                                                   results.timeToPeak[k][j][0], storage[j]);
  if (form == GreenAmptForm::kConstantDeficit) {
    results.gaPercentRunoff[k][j] = out.percentRunoff;
    results.gaTimeToPonding[k][j] = out.timeToPonding;
  } else {
    results.vmPercentRunoff[k][j] = out.percentRunoff;
    results.vmTimeToPonding[k][j] = out.timeToPonding;
    results.vmInfiltrationAtEnd[k][j] = out.infiltrationAtEnd;
  }
}

}  // namespace sorvane

/*
 * Finds when a power-law intake curve meets the elliptical application rate of a passing pattern,
 * by stepping through time rather than solving for it. A search scans the whole range coarsely,
 * then hands the step that holds the crossing back to the same scan as its new, finer range. The
 * scans keep no state of their own: the returned IntakeScan carries the step width, start and
 * index from which the next range is worked out.
 */
#include "model/intake_family.h"

#include <cmath>

#include "model/application_pattern.h"

namespace sorvane {

bool IntakePowerLaw::IsUsable() const {
  return std::isfinite(K) && std::isfinite(N) && K > 0 && N != 0 && N > -1;
}

IntakePowerLaw ColumnIntake(const ModelContext& ctx, const IntakePowerLaw& customPair, int m,
                            int f) {
  // The pair is tested for non-zero values and nothing more, so the result still has to pass
  // IsUsable before a curve is read from it.
  if (m == 1 && customPair.K != 0 && customPair.N != 0) return customPair;
  if (f < 0 || f >= static_cast<int>(ctx.intakeFamilyK.size())) return {};
  return {ctx.intakeFamilyK[f], ctx.intakeFamilyN[f]};
}

double IntakeRate(double K, double N, double t) { return K * std::pow(t, N); }

double IntakeDepth(double K, double N, double t) { return K * std::pow(t, N + 1) / (N + 1); }

double IntakeTimeShift(double K, double N, double ts, double is) {
  // Solves K * x^N = is for x. With K = 40, N = -0.5 and is = 20, x is 0.5^-2 = 4, so the curve
  // read at ts - tsh = 4 gives 20 again.
  return ts - std::pow(is / K, 1 / N);
}

double InlineAppliedDepth(double t, double tp, double A, double B) {
  double root = 2 * t * tp - t * t;
  // The term is zero at t = 2 tp and negative beyond it, where the square root would give NaN.
  if (root < 0) root = 0;
  const double x = (t - tp) / tp;
  // From t = 2 tp on, x is at least 1 and outside the arcsine's range; the fixed quarter turn
  // makes the sum A + A, so the depth stays at B * A.
  const double a = x >= 1 ? tp * tp * kPi / 2 : tp * tp * ArcSin(x);
  return 0.5 * B * ((t - tp) * std::sqrt(root) + a + A);
}

IntakeScan ScanPonding(int16_t steps, double dt, double t0, double tp, double K, double N, double A,
                       double B) {
  IntakeScan s{dt, t0};
  // Starting at 1 leaves t0 itself out: at t = 0 a negative N would make the power infinite.
  for (s.idx = 1; s.idx <= steps; ++s.idx) {
    s.t = dt * s.idx + t0;
    const double t = s.t;
    double root = 2 * t * tp - t * t;
    if (root < 0) root = 0;
    s.D = InlineAppliedDepth(t, tp, A, B);
    // F = K t^(N+1) / (N+1) with t^(N+1) as t^N t: one power for both curves. c only decides
    // the step, so a last-bit difference could matter only at exactly 0.01 mm/h or equality.
    const double tN = std::pow(t, N);
    const double f = K * tN;
    const double F = K * (tN * t) / (N + 1);
    const double c = f * F / s.D;
    s.i = B * std::sqrt(root);
    // Equality also satisfies the tolerance test below, so it has to come first to keep its own
    // status.
    if (c == s.i) {
      s.status = kExactlyEqual;
      return s;
    }
    if (std::fabs(c - s.i) <= 0.01) {
      s.status = kConverged;
      return s;
    }
    if (c < s.i) {
      s.status = kCrossingInStep;
      return s;
    }
  }
  s.status = kNoDecision;
  return s;
}

IntakeScan ScanRunoffEnd(int16_t steps, double dt, double t0, double tp, double B, double K,
                         double N, double tsh) {
  IntakeScan s{dt, t0};
  for (s.idx = 1; s.idx <= steps; ++s.idx) {
    s.t = dt * s.idx + t0;
    const double t = s.t;
    // Past the end of the pass the square root below would be NaN, and all three comparisons would
    // then fail.
    if (t > 2 * tp) {
      s.status = kCrossingInStep;
      return s;
    }
    const double i = B * std::sqrt(2 * t * tp - t * t);
    const double f = IntakeRate(K, N, t - tsh);
    if (f == i) {
      s.status = kExactlyEqual;
      return s;
    }
    if (std::fabs(f - i) <= 0.01) {
      s.status = kConverged;
      return s;
    }
    if (f > i) {
      s.status = kCrossingInStep;
      return s;
    }
  }
  s.status = kNoDecision;
  return s;
}

namespace {

// Only a converged scan ends the refinement; an exact equality ends the search only when the
// first scan meets it.
template <typename Scan>
IntakeSearch Search(int16_t steps, double dt, double t0, Scan scan) {
  IntakeSearch search;
  search.last = scan(dt, t0);
  if (search.last.status != kCrossingInStep) return search;
  for (int refinement = 0; search.last.status != kConverged; ++refinement) {
    if (refinement == kMaxRefinements) {
      search.settled = false;
      return search;
    }
    const IntakeScan& s = search.last;
    // A stop at idx 3 with dt 0.2 and t0 0 gives 0.4 to 0.6, and with 10 steps a new dt of 0.02. A
    // rescan that decides nothing ends with idx at steps + 1, which moves the window to the step
    // just after its range.
    const double lo = (s.idx - 1) * s.dt + s.t0;
    const double hi = s.idx * s.dt + s.t0;
    search.last = scan((hi - lo) / steps, lo);
  }
  return search;
}

}  // namespace

IntakeSearch SearchPonding(int16_t steps, double tp, double K, double N, double A, double B) {
  return Search(steps, (tp * 2) / steps, 0,
                [&](double dt, double t0) { return ScanPonding(steps, dt, t0, tp, K, N, A, B); });
}

IntakeSearch SearchRunoffEnd(int16_t steps, double tp, double ts, double B, double K, double N,
                             double tsh) {
  return Search(steps, (tp * 2 - ts) / steps, ts, [&](double dt, double t0) {
    return ScanRunoffEnd(steps, dt, t0, tp, B, K, N, tsh);
  });
}

}  // namespace sorvane

/*
 * Finds roots of the infiltration equations by halving a bracket. EvaluateEquation gives the
 * difference that must vanish for the chosen equation, and BisectRoot steers by its sign. The
 * meaning of each parameter slot changes with the equation, so callers must fill the array in the
 * order that the matching case unpacks it.
 */
#include "model/root_finder.h"

#include <cmath>

#include "model/application_pattern.h"
#include "model/green_ampt.h"

namespace sorvane {

double EvaluateEquation(Equation equation, double x, const EquationParams& p) {
  switch (equation) {
    case Equation::kFindTs: {
      const double Ks = p[0], Hw = p[1], dT = p[2], ip = p[3], tp = p[4];
      return ApplicationRate(ip, tp, x) -
             GreenAmptCapacity(Ks, Hw, dT, CumulativeApplication(ip, tp, x));
    }
    case Equation::kFindTsVarMC: {
      const double Ks = p[0], Hw = p[1], dT = p[2], ip = p[3], tp = p[4], Omega = p[5];
      return ApplicationRate(ip, tp, x) -
             GreenAmptCapacityVarMC(Ks, Hw, dT, Omega, CumulativeApplication(ip, tp, x));
    }
    // Here x is an infiltrated depth, which is first turned into a time to read the application
    // rate.
    case Equation::kFindFAtTf: {
      const double Ks = p[0], Hw = p[1], dT = p[2], ip = p[3], tp = p[4], Fs = p[5], ts = p[6];
      return ApplicationRate(ip, tp, GreenAmptTime(Ks, Hw, dT, x, Fs, ts)) -
             GreenAmptCapacity(Ks, Hw, dT, x);
    }
    case Equation::kFindFAtTfVarMC: {
      const double Ks = p[0], Hw = p[1], dT = p[2], ip = p[3], tp = p[4], Fs = p[5], ts = p[6],
                   Omega = p[7];
      // Zero counts as an exact root, so BisectRoot stops at such a midpoint.
      if (IsDeficitUsedUp(dT, Omega, x)) return 0;
      return ApplicationRate(ip, tp, GreenAmptTimeVarMC(Ks, Hw, dT, Omega, x, Fs, ts)) -
             GreenAmptCapacityVarMC(Ks, Hw, dT, Omega, x);
    }
    case Equation::kFindTAtSs2: {
      const double ip = p[0], tp = p[1], K = p[2], N = p[3], tsh = p[4], X = p[5];
      return CumulativeApplication(ip, tp, x) - K * std::pow(x - tsh, N + 1) / (N + 1) - X;
    }
    case Equation::kFindFGivenTVarMC: {
      const double Ks = p[0], Hw = p[1], dT = p[2], Omega = p[3], t = p[4], ts = p[5], Fs = p[6];
      // BisectRoot uses just the sign of this value: with dT non-zero and Omega above 0 it is
      // positive, so x is not taken over as rtb.
      if (IsDeficitUsedUp(dT, Omega, x)) return dT * dT / (2 * Omega);
      const double c = Omega * Hw + dT;
      const double a = std::sqrt(dT * dT - 2 * Omega * x);
      const double b = std::sqrt(dT * dT - 2 * Omega * Fs);
      // At x = Fs and t = ts, a equals b, the logarithm is 0 and the whole expression vanishes:
      // growth is counted from that point.
      return (x - Fs) - Hw * (c * std::log((c - a) / (c - b)) + a - b) - Ks * (t - ts);
    }
  }
  return 0;
}

// The ends should give opposite signs. That is not checked here, so converged says that the
// bracket became narrow enough or a midpoint gave exactly 0.
RootSearch BisectRoot(Equation equation, double x1, double x2, double tol,
                      const EquationParams& p) {
  RootSearch search;
  // The equation is taken to be negative on the side of the root that rtb starts from.
  const double f1 = EvaluateEquation(equation, x1, p);
  double rtb = x1, dx = x2 - x1;
  // dx carries the direction: for 0 to 8 with a positive value at 0, rtb starts at 8 with dx -8,
  // and the first midpoint is 4.
  if (!(f1 < 0)) {
    rtb = x2;
    dx = x1 - x2;
  }
  for (int16_t iteration = 1; iteration <= kMaxHalvings; ++iteration) {
    dx = dx * 0.5;
    const double xm = rtb + dx;
    const double fm = EvaluateEquation(equation, xm, p);
    if (fm <= 0) rtb = xm;
    if (std::fabs(dx) < tol || fm == 0) {
      search.root = rtb;
      search.halvings = iteration;
      search.converged = true;
      return search;
    }
  }
  search.root = rtb;
  search.halvings = kMaxHalvings;
  return search;
}

std::string ExceededIterationsMessage() {
  return "Exceeded the max iterations of " + std::to_string(kMaxHalvings);
}

double FindRoot(const ModelContext& ctx, Equation equation, double x1, double x2, double tol,
                const EquationParams& p) {
  const RootSearch search = BisectRoot(equation, x1, x2, tol, p);
  // The last estimate is returned even so; the notice is the one sign of it that FindRoot gives.
  if (!search.converged) ctx.Notify(ExceededIterationsMessage());
  return search.root;
}

bool CanBisect(double x1, double x2, double tol) {
  if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(tol) || !(tol > 0)) return false;
  // The bracket width after the last permitted halving, held against tol with the same strict
  // comparison as in BisectRoot.
  return std::ldexp(std::fabs(x2 - x1), -kMaxHalvings) < tol;
}

}  // namespace sorvane

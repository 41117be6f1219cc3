#pragma once
// The intake-family infiltration model: a power-law curve K * t^N per soil, the K and N of an
// intake column, and the stepwise searches for the times when ponding starts and ends at one
// location. Times in hours from the arrival of the wetted pattern, rates mm/h, depths mm.
#include <cstdint>

#include "model/model_context.h"

namespace sorvane {

// The K and N of an intake column, and whether they describe a curve at all.
struct IntakePowerLaw {
  double K = 0;
  double N = 0;
  // K above 0, N not 0 and above -1, both finite: otherwise the curves divide by zero or
  // raise a non-positive number to a fractional power.
  bool IsUsable() const;
};

// K and N of intake column m (0 to 2) using family slot f: the family table, except that the
// middle column (m = 1) takes
// the run's custom pair when both its values are non-zero. A slot outside the table reads as
// empty.
IntakePowerLaw ColumnIntake(const ModelContext& ctx, const IntakePowerLaw& customPair, int m,
                            int f);

// f(t) = K t^N, mm/h.
double IntakeRate(double K, double N, double t);
// F(t) = K t^(N+1) / (N+1), mm.
double IntakeDepth(double K, double N, double t);
// The shift t_sh that makes the curve start at the application rate is at ponding time ts:
// ts - (is / K)^(1/N). After ponding the curves are read at t - t_sh.
double IntakeTimeShift(double K, double N, double ts, double is);

// The depth applied up to t as the scans write the cumulative ellipse out, with A = (Pi/2) tp^2
// and B = ip/tp; from the end of the pass on it is the full-pass depth.
double InlineAppliedDepth(double t, double tp, double A, double B);

// Outcome of one scan.
enum ScanStatus : int {
  kScanNotRun = 0,
  kNoDecision = 1,      // nothing decided in the scanned range (idx is then steps + 1)
  kCrossingInStep = 2,  // the crossing lies within step idx
  kConverged = 3,       // the two rates agree within 0.01 mm/h
  kExactlyEqual = 4,    // the two rates are exactly equal
};

// One scan of `steps` steps of width dt from t0, and the values of the last step examined.
struct IntakeScan {
  double dt = 0;
  double t0 = 0;
  int16_t idx = 0;
  int status = kScanNotRun;
  double t = 0;
  double D = 0;  // ponding scan only: depth applied up to t
  double i = 0;  // ponding scan only: application rate at t
};

// Ponding scan with A = (Pi/2) tp^2 and B = ip/tp: decides on the test rate f F / D against
// the application rate.
IntakeScan ScanPonding(int16_t steps, double dt, double t0, double tp, double K, double N, double A,
                       double B);
// Runoff-end scan: decides on the shifted intake rate against the falling application rate;
// a step beyond the end of the pass counts as the crossing.
IntakeScan ScanRunoffEnd(int16_t steps, double dt, double t0, double tp, double B, double K,
                         double N, double tsh);

// Each refinement narrows the step by a factor of `steps`; 60 of them exhaust a double's
// precision many times over. A search that has not converged by then never will: at very
// high rates the depth formula loses so much precision that the rates never come within
// 0.01 mm/h of each other.
inline constexpr int kMaxRefinements = 60;

struct IntakeSearch {
  IntakeScan last;      // the deciding scan
  bool settled = true;  // false: the refinement bound was reached without convergence
};

// The search protocol around each scan: a first scan, then while it found a crossing, rescans
// of the crossing step until the rates agree.
IntakeSearch SearchPonding(int16_t steps, double tp, double K, double N, double A, double B);
IntakeSearch SearchRunoffEnd(int16_t steps, double tp, double ts, double B, double K, double N,
                             double tsh);

}  // namespace sorvane

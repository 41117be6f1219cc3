#include "viewmodel/chart_table.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "model/application_pattern.h"
#include "model/green_ampt.h"
#include "model/intake_family.h"
#include "model/number_text.h"
#include "model/root_finder.h"
#include "model/units.h"

namespace sorvane {
namespace {

// The soil takes everything at the first instant; the curve starts far above any peak.
constexpr double kInitialIntakeRate = 1000;
constexpr double kRunoffStartStep = 0.01;  // h
// A pass of many hours would otherwise take hundreds of thousands of root searches.
constexpr int kMaxRunoffStartSteps = 20000;
// A time beyond every pass: an intake curve that never drops to 0.
constexpr double kNoDrop = std::numeric_limits<double>::infinity();

// The chart is fed the "0.0000" texts of its values, read back as numbers.
double TableValue(double v) { return FixedValue(v, 4); }

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Where the application curve of one pass rises to, and falls back to, the rate r.
double RisingTimeAt(double ip, double tp, double r) {
  return tp - (tp / ip) * std::sqrt(std::max(0.0, ip * ip - r * r));
}
double FallingTimeAt(double ip, double tp, double r) {
  return tp + (tp / ip) * std::sqrt(std::max(0.0, ip * ip - r * r));
}

// The latest of some times; not a number when any is not.
double Latest(std::initializer_list<double> times) {
  double latest = -std::numeric_limits<double>::infinity();
  for (double t : times) {
    if (std::isnan(t)) return t;
    latest = std::max(latest, t);
  }
  return latest;
}

// What the runoff marking needs of either infiltration model.
struct RunoffRegion {
  double endRate = 0;  // intake rate at the end of runoff, mm/h: the floor of the hatching
  double topRate = 0;  // highest application rate while ponded, mm/h
  // The runoff start, when the ponded excess fills the surface storage within the pass.
  std::optional<double> startTime;
  double startIntakeRate = 0, startApplicationRate = 0;
  // When the drawn intake curve, after ponding, has fallen to rate r (infinite where it never
  // does within the pass).
  std::function<double(double)> intakeTimeAt;
  double pondingTime = 0;
};

class ChartBuilder {
 public:
  ChartBuilder(const RowFigures& row, const ModelContext& ctx, const GreenAmptSoil& soil,
               IntakePowerLaw intake, UnitSystem units, ChartTable& table)
      : ctx_(ctx), soil_(soil), table_(table), intake_(intake), units_(units) {
    ip_ = row.peakRate;
    tp_ = row.timeToPeak;
    ts_ = row.timeToPonding;
    te_ = row.runoffEndTime;
    percent_ = row.percentRunoff;
    storage_ = row.storageMm;
    tg_ = row.vmTimeToPonding;
    fg_ = row.vmInfiltrationAtEnd;
    percentGa_ = row.vmPercentRunoff;
    // The application rate at ponding, where the shifted intake curve starts.
    const double is = ApplicationRate(ip_, tp_, ts_);
    shift_ = ts_ > 0 ? IntakeTimeShift(intake_.K, intake_.N, ts_, is) : 0;
    dg_ = CumulativeApplication(ip_, tp_, tg_);
    depthLimit_ = VarMCDepthLimit(soil_.dT, soil_.Omega);
    fillTime_ = ProfileFillTime();
  }

  void IntakeFamily() {
    const bool haveCurve = intake_.IsUsable();
    FillCurves([&](double t) { return haveCurve ? FamilyIntakeRate(t) : kNotAvailable; }, kNoDrop);
    if (!haveCurve || !(te_ > 0) || !(percent_ > 0)) return;

    RunoffRegion region;
    region.pondingTime = ts_;
    region.endRate = FamilyRate(te_);
    region.topRate = ts_ < tp_ ? ip_ : FamilyRate(ts_);
    region.intakeTimeAt = [&](double r) { return shift_ + std::pow(r / intake_.K, 1 / intake_.N); };
    const double excessAtEnd = CumulativeApplication(ip_, tp_, te_) - FamilyDepth(te_);
    if (storage_ > 0 && excessAtEnd > storage_) {
      const double tr = FindRoot(ctx_, Equation::kFindTAtSs2, ts_, te_, 0.001,
                                 {ip_, tp_, intake_.K, intake_.N, shift_, storage_});
      region.startTime = tr;
      region.startIntakeRate = FamilyRate(tr);
      region.startApplicationRate = ApplicationRate(ip_, tp_, tr);
    }
    MarkRunoff(region);
  }

  void GreenAmpt() {
    FillCurves([&](double t) { return GreenAmptIntakeRate(t); }, fillTime_);
    if (!(percentGa_ > 0) || !GreenAmptUsable()) return;

    RunoffRegion region;
    region.pondingTime = tg_;
    // Where the pass uses up the deficit, runoff lasts to the end of the pass, over an intake
    // of 0.
    region.endRate = fg_ >= depthLimit_ ? 0 : Capacity(fg_);
    region.topRate = tg_ < tp_ ? ip_ : ApplicationRate(ip_, tp_, tg_);
    region.intakeTimeAt = [&](double r) { return GreenAmptTimeAtRate(r); };
    if (storage_ > 0) FindGreenAmptRunoffStart(region);
    MarkRunoff(region);
  }

 private:
  // A model rate (mm/h) in the chart's rate unit.
  double Shown(double mmPerHour) const { return ShownRate(mmPerHour, units_); }

  double FamilyRate(double t) const { return IntakeRate(intake_.K, intake_.N, t - shift_); }
  double FamilyDepth(double t) const { return IntakeDepth(intake_.K, intake_.N, t - shift_); }
  double Capacity(double F) const {
    return GreenAmptCapacityVarMC(soil_.Ks, soil_.Hw, soil_.dT, soil_.Omega, F);
  }

  // The rate the ponding search compares with the application rate: the intake rate times
  // the depth the soil could have taken in by t over the depth applied by then.
  double TestRate(double t) const {
    return IntakeRate(intake_.K, intake_.N, t) * IntakeDepth(intake_.K, intake_.N, t) /
           CumulativeApplication(ip_, tp_, t);
  }

  // Before saturation, and over the whole pass where the location does not pond (the model
  // records a ponding time of 0), the curve is the test rate that decided it: the plain
  // K t^N curve would dip under the application curve where the model found no ponding.
  double FamilyIntakeRate(double t) const {
    if (t <= 0) return kInitialIntakeRate;
    if (ts_ == 0 || t < ts_) return TestRate(t);
    return FamilyRate(t);
  }

  bool GreenAmptUsable() const {
    return IsAvailable(tg_) && IsAvailable(dg_) && soil_.Omega > 0 && soil_.dT > 0 &&
           std::isfinite(depthLimit_);
  }

  // When ponded infiltration uses up the deficit: from then on the soil takes nothing, as the
  // model's capacity says. Infinite when that lies beyond the pass.
  double ProfileFillTime() const {
    if (!GreenAmptUsable() || !(tg_ <= 2 * tp_)) return kNoDrop;
    if (IsDeficitUsedUp(soil_.dT, soil_.Omega, dg_)) return tg_;
    const double t = GreenAmptFillTimeVarMC(soil_.Ks, soil_.Hw, soil_.dT, soil_.Omega, dg_, tg_);
    return std::isfinite(t) && t < 2 * tp_ ? std::max(t, tg_) : kNoDrop;
  }

  // Infiltrated depth at time t after ponding.
  double GreenAmptDepth(double t, double upper, double tol) const {
    return FindRoot(ctx_, Equation::kFindFGivenTVarMC, upper, dg_, tol,
                    {soil_.Ks, soil_.Hw, soil_.dT, soil_.Omega, t, tg_, dg_});
  }
  // The capacity after ponding at time t with the depth found for it: 0 once the deficit is
  // used up, where the depth search can only creep up to the limit from below.
  double PondedCapacity(double t, double depth) const {
    return t >= fillTime_ ? 0 : Capacity(depth);
  }

  double GreenAmptIntakeRate(double t) const {
    if (t <= 0) return kInitialIntakeRate;
    // Until ponding every applied millimetre has infiltrated.
    if (IsAvailable(tg_) && t < tg_) return Capacity(CumulativeApplication(ip_, tp_, t));
    if (!GreenAmptUsable()) return kNotAvailable;
    if (t >= fillTime_) return 0;
    return Capacity(GreenAmptDepth(t, depthLimit_, 0.00001));
  }

  // The time after ponding at which the varying-deficit capacity has fallen to rate r: the
  // depth with f_v = r, then the time the infiltration equation needs to take it in. A rate
  // at or below the capacity just before the deficit runs out is passed only by the drop to 0.
  double GreenAmptTimeAtRate(double r) const {
    // Used up at ponding: the curve is 0 from ponding on.
    if (IsDeficitUsedUp(soil_.dT, soil_.Omega, dg_)) return fillTime_;
    const double excess = r / soil_.Ks - 1;
    const double gap = excess > 0 ? soil_.Omega * soil_.Hw / excess : kNotAvailable;
    const double root = soil_.dT - gap;  // sqrt(dT^2 - 2 Omega F) at the depth with f_v = r
    if (!(root > 0)) return fillTime_;
    const double depth = (soil_.dT * soil_.dT - root * root) / (2 * soil_.Omega);
    return GreenAmptTimeVarMC(soil_.Ks, soil_.Hw, soil_.dT, soil_.Omega, depth, dg_, tg_);
  }

  // Steps of 0.01 h from ponding until the ponded excess exceeds the storage, but no further
  // than the end of the pass: past it no more water arrives, so no later start can exist.
  void FindGreenAmptRunoffStart(RunoffRegion& region) const {
    const double passDepth = FullPassDepth(ip_, tp_);
    const double passEnd = 2 * tp_;
    const double span = passEnd - tg_;
    if (!(span >= 0)) return;
    const double step = std::max(kRunoffStartStep, span / kMaxRunoffStartSteps);
    for (int n = 0; n <= kMaxRunoffStartSteps; ++n) {
      const double t = tg_ + n * step;
      if (t > passEnd) break;
      const double depth = GreenAmptDepth(t, passDepth, 0.001);
      if ((CumulativeApplication(ip_, tp_, t) - depth) - storage_ > 0) {
        region.startTime = t;
        region.startIntakeRate = PondedCapacity(t, depth);
        region.startApplicationRate = ApplicationRate(ip_, tp_, t);
        return;
      }
    }
  }

  // `dropTime`: where the intake rate drops to 0, drawn as a step at that moment rather than
  // as a slope across the neighbouring points.
  template <typename IntakeRate>
  void FillCurves(IntakeRate intakeRate, double dropTime) {
    auto& intake = table_.series[0];
    auto& application = table_.series[1];
    intake.role = ChartSeriesRole::kIntake;
    application.role = ChartSeriesRole::kApplication;
    intake.points.reserve(kCurvePointCount + 2);
    application.points.reserve(kCurvePointCount);
    double previous = 0;
    for (int n = 0; n < kCurvePointCount; ++n) {
      const double t = (2 * tp_ * n) / 100;
      const double s = std::max(0.0, 2 * t * tp_ - t * t);
      const double i = (ip_ / tp_) * std::sqrt(s);
      const double f = intakeRate(t);
      if (n > 0 && previous < dropTime && dropTime <= t) AddDropToZero(intake, dropTime);
      if (Finite({t, f})) intake.points.push_back({TableValue(t), TableValue(Shown(f))});
      if (Finite({t, i})) application.points.push_back({TableValue(t), TableValue(Shown(i))});
      previous = t;
    }
  }

  void AddDropToZero(ChartSeries& intake, double dropTime) const {
    const double before =
        GreenAmptCapacityAsDeficitRunsOut(soil_.Ks, soil_.Hw, soil_.dT, soil_.Omega);
    if (!Finite({dropTime, before})) return;
    const double x = TableValue(dropTime);
    intake.points.push_back({x, TableValue(Shown(before))});
    intake.points.push_back({x, 0});
  }

  // The marker, when the runoff start is known, and five dashed lines at even rate steps
  // across the region where the application exceeds the intake. Each line starts where the
  // region at its level begins: not before ponding or the runoff start, not before the
  // application curve has risen above the level, and not before the intake curve has fallen
  // below it.
  void MarkRunoff(const RunoffRegion& region) {
    const bool withStart = region.startTime && Finite({*region.startTime, region.startIntakeRate,
                                                       region.startApplicationRate});
    int next = 2;
    if (withStart) {
      const double tr = TableValue(*region.startTime);
      auto& marker = table_.series[next++];
      marker.role = ChartSeriesRole::kRunoffStart;
      marker.points = {{tr, Shown(region.startIntakeRate)},
                       {tr, Shown(region.startApplicationRate)}};
      table_.hasRunoffStart = true;
    }
    const double top = withStart ? region.startApplicationRate : region.topRate;
    const double d = (top - region.endRate) / kHatchLineCount;
    for (int q = 0; q < kHatchLineCount; ++q, ++next) {
      const double r = region.endRate + d / 2 + q * d;
      const double left =
          Latest({region.pondingTime, RisingTimeAt(ip_, tp_, r), region.intakeTimeAt(r),
                  withStart ? *region.startTime : region.pondingTime});
      const double right = FallingTimeAt(ip_, tp_, r);
      if (!Finite({left, right, r}) || !(left < right)) continue;
      auto& line = table_.series[next];
      line.role = ChartSeriesRole::kHatch;
      const double y = TableValue(Shown(r));
      line.points = {{TableValue(left), y}, {TableValue(right), y}};
    }
  }

  const ModelContext& ctx_;
  const GreenAmptSoil soil_;  // the run's
  ChartTable& table_;
  IntakePowerLaw intake_;
  UnitSystem units_;
  double ip_, tp_, ts_, te_, percent_, storage_, tg_, fg_, percentGa_;
  double shift_ = 0, dg_ = 0, depthLimit_ = 0;
  double fillTime_ = kNoDrop;
};

// "Time to Saturation" of the model on show: the Green-Ampt display shows the ponding time of
// the varying-deficit form, the one its table and chart come from. A location that does not
// pond within the pass says so rather than showing a time (the model records 0 for the
// intake family and twice the pass for Green-Ampt).
std::string PondingTimeText(const AnalysisResults& results, DisplayModel model, int k, int row,
                            int m) {
  if (model == DisplayModel::kGreenAmpt) {
    const double tg = RowFiguresAt(results, k, row, m).vmTimeToPonding;
    const double passEnd = 2 * RowFiguresAt(results, k, row, 0).timeToPeak;
    return IsAvailable(tg) && tg > passEnd ? std::string(kNeverPondsText) : FormatFixed(tg, 2);
  }
  const double ts = RowFiguresAt(results, k, row, m).timeToPonding;
  return ts == 0 ? std::string(kNeverPondsText) : FormatFixed(ts, 2);
}

}  // namespace

std::string_view LegendText(ChartSeriesRole role) {
  switch (role) {
    case ChartSeriesRole::kApplication:
      return "Application";
    case ChartSeriesRole::kIntake:
      return "Intake";
    case ChartSeriesRole::kRunoffStart:
      return "Storage full";
    case ChartSeriesRole::kHatch:
      return "Runoff";
    case ChartSeriesRole::kUnused:
      break;
  }
  return {};
}

TimeAxisScale TimeAxisScaleFor(double passEndHours) {
  TimeAxisScale scale;
  if (!std::isfinite(passEndHours) || !(passEndHours > 0)) return scale;
  scale.xMax = passEndHours;
  // The largest interval that still gives five ticks; the next larger one, at most twice as
  // large, gives fewer than five, so this one gives fewer than nine.
  const int exponent = static_cast<int>(std::floor(std::log10(passEndHours))) + 1;
  for (int e = exponent; e >= exponent - 3; --e)
    for (double mantissa : {5.0, 2.5, 2.0, 1.0}) {
      const double interval = mantissa * std::pow(10.0, e);
      if (std::floor(passEndHours / interval + 1e-9) + 1 < 5) continue;
      scale.interval = interval;
      scale.decimals = std::max(0, -e) + (mantissa == 2.5 && e <= 0 ? 1 : 0);
      return scale;
    }
  return scale;
}

namespace {

RateAxisScale InchRateAxisScaleFor(double peakRateMmPerHour) {
  RateAxisScale scale;
  if (!std::isfinite(peakRateMmPerHour) || peakRateMmPerHour < 0) return scale;
  // Half-inch divisions for ordinary peaks, coarser steps as the peak grows.
  double yMax = std::floor(peakRateMmPerHour / kMillimetresPerInch) + 1;
  double divisions = 2 * yMax;
  if (yMax > 10) {
    yMax = 2 * std::floor((yMax + 1) / 2);
    divisions = yMax / 2;
  }
  if (yMax > 40) {
    yMax = 4 * std::floor((yMax + 3) / 4);
    divisions = yMax / 4;
  }
  if (yMax > 100) {
    yMax = 10 * std::floor((yMax + 9) / 10);
    divisions = yMax / 10;
  }
  scale.yMax = yMax;
  scale.divisions =
      static_cast<int>(std::min<double>(divisions, std::numeric_limits<int16_t>::max()));
  return scale;
}

// Steps of 5 mm/h and then 1, 2, 2.5 and 5 times a power of ten (10, 20, 25, 50, 100 mm/h, ...):
// the finest that keeps the axis within kMaxMetricDivisions, ending at the first step above the
// peak, so that the curve never touches the top; at least two divisions, as a flat chart of a
// tiny peak is still read against a scale.
constexpr int kMaxMetricDivisions = 10;
constexpr double kFinestMetricStep = 5;  // mm/h

RateAxisScale MetricRateAxisScaleFor(double peakMmPerHour) {
  RateAxisScale scale{2 * kFinestMetricStep, 2};
  if (!std::isfinite(peakMmPerHour) || peakMmPerHour < 0) return scale;
  // With the step at the peak's own power of ten the peak lies below ten steps, so the search
  // ends there; it starts one power lower, where the 2, 2.5 and 5 steps may already fit.
  const int top =
      std::max(0, static_cast<int>(std::floor(std::log10(std::max(peakMmPerHour, 1.0)))));
  for (int e = std::max(0, top - 1); e <= top + 1; ++e)
    for (double mantissa : {1.0, 2.0, 2.5, 5.0}) {
      const double step = mantissa * std::pow(10.0, e);
      if (step < kFinestMetricStep) continue;
      const double steps = std::max(2.0, std::floor(peakMmPerHour / step) + 1);
      if (steps > kMaxMetricDivisions) continue;
      const double yMax = steps * step;
      if (!std::isfinite(yMax)) continue;  // beyond the doubles: the default scale
      scale.yMax = yMax;
      scale.divisions = static_cast<int>(steps);
      return scale;
    }
  return scale;
}

}  // namespace

RateAxisScale RateAxisScaleFor(double peakRateMmPerHour, UnitSystem units) {
  return units == UnitSystem::kMetric ? MetricRateAxisScaleFor(peakRateMmPerHour)
                                      : InchRateAxisScaleFor(peakRateMmPerHour);
}

ChartTable BuildChartTable(const CaseRun& run, const ModelContext& ctx, int intakeColumn,
                           DisplayModel model, int row, int column, UnitSystem units) {
  const AnalysisResults& results = run.results;
  ChartTable table;
  table.row = row;
  table.column = column;
  const int shownColumn = ShownIntakeColumn(run.inputs.familyPosition, intakeColumn);
  if (!IsChartableCell(results, shownColumn, model, row, column)) return table;

  const int k = column - kFirstCapacityColumn, m = IntakeColumnIndex(shownColumn);
  const RowFigures figures = RowFiguresAt(results, k, row, m);
  const double ip = figures.peakRate;
  const double tp = figures.timeToPeak;
  table.charted = true;
  table.peakRate = FormatFixed(ShownRate(ip, units), 1);
  table.timeToPonding = PondingTimeText(results, model, k, row, m);
  table.timeToPeak = FormatFixed(tp, 2);
  const RateAxisScale scale = RateAxisScaleFor(ip, units);
  table.yMax = scale.yMax;
  table.yDivisions = scale.divisions;
  const TimeAxisScale time = TimeAxisScaleFor(TableValue(2 * tp));
  table.xMax = time.xMax;
  table.xTickInterval = time.interval;
  table.xLabelDecimals = time.decimals;
  if (units == UnitSystem::kMetric) {
    table.xTitle = kChartTimeTitleMetric;
    table.yTitle = kChartRateTitleMetric;
    table.yShortTitle = kChartRateShortTitleMetric;
  }
  // The end gun's ring is named by its middle radius, the distance its pass was computed at.
  const std::string distance =
      row == kEndGunRow ? std::string(kEndGunRowCaption) + ", " + EndGunDistanceText(run, units)
                        : DistanceText(run.inputs, row, units);
  table.caption = distance + " " + std::string(UnitSymbol(UnitKind::kLength, units)) +
                  " from the pivot, " + CapacityHeading(run.inputs, k, units) + " " +
                  std::string(UnitSymbol(UnitKind::kFlow, units)) + "\n" +
                  FamilyLabelText(run.input, ctx, shownColumn, model, units);

  ChartBuilder builder(figures, ctx, run.inputs.soil, IntakeOfColumn(ctx, run.inputs, shownColumn),
                       units, table);
  if (model == DisplayModel::kGreenAmpt) {
    builder.GreenAmpt();
  } else {
    builder.IntakeFamily();
  }
  return table;
}

}  // namespace sorvane

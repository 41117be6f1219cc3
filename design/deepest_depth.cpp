/*
 * Finds how deep an application can go before a runoff figure passes the allowed percent.
 * Questions share one upward scan, since deriving the quantities of a depth serves them all; each
 * one that crosses the limit is then bisected on its own, because the brackets differ. The table
 * routine asks its fixed set of questions in one list and unpacks the answers by position. A stop
 * request is looked at before each depth is derived and drops partial answers.
 */
#include "design/deepest_depth.h"

#include <algorithm>
#include <cmath>

namespace sorvane::design {
namespace {

// Depths are counted in whole thousandths of an inch, so every depth tried is a short decimal
// and the bisection ends exactly at the resolution.
constexpr int kFirst = 10;
constexpr int kLast = 10000;
constexpr int kStep = 50;

double DepthOf(int thousandths) { return thousandths / 1000.0; }

double Figure(const CaseProbe& probe, const RunQuantities& q, const DepthQuestion& question) {
  return question.measure == RunoffMeasure::kEndOfLateral
             ? probe.EndOfLateral(q, question.k, question.column)
             : probe.FieldAverage(q, question.k, question.column);
}

// Progress of one question. Once scanning ends, a nonzero exceeds means a bracket is left to
// bisect; zero means the answer is already set.
struct Search {
  bool scanning = true;
  int meets = 0;    // the deepest depth known to meet P, thousandths
  int exceeds = 0;  // the first scanned depth that does not, thousandths
  DeepestDepth answer;
};

}  // namespace

double ClampedAllowedPercent(double percent) {
  // Clamp would hand a NaN back, and no percent would then compare as within it.
  if (std::isnan(percent)) return 0;
  return std::clamp(percent, 0.0, kMaxAllowedPercent);
}

std::optional<std::vector<DeepestDepth>> SearchDeepestDepths(
    const CaseProbe& probe, const std::vector<DepthQuestion>& questions, double allowedPercent,
    std::optional<double> wettedDiameterFt, std::stop_token stop) {
  const double P = ClampedAllowedPercent(allowedPercent);
  auto quantitiesAt = [&](int thousandths) {
    return probe.QuantitiesOf({DepthOf(thousandths), wettedDiameterFt});
  };
  std::vector<Search> searches(questions.size());

  // The shallowest depth decides whether there is anything to search.
  if (stop.stop_requested()) return std::nullopt;
  const RunQuantities first = quantitiesAt(kFirst);
  size_t open = 0;
  for (size_t i = 0; i < questions.size(); ++i) {
    Search& s = searches[i];
    const double p = Figure(probe, first, questions[i]);
    s.scanning = false;
    if (!IsAvailable(p)) {
      s.answer = {DepthOutcome::kNotAvailable, kNotAvailable};
    } else if (p > P) {
      s.answer = {DepthOutcome::kRunsOffAtEveryDepth, 0};
    } else {
      s.scanning = true;
      s.meets = kFirst;
      ++open;
    }
  }

  // One scan for all questions: each depth is derived once and asked of every open question.
  for (int d = kFirst + kStep; open > 0; d += kStep) {
    if (stop.stop_requested()) return std::nullopt;
    // The range end is not on the step grid: the scan goes 10, 60 and so on to 9960, and the next
    // value, 10010, is cut to 10000.
    d = std::min(d, kLast);
    const RunQuantities q = quantitiesAt(d);
    for (size_t i = 0; i < questions.size(); ++i) {
      Search& s = searches[i];
      if (!s.scanning) continue;
      if (MeetsAllowed(Figure(probe, q, questions[i]), P)) {
        s.meets = d;
        if (d == kLast) {
          s.scanning = false;
          s.answer = {DepthOutcome::kDeeperThanRange, kDeepestDepthIn};
          --open;
        }
      } else {
        s.exceeds = d;
        s.scanning = false;
        --open;
      }
    }
    if (d == kLast) break;
  }

  for (size_t i = 0; i < questions.size(); ++i) {
    Search& s = searches[i];
    if (s.exceeds == 0) continue;
    // At each turn meets has passed and exceeds has failed, so the loop narrows them to
    // neighbours. With 60 and 110 and a true limit of 87.3, it tries 85, 97, 91, 88, 86 and 87 and
    // ends at 87, which is 0.087 in.
    while (s.exceeds - s.meets > 1) {
      if (stop.stop_requested()) return std::nullopt;
      const int mid = (s.meets + s.exceeds) / 2;
      if (MeetsAllowed(Figure(probe, quantitiesAt(mid), questions[i]), P)) {
        s.meets = mid;
      } else {
        s.exceeds = mid;
      }
    }
    s.answer = {DepthOutcome::kFound, DepthOf(s.meets)};
  }

  std::vector<DeepestDepth> answers;
  answers.reserve(searches.size());
  for (const Search& s : searches) answers.push_back(s.answer);
  return answers;
}

std::optional<DeepestDepthTable> ComputeDeepestDepthTable(const CaseProbe& probe,
                                                          double allowedPercent,
                                                          std::stop_token stop) {
  std::vector<DepthQuestion> questions;
  // The order here must match the unpacking below: end of lateral first, twelve answers per
  // measure, capacity running fastest. Index 4 is column 2 at capacity 2, and index 12 starts the
  // field averages.
  for (const RunoffMeasure measure : {RunoffMeasure::kEndOfLateral, RunoffMeasure::kFieldAverage}) {
    for (int m = 1; m <= 3; ++m)
      for (int k = 1; k <= 3; ++k) questions.push_back({k, DesignColumn{false, m}, measure});
    for (int k = 1; k <= 3; ++k) questions.push_back({k, kGreenAmptColumn, measure});
  }
  const auto answers = SearchDeepestDepths(probe, questions, allowedPercent, std::nullopt, stop);
  if (!answers) return std::nullopt;

  DeepestDepthTable table;
  // Stores the limit the search really used, so a request of 80 shows as 50.
  table.allowedPercent = ClampedAllowedPercent(allowedPercent);
  size_t i = 0;
  for (auto* perColumn : {&table.endOfLateral, &table.fieldAverage}) {
    auto& greenAmpt = perColumn == &table.endOfLateral ? table.greenAmptEndOfLateral
                                                       : table.greenAmptFieldAverage;
    for (int m = 1; m <= 3; ++m)
      for (int k = 1; k <= 3; ++k) (*perColumn)[m - 1][k - 1] = (*answers)[i++];
    for (int k = 1; k <= 3; ++k) greenAmpt[k - 1] = (*answers)[i++];
  }
  return table;
}

}  // namespace sorvane::design

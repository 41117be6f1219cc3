#include "design/deepest_depth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sorvane::design {
namespace {

// Depths are counted in whole thousandths of an inch, so every depth tried is a short decimal
// and the bisection ends exactly at the resolution.
constexpr int kFirst = 10;
constexpr int kLast = 10000;
constexpr int kStep = 50;
// The steps of the scan are numbered from 0 (the shallowest depth) to kLastStep (the deepest).
constexpr int kLastStep = (kLast - kFirst + kStep - 1) / kStep;

double DepthOf(int thousandths) { return thousandths / 1000.0; }
int StepDepth(int step) { return std::min(kFirst + step * kStep, kLast); }

double Figure(const CaseProbe& probe, const RunInputs& q, const DepthQuestion& question) {
  return question.measure == RunoffMeasure::kEndOfLateral
             ? probe.EndOfLateral(q, question.k, question.column)
             : probe.FieldAverage(q, question.k, question.column);
}

// The run inputs of each depth tried, derived once: the questions' searches start from
// the same steps and keep meeting at the same depths.
class DepthInputs {
 public:
  DepthInputs(const CaseProbe& probe, std::optional<double> wettedDiameterFt)
      : probe_(probe), wettedDiameterFt_(wettedDiameterFt) {}

  const RunInputs& At(int thousandths) {
    auto [place, isNew] = derived_.try_emplace(thousandths);
    if (isNew) place->second = probe_.InputsOf({DepthOf(thousandths), wettedDiameterFt_});
    return place->second;
  }

 private:
  const CaseProbe& probe_;
  std::optional<double> wettedDiameterFt_;
  std::map<int, RunInputs> derived_;
};

// Bisects a bracket of whole numbers whose lower end meets and whose upper end does not, until
// they are neighbours.
template <typename Meets>
void NarrowBracket(int& meets, int& exceeds, Meets meetsAt) {
  while (exceeds - meets > 1) {
    const int mid = (meets + exceeds) / 2;
    if (meetsAt(mid)) {
      meets = mid;
    } else {
      exceeds = mid;
    }
  }
}

// The first step at which a pass at capacity k can use up the varying deficit; one past the
// last step when none can. The applied depth grows with the step, so the steps are bisected.
int FirstFillingStep(const CaseProbe& probe, DepthInputs& inputs, int k) {
  auto fills = [&](int step) {
    return probe.GreenAmptProfileCanFill(inputs.At(StepDepth(step)), k);
  };
  if (fills(0)) return 0;
  int notYet = 0;
  int filling = kLastStep + 1;
  NarrowBracket(notYet, filling, [&](int step) { return !fills(step); });
  return filling;
}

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
  DepthInputs inputs(probe, wettedDiameterFt);
  std::vector<DeepestDepth> answers;
  answers.reserve(questions.size());
  for (const DepthQuestion& question : questions) {
    bool stopped = false;
    auto meetsAt = [&](int thousandths) {
      stopped = stopped || stop.stop_requested();
      return !stopped && MeetsAllowed(Figure(probe, inputs.At(thousandths), question), P);
    };

    // The shallowest depth decides whether there is anything to search.
    if (stop.stop_requested()) return std::nullopt;
    const double first = Figure(probe, inputs.At(kFirst), question);
    if (!IsAvailable(first)) {
      answers.push_back({DepthOutcome::kNotAvailable, kNotAvailable});
      continue;
    }
    if (first > P) {
      answers.push_back({DepthOutcome::kRunsOffAtEveryDepth, 0});
      continue;
    }

    // The first step whose end exceeds P is bracketed: `meets` meets P, `exceeds` does not (one
    // past the last step: none known). Runoff grows with the depth, so strides that double
    // from the shallowest step close the bracket within 8 runs at any depth, in one or two
    // where a shallow answer allows, and bisecting the steps in it finds that step. The
    // Green-Ampt runoff only grows while no pass can use up the varying deficit: beyond, a
    // location may run off nothing again a little deeper, and a stride could pass over a
    // depth that exceeds P, so from the step before the profile can fill on the steps are
    // scanned one by one.
    const int scanFrom = question.column.greenAmpt
                             ? std::max(FirstFillingStep(probe, inputs, question.k) - 1, 1)
                             : kLastStep + 1;
    int meets = 0;
    int exceeds = kLastStep + 1;
    for (int stride = 1; exceeds > kLastStep && meets < scanFrom - 1 && !stopped; stride *= 2) {
      const int step = std::min(meets + stride, scanFrom - 1);
      if (meetsAt(StepDepth(step))) {
        meets = step;
      } else {
        exceeds = step;
      }
    }
    for (int step = meets + 1; exceeds > kLastStep && step <= kLastStep && !stopped; ++step) {
      if (meetsAt(StepDepth(step))) {
        meets = step;
      } else {
        exceeds = step;
      }
    }
    NarrowBracket(meets, exceeds, [&](int step) { return meetsAt(StepDepth(step)); });
    if (stopped) return std::nullopt;
    if (exceeds > kLastStep) {
      answers.push_back({DepthOutcome::kDeeperThanRange, kDeepestDepthIn});
      continue;
    }

    // Then within that step, down to the resolution.
    int meetsIn = StepDepth(meets);
    int exceedsIn = StepDepth(exceeds);
    NarrowBracket(meetsIn, exceedsIn, meetsAt);
    if (stopped) return std::nullopt;
    answers.push_back({DepthOutcome::kFound, DepthOf(meetsIn)});
  }
  return answers;
}

std::optional<DeepestDepthTable> ComputeDeepestDepthTable(const CaseProbe& probe,
                                                          double allowedPercent,
                                                          std::stop_token stop) {
  std::vector<DepthQuestion> questions;
  for (const RunoffMeasure measure : {RunoffMeasure::kEndOfLateral, RunoffMeasure::kFieldAverage}) {
    for (int intakeColumn = 1; intakeColumn <= kIntakeColumns; ++intakeColumn)
      for (int k = 0; k < kCapacities; ++k)
        questions.push_back({k, DesignColumn{false, intakeColumn}, measure});
    for (int k = 0; k < kCapacities; ++k) questions.push_back({k, kGreenAmptColumn, measure});
  }
  const auto answers = SearchDeepestDepths(probe, questions, allowedPercent, std::nullopt, stop);
  if (!answers) return std::nullopt;

  DeepestDepthTable table;
  table.allowedPercent = ClampedAllowedPercent(allowedPercent);
  size_t i = 0;
  for (auto* perColumn : {&table.endOfLateral, &table.fieldAverage}) {
    auto& greenAmpt = perColumn == &table.endOfLateral ? table.greenAmptEndOfLateral
                                                       : table.greenAmptFieldAverage;
    for (int m = 0; m < kIntakeColumns; ++m)
      for (int k = 0; k < kCapacities; ++k) (*perColumn)[m][k] = (*answers)[i++];
    for (int k = 0; k < kCapacities; ++k) greenAmpt[k] = (*answers)[i++];
  }
  return table;
}

}  // namespace sorvane::design

#include "design/design_texts.h"

#include "model/number_text.h"

namespace sorvane::design {

std::string DeepestDepthText(const DeepestDepth& depth) {
  switch (depth.outcome) {
    case DepthOutcome::kRunsOffAtEveryDepth:
      return std::string(kRunsOffAtEveryDepthText);
    case DepthOutcome::kDeeperThanRange:
      return std::string(kDeeperThanRangeText);
    case DepthOutcome::kFound:
      return FormatFixed(depth.depthIn, 3);
    case DepthOutcome::kNotAvailable:
      break;
  }
  return std::string(kNotAvailableText);
}

std::string PercentText(double percent) { return FormatFixed(percent, 1); }

}  // namespace sorvane::design

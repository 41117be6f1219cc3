#include "design/design_texts.h"

#include "model/model_context.h"
#include "model/number_text.h"
#include "model/run_quantities.h"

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

std::string IntakeColumnLabel(const AnalysisCase& input, int m) {
  if (input.intakeFamilyIndex == kCustomIntakeFamily)
    return m == 2 ? "Customized Values" : std::string(kNotAvailableText);
  const int f = IntakeColumnFamily(input.intakeFamilyIndex + 1, m);
  static const ModelContext table = ModelContext::StartUp();
  if (f < 1 || f > 7) return std::string(kNotAvailableText);
  return table.IntakeFamilyLabel[f] + " Intake Family";
}

std::string ColumnLabel(const AnalysisCase& input, DesignColumn column) {
  return column.greenAmpt ? "Green and Ampt Infiltration"
                          : IntakeColumnLabel(input, column.intakeColumn);
}

std::string PercentText(double percent) { return FormatFixed(percent, 1); }

}  // namespace sorvane::design

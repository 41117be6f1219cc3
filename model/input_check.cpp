#include "model/input_check.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "model/message_text.h"
#include "model/number_text.h"

namespace sorvane {
namespace {

// One range check of the window's fields. The limits themselves are allowed.
struct RangeCheck {
  const std::string* text;
  double low;
  double high;
  // Empty when the check has no warning: a value above the limit is then an error.
  std::string_view warningBefore;
  std::string_view warningAfter;
  std::string_view error;
  InputField field;
};

// The finding of one range check, or nothing when the value passes. An empty field is an
// error even where the check has a warning: there is no typed value to accept.
std::optional<InputFinding> Examine(const RangeCheck& check) {
  const std::string& text = *check.text;
  const double v = LeadingNumber(text);
  const bool empty = IsEmptyField(text);
  if (!empty && v >= check.low && v <= check.high) return std::nullopt;
  if (!empty && v > check.high && !check.warningBefore.empty()) {
    std::string message(check.warningBefore);
    message += TextForMessage(text);
    message += check.warningAfter;
    return InputFinding{true, std::move(message), check.field};
  }
  return InputFinding{false, std::string(check.error), check.field};
}

bool IsListedFamily(int position) { return position >= 0 && position <= kCustomIntakeFamily; }

// The model raises the custom K to a power and divides by N and by N + 1: a K that is not a
// positive number, or an N of 0 or at or below -1, would give it no curve to follow.
std::optional<InputFinding> ExamineCustomPair(const AnalysisCase& input) {
  const double k = LeadingNumber(input.userK);
  if (!std::isfinite(k) || !(k > 0))
    return InputFinding{false, "Invalid K value.", InputField::kUserK};
  const double n = LeadingNumber(input.userN);
  if (!std::isfinite(n) || n == 0 || !(n > -1))
    return InputFinding{false, "Invalid N value.", InputField::kUserN};
  return std::nullopt;
}

}  // namespace

std::vector<InputFinding> CheckInput(const AnalysisCase& input) {
  std::vector<RangeCheck> checks = {
      {&input.systemLengthFt, 150, 3000, "System length of  ",
       " feet is excessive.  Press OK to proceed or Cancel to edit.", "Invalid system length.",
       InputField::kSystemLength},
      {&input.capacityGpm, 100, 3000, "System capacity of  ",
       " gpm is excessive.  Press OK to proceed or Cancel to edit.", "Invalid system capacity.",
       InputField::kCapacity},
      {&input.applicationDepthIn, 0.25, 3, "Application rate of  ",
       " inches is excessive.  Press OK to proceed or Cancel to edit.",
       "Invalid application amount.", InputField::kApplicationDepth},
      {&input.wettedDiameterFt, 1, 150, "Wetted diameter of  ",
       " feet is excessive.  Press OK to proceed or Cancel to edit.", "Invalid wetted diameter.",
       InputField::kWettedDiameter},
  };
  // Option 0 is tested before option 2; under the grid options, or with no option checked,
  // the two fields are not looked at.
  if (input.storageOption == kConstantPercent) {
    checks.push_back(
        {&input.surfStoreValue, 0.1, 40, {}, {}, "Invalid percent slope.", InputField::kSurfStore});
    checks.push_back(
        {&input.residueValue, 0, 100, {}, {}, "Invalid percent residue.", InputField::kResidue});
  } else if (input.storageOption == kUserConstant) {
    checks.push_back({&input.surfStoreValue, 0, 0.5, "Storage of ",
                      " inches is excessive.  Press OK to proceed or Cancel to edit.",
                      "Invalid surface storage.", InputField::kSurfStore});
    checks.push_back({&input.residueValue, 0, 0.4, "Residue storage of ",
                      " inches is excessive.  Press OK to proceed or Cancel to edit.",
                      "Invalid residue storage.", InputField::kResidue});
  }

  std::vector<InputFinding> findings;
  for (const RangeCheck& check : checks) {
    std::optional<InputFinding> finding = Examine(check);
    if (!finding) continue;
    const bool stops = !finding->isWarning;
    findings.push_back(std::move(*finding));
    if (stops) return findings;
  }

  // A position outside the list cannot name a family either; the model must never see it.
  if (!IsListedFamily(input.intakeFamilyIndex)) {
    findings.push_back({false, "Please select an Intake Family", InputField::kIntakeFamily});
    return findings;
  }
  if (input.intakeFamilyIndex == kCustomIntakeFamily) {
    if (std::optional<InputFinding> finding = ExamineCustomPair(input))
      findings.push_back(std::move(*finding));
  }
  return findings;
}

}  // namespace sorvane

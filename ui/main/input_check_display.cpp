#include "ui/main/input_check_display.h"

#include <string_view>

#include "model/case_fields.h"
#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

namespace {

std::string_view ObjectNameOf(InputField field) {
  switch (field) {
    case InputField::kSystemLength:
      return CaseFieldOf(&AnalysisCase::systemLengthFt).objectName;
    case InputField::kCapacity:
      return CaseFieldOf(&AnalysisCase::capacityGpm).objectName;
    case InputField::kApplicationDepth:
      return CaseFieldOf(&AnalysisCase::applicationDepthIn).objectName;
    case InputField::kWettedDiameter:
      return CaseFieldOf(&AnalysisCase::wettedDiameterFt).objectName;
    case InputField::kSurfStore:
      return CaseFieldOf(&AnalysisCase::surfStoreValue).objectName;
    case InputField::kResidue:
      return CaseFieldOf(&AnalysisCase::residueValue).objectName;
    case InputField::kIntakeFamily:
      return CaseFieldOf(&AnalysisCase::intakeFamilyIndex).objectName;
    case InputField::kUserK:
      return CaseFieldOf(&AnalysisCase::userK).objectName;
    case InputField::kUserN:
      return CaseFieldOf(&AnalysisCase::userN).objectName;
  }
  return {};
}

}  // namespace

QString InputFieldObjectName(InputField field) { return QString::fromUtf8(ObjectNameOf(field)); }

std::optional<InputFinding> ShowInputFindings(const std::vector<InputFinding>& findings,
                                              UserDialogs& dialogs, QWidget* parent,
                                              const std::function<void()>& returnToInput) {
  for (const InputFinding& finding : findings) {
    const QString text = QString::fromStdString(finding.message);
    if (finding.isWarning) {
      if (dialogs.warning(parent, text) == UserDialogs::Answer::Ok) continue;
      return finding;
    }
    if (returnToInput) returnToInput();
    dialogs.error(parent, text);
    return finding;
  }
  return std::nullopt;
}

}  // namespace sorvane::ui

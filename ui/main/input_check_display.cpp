#include "ui/main/input_check_display.h"

#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

QString InputFieldObjectName(InputField field) {
  switch (field) {
    case InputField::kSystemLength:
      return "txtSYL";
    case InputField::kCapacity:
      return "txtGPM";
    case InputField::kApplicationDepth:
      return "txtAPPL";
    case InputField::kWettedDiameter:
      return "txtWetDiam";
    case InputField::kSurfStore:
      return "txtSurfStore";
    case InputField::kResidue:
      return "txtResidue";
    case InputField::kIntakeFamily:
      return "cboIntakeFamily";
    case InputField::kUserK:
      return "txtUk";
    case InputField::kUserN:
      return "txtUN";
  }
  return {};
}

std::optional<InputField> ShowInputFindings(const std::vector<InputFinding>& findings,
                                            UserDialogs& dialogs, QWidget* parent,
                                            const std::function<void()>& returnToInput) {
  for (const InputFinding& finding : findings) {
    const QString text = QString::fromStdString(finding.message);
    if (finding.isWarning) {
      if (dialogs.warning(parent, text) == UserDialogs::Answer::Ok) continue;
      return finding.field;
    }
    if (returnToInput) returnToInput();
    dialogs.error(parent, text);
    return finding.field;
  }
  return std::nullopt;
}

}  // namespace sorvane::ui

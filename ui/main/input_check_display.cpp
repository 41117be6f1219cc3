#include "ui/main/input_check_display.h"

#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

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

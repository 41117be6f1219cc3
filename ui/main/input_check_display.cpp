/*
 * Walks the findings in order and returns a copy of the first error, or of the first warning not
 * answered with Ok; accepted warnings leave no trace in the result.
 */
#include "ui/main/input_check_display.h"

#include "ui/dialogs/user_dialogs.h"

namespace sorvane::ui {

std::optional<InputFinding> ShowInputFindings(const std::vector<InputFinding>& findings,
                                              UserDialogs& dialogs, QWidget* parent,
                                              const std::function<void()>& returnToInput) {
  for (const InputFinding& finding : findings) {
    const QString text = QString::fromStdString(finding.message);
    const QString allowed =
        finding.allowed.empty() ? QString() : "Allowed: " + QString::fromStdString(finding.allowed);
    if (finding.isWarning) {
      if (dialogs.warning(parent, text, allowed) == UserDialogs::Answer::Ok) continue;
      return finding;
    }
    // Calling an empty std::function would throw, so a caller may pass one when there is nothing
    // to return to.
    if (returnToInput) returnToInput();
    dialogs.error(parent, text, allowed);
    return finding;
  }
  return std::nullopt;
}

}  // namespace sorvane::ui

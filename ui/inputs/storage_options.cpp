/*
 * Keeps the marks of four checkable actions exclusive by hand: a menu click and a direct choose()
 * take the same path and end in optionChosen(), while setChecked() moves the mark silently.
 */
#include "ui/inputs/storage_options.h"

#include <QAction>

#include "viewmodel/object_names.h"

namespace sorvane::ui {

StorageOptions::StorageOptions(QObject* parent) : QObject(parent) {
  const char* const captions[] = {"Constant % Slope/Residue", "Variable % Slope/Residue",
                                  "User Defined (Constant)", "User Defined (Variable)"};
  for (int option = 0; option < 4; ++option) {
    auto* item = new QAction(captions[option], this);
    item->setObjectName(names::kMnuOptionsSRPrefix + QString::number(option));
    item->setCheckable(true);
    // Qt has already flipped the mark of a checkable item when triggered arrives; choose()
    // sets all four marks itself, so choosing the marked item keeps it marked.
    connect(item, &QAction::triggered, this, [this, option] { choose(option); });
    actions_.append(item);
  }
  actions_[0]->setChecked(true);
}

QAction* StorageOptions::action(int option) const {
  return option >= 0 && option < actions_.size() ? actions_[option] : nullptr;
}

void StorageOptions::choose(int option) {
  // QAction::setChecked() emits toggled, not triggered, so this loop cannot call choose() again.
  // All marks are settled before the signal, because the storage panel's slot reads them back.
  for (int item = 0; item < actions_.size(); ++item) actions_[item]->setChecked(item == option);
  emit optionChosen();
}

void StorageOptions::setChecked(int option) {
  for (QAction* item : actions_) item->setChecked(false);
  // For an option such as -1 or 4, action() returns null and all four items stay unmarked.
  if (QAction* item = action(option)) item->setChecked(true);
}

StorageOptionChecks StorageOptions::checks() const {
  StorageOptionChecks checks{};
  for (int item = 0; item < actions_.size(); ++item) checks[item] = actions_[item]->isChecked();
  return checks;
}

// Disabling blocks only the user: the marks stay, and choose() and setChecked() still work.
void StorageOptions::setEnabled(bool enabled) {
  for (QAction* item : actions_) item->setEnabled(enabled);
}

}  // namespace sorvane::ui

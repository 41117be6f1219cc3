/*
 * Keeps the chosen storage option as a number and mirrors it as the check mark of an action group;
 * choose() stores, marks and signals, while setOption() stores and marks silently.
 */
#include "ui/inputs/storage_options.h"

#include <QAction>
#include <QActionGroup>

#include "viewmodel/object_names.h"
#include "viewmodel/storage_layout.h"

namespace sorvane::ui {
namespace {

constexpr int kOptionCount = 4;

bool IsOption(int option) { return option >= 0 && option < kOptionCount; }

}  // namespace

StorageOptions::StorageOptions(QObject* parent) : QObject(parent), group_(new QActionGroup(this)) {
  // An exclusive group keeps the marked item marked when it is chosen again, and emits
  // triggered all the same: choosing it lays the input out anew.
  group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  // The position is the option number, since action() indexes the group by it; kOptionCount must
  // match the number of captions.
  const char* const captions[] = {"Constant % Slope/Residue", "Variable % Slope/Residue",
                                  "User Defined (Constant)", "User Defined (Variable)"};
  for (int option = 0; option < kOptionCount; ++option) {
    auto* item = group_->addAction(captions[option]);
    item->setObjectName(names::kStorageOptionPrefix + QString::number(option));
    item->setCheckable(true);
    // setChecked() does not emit triggered, so showMark() never leads back into choose().
    connect(item, &QAction::triggered, this, [this, option] { choose(option); });
  }
  showMark();
}

QList<QAction*> StorageOptions::actions() const { return group_->actions(); }

QAction* StorageOptions::action(int option) const {
  return IsOption(option) ? group_->actions()[option] : nullptr;
}

void StorageOptions::choose(int option) {
  // Set before the signal, so that a slot reading option() or layoutOption() gets the new choice.
  setOption(option);
  emit optionChosen();
}

void StorageOptions::setOption(int option) {
  // Out-of-range numbers, such as -1 or 4, all become kNoStorageOption.
  option_ = IsOption(option) ? option : kNoStorageOption;
  showMark();
}

int StorageOptions::layoutOption() const { return LayoutOptionFor(option_); }

void StorageOptions::showMark() {
  if (QAction* item = action(option_)) {
    item->setChecked(true);
  } else if (QAction* marked = group_->checkedAction()) {
    // Without an option no other item takes over the mark, so the old one is cleared here.
    marked->setChecked(false);
  }
}

void StorageOptions::setEnabled(bool enabled) { group_->setEnabled(enabled); }

}  // namespace sorvane::ui

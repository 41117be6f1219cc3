#pragma once
// The four storage option items of the Options menu. Exactly one carries the check mark; the
// window inserts them into its Options menu, the storage panel lays the input out for them.
#include <QList>
#include <QObject>

#include "viewmodel/storage_layout.h"

class QAction;

namespace sorvane::ui {

class StorageOptions : public QObject {
  Q_OBJECT
 public:
  explicit StorageOptions(QObject* parent = nullptr);

  // mnuOptionsSR0 to mnuOptionsSR3, in menu order; SR0 carries the mark at start.
  QList<QAction*> actions() const { return actions_; }
  QAction* action(int option) const;

  // Choosing an item: SR0 to SR3 are set in order, on for `option` and off for the others,
  // then optionChosen() is emitted (also when `option` already carried the mark).
  void choose(int option);
  // Sets the marks as a project file records them: all off, then `option` on when it is 0
  // to 3. Emits nothing; the caller lays the input out when it is ready.
  void setChecked(int option);

  StorageOptionChecks checks() const;
  // SR0 to SR3 tested in order, the last checked wins; -1 when none is checked.
  int checkedOption() const { return StorageOptionFromChecks(checks()); }
  // The option the layout is made for (SR0, SR1, SR2 in order, else 3).
  int layoutOption() const { return LayoutOptionFromChecks(checks()); }

  // Disabled while the Results tab is shown.
  void setEnabled(bool enabled);

 signals:
  void optionChosen();

 private:
  QList<QAction*> actions_;
};

}  // namespace sorvane::ui

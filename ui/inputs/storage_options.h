#pragma once
// The four storage option items of the Options menu: one exclusive action group that shows the
// chosen option, which the panel holds as a number. The window inserts the items into its
// Options menu, the storage panel lays the input out for the option.
#include <QList>
#include <QObject>

#include "model/analysis_case.h"

class QAction;
class QActionGroup;

namespace sorvane::ui {

class StorageOptions : public QObject {
  Q_OBJECT
 public:
  explicit StorageOptions(QObject* parent = nullptr);

  // storageOptionAction0 to storageOptionAction3, in menu order; item 0 carries the mark at start.
  QList<QAction*> actions() const;
  QAction* action(int option) const;

  // Choosing an item: `option` becomes the option and carries the mark, then optionChosen() is
  // emitted (also when `option` already was the option).
  void choose(int option);
  // The option a project file records: 0 to 3, or none marked for any other value. Emits
  // nothing; the caller lays the input out when it is ready.
  void setOption(int option);

  // 0 to 3, or kNoStorageOption.
  int option() const { return option_; }
  // The option the layout is made for: the option, or option 3 when there is none.
  int layoutOption() const;

  // Disabled while the Results tab is shown.
  void setEnabled(bool enabled);

 signals:
  void optionChosen();

 private:
  void showMark();

  QActionGroup* group_;
  int option_ = kConstantPercent;
};

}  // namespace sorvane::ui

#pragma once
// The "Input Data" page in three columns where the window is wide enough for them, and in two
// on a smaller screen: there the pivot-as-built column (its end gun and its diameters by
// segment side by side) moves under the storage inputs, so that nothing needs a side scroll
// bar; the page may then scroll down instead. The guide that takes the column's place moves
// with it.
#include <QBoxLayout>
#include <QGridLayout>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

namespace sorvane::ui {

class InputPageReflow : public QObject {
 public:
  struct Parts {
    QGridLayout* grid = nullptr;  // the page's own
    QLayout* description = nullptr;
    QLayout* system = nullptr;
    QWidget* storage = nullptr;
    QWidget* soil = nullptr;
    QWidget* asBuilt = nullptr;  // laid out by a QBoxLayout
    QWidget* guide = nullptr;    // shown in the place of asBuilt
  };

  // Arranges the area's page (the grid's) in three columns; from then on the area's width
  // decides.
  InputPageReflow(QScrollArea* area, const Parts& parts);

  bool threeColumns() const { return threeColumns_; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int threeColumnWidth() const;
  int threeColumnHeight() const;
  void follow();
  void arrange(bool threeColumns);

  QScrollArea* area_;
  QPointer<QWidget> viewport_;
  QPointer<QWidget> page_;
  Parts parts_;
  bool threeColumns_ = false;
};

}  // namespace sorvane::ui

#pragma once
// resultsFrame, "Percent Potential Runoff": the family label, the results table resultsTable with
// the labels that stand above its columns, and the four summary rows under the capacity columns
// (five with the percent timer).
#include <QGroupBox>
#include <array>

#include "viewmodel/results_view.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace sorvane::ui {

class ResultsFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit ResultsFrame(QWidget* parent = nullptr);

  // The column headings' units and the tooltips follow `units`; the view's own texts come with
  // the next fill.
  void setUnitSystem(UnitSystem units);

  // Writes every text of the view. The current cell and its highlight are left alone, and no
  // cell is entered: filling the table charts nothing.
  void fill(const ResultsView& view);

  // Makes (row, column) the current cell even when it already is: the old cell loses its
  // highlight, the new one gets it (percent-runoff columns), then cellEntered.
  void makeCurrent(int row, int column);

  int currentRow() const;
  int currentColumn() const;
  QTableWidget* table() const { return resultsTable_; }

 signals:
  // A cell became the current cell, by the user or by makeCurrent.
  void cellEntered(int row, int column);

 private:
  void onCurrentCellChanged(int row, int column, int previousRow, int previousColumn);
  void setHighlight(int row, int column, bool on);
  void addSummaryRows(QGridLayout& grid, int first);
  void setRowCount(int rows);
  // The fields of summary row 0 (weightedRunoffField) to 3 (applicationTimeField).
  std::array<QLineEdit*, 3>& summaryFields(int row);

  QTableWidget* resultsTable_ = nullptr;
  QLabel* intakeFamilyHeading_ = nullptr;
  QLabel* lengthHeading_ = nullptr;
  QLabel* diameterHeading_ = nullptr;
  QLabel* storageHeading_ = nullptr;
  std::array<QLabel*, 3> capacityHeading_{}, capacityUnit_{};
  std::array<QLabel*, 4> summaryCaptions_{};
  std::array<QLineEdit*, 3> weightedRunoff_{}, hoursPerRevolution_{}, peakRate_{},
      applicationTime_{};
  // The timer row under the hours per revolution, hidden while the case has no hours at 100 %.
  QLabel* timerCaption_ = nullptr;
  std::array<QLineEdit*, 3> timerSetting_{};
};

}  // namespace sorvane::ui

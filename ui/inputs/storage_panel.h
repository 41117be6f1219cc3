#pragma once
// The slope and residue storage input of the "Input Data" tab: the two fields surfaceStorageEdit
// and residueEdit with their labels, or the storage grid storageGrid with its editor
// storageCellEditor, as the checked storage option asks, and the two guide frames of typical
// storage amounts that appear while a user-defined amount is typed.
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "model/analysis_case.h"
#include "model/unit_system.h"

class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace sorvane::ui {

class StorageGrid;
class StorageOptions;
struct GuideAmount;

class StoragePanel : public QWidget {
  Q_OBJECT
 public:
  explicit StoragePanel(QWidget* parent = nullptr);
  ~StoragePanel() override;

  // The system length as its field shows it (feet or metres), which the layout divides into
  // the segment labels; 0 until set (every label "0 - 0"). Nothing is laid out until asked.
  void setSystemLength(double length);

  // storageOptionAction0 to storageOptionAction3 for the window's Options menu: one exclusive group
  // showing the option (item 0 at start). Choosing one makes it the option and lays out.
  QList<QAction*> optionActions() const;
  // Exactly what choosing item `option` (0 to 3) does, e.g. storageOptionAction0 for File New.
  void chooseOption(int option);
  // The storage option, 0 to 3, or kNoStorageOption when a file recorded none.
  int checkedOption() const;

  // Lays the storage input out for the checked option and the current system length: the
  // two fields (options 0 and 2) or the grid with its headings, widths and segment labels
  // (options 1 and 3). Changes no input text; a pending grid edit is written back first.
  void layOutStorageInput();

  // The fields, texts, grid cells and option check marks of a case; no layout (the window
  // lays out after Open). A pending grid edit is dropped: the case replaces it. The grid's
  // texts go to the column set of the case's option (percents for options 0 and 1, depths
  // otherwise); the other set is empty.
  void load(const AnalysisCase& input);
  // Writes back a pending grid edit, then the fields, the 20 value cells of the checked
  // option's set and the option.
  void store(AnalysisCase& output);
  void commitPendingEdit();
  // Opens the grid editor on a value cell (segment 1 to 10, column 1 or 2) with its text, as a
  // double-click or F2 would, e.g. on the cell the input check stopped at.
  void editGridCell(int segment, int column);
  // File New: both fields and the 20 value cells empty, then the "Constant % Slope/Residue"
  // option chosen. Labels and headings stay.
  void clearForNewProject();

  // Shows the storage values and the guides' amounts in `system` (depths in inches or
  // millimetres, percents as they are) and lays out again; what is typed is converted, and a
  // value not changed keeps the case's text exactly.
  void setUnitSystem(UnitSystem system);

  // The Input state enables, the Results state disables: surfaceStorageEdit, residueEdit and the
  // grid.
  void setInputEnabled(bool enabled);
  // The Input state enables the four option items, the Results state disables them.
  void setOptionsEnabled(bool enabled);

  QLineEdit* surfStoreField() const { return surfStore_; }
  QLineEdit* residueField() const { return residue_; }
  StorageGrid* grid() const { return grid_; }
  // The grid's cell editor storageCellEditor while a cell is edited, else null.
  QLineEdit* cellEditor() const;
  QGroupBox* surfStoreGuide() const { return surfStoreGuide_; }
  QGroupBox* residueGuide() const { return residueGuide_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showGuidesForEditorColumn(int column);
  void reserveGridPlace();
  void hideGuides();
  void showStorageTexts();
  // The option says what the two fields' numbers mean: a new option keeps the texts shown.
  void reinterpretStorageTexts();
  // Each value cell, segment 0 to 9 and value 0 (slope) or 1 (residue), with the case text
  // behind it and the text it shows now.
  using ShownCellVisit =
      std::function<void(int segment, int value, UnitText& caseText, const std::string& shown)>;
  void forEachShownCell(const ShownCellVisit& visit);
  // The grid's cells show the column set of the option laid out: what was typed in the other
  // set is kept behind it.
  void showGridSetOf(int option);
  void showGridTexts();

  // The grid's two sets of cell texts: the percents of the slope options (0 and 1) and the
  // depths of the user-defined ones (2, 3 and none), so that slopes typed under one option are
  // never read as inches under another. The project file holds one grid, the set of its
  // option.
  enum GridSet { kPercentSet = 0, kDepthSet = 1 };
  static GridSet GridSetOf(int option);
  static UnitKind KindOfSet(GridSet set);
  void emptyGridTexts();
  using CellTexts = std::array<std::array<UnitText, 2>, kSegmentCount>;

  double systemLength_ = 0;
  StorageOptions* options_;
  QGridLayout* layout_;
  QLabel* surfStoreLabel_;  // surfaceStorageLabel
  QLabel* residueLabel_;    // residueLabel
  QLineEdit* surfStore_;
  QLineEdit* residue_;
  StorageGrid* grid_;
  QGroupBox* surfStoreGuide_;
  QGroupBox* residueGuide_;
  std::vector<GuideAmount> guideAmounts_;
  UnitSystem unitSystem_ = UnitSystem::kUsCustomary;
  // The case's texts behind the two fields and the grid's value cells.
  UnitText surfStoreText_;
  UnitText residueText_;
  std::array<CellTexts, 2> gridTexts_;
  GridSet shownSet_ = kPercentSet;  // the set the grid's cells show
};

}  // namespace sorvane::ui

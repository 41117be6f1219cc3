// Shows the "Design" tab for the worked case, to look at by eye:
//   sorvane_design_demo [depth-in diameter-ft [family-position [ga]]]
#include <QApplication>
#include <QStringList>

#include "design/design_column.h"
#include "tests/support/model_test_support.h"
#include "ui/design/design_panel.h"

// The report arrives after showRun() has returned, so the panel opens first and the event loop at
// the end brings its figures. Arguments "1.5 30 2 ga" set all four choices.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  sorvane::AnalysisCase input = sorvane::test_support::WorkedCase();
  // The first argument is the program's name. Depth and diameter count only as a pair; a depth
  // alone leaves the worked case as it is.
  if (args.size() > 2) {
    input.applicationDepthIn = args[1].toStdString();
    input.wettedDiameterFt = args[2].toStdString();
  }
  // Text that is no number gives position 0.
  if (args.size() > 3) input.intakeFamilyIndex = static_cast<int16_t>(args[3].toInt());
  const bool greenAmpt = args.size() > 4 && args[4] == "ga";
  sorvane::ui::DesignPanel panel;
  panel.showRun(sorvane::test_support::SharedRunOf(input),
                greenAmpt ? sorvane::design::kGreenAmptColumn
                          : sorvane::design::SelectedFamilyColumn(input.intakeFamilyIndex),
                greenAmpt);
  panel.resize(1340, 720);
  panel.show();
  return app.exec();
}

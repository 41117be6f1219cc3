// Shows the "Results" tab for the example case, to look at by eye:
//   sorvane_results_demo [storage-inches] [ga] [row column]
#include <QApplication>
#include <QString>

#include "tests/support/example_run.h"
#include "ui/results/results_panel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Taken from the application rather than argv, because Qt removes the options it handles itself.
  // Entry 0 is the program's name.
  const QStringList args = app.arguments();
  const std::string storage = args.size() > 1 ? args[1].toStdString() : "0";
  // Anything other than "ga" here selects the intake family.
  const auto model = args.size() > 2 && args[2] == "ga" ? sorvane::DisplayModel::kGreenAmpt
                                                        : sorvane::DisplayModel::kIntakeFamily;
  sorvane::test_support::ExampleRun run(sorvane::test_support::ExampleCase(storage));
  sorvane::ui::ResultsPanel panel;
  int column = sorvane::InitialIntakeColumn(run.input.intakeFamilyIndex);
  // The panel only asks for another column; this handler stores it, runs the model again and shows
  // the new results.
  QObject::connect(&panel, &sorvane::ui::ResultsPanel::intakeColumnStepRequested, &panel,
                   [&](int next) {
                     column = next;
                     run.Rerun();
                     panel.showRun(sorvane::test_support::Shared(run), run.ctx, column, model);
                   });
  panel.showRun(sorvane::test_support::Shared(run), run.ctx, column, model);
  // Row and column are read together from places 3 and 4, so the model argument must be given as
  // well.
  if (args.size() > 4) panel.setCurrentCell(args[3].toInt(), args[4].toInt());
  panel.resize(1400, 640);
  panel.show();
  return app.exec();
}

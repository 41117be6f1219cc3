// Shows the storage and soil panels side by side with a system length field, to look at
// their layout by eye.
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/dialogs/user_dialogs.h"
#include "ui/inputs/soil_panel.h"
#include "ui/inputs/storage_panel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  sorvane::ui::QtUserDialogs dialogs;
  QMainWindow window;
  auto* central = new QWidget(&window);
  auto* length = new QLineEdit("1234", central);
  length->setObjectName("systemLengthEdit");
  auto* storage = new sorvane::ui::StoragePanel(central);
  auto* soil = new sorvane::ui::SoilPanel(dialogs, central);
  storage->setSystemLength(length->text().toDouble());
  QObject::connect(length, &QLineEdit::textChanged, storage,
                   [storage](const QString& text) { storage->setSystemLength(text.toDouble()); });
  QObject::connect(length, &QLineEdit::editingFinished, storage,
                   &sorvane::ui::StoragePanel::layOutStorageInput);
  auto* form = new QFormLayout;
  form->addRow("System Wetted Length (ft)", length);
  auto* column = new QVBoxLayout;
  column->addLayout(form);
  column->addWidget(storage);
  auto* row = new QHBoxLayout(central);
  row->addWidget(soil);
  row->addLayout(column);
  window.setCentralWidget(central);
  QMenu* options = window.menuBar()->addMenu("&Options");
  options->addActions(storage->optionActions());
  options->addSeparator();
  options->addAction(soil->greenAmptAction());
  window.resize(1000, 560);
  window.show();
  const QStringList args = app.arguments();
  if (args.contains("--grid")) storage->chooseOption(3);
  if (args.contains("--green-ampt")) soil->greenAmptAction()->trigger();
  if (args.contains("--custom")) soil->intakeFamilyList()->setCurrentIndex(7);
  return app.exec();
}

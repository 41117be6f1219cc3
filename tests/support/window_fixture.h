#pragma once
// A main window on the offscreen platform whose message boxes and file dialogs are answered
// by script, whose about box is recorded instead of shown, and whose settings live in a
// scratch file (the user's own are never read or written).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tests/support/case_printer.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/main/main_window.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

// Remembers which tab was current each time a box came up, so a test can tell whether the
// window had gone back to "Input Data" before an error box; `atBox`, when set, looks at
// anything else at that moment.
class TabWatchingDialogs : public ScriptedDialogs {
 public:
  QTabWidget* tabs = nullptr;
  QList<int> tabAtBox;
  std::function<void()> atBox;

  using ScriptedDialogs::error;
  using ScriptedDialogs::warning;
  void error(QWidget* parent, const QString& text, const QString& informative) override {
    watch();
    ScriptedDialogs::error(parent, text, informative);
  }
  Answer warning(QWidget* parent, const QString& text, const QString& informative) override {
    watch();
    return ScriptedDialogs::warning(parent, text, informative);
  }

 private:
  void watch() {
    tabAtBox << (tabs ? tabs->currentIndex() : -1);
    if (atBox) atBox();
  }
};

class WindowTest : public ::testing::Test {
 public:
  // Toolbar position 1 to 11, separators included.
  QWidget* toolbarButton(int position) const {
    QWidget* button = window->findChild<QWidget*>(names::ToolbarButtonName(position).c_str());
    EXPECT_NE(button, nullptr) << position;
    return button;
  }

 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>(dialogs, settings);
    dialogs.tabs = window->tabs();
    window->setAboutShower([this](QWidget* owner) { aboutOwners << owner; });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <class T = QWidget>
  T* find(const char* name) const {
    T* widget = window->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
  QAction* action(const char* name) const { return find<QAction>(name); }
  QComboBox* families() const { return find<QComboBox>("intakeFamilyCombo"); }
  void clickToolbar(int position) const {
    auto* button = qobject_cast<QToolButton*>(toolbarButton(position));
    ASSERT_NE(button, nullptr) << position;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QString focusName() const {
    return window->focusWidget() ? window->focusWidget()->objectName() : QString();
  }

  void fill(const std::vector<std::pair<const char*, const char*>>& texts) const {
    for (const auto& [name, text] : texts) edit(name)->setText(text);
  }
  // A case every check accepts: 1300 ft, 800 gpm, 1 in, 40 ft, 1 % slope, no residue,
  // the "0.5 Intake Family".
  void fillValidCase() const {
    fill({{"systemLengthEdit", "1300"},
          {"capacityEdit", "800"},
          {"applicationDepthEdit", "1"},
          {"wettedDiameterEdit", "40"},
          {"surfaceStorageEdit", "1"},
          {"residueEdit", "0"}});
    families()->setCurrentIndex(2);
  }
  void showResults() const { window->tabs()->setCurrentIndex(1); }
  void showInput() const { window->tabs()->setCurrentIndex(0); }

  TabWatchingDialogs dialogs;
  QTemporaryDir settingsFolder;
  QSettings settings{settingsFolder.filePath("settings.ini"), QSettings::IniFormat};
  std::unique_ptr<MainWindow> window;
  QList<QWidget*> aboutOwners;
};

}  // namespace sorvane::ui

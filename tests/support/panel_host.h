#pragma once
// A shown, active window holding one panel and one other field, so that focus moves the way
// it does in the main window.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace sorvane::ui {

template <typename Panel>
struct PanelHost {
  template <typename... Args>
  explicit PanelHost(Args&... args) : panel(new Panel(args..., &window)) {
    auto* layout = new QVBoxLayout(&window);
    other = new QLineEdit(&window);
    other->setObjectName("otherField");
    layout->addWidget(other);
    layout->addWidget(panel);
    window.resize(900, 700);
    window.show();
    window.activateWindow();
    active = QTest::qWaitForWindowActive(&window);
  }

  QWidget window;
  Panel* panel;
  QLineEdit* other = nullptr;
  bool active = false;
};

}  // namespace sorvane::ui

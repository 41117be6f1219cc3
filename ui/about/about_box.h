#pragma once
// The about box: the program's name, version and purpose. Modal when shown from the window.
#include <QDialog>

class QLabel;
class QPushButton;

namespace sorvane::ui {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* owner = nullptr);

  // The texts the box shows once loaded.
  static QString VersionText();      // "Version " + major.minor.revision
  static QString DescriptionText();  // purpose, a blank line, the credits line

 private:
  void showProgramTexts();

  QLabel* icon_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* disclaimer_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace sorvane::ui

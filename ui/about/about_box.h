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

  QLabel* picIcon_ = nullptr;
  QLabel* lblTitle_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QLabel* lblDisclaimer_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
};

}  // namespace sorvane::ui

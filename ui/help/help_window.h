#pragma once
// The user guide's window: the bundled guide in a QTextBrowser, with a find bar (find in the
// text, next and previous, wrapping at either end) and a button back to the start. It is not
// modal: the user keeps typing in the main window while it is open.
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace sorvane::ui {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // With a parent the window stays above it and closes with it.
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows and raises the window at the start of the guide.
  void showContents();
  // Shows the window with the find field focused and its text selected, so typing replaces it.
  void showSearch();
  // Shows the window scrolled to the anchor `topic`; a name the guide lacks shows the start.
  // `fieldNote`, when given, stands above the guide: the field's unit and usual range as the
  // window shows them, which the guide's tables give in US customary units only.
  void showTopic(const QString& topic, const QString& fieldNote = {});

  // Selects the next (previous) match of the find field's text after (before) the current
  // selection, wrapping around once. False, and the text left where it was, when the guide
  // holds no match; the find bar then says so.
  bool findNext();
  bool findPrevious();

  QTextBrowser* browser() const { return browser_; }
  QLineEdit* findField() const { return findField_; }

 private:
  bool find(bool backward);
  void findAsTyped();
  void showFindStatus(bool found);
  void present();

  QTextBrowser* browser_;
  QLineEdit* findField_;
  QPushButton* findNext_;
  QPushButton* findPrevious_;
  QLabel* findStatus_;
  QLabel* fieldNote_;
};

}  // namespace sorvane::ui

/*
 * Builds a separate window around the guide browser, with a find bar and a note line above the
 * text, and wires buttons, shortcuts and typing to a few methods. Opening at a place goes through
 * showTopic(), which shows the window, sets or hides the note, clears the find status and then
 * moves the browser. Searching goes through find(), which keeps no position of its own: the
 * browser's text cursor, with the current match as its selection, is where the next search starts.
 * Moving that cursor therefore changes what Next and Previous find.
 */
#include "ui/help/help_window.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/help/guide_topics.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {

namespace {
QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// About two thirds of the screen, readable lines without being wider than a page.
QSize FirstSize(const QWidget& window) {
  QSize wanted(760, 720);
  // Width and height are limited separately to nine tenths of the free screen: with 1000 by 700
  // free, 760 by 720 becomes 760 by 630. Without a screen the wanted size stands.
  if (const QScreen* screen = window.screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size() * 0.9);
  return wanted;
}
}  // namespace

// Qt::Window keeps this a window of its own; a plain child widget would be drawn inside its
// parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(names::helpWindow);
  setWindowTitle("Sorvane Help");

  auto* contents = Button(names::helpContentsButton, "&Contents", this);
  auto* back = Button(names::helpBackButton, "&Back", this);
  auto* findLabel = new QLabel("&Find:", this);
  findField_ = new QLineEdit(this);
  findField_->setObjectName(names::helpFindEdit);
  findField_->setClearButtonEnabled(true);
  findField_->setPlaceholderText("word or phrase");
  findLabel->setBuddy(findField_);
  findNext_ = Button(names::helpFindNextButton, "&Next", this);
  findPrevious_ = Button(names::helpFindPreviousButton, "&Previous", this);
  findStatus_ = new QLabel(this);
  findStatus_->setObjectName(names::helpFindStatusLabel);

  fieldNote_ = new QLabel(this);
  fieldNote_->setObjectName(names::helpFieldNoteLabel);
  fieldNote_->setWordWrap(true);
  // Plain text, so that a note holding characters such as < is shown as written and not read as
  // markup.
  fieldNote_->setTextFormat(Qt::PlainText);
  fieldNote_->hide();

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(names::helpBrowser);
  // Everything the guide links to is inside it.
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  browser_->setSource(UserGuideUrl());

  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addSpacing(16);
  bar->addWidget(findLabel);
  bar->addWidget(findField_, 1);
  bar->addWidget(findPrevious_);
  bar->addWidget(findNext_);
  bar->addWidget(findStatus_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(fieldNote_);
  layout->addWidget(browser_, 1);

  connect(contents, &QPushButton::clicked, this, [this] { showTopic({}); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // The first page was loaded before the connection above was made, so the button's starting state
  // is set by hand: there is nothing to go back to yet.
  back->setEnabled(false);
  connect(findNext_, &QPushButton::clicked, this, &HelpWindow::findNext);
  connect(findPrevious_, &QPushButton::clicked, this, &HelpWindow::findPrevious);
  connect(findField_, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
  // textEdited, unlike textChanged, is not sent for setText(), so text set by the program starts
  // no search.
  connect(findField_, &QLineEdit::textEdited, this, &HelpWindow::findAsTyped);

  // The keys every reader knows: Ctrl+F to the find field, F3 and Shift+F3 through the matches,
  // Escape closes the window.
  auto* toFind = new QShortcut(QKeySequence::Find, this);
  connect(toFind, &QShortcut::activated, this, &HelpWindow::showSearch);
  auto* next = new QShortcut(QKeySequence::FindNext, this);
  connect(next, &QShortcut::activated, this, &HelpWindow::findNext);
  auto* previous = new QShortcut(QKeySequence::FindPrevious, this);
  connect(previous, &QShortcut::activated, this, &HelpWindow::findPrevious);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  resize(FirstSize(*this));
}

// show() does nothing for a window already open behind others, so raising and activating it are
// separate steps.
void HelpWindow::present() {
  show();
  raise();
  activateWindow();
}

void HelpWindow::showContents() { showTopic({}); }

// Unlike showTopic(), this leaves the page, the field note and the find status as they are.
void HelpWindow::showSearch() {
  present();
  findField_->setFocus(Qt::ShortcutFocusReason);
  findField_->selectAll();
}

void HelpWindow::showTopic(const QString& topic, const QString& fieldNote) {
  present();
  fieldNote_->setText(fieldNote.isEmpty() ? QString() : "In the units shown: " + fieldNote);
  fieldNote_->setVisible(!fieldNote.isEmpty());
  // A new place: what the find bar said about the old one no longer holds.
  findStatus_->clear();
  QUrl url = UserGuideUrl();
  // A topic the guide lacks adds no fragment, so the address stays that of the whole guide and the
  // code below goes to its start.
  if (!topic.isEmpty() && GuideAnchors().contains(topic)) url.setFragment(topic);
  // The same page again still scrolls: the browser only moves when the address changes.
  if (browser_->source() == url) {
    // Reached when a reader has scrolled away and asks for the same place again; setSource() alone
    // would leave the view where it is.
    if (url.hasFragment())
      browser_->scrollToAnchor(topic);
    else
      browser_->moveCursor(QTextCursor::Start);
    return;
  }
  browser_->setSource(url);
  if (!url.hasFragment()) browser_->moveCursor(QTextCursor::Start);
}

bool HelpWindow::findNext() { return find(false); }
bool HelpWindow::findPrevious() { return find(true); }

bool HelpWindow::find(bool backward) {
  const QString text = findField_->text();
  // An empty field is not a failed search: the status is cleared instead of saying "Not found".
  if (text.isEmpty()) {
    findStatus_->clear();
    return false;
  }
  const QTextDocument::FindFlags flags =
      backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  bool found = browser_->find(text, flags);
  if (!found) {
    // Once round: from the other end of the guide, keeping the old place when nothing matches.
    const QTextCursor kept = browser_->textCursor();
    browser_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    // The second try covers the guide from its other end. If the only match lies above the cursor,
    // findNext() fails on the way down, jumps to the start and finds it here; a sole match already
    // selected is found again the same way.
    found = browser_->find(text, flags);
    if (!found) browser_->setTextCursor(kept);
  }
  showFindStatus(found);
  return found;
}

// Typing searches on from where the current match starts, so a longer word keeps its place.
void HelpWindow::findAsTyped() {
  // Collapses the selection to its start. With "run" selected and the field now "runoff", a search
  // from the selection's end would skip the very word being typed; from its start it matches in
  // place. As this comes before the test for an empty field, emptying the field also removes the
  // highlight.
  QTextCursor cursor = browser_->textCursor();
  cursor.setPosition(cursor.selectionStart());
  browser_->setTextCursor(cursor);
  if (findField_->text().isEmpty()) {
    findStatus_->clear();
    return;
  }
  find(false);
}

void HelpWindow::showFindStatus(bool found) {
  findStatus_->setText(found ? QString() : QStringLiteral("Not found"));
}

}  // namespace sorvane::ui

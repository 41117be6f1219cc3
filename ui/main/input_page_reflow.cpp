#include "ui/main/input_page_reflow.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace sorvane::ui {

namespace {

constexpr Qt::Alignment kTopLeft = Qt::AlignTop | Qt::AlignLeft;

int MinimumWidth(const QWidget* widget) {
  return std::max(widget->minimumSizeHint().width(), widget->minimumWidth());
}

}  // namespace

InputPageReflow::InputPageReflow(QScrollArea* area, const Parts& parts)
    : QObject(area),
      area_(area),
      viewport_(area->viewport()),
      page_(area->widget()),
      parts_(parts) {
  arrange(true);
  viewport_->installEventFilter(this);
  page_->installEventFilter(this);
}

bool InputPageReflow::eventFilter(QObject* watched, QEvent* event) {
  // The viewport's width changes with the window, the columns' widths with what they show
  // (a grid widened by long segment labels, the units).
  // Only the pointers are compared: while the window goes, these events come from widgets
  // already half destroyed.
  const bool resized = event->type() == QEvent::Resize && watched == viewport_;
  const bool relaid = event->type() == QEvent::LayoutRequest && watched == page_;
  if ((resized || relaid) && viewport_ && page_) follow();
  return QObject::eventFilter(watched, event);
}

// What the page needs across with the pivot-as-built column beside the pivot fields, whichever
// way it stands now.
int InputPageReflow::threeColumnWidth() const {
  int asBuilt = MinimumWidth(parts_.guide);
  QLayout* column = parts_.asBuilt->layout();
  for (int i = 0; i < column->count(); ++i)
    if (const QWidget* part = column->itemAt(i)->widget())
      asBuilt = std::max(asBuilt, MinimumWidth(part));
  const QMargins margins = parts_.grid->contentsMargins();
  return margins.left() +
         std::max(parts_.description->minimumSize().width(), MinimumWidth(parts_.storage)) +
         std::max(parts_.system->minimumSize().width(), MinimumWidth(parts_.soil)) + asBuilt +
         2 * parts_.grid->horizontalSpacing() + margins.right();
}

// The page's height in three columns: the pivot-as-built column (or its guide) beside the two
// rows of the other inputs.
int InputPageReflow::threeColumnHeight() const {
  int column = 0;
  QLayout* parts = parts_.asBuilt->layout();
  for (int i = 0; i < parts->count(); ++i)
    if (const QWidget* part = parts->itemAt(i)->widget())
      column += part->sizeHint().height() + (column > 0 ? parts->spacing() : 0);
  column = std::max(column, parts_.guide->sizeHint().height());
  const int rows =
      std::max(parts_.description->minimumSize().height(), parts_.system->minimumSize().height()) +
      parts_.grid->verticalSpacing() +
      std::max(parts_.storage->sizeHint().height(), parts_.soil->sizeHint().height());
  const QMargins margins = parts_.grid->contentsMargins();
  return margins.top() + std::max(rows, column) + margins.bottom();
}

void InputPageReflow::follow() {
  // Measured without the scroll bars the page itself brings: two columns are taller, and the
  // scroll bar down they need would otherwise keep the page in two columns for good.
  const QSize room = area_->maximumViewportSize();
  int across = room.width();
  if (threeColumnHeight() > room.height()) across -= area_->verticalScrollBar()->sizeHint().width();
  const bool wide = across >= threeColumnWidth();
  if (wide != threeColumns_) arrange(wide);
}

void InputPageReflow::arrange(bool threeColumns) {
  threeColumns_ = threeColumns;
  QGridLayout* grid = parts_.grid;
  for (QWidget* moved : {parts_.soil, parts_.asBuilt, parts_.guide}) grid->removeWidget(moved);
  auto* column = static_cast<QBoxLayout*>(parts_.asBuilt->layout());
  if (threeColumns) {
    column->setDirection(QBoxLayout::TopToBottom);
    grid->addWidget(parts_.soil, 1, 1, kTopLeft);
    grid->addWidget(parts_.asBuilt, 0, 2, 2, 1, kTopLeft);
    grid->addWidget(parts_.guide, 0, 2, 2, 1, kTopLeft);
  } else {
    // The soil inputs reach down beside the storage inputs and the column under them.
    column->setDirection(QBoxLayout::LeftToRight);
    grid->addWidget(parts_.soil, 1, 1, 2, 1, kTopLeft);
    grid->addWidget(parts_.asBuilt, 2, 0, kTopLeft);
    grid->addWidget(parts_.guide, 2, 0, kTopLeft);
  }
  // The room left over stays under and beside the page's parts.
  grid->setRowStretch(2, threeColumns ? 1 : 0);
  grid->setRowStretch(3, threeColumns ? 0 : 1);
}

}  // namespace sorvane::ui

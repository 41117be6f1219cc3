#pragma once
// The field map on the Results tab: the field from above, coloured by the percent runoff of
// the capacity and intake column shown, the ring of the current row outlined. Hovering a ring
// shows its distance, wetted diameter, storage and percent; a click asks for its row.
#include <QWidget>
#include <optional>

#include "viewmodel/field_map.h"

namespace sorvane::ui {

class FieldMapView : public QWidget {
  Q_OBJECT
 public:
  explicit FieldMapView(QWidget* parent = nullptr);

  void setMap(FieldMap map, std::optional<int> selectedRow);
  void setSelectedRow(std::optional<int> row);
  const FieldMap& map() const { return map_; }
  std::optional<int> selectedRow() const { return selectedRow_; }
  // The results row of the ring under `position` (widget coordinates), none off the field.
  std::optional<int> rowAt(const QPoint& position) const;
  // The tooltip of the ring under `position`, empty off the field.
  QString toolTipAt(const QPoint& position) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void rowClicked(int row);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRectF mapArea() const;

  FieldMap map_;
  std::optional<int> selectedRow_;
};

}  // namespace sorvane::ui

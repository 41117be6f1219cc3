#pragma once
// The design map on the Design tab: hovering tells which point is under the mouse, a click
// picks it.
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "design/design_map.h"
#include "design/package_comparison.h"
#include "drawing/design_map_drawing.h"

namespace sorvane::ui {

class DesignMapView : public QWidget {
  Q_OBJECT
 public:
  explicit DesignMapView(QWidget* parent = nullptr);

  void setMap(const design::DesignMap& map, std::optional<QPointF> currentDesign);
  void clear();
  // The units its axes are ticked and titled in.
  void setUnitSystem(UnitSystem units);
  UnitSystem unitSystem() const { return units_; }
  const design::DesignMap& map() const { return map_; }
  const drawing::MapMarks& marks() const { return marks_; }
  // Picks a point as a click on it does (depth index, diameter index).
  void selectPoint(const QPoint& point);

  QSize sizeHint() const override { return {560, 460}; }
  QSize minimumSizeHint() const override { return {360, 300}; }

 signals:
  // The grid point under the mouse; none when it leaves the cells.
  void hovered(std::optional<QPoint> point);
  void pointSelected(QPoint point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::optional<QPoint> pointAt(const QPointF& position) const;

  design::DesignMap map_;
  drawing::MapMarks marks_;
  UnitSystem units_ = UnitSystem::kUsCustomary;
};

// The package comparison's bar chart on the Design tab.
class PackageChartView : public QWidget {
  Q_OBJECT
 public:
  explicit PackageChartView(QWidget* parent = nullptr);
  void setPackages(std::vector<design::PackageComparison> packages,
                   std::array<QString, 3> capacityLabels);
  QSize sizeHint() const override { return {560, 320}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<design::PackageComparison> packages_;
  std::array<QString, 3> capacityLabels_;
};

}  // namespace sorvane::ui

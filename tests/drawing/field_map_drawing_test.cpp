#include "drawing/field_map_drawing.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "tests/support/model_test_support.h"

namespace sorvane::drawing {
namespace {

// The worked case with location j running off 5 j percent, so every ring has a step of its
// own up to the last, and an end gun's ring over the first quarter of the circle.
FieldMap ExampleMap(bool withOuterRing = false) {
  AnalysisResults results;
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 10; ++j)
      for (int m = 0; m < 3; ++m) results.percentRunoff[k][j][m] = 5.0 * j;
  for (int j = 0; j < 10; ++j) results.segmentStorageMm[j] = 0;
  AnalysisCase input = test_support::WorkedCase();
  if (withOuterRing) {
    input.endGunOn = true;
    input.endGunRadiusFt = "260";
    input.endGunCirclePercent = "25";
    EndGunResults& gun = results.endGun.emplace();
    for (int k = 0; k < 3; ++k)
      for (int m = 0; m < 3; ++m) gun.percentRunoff[k][m] = 50;
  }
  const CaseRun run = test_support::RunOf(input, results);
  const ModelContext ctx = ModelContext::StartUp();
  return BuildFieldMap(run, BuildResultsView(run, ctx, 2, DisplayModel::kIntakeFamily), 1);
}

QFont MapFont() {
  QFont font;
  font.setPixelSize(11);
  return font;
}

// The map drawn over `area` of a white image as large as the area.
QImage PaintedOnWhite(const QRectF& area, const FieldMap& map,
                      std::optional<int> currentRow = std::nullopt) {
  QImage image(area.size().toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(MapFont());
  DrawFieldMap(painter, area, map, currentRow);
  painter.end();
  return image;
}

struct AreaRow {
  QSizeF size;
  bool legendBeside;
};

class FieldMapPlacementTest : public ::testing::TestWithParam<AreaRow> {};

// The tab's area at 1366x768 and at 1024x700, the results report's, and a tall one.
TEST_P(FieldMapPlacementTest, PartsStayInTheAreaAndApart) {
  const QRectF area(QPointF(7, 5), GetParam().size);
  const FieldMap map = ExampleMap();
  const FieldMapPlacement p = PlaceFieldMap(area, QFontMetricsF(MapFont()), map);
  const QRectF circle(p.centre.x() - p.radius, p.centre.y() - p.radius, 2 * p.radius, 2 * p.radius);
  EXPECT_EQ(p.legendBeside, GetParam().legendBeside);
  EXPECT_GT(p.radius, 40);
  for (const QRectF& part : {circle, p.legend, p.scale, p.title})
    EXPECT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(part))
        << part.x() << ", " << part.y();
  EXPECT_FALSE(circle.intersects(p.legend));
  EXPECT_FALSE(circle.intersects(p.scale));
  EXPECT_FALSE(circle.intersects(p.title));
  EXPECT_FALSE(p.legend.intersects(p.scale));
}

INSTANTIATE_TEST_SUITE_P(Areas, FieldMapPlacementTest,
                         ::testing::Values(AreaRow{{514, 200}, true}, AreaRow{{172, 200}, true},
                                           AreaRow{{540, 130}, true}, AreaRow{{200, 420}, false}));

struct PixelRow {
  double eastFraction;  // of the field's radius
  double northFraction;
  int row;
};

class FieldMapPaintTest : public ::testing::TestWithParam<PixelRow> {};

// What is painted at a point is the colour of the ring that a click there selects.
TEST_P(FieldMapPaintTest, PaintedColourIsThatOfTheRingFoundThere) {
  const QRectF area(0, 0, 420, 260);
  const FieldMap map = ExampleMap(true);
  const QImage image = PaintedOnWhite(area, map);

  const FieldMapPlacement p = PlaceFieldMap(area, QFontMetricsF(MapFont()), map);
  const QPointF at(p.centre.x() + GetParam().eastFraction * p.radius,
                   p.centre.y() - GetParam().northFraction * p.radius);
  const std::optional<int> row = FieldMapRowAt(area, QFontMetricsF(MapFont()), map, at);
  ASSERT_EQ(row, GetParam().row);
  const FieldMapRing& ring = map.rings[static_cast<size_t>(*row)];
  EXPECT_EQ(image.pixelColor(at.toPoint()), RunoffColour(ring.runoffClass))
      << at.x() << ", " << at.y();
}

// The field reaches 1.2 L with the end gun: ring j spans j/12 to (j + 1)/12 of the radius.
INSTANTIATE_TEST_SUITE_P(Points, FieldMapPaintTest,
                         ::testing::Values(PixelRow{0.5 / 12, 0.02, 0}, PixelRow{3.5 / 12, 0, 3},
                                           PixelRow{0, -6.5 / 12, 6}, PixelRow{-9.5 / 12, 0, 9},
                                           PixelRow{0.6, 0.65, 10}));

TEST(FieldMapDrawingTest, OuterRingIsPaintedOnlyOverItsShare) {
  const QRectF area(0, 0, 420, 260);
  const FieldMap map = ExampleMap(true);
  const QImage image = PaintedOnWhite(area, map);
  const FieldMapPlacement p = PlaceFieldMap(area, QFontMetricsF(MapFont()), map);
  // West of the pivot, beyond the lateral: off the field.
  const QPointF west(p.centre.x() - 1.1 / 1.2 * p.radius, p.centre.y());
  EXPECT_EQ(FieldMapRowAt(area, QFontMetricsF(MapFont()), map, west), std::nullopt);
  EXPECT_EQ(image.pixelColor(west.toPoint()), QColor(Qt::white));
}

TEST(FieldMapDrawingTest, MapWithoutAFieldDrawsNothing) {
  FieldMap map = ExampleMap();
  map.outerM = 0;
  const QImage image = PaintedOnWhite(QRectF(0, 0, 200, 200), map, 3);
  QImage white(200, 200, QImage::Format_RGB32);
  white.fill(Qt::white);
  EXPECT_EQ(image, white);
  EXPECT_EQ(FieldMapRowAt(QRectF(0, 0, 200, 200), QFontMetricsF(MapFont()), map, {100, 100}),
            std::nullopt);
}

}  // namespace
}  // namespace sorvane::drawing

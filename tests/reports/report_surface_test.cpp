/*
 * Checks how a report surface moves its text position and how it turns points into device pixels.
 * The first tests use RecordingSurface, which keeps the calls as data; the others paint through
 * PainterSurface on an image whose dots per metre set the resolution. Positions and sizes are
 * given in points, 72 to the inch, so the expected pixels are points times dpi / 72.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "reports/painter_surface.h"
#include "tests/support/recording_surface.h"

namespace sorvane::reports {
namespace {

TEST(ReportSurfacePrint, TextPositionFollowsTheLineEndRules) {
  RecordingSurface s(600);
  s.setFontSize(10);
  s.setCurrentX(25);
  s.setCurrentY(35);
  s.print("abc", LineEnd::kStay);
  EXPECT_DOUBLE_EQ(s.currentX(), 25 + 3 * RecordingSurface::characterWidth(10));
  EXPECT_DOUBLE_EQ(s.currentY(), 35);

  // A new line returns to x = 0, not to the 25 where the text began, and goes down 1.15 times the
  // font size: 11.5 for size 10.
  s.print("de", LineEnd::kNewLine);
  EXPECT_DOUBLE_EQ(s.currentX(), 0);
  EXPECT_DOUBLE_EQ(s.currentY(), 35 + 11.5);

  s.setFontSize(20);
  s.setCurrentX(45);
  // An empty text still ends its line, at the height of the font now set: 23 for size 20, which
  // takes y from 46.5 to 69.5.
  s.print("", LineEnd::kNewLine);
  EXPECT_DOUBLE_EQ(s.currentX(), 0);
  EXPECT_DOUBLE_EQ(s.currentY(), 46.5 + 23) << "a line of the current font";

  const auto prints = s.prints();
  ASSERT_EQ(prints.size(), 2u) << "an empty text draws nothing";
  EXPECT_EQ(prints[0].text, "abc");
  EXPECT_DOUBLE_EQ(prints[0].x, 25);
  EXPECT_EQ(prints[1].text, "de");
  EXPECT_DOUBLE_EQ(prints[1].x, 25 + 3 * RecordingSurface::characterWidth(10));
  EXPECT_DOUBLE_EQ(prints[1].y, 35);
}

TEST(ReportSurfacePrint, PictureLeavesTheTextPositionAlone) {
  RecordingSurface s(600);
  s.setCurrentX(5);
  s.setCurrentY(10);
  s.drawPicture({{}, 340, 255}, 200, 150);
  EXPECT_DOUBLE_EQ(s.currentX(), 5);
  EXPECT_DOUBLE_EQ(s.currentY(), 10);
  ASSERT_EQ(s.pictures().size(), 1u);
  // For a picture x2 holds the width, not the right edge, which would be 540 here.
  EXPECT_DOUBLE_EQ(s.pictures()[0].x2, 340);
}

// A white page of 8 by 2 inches. The resolution is stored as whole dots per metre, so 96 dpi is
// rounded from 3779.5 to 3780.
QImage PageImage(int dpi) {
  QImage image(8 * dpi, 2 * dpi, QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  return image;
}

// Points are the same length on every device: a report laid out on the screen and on paper
// must put its columns at the same places.
TEST(PainterSurface, MeasuresInPointsWhateverTheResolution) {
  const std::string text = "Weighted Average Percent Runoff  =  22.2%";
  double width[2], height[2];
  const int dpis[2] = {96, 1200};
  for (int i = 0; i < 2; ++i) {
    QImage image = PageImage(dpis[i]);
    QPainter painter(&image);
    PainterSurface s(painter, 576);
    s.setFontSize(14);
    s.setBold(true);
    width[i] = s.textWidth(text);
    // Printing an empty line from y = 0 leaves the line height as the new position.
    s.setCurrentY(0);
    s.print("", LineEnd::kNewLine);
    height[i] = s.currentY();
  }
  // 14-point bold serif: about a quarter of a point per character and point.
  EXPECT_GT(width[1], 200);
  EXPECT_LT(width[1], 350);
  // The tolerances leave room for font metrics rounded to the coarser pixels of 96 dpi.
  EXPECT_NEAR(width[0], width[1], width[1] * 0.04);
  EXPECT_NEAR(height[0], height[1], height[1] * 0.1);
  EXPECT_NEAR(height[1], 14 * 1.15, 14 * 0.15);
}

TEST(PainterSurface, PictureIsDrawnAtItsOwnSizeInDevicePixels) {
  QImage image = PageImage(300);
  QPainter painter(&image);
  PainterSurface s(painter, 576);
  QRectF target;
  // The callback draws nothing and only keeps the rectangle it is given. At 300 dpi, 72 and 36
  // points become 300 and 150 pixels.
  s.drawPicture({[&](QPainter&, const QRectF& r) { target = r; }, 340, 255}, 72, 36);
  EXPECT_DOUBLE_EQ(target.x(), 300);
  EXPECT_DOUBLE_EQ(target.y(), 150);
  EXPECT_NEAR(target.width(), 340 * 300 / 72.0, 1e-9);
  EXPECT_NEAR(target.height(), 255 * 300 / 72.0, 1e-9);
}

TEST(PainterSurface, TextGoesBelowAndRightOfTheTextPosition) {
  QImage image = PageImage(96);
  {
    QPainter painter(&image);
    PainterSurface s(painter, 576);
    s.setFontSize(20);
    s.setCurrentX(72);  // one inch: 96 pixels
    s.setCurrentY(36);  // half an inch: 48 pixels
    s.print("MMMM", LineEnd::kStay);
  }
  // Starting from the image's size makes a blank page fail: top would stay 192, beyond the upper
  // bound of 68.
  int top = image.height(), left = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        top = std::min(top, y);
        left = std::min(left, x);
      }
  // Text placed with its baseline at the position would have its ink above row 48.
  EXPECT_GE(top, 48);
  EXPECT_LT(top, 48 + 20);
  // One pixel to the left of 96 is allowed for the smoothed edge of the first letter.
  EXPECT_GE(left, 95);
  EXPECT_LT(left, 96 + 8);
}

}  // namespace
}  // namespace sorvane::reports

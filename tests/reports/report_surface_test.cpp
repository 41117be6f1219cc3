/*
 * Pins down the drawing contract that the report layouts rely on, for both surfaces that implement
 * it. The recording surface is checked by its arithmetic: how printing moves the text position,
 * what gets recorded, and that pictures leave the position alone. The painter surface is checked
 * by drawing into images of known resolution, where twips (1440 to the inch) must come out as the
 * right number of pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "reports/painter_surface.h"
#include "tests/support/recording_surface.h"

namespace sorvane::reports {
namespace {

// The recording surface's line height is 23 twips per point: 10 points move down 230, from 700 to
// 930, and 20 points move down 460, to 1390.
TEST(ReportSurfacePrint, TextPositionFollowsTheLineEndRules) {
  RecordingSurface s(12000);
  s.setFontSize(10);
  s.setCurrentX(500);
  s.setCurrentY(700);
  s.print("abc", LineEnd::kStay);
  EXPECT_DOUBLE_EQ(s.currentX(), 500 + 3 * RecordingSurface::characterWidth(10));
  EXPECT_DOUBLE_EQ(s.currentY(), 700);

  s.print("de", LineEnd::kNewLine);
  // A new line goes back to 0, not to the 500 where the text began, so a caller must set X again
  // for each line.
  EXPECT_DOUBLE_EQ(s.currentX(), 0);
  EXPECT_DOUBLE_EQ(s.currentY(), 700 + 230);

  s.setFontSize(20);
  s.setCurrentX(900);
  s.print("", LineEnd::kNewLine);
  EXPECT_DOUBLE_EQ(s.currentX(), 0);
  EXPECT_DOUBLE_EQ(s.currentY(), 930 + 460) << "a line of the current font";

  const auto prints = s.prints();
  ASSERT_EQ(prints.size(), 2u) << "an empty text draws nothing";
  EXPECT_EQ(prints[0].text, "abc");
  EXPECT_DOUBLE_EQ(prints[0].x, 500);
  EXPECT_EQ(prints[1].text, "de");
  EXPECT_DOUBLE_EQ(prints[1].x, 500 + 3 * RecordingSurface::characterWidth(10));
  EXPECT_DOUBLE_EQ(prints[1].y, 700);
}

TEST(ReportSurfacePrint, PictureLeavesTheTextPositionAlone) {
  RecordingSurface s(12000);
  s.setCurrentX(100);
  s.setCurrentY(200);
  s.drawPicture({{}, 6800, 5100}, 4000, 3000);
  EXPECT_DOUBLE_EQ(s.currentX(), 100);
  EXPECT_DOUBLE_EQ(s.currentY(), 200);
  ASSERT_EQ(s.pictures().size(), 1u);
  // For a picture, x2 holds the width and not the right edge, which would be 4000 + 6800 = 10800.
  EXPECT_DOUBLE_EQ(s.pictures()[0].x2, 6800);
}

// A blank page of 8 by 2 inches. Qt stores the resolution in whole dots per metre, so it is
// rounded: 96 dpi gives 3780.
QImage PageImage(int dpi) {
  QImage image(8 * dpi, 2 * dpi, QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  return image;
}

// Twips are the same length on every device: a report laid out on the screen and on paper
// must put its columns at the same places.
TEST(PainterSurface, MeasuresInTwipsWhateverTheResolution) {
  const std::string text = "Weighted Average Percent Runoff  =  22.2%";
  double width[2], height[2];
  const int dpis[2] = {96, 1200};
  for (int i = 0; i < 2; ++i) {
    QImage image = PageImage(dpis[i]);
    QPainter painter(&image);
    PainterSurface s(painter, 11520);
    s.setFontSize(14);
    s.setBold(true);
    width[i] = s.textWidth(text);
    // Starting from 0, an empty line leaves Y at exactly one line height.
    s.setCurrentY(0);
    s.print("", LineEnd::kNewLine);
    height[i] = s.currentY();
  }
  // 14-point bold serif: about a quarter of a point per character and point.
  EXPECT_GT(width[1], 4000);
  EXPECT_LT(width[1], 7000);
  // The 1200 dpi figures are the reference, as pixel rounding hardly matters there; at 96 dpi one
  // pixel is already 15 twips.
  EXPECT_NEAR(width[0], width[1], width[1] * 0.04);
  EXPECT_NEAR(height[0], height[1], height[1] * 0.1);
  EXPECT_NEAR(height[1], 14 * 20 * 1.15, 14 * 20 * 0.15);
}

TEST(PainterSurface, PictureIsDrawnAtItsOwnSizeInDevicePixels) {
  QImage image = PageImage(300);
  QPainter painter(&image);
  PainterSurface s(painter, 11520);
  QRectF target;
  // The callback only keeps the rectangle it is given. At 300 dpi, 1440 twips become 300 pixels
  // and 720 become 150.
  s.drawPicture({[&](QPainter&, const QRectF& r) { target = r; }, 6800, 5100}, 1440, 720);
  EXPECT_DOUBLE_EQ(target.x(), 300);
  EXPECT_DOUBLE_EQ(target.y(), 150);
  EXPECT_NEAR(target.width(), 6800 * 300 / 1440.0, 1e-9);
  EXPECT_NEAR(target.height(), 5100 * 300 / 1440.0, 1e-9);
}

TEST(PainterSurface, TextGoesBelowAndRightOfTheTextPosition) {
  QImage image = PageImage(96);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    PainterSurface s(painter, 11520);
    s.setFontSize(20);
    s.setCurrentX(1440);  // one inch: 96 pixels
    s.setCurrentY(720);   // half an inch: 48 pixels
    s.print("MMMM", LineEnd::kStay);
  }
  // Starting at the far edges makes a page without dark pixels fail the upper bounds below.
  int top = image.height(), left = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        top = std::min(top, y);
        left = std::min(left, x);
      }
  EXPECT_GE(top, 48);
  EXPECT_LT(top, 48 + 20);
  // One pixel of slack to the left of 96 for the edge of the glyph.
  EXPECT_GE(left, 95);
  EXPECT_LT(left, 96 + 8);
}

}  // namespace
}  // namespace sorvane::reports

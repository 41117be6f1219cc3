// A report page on a printer's paper: drawn from the paper's corner like the PDF, and scaled
// into the printable area only where the printer (or the user's margins) leaves less room
// than the report's half-inch margins. Real printers' pages: ui_printing's tests.
#include "reports/page_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sorvane::reports {
namespace {

constexpr double kEps = 1e-6;

struct FitCase {
  const char* name;
  QRectF printable;
  bool unchanged;
};

// The report box of a letter page: 36 to 576 across, 36 to 756 down.
const QRectF kLetterBox = ReportBox(612, 792);

const FitCase kFits[] = {
    {"PrinterMarginsWithinTheReportsMargins", QRectF(12, 12, 612 - 24, 792 - 24), true},
    {"ExactlyTheReportsMargins", kLetterBox, true},
    {"WiderLeftMarginOnly", QRectF(50, 12, 612 - 62, 792 - 24), false},
    {"OneInchAllRound", QRectF(72, 72, 612 - 144, 792 - 144), false},
    {"ShortPaperOnly", QRectF(0, 0, 612, 500), false},
};

class FitIntoPrintableTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitIntoPrintableTest, WhatIsDrawnLandsInsideUnscaledWhenItCan) {
  const FitCase& c = GetParam();
  const QTransform fit = FitIntoPrintable(kLetterBox, c.printable);
  const QRectF landed = fit.mapRect(kLetterBox);
  EXPECT_GE(landed.left(), c.printable.left() - kEps);
  EXPECT_GE(landed.top(), c.printable.top() - kEps);
  EXPECT_LE(landed.right(), c.printable.right() + kEps);
  EXPECT_LE(landed.bottom(), c.printable.bottom() + kEps);
  EXPECT_EQ(fit.isIdentity(), c.unchanged);
  EXPECT_LE(fit.m11(), 1 + kEps) << "never scaled up";
  EXPECT_DOUBLE_EQ(fit.m11(), fit.m22()) << "the same scale both ways";
  // Scaled only as far as the room asks: the page touches the printable area on one side.
  if (!c.unchanged && fit.m11() < 1) {
    EXPECT_TRUE(std::abs(landed.width() - c.printable.width()) < 1e-6 ||
                std::abs(landed.height() - c.printable.height()) < 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Printers, FitIntoPrintableTest, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitIntoPrintableTest, OnlyAShiftWhenTheRoomIsWideEnough) {
  const QTransform fit = FitIntoPrintable(kLetterBox, QRectF(50, 12, 550, 768));
  EXPECT_DOUBLE_EQ(fit.m11(), 1);
  EXPECT_DOUBLE_EQ(fit.dx(), 14);
  EXPECT_DOUBLE_EQ(fit.dy(), 0);
}

TEST(FitIntoPrintableTest, InDevicePixelsKeepsTheScaleAndConvertsTheShift) {
  const QTransform px = InDevicePixels(QTransform(0.5, 0, 0, 0.5, 72, 36), 300, 600);
  EXPECT_DOUBLE_EQ(px.m11(), 0.5);
  EXPECT_DOUBLE_EQ(px.dx(), 300);
  EXPECT_DOUBLE_EQ(px.dy(), 300);
}

}  // namespace
}  // namespace sorvane::reports

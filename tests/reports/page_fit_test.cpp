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

// The report box of a letter page: 720 to 11520 across, 720 to 15120 down.
const QRectF kLetterBox = ReportBox(12240, 15840);

const FitCase kFits[] = {
    {"PrinterMarginsWithinTheReportsMargins", QRectF(240, 240, 12240 - 480, 15840 - 480), true},
    {"ExactlyTheReportsMargins", kLetterBox, true},
    {"WiderLeftMarginOnly", QRectF(1000, 240, 12240 - 1240, 15840 - 480), false},
    {"OneInchAllRound", QRectF(1440, 1440, 12240 - 2880, 15840 - 2880), false},
    {"ShortPaperOnly", QRectF(0, 0, 12240, 10000), false},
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
  const QTransform fit = FitIntoPrintable(kLetterBox, QRectF(1000, 240, 11000, 15360));
  EXPECT_DOUBLE_EQ(fit.m11(), 1);
  EXPECT_DOUBLE_EQ(fit.dx(), 280);
  EXPECT_DOUBLE_EQ(fit.dy(), 0);
}

TEST(FitIntoPrintableTest, InDevicePixelsKeepsTheScaleAndConvertsTheShift) {
  const QTransform px = InDevicePixels(QTransform(0.5, 0, 0, 0.5, 1440, 720), 300, 600);
  EXPECT_DOUBLE_EQ(px.m11(), 0.5);
  EXPECT_DOUBLE_EQ(px.dx(), 300);
  EXPECT_DOUBLE_EQ(px.dy(), 300);
}

}  // namespace
}  // namespace sorvane::reports

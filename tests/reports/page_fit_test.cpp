// A report page on a printer's paper: drawn from the paper's corner like the PDF, and scaled
// into the printable area only where the printer (or the user's margins) leaves less room
// than the report's half-inch margins.
#include "reports/page_fit.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include "reports/report_output.h"
#include "tests/support/pdf_text.h"
#include "tests/support/sample_content.h"

namespace sorvane::reports {
namespace {

using test_support::SampleContent;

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

// Printed through the printer path into PDF files, as a user printing to a file would: every
// word of both reports stands within the report's margins on Letter and A4, and within the
// user's own margins when they are wider.
struct PrintCase {
  const char* name;
  QPageSize::PageSizeId paper;
  double marginPoints;  // chosen in the printer's dialog
  ReportKind kind;
};

const PrintCase kPrints[] = {
    {"ResultsLetter", QPageSize::Letter, 10, ReportKind::kResults},
    {"PlotLetter", QPageSize::Letter, 10, ReportKind::kPlot},
    {"ResultsA4", QPageSize::A4, 10, ReportKind::kResults},
    {"PlotA4", QPageSize::A4, 10, ReportKind::kPlot},
    {"ResultsA4OneInchMargins", QPageSize::A4, 72, ReportKind::kResults},
    {"PlotLetterOneInchMargins", QPageSize::Letter, 72, ReportKind::kPlot},
};

class PrintedPage : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintedPage, EveryWordStandsInsideThePrintableMargins) {
  if (!test_support::HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const PrintCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("page.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageLayout(
      QPageLayout(QPageSize(c.paper), QPageLayout::Portrait,
                  QMarginsF(c.marginPoints, c.marginPoints, c.marginPoints, c.marginPoints),
                  QPageLayout::Point));
  ReportContent content = SampleContent();
  content.input.producer = "Example Farms (rolling quarter)";
  ASSERT_TRUE(PrintReportOn(printer, content, c.kind).ok());

  const test_support::PdfWords page = test_support::WordsOfFirstPage(path);
  const QSizeF paper = QPageSize(c.paper).size(QPageSize::Point);
  ASSERT_NEAR(page.page.width(), paper.width(), 0.5);
  ASSERT_NEAR(page.page.height(), paper.height(), 0.5);
  const double margin = std::max(36.0, c.marginPoints);
  const double slack = 0.5;  // pdftotext's rounding of glyph boxes
  ASSERT_GT(page.words.size(), 40u);
  for (const auto& word : page.words) {
    EXPECT_GE(word.box.left(), margin - slack) << word.text.toStdString();
    EXPECT_GE(word.box.top(), margin - slack) << word.text.toStdString();
    EXPECT_LE(word.box.right(), paper.width() - margin + slack) << word.text.toStdString();
    EXPECT_LE(word.box.bottom(), paper.height() - margin + slack) << word.text.toStdString();
  }
  bool signOff = false;
  for (const auto& word : page.words) signOff = signOff || word.text == "Checked";
  EXPECT_TRUE(signOff);
  if (c.marginPoints <= 36) {
    // Room enough: the page is the exported one, its version at the half-inch corner.
    const auto version = std::find_if(page.words.begin(), page.words.end(),
                                      [](const auto& w) { return w.text == "Version"; });
    ASSERT_NE(version, page.words.end());
    EXPECT_NEAR(version->box.left(), 36, slack);
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintedPage, ::testing::ValuesIn(kPrints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvane::reports

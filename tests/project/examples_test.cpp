// The sample projects the repository ships open, and are in the writer's own form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "project/project_file.h"

namespace sorvane {
namespace {

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShippedExample : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedExample, ParsesAndIsWhatTheWriterWrites) {
  const std::string path = std::string(SORVANE_EXAMPLES_DIR) + "/" + GetParam();
  const ProjectReadResult read = ReadProjectFile(path, AnalysisCase{});
  // Stops the test on an error, because the next step dereferences the document.
  ASSERT_EQ(read.error, "") << path;
  // The file's own bytes are the expected value, so another line end, spacing or way of writing a
  // number fails even when the values read are the same.
  EXPECT_EQ(FormatProject(*read.document).bytes, Contents(path));
}

// Each file becomes a test of its own. The folder is not scanned, so a new example is checked only
// once its name is added here.
INSTANTIATE_TEST_SUITE_P(Examples, ShippedExample,
                         ::testing::Values("pivot-1300ft.sva", "variable-storage.sva",
                                           "custom-kn.sva", "end-gun.sva", "as-built.sva",
                                           "percent-timer.sva"));

// Shares the fixture's name without a clash, since the parameterized tests are registered under
// Examples/ShippedExample.
TEST(ShippedExample, PivotExampleHoldsTheDescribedCase) {
  const ProjectReadResult read =
      ReadProjectFile(std::string(SORVANE_EXAMPLES_DIR) + "/pivot-1300ft.sva", AnalysisCase{});
  ASSERT_TRUE(read.document.has_value()) << read.error;
  EXPECT_EQ(read.document->producer, "Example Farms");
  // Numbers are compared as texts because the case keeps them as written: "1300.0" would not
  // match.
  EXPECT_EQ(read.document->systemLengthFt, "1300");
  EXPECT_EQ(read.document->intakeFamilyIndex, 3);
  EXPECT_EQ(read.document->storageOption, kUserConstant);
  EXPECT_EQ(read.document->omega, "0.0002");
}

TEST(ShippedExample, EndGunExampleHoldsItsEndGun) {
  const ProjectReadResult read =
      ReadProjectFile(std::string(SORVANE_EXAMPLES_DIR) + "/end-gun.sva", AnalysisCase{});
  ASSERT_TRUE(read.document.has_value()) << read.error;
  EXPECT_TRUE(read.document->endGunOn);
  EXPECT_EQ(read.document->endGunFlowGpm, "120");
  EXPECT_EQ(read.document->endGunRadiusFt, "80");
  EXPECT_EQ(read.document->endGunWettedDiameterFt, "90");
  EXPECT_EQ(read.document->endGunCirclePercent, "50");
}

TEST(ShippedExample, PercentTimerExampleHoldsItsHoursAtFullSpeed) {
  const ProjectReadResult read =
      ReadProjectFile(std::string(SORVANE_EXAMPLES_DIR) + "/percent-timer.sva", AnalysisCase{});
  ASSERT_TRUE(read.document.has_value()) << read.error;
  EXPECT_EQ(read.document->fullTimerHoursPerRevolution, "23");
  EXPECT_EQ(read.document->systemLengthFt, "1300");
}

}  // namespace
}  // namespace sorvane

#pragma once
// A computed example project: the window's state after the change to the "Results" tab.
// Needs SORVANE_EXAMPLES_DIR, the folder of the example projects.
#include <gtest/gtest.h>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/model_context.h"
#include "model/run_driver.h"
#include "project/project_file.h"
#include "tests/support/model_test_support.h"
#include "viewmodel/results_view.h"

namespace sorvane::test_support {

class ExampleProjectRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const ProjectReadResult read =
        ReadProjectFile(SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva", AnalysisCase{});
    ASSERT_TRUE(read.document) << read.error;
    input = *read.document;
    ctx = ModelContext::StartUp();
    ASSERT_EQ(ComputeRun(input, ctx, results), RunOutcome::kComputed);
    column = InitialIntakeColumn(input.intakeFamilyIndex);
  }

  AnalysisCase input;
  AnalysisResults results;
  ModelContext ctx;
  int column = 1;
};

}  // namespace sorvane::test_support

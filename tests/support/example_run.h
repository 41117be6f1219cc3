#pragma once
// The example used by the results tests, the demo window and the benchmark: 1300 ft, 800 gpm,
// 1 in, 40 ft wetted diameter, family "1.0", the Green-Ampt soil of the examples, and a
// constant surface storage typed in inches. Plain C++: the model's tests use it too.
#include <string>
#include <utility>
#include <vector>

#include "model/analysis_case.h"
#include "model/analysis_results.h"
#include "model/messages.h"
#include "model/model_context.h"
#include "model/run_driver.h"
#include "tests/support/model_test_support.h"

namespace sorvane::test_support {

inline AnalysisCase ExampleCase(const std::string& storageIn = "0") {
  AnalysisCase c = test_support::WorkedCase();
  c.surfStoreValue = storageIn;
  return c;
}

using test_support::RecordingMessages;

// A case with the results of one run; the context tells its messages to `messages`.
struct ExampleRun : CaseRun {
  explicit ExampleRun(AnalysisCase c = ExampleCase()) : ctx(ModelContext::StartUp(&messages)) {
    input = std::move(c);
    Rerun();
  }
  ExampleRun(const ExampleRun&) = delete;
  ExampleRun& operator=(const ExampleRun&) = delete;
  void Rerun() {
    inputs = ReadRunInputs(input);
    ComputeRun(inputs, ctx, results);
    messages.notices.clear();
  }

  RecordingMessages messages;
  ModelContext ctx;
};

}  // namespace sorvane::test_support

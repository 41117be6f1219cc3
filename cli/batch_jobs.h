#pragma once
// The files of one batch on several threads, their output in the order of the arguments.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "cli/batch_run.h"

namespace sorvane::cli {

// What one file gave, kept until it is its turn to be written.
struct FileOutcome {
  bool computed = false;
  std::unique_ptr<ComputedFile> reportsFrom;  // what the reports are drawn from, when they are
  std::string diagnostics;                    // its lines for standard error
  std::string results;                        // its text for standard output
};

// Calls compute(i) for every i in [0, count) on `jobs` threads of its own, each file whole on
// one thread, and finish(i, outcome) on the calling thread in the order of i, each as soon as
// it and every file before it are computed. Only a few outcomes wait at a time, so a long batch
// needs no more memory than a short one. With `jobs` 1 or less both run in turn on the calling
// thread. What compute throws is thrown here, in its file's turn.
void ComputeInOrder(size_t count, int jobs, const std::function<FileOutcome(size_t)>& compute,
                    const std::function<void(size_t, FileOutcome&)>& finish);

}  // namespace sorvane::cli

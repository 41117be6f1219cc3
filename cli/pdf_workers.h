#pragma once
// --pdf on several cores. Qt draws its charts on one thread of a process only, so with more
// than one job the files are shared among worker processes, each drawing the reports of its
// own files; what each file gave comes back through a pipe and is written here in the order of
// the arguments, exactly as one process writes it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "project/status.h"

namespace sorvane::cli {

// What one file gave in a worker.
struct WorkerOutcome {
  bool computed = false;
  bool failed = false;      // not computed, or its reports not written
  std::string diagnostics;  // its lines for standard error
  std::string results;      // its text for standard output
};

// The worker of each file: files of the same key (the name their reports are written under)
// share a worker, so that a second project of a name is refused as one process refuses it;
// the keys are dealt out in turn. `workers` is at least 1.
std::vector<int> WorkerOfEachFile(const std::vector<std::string>& keys, int workers);

// Forks one process for each worker number in `workerOf` (to be called before any thread or
// Qt library is started). Each runs start() once, then work(i) for its files in order, and
// ends; here finish(i, outcome) is called for every i in order. When start() fails in a worker
// nothing is finished and its message is returned. A worker that stops early leaves its
// remaining files failed, each with a line saying so.
Status RunInWorkerProcesses(const std::vector<int>& workerOf, const std::function<Status()>& start,
                            const std::function<WorkerOutcome(size_t)>& work,
                            const std::function<void(size_t, const WorkerOutcome&)>& finish,
                            const std::vector<std::string>& shownNames);

}  // namespace sorvane::cli

// Worker processes: their files' outcomes come back in the order of the arguments, a start
// failure ends the batch with its message, and a worker that dies leaves its files failed.
#include "cli/pdf_workers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace sorvane::cli {
namespace {

TEST(ReportWorkers, FilesOfOneNameShareAWorkerAndNamesAreDealtInTurn) {
  EXPECT_EQ(WorkerOfEachFile({"a", "b", "a", "c", "d", "b"}, 2),
            (std::vector<int>{0, 1, 0, 0, 1, 1}));
  EXPECT_EQ(WorkerOfEachFile({"a", "b", "c"}, 1), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(WorkerOfEachFile({"a", "b", "c"}, 8), (std::vector<int>{0, 1, 2}));
}

struct Finished {
  std::vector<size_t> order;
  std::string out, err;
};

Finished RunFiles(const std::vector<int>& workerOf, Status startStatus, size_t diesAt,
                  Status* result) {
  std::vector<std::string> shown;
  for (size_t i = 0; i < workerOf.size(); ++i) shown.push_back("f" + std::to_string(i));
  Finished finished;
  *result = RunInWorkerProcesses(
      workerOf, [&] { return startStatus; },
      [&](size_t i) {
        if (i == diesAt) _exit(3);  // in the worker process: as a crash would end it
        // Later files of a worker finish first if the output waited on the wrong worker.
        usleep(static_cast<useconds_t>(1000 * (workerOf.size() - i)));
        return WorkerOutcome{i % 3 != 2, i % 3 == 2, "e" + std::to_string(i) + "\n",
                             std::string(i * 4000, static_cast<char>('a' + i % 26))};
      },
      [&](size_t i, const WorkerOutcome& outcome) {
        finished.order.push_back(i);
        finished.err += outcome.diagnostics;
        if (outcome.computed) finished.out += outcome.results;
      },
      shown);
  return finished;
}

TEST(ReportWorkers, OutcomesComeBackInTheOrderOfTheArguments) {
  const std::vector<int> workerOf = WorkerOfEachFile({"a", "b", "c", "a", "d", "e", "f"}, 3);
  Status status = Status::Done();
  const Finished finished = RunFiles(workerOf, Status::Done(), SIZE_MAX, &status);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(finished.order, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6}));
  std::string err, out;
  for (size_t i = 0; i < 7; ++i) {
    err += "e" + std::to_string(i) + "\n";
    if (i % 3 != 2) out += std::string(i * 4000, static_cast<char>('a' + i % 26));
  }
  EXPECT_EQ(finished.err, err);
  EXPECT_EQ(finished.out, out);  // texts larger than a pipe's buffer arrive whole
}

TEST(ReportWorkers, AStartFailureEndsTheBatchWithItsMessage) {
  Status status = Status::Done();
  const Finished finished =
      RunFiles({0, 1, 0}, Status::Failed("--pdf is not available: no module"), SIZE_MAX, &status);
  EXPECT_EQ(status.message(), "--pdf is not available: no module");
  EXPECT_TRUE(finished.order.empty());
}

TEST(ReportWorkers, AWorkerThatDiesLeavesItsRemainingFilesFailed) {
  Status status = Status::Done();
  const Finished finished = RunFiles({0, 1, 0, 1, 0}, Status::Done(), 2, &status);
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(finished.order, (std::vector<size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(finished.err,
            "e0\ne1\n"
            "f2: error: not computed: the process drawing its reports stopped\n"
            "e3\n"
            "f4: error: not computed: the process drawing its reports stopped\n");
}

}  // namespace
}  // namespace sorvane::cli

// sorvane-batch as a process, against what it cannot avoid: starting a process (/bin/true)
// and the work of one file in this process (read, check, run, JSON line). The goal is one
// file's process within 2x of the two together. BM_Batch10000Files runs --json over 10,000
// files and reports the child's peak memory (maxRssMiB).
//
// SORVANE_BATCH_OTHER=/path/to/another/sorvane-batch adds the same runs of that tool (an
// earlier build, say) to the same run, so that before and after are measured side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/batch_json.h"
#include "cli/batch_run.h"

extern char** environ;

namespace sorvane::cli {
namespace {

namespace fs = std::filesystem;

const std::string kExample = SORVANE_EXAMPLES_DIR "/pivot-1300ft.sva";

struct ChildRun {
  bool ok = false;
  double maxRssMiB = 0;
};

// Runs `args` with its output thrown away and waits for it.
ChildRun Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ChildRun run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is KiB
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

std::string OtherTool() {
  const char* other = std::getenv("SORVANE_BATCH_OTHER");
  return other ? other : "";
}

void BM_BareProcess(benchmark::State& state) {
  for (auto _ : state)
    if (!Spawn({"/bin/true"}).ok) state.SkipWithError("/bin/true failed");
}
BENCHMARK(BM_BareProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// What one file costs in a process that is already running: the part no start-up can save.
void BM_OneFileInProcess(benchmark::State& state) {
  std::ostringstream diagnostics;
  for (auto _ : state) {
    const auto computed = RunProjectFile(kExample, diagnostics);
    if (!computed) state.SkipWithError("the example did not compute");
    benchmark::DoNotOptimize(BatchJsonLine(kExample, *computed));
  }
}
BENCHMARK(BM_OneFileInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void RunToolOnce(benchmark::State& state, const std::string& tool) {
  if (tool.empty()) return state.SkipWithError("SORVANE_BATCH_OTHER is not set");
  for (auto _ : state)
    if (!Spawn({tool, "--json", kExample}).ok) state.SkipWithError("the tool failed");
}
void BM_BatchJsonOneFile(benchmark::State& state) { RunToolOnce(state, SORVANE_BATCH_PATH); }
BENCHMARK(BM_BatchJsonOneFile)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_OtherBatchJsonOneFile(benchmark::State& state) { RunToolOnce(state, OtherTool()); }
BENCHMARK(BM_OtherBatchJsonOneFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// 10,000 names of the example (hard links in a temporary folder, a copy where links fail).
const std::vector<std::string>& TenThousandFiles() {
  static const std::vector<std::string> files = [] {
    const fs::path folder =
        fs::temp_directory_path() / ("sorvane-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<std::string> names;
    for (int i = 0; i < 10000; ++i) {
      const fs::path name = folder / ("f" + std::to_string(i) + ".sva");
      std::error_code failed;
      fs::create_hard_link(kExample, name, failed);
      if (failed) fs::copy_file(kExample, name, fs::copy_options::overwrite_existing);
      names.push_back(name.string());
    }
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(fs::temp_directory_path() / ("sorvane-bench-" + std::to_string(getpid())),
                     ignored);
    });
    return names;
  }();
  return files;
}

void RunToolOnManyFiles(benchmark::State& state, const std::string& tool) {
  if (tool.empty()) return state.SkipWithError("SORVANE_BATCH_OTHER is not set");
  std::vector<std::string> args = {tool, "--json", "--jobs", "1"};
  std::vector<std::string> plain = {tool, "--json"};
  const std::vector<std::string>& files = TenThousandFiles();
  // A tool that knows no --jobs runs one file at a time anyway.
  const bool knowsJobs = Spawn({tool, "--jobs", "1", "--json", kExample}).ok;
  std::vector<std::string>& chosen = knowsJobs ? args : plain;
  chosen.insert(chosen.end(), files.begin(), files.end());
  double peak = 0;
  for (auto _ : state) {
    const ChildRun run = Spawn(chosen);
    if (!run.ok) state.SkipWithError("the tool failed");
    peak = std::max(peak, run.maxRssMiB);
  }
  state.counters["maxRssMiB"] = peak;
}
void BM_Batch10000Files(benchmark::State& state) { RunToolOnManyFiles(state, SORVANE_BATCH_PATH); }
BENCHMARK(BM_Batch10000Files)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
void BM_OtherBatch10000Files(benchmark::State& state) { RunToolOnManyFiles(state, OtherTool()); }
BENCHMARK(BM_OtherBatch10000Files)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace sorvane::cli

/*
 * Splits the indices by stride among the calling thread and n - 1 helpers, with no queue: for 10
 * indices on 4 threads, helper 1 takes 1, 5 and 9. The first exception is kept, ends the other
 * shares before their next index and is rethrown once the helpers have joined.
 */
#include "design/parallel_indices.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace sorvane::design {

// hardware_concurrency may give 0 when the number is not known.
int AvailableThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

bool ForEachIndex(size_t count, int threads, std::stop_token stop,
                  const std::function<void(size_t)>& work) {
  const size_t n = std::clamp<size_t>(threads < 1 ? 1 : static_cast<size_t>(threads), 1,
                                      std::max<size_t>(count, 1));
  std::atomic<bool> failed = false;
  std::atomic<size_t> done = 0;
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto run = [&](size_t first) {
    for (size_t i = first; i < count; i += n) {
      if (stop.stop_requested() || failed.load(std::memory_order_relaxed)) return;
      // An exception that left a helper's thread function would end the program.
      try {
        work(i);
        done.fetch_add(1, std::memory_order_relaxed);
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
        failed = true;
        return;
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    helpers.reserve(n - 1);
    for (size_t t = 1; t < n; ++t) helpers.emplace_back(run, t);
    run(0);
  }  // the helpers join here
  if (failure) std::rethrow_exception(failure);
  // Counting finished points lets a stop that comes after the last one still give true.
  return done.load() == count;
}

}  // namespace sorvane::design

#include "design/parallel_indices.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace sorvane::design {
namespace {

// The threads that help a caller of ForEachIndex, started once for the process when they are
// first needed: starting threads for each call cost more than the points they ran. Never
// destroyed: a computation still under way on another thread while the program exits (the
// window's runs on Qt's pool) must not find the helpers gone; they end with the process.
class WorkerPool {
 public:
  explicit WorkerPool(int workers) : workers_(std::max(workers, 0)) {
    for (int i = 0; i < workers_; ++i) std::thread([this] { Serve(); }).detach();
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Workers() const { return workers_; }

  void Post(std::function<void()> task) {
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

 private:
  [[noreturn]] void Serve() {
    for (;;) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !tasks_.empty(); });
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
  }

  const int workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
};

WorkerPool& SharedPool() {
  static WorkerPool* const pool = new WorkerPool(AvailableThreads() - 1);  // and the caller
  return *pool;
}

// One call's points. Every thread, the caller's included, takes the next point not yet
// taken; a helper that starts after the last one was taken leaves at once, so the caller
// waits only for points under way.
struct Points {
  Points(size_t count, std::stop_token stop, const std::function<void(size_t)>& work)
      : count(count), stop(std::move(stop)), work(work) {}

  void Run() {
    for (;;) {
      const size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= count) return;
      if (!stop.stop_requested() && !failed.load(std::memory_order_relaxed)) {
        try {
          work(i);
          done.fetch_add(1, std::memory_order_relaxed);
        } catch (...) {
          const std::lock_guard lock(mutex);
          if (!failure) failure = std::current_exception();
          failed = true;
        }
      }
      if (settled.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
        const std::lock_guard lock(mutex);
        allSettled.notify_all();
      }
    }
  }

  void WaitForAll() {
    std::unique_lock lock(mutex);
    allSettled.wait(lock, [this] { return settled.load(std::memory_order_acquire) == count; });
  }

  const size_t count;
  const std::stop_token stop;
  const std::function<void(size_t)>& work;  // used only while points are left
  std::atomic<size_t> next = 0, settled = 0, done = 0;
  std::atomic<bool> failed = false;
  std::mutex mutex;
  std::condition_variable allSettled;
  std::exception_ptr failure;
};

}  // namespace

// hardware_concurrency may give 0 when the number is not known.
int AvailableThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

bool ForEachIndex(size_t count, int threads, std::stop_token stop,
                  const std::function<void(size_t)>& work) {
  if (count == 0) return true;
  const auto points = std::make_shared<Points>(count, std::move(stop), work);
  if (threads > 1 && count > 1) {
    WorkerPool& pool = SharedPool();
    const size_t helpers = std::min(
        {static_cast<size_t>(threads) - 1, count - 1, static_cast<size_t>(pool.Workers())});
    for (size_t h = 0; h < helpers; ++h) pool.Post([points] { points->Run(); });
  }
  points->Run();
  points->WaitForAll();
  if (points->failure) std::rethrow_exception(points->failure);
  return points->done.load() == count;
}

}  // namespace sorvane::design

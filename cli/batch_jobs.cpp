#include "cli/batch_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sorvane::cli {
namespace {

// A file's outcome, or what its computation threw.
struct Slot {
  std::optional<FileOutcome> outcome;
  std::exception_ptr failure;
  bool ready() const { return outcome.has_value() || failure; }
};

// Outcomes wait in a ring of slots: file i in slot i % size. A thread takes file i only when
// its slot is free, that is when file i - size has been finished. Each side wakes only whom
// it lets go on: the caller when the file whose turn it is comes in, the threads waiting for
// the slot it frees.
class OrderedOutcomes {
 public:
  OrderedOutcomes(size_t count, size_t size) : count_(count), slots_(size), slotFree_(size) {}

  // The next file to compute, once its slot is free; none when every file is taken or the
  // batch ends early.
  std::optional<size_t> Take() {
    std::unique_lock lock(mutex_);
    if (next_ >= count_) return std::nullopt;
    const size_t file = next_++;
    slotFree_[file % slots_.size()].wait(
        lock, [&] { return abandoned_ || file < finished_ + slots_.size(); });
    if (abandoned_) return std::nullopt;
    return file;
  }

  void Put(size_t file, Slot slot) {
    std::unique_lock lock(mutex_);
    slots_[file % slots_.size()] = std::move(slot);
    const bool awaited = file == finished_ && callerWaits_;
    lock.unlock();
    if (awaited) slotReady_.notify_one();
  }

  // Waits for file `file`, the next in order, and frees its slot.
  Slot Next(size_t file) {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[file % slots_.size()];
    if (!slot.ready()) {
      callerWaits_ = true;
      slotReady_.wait(lock, [&] { return slot.ready(); });
      callerWaits_ = false;
    }
    Slot taken = std::move(slot);
    slot = Slot{};
    ++finished_;
    lock.unlock();
    slotFree_[file % slots_.size()].notify_all();
    return taken;
  }

  // The files not yet taken are left undone (the batch is ending early).
  void Abandon() {
    {
      const std::lock_guard lock(mutex_);
      abandoned_ = true;
    }
    for (std::condition_variable& slot : slotFree_) slot.notify_all();
  }

 private:
  const size_t count_;
  std::mutex mutex_;
  std::vector<Slot> slots_;
  std::vector<std::condition_variable> slotFree_;  // one for each slot
  std::condition_variable slotReady_;
  size_t next_ = 0, finished_ = 0;  // files taken; files finished, the next in order
  bool callerWaits_ = false;
  bool abandoned_ = false;
};

// Enough waiting outcomes to keep every thread busy while one file takes longer than others or
// the thread that writes them waits for a core (with 4 a job, 3,000 files on 15 threads took
// 0.38 s against 0.21 s with 32, on a busy machine). An outcome without its reports is its
// text, about 10 kB.
constexpr size_t kSlotsPerJob = 32;

}  // namespace

void ComputeInOrder(size_t count, int jobs, const std::function<FileOutcome(size_t)>& compute,
                    const std::function<void(size_t, FileOutcome&)>& finish) {
  if (jobs <= 1 || count <= 1) {
    for (size_t i = 0; i < count; ++i) {
      FileOutcome outcome = compute(i);
      finish(i, outcome);
    }
    return;
  }
  const size_t threads = std::min(static_cast<size_t>(jobs), count);
  OrderedOutcomes outcomes(count, threads * kSlotsPerJob);
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  for (size_t t = 0; t < threads; ++t)
    workers.emplace_back([&] {
      while (const std::optional<size_t> file = outcomes.Take()) {
        Slot slot;
        try {
          slot.outcome = compute(*file);
        } catch (...) {
          slot.failure = std::current_exception();
        }
        outcomes.Put(*file, std::move(slot));
      }
    });
  try {
    for (size_t i = 0; i < count; ++i) {
      Slot slot = outcomes.Next(i);
      if (slot.failure) std::rethrow_exception(slot.failure);
      finish(i, *slot.outcome);
    }
  } catch (...) {
    outcomes.Abandon();
    throw;  // the workers end their file and join first
  }
}

}  // namespace sorvane::cli

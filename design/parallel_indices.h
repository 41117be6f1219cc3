#pragma once
// Running independent points of a design aid on several cores: the calling thread and helpers
// from one pool of threads for the process, started at the first call that asks for more than
// one thread. Each thread takes the next point not yet taken, so points of unequal cost still
// keep every thread busy; a stop request is honoured between points, so an outdated
// computation ends within one point.
#include <cstddef>
#include <functional>
#include <stop_token>

namespace sorvane::design {

// The cores of this machine, at least 1.
int AvailableThreads();

// Calls work(i) for every i in [0, count) on up to `threads` threads, at most the cores (1 or
// less: on the calling thread only) and returns when all have ended. work must be safe to call
// concurrently for different i. False when `stop` was requested before every point ran. An
// exception thrown by work ends the remaining points and is rethrown here.
bool ForEachIndex(size_t count, int threads, std::stop_token stop,
                  const std::function<void(size_t)>& work);

}  // namespace sorvane::design

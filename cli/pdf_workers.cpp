/*
 * Shares indexed files among forked processes and gathers their outcomes in index order. Each
 * child sends one start record and then one record per file of its own down its private pipe.
 * Records carry no file index: child and parent both walk `workerOf` upwards, so the next record
 * in a pipe belongs to that worker's next file. The parent reads every start record before it asks
 * for a file's outcome, and closes the pipes and reaps the children last.
 */
#include "cli/pdf_workers.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>

namespace sorvane::cli {
namespace {

// The pipe's records: a start record (a byte, 1 when started, and the failure's text), then
// one record per file (two flag bytes and two texts), each text led by its length.
class RecordWriter {
 public:
  explicit RecordWriter(int fd) : fd_(fd) {}
  void Byte(bool value) { buffer_.push_back(value ? '\1' : '\0'); }
  // The length goes out in the machine's own byte order and width, which suits a pipe between a
  // process and its fork.
  void Text(const std::string& text) {
    const uint64_t size = text.size();
    buffer_.append(reinterpret_cast<const char*>(&size), sizeof size);
    buffer_ += text;
  }
  // False when the reader has gone.
  bool Send() {
    // A pipe may take only part of a record, so the rest is sent from where the last write ended;
    // a full pipe holds the worker here until the parent reads.
    size_t sent = 0;
    while (sent < buffer_.size()) {
      const ssize_t n = write(fd_, buffer_.data() + sent, buffer_.size() - sent);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    buffer_.clear();
    return true;
  }

 private:
  int fd_;
  std::string buffer_;
};

class RecordReader {
 public:
  explicit RecordReader(int fd) : fd_(fd) {}
  bool Byte(bool& value) {
    char byte = 0;
    if (!Exactly(&byte, 1)) return false;
    value = byte != 0;
    return true;
  }
  bool Text(std::string& text) {
    uint64_t size = 0;
    if (!Exactly(reinterpret_cast<char*>(&size), sizeof size)) return false;
    // A record is a file's text output and its diagnostics; nothing the tool writes is near
    // this, so a larger size means the worker's pipe is broken.
    constexpr uint64_t kLargestText = uint64_t{1} << 32;
    if (size > kLargestText) return false;
    text.resize(size);
    return Exactly(text.data(), text.size());
  }

 private:
  // End of file in the middle of a record counts as failure. A size of 0 succeeds without reading,
  // which is how an empty text passes.
  bool Exactly(char* into, size_t size) {
    size_t got = 0;
    while (got < size) {
      const ssize_t n = read(fd_, into + got, size - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      got += static_cast<size_t>(n);
    }
    return true;
  }
  int fd_;
};

[[noreturn]] void ServeWorker(int worker, const std::vector<int>& workerOf, int fd,
                              const std::function<Status()>& start,
                              const std::function<WorkerOutcome(size_t)>& work) {
  // A worker whose reader has gone ends at its next record instead of dying of the signal.
  signal(SIGPIPE, SIG_IGN);
  RecordWriter out(fd);
  const Status started = start();
  out.Byte(started.ok());
  out.Text(started.ok() ? std::string() : started.message());
  bool reading = out.Send();
  for (size_t i = 0; reading && started.ok() && i < workerOf.size(); ++i) {
    if (workerOf[i] != worker) continue;
    const WorkerOutcome outcome = work(i);
    out.Byte(outcome.computed);
    out.Byte(outcome.failed);
    out.Text(outcome.diagnostics);
    out.Text(outcome.results);
    reading = out.Send();
  }
  close(fd);
  // Nothing of the parent's (its buffered output, its static objects) is the worker's to end.
  _exit(0);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  bool alive = true;  // still sending records
};

}  // namespace

std::vector<int> WorkerOfEachFile(const std::vector<std::string>& keys, int workers) {
  std::map<std::string, int> workerOfKey;
  std::vector<int> workerOf;
  workerOf.reserve(keys.size());
  for (const std::string& key : keys) {
    // The map's size is taken before the insertion, so a new key gets the next number in turn and
    // a known key keeps its own: keys a, b, a, c with 2 workers give 0, 1, 0, 0.
    const auto [place, added] =
        workerOfKey.try_emplace(key, static_cast<int>(workerOfKey.size()) % std::max(workers, 1));
    workerOf.push_back(place->second);
  }
  return workerOf;
}

Status RunInWorkerProcesses(const std::vector<int>& workerOf, const std::function<Status()>& start,
                            const std::function<WorkerOutcome(size_t)>& work,
                            const std::function<void(size_t, const WorkerOutcome&)>& finish,
                            const std::vector<std::string>& shownNames) {
  // Numbers run from 0 to the highest one used; with no files the count is 0 and nothing is
  // forked.
  const int count = workerOf.empty() ? 0 : *std::max_element(workerOf.begin(), workerOf.end()) + 1;
  std::vector<Worker> workers(static_cast<size_t>(count));
  Status failure = Status::Done();
  for (int w = 0; w < count && failure.ok(); ++w) {
    int ends[2];
    if (pipe(ends) != 0) {
      failure = Status::Failed(std::string("cannot start the report workers: ") + strerror(errno));
      break;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      // Read ends inherited from earlier forks are closed too; a copy left open here would keep an
      // earlier worker from noticing that the parent has gone.
      for (int earlier = 0; earlier < w; ++earlier) close(workers[earlier].fd);
      ServeWorker(w, workerOf, ends[1], start, work);
    }
    // Closed before the next fork, so that the worker holds the only write end and its exit shows
    // as end of file.
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      failure = Status::Failed(std::string("cannot start the report workers: ") + strerror(errno));
      break;
    }
    workers[w] = {pid, ends[0], true};
  }
  for (Worker& worker : workers) {
    if (worker.fd < 0 || !failure.ok()) continue;
    RecordReader in(worker.fd);
    bool started = false;
    std::string message;
    if (!in.Byte(started) || !in.Text(message)) {
      failure = Status::Failed("a report worker stopped before it started");
    } else if (!started) {
      failure = Status::Failed(message);
    }
  }
  if (failure.ok()) {
    for (size_t i = 0; i < workerOf.size(); ++i) {
      Worker& worker = workers[static_cast<size_t>(workerOf[i])];
      WorkerOutcome outcome;
      RecordReader in(worker.fd);
      // Once a read fails the worker is never read again, and a half-filled outcome is discarded
      // below.
      worker.alive = worker.alive && in.Byte(outcome.computed) && in.Byte(outcome.failed) &&
                     in.Text(outcome.diagnostics) && in.Text(outcome.results);
      if (!worker.alive) {
        outcome = {};
        outcome.failed = true;
        outcome.diagnostics =
            shownNames[i] + ": error: not computed: the process drawing its reports stopped\n";
      }
      finish(i, outcome);
    }
  }
  for (Worker& worker : workers) {
    if (worker.pid < 0) continue;
    if (!failure.ok()) kill(worker.pid, SIGTERM);
    // Closing comes before waiting: a worker blocked on a full pipe then fails its write and ends,
    // where waiting first could hang.
    close(worker.fd);
    int status = 0;
    while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return failure;
}

}  // namespace sorvane::cli

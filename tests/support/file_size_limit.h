#pragma once
// A disk that fills, without a mount: while a FileSizeLimit lives, a write that would make a
// file of the process larger than the limit fails part-way (EFBIG), as on a full disk. The
// limit binds root too.
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace sorvane::test_support {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit small = previous_;
    small.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool active() const { return active_; }

 private:
  void (*previousHandler_)(int);
  rlimit previous_{};
  bool active_ = false;
};

}  // namespace sorvane::test_support

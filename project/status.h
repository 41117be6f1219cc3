#pragma once
// What an operation on a file, a folder, a printer or a page tells its caller: done, or why
// not, in words for the user. Every such operation of the program returns this one type (see
// HACKING.md, "Errors"); the compiler refuses a call that drops it.
#include <string>
#include <utility>

namespace sorvane {

class [[nodiscard]] Status {
 public:
  [[nodiscard]] static Status Done() { return Status(); }
  [[nodiscard]] static Status Failed(std::string message) { return Status(std::move(message)); }

  bool ok() const { return !failed_; }
  // Empty when done.
  const std::string& message() const { return message_; }

 private:
  Status() = default;
  explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

  bool failed_ = false;
  std::string message_;
};

}  // namespace sorvane

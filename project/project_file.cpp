#include "project/project_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "project/atomic_write.h"

namespace sorvane {
namespace {

// What a file that does not tell its size is read in at first.
constexpr size_t kFirstReadBytes = 4096;

Status CannotRead(const std::string& path, int error) {
  return Status::Failed("Cannot read \"" + path + "\": " + std::strerror(error) + ".");
}

}  // namespace

Status ReadSmallFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Status::Failed("Cannot open \"" + path + "\": " + std::strerror(errno) + ".");
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    Status failed = CannotRead(path, errno);
    close(fd);
    return failed;
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    return Status::Failed(
        "Cannot open \"" + path +
        "\": " + (S_ISDIR(info.st_mode) ? "it is a folder." : "it is not a regular file."));
  }
  // Room for the size the file says it has and one byte more, so that the end is seen without
  // another round; a file that grows, or says 0 as /proc does, gets more as it fills. Never more
  // than one byte past the limit, and never the limit's worth of zeros for a small file.
  const size_t limit = kMaxProjectFileBytes + 1;
  const size_t told = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  bytes.resize(std::min(limit, std::max<size_t>(told + 1, kFirstReadBytes)));
  size_t filled = 0;
  while (filled < limit) {
    if (filled == bytes.size()) bytes.resize(std::min(limit, 2 * bytes.size()));
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Status failed = CannotRead(path, errno);
      close(fd);
      return failed;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  close(fd);
  bytes.resize(filled);
  return Status::Done();
}

ProjectReadResult ReadProjectFile(const std::string& path, const AnalysisCase& current) {
  std::string bytes;
  if (Status read = ReadSmallFile(path, bytes); !read.ok()) return {std::nullopt, read.message()};
  return ParseProject(bytes, current);
}

Status WriteProjectFile(const std::string& path, const AnalysisCase& document) {
  const ProjectWriteResult formatted = FormatProject(document);
  if (!formatted.error.empty()) return Status::Failed(formatted.error);
  return WriteFileAtomically(path, formatted.bytes);
}

}  // namespace sorvane

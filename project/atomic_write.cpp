#include "project/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sorvane {
namespace {

std::string Reason(int error) { return std::strerror(error); }

std::string Failure(std::string_view what, const std::string& path, int error) {
  return std::string(what) + " \"" + path + "\": " + Reason(error) + ".";
}

mode_t NewFileMode() {
  // The process's umask can only be read by setting it; the program is single-threaded.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string WriteFileAtomically(const std::string& requestedPath, std::string_view bytes) {
  namespace fs = std::filesystem;
  if (requestedPath.empty()) return "No file name was given.";

  // Saving through a symbolic link updates the file it points to and keeps the link.
  std::string path = requestedPath;
  struct stat target {};
  bool exists = stat(path.c_str(), &target) == 0;
  if (exists) {
    std::error_code ignored;
    const fs::path resolved = fs::canonical(path, ignored);
    if (!ignored) path = resolved.string();
    if (S_ISDIR(target.st_mode)) return "Cannot save to \"" + requestedPath + "\": it is a folder.";
    if (!S_ISREG(target.st_mode))
      return "Cannot save to \"" + requestedPath + "\": it is not a regular file.";
  }

  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  // Part of the name, so a leftover is recognisable, but short enough to stay a valid name.
  constexpr size_t kNameKept = 64;
  const std::string name = fs::path(path).filename().string().substr(0, kNameKept);
  std::string temporary = (parent / ("." + name + ".saving-XXXXXX")).string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return Failure("Cannot create a file in the folder", folder, errno);

  auto fail = [&](std::string_view what, int error) {
    close(fd);
    unlink(temporary.c_str());
    return Failure(what, requestedPath, error);
  };
  if (fchmod(fd, exists ? (target.st_mode & 07777) : NewFileMode()) != 0)
    return fail("Cannot set the permissions for", errno);
  // Only root may hand a file to another owner; anyone else keeps their own, which is fine.
  if (exists && fchown(fd, target.st_uid, target.st_gid) != 0) {
  }
  if (!WriteAll(fd, bytes)) return fail("Cannot write", errno);
  if (fsync(fd) != 0) return fail("Cannot write", errno);
  if (close(fd) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return Failure("Cannot write", requestedPath, error);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return Failure("Cannot replace", requestedPath, error);
  }
  SyncFolder(folder);
  return {};
}

}  // namespace sorvane

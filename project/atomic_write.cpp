#include "project/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace sorvane {
namespace {

namespace fs = std::filesystem;

Status Failure(std::string_view what, const std::string& path, int error) {
  return Status::Failed(std::string(what) + " \"" + path + "\": " + std::strerror(error) + ".");
}

Status CannotSave(const std::string& path, std::string_view why) {
  return Status::Failed("Cannot save to \"" + path + "\": " + std::string(why));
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

// Where the bytes go and what the file there is now.
struct Target {
  std::string path;  // the file itself, a link resolved
  bool exists = false;
  struct stat info {};
};

// The file a save writes, or why it must not be written.
Status FindTarget(const std::string& requested, LinkHandling links, Target& target) {
  target.path = requested;
  struct stat own {};
  if (lstat(requested.c_str(), &own) != 0) {
    if (errno == ENOENT) return Status::Done();  // a new file; a missing folder fails later
    return Failure("Cannot save to", requested, errno);
  }
  if (S_ISLNK(own.st_mode)) {
    if (links == LinkHandling::kRefuse)
      return CannotSave(requested, "it is a symbolic link, and links are not followed here.");
    if (stat(requested.c_str(), &target.info) != 0) {
      if (errno == ELOOP) return CannotSave(requested, "its symbolic links form a loop.");
      if (errno == ENOENT)
        return CannotSave(requested,
                          "it is a symbolic link to a file that does not exist; the link is "
                          "kept and nothing is written.");
      return Failure("Cannot save to", requested, errno);
    }
    std::error_code failed;
    const fs::path resolved = fs::canonical(requested, failed);
    if (failed) return CannotSave(requested, failed.message() + ".");
    target.path = resolved.string();
  } else {
    target.info = own;
  }
  target.exists = true;
  if (S_ISDIR(target.info.st_mode)) return CannotSave(requested, "it is a folder.");
  if (!S_ISREG(target.info.st_mode)) return CannotSave(requested, "it is not a regular file.");
  // The permission bits decide, not the caller's rights: root could write anything, and an
  // editor still keeps its hands off a file its owner made read-only.
  if ((target.info.st_mode & 0222) == 0 ||
      faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
    return Status::Failed("The file is read-only.");
  return Status::Done();
}

// The name of a temporary for `name`: recognisable, but short enough to stay a valid name.
std::string TemporaryPrefix(const std::string& name) {
  constexpr size_t kNameKept = 64;
  return "." + name.substr(0, kNameKept) + ".saving-";
}
constexpr size_t kTemporarySuffixLength = 6;

// A save holds an exclusive lock on its temporary from before the temporary has a name until
// it is renamed over the target, and the kernel drops the lock of a process that dies. So a
// temporary that can be locked is one that no save is writing, and one that cannot is left
// alone: it may belong to another save of this file, or of one whose name starts the same.
bool LockExclusive(int fd) {
  while (flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return false;
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary `name` in `dir` if no save holds it. Opened without blocking and
// without following links; the lock is held while the name is checked and removed, so the
// name removed is the file found abandoned.
void RemoveIfAbandoned(int dir, const char* name) {
  int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES)
    fd = openat(dir, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {
  }, named{};
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
    unlinkat(dir, name, 0);
  close(fd);
}

// Temporaries that earlier saves left when they were killed.
void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix))
      continue;
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode))
      RemoveIfAbandoned(dirfd(dir), entry->d_name);
  }
  closedir(dir);
}

// `prefix` and six random characters.
std::string RandomName(const std::string& prefix) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 pick{std::random_device{}()};
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  std::string name = prefix;
  for (size_t i = 0; i < kTemporarySuffixLength; ++i) name += kLetters[letter(pick)];
  return name;
}
constexpr int kNameAttempts = 100;

// A new named temporary, created with mode 0666 so that the kernel applies the umask itself,
// and locked. A sweep may take a name in the moment between its creation and the lock: then
// the file found under the name is another, and a new name is taken. Returns the descriptor,
// or -1 with errno set.
int CreateNamedTemporary(const fs::path& folder, const std::string& prefix, std::string& path) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    path = (folder / RandomName(prefix)).string();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno != EEXIST) return fd;
      continue;
    }
    // Where the filesystem has no locks, no sweep can lock the temporary either.
    if (!LockExclusive(fd)) return fd;
    struct stat opened {
    }, named{};
    if (fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(opened, named))
      return fd;
    close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Gives the unnamed temporary `fd` a fresh name in `folder`. Through /proc, or where the
// process may read any file, directly.
bool NameUnnamed(int fd, const fs::path& folder, const std::string& prefix, std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    path = (folder / RandomName(prefix)).string();
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
      return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// The bytes in `fd` with the target's mode, flushed to the disk.
Status Fill(int fd, const Target& target, std::string_view bytes, const std::string& shownPath) {
  if (target.exists) {
    if (fchmod(fd, target.info.st_mode & 07777) != 0)
      return Failure("Cannot set the permissions for", shownPath, errno);
    // Only root may hand a file to another owner; anyone else keeps their own, which is fine.
    if (fchown(fd, target.info.st_uid, target.info.st_gid) != 0) {
    }
  }
  if (!WriteAll(fd, bytes) || fsync(fd) != 0) return Failure("Cannot write", shownPath, errno);
  return Status::Done();
}

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(); }
  void Reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Closes the written descriptor, whose errors count, while `lock` keeps a second descriptor of
// the same open file, and with it the lock, until the temporary is renamed.
Status CloseTemporary(int fd, Descriptor& lock, const std::string& temporary,
                      const std::string& shownPath) {
  lock.Reset(fcntl(fd, F_DUPFD_CLOEXEC, 0));
  if (close(fd) == 0) return Status::Done();
  const int error = errno;
  unlink(temporary.c_str());
  lock.Reset();
  return Failure("Cannot write", shownPath, error);
}

// Everything but the rename: a complete temporary in `folder`, closed, named in `temporary`,
// its lock held in `lock`. On failure nothing is left behind.
Status WriteTemporary(const Target& target, const fs::path& folder, const std::string& prefix,
                      std::string_view bytes, const std::string& shownPath, std::string& temporary,
                      Descriptor& lock) {
  int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0) {
    LockExclusive(fd);  // nobody else can reach it yet; the lock guards it once it is named
    if (Status filled = Fill(fd, target, bytes, shownPath); !filled.ok()) {
      close(fd);
      return filled;
    }
    // Named only now that it is whole: a crash before this leaves nothing in the folder.
    if (NameUnnamed(fd, folder, prefix, temporary))
      return CloseTemporary(fd, lock, temporary, shownPath);
    close(fd);  // it cannot be named here: write a named one instead
  }
  fd = CreateNamedTemporary(folder, prefix, temporary);
  if (fd < 0) return Failure("Cannot create a file in the folder", folder.string(), errno);
  if (Status filled = Fill(fd, target, bytes, shownPath); !filled.ok()) {
    close(fd);
    unlink(temporary.c_str());
    return filled;
  }
  return CloseTemporary(fd, lock, temporary, shownPath);
}

}  // namespace

Status WriteFileAtomically(const std::string& requestedPath, std::string_view bytes,
                           LinkHandling links) {
  if (requestedPath.empty()) return Status::Failed("No file name was given.");
  Target target;
  if (Status found = FindTarget(requestedPath, links, target); !found.ok()) return found;

  const fs::path parent = fs::path(target.path).parent_path();
  const fs::path folder = parent.empty() ? fs::path(".") : parent;
  const std::string prefix = TemporaryPrefix(fs::path(target.path).filename().string());
  RemoveLeftovers(folder.string(), prefix);

  std::string temporary;
  Descriptor lock;
  if (Status written =
          WriteTemporary(target, folder, prefix, bytes, requestedPath, temporary, lock);
      !written.ok())
    return written;
  if (rename(temporary.c_str(), target.path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return Failure("Cannot replace", requestedPath, error);
  }
  SyncFolder(folder.string());
  return Status::Done();
}

}  // namespace sorvane

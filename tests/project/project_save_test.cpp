// Saving goes through a temporary file, so a failed save leaves the old file as it was; reading
// a file refuses what cannot be a project file without hanging.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "project/atomic_write.h"
#include "project/project_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/project_test_support.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::DistinctCase;

// Gives each test an empty folder of its own and removes it afterwards, so a test can compare the
// complete listing and notice a forgotten temporary file.
class ProjectSave : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "sorvane-save-XXXXXX").string();
    // mkdtemp replaces the six X in the string's own buffer, so `name` holds the real path only
    // after this call.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Put(const fs::path& path, std::string_view bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file when
    // Put returns. An existing file is emptied first.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // "" when saved, else the message.
  std::string Saved(const fs::path& path) const { return Saved(path, document_); }
  static std::string Saved(const fs::path& path, const AnalysisCase& document) {
    const Status saved = WriteProjectFile(path.string(), document);
    // Callers look only at the message, so this makes sure that an empty message and success mean
    // the same thing.
    EXPECT_EQ(saved.ok(), saved.message().empty()) << saved.message();
    return saved.message();
  }
  // Nothing but the named entries: no temporary left behind.
  void ExpectOnly(std::initializer_list<std::string> names) {
    // A folder is listed in no particular order, so the names found are sorted. The caller must
    // give its names sorted too, with those starting with a dot before letters.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, std::vector<std::string>(names));
  }

  fs::path folder_;
  const AnalysisCase document_ = DistinctCase(7, kUserVariable);
};

TEST_F(ProjectSave, WritesTheFormattedBytesAndReadsThemBack) {
  const fs::path path = folder_ / "pivot";  // no extension is added
  ASSERT_EQ(Saved(path), "");
  EXPECT_EQ(Contents(path), FormatProject(document_).bytes);
  // Reads over a case other than the saved one, so that equality below speaks for the file and not
  // for the starting values.
  const ProjectReadResult read = ReadProjectFile(path.string(), DistinctCase(0, 0));
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(*read.document, document_);
  ExpectOnly({"pivot"});
}

TEST_F(ProjectSave, NewFileGetsTheUmaskModeAndAReplacedFileKeepsItsOwn) {
  struct stat info {};
  // A new file gets 0666 without the bits of the mask: 022 gives 0644, 027 gives 0640 and 077
  // gives 0600.
  for (const auto& [mask, mode] :
       {std::pair<mode_t, mode_t>{022, 0644}, {027, 0640}, {077, 0600}}) {
    // The mask is printed in decimal, so 022 makes fresh-18.sva. Only the difference between the
    // names matters.
    const fs::path fresh = folder_ / ("fresh-" + std::to_string(mask) + ".sva");
    const mode_t old = umask(mask);
    const std::string error = Saved(fresh);
    // umask returns the mask it replaces, so one call both restores the old mask and shows what
    // the save left. It comes before the ASSERTs because the mask belongs to the whole process and
    // would otherwise stay changed for later tests.
    EXPECT_EQ(umask(old), mask) << "the save leaves the process's umask as it was";
    ASSERT_EQ(error, "");
    ASSERT_EQ(stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode) << "umask " << mask;
  }

  const fs::path kept = folder_ / "kept.sva";
  Put(kept, "old");
  // 0600 is narrower than what the usual masks give a new file, so a mode that was not carried
  // over would show.
  chmod(kept.c_str(), 0600);
  ASSERT_EQ(Saved(kept), "");
  ASSERT_EQ(stat(kept.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(Contents(kept), FormatProject(document_).bytes);
}

TEST_F(ProjectSave, SavingThroughALinkUpdatesItsTargetAndKeepsTheLink) {
  const fs::path target = folder_ / "real.sva";
  Put(target, "old");
  fs::create_symlink(target, folder_ / "link.sva");
  // A rename onto the link's own path would put a regular file in its place, so the save has to
  // find the target and replace that.
  ASSERT_EQ(Saved(folder_ / "link.sva"), "");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.sva"));
  EXPECT_EQ(Contents(target), FormatProject(document_).bytes);
}

TEST_F(ProjectSave, LinksThatLeadNowhereAreRefusedAndKept) {
  fs::create_symlink(folder_ / "gone.sva", folder_ / "dangling.sva");
  fs::create_symlink(folder_ / "loop-b.sva", folder_ / "loop-a.sva");
  fs::create_symlink(folder_ / "loop-a.sva", folder_ / "loop-b.sva");
  struct Row {
    const char* name;
    const char* errorPart;
  };
  for (const Row& row : {Row{"dangling.sva", "a symbolic link to a file that does not exist"},
                         Row{"loop-a.sva", "its symbolic links form a loop"}}) {
    const std::string error = Saved(folder_ / row.name);
    EXPECT_NE(error.find(row.errorPart), std::string::npos) << row.name << ": " << error;
    // is_symlink looks at the link itself and does not follow it, so it also works for links that
    // lead nowhere.
    EXPECT_TRUE(fs::is_symlink(folder_ / row.name)) << row.name;
  }
  ExpectOnly({"dangling.sva", "loop-a.sva", "loop-b.sva"});
}

TEST_F(ProjectSave, ReadOnlyTargetIsRefused) {
  // Root may write to it, and an editor still does not: the mode bits decide.
  const fs::path path = folder_ / "pivot.sva";
  Put(path, "old contents");
  chmod(path.c_str(), 0444);
  // Replacing a file by rename needs write permission on the folder, not on the file, so the mode
  // bits would not stop the save by themselves. It has to look at them.
  EXPECT_EQ(Saved(path), "The file is read-only.");
  EXPECT_EQ(Contents(path), "old contents");
  fs::create_symlink(path, folder_ / "link.sva");
  EXPECT_EQ(Saved(folder_ / "link.sva"), "The file is read-only.");
  EXPECT_EQ(Contents(path), "old contents");
}

TEST_F(ProjectSave, LeftoverOfAnEarlierCrashIsRemovedByTheNextSave) {
  const fs::path path = folder_ / "pivot.sva";
  // Three near matches: a leftover of this target, one of another target, and a name whose ending
  // has four characters instead of six. Only the first may be removed.
  Put(folder_ / ".pivot.sva.saving-Ab3xYz", "half a file");
  Put(folder_ / ".other.sva.saving-Ab3xYz", "another file's");
  Put(folder_ / ".pivot.sva.saving-kept", "not one of ours");
  ASSERT_EQ(Saved(path), "");
  ExpectOnly({".other.sva.saving-Ab3xYz", ".pivot.sva.saving-kept", "pivot.sva"});
}

TEST_F(ProjectSave, ATemporaryAnotherSaveIsWritingIsLeftAloneAndRemovedOnceAbandoned) {
  const fs::path path = folder_ / "pivot.sva";
  const fs::path inUse = folder_ / ".pivot.sva.saving-Ab3xYz";
  Put(inUse, "half written");
  // What a save does with its temporary: an exclusive lock from before it has a name until
  // it is renamed.
  const int writer = open(inUse.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  // A flock lock belongs to the open file, not to the process, so this one also holds against the
  // save below, which runs in the same process but opens the file for itself.
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  ASSERT_EQ(Saved(path), "");
  ExpectOnly({".pivot.sva.saving-Ab3xYz", "pivot.sva"});
  EXPECT_EQ(Contents(inUse), "half written");

  close(writer);  // as a killed saver's lock goes with it
  ASSERT_EQ(Saved(path), "");
  ExpectOnly({"pivot.sva"});
}

// Savers at the same time: every save succeeds, the file is always one of the saved
// documents in full, and no temporary stays behind. Two names that share their first 64
// characters share their temporaries' prefix too.
class ConcurrentSaves : public ProjectSave {
 protected:
  static constexpr int kSavers = 4;
  static constexpr int kSavesEach = 300;
  // Each saver has its own first line, letter and length (4096, 4608, 5120 and 5632 letters), so a
  // mixture of two documents or a shortened one equals none of them.
  static std::string Document(int saver) {
    return "saver " + std::to_string(saver) + "\n" + std::string(4096 + saver * 512, 'a' + saver);
  }
  // The number of failed saves by `saver`, cycling over `paths`.
  static int SaveMany(const std::vector<fs::path>& paths, int saver) {
    int failed = 0;
    // With two paths a saver alternates between them, 150 saves each, so savers meet on the same
    // file and on its neighbour.
    for (int i = 0; i < kSavesEach; ++i)
      if (!WriteFileAtomically(paths[i % paths.size()].string(), Document(saver)).ok()) ++failed;
    return failed;
  }
  static bool IsWhole(const std::string& contents) {
    for (int saver = 0; saver < kSavers; ++saver)
      if (contents == Document(saver)) return true;
    return false;
  }
  std::vector<fs::path> Paths(int count) const {
    // With 70 shared characters the digit that tells the names apart lies beyond the first 64.
    const std::string shared(70, 'p');
    std::vector<fs::path> paths;
    for (int i = 0; i < count; ++i)
      paths.push_back(folder_ / (shared + std::to_string(i) + ".sva"));
    return paths;
  }
  static std::vector<std::string> Names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const fs::path& path : paths) names.push_back(path.filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void ExpectOnlyNames(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, names);
  }
};

TEST_F(ConcurrentSaves, ThreadsSavingOneFileOrNeighboursAllSucceed) {
  for (const int files : {1, 2}) {
    SCOPED_TRACE(files);
    const std::vector<fs::path> paths = Paths(files);
    std::atomic<bool> done{false};
    std::atomic<int> broken{0};
    // Reads all the time while the savers run, since a half-written file could be visible for a
    // moment and be whole again at the end.
    std::thread reader([&] {
      while (!done) {
        for (const fs::path& path : paths) {
          const std::string contents = Contents(path);
          // Contents gives "" as long as the first save has not created the file, so empty is not
          // counted here. The check after the savers are done does not accept it.
          if (!contents.empty() && !IsWhole(contents)) ++broken;
        }
      }
    });
    std::vector<std::future<int>> savers;
    // launch::async forces a thread for each saver. The default policy may put off the work until
    // get(), and the savers would then run one after another.
    for (int saver = 0; saver < kSavers; ++saver)
      savers.push_back(std::async(std::launch::async, SaveMany, paths, saver));
    int failed = 0;
    for (auto& saver : savers) failed += saver.get();
    // Set only after every get(), so the reader covers all the saves, and before join(), which
    // would otherwise wait forever.
    done = true;
    reader.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(broken, 0);
    for (const fs::path& path : paths) EXPECT_TRUE(IsWhole(Contents(path))) << path;
    ExpectOnlyNames(Names(paths));
    // The next round uses the first name again and must start from an empty folder.
    for (const fs::path& path : paths) fs::remove(path);
  }
}

TEST_F(ConcurrentSaves, ProcessesSavingOneFileOrNeighboursAllSucceed) {
  for (const int files : {1, 2}) {
    SCOPED_TRACE(files);
    const std::vector<fs::path> paths = Paths(files);
    std::vector<pid_t> children;
    for (int saver = 0; saver < kSavers; ++saver) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      // _exit keeps the child from running on into the rest of the test and the removal of the
      // folder. An exit status holds 8 bits: 256 failures would look like 0 and 300 like 44, hence
      // the cap at 100.
      if (child == 0) _exit(std::min(SaveMany(paths, saver), 100));
      children.push_back(child);
    }
    int failed = 0;
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      // A child ended by a signal has no exit status, so it must fail the test here instead of
      // adding a meaningless number.
      ASSERT_TRUE(WIFEXITED(status));
      failed += WEXITSTATUS(status);
    }
    EXPECT_EQ(failed, 0);
    for (const fs::path& path : paths) EXPECT_TRUE(IsWhole(Contents(path))) << path;
    ExpectOnlyNames(Names(paths));
    for (const fs::path& path : paths) fs::remove(path);
  }
}

TEST_F(ProjectSave, SaveKilledMidWriteLeavesTheOldFileAndNoTemporary) {
  // O_TMPFILE takes a folder and opens a file without a name, which the system discards when its
  // last descriptor closes, even by a kill. Without it a killed save cannot be expected to leave
  // nothing, so the test is skipped.
  const int probe = open(folder_.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (probe < 0) GTEST_SKIP() << "this filesystem has no unnamed files";
  close(probe);
  const fs::path path = folder_ / "pivot.sva";
  Put(path, "old contents");
  const std::string big(256u << 20, 'x');  // long enough to be killed while writing
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(WriteFileAtomically(path.string(), big).ok() ? 0 : 1);
  // 10 ms lets the child start on its 256 MiB. If it finishes before the kill, the WIFSIGNALED
  // check fails, so the test cannot pass without having interrupted anything.
  usleep(10 * 1000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the write ended before it could be killed";
  EXPECT_EQ(Contents(path), "old contents");
  ExpectOnly({"pivot.sva"});
}

TEST_F(ProjectSave, FailuresNameTheCauseAndLeaveTheOldFileUntouched) {
  const fs::path file = folder_ / "plain-file";
  Put(file, "old contents");
  const fs::path folderTarget = folder_ / "a-folder";
  fs::create_directory(folderTarget);

  struct Row {
    fs::path path;
    const char* errorPart;
  };
  // The causes differ in where they lie: the parent is a file, the target is a folder, the parent
  // is absent, or the target is a device, which a rename could replace with a regular file.
  for (const Row& row :
       {Row{file / "under-a-file.sva", "Not a directory"}, Row{folderTarget, "it is a folder"},
        Row{folder_ / "missing" / "x.sva", "No such file or directory"},
        Row{"/dev/null", "not a regular file"}}) {
    const std::string error = Saved(row.path);
    EXPECT_NE(error.find(row.errorPart), std::string::npos) << row.path << ": " << error;
  }
  EXPECT_EQ(Contents(file), "old contents");
  EXPECT_TRUE(fs::is_directory(folderTarget));
  // A temporary file must not have been put inside the target folder either; ExpectOnly lists only
  // the level above.
  EXPECT_TRUE(fs::is_empty(folderTarget));
  ExpectOnly({"a-folder", "plain-file"});
}

TEST_F(ProjectSave, AWriteCutShortLeavesTheOldFileAndNoTemporary) {
  const fs::path path = folder_ / "pivot.sva";
  Put(path, "old contents");
  std::string error;
  {
    // The inner block ends the limit's life before the checks, so only the save runs under it.
    // "File too large" is the system's text for a write past such a limit.
    const test_support::FileSizeLimit fullDisk(64);
    ASSERT_TRUE(fullDisk.active());
    error = Saved(path);
  }

  EXPECT_NE(error.find("Cannot write"), std::string::npos) << error;
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(Contents(path), "old contents");
  ExpectOnly({"pivot.sva"});
}

TEST_F(ProjectSave, ADocumentTheFormatCannotHoldIsNotWrittenAtAll) {
  const fs::path path = folder_ / "pivot.sva";
  Put(path, "old contents");
  AnalysisCase c = document_;
  // A plain quote delimits the texts of the format, so one inside a text cannot be written. The
  // message has to name the field so the user can find it.
  c.producer = "\"quoted\"";
  EXPECT_NE(Saved(path, c).find("\"Producer\""), std::string::npos);
  EXPECT_EQ(Contents(path), "old contents");
  ExpectOnly({"pivot.sva"});
}

TEST_F(ProjectSave, ReadingRefusesWhatIsNoProjectFile) {
  const fs::path big = folder_ / "big.sva";
  Put(big, std::string(kMaxProjectFileBytes + 10, 'x'));
  const fs::path pipe = folder_ / "pipe.sva";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);  // opening must not wait for a writer

  struct Row {
    fs::path path;
    const char* errorPart;
  };
  // A pipe without a writer could block the open, and /dev/zero never ends, so neither could be
  // left to the size limit: the kind of file has to be checked as well.
  for (const Row& row : {Row{folder_ / "absent.sva", "No such file or directory"},
                         Row{folder_, "it is a folder"}, Row{pipe, "not a regular file"},
                         Row{big, "larger than 1 MiB"}, Row{"/dev/zero", "not a regular file"}}) {
    const ProjectReadResult read = ReadProjectFile(row.path.string(), document_);
    EXPECT_FALSE(read.document.has_value());
    EXPECT_NE(read.error.find(row.errorPart), std::string::npos) << row.path << ": " << read.error;
  }
}

// The reader sizes its buffer by what the file says and grows it as it fills: a project of any
// size up to the limit is read whole, whether it ends at the first buffer's edge or beyond.
TEST_F(ProjectSave, ReadingTakesTheWholeFileAtEverySizeUpToTheLimit) {
  AnalysisCase c = document_;
  c.producer.clear();
  // The size with an empty producer. Every p added makes the file one byte longer, so size - bare
  // of them give exactly the size wanted. `bare` must not exceed 4095, or the unsigned subtraction
  // would wrap around.
  const size_t bare = FormatProject(c).bytes.size();
  for (const size_t size :
       {bare, size_t{4095}, size_t{4096}, size_t{4097}, size_t{65537}, kMaxProjectFileBytes}) {
    c.producer = std::string(size - bare, 'p');
    const ProjectWriteResult formatted = FormatProject(c);
    // Confirms the padding sum before it is relied on. The last size is the limit itself, which
    // must still be read.
    ASSERT_EQ(formatted.bytes.size(), size);
    const fs::path path = folder_ / ("size-" + std::to_string(size) + ".sva");
    Put(path, formatted.bytes);
    const ProjectReadResult read = ReadProjectFile(path.string(), document_);
    ASSERT_TRUE(read.document.has_value()) << size << ": " << read.error;
    EXPECT_EQ(read.document->producer, c.producer) << size;
  }
}

}  // namespace
}  // namespace sorvane

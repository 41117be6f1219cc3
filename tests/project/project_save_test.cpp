// Saving goes through a temporary file, so a failed save leaves the old file as it was; reading
// a file refuses what cannot be a project file without hanging.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "project/project_file.h"
#include "tests/support/project_test_support.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using test_support::DistinctCase;

class ProjectSave : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "sorvane-save-XXXXXX").string();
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
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Nothing but the named entries: no temporary left behind.
  void ExpectOnly(std::initializer_list<std::string> names) {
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
  ASSERT_EQ(WriteProjectFile(path.string(), document_), "");
  EXPECT_EQ(Contents(path), FormatProject(document_).bytes);
  const ProjectReadResult read = ReadProjectFile(path.string(), DistinctCase(0, 0));
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(*read.document, document_);
  ExpectOnly({"pivot"});
}

TEST_F(ProjectSave, NewFileGetsTheUmaskModeAndAReplacedFileKeepsItsOwn) {
  const mode_t old = umask(022);
  const fs::path fresh = folder_ / "fresh.sva";
  ASSERT_EQ(WriteProjectFile(fresh.string(), document_), "");
  umask(old);
  struct stat info {};
  ASSERT_EQ(stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);

  const fs::path kept = folder_ / "kept.sva";
  Put(kept, "old");
  chmod(kept.c_str(), 0600);
  ASSERT_EQ(WriteProjectFile(kept.string(), document_), "");
  ASSERT_EQ(stat(kept.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(Contents(kept), FormatProject(document_).bytes);
}

TEST_F(ProjectSave, SavingThroughALinkUpdatesItsTargetAndKeepsTheLink) {
  const fs::path target = folder_ / "real.sva";
  Put(target, "old");
  fs::create_symlink(target, folder_ / "link.sva");
  ASSERT_EQ(WriteProjectFile((folder_ / "link.sva").string(), document_), "");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.sva"));
  EXPECT_EQ(Contents(target), FormatProject(document_).bytes);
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
  for (const Row& row :
       {Row{file / "under-a-file.sva", "Not a directory"}, Row{folderTarget, "it is a folder"},
        Row{folder_ / "missing" / "x.sva", "No such file or directory"},
        Row{"/dev/null", "not a regular file"}}) {
    const std::string error = WriteProjectFile(row.path.string(), document_);
    EXPECT_NE(error.find(row.errorPart), std::string::npos) << row.path << ": " << error;
  }
  EXPECT_EQ(Contents(file), "old contents");
  EXPECT_TRUE(fs::is_directory(folderTarget));
  EXPECT_TRUE(fs::is_empty(folderTarget));
  ExpectOnly({"a-folder", "plain-file"});
}

TEST_F(ProjectSave, AWriteCutShortLeavesTheOldFileAndNoTemporary) {
  // A file size limit makes the write fail part-way, as a full disk would; it binds root too.
  const fs::path path = folder_ / "pivot.sva";
  Put(path, "old contents");
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string error = WriteProjectFile(path.string(), document_);
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_NE(error.find("Cannot write"), std::string::npos) << error;
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(Contents(path), "old contents");
  ExpectOnly({"pivot.sva"});
}

TEST_F(ProjectSave, ADocumentTheFormatCannotHoldIsNotWrittenAtAll) {
  const fs::path path = folder_ / "pivot.sva";
  Put(path, "old contents");
  AnalysisCase c = document_;
  c.producer = "\"quoted\"";
  EXPECT_NE(WriteProjectFile(path.string(), c).find("\"Producer\""), std::string::npos);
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
  for (const Row& row : {Row{folder_ / "absent.sva", "No such file or directory"},
                         Row{folder_, "it is a folder"}, Row{pipe, "not a regular file"},
                         Row{big, "larger than 1 MiB"}, Row{"/dev/zero", "not a regular file"}}) {
    const ProjectReadResult read = ReadProjectFile(row.path.string(), document_);
    EXPECT_FALSE(read.document.has_value());
    EXPECT_NE(read.error.find(row.errorPart), std::string::npos) << row.path << ": " << read.error;
  }
}

}  // namespace
}  // namespace sorvane

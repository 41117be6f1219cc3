// The program's command line: the project file the desktop hands over, --show-results, and a
// clear message for anything else.
#include "ui/main/start_options.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace sorvane::ui {
namespace {

struct StartCase {
  QStringList arguments;  // after the program's name
  QString projectFile;
  bool showResults;
  bool help;
  QString error;  // the start of the message; empty when the arguments are sound
};

class StartOptionsTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartOptionsTest, ReadsWhatTheCommandLineAsks) {
  const StartCase& row = GetParam();
  const StartOptions start = ReadStartOptions(QStringList{"sorvane"} + row.arguments);
  if (!row.error.isEmpty()) {
    EXPECT_TRUE(start.error.startsWith(row.error)) << start.error.toStdString();
    EXPECT_TRUE(start.projectFile.isEmpty());
    return;
  }
  EXPECT_EQ(start.error, QString());
  EXPECT_EQ(start.projectFile, row.projectFile);
  EXPECT_EQ(start.showResults, row.showResults);
  EXPECT_EQ(start.help, row.help);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartOptionsTest,
    ::testing::Values(StartCase{{}, "", false, false, ""},
                      StartCase{{"north.sva"}, "north.sva", false, false, ""},
                      StartCase{{"--show-results", "north.sva"}, "north.sva", true, false, ""},
                      StartCase{{"north.sva", "--show-results"}, "north.sva", true, false, ""},
                      StartCase{{"--help"}, "", false, true, ""},
                      StartCase{{"-h"}, "", false, true, ""},
                      // A file whose name starts with a dash, after the end of the options.
                      StartCase{{"--", "-north.sva"}, "-north.sva", false, false, ""},
                      StartCase{{"--show-results"}, "", false, false, "--show-results needs"},
                      StartCase{{"a.sva", "b.sva"}, "", false, false, "Only one project file"},
                      StartCase{{"--results", "a.sva"}, "", false, false, "Unknown option"}));

TEST(StartOptionsHelp, NamesEveryOptionAndTheFile) {
  const QString help = StartOptionsHelp();
  for (const char* expected : {"--show-results", "--help", "--version", "FILE"})
    EXPECT_TRUE(help.contains(expected)) << expected;
}

}  // namespace
}  // namespace sorvane::ui

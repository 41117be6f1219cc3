// --help and --version answer where there is no display (a terminal over ssh, a build
// machine), instead of failing to open one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "ui/about/program_info.h"

namespace sorvane::ui {
namespace {

// Starts the built program as a child process with one switch and checks its exit code and
// standard output. Each test case gets its own process and its own Printed, so the cases share no
// state.
struct Printed {
  int exitCode = -1;
  QString out;
  QString err;
};

Printed RunWithoutDisplay(const QString& argument) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes too: an inherited value such as offscreen would let Qt start without a
  // display and hide a program that needs one.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(name);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(SORVANE_PROGRAM_PATH, {argument});
  Printed printed;
  // A program that fails to start, crashes or runs past 30 seconds leaves exitCode at -1 and both
  // texts empty, so the tests' check for 0 fails.
  if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit)
    return printed;
  printed.exitCode = program.exitCode();
  printed.out = QString::fromLocal8Bit(program.readAllStandardOutput());
  printed.err = QString::fromLocal8Bit(program.readAllStandardError());
  return printed;
}

class VersionWithoutDisplayTest : public ::testing::TestWithParam<const char*> {};

TEST_P(VersionWithoutDisplayTest, PrintsTheProgramAndItsVersion) {
  const Printed printed = RunWithoutDisplay(GetParam());
  EXPECT_EQ(printed.exitCode, 0) << printed.err.toStdString();
  // The whole text must match, so one extra line on standard output fails.
  EXPECT_EQ(printed.out, ProgramTitle() + " " + ProgramVersion() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Switches, VersionWithoutDisplayTest, ::testing::Values("--version", "-v"));

class HelpWithoutDisplayTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpWithoutDisplayTest, PrintsTheUsage) {
  const Printed printed = RunWithoutDisplay(GetParam());
  EXPECT_EQ(printed.exitCode, 0) << printed.err.toStdString();
  // Only these fragments are required; the wording around them may change.
  for (const char* expected : {"Usage: ", "--show-results", "FILE"})
    EXPECT_TRUE(printed.out.contains(expected)) << expected << "\n" << printed.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Switches, HelpWithoutDisplayTest, ::testing::Values("--help", "-h"));

}  // namespace
}  // namespace sorvane::ui

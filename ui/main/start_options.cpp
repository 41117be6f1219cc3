/*
 * Turns the command line into a StartOptions value and produces the help text, both through one
 * parser description. Reading uses parse(), which neither prints nor ends the program, so the
 * caller decides what to do with help, version or an error.
 */
#include "ui/main/start_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace sorvane::ui {

namespace {

const QString kShowResults = QStringLiteral("show-results");

// One parser for reading and for the help, so the help lists exactly what is read.
void DescribeOptions(QCommandLineParser& parser) {
  // The help and version options added below get Qt's standard names, which ReadStartOptions looks
  // up as "help" and "version".
  parser.setApplicationDescription(
      "Potential Runoff Analysis: will this center-pivot sprinkler package make water run off "
      "this field?");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(
      QCommandLineOption(kShowResults,
                         "Open FILE and show its Results tab, checked and computed as Compute (F9) "
                         "does; a check that stops shows the Input Data tab and says why."));
  parser.addPositionalArgument("FILE", "The project file (.sva) to open.", "[FILE]");
}

}  // namespace

StartOptions ReadStartOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  StartOptions start;
  // An unknown option returns here, before any flag is read, so help and version stay false even
  // if they were also given.
  if (!parser.parse(arguments)) {
    start.error = parser.errorText();
    return start;
  }
  start.help = parser.isSet("help");
  start.version = parser.isSet("version");
  start.showResults = parser.isSet(kShowResults);
  const QStringList files = parser.positionalArguments();
  // For "a.sva b.sva" the error names both and projectFile stays empty.
  if (files.size() > 1)
    start.error = "Only one project file at a time: " + files.join(' ');
  else if (start.showResults && files.isEmpty())
    start.error = "--show-results needs the project file to open";
  else if (!files.isEmpty())
    start.projectFile = files.front();
  return start;
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

QString StartOptionsHelp() {
  QCommandLineParser parser;
  DescribeOptions(parser);
  return parser.helpText();
}

}  // namespace sorvane::ui

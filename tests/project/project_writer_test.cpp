// Documents the format cannot hold are refused, naming the field, instead of being written into
// a file that reads back differently.
#include <gtest/gtest.h>

#include <functional>

#include "project/project_file.h"
#include "tests/support/project_test_support.h"

namespace sorvane {
namespace {

using test_support::DistinctCase;

// Checks that FormatProject refuses a case whose text or intake family position the project format
// cannot hold. Each row starts from DistinctCase for its position and option, lets change spoil
// the case, and expects empty bytes plus an error that names the field. Position and option decide
// which fields get written, so a row must pair its field with settings that use it. The separate
// test at the end checks the reverse: bad text in an unused field raises no error.
struct RefusalRow {
  const char* name;
  int16_t position;
  int option;
  std::function<void(AnalysisCase&)> change;
  // Matched as a substring, so a row may stop early, as "\"Slope (%)\" holds" does, and leave the
  // rest of the wording free.
  const char* errorPart;
};

class ProjectWriterRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(ProjectWriterRefusal, NamesTheField) {
  const RefusalRow& row = GetParam();
  AnalysisCase c = DistinctCase(row.position, row.option);
  // The out-of-range row passes a change that does nothing, because position 8 alone must bring
  // the refusal.
  row.change(c);
  const ProjectWriteResult result = FormatProject(c);
  // Bytes must stay empty on an error, so a caller cannot save half a project.
  EXPECT_EQ(result.bytes, "");
  EXPECT_NE(result.error.find(row.errorPart), std::string::npos) << result.error;
}

// Grid rows use zero-based indexes while the messages count from one: storageGrid[2][0] is
// reported as segment 3, and storageGrid[9][1] as segment 10. The second index picks the column, 0
// for the slope and 1 for the residue.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProjectWriterRefusal,
    ::testing::Values(
        RefusalRow{"quote_in_producer", 3, 0,
                   [](AnalysisCase& c) { c.producer = "The \"Big\" one"; },
                   "\"Producer\" holds a double quote (\"), which a project file cannot store."},
        RefusalRow{"line_break_in_location", 3, 0, [](AnalysisCase& c) { c.location = "a\nb"; },
                   "\"Location\" holds a line break"},
        RefusalRow{"carriage_return_in_date", 3, 0, [](AnalysisCase& c) { c.date = "1\r2"; },
                   "\"Date\" holds a line break"},
        RefusalRow{"control_in_designer", 3, 0, [](AnalysisCase& c) { c.designer = "x\x01"; },
                   "\"Designed By\" holds a control character"},
        RefusalRow{"check_mark_in_state", 3, 0, [](AnalysisCase& c) { c.state = "\u2713"; },
                   "\"State\" holds the character \"\u2713\" (U+2713)"},
        RefusalRow{"bad_utf8_in_county", 3, 0, [](AnalysisCase& c) { c.county = "\xFF"; },
                   "\"County\" holds text that is not valid UTF-8"},
        RefusalRow{"inch_sign_in_capacity", 3, 0, [](AnalysisCase& c) { c.capacityGpm = "8\"00"; },
                   "\"System Capacity (GPM)        (w/o end gun)\" holds a double quote"},
        RefusalRow{"custom_k", 7, 0, [](AnalysisCase& c) { c.userK = "\u221a2"; },
                   "\"K Value (mm/h)\" holds"},
        RefusalRow{"percent_slope", 3, 0, [](AnalysisCase& c) { c.surfStoreValue = "2\""; },
                   "\"Slope (%)\" holds"},
        RefusalRow{"user_residue", 3, 2, [](AnalysisCase& c) { c.residueValue = "1\""; },
                   "\"Residue Storage\" holds"},
        RefusalRow{"grid_percent", 3, 1, [](AnalysisCase& c) { c.storageGrid[2][0] = "\""; },
                   "\"Slope (%) of segment 3\" holds"},
        RefusalRow{"grid_user", 3, 3, [](AnalysisCase& c) { c.storageGrid[9][1] = "\n"; },
                   "\"Residue Storage of segment 10\" holds"},
        RefusalRow{"omega", 3, 0, [](AnalysisCase& c) { c.omega = ".0002\u00b5\u2009"; },
                   "\"Linear Variation of Water Content (per mm)\" holds the character"},
        RefusalRow{"position_out_of_range", 8, 0, [](AnalysisCase&) {},
                   "The Intake Family position 8 is not one of the list's entries"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectWriter, TextsTheFileDoesNotHoldAreNotChecked) {
  // K and N only go with "Customized Values", the grid only with a variable option, the two
  // fields only with a constant one: what is not written cannot spoil the file.
  AnalysisCase c = DistinctCase(3, kConstantPercent);
  // Both texts would be refused if they were written, so an empty error shows that the check
  // follows the selected option.
  c.userK = "\"";
  c.storageGrid[0][0] = "\n";
  EXPECT_EQ(FormatProject(c).error, "");
  c = DistinctCase(3, kUserVariable);
  // The roles are swapped here: with a variable option the constant slope text is the one left
  // out.
  c.surfStoreValue = "\"";
  EXPECT_EQ(FormatProject(c).error, "");
}

}  // namespace
}  // namespace sorvane

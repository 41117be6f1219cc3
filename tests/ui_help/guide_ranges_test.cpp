// The usual ranges the guide's tables give are the input check's limits: each row of the check,
// and each column of the storage grid, is stated in the row of its field's anchor.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>

#include "model/case_fields.h"
#include "model/input_check.h"
#include "model/number_text.h"

namespace sorvane {
namespace {

std::string Guide() {
  QFile guide(":/help/user-guide.html");
  if (!guide.open(QIODevice::ReadOnly)) return {};
  return guide.readAll().toStdString();
}

// The table row that holds the anchor named `objectName`, up to its end, with each line break
// read as the space it shows as.
std::string GuideRowOf(std::string_view objectName) {
  static const std::string guide = Guide();
  const size_t at = guide.find("<a name=\"" + std::string(objectName) + "\">");
  if (at == std::string::npos) return {};
  std::string row = guide.substr(at, guide.find("</tr>", at) - at);
  std::replace(row.begin(), row.end(), '\n', ' ');
  return row;
}

// As the guide words a range: the pivot system's with both limits' consequences ("150 to 3000;
// below 150 an error, above 3000 a warning", or "above 0, up to 1000; 0 or below an error, above
// 1000 a warning" where the low limit is refused), the storage fields' under their option.
std::string GuideWords(const RangeCheck& check) {
  const std::string high = FormatGeneral(check.high);
  if (check.storageOption)
    return "option " + std::to_string(*check.storageOption) + ": " +
           RangeText(check.low, check.high, check.unit, UnitSystem::kUsCustomary) +
           (check.warnsAbove() ? ", above " + high + " a warning" : ", errors outside");
  const std::string range =
      check.excludesLow
          ? "above " + FormatGeneral(check.low) + ", up to " + high + "; " +
                FormatGeneral(check.low) + " or below an error"
          : RangeNumbersText(check.low, check.high, check.unit, UnitSystem::kUsCustomary) +
                "; below " + FormatGeneral(check.low) + " an error";
  return range + ", above " + high + (check.warnsAbove() ? " a warning" : " an error");
}

TEST(GuideRanges, StateEveryRangeCheckInItsFieldsRow) {
  ASSERT_FALSE(Guide().empty());
  for (const RangeCheck& check : kRangeChecks) {
    const std::string_view name = FindCaseField(check.field)->objectName;
    EXPECT_NE(GuideRowOf(name).find(GuideWords(check)), std::string::npos)
        << name << ": " << GuideWords(check);
  }
}

TEST(GuideRanges, StateEveryGridColumnInTheGridsRow) {
  const std::string row = GuideRowOf(CaseFieldOf(&AnalysisCase::storageGrid).objectName);
  ASSERT_FALSE(row.empty());
  const char* percentWords[] = {"% slope ", "% residue "};
  const char* storageWords[] = {"storage ", "residue storage "};
  for (int column = 0; column < 2; ++column) {
    const GridColumnCheck& percent = kPercentGridColumns[column];
    const std::string percentRange =
        std::string(percentWords[column]) +
        RangeNumbersText(0, percent.high, percent.unit, UnitSystem::kUsCustomary);
    EXPECT_NE(row.find(percentRange), std::string::npos) << percentRange;
    const GridColumnCheck& storage = kStorageGridColumns[column];
    const std::string storageRange =
        std::string(storageWords[column]) +
        RangeText(0, storage.high, storage.unit, UnitSystem::kUsCustomary);
    EXPECT_NE(row.find(storageRange), std::string::npos) << storageRange;
  }
}

}  // namespace
}  // namespace sorvane

// The case's field table is what the file, the JSON and the window read their names from: a
// row copied and not fully edited would send two of them to one place.
#include "model/case_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <variant>

namespace sorvane {
namespace {

TEST(CaseFields, NamesAndMembersAreEachUsedOnce) {
  std::set<std::string_view> keys, objectNames;
  for (const CaseField& field : kCaseFields) {
    EXPECT_TRUE(keys.insert(field.jsonKey).second) << field.jsonKey;
    for (const CaseField& other : kCaseFields) {
      EXPECT_TRUE(&other == &field || !(other.member == field.member)) << field.jsonKey;
    }
    if (!field.objectName.empty()) {
      EXPECT_TRUE(objectNames.insert(field.objectName).second) << field.objectName;
    }
  }
}

TEST(CaseFields, EveryFieldTheUserTypesHasAWindowFieldAndACaption) {
  for (const CaseField& field : kCaseFields) {
    if (field.file.section == FileSection::kStorageOption) continue;  // the four menu items
    EXPECT_FALSE(field.objectName.empty()) << field.jsonKey;
    if (std::holds_alternative<CaseGridMember>(field.member)) continue;  // headed, not labelled
    EXPECT_FALSE(field.caption.empty()) << field.jsonKey;
  }
}

// Sections come in file order and each section's last text ends its line, so a writer that
// walks the table writes whole lines.
TEST(CaseFields, SectionsRunInFileOrderAndEndTheirLines) {
  for (size_t i = 0; i + 1 < kCaseFields.size(); ++i) {
    const FilePosition here = kCaseFields[i].file;
    const FilePosition next = kCaseFields[i + 1].file;
    EXPECT_LE(here.section, next.section) << kCaseFields[i].jsonKey;
    if (here.section != next.section) {
      EXPECT_TRUE(here.endsLine) << kCaseFields[i].jsonKey;
    }
  }
  EXPECT_TRUE(kCaseFields.back().file.endsLine);
}

TEST(CaseFields, FindsTheRowOfAMember) {
  EXPECT_EQ(CaseFieldOf(&AnalysisCase::systemLengthFt).objectName, "systemLengthEdit");
  EXPECT_EQ(CaseFieldOf(&AnalysisCase::intakeFamilyIndex).objectName, "intakeFamilyCombo");
  EXPECT_EQ(CaseFieldOf(&AnalysisCase::storageGrid).objectName, "storageGrid");
  EXPECT_EQ(TextMemberOf(CaseFieldOf(&AnalysisCase::omega)), &AnalysisCase::omega);
  EXPECT_EQ(TextMemberOf(CaseFieldOf(&AnalysisCase::storageOption)), nullptr);
}

}  // namespace
}  // namespace sorvane

// Every input of the main window is explained in the guide, under an anchor named by its
// object name: F1 on the field opens the guide there.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <string>
#include <vector>

#include "model/case_fields.h"
#include "tests/support/guide_view.h"
#include "ui/help/guide_topics.h"
#include "ui/help/help_window.h"
#include "viewmodel/object_names.h"

namespace sorvane::ui {
namespace {

// The object names of the window fields of the analysis case, then the choices made in menus
// (the four storage options and the Green-Ampt option) and the display button.
std::vector<std::string> CaseFieldNames() {
  std::vector<std::string> list;
  for (const CaseField& field : kCaseFields)
    if (!field.objectName.empty()) list.emplace_back(field.objectName);
  for (int option = 0; option <= 3; ++option) list.push_back(names::StorageOptionName(option));
  list.emplace_back(names::greenAmptAction);
  list.emplace_back(names::displayModelButton);
  return list;
}

class CaseFieldAnchor : public ::testing::TestWithParam<std::string> {};

TEST_P(CaseFieldAnchor, IsInTheGuideAsWritten) {
  EXPECT_TRUE(GuideAnchors().contains(QString::fromStdString(GetParam())));
}

// The same anchor as the browser sees it: the HTML the program ships parses into a named
// place of the document, not just into text that looks like one.
TEST_P(CaseFieldAnchor, IsANamedPlaceOfTheShownGuide) {
  HelpWindow window;
  EXPECT_TRUE(test_support::AnchorPosition(*window.browser()->document(),
                                           QString::fromStdString(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(EveryCaseField, CaseFieldAnchor, ::testing::ValuesIn(CaseFieldNames()),
                         [](const auto& info) { return info.param; });

// The results side too: the table, its summary fields (one per capacity, "weightedRunoffField_0"
// ...), the step buttons, the location fields, the tabs (whose pages lead to their chapters) and
// the Design tab's parts.
std::vector<std::string> ResultAndTabNames() {
  std::vector<std::string> list = {names::resultsTable,
                                   names::lowerFamilyButton,
                                   names::higherFamilyButton,
                                   names::locationPeakRateField,
                                   names::timeToSaturationField,
                                   names::timeToPeakField,
                                   names::resultsFrame,
                                   names::inputDataTab,
                                   names::resultsTab,
                                   names::soilTextureCombo,
                                   names::surfaceTextureCombo,
                                   names::designTab,
                                   names::allowedPercentSpin,
                                   names::deepestDepthTable,
                                   names::lowestTimerTable,
                                   names::designMap,
                                   names::useDesignButton,
                                   names::packagesTable,
                                   names::packageChart};
  for (const char* row :
       {names::weightedRunoffField, names::hoursPerRevolutionField, names::peakRateField,
        names::applicationTimeField, names::timerSettingField})
    for (int k = 0; k < 3; ++k) list.push_back(std::string(row) + "_" + std::to_string(k));
  return list;
}

class ResultFieldAnchor : public ::testing::TestWithParam<std::string> {};

TEST_P(ResultFieldAnchor, IsInTheGuide) {
  EXPECT_TRUE(GuideAnchors().contains(QString::fromStdString(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(ResultsTab, ResultFieldAnchor, ::testing::ValuesIn(ResultAndTabNames()),
                         [](const auto& info) { return info.param; });

TEST(GuideLinks, EveryLinkOfTheGuideLeadsToOneOfItsAnchors) {
  HelpWindow window;
  const QTextDocument& guide = *window.browser()->document();
  int links = 0;
  for (QTextBlock block = guide.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString href = it.fragment().charFormat().anchorHref();
      if (href.isEmpty()) continue;
      ++links;
      ASSERT_TRUE(href.startsWith('#')) << href.toStdString();
      EXPECT_TRUE(GuideAnchors().contains(href.mid(1))) << href.toStdString();
    }
  EXPECT_GT(links, 10);
}

}  // namespace
}  // namespace sorvane::ui

/*
 * Drives the soil input panel through its widgets and checks what they show, what an AnalysisCase
 * gets back from store(), and which notices appear. A case goes in through load(), edits are made
 * by setText, key presses, clicks or focus changes, and the case's metric texts stay the reference
 * whichever unit system is displayed. Three choices interact here: the intake family, the
 * Green-Ampt option with its display model, and the two texture lists that fill fields or select a
 * family. The fixture builds a fresh panel with recorded dialogs for each test, so a test that
 * expects a notice counts only its own. Tests about focus first assert that the host window is
 * active.
 */
#include "ui/inputs/soil_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/panel_host.h"
#include "tests/support/scripted_dialogs.h"

namespace sorvane::ui {
namespace {

class SoilPanelTest : public ::testing::Test {
 protected:
  // The host holds the panel; tests reach it only through this reference, so it must not outlive
  // the fixture.
  SoilPanel& panel() { return *host.panel; }
  // Asks whether the widget would be visible if the panel were, so the answer reflects the panel's
  // own hide and show calls and not the state of the window around it.
  bool shown(QWidget* widget) { return widget->isVisibleTo(&panel()); }
  // Finds the caption through the label's buddy link, not through layout or object names, so a
  // field whose label lost its buddy yields an empty text and fails the comparison.
  QString labelOf(QLineEdit* field) {
    for (QLabel* label : panel().findChildren<QLabel*>())
      if (label->buddy() == field) return label->text();
    return {};
  }

  // Must stay above host: members are constructed in declaration order and host takes dialogs in
  // its initializer. The reverse order on destruction also lets dialogs outlive the panel.
  ScriptedDialogs dialogs;
  PanelHost<SoilPanel> host{dialogs};
};

TEST_F(SoilPanelTest, StartsWithNoFamilyHiddenFramesAndInitialTexts) {
  QComboBox* list = panel().intakeFamilyList();
  // Asserted, not just expected, because the loop below indexes both lists up to position 7.
  ASSERT_EQ(list->count(), 8);
  const QStringList entries = {"0.1 Intake Family", "0.3 Intake Family", "0.5 Intake Family",
                               "1.0 Intake Family", "1.5 Intake Family", "2.0 Intake Family",
                               "3.0 Intake Family", "Customized Values"};
  for (int position = 0; position < 8; ++position)
    EXPECT_EQ(list->itemText(position), entries[position]);
  // Index -1 means nothing is selected, which is the state in which the combo box shows its
  // placeholder text.
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(list->placeholderText(), "NRCS Intake Family");
  // Compares only the first line of the tooltip; the text after the line break may change freely.
  EXPECT_EQ(list->toolTip().section('\n', 0, 0),
            "Select the intake family from the dropdown list.");
  // Every soil field and the model button say what they hold, in which unit.
  for (const char* name : {"userKEdit", "userNEdit", "conductivityEdit", "suctionHeadEdit",
                           "saturatedWaterContentEdit", "initialWaterContentEdit",
                           "rootZoneDepthEdit", "waterContentVariationEdit", "displayModelButton"})
    EXPECT_FALSE(panel().findChild<QWidget*>(name)->toolTip().isEmpty()) << name;
  EXPECT_TRUE(panel().userKField()->toolTip().contains("in/hr"));
  EXPECT_TRUE(panel().ksField()->toolTip().contains("in/hr"));
  EXPECT_EQ(panel().findChild<QLabel*>("intakeFamilyLabel")->text(), "Intake Family");

  EXPECT_FALSE(shown(panel().userKNFrame()));
  EXPECT_EQ(panel().userKNFrame()->title(), "User Supplied K and N Values");
  EXPECT_FALSE(shown(panel().greenAmptFrame()));
  // Hidden and disabled are checked separately, since the option has to change both states of the
  // frame.
  EXPECT_FALSE(panel().greenAmptFrame()->isEnabled());
  EXPECT_EQ(panel().greenAmptFrame()->title(), "Green and Ampt Infiltration Parameters");
  EXPECT_FALSE(shown(panel().displayModelButton()));
  EXPECT_EQ(panel().displayModelButton()->text(), "Green-Ampt");
  // The button's caption names the display a click would switch to, so "Green-Ampt" goes with the
  // intake-family display.
  EXPECT_EQ(panel().displayModel(), DisplayModel::kIntakeFamily);
  EXPECT_EQ(panel().greenAmptAction()->objectName(), "greenAmptAction");
  EXPECT_EQ(panel().greenAmptAction()->text(), "Green-Ampt");
  EXPECT_TRUE(panel().greenAmptAction()->isCheckable());
  EXPECT_FALSE(panel().greenAmptAction()->isChecked());

  // One row per field, tying the accessor to the object name, the caption and the initial text.
  // Converted values show five significant digits without trailing zeros: 5.3 / 25.4 = 0.20866 and
  // 200 / 25.4 = 7.874. Omega is per length, so it is multiplied instead: .0002 x 25.4 = 0.00508.
  const struct {
    QLineEdit* field;
    const char* name;
    const char* label;
    const char* text;
  } fields[] = {
      // In US customary units the case's metric texts (6.3246 mm/h, 5.3 mm/h, 200 mm, 122 mm,
      // .0002 per mm) are shown converted; a caption wider than the frame's widest caption
      // without a unit puts its unit on a second line.
      {panel().userKField(), "userKEdit", "K Value (in/hr)", "0.249"},
      {panel().userNField(), "userNEdit", "N Value", "-0.615"},
      {panel().ksField(), "conductivityEdit", "Saturated Hydraulic Conductivity\n(in/hr)",
       "0.20866"},
      {panel().suctionHeadField(), "suctionHeadEdit", "Wetting Front Suction Head (in)", "7.874"},
      {panel().thetaSField(), "saturatedWaterContentEdit", "Saturated Water Content", "0.5"},
      {panel().thetaIField(), "initialWaterContentEdit", "Initial Water Content", "0.25"},
      {panel().rootZoneDepthField(), "rootZoneDepthEdit", "Depth of the Root Zone (in)", "4.8031"},
      {panel().omegaField(), "waterContentVariationEdit",
       "Linear Variation of Water Content\n(per in)", "0.00508"},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(f.field->objectName(), f.name);
    EXPECT_EQ(labelOf(f.field), f.label) << f.name;
    EXPECT_EQ(f.field->text(), f.text) << f.name;
  }
  // Filling in the initial texts must not raise a notice; 0.25 is below the saturated 0.5.
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SoilPanelTest, UserKAndNFrameShowsExactlyForCustomizedValues) {
  // Position 7 is "Customized Values". The order enters it from no selection, from the first and
  // from the last numbered family, and leaves it both to a family and to -1, so a frame that only
  // ever opens would fail.
  for (int position : {7, 0, 7, 3, 6, 7, -1}) {
    panel().intakeFamilyList()->setCurrentIndex(position);
    EXPECT_EQ(shown(panel().userKNFrame()), position == 7) << "position " << position;
  }
  // The loop ended at -1 with the frame hidden, so here it is load() that has to bring it back.
  AnalysisCase input;
  input.intakeFamilyIndex = kCustomIntakeFamily;
  panel().load(input);
  EXPECT_TRUE(shown(panel().userKNFrame()));
}

TEST_F(SoilPanelTest, NewClearsTheFamilyButKeepsKAndN) {
  panel().intakeFamilyList()->setCurrentIndex(7);
  // A value other than the initial 0.249, so that a reset to the initial text would be noticed.
  panel().userKField()->setText("4.1");
  panel().clearIntakeFamily();
  EXPECT_EQ(panel().intakeFamilyList()->currentIndex(), -1);
  EXPECT_EQ(panel().intakeFamilyList()->currentText(), "");
  EXPECT_FALSE(shown(panel().userKNFrame()));
  EXPECT_EQ(panel().userKField()->text(), "4.1");
}

TEST_F(SoilPanelTest, GreenAmptOptionShowsFrameAndButtonAndTwiceHidesThem) {
  QAction* option = panel().greenAmptAction();
  // The action is checkable, so trigger() flips its state as choosing the menu entry does; a
  // second trigger turns the option off again.
  option->trigger();
  EXPECT_TRUE(option->isChecked());
  EXPECT_TRUE(shown(panel().greenAmptFrame()));
  EXPECT_TRUE(panel().greenAmptFrame()->isEnabled());
  EXPECT_TRUE(shown(panel().displayModelButton()));
  EXPECT_EQ(panel().displayModelButton()->text(), "Green-Ampt");  // still the intake-family display
  EXPECT_EQ(panel().displayModel(), DisplayModel::kIntakeFamily);

  option->trigger();
  EXPECT_FALSE(option->isChecked());
  EXPECT_FALSE(shown(panel().greenAmptFrame()));
  EXPECT_FALSE(panel().greenAmptFrame()->isEnabled());
  EXPECT_FALSE(shown(panel().displayModelButton()));
}

TEST_F(SoilPanelTest, ModelButtonSwitchesTheDisplayAndTurningTheOptionOffSwitchesBack) {
  // Created before the first trigger so that the counts below cover the whole test.
  QSignalSpy changes(&panel(), &SoilPanel::displayModelChanged);
  panel().greenAmptAction()->trigger();
  // Turning the option on only offers the button; the display model has not changed, so no signal
  // is due.
  EXPECT_EQ(changes.count(), 0);

  QTest::mouseClick(panel().displayModelButton(), Qt::LeftButton);
  EXPECT_EQ(panel().displayModelButton()->text(), "Intake Family");
  EXPECT_EQ(panel().displayModel(), DisplayModel::kGreenAmpt);
  EXPECT_EQ(changes.count(), 1);

  QTest::mouseClick(panel().displayModelButton(), Qt::LeftButton);
  EXPECT_EQ(panel().displayModelButton()->text(), "Green-Ampt");
  EXPECT_EQ(panel().displayModel(), DisplayModel::kIntakeFamily);
  EXPECT_EQ(changes.count(), 2);

  // Leaves the Green-Ampt display active, the one state in which turning the option off has a
  // display to switch back.
  QTest::mouseClick(panel().displayModelButton(), Qt::LeftButton);
  ASSERT_EQ(panel().displayModel(), DisplayModel::kGreenAmpt);
  panel().greenAmptAction()->trigger();  // option off
  EXPECT_EQ(panel().displayModelButton()->text(), "Green-Ampt");
  EXPECT_EQ(panel().displayModel(), DisplayModel::kIntakeFamily);
  EXPECT_FALSE(shown(panel().displayModelButton()));
  // Three clicks plus the switch back caused by turning the option off make four signals.
  EXPECT_EQ(changes.count(), 4);

  panel().greenAmptAction()->trigger();  // on again: the intake-family display stays
  EXPECT_EQ(panel().displayModel(), DisplayModel::kIntakeFamily);
  // The model already was the intake family, so turning the option on again adds no fifth signal.
  EXPECT_EQ(changes.count(), 4);
}

// The button shows the display model; it does not hold it.
TEST_F(SoilPanelTest, TheDisplayModelIsNotReadBackFromTheCaption) {
  // Only with the option on is the button shown and clickable.
  panel().greenAmptAction()->trigger();
  panel().displayModelButton()->setText("Intake Family");
  EXPECT_EQ(panel().displayModel(), DisplayModel::kIntakeFamily);
  // The false caption is the one that belongs to the Green-Ampt display. A click that trusted it
  // would go to the intake family; one that toggles the held model goes to Green-Ampt.
  QTest::mouseClick(panel().displayModelButton(), Qt::LeftButton);
  EXPECT_EQ(panel().displayModel(), DisplayModel::kGreenAmpt);
  EXPECT_EQ(panel().displayModelButton()->text(), "Intake Family");
}

TEST_F(SoilPanelTest, InitialWaterContentAboveSaturatedShowsTheNoticeAsSoonAsItReadsSo) {
  // A widget has the focus only inside the active window, so the focus checks below would mean
  // nothing without this.
  ASSERT_TRUE(host.active);
  // The field's frame is hidden and disabled until the option is on, and a disabled widget takes
  // no key presses or focus.
  panel().greenAmptAction()->trigger();
  QLineEdit* initial = panel().thetaIField();
  initial->setFocus();
  initial->clear();
  // Keys go in one at a time because the check runs on each change of the text: 0, then 0., then
  // 0.6 against the saturated 0.5.
  QTest::keyClick(initial, Qt::Key_0);
  QTest::keyClick(initial, Qt::Key_Period);
  EXPECT_TRUE(dialogs.shown.isEmpty());  // 0 and 0. pass
  QTest::keyClick(initial, Qt::Key_6);
  // The list holds exactly one entry, so the two earlier keystrokes raised nothing and the last
  // one raised a single notice.
  EXPECT_EQ(dialogs.texts("notice"),
            QStringList{"The initital water content must be less than the saturated water "
                        "content."});
  EXPECT_TRUE(initial->hasFocus());
  EXPECT_EQ(initial->text(), "0.6");  // the user corrects it

  // Empties the record so that the checks below see only notices raised from here on.
  dialogs.shown.clear();
  initial->clear();
  // Passes through 0 and 0. to 0.5. The comparison is strict: 0.5 against 0.5 raises nothing.
  QTest::keyClicks(initial, "0.5");  // equal values pass
  EXPECT_TRUE(dialogs.shown.isEmpty());
  // Now 0.5 stands above 0.1, yet only a change of the initial content triggers the check.
  panel().thetaSField()->setText("0.1");  // a change of the saturated content is not checked
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SoilPanelTest, LeavingASourceFieldDerivesOmega) {
  ASSERT_TRUE(host.active);
  panel().greenAmptAction()->trigger();
  // No text is edited here: gaining and then losing the focus is enough to run the derivation.
  panel().rootZoneDepthField()->setFocus();
  host.other->setFocus();
  // (0.5 - 0.25) / 122 mm = 0.00205, rounded to four decimals in metric and only then converted:
  // 0.0020 x 25.4 = 0.0508. Converting before rounding would give about 0.052, so the order of the
  // two steps matters.
  EXPECT_EQ(panel().omegaField()->text(), "0.0508");  // 0.0020 per mm

  panel().thetaSField()->setText("0.25");
  panel().thetaIField()->setText("0.5");  // above saturated: the notice, focus into the field
  // A text set from code is checked like a typed one.
  EXPECT_EQ(dialogs.texts("notice").size(), 1);
  ASSERT_TRUE(panel().thetaIField()->hasFocus());
  host.other->setFocus();
  // The difference is taken with its sign, (0.25 - 0.5) / 122 mm, so contents in the wrong order
  // give a negative Omega and not an error.
  EXPECT_EQ(panel().omegaField()->text(), "-0.0508");

  panel().omegaField()->setText("0.0031");
  // Leaving the saturated content is the third source field to run the derivation, after the
  // root-zone depth and the initial content.
  panel().thetaSField()->setFocus();
  panel().suctionHeadField()->setFocus();
  EXPECT_EQ(panel().omegaField()->text(), "-0.0508");  // the derivation replaces a typed value
}

// The root-zone depth divides: without one, waterContentVariationEdit keeps what it held.
TEST_F(SoilPanelTest, NoRootZoneDepthLeavesOmegaAsItIs) {
  // Zero, empty, blank and non-numeric depths all count as no depth.
  for (const char* depth : {"0", "", "  ", "none"}) {
    // Written without a leading zero, so that even a rewrite of the same number would show as a
    // changed text.
    panel().omegaField()->setText(".0004");
    panel().rootZoneDepthField()->setText(depth);
    panel().deriveOmega();
    EXPECT_EQ(panel().omegaField()->text(), ".0004") << "depth '" << depth << "'";
  }
}

// View > Units: K and the Green-Ampt fields show the case's metric texts in either system, with
// their captions and tooltips; a field not changed gives back the case's text exactly, a typed
// one is stored converted, and Omega and the texture list read the case's texts, so both
// systems derive the same Omega and name the same texture.
TEST_F(SoilPanelTest, KAndTheGreenAmptFieldsFollowTheUnits) {
  // The texts are chosen to expose rewriting: "6.50" has a trailing zero and ".0002" lacks a
  // leading one, so a value parsed and formatted again would not compare equal.
  AnalysisCase input;
  input.intakeFamilyIndex = kCustomIntakeFamily;
  input.userK = "12.2682";
  input.ks = "6.50";
  input.suctionHead = "166.8";
  input.thetaS = "0.501";
  input.rootZoneDepth = "1000";
  input.omega = ".0002";
  panel().load(input);
  auto* textures = panel().findChild<QComboBox*>("soilTextureCombo");
  // Nobody picked a texture: the list names the one whose values match the loaded conductivity,
  // suction head and saturated content.
  EXPECT_EQ(textures->currentText(), "silt loam");
  const struct {
    QLineEdit* field;
    const char* us;
    const char* usLabel;
    const char* metricLabel;
  } rows[] = {
      {panel().userKField(), "0.483", "K Value (in/hr)", "K Value (mm/h)"},
      {panel().ksField(), "0.25591", "Saturated Hydraulic Conductivity\n(in/hr)",
       "Saturated Hydraulic Conductivity\n(mm/h)"},
      {panel().suctionHeadField(), "6.5669", "Wetting Front Suction Head (in)",
       "Wetting Front Suction Head (mm)"},
      {panel().rootZoneDepthField(), "39.37", "Depth of the Root Zone (in)",
       "Depth of the Root Zone (mm)"},
      {panel().omegaField(), "0.00508", "Linear Variation of Water Content\n(per in)",
       "Linear Variation of Water Content\n(per mm)"},
  };
  // For example 12.2682 / 25.4 = 0.483 and 166.8 / 25.4 = 6.5669; the depth of 1000 mm becomes
  // 39.37 in.
  for (const auto& row : rows) {
    EXPECT_EQ(row.field->text(), row.us) << row.usLabel;
    EXPECT_EQ(labelOf(row.field), row.usLabel);
  }
  // Several rounds, so that a loss on each switch would add up. Converting the shown 0.25591 back
  // gives 6.500114, not "6.50", so the panel has to keep the case's text beside the shown one.
  for (int i = 0; i < 3; ++i) {
    panel().setUnitSystem(UnitSystem::kMetric);
    for (const auto& row : rows) EXPECT_EQ(labelOf(row.field), row.metricLabel);
    EXPECT_EQ(panel().ksField()->text(), "6.50");
    EXPECT_TRUE(panel().ksField()->toolTip().contains("mm/h"));
    panel().setUnitSystem(UnitSystem::kUsCustomary);
    EXPECT_TRUE(panel().ksField()->toolTip().contains("in/hr"));
    for (const auto& row : rows) EXPECT_EQ(row.field->text(), row.us) << row.usLabel;
  }
  AnalysisCase stored;
  panel().store(stored);
  // The comparison covers the whole case after three rounds of switching: fields that were only
  // displayed must not count as edited.
  EXPECT_EQ(stored, input);
  EXPECT_EQ(textures->currentText(), "silt loam");

  // Typed in US customary units: stored as the metric text that shows the typed value again.
  panel().ksField()->setText("0.25");
  // 0.25 in/hr x 25.4 = 6.35 mm/h.
  panel().store(stored);
  EXPECT_EQ(stored.ks, "6.35");
  // The conductivity no longer matches a texture, so the list drops its selection although the
  // other two values still fit silt loam.
  EXPECT_EQ(textures->currentIndex(), -1);  // "Custom"
  panel().deriveOmega();                    // (0.501 - 0.25) / 1000 mm
  panel().store(stored);
  // 0.000251 rounds to 0.0003 at four decimals. The same call in metric below must agree, which
  // holds because the derivation works on the metric texts and not on the shown inches.
  EXPECT_EQ(stored.omega, "0.0003");
  panel().setUnitSystem(UnitSystem::kMetric);
  panel().deriveOmega();
  panel().store(stored);
  EXPECT_EQ(stored.omega, "0.0003");
  EXPECT_EQ(panel().ksField()->text(), "6.35");
  textures->setCurrentIndex(0);
  // setCurrentIndex() alone does not emit activated(), the signal of a user's pick, so the test
  // emits it after setting the index.
  emit textures->activated(0);  // sand, in either system the texture's own texts
  panel().setUnitSystem(UnitSystem::kUsCustomary);
  panel().store(stored);
  // Storing while in/hr is displayed still gives the texture's metric text, not one converted
  // there and back.
  EXPECT_EQ(stored.ks, "117.8");
  EXPECT_EQ(textures->currentText(), "sand");
}

TEST_F(SoilPanelTest, LoadAndStoreRoundTripEverySoilValue) {
  AnalysisCase input;
  // Texts that are no plain numbers, such as "150 mm", "-0.5 custom" and the empty depth, must
  // survive too: the panel neither corrects nor rejects them on the way through.
  input.intakeFamilyIndex = 7;
  input.userK = "3.1";
  input.userN = "-0.5 custom";
  input.ks = "12";
  input.suctionHead = "150 mm";
  input.thetaS = "0.45";
  input.thetaI = "0.2";
  input.rootZoneDepth = "";
  input.omega = "0.0021";
  panel().load(input);
  AnalysisCase stored;
  panel().store(stored);
  EXPECT_EQ(stored, input);
  EXPECT_TRUE(dialogs.shown.isEmpty());

  // Covers no selection and the first and last numbered families; position 7 went through above.
  for (int16_t position : {int16_t{-1}, int16_t{0}, int16_t{6}}) {
    input.intakeFamilyIndex = position;
    panel().load(input);
    panel().store(stored);
    EXPECT_EQ(stored.intakeFamilyIndex, position);
  }
  // Valid positions run from 0 to 7. An index past the end is stored back as -1, so the bad number
  // does not survive a round trip.
  input.intakeFamilyIndex = 9;  // no such entry: nothing selected
  panel().load(input);
  panel().store(stored);
  EXPECT_EQ(stored.intakeFamilyIndex, -1);
}

TEST_F(SoilPanelTest, LoadingAnInitialContentAboveTheSaturatedOneShowsTheNotice) {
  AnalysisCase input;
  input.thetaS = "0.3";
  input.thetaI = "0.4";
  panel().load(input);
  EXPECT_EQ(dialogs.texts("notice").size(), 1);
  AnalysisCase stored;
  panel().store(stored);
  // A case with inconsistent contents can be opened and saved without losing what it held.
  EXPECT_EQ(stored.thetaI, "0.4");  // reported, not changed
}

TEST_F(SoilPanelTest, InputEnabledStateCoversTheListAndEveryField) {
  panel().setInputEnabled(false);
  // The casts give the list one element type, since a combo box and line edits mixed in braces
  // would not deduce to a common pointer.
  for (QWidget* field :
       {static_cast<QWidget*>(panel().intakeFamilyList()),
        static_cast<QWidget*>(panel().userKField()), static_cast<QWidget*>(panel().userNField()),
        static_cast<QWidget*>(panel().ksField()), static_cast<QWidget*>(panel().suctionHeadField()),
        static_cast<QWidget*>(panel().thetaSField()), static_cast<QWidget*>(panel().thetaIField()),
        static_cast<QWidget*>(panel().rootZoneDepthField()),
        static_cast<QWidget*>(panel().omegaField())})
    EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
  panel().setInputEnabled(true);
  EXPECT_TRUE(panel().intakeFamilyList()->isEnabled());
}

// A texture fills exactly the conductivity (cm/h x 10), the suction head (cm x 10) and the
// saturated water content; the initial content, the root zone and omega stay the user's.
TEST_F(SoilPanelTest, SoilTextureFillsTheThreeGreenAmptFields) {
  auto* textures = panel().findChild<QComboBox*>("soilTextureCombo");
  ASSERT_NE(textures, nullptr);
  ASSERT_EQ(textures->count(), 11);
  EXPECT_EQ(textures->itemText(0), "sand");
  EXPECT_EQ(textures->itemText(10), "clay");
  // These three and K get known values first, so that a texture that overwrote them would be
  // caught.
  panel().thetaIField()->setText("0.2");
  panel().rootZoneDepthField()->setText("90");
  panel().omegaField()->setText("0.0031");
  const QString userK = panel().userKField()->text();
  textures->setCurrentIndex(3);
  // As with the other lists, the pick is announced by hand because setting the index from code
  // does not count as one.
  emit textures->activated(3);  // "loam": 3.4 mm/h and 88.9 mm, shown in in/hr and in
  // 3.4 / 25.4 = 0.13386 and 88.9 / 25.4 = 3.5; the saturated content has no unit and is shown as
  // it is.
  EXPECT_EQ(panel().ksField()->text(), "0.13386");
  EXPECT_EQ(panel().suctionHeadField()->text(), "3.5");
  EXPECT_EQ(panel().thetaSField()->text(), "0.463");
  EXPECT_EQ(panel().thetaIField()->text(), "0.2");
  EXPECT_EQ(panel().rootZoneDepthField()->text(), "90");
  EXPECT_EQ(panel().omegaField()->text(), "0.0031");
  EXPECT_EQ(panel().userKField()->text(), userK);
  auto* note = panel().findChild<QLabel*>("soilTextureNote");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->text().contains("Green-Ampt values, about half of a measured saturated"));
}

// A texture marks the families that hold it, names them and selects the lowest; the user's
// pick of another family stands, and opening a project clears the texture and the marks.
struct SurfaceTextureRow {
  // Must match an entry of the surface texture list exactly, since the test looks it up by its
  // text.
  QString texture;
  // Positions in the intake family list, in ascending order: the test takes the first as the
  // expected selection and the last to find an unmarked family.
  QList<int> marked;
  // The caption naming the marked families, singular for one and plural for several.
  QString families;
};

class SurfaceTextureChoice : public SoilPanelTest,
                             public ::testing::WithParamInterface<SurfaceTextureRow> {};

TEST_P(SurfaceTextureChoice, MarksTheFamiliesThatHoldItAndSelectsTheLowest) {
  const SurfaceTextureRow& row = GetParam();
  QComboBox* textures = panel().surfaceTextureList();
  QComboBox* list = panel().intakeFamilyList();
  const int index = textures->findText(row.texture);
  // findText() gives -1 for an unknown text, and going on with that would pick nothing.
  ASSERT_GE(index, 0);
  textures->setCurrentIndex(index);
  emit textures->activated(index);
  // The front of the ascending list is the lowest family, so "fine sandy loam" with {3, 4, 6}
  // selects position 3.
  EXPECT_EQ(list->currentIndex(), row.marked.front());
  // The mark is a bold font stored per item; unmarked entries are checked as well, so stray marks
  // fail.
  for (int position = 0; position < list->count(); ++position)
    EXPECT_EQ(list->itemData(position, Qt::FontRole).value<QFont>().bold(),
              row.marked.contains(position))
        << position;
  EXPECT_EQ(panel().surfaceTextureFamilies()->text(), row.families);

  // Picks a family the texture does not mark: position 6, or 0 when 6 is itself marked. In the
  // rows below no texture marks both.
  const int other = row.marked.back() == 6 ? 0 : 6;
  list->setCurrentIndex(other);
  EXPECT_EQ(list->currentIndex(), other);
  // Choosing another family moves the selection only; the marks still show what the texture
  // suggests.
  EXPECT_EQ(list->itemData(row.marked.front(), Qt::FontRole).value<QFont>().bold(), true);

  panel().load(AnalysisCase{});
  EXPECT_EQ(textures->currentIndex(), -1);
  EXPECT_TRUE(panel().surfaceTextureFamilies()->text().isEmpty());
  // Requires the font entry to be gone altogether, which is stricter than finding a font that is
  // not bold.
  for (int position = 0; position < list->count(); ++position)
    EXPECT_FALSE(list->itemData(position, Qt::FontRole).isValid()) << position;
}

// Positions map to families in list order, so {1, 2, 3, 4} reads 0.3, 0.5, 1.0, 1.5. The rows
// cover a single family at either end, a run, and a set with a gap.
INSTANTIATE_TEST_SUITE_P(
    Guide, SurfaceTextureChoice,
    ::testing::Values(SurfaceTextureRow{"clay", {0}, "Family 0.1"},
                      SurfaceTextureRow{"loam", {1, 2, 3, 4}, "Families 0.3, 0.5, 1.0, 1.5"},
                      SurfaceTextureRow{"fine sandy loam", {3, 4, 6}, "Families 1.0, 1.5, 3.0"},
                      SurfaceTextureRow{"fine sand", {6}, "Family 3.0"}));

TEST_F(SoilPanelTest, SurfaceTextureListSaysTheSoilSurveyDecides) {
  QComboBox* textures = panel().surfaceTextureList();
  ASSERT_EQ(textures->count(), 12);
  EXPECT_EQ(textures->itemText(0), "fine sand");
  EXPECT_EQ(textures->itemText(11), "clay");
  EXPECT_EQ(textures->currentIndex(), -1);
  EXPECT_EQ(panel().findChild<QLabel*>("surfaceTextureLabel")->text(), "Surface Texture");
  EXPECT_EQ(textures->toolTip(),
            "The intake family of a field comes from its soil survey; the surface texture only "
            "narrows the choice.");
  // A texture is picked first so that the clearing below has something to undo.
  textures->setCurrentIndex(1);
  emit textures->activated(1);
  panel().clearIntakeFamily();
  // Clearing the family clears the texture with it, so no texture stays selected beside an empty
  // family.
  EXPECT_EQ(textures->currentIndex(), -1);
  EXPECT_EQ(panel().intakeFamilyList()->currentIndex(), -1);
  panel().setInputEnabled(false);
  EXPECT_FALSE(textures->isEnabled());
}

}  // namespace
}  // namespace sorvane::ui

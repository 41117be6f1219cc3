#pragma once
// The object names of every widget, menu item and frame that is not an input field of the case
// (those are listed once with their case field in model/case_fields.h). Tests and the help find
// widgets by these names, so each is written here and nowhere else; the identifier is the name.
#include <string>
#include <string_view>

namespace sorvane::names {

// ---- The main window ------------------------------------------------------------------------
inline constexpr char mainWindow[] = "mainWindow";
inline constexpr char menuBar[] = "menuBar";
inline constexpr char mainTabs[] = "mainTabs";
inline constexpr char inputDataTab[] = "inputDataTab";
inline constexpr char resultsTab[] = "resultsTab";
// The scroll area around each tab's page: the page's name and this suffix.
inline constexpr char kScrollSuffix[] = "Scroll";

// File menu.
inline constexpr char fileMenu[] = "fileMenu";
inline constexpr char newProjectAction[] = "newProjectAction";
inline constexpr char openProjectAction[] = "openProjectAction";
inline constexpr char closeProjectAction[] = "closeProjectAction";
inline constexpr char fileSaveSeparator[] = "fileSaveSeparator";
inline constexpr char saveAction[] = "saveAction";
inline constexpr char saveAsAction[] = "saveAsAction";
inline constexpr char fileImportSeparator[] = "fileImportSeparator";
inline constexpr char importSprinklerChartAction[] = "importSprinklerChartAction";
inline constexpr char fileComputeSeparator[] = "fileComputeSeparator";
inline constexpr char fileReportsSeparator[] = "fileReportsSeparator";
inline constexpr char printPreviewAction[] = "printPreviewAction";
inline constexpr char printAction[] = "printAction";
inline constexpr char plotPreviewAction[] = "plotPreviewAction";
inline constexpr char plotAction[] = "plotAction";
inline constexpr char exportPdfMenu[] = "exportPdfMenu";
inline constexpr char exportResultsPdfAction[] = "exportResultsPdfAction";
inline constexpr char exportPlotPdfAction[] = "exportPlotPdfAction";
inline constexpr char fileRecentSeparator[] = "fileRecentSeparator";
// The recent projects: entries recentProjectAction1 to recentProjectAction6, then a separator.
inline constexpr char kRecentProjectPrefix[] = "recentProjectAction";
inline constexpr char fileExitSeparator[] = "fileExitSeparator";
inline constexpr char exitAction[] = "exitAction";

// View menu.
inline constexpr char viewMenu[] = "viewMenu";
inline constexpr char showToolbarAction[] = "showToolbarAction";
inline constexpr char showStatusBarAction[] = "showStatusBarAction";
inline constexpr char viewUnitsSeparator[] = "viewUnitsSeparator";
inline constexpr char unitsMenu[] = "unitsMenu";
inline constexpr char usCustomaryUnitsAction[] = "usCustomaryUnitsAction";
inline constexpr char metricUnitsAction[] = "metricUnitsAction";

// Options menu: the four storage options storageOptionAction0 to storageOptionAction3, then
// Green-Ampt.
inline constexpr char optionsMenu[] = "optionsMenu";
inline constexpr char kStorageOptionPrefix[] = "storageOptionAction";
inline constexpr char optionsGreenAmptSeparator[] = "optionsGreenAmptSeparator";
inline constexpr char greenAmptAction[] = "greenAmptAction";

// Help menu.
inline constexpr char helpMenu[] = "helpMenu";
inline constexpr char helpContentsAction[] = "helpContentsAction";
inline constexpr char helpSearchAction[] = "helpSearchAction";
inline constexpr char helpAboutSeparator[] = "helpAboutSeparator";
inline constexpr char aboutAction[] = "aboutAction";
inline constexpr char computeAction[] = "computeAction";

// Toolbar: the bar, and its buttons and separators toolBarItem1 to toolBarItem13 by position.
inline constexpr char toolBar[] = "toolBar";
inline constexpr char kToolBarItemPrefix[] = "toolBarItem";

// Status bar and its panels.
inline constexpr char statusBar[] = "statusBar";
inline constexpr char statusMessageLabel[] = "statusMessageLabel";
inline constexpr char statusDateLabel[] = "statusDateLabel";
inline constexpr char statusTimeLabel[] = "statusTimeLabel";

// ---- "Input Data" tab -----------------------------------------------------------------------
// Each project field's label is named after its field, "Label" in place of "Edit"
// (producerLabel ... wettedDiameterLabel).
inline constexpr char kFieldLabelSuffix[] = "Label";
inline constexpr char wettedDiameterGuide[] = "wettedDiameterGuide";
inline constexpr char wettedDiameterGuidePrompt[] = "wettedDiameterGuidePrompt";

// Storage panel.
inline constexpr char surfaceStorageLabel[] =
    "surfaceStorageLabel";                              // the slope or surface storage caption
inline constexpr char residueLabel[] = "residueLabel";  // the residue caption
inline constexpr char surfaceStorageGuide[] = "surfaceStorageGuide";
inline constexpr char residueGuide[] = "residueGuide";
// The storage grid's cell editor (the grid is the case's storage grid, named
// in model/case_fields.h).
inline constexpr char storageCellEditor[] = "storageCellEditor";

// Wetted diameters by segment: the panel and its grid's cell editor (the check box and the grid
// are the case's, named in model/case_fields.h).
inline constexpr char segmentDiameterPanel[] = "segmentDiameterPanel";
// The right-hand column of the tab that holds the pivot-as-built inputs.
inline constexpr char pivotAsBuiltColumn[] = "pivotAsBuiltColumn";
inline constexpr char segmentDiameterCellEditor[] = "segmentDiameterCellEditor";

// Soil panel.
inline constexpr char intakeFamilyLabel[] = "intakeFamilyLabel";
inline constexpr char userIntakeFrame[] = "userIntakeFrame";
inline constexpr char userKLabel[] = "userKLabel";
inline constexpr char userNLabel[] = "userNLabel";
inline constexpr char greenAmptFrame[] = "greenAmptFrame";
inline constexpr char conductivityLabel[] = "conductivityLabel";
inline constexpr char suctionHeadLabel[] = "suctionHeadLabel";
inline constexpr char saturatedWaterContentLabel[] = "saturatedWaterContentLabel";
inline constexpr char initialWaterContentLabel[] = "initialWaterContentLabel";
inline constexpr char rootZoneDepthLabel[] = "rootZoneDepthLabel";
inline constexpr char waterContentVariationLabel[] = "waterContentVariationLabel";
inline constexpr char displayModelButton[] = "displayModelButton";

// ---- "Results" tab --------------------------------------------------------------------------
inline constexpr char resultsPanel[] = "resultsPanel";
inline constexpr char resultsFrame[] = "resultsFrame";
// "Intake family results" or "Green-Ampt results", and the button that shows the other one.
inline constexpr char resultsDisplayLabel[] = "resultsDisplayLabel";
inline constexpr char resultsDisplaySwitch[] = "resultsDisplaySwitch";
inline constexpr char intakeFamilyHeading[] = "intakeFamilyHeading";
inline constexpr char lengthHeading[] = "lengthHeading";      // "System Length (feet)"
inline constexpr char diameterHeading[] = "diameterHeading";  // "Wetted Diameter (feet)"
inline constexpr char storageHeading[] = "storageHeading";    // "Total Storage (in)"
// The three capacity headings, left to right, and the "(gpm)" under each.
inline constexpr char capacityHeading1[] = "capacityHeading1";
inline constexpr char capacityHeading2[] = "capacityHeading2";
inline constexpr char capacityHeading3[] = "capacityHeading3";
inline constexpr char capacityUnit1[] = "capacityUnit1";
inline constexpr char capacityUnit2[] = "capacityUnit2";
inline constexpr char capacityUnit3[] = "capacityUnit3";
inline constexpr char resultsTable[] = "resultsTable";
inline constexpr char weightedRunoffLabel[] =
    "weightedRunoffLabel";  // "Weighted Average Percent Runoff"
inline constexpr char hoursPerRevolutionLabel[] =
    "hoursPerRevolutionLabel";                            // "Hours per Revolution"
inline constexpr char peakRateLabel[] = "peakRateLabel";  // "Peak Water Application Rate"
inline constexpr char applicationTimeLabel[] = "applicationTimeLabel";  // "Water Application Time"
inline constexpr char weightedRunoffField[] = "weightedRunoffField";
inline constexpr char hoursPerRevolutionField[] = "hoursPerRevolutionField";
inline constexpr char peakRateField[] = "peakRateField";
inline constexpr char applicationTimeField[] = "applicationTimeField";
// The timer row, shown only with the hours per revolution at 100 % timer.
inline constexpr char timerSettingLabel[] = "timerSettingLabel";  // "Percent Timer Setting"
inline constexpr char timerSettingField[] = "timerSettingField";
inline constexpr char intakeColumnField[] = "intakeColumnField";
inline constexpr char chartedColumnField[] = "chartedColumnField";
inline constexpr char lowerFamilyButton[] = "lowerFamilyButton";
inline constexpr char higherFamilyButton[] = "higherFamilyButton";
inline constexpr char resultsChart[] = "resultsChart";
inline constexpr char fieldMap[] = "fieldMap";
inline constexpr char locationFrame[] = "locationFrame";
inline constexpr char locationPeakRateLabel[] = "locationPeakRateLabel";  // "Peak Application Rate"
inline constexpr char timeToSaturationLabel[] = "timeToSaturationLabel";  // "Time to Saturation"
inline constexpr char timeToPeakLabel[] = "timeToPeakLabel";  // "Time to Peak Application"
inline constexpr char locationPeakRateField[] = "locationPeakRateField";
inline constexpr char timeToSaturationField[] = "timeToSaturationField";
inline constexpr char timeToPeakField[] = "timeToPeakField";

// ---- About box ------------------------------------------------------------------------------
inline constexpr char aboutBox[] = "aboutBox";
inline constexpr char aboutIcon[] = "aboutIcon";
inline constexpr char aboutTitleLabel[] = "aboutTitleLabel";
inline constexpr char aboutVersionLabel[] = "aboutVersionLabel";
inline constexpr char aboutDescriptionLabel[] = "aboutDescriptionLabel";
inline constexpr char aboutRule[] = "aboutRule";
inline constexpr char aboutDisclaimerLabel[] = "aboutDisclaimerLabel";
inline constexpr char aboutOkButton[] = "aboutOkButton";

// ---- Print preview --------------------------------------------------------------------------
inline constexpr char previewWindow[] = "previewWindow";
inline constexpr char previewPrintAction[] = "previewPrintAction";
inline constexpr char previewExportPdfAction[] = "previewExportPdfAction";
inline constexpr char previewExitAction[] = "previewExitAction";
inline constexpr char zoomMenu[] = "zoomMenu";
inline constexpr char zoomFitWidthAction[] = "zoomFitWidthAction";
inline constexpr char zoomFitPageAction[] = "zoomFitPageAction";
inline constexpr char zoomActualSizeAction[] = "zoomActualSizeAction";
inline constexpr char previewArea[] = "previewArea";
inline constexpr char previewCanvas[] = "previewCanvas";

// ---- User guide ------------------------------------------------------------------------------
inline constexpr char helpWindow[] = "helpWindow";
inline constexpr char helpBrowser[] = "helpBrowser";
inline constexpr char helpContentsButton[] = "helpContentsButton";
inline constexpr char helpBackButton[] = "helpBackButton";
inline constexpr char helpFindEdit[] = "helpFindEdit";
inline constexpr char helpFindNextButton[] = "helpFindNextButton";
inline constexpr char helpFindPreviousButton[] = "helpFindPreviousButton";
inline constexpr char helpFindStatusLabel[] = "helpFindStatusLabel";
inline constexpr char helpFieldNoteLabel[] = "helpFieldNoteLabel";

// ---- Names built from a prefix --------------------------------------------------------------
// Toolbar position 1 to 13.
inline std::string ToolbarButtonName(int position) {
  return kToolBarItemPrefix + std::to_string(position);
}
// Storage option 0 to 3.
inline std::string StorageOptionName(int option) {
  return kStorageOptionPrefix + std::to_string(option);
}
// Recent project entry 1 to 6.
inline std::string RecentFileName(int entry) {
  return kRecentProjectPrefix + std::to_string(entry);
}
// The label of a project field named "...Edit".
inline std::string FieldLabelName(const std::string& fieldName) {
  constexpr std::string_view kEdit = "Edit";
  const bool edit = fieldName.ends_with(kEdit);
  return fieldName.substr(0, fieldName.size() - (edit ? kEdit.size() : 0)) + kFieldLabelSuffix;
}

// ---- Green-Ampt soils by texture, in the soil panel's Green-Ampt frame ---------------------
inline constexpr char soilTextureLabel[] = "soilTextureLabel";
inline constexpr char soilTextureCombo[] = "soilTextureCombo";
inline constexpr char soilTextureNote[] = "soilTextureNote";
// ---- Intake families by surface texture, beside the Intake Family list ---------------------
inline constexpr char surfaceTextureLabel[] = "surfaceTextureLabel";
inline constexpr char surfaceTextureCombo[] = "surfaceTextureCombo";
inline constexpr char surfaceTextureFamiliesLabel[] = "surfaceTextureFamiliesLabel";

// ---- The Design tab --------------------------------------------------------------------------
inline constexpr char designTab[] = "designTab";
inline constexpr char allowedPercentSpin[] = "allowedPercentSpin";
inline constexpr char designComputingLabel[] = "designComputingLabel";
inline constexpr char deepestDepthTable[] = "deepestDepthTable";
// With wetted diameters by segment, the note of what the aids are computed for.
inline constexpr char segmentDiameterNote[] = "segmentDiameterNote";
// Shown only with the hours per revolution at 100 % timer.
inline constexpr char lowestTimerBox[] = "lowestTimerBox";
inline constexpr char lowestTimerTable[] = "lowestTimerTable";
inline constexpr char mapTitleLabel[] = "mapTitleLabel";
inline constexpr char designMap[] = "designMap";
inline constexpr char mapPointLabel[] = "mapPointLabel";
inline constexpr char useDesignButton[] = "useDesignButton";
inline constexpr char packagesTable[] = "packagesTable";
inline constexpr char packageChart[] = "packageChart";
// Its report in the File menu.
inline constexpr char designPreviewAction[] = "designPreviewAction";
inline constexpr char printDesignAction[] = "printDesignAction";
inline constexpr char exportDesignPdfAction[] = "exportDesignPdfAction";

}  // namespace sorvane::names

#pragma once
// The object names of every widget, menu item and frame that is not an input field of the case
// (those are listed once with their case field in model/case_fields.h). Tests and the help find
// widgets by these names, so each is written here and nowhere else; the identifier is the name.
#include <string>

namespace sorvane::names {

// ---- The main window ------------------------------------------------------------------------
inline constexpr char ROAnalysis[] = "ROAnalysis";
inline constexpr char menuBar[] = "menuBar";
inline constexpr char SSTab1[] = "SSTab1";
inline constexpr char tabInputData[] = "tabInputData";
inline constexpr char tabResults[] = "tabResults";
// The scroll area around each tab's page: the page's name and this suffix.
inline constexpr char kScrollSuffix[] = "Scroll";

// File menu.
inline constexpr char mnuFile[] = "mnuFile";
inline constexpr char mnuFileNew[] = "mnuFileNew";
inline constexpr char mnuFileOpen[] = "mnuFileOpen";
inline constexpr char mnuFileClose[] = "mnuFileClose";
inline constexpr char mnuFileBar1[] = "mnuFileBar1";
inline constexpr char mnuFileSave[] = "mnuFileSave";
inline constexpr char mnuFileSaveAs[] = "mnuFileSaveAs";
inline constexpr char mnuFileSeperator1[] = "mnuFileSeperator1";
inline constexpr char mnuFilePrintPreview[] = "mnuFilePrintPreview";
inline constexpr char mnuFilePrint[] = "mnuFilePrint";
inline constexpr char mnuFilePlotPreview[] = "mnuFilePlotPreview";
inline constexpr char mnuFilePlot[] = "mnuFilePlot";
inline constexpr char mnuFileExportPdf[] = "mnuFileExportPdf";
inline constexpr char mnuFileExportPdfResults[] = "mnuFileExportPdfResults";
inline constexpr char mnuFileExportPdfPlot[] = "mnuFileExportPdfPlot";
inline constexpr char mnuFileSeparator2[] = "mnuFileSeparator2";
// The recent projects: entries mnuFileRecent1 to mnuFileRecent6, then a separator.
inline constexpr char kMnuFileRecentPrefix[] = "mnuFileRecent";
inline constexpr char mnuFileRecentBar[] = "mnuFileRecentBar";
inline constexpr char mnuFileExit[] = "mnuFileExit";

// View menu.
inline constexpr char mnuView[] = "mnuView";
inline constexpr char mnuViewToolbar[] = "mnuViewToolbar";
inline constexpr char mnuViewStatusBar[] = "mnuViewStatusBar";
inline constexpr char mnuViewBar0[] = "mnuViewBar0";
inline constexpr char mnuViewUnits[] = "mnuViewUnits";
inline constexpr char mnuViewUnitsUS[] = "mnuViewUnitsUS";
inline constexpr char mnuViewUnitsMetric[] = "mnuViewUnitsMetric";

// Options menu: the four storage options mnuOptionsSR0 to mnuOptionsSR3, then Green-Ampt.
inline constexpr char mnuOptions[] = "mnuOptions";
inline constexpr char kMnuOptionsSRPrefix[] = "mnuOptionsSR";
inline constexpr char mnuOptionsSeperator1[] = "mnuOptionsSeperator1";
inline constexpr char mnuOptionsGreenAmpt[] = "mnuOptionsGreenAmpt";

// Help menu.
inline constexpr char mnuHelp[] = "mnuHelp";
inline constexpr char mnuHelpContents[] = "mnuHelpContents";
inline constexpr char mnuHelpSearchForHelpOn[] = "mnuHelpSearchForHelpOn";
inline constexpr char mnuHelpBar0[] = "mnuHelpBar0";
inline constexpr char mnuHelpAbout[] = "mnuHelpAbout";

// Toolbar: the bar, and its buttons and separators tbToolBar_1 to tbToolBar_11 by position.
inline constexpr char tbToolBar[] = "tbToolBar";
inline constexpr char kTbToolBarPrefix[] = "tbToolBar_";

// Status bar and its panels.
inline constexpr char sbStatusBar[] = "sbStatusBar";
inline constexpr char sbStatusBar_Text[] = "sbStatusBar_Text";
inline constexpr char sbStatusBar_Date[] = "sbStatusBar_Date";
inline constexpr char sbStatusBar_Time[] = "sbStatusBar_Time";

// ---- "Input Data" tab -----------------------------------------------------------------------
// Each project field's label is "lbl" and the field's name without its "txt"
// (lblDescription ... lblWetDiam).
inline constexpr char kFieldLabelPrefix[] = "lbl";
inline constexpr char frmWetDiam[] = "frmWetDiam";
inline constexpr char lblWetDiamPrompt[] = "lblWetDiamPrompt";

// Storage panel.
inline constexpr char Label28[] = "Label28";  // the slope or surface storage caption
inline constexpr char Label51[] = "Label51";  // the residue caption
inline constexpr char frmSurfStore[] = "frmSurfStore";
inline constexpr char frmResidueStore[] = "frmResidueStore";
// The storage grid's cell editor (the grid msgSurfStore is the case's storage grid, named
// in model/case_fields.h).
inline constexpr char txtEdit[] = "txtEdit";

// Soil panel.
inline constexpr char lblIntakeFamilyList[] = "lblIntakeFamilyList";
inline constexpr char frmUNUK[] = "frmUNUK";
inline constexpr char lblUk[] = "lblUk";
inline constexpr char lblUN[] = "lblUN";
inline constexpr char frmGA[] = "frmGA";
inline constexpr char lblKS[] = "lblKS";
inline constexpr char lblHW[] = "lblHW";
inline constexpr char lblThetaS[] = "lblThetaS";
inline constexpr char lblThetaI[] = "lblThetaI";
inline constexpr char lblRzDepth[] = "lblRzDepth";
inline constexpr char lblOmega[] = "lblOmega";
inline constexpr char cmdInfModel[] = "cmdInfModel";

// ---- "Results" tab --------------------------------------------------------------------------
inline constexpr char ResultsPanel[] = "ResultsPanel";
inline constexpr char Frame2[] = "Frame2";
inline constexpr char lblIntakeFamily[] = "lblIntakeFamily";
inline constexpr char Label70[] = "Label70";  // "System Length (feet)"
inline constexpr char Label69[] = "Label69";  // "Wetted Diameter (feet)"
inline constexpr char Label68[] = "Label68";  // "Surface Storage (in)"
// The three capacity headings, left to right, and the "(gpm)" under each.
inline constexpr char lblGPM1[] = "lblGPM1";
inline constexpr char lblGPM2[] = "lblGPM2";
inline constexpr char lblGPM3[] = "lblGPM3";
inline constexpr char Label67[] = "Label67";
inline constexpr char Label66[] = "Label66";
inline constexpr char Label65[] = "Label65";
inline constexpr char msgResults[] = "msgResults";
inline constexpr char Label64[] = "Label64";  // "Weighted Average Percent Runoff"
inline constexpr char Label63[] = "Label63";  // "Hours per Revolution"
inline constexpr char Label62[] = "Label62";  // "Peak Water Application Rate"
inline constexpr char Label61[] = "Label61";  // "Water Application Time"
inline constexpr char txtWARP[] = "txtWARP";
inline constexpr char txtHours[] = "txtHours";
inline constexpr char txtHPV[] = "txtHPV";
inline constexpr char txtTPV[] = "txtTPV";
inline constexpr char txtIC[] = "txtIC";
inline constexpr char txtCol[] = "txtCol";
inline constexpr char cmdPrev[] = "cmdPrev";
inline constexpr char cmdNext[] = "cmdNext";
inline constexpr char MSChart1[] = "MSChart1";
inline constexpr char frmLocation[] = "frmLocation";
inline constexpr char Label57[] = "Label57";  // "Peak Application Rate"
inline constexpr char Label58[] = "Label58";  // "Time to Saturation"
inline constexpr char Label60[] = "Label60";  // "Time to Peak Application"
inline constexpr char txtHP[] = "txtHP";
inline constexpr char txtTS[] = "txtTS";
inline constexpr char txtTP[] = "txtTP";

// ---- About box ------------------------------------------------------------------------------
inline constexpr char frmAbout[] = "frmAbout";
inline constexpr char picIcon[] = "picIcon";
inline constexpr char lblTitle[] = "lblTitle";
inline constexpr char lblVersion[] = "lblVersion";
inline constexpr char lblDescription[] = "lblDescription";
inline constexpr char Line1[] = "Line1";
inline constexpr char lblDisclaimer[] = "lblDisclaimer";
inline constexpr char cmdOK[] = "cmdOK";

// ---- Print preview --------------------------------------------------------------------------
inline constexpr char frmPreview[] = "frmPreview";
inline constexpr char MnuPrint[] = "MnuPrint";
inline constexpr char mnuExportPdf[] = "mnuExportPdf";
inline constexpr char mnuExit[] = "mnuExit";
inline constexpr char mnuZoom[] = "mnuZoom";
inline constexpr char mnuZoomFitWidth[] = "mnuZoomFitWidth";
inline constexpr char mnuZoomFitPage[] = "mnuZoomFitPage";
inline constexpr char mnuZoomActualSize[] = "mnuZoomActualSize";
inline constexpr char previewArea[] = "previewArea";
inline constexpr char previewCanvas[] = "previewCanvas";

// ---- User guide ------------------------------------------------------------------------------
inline constexpr char frmHelp[] = "frmHelp";
inline constexpr char helpBrowser[] = "helpBrowser";
inline constexpr char cmdHelpContents[] = "cmdHelpContents";
inline constexpr char cmdHelpBack[] = "cmdHelpBack";
inline constexpr char txtHelpFind[] = "txtHelpFind";
inline constexpr char cmdHelpFindNext[] = "cmdHelpFindNext";
inline constexpr char cmdHelpFindPrevious[] = "cmdHelpFindPrevious";
inline constexpr char lblHelpFindStatus[] = "lblHelpFindStatus";

// ---- Names built from a prefix --------------------------------------------------------------
// Toolbar position 1 to 11.
inline std::string ToolbarButtonName(int position) {
  return kTbToolBarPrefix + std::to_string(position);
}
// Storage option 0 to 3.
inline std::string StorageOptionName(int option) {
  return kMnuOptionsSRPrefix + std::to_string(option);
}
// Recent project entry 1 to 6.
inline std::string RecentFileName(int entry) {
  return kMnuFileRecentPrefix + std::to_string(entry);
}
// The label of a project field named "txt...".
inline std::string FieldLabelName(const std::string& fieldName) {
  return kFieldLabelPrefix + fieldName.substr(fieldName.rfind("txt", 0) == 0 ? 3 : 0);
}
inline std::string ScrollAreaName(const std::string& pageName) { return pageName + kScrollSuffix; }

// ---- Green-Ampt soils by texture, in the soil panel's Green-Ampt frame ---------------------
inline constexpr char lblSoilTexture[] = "lblSoilTexture";
inline constexpr char cboSoilTexture[] = "cboSoilTexture";
inline constexpr char lblSoilTextureNote[] = "lblSoilTextureNote";

// ---- The Design tab --------------------------------------------------------------------------
inline constexpr char tabDesign[] = "tabDesign";
inline constexpr char spnAllowedPercent[] = "spnAllowedPercent";
inline constexpr char lblDesignComputing[] = "lblDesignComputing";
inline constexpr char msgDeepestDepth[] = "msgDeepestDepth";
inline constexpr char lblMapTitle[] = "lblMapTitle";
inline constexpr char picDesignMap[] = "picDesignMap";
inline constexpr char lblMapPoint[] = "lblMapPoint";
inline constexpr char cmdUseDesign[] = "cmdUseDesign";
inline constexpr char msgPackages[] = "msgPackages";
inline constexpr char picPackageChart[] = "picPackageChart";
// Its report in the File menu.
inline constexpr char mnuFileDesignPreview[] = "mnuFileDesignPreview";
inline constexpr char mnuFilePrintDesign[] = "mnuFilePrintDesign";
inline constexpr char mnuFileExportPdfDesign[] = "mnuFileExportPdfDesign";

}  // namespace sorvane::names

/*
 * Shows the export's settings as a two-page wizard and keeps them in one INI list that both pages
 * share. Page 0 handles target version, survey treatment and pen map, page 1 the font map. A page
 * writes its values when it is left, and page 1 also on Finish, so nothing here takes back on
 * Cancel what an earlier page has stored. A static initialiser at the end registers the wizard
 * with the export, which learns from the returned bool whether Finish was pressed.
 */
#include "cad/exchange/dwg_export_wizard.h"

#include "cad/base/dialog_settings.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/dxf_settings_dlg.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "core/ini_list.h"

namespace {

using D = DrawingDefaultsLayout;

// The buttons of a radio group need an unbroken run of ids in display order, since the page checks
// and reads them by first and last id.
const DlgTemplate kPage0{
    CDWGExportPage0::IDD,
    "DWG Export : Target Version & Pen Mappings",
    {
        {-1, DlgKind::Static, "Target DXF/DWG version:", "version"},
        {112, DlgKind::RadioButton, "1&2", "version"},
        {113, DlgKind::RadioButton, "1&3", "version"},
        {114, DlgKind::RadioButton, "1&4", "version"},
        {115, DlgKind::RadioButton, "200&0-2002", "version"},
        {116, DlgKind::RadioButton, "2004-200&6", "version"},
        {117, DlgKind::RadioButton, "200&7-2009", "version"},
        {118, DlgKind::RadioButton, "20&10", "version"},
        {CDWGExportPage0::kPens, DlgKind::Static, "", "pens"},
        {-1, DlgKind::Static, "From  ------------->  To", "pens"},
        {CDWGExportPage0::kSurveyGroup, DlgKind::GroupBox, "Survey Coordinates (Southern Hemisphere)",
         "survey"},
        {CDWGExportPage0::kDoNothing, DlgKind::RadioButton, "Do nothing", "survey"},
        {CDWGExportPage0::kNegate, DlgKind::RadioButton, "Negate coordinates", "survey"},
        {CDWGExportPage0::kTwist, DlgKind::RadioButton, "Apply 180\u00B0 twist", "survey"},
    },
};

const DlgTemplate kPage1{
    CDWGExportPage1::IDD,
    "DWG Export : Font Mappings",
    {{CDWGExportPage1::kFonts, DlgKind::Static, "", "fonts"}},
};

const tDialogToolTip kPage0Tips[] = {
    {112, "Export as AutoCAD R12 drawing"},           {113, "Export as AutoCAD R13 drawing"},
    {114, "Export as AutoCAD R14 drawing"},           {115, "Export as AutoCAD 2000-2 drawing"},
    {116, "Export as AutoCAD 2004-6 drawing"},        {117, "Export as AutoCAD 2007 drawing"},
    {CDWGExportPage0::kPens, "Choose Draftmere pen"},
};

const tDialogToolTip kPage1Tips[] = {
    {CDWGExportPage1::kFonts, "Select font to use as AutoCAD 'Standard' font"},
};

}  // namespace

CDWGExportPage0::CDWGExportPage0() : CPropertyPage(kPage0) {}

// Has to run before the page is shown: OnInitDialog and OnSetActive work from these two pointers.
void CDWGExportPage0::Setup(tDrawingDocument* window, INI_LIST* ini) {
    m_window = window;
    m_ini = ini;
}

BOOL CDWGExportPage0::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The window is set before Load, which colours the cells from that window's pens. Direction 0
    // makes column 1 the drawing's pens and column 2 the DXF ones.
    m_pens.SetWindow(m_window, 0);
    m_pens.AttachGrid(this, kPens);
    m_pens.Load(m_ini);
    if (m_window != nullptr) {
        // The survey treatment applies only to southern-hemisphere surveyor coordinates.
        const std::uint8_t* dd = m_window->GetDrawingState().GetDrawingDefaults();
        // Origin switch 0 with a non-zero reverse flag enables the group; switch 1, or reverse 0,
        // greys it.
        const bool southern =
            cadGet<std::int16_t>(dd, D::kOriginSwitch) == 0 && cadGet<std::int16_t>(dd, D::kReverse) != 0;
        for (int id : {kSurveyGroup, kDoNothing, kNegate, kTwist})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(southern ? TRUE : FALSE);
    }
    return TRUE;
}

BOOL CDWGExportPage0::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    // Read again at every activation, so coming Back from page 1 shows what OnKillActive stored.
    m_targetVersion = cadTargetVersion(m_ini);
    m_surveySwap = cadSurveyCoordSwap(m_ini);
    m_radio = CDXFSettingsDlg::VersionRadio(m_targetVersion);
    CheckRadioButton(kR12, kR2010, m_radio);
    // The stored number is the offset from the first button: 0 do nothing, 1 negate, 2 twist.
    // OnKillActive subtracts the same base.
    CheckRadioButton(kDoNothing, kTwist, kDoNothing + m_surveySwap);
    cadSetToolTips(*this, kPage0Tips);
    return TRUE;
}

BOOL CDWGExportPage0::OnKillActive() {
    m_radio = GetCheckedRadioButton(kR12, kR2010);
    m_targetVersion = CDXFSettingsDlg::RadioVersion(m_radio);
    const int survey = GetCheckedRadioButton(kDoNothing, kTwist);
    // With no button checked the id is 0, which lies outside the range and is stored as 0, do
    // nothing.
    m_surveySwap = survey >= kDoNothing && survey <= kTwist ? survey - kDoNothing : 0;
    if (m_ini != nullptr) {
        m_ini->SetInt("DXFFlags", "TargetVersion", m_targetVersion);
        m_ini->SetInt("DXFFlags", "SurveyCoordSwap", m_surveySwap);
    }
    m_pens.Save(m_ini);
    return TRUE;
}

CDWGExportPage1::CDWGExportPage1() : CPropertyPage(kPage1) {}

BOOL CDWGExportPage1::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The choices for the font column go in as one string with a newline after each name; clearing
    // first keeps a repeated initialisation from doubling them.
    m_fontList.clear();
    for (const std::string& name : CDXFSettingsDlg::DrawingFonts())
        m_fontList += name + "\n";
    m_fonts.AttachGrid(this, kFonts);
    m_fonts.SetSH_Width(0);
    m_fonts.SetNumberSheets(2);
    m_fonts.SetNumberCols(2);
    m_fonts.SetNumberRows(100);
    m_fonts.SetColumn(1, GRIDCOL_TEXT, 32, "DXF/DWG");
    m_fonts.SetColumn(2, GRIDCOL_TEXT, 32, "Draftmere");
    // With false the drawing's font is column 1 and the INI key, the DXF font column 2 and the
    // value. SaveFonts must pass the same flag, or keys and values would change places.
    m_fonts.FillSheet(1, m_ini, "ToDXFFonts", false, m_fontList);
    cadSetToolTips(*this, kPage1Tips);
    return TRUE;
}

BOOL CDWGExportPage1::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

void CDWGExportPage1::SaveFonts() {
    if (m_ini == nullptr)
        return;
    // SaveSheet writes just the rows the grid still has, so the old section goes first; otherwise
    // mappings deleted in the grid would survive.
    m_ini->DeleteSection("ToDXFFonts");
    m_ini->DeleteSection("CADtoDXFFonts");
    m_fonts.SaveSheet(1, m_ini, "ToDXFFonts", false);
}

BOOL CDWGExportPage1::OnKillActive() {
    SaveFonts();
    return TRUE;
}

// Finish closes the wizard from this page, so the fonts are saved here too. A second save does no
// harm, because SaveFonts rebuilds the section from the grid.
BOOL CDWGExportPage1::OnWizardFinish() {
    SaveFonts();
    return TRUE;
}

CDWGExportWiz::CDWGExportWiz(tDrawingDocument* window, INI_LIST* ini) : CPropertySheet("Wizard") {
    // Without a list from the caller, both pages fall back on the shared exchange settings.
    INI_LIST* settings = ini != nullptr ? ini : cadExchangeIni();
    page0.Setup(window, settings);
    page1.Setup(settings);
    AddPage(&page0);
    AddPage(&page1);
    SetWizardMode();
}

namespace {

// The export shows this wizard.
const bool kRegistered = [] {
    // Runs during static initialisation, before any export can ask for the wizard. Leaving by
    // anything but Finish returns false.
    cadSetDwgExportWizard([](tDrawingDocument& engine) {
        CDWGExportWiz wizard(&engine);
        return wizard.DoModal() == ID_WIZFINISH;
    });
    return true;
}();

}  // namespace

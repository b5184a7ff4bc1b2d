/*
 * Runs the wizard page that asks which layers to read and which theme receives the objects. The
 * controls are filled once when the page opens, and each click on a radio button or the check box
 * only changes which of them are enabled. The choices reach the members through ReadValues, which
 * runs on Next and again when the page is left. Leaving also settles the theme type and passes it
 * to the fields page and the type page, which depend on it.
 */
#include "cad_import_theme_page.h"

#include <array>

#include "cad/window/cad_window.h"
#include "cad_import_type_page.h"
#include "core/messages.h"
#include "core/text_fields.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vl_database.h"
#include "map/shell/create_theme_dlg.h"
#include "map/themes/theme.h"
#include "new_theme_fields_page.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using P = CCadImportThemePage;

// The controls that start disabled belong to the choices not selected at first; EnableControls
// takes over their state from OnInitDialog on. Group names "layers" and "theme" keep the two pairs
// of radio buttons independent.
const DlgTemplate kTable{
    P::IDD,
    "Import from CAD",
    {
        {-1, DlgKind::GroupBox, "Read from", nullptr, 7, 7, 206, 74},
        {P::kVisibleLayers, DlgKind::RadioButton, "Visible layers", "layers", 14, 19, 80, 10},
        {P::kSingleLayer, DlgKind::RadioButton, "Single layer", "layers", 14, 35, 80, 10},
        {P::kLayerList, DlgKind::ComboDropList, nullptr, nullptr, 98, 33, 108, 80, WS_DISABLED},
        {P::kTextLayer, DlgKind::CheckBox, "Text layer", nullptr, 14, 59, 80, 10},
        {P::kTextLayerList, DlgKind::ComboDropList, nullptr, nullptr, 98, 57, 108, 80, WS_DISABLED},
        {-1, DlgKind::GroupBox, "Import into", nullptr, 7, 86, 206, 92},
        {P::kExistingTheme, DlgKind::RadioButton, "Existing theme", "theme", 14, 99, 80, 10},
        {P::kThemeList, DlgKind::ComboDropList, nullptr, nullptr, 98, 97, 108, 80},
        {P::kNewTheme, DlgKind::RadioButton, "New theme", "theme", 14, 123, 80, 10},
        {P::kThemeName, DlgKind::Edit, "", nullptr, 98, 121, 108, 14, WS_DISABLED},
        {-1, DlgKind::Static, "Theme type", nullptr, 26, 147, 68, 8},
        {P::kThemeType, DlgKind::ComboDropList, nullptr, nullptr, 98, 145, 108, 60, WS_DISABLED},
    },
    220,
    185};

// The array size has to follow the number of rows: too small does not compile, too large leaves
// empty entries at the end.
constexpr std::array<MapToolTip, 9> kTips{{
    {P::kVisibleLayers, "Select this option to process all visible layers"},
    {P::kSingleLayer, "Select this option to process a single layer"},
    {P::kLayerList, "Select the layer that you wish to process"},
    {P::kTextLayer, "Check this option if the text is not on the visible/single layer"},
    {P::kExistingTheme, "Select this option to import into an existing theme"},
    {P::kNewTheme, "Select this option to import into a new theme"},
    {P::kThemeList, "Select the theme into which to import"},
    {P::kThemeName, "Enter the name of the new theme"},
    {P::kThemeType, "Select the new theme type"},
}};

// The cast is unchecked, so id must be one of this page's combo boxes.
CComboBox* Combo(const CWnd& page, int id) {
    return static_cast<CComboBox*>(page.GetDlgItem(id));
}

std::string Selected(const CWnd& page, int id) {
    std::string text;
    // A list with nothing chosen reports a negative index, and the result is then the empty
    // string.
    if (CComboBox* list = Combo(page, id); list->GetCurSel() >= 0)
        list->GetLBText(list->GetCurSel(), text);
    return text;
}

bool Checked(const CWnd& page, int id) {
    return page.IsDlgButtonChecked(id) == BST_CHECKED;
}

std::string WithoutTrailingBlanks(std::string text) {
    // For text of blanks alone, or none, the search gives npos, and npos + 1 wraps to 0, so the
    // whole string is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

// The two other pages are kept so that OnKillActive can hand them the theme's type; they have to
// outlive this page.
CCadImportThemePage::CCadImportThemePage(CNewThemeFieldsPage& fieldsPage, CCadImportTypePage& typePage)
    : CGisImportPage(kTable, "Import_from_CAD_Dialog.htm", kTips),
      m_fieldsPage(fieldsPage),
      m_typePage(typePage) {}

BOOL CCadImportThemePage::OnInitDialog() {
    CGisImportPage::OnInitDialog();
    CheckRadioButton(kVisibleLayers, kSingleLayer, kVisibleLayers);
    CheckRadioButton(kExistingTheme, kNewTheme, kExistingTheme);
    // As long a name as a new theme may have anywhere: the project reads
    // a longer one back cut short, as no theme's.
    static_cast<CEdit*>(GetDlgItem(kThemeName))->SetLimitText(CCreateThemeDlg::kMaxNameLength);
    FillLayers();
    // ReadValues takes the position in this list as the theme type, so the order of the entries
    // must match the theme type constants.
    for (const char* type : {"Point", "Line", "Region"})
        Combo(*this, kThemeType)->AddString(type);
    // A project without themes leaves only the new theme to choose, so the other button is
    // switched over and disabled before EnableControls reads the state.
    if (mapGetDatabase()->m_ThemeList->Count() == 0) {
        CheckRadioButton(kExistingTheme, kNewTheme, kNewTheme);
        GetDlgItem(kExistingTheme)->EnableWindow(FALSE);
    } else {
        FillThemes();
    }
    EnableControls();
    return TRUE;
}

// Both lists name every layer in layer order, the current one chosen.
void CCadImportThemePage::FillLayers() {
    CCadWindow* cad = mapState().cad;
    // Without a CAD window both layer lists stay empty and unselected.
    if (cad == nullptr)
        return;
    for (int layer = 0, count = cad->gsGetLayerCount(); layer < count; ++layer) {
        char name[64] = {};
        short visibility = 0, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        cad->gsGetLayerDefIndex(static_cast<short>(layer), name, &visibility, &lock, &pen, &lineType, &width,
                                &magnification, &second);
        for (int id : {kLayerList, kTextLayerList})
            Combo(*this, id)->AddString(name);
    }
    // The current layer's number serves as a list position, which holds because the loop above
    // adds one entry for every layer index, in order.
    for (int id : {kLayerList, kTextLayerList})
        Combo(*this, id)->SetCurSel(cad->gsGetCurrentLayer());
}

// Themes over tables only: a stored query is no place to import into.
void CCadImportThemePage::FillThemes() {
    CComboBox* list = Combo(*this, kThemeList);
    CVLTableThemeList themes(&mapGetDatabase()->Connection());
    try {
        themes.Open(CRecordset::snapshot, std::string(), CRecordset::readOnly);
        for (; !themes.IsEOF(); themes.MoveNext())
            if (themes.m_SQLTableIndex == 0)
                list->AddString(WithoutTrailingBlanks(themes.m_Name).c_str());
        themes.Close();
    } catch (const CDBException&) {
        ErrorMessage("Unable to open theme recordset", m_hWnd);
        // Returns before a selection is made, so the list may hold the names read so far but none
        // is chosen, and Selected gives an empty name.
        return;
    }
    list->SetCurSel(0);
}

// Derives every state from the buttons instead of toggling, so it can be called at any time and
// gives the same result when repeated. The existing theme's list and the new theme's name and type
// are always enabled the opposite way.
void CCadImportThemePage::EnableControls() {
    GetDlgItem(kLayerList)->EnableWindow(Checked(*this, kSingleLayer) ? TRUE : FALSE);
    GetDlgItem(kTextLayerList)->EnableWindow(Checked(*this, kTextLayer) ? TRUE : FALSE);
    const BOOL existing = Checked(*this, kExistingTheme) ? TRUE : FALSE;
    GetDlgItem(kThemeList)->EnableWindow(existing);
    GetDlgItem(kThemeName)->EnableWindow(!existing);
    GetDlgItem(kThemeType)->EnableWindow(!existing);
}

BOOL CCadImportThemePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The control's identifier is in the low word and the notification in the high word. Anything
    // but a click on one of the five buttons goes on to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kVisibleLayers:
            case kSingleLayer:
            case kTextLayer:
            case kExistingTheme:
            case kNewTheme:
                EnableControls();
                return TRUE;
            default:
                break;
        }
    }
    return CGisImportPage::OnCommand(wParam, lParam);
}

BOOL CCadImportThemePage::OnSetActive() {
    // Next is the only button offered, as no page comes before this one.
    ShowButtons(PSWIZB_NEXT);
    return CGisImportPage::OnSetActive();
}

void CCadImportThemePage::ReadValues() {
    m_allVisibleLayers = Checked(*this, kVisibleLayers);
    // The name is left empty when every visible layer is read, so a layer picked earlier in the
    // disabled list is not taken along; the text layer below is treated likewise.
    m_layerName = m_allVisibleLayers ? std::string() : Selected(*this, kLayerList);
    m_textLayerUsed = Checked(*this, kTextLayer);
    m_textLayerName = m_textLayerUsed ? Selected(*this, kTextLayerList) : std::string();
    m_newTheme = Checked(*this, kNewTheme);
    if (m_newTheme) {
        // Blanks around the name are no part of it, as the theme registry reads it.
        GetDlgItemText(kThemeName, m_themeName);
        m_themeName = std::string(coreTrimmedText(m_themeName));
        m_themeType = Combo(*this, kThemeType)->GetCurSel();
    } else {
        // The type of an existing theme is not set here; m_themeType keeps its former value until
        // OnKillActive looks the theme up.
        m_themeName = Selected(*this, kThemeList);
    }
}

LRESULT CCadImportThemePage::OnWizardNext() {
    ReadValues();
    if (!m_newTheme) {
        // Past the fields page, which only a new theme has.
        GetParentSheet()->SetActivePage(2);
        // The page change has been made already; returning -1 keeps the sheet from making its own
        // step to the next page. The index given above counts from zero, so it names the third
        // page.
        return -1;
    }
    // A type list with nothing chosen gives -1, which the lower bound refuses along with an empty
    // name.
    if (m_themeName.empty() || m_themeType < kPointTheme || m_themeType > kRegionTheme) {
        ErrorMessage("You must enter a name and select a type for a new theme", m_hWnd);
        return -1;
    }
    const std::string& name = m_themeName;
    // All three names the theme would use are checked together, for "Roads" also "Roads_Crd" and
    // "Roads_Atr". A result other than 0 keeps the user on this page.
    if (mapGetDatabase()->CheckIfNewThemeNamesAllowable(name.c_str(), (name + "_Crd").c_str(),
                                                        (name + "_Atr").c_str(), 1) != 0)
        return -1;
    return 0;
}

BOOL CCadImportThemePage::OnKillActive() {
    // Read again here so that the values are current however the page is left, not only after
    // OnWizardNext.
    ReadValues();
    if (!m_newTheme) {
        const CTheme* theme = mapGetDatabase()->GetThemeByName(m_themeName.c_str());
        if (theme == nullptr)
            return FALSE;
        m_themeType = theme->Type;
    }
    // Passed on before the base class lets the page go, so both pages know the type when they are
    // next shown. For an existing theme it is the type just looked up, for a new one the type
    // chosen in the list.
    m_fieldsPage.SetThemeType(m_themeType);
    m_typePage.SetThemeType(m_themeType);
    m_typePage.SetNewTheme(m_newTheme);
    return CGisImportPage::OnKillActive();
}

/*
 * Lets the user pick the kind of file, kept as an index into mapGisImportTypeTexts, so the list
 * must be filled in that array's order. Choose brings the description in step with the type and
 * shows both; the first showing, each return to the page and a changed selection go through it. As
 * the page is left, the type goes to both later pages and into the stored defaults, from which the
 * next wizard starts.
 */
#include "gis_import_type_page.h"

#include <array>

#include "core/defaults.h"
#include "gis_import_file_page.h"
#include "gis_import_theme_page.h"
#include "import_wizard_types.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using P = CGisImportTypePage;

const DlgTemplate kTable{
    P::IDD,
    "GIS Import Type",
    {
        {-1, DlgKind::GroupBox, "Select Import type", nullptr, 7, 7, 206, 40},
        {P::kTypeList, DlgKind::ComboDropList, nullptr, nullptr, 14, 21, 192, 60},
        {-1, DlgKind::GroupBox, "Description", nullptr, 7, 51, 206, 71},
        {P::kDescription, DlgKind::Static, "Description is written here", nullptr, 13, 62, 192, 53},
    },
    220,
    150};

constexpr std::array<MapToolTip, 2> kTips{{
    {P::kTypeList, "Select the type of file to be imported"},
    {P::kDescription, "Displays information relevant to the selected file type"},
}};

constexpr const char* kTypeKey = "Gis Import-Type";

}  // namespace

CGisImportTypePage::CGisImportTypePage(CGisImportFilePage& filePage, CGisImportThemePage& themePage)
    : CGisImportPage(kTable, "GIS_Import_Type_Dialog.htm", kTips), m_filePage(filePage), m_themePage(themePage) {}

BOOL CGisImportTypePage::OnInitDialog() {
    CGisImportPage::OnInitDialog();
    auto* list = static_cast<CComboBox*>(GetDlgItem(kTypeList));
    for (const GisImportTypeText& type : mapGisImportTypeTexts())
        list->AddString(type.name);
    // The stored number is checked before Choose uses it as an index: one outside the table, like
    // none stored at all, ends as kDosBoundary.
    Choose(mapGisImportValidType(coreGetDefaultInt(kGisImportSection, kTypeKey, kDosBoundary)));
    return TRUE;
}

void CGisImportTypePage::Choose(int type) {
    m_type = type;
    // The index is used as it comes, so callers must pass a type that mapGisImportValidType has
    // accepted.
    m_description = mapGisImportTypeTexts()[m_type].description;
    DoDataExchange(false);
}

void CGisImportTypePage::DoDataExchange(bool save) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(kTypeList));
    if (save) {
        // An empty selection reads as -1 and becomes kDosBoundary.
        m_type = mapGisImportValidType(list->GetCurSel());
        return;
    }
    list->SetCurSel(m_type);
    SetDlgItemText(kDescription, m_description.c_str());
}

BOOL CGisImportTypePage::OnSetActive() {
    ShowButtons(PSWIZB_NEXT);
    Choose(m_type);
    return CGisImportPage::OnSetActive();
}

BOOL CGisImportTypePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kTypeList && HIWORD(wParam) == CBN_SELCHANGE) {
        DoDataExchange(true);
        Choose(m_type);
        return TRUE;
    }
    return CGisImportPage::OnCommand(wParam, lParam);
}

BOOL CGisImportTypePage::OnKillActive() {
    DoDataExchange(true);
    m_filePage.SetImportType(m_type);
    // The theme page picks its defaults by this type in OnSetActive, so it has to be handed over
    // before that page is shown.
    m_themePage.SetImportType(m_type);
    coreSetDefaultInt(kGisImportSection, kTypeKey, m_type);
    return CGisImportPage::OnKillActive();
}

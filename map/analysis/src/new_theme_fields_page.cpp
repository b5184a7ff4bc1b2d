/*
 * Runs the wizard page on which the fields of a new theme are put together in a grid. Typed fields
 * and those added by the buttons land in the same grid; Next checks it, and leaving the page
 * copies it into m_fields for the wizard to collect. The theme type must be set before the page is
 * shown, as it decides which fields are on offer.
 */
#include "new_theme_fields_page.h"

#include "core/messages.h"
#include "map/shell/predefined_fields.h"
#include "map/themes/theme.h"
#include "platform/ui/ui_defs.h"

namespace {

using P = CNewThemeFieldsPage;

const DlgTemplate kTable{
    P::IDD,
    "New Theme Fields",
    {
        {P::kGrid, DlgKind::Static, "", nullptr, 7, 7, 150, 148},
        {P::kAddCalculated, DlgKind::PushButton, "Add Calculated", nullptr, 163, 7, 50, 14},
        {P::kAddText, DlgKind::PushButton, "Add Text", nullptr, 163, 25, 50, 14},
        {P::kAddMultimedia, DlgKind::PushButton, "Add Multimedia", nullptr, 163, 43, 50, 14},
    },
    220,
    162};

constexpr MapToolTip kTips[] = {
    {P::kAddCalculated, "Click this button to add the predefined calculated fields to the theme"},
    {P::kAddText, "Click this button to add the predefined text display control fields to the theme"},
    {P::kAddMultimedia, "Click this button to add a multimedia display field to the theme"},
};

}  // namespace

CNewThemeFieldsPage::CNewThemeFieldsPage() : CGisImportPage(kTable, "Create_Table_Dialog.htm", kTips) {}

BOOL CNewThemeFieldsPage::OnInitDialog() {
    CGisImportPage::OnInitDialog();
    // The template's static control only marks the place; the grid takes it over and must do so
    // before it can be laid out.
    m_grid.SubclassDlgItem(kGrid, this);
    m_grid.SetUpLayout();
    m_grid.SetModified(FALSE);
    return TRUE;
}

BOOL CNewThemeFieldsPage::OnSetActive() {
    ShowButtons(PSWIZB_BACK | PSWIZB_NEXT);
    // Set at each activation, since the user can go back and pick another theme type.
    GetDlgItem(kAddCalculated)->EnableWindow(m_themeType != kPointTheme ? TRUE : FALSE);
    return CGisImportPage::OnSetActive();
}

BOOL CNewThemeFieldsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        // The predefined field helpers know nothing of the grid and hand each field to this
        // callback.
        const MapAddField add = [this](const char* name, const char* type, const char* size) {
            return m_grid.AddField(name, type, size);
        };
        switch (LOWORD(wParam)) {
            case kAddCalculated:
                mapAddCalculatedFields(m_themeType, add);
                return TRUE;
            case kAddText:
                mapAddTextFields(add);
                return TRUE;
            case kAddMultimedia:
                mapAddMultimediaField(add);
                return TRUE;
            default:
                break;
        }
    }
    return CGisImportPage::OnCommand(wParam, lParam);
}

LRESULT CNewThemeFieldsPage::OnWizardNext() {
    if (!m_grid.HasFirstField()) {
        ErrorMessage("You must define at least one field", m_hWnd);
        // -1 keeps the wizard on this page, 0 lets it go on.
        return -1;
    }
    return 0;
}

BOOL CNewThemeFieldsPage::OnKillActive() {
    // Going back also passes here, without the check that Next makes, so the list may then be
    // empty.
    m_fields = m_grid.Fields();
    return CGisImportPage::OnKillActive();
}

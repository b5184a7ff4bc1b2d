/*
 * Shows the bitmap tiling choices of the system settings on a property page and copies them back
 * on request. OnInitDialog fills the controls from the shared settings; the user's edits then live
 * in the controls alone until StoreValues reads them into the record its caller passes.
 * StoreValues uses the threshold edit that OnInitDialog makes, so the page must have been
 * initialised before it is called.
 */
#include "cad/window/tiled_bitmaps_page.h"

#include "cad/base/dialog_settings.h"
#include "core/file_functions.h"
#include "core/number_edit.h"

namespace {

const DlgTemplate kTemplate{
    CTiledBitmapsPage::IDD,
    "Tiled Bitmaps",
    {
        {CTiledBitmapsPage::kCompressed, DlgKind::CheckBox, "&Compressed tiles"},
        {-1, DlgKind::Static, "&Tile path", "path"},
        {CTiledBitmapsPage::kTilePath, DlgKind::Edit, "", "path"},
        {CTiledBitmapsPage::kBrowse, DlgKind::PushButton, "Browse", "path"},
        {-1, DlgKind::Static, "Tiling &threshold (KB)", "threshold"},
        {CTiledBitmapsPage::kThreshold, DlgKind::Edit, "", "threshold"},
        {CTiledBitmapsPage::kLowRes, DlgKind::CheckBox, "Print bitmaps in low-res (memory save mode)",
         nullptr, 0, 0, 0, 0, DLG_HIDDEN},
    },
};

constexpr tDialogToolTip kTips[] = {
    {CTiledBitmapsPage::kThreshold, "Any bitmap smaller than this number will not be tiled"},
    {CTiledBitmapsPage::kTilePath,
     "This specifies the directory where the BBF file will be placed. If you give a . (period) as the path, "
     "then "
     "the BBF file will be placed in the same directory as the original bitmap"},
    {CTiledBitmapsPage::kCompressed, "This makes for a smaller BBF file, but slower redraws"},
    {CTiledBitmapsPage::kLowRes,
     "Check this to make Draftmere print the bitmaps in a lower resolution, to speed up printing"},
    {CTiledBitmapsPage::kBrowse, "Browse for the BBF directory"},
};

}  // namespace

CTiledBitmapsPage::CTiledBitmapsPage() : CPropertyPage(kTemplate) {}
CTiledBitmapsPage::~CTiledBitmapsPage() = default;

BOOL CTiledBitmapsPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const tSystemSettings& s = cadSystemSettings();
    CheckDlgButton(kCompressed, s.CompressedTiles != 0 ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kTilePath, s.TilePath.c_str());
    // The edit object takes over a control that the template has already created, so this comes
    // after the base OnInitDialog. Its range goes in before its value.
    m_threshold = std::make_unique<CIntEdit>();
    m_threshold->SubclassDlgItem(kThreshold, this);
    m_threshold->SetParameters(0, 100000, "%d");
    m_threshold->SetValue(s.BitmapTilingThreshold);
    CheckDlgButton(kLowRes, s.LowResPrint != 0 ? BST_CHECKED : BST_UNCHECKED);
    cadSetToolTips(*this, kTips);
    m_shown = true;
    return TRUE;
}

BOOL CTiledBitmapsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kBrowse && HIWORD(wParam) == BN_CLICKED) {
        // The folder chooser starts from the path as typed. Only a result of 1 replaces it, so the
        // field keeps its text otherwise.
        std::string typed, chosen;
        GetDlgItemText(kTilePath, typed);
        if (coreGetFolder(chosen, "Select folder to tiled bitmaps", m_hWnd, nullptr, typed.c_str()) == 1)
            SetDlgItemText(kTilePath, chosen.c_str());
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CTiledBitmapsPage::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/System_Settings_Bitmap_Tab.htm");
    return TRUE;
}

void CTiledBitmapsPage::StoreValues(tSystemSettings& settings) {
    // The switches are stored as 1 or 0 but loaded by a test against 0, so another nonzero value
    // comes back as 1.
    settings.CompressedTiles = IsDlgButtonChecked(kCompressed) ? 1 : 0;
    GetDlgItemText(kTilePath, settings.TilePath);
    settings.BitmapTilingThreshold = m_threshold->GetValue();
    settings.LowResPrint = IsDlgButtonChecked(kLowRes) ? 1 : 0;
}

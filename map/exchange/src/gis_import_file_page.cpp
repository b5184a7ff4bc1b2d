/*
 * The wizard page that asks for the file to import and, for the types that use one, a drawing.
 * OnSetActive sets the page up for the current type from the stored settings, Browse fills one of
 * the two boxes, and OnKillActive checks the names, stores them and hands the import file to the
 * theme page. DoDataExchange moves both names between boxes and members at once, so it has to run
 * with true before a member is used and with false after one is changed.
 */
#include "gis_import_file_page.h"

#include <array>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "gis_import_theme_page.h"
#include "import_wizard_types.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using P = CGisImportFilePage;

const DlgTemplate kTable{
    P::IDD,
    "Import File",
    {
        {P::kLabel, DlgKind::Static, "Select DBase file", nullptr, 7, 7, 206, 8},
        {P::kImportFile, DlgKind::Edit, "", nullptr, 7, 21, 156, 14},
        {P::kBrowse, DlgKind::PushButton, "Browse", nullptr, 163, 21, 50, 14},
        {P::kDrawingLabel, DlgKind::Static, "Select Draftmere drawing (or leave blank to use current drawing)", nullptr,
         7, 44, 198, 8},
        {P::kDrawingFile, DlgKind::Edit, "", nullptr, 7, 58, 156, 14},
        {P::kDrawingBrowse, DlgKind::PushButton, "Browse", nullptr, 163, 58, 50, 14},
    },
    220,
    150};

constexpr std::array<MapToolTip, 4> kTips{{
    {P::kImportFile, "Enter the name of the file to be imported"},
    {P::kBrowse, "Click this button to browse for the file to be imported"},
    {P::kDrawingFile, "Enter the name of the drawing file associated with this import"},
    {P::kDrawingBrowse, "Click this button to browse for the drawing file associated with this import"},
}};

std::string StoredFile(const char* key) {
    // One byte more than the longest name, for the terminator; the edits get the same limit in
    // OnInitDialog, so a name typed there fits when it is read back.
    char text[P::kLongestName + 1] = {};
    coreGetDefault(kGisImportSection, key, "", text, sizeof text);
    return text;
}

}  // namespace

// Only a reference to the theme page is kept, so that page must outlive this one.
CGisImportFilePage::CGisImportFilePage(CGisImportThemePage& themePage)
    : CGisImportPage(kTable, "Select_Data_Source_Dialog.htm", kTips), m_themePage(themePage) {}

BOOL CGisImportFilePage::OnInitDialog() {
    CGisImportPage::OnInitDialog();
    for (int id : {kImportFile, kDrawingFile})
        static_cast<CEdit*>(GetDlgItem(id))->SetLimitText(kLongestName);
    SetDlgItemText(kLabel, m_label.c_str());
    return TRUE;
}

void CGisImportFilePage::DoDataExchange(bool save) {
    if (save) {
        GetDlgItemText(kImportFile, m_importFile);
        GetDlgItemText(kDrawingFile, m_drawingFile);
        return;
    }
    SetDlgItemText(kLabel, m_label.c_str());
    SetDlgItemText(kImportFile, m_importFile.c_str());
    SetDlgItemText(kDrawingFile, m_drawingFile.c_str());
}

// Runs each time the page comes up, since m_type may have changed in between. Both names are taken
// from the settings again, so text that OnKillActive did not store is replaced.
BOOL CGisImportFilePage::OnSetActive() {
    ShowButtons(PSWIZB_BACK | PSWIZB_NEXT);
    const GisImportFileKind& kind = mapGisImportFileKind(m_type);
    m_label = kind.label;
    m_extension = kind.extension;
    m_filter = kind.filter;
    m_importFile = StoredFile(kind.key);
    m_drawingShown = kind.drawing;
    // A hidden box's name, left by another type, is no choice of the user's:
    // the readers read the project's drawing back whenever one is named.
    m_drawingFile = m_drawingShown ? StoredFile(kGisImportDrawingKey) : std::string();
    // The label, box and button of the drawing appear or vanish together, in step with
    // m_drawingShown, which OnKillActive relies on.
    for (int id : {kDrawingLabel, kDrawingFile, kDrawingBrowse})
        GetDlgItem(id)->ShowWindow(m_drawingShown ? SW_SHOW : SW_HIDE);
    DoDataExchange(false);
    return CGisImportPage::OnSetActive();
}

void CGisImportFilePage::Browse(std::string& file, const char* extension, const char* filter) {
    // Picks up both boxes first. The file parameter refers to one of the members, so the dialog
    // starts from what is typed now, and the exchange at the end would otherwise overwrite text
    // just typed in the other box.
    DoDataExchange(true);
    // OFN_NOCHANGEDIR keeps browsing from moving the program's current directory, on which
    // relative names depend.
    CFileDialog dialog(TRUE, extension, file.c_str(),
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, filter, this);
    // On Cancel both the members and the boxes keep the typed text.
    if (dialog.DoModal() != IDOK)
        return;
    file = dialog.GetPathName();
    DoDataExchange(false);
}

BOOL CGisImportFilePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kBrowse) {
        Browse(m_importFile, m_extension, m_filter);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kDrawingBrowse) {
        Browse(m_drawingFile, "drg", kGisImportDrawingFilter);
        return TRUE;
    }
    return CGisImportPage::OnCommand(wParam, lParam);
}

BOOL CGisImportFilePage::OnKillActive() {
    // The members may be older than the boxes, as typing alone does not update them.
    DoDataExchange(true);
    // Returning FALSE keeps the wizard on this page, and nothing has been stored by then.
    if (coreFileExist(m_importFile.c_str()) == 0) {
        ErrorMessage("Selected import file does not exist !", m_hWnd);
        return FALSE;
    }
    // A blank drawing name is accepted and stands for the current drawing, as the page's label
    // tells the user; only a name that was entered has to exist.
    if (m_drawingShown && !m_drawingFile.empty() && coreFileExist(m_drawingFile.c_str()) == 0) {
        ErrorMessage("Selected drawing file does not exist !", m_hWnd);
        return FALSE;
    }
    const GisImportFileKind& kind = mapGisImportFileKind(m_type);
    // Stored under the key of the import type, the same one OnSetActive reads.
    coreSetDefault(kGisImportSection, kind.key, m_importFile.c_str());
    // Skipped while the box is hidden: m_drawingFile is then empty and would wipe the drawing
    // remembered for the types that show it.
    if (m_drawingShown)
        coreSetDefault(kGisImportSection, kGisImportDrawingKey, m_drawingFile.c_str());
    // Handed over after the checks, so the theme page gets a file that existed at that moment.
    m_themePage.SetImportFile(m_importFile);
    return CGisImportPage::OnKillActive();
}

/*
 * Asks the user what to do about a bitmap reference whose file cannot be found: give another path,
 * ignore the reference or delete it. The dialog starts from the path in the bitmap record, and
 * each edit or browse passes through one check that decides whether Try Again is available. Only
 * Try Again writes to the record; the other two buttons just report the choice through the dialog
 * result. Their "apply to all" answers are kept in static flags that outlast the dialog.
 */
#include "cad/file/new_bitmap_path_dlg.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstring>

#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

// Shared by all instances and set anew by the matching button, so pressing it with the box
// unticked puts the flag back to false.
bool CNewBitmapPathDlg::deleteAll = false;
bool CNewBitmapPathDlg::ignoreAll = false;

namespace {

const DlgTemplate kTemplate{
    CNewBitmapPathDlg::IDD,
    "New Bitmap Path",
    {
        {-1, DlgKind::Static, "The following bitmap file was not found.", "path"},
        {CNewBitmapPathDlg::kPath, DlgKind::Edit, "", "path"},
        {CNewBitmapPathDlg::kBrowse, DlgKind::PushButton, "...", "path"},
        {CNewBitmapPathDlg::kApplyToAll, DlgKind::CheckBox, "Apply To All"},
        {CNewBitmapPathDlg::kTryAgain, DlgKind::DefPushButton, "&Try Again"},
        {CNewBitmapPathDlg::kIgnore, DlgKind::PushButton, "&Ignore Reference"},
        {CNewBitmapPathDlg::kDelete, DlgKind::PushButton, "&Delete Reference"},
    },
};

// The filter of the image import, entries separated by a tab after their comma.
constexpr const char* kFilter =
    "Common File Formats,\t*.jpg;*.tif;*.bmp;*.bbf,\tER Mapper ECW (*.ecw),\t*.ecw,\tGraphics Interchange "
    "Format "
    "(*.gif),\t*.gif,\tJPEG (*.jpg;*.jff;*.jtf),\t*.jpg;*.jff;*.jtf,\tLEAD (*.cmp),\t*.cmp,\tPCX "
    "(*.pcx),\t*.pcx,\t"
    "Portable Network Graphics (*.png),\t*.png,\tLizardTech MrSID (*.sid),\t*.sid,\tJPEG2000 "
    "(*.jp2),\t*.jp2,\t"
    "Targa (*.tga),\t*.tga,\tTagged Image Format (*.tif),\t*.tif,\tWindows & OS/2 (*.bmp),\t*.bmp,\tAll "
    "Files,\t*.*";

// True only for a regular file: an empty path, a folder or a failed stat all give false. The path
// is converted to its local form for the lookup alone.
bool Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(winLocalPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Compares the last four characters without regard to case, so PLAN.JPG passes. A longer ending
// such as .tiff does not, because only "tiff" would be compared.
bool ImageExtension(const std::string& text) {
    static const char* const kExtensions[] = {".jpg", ".tif", ".bmp", ".bbf", ".ecw", ".gif", ".jff",
                                              ".jtf", ".cmp", ".pcx", ".png", ".sid", ".jp2", ".tga"};
    if (text.size() < 4)
        return false;
    const std::string last = text.substr(text.size() - 4);
    for (const char* e : kExtensions)
        if (strcasecmp(last.c_str(), e) == 0)
            return true;
    return false;
}

}  // namespace

// The record pointer is kept, not copied, so the record must stay in place until the dialog has
// closed.
CNewBitmapPathDlg::CNewBitmapPathDlg(std::uint8_t* record, tDrawingDocument& engine, CWnd* parent)
    : CDialog(kTemplate, parent), m_record(record), m_engine(engine) {}

BOOL CNewBitmapPathDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    m_path = reinterpret_cast<const char*>(m_record + BitmapLayout::kPath);
    GetDlgItem(kTryAgain)->EnableWindow(FALSE);
    SetDlgItemText(kPath, m_path.c_str());
    CheckDlgButton(kApplyToAll, BST_UNCHECKED);
    return TRUE;
}

// Takes over the typed text only if it has a known image extension and names an existing file.
// Otherwise m_path keeps its last value and Try Again stays disabled, so half-typed paths never
// reach the record.
void CNewBitmapPathDlg::PathChanged() {
    std::string text;
    GetDlgItemText(kPath, text);
    GetDlgItem(kTryAgain)->EnableWindow(FALSE);
    if (ImageExtension(text) && Exists(text)) {
        m_path = text;
        GetDlgItem(kTryAgain)->EnableWindow(TRUE);
    }
}

BOOL CNewBitmapPathDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kPath:
            if (HIWORD(wParam) == EN_CHANGE)
                PathChanged();
            return TRUE;
        case kBrowse: {
            std::string name = m_path;
            const auto slash = name.find_last_of("/\\");
            std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
            const auto dot = name.find_last_of('.');
            const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
            int filterIndex = 1;
            // The prompts belong to tCadEngine, while the dialog is given the more general
            // document. If the document is not such an engine, Browse does nothing.
            auto* engine = dynamic_cast<tCadEngine*>(&m_engine);
            if (engine != nullptr && engine->Commands().Prompts().AskFileName(
                                         "Select bitmap file to load", name, extension.c_str(), folder,
                                         kFilter, filterIndex, true) == 0) {
                SetDlgItemText(kPath, name.c_str());
                // Called directly, so the check does not depend on the edit field reporting a
                // change made by the program.
                PathChanged();
            }
            return TRUE;
        }
        case kDelete:
            deleteAll = IsDlgButtonChecked(kApplyToAll) != 0;
            EndDialog(kDelete);
            return TRUE;
        case kIgnore:
            ignoreAll = IsDlgButtonChecked(kApplyToAll) != 0;
            EndDialog(kIgnore);
            return TRUE;
        case kTryAgain:
            // The file may have gone since the button was enabled, so it is looked up again; on
            // failure the dialog stays open.
            if (!Exists(m_path)) {
                const std::string text = "Image file: '" + m_path + "' cannot be found";
                MessageBox(m_hWnd, text.c_str(), "File not found", MB_OK | MB_ICONWARNING);
                return TRUE;
            }
            // An unchanged path leaves the record untouched, as when the missing file has been put
            // back in its old place.
            if (std::strcmp(m_path.c_str(), reinterpret_cast<const char*>(m_record + BitmapLayout::kPath)) !=
                0) {
                char* field = reinterpret_cast<char*>(m_record + BitmapLayout::kPath);
                // Clearing the whole field first removes the tail of a longer old path, and
                // copying at most one byte less than its size keeps a terminating zero.
                std::memset(field, 0, BitmapLayout::kPathSize);
                std::strncpy(field, m_path.c_str(), BitmapLayout::kPathSize - 1);
            }
            EndDialog(kTryAgain);
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

/*
 * Builds the path of an export file and, when that file already exists, offers to rename it.
 * mapExportFilePath drives the loop: it cleans the name, tests the path, asks the user and opens
 * CFileNameDlg for another name until the path is free or the user declines. The dialog works in
 * two modes, eight upper-case characters or a name of free length.
 */
#include "map/exchange/file_name_dlg.h"

#include <array>
#include <cstdio>

#include "core/file_functions.h"
#include "core/messages.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"

namespace {

using D = CFileNameDlg;

constexpr int kMostCharacters = 8;

const DlgTemplate kTemplate{
    D::kResourceId,
    "File Name",
    {
        {-1, DlgKind::Static, "Enter new name for export file", nullptr, 7, 7, 100, 8},
        {D::kLimitLabel, DlgKind::Static, "(Maximum 8 characters)", nullptr, 7, 16, 92, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 7, 27, 92, 14, ES_UPPERCASE},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 47, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 61, 47, 50, 14},
    },
    118,
    68,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {D::kName, "Enter a new name for the file being exported"},
}};

std::string Upper(std::string text) {
    // Changes a to z only, independent of the locale; accented letters and other bytes pass
    // through.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

CFileNameDlg::CFileNameDlg(std::string name, bool eightCharacters, CWnd* parent)
    : CMapDialog(kTemplate, parent, "", kTips), m_name(std::move(name)), m_eightCharacters(eightCharacters) {}

BOOL CFileNameDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    auto* edit = static_cast<CEdit*>(GetDlgItem(kName));
    if (m_eightCharacters) {
        // Limits typing only; a longer name set below by program still appears in full, which is
        // why OnOK cuts it again.
        edit->SetLimitText(kMostCharacters);
    } else {
        // The template is laid out for the short mode, so the free mode has to take away the
        // upper-case style and the note on the limit.
        edit->ModifyStyle(ES_UPPERCASE, 0);
        GetDlgItem(kLimitLabel)->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(kName, m_name.c_str());
    return TRUE;
}

// In the short mode parcels_north comes back as PARCELS_. An empty field keeps the dialog open and
// m_name unchanged.
void CFileNameDlg::OnOK() {
    std::string typed;
    GetDlgItemText(kName, typed);
    if (typed.empty()) {
        ErrorMessage("You must supply a name for the file", m_hWnd);
        return;
    }
    // Text put in the field by program skips the edit's own checks.
    m_name = m_eightCharacters ? Upper(typed.substr(0, kMostCharacters)) : typed;
    EndDialog(IDOK);
}

std::string mapExportFilePath(const std::string& folder, std::string name, const char* extension,
                              bool eightCharacters) {
    // Changes the name in place, so a/b becomes a_b and the rename dialog also starts from the
    // cleaned name. The folder is joined as it stands and must end with its own separator.
    const auto pathOf = [&](std::string& file) {
        for (char& c : file)
            if (winIsPathSeparator(c))
                c = '_';
        return winLocalPath(folder + file + "." + extension);
    };
    std::string path = pathOf(name);
    while (coreFileExist(path.c_str())) {
        char text[2048];
        std::snprintf(text, sizeof text,
                      "The output file\n%s\nalready exists\nWould you like to rename the output file",
                      path.c_str());
        // Any answer but Yes returns the path of the existing file, so a returned path is not
        // proof that the file is new.
        if (ConfirmMessage(text, mapMessageOwner()) != IDYES)
            break;
        CFileNameDlg dialog(name, eightCharacters, mapState().frame);
        // Cancel leaves the name as it was; the loop then finds the same file and asks again, and
        // answering No is the way out.
        if (dialog.DoModal() == IDOK)
            name = dialog.Name();
        path = pathOf(name);
    }
    return path;
}

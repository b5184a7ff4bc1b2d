/*
 * Moves a file name between a dialog's edit and a file chooser, and reports whether the name fits
 * the room a path has.
 */
#include "exchange/moss_file_browse.h"

#include <string>

#include "core/messages.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/dialog.h"

void roadBrowseMossFile(CDialog& dialog, int edit, const char* filter) {
    std::string name;
    dialog.GetDlgItemText(edit, name);
    if (name == "<None>")
        name.clear();
    CFileDialog chooser(TRUE, "txt", name.c_str(), OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter, &dialog);
    if (chooser.DoModal() == IDOK)
        dialog.SetDlgItemText(edit, chooser.GetPathName().c_str());
}

bool roadMossFileOf(CDialog& dialog, int edit, std::string& file) {
    dialog.GetDlgItemText(edit, file);
    // MAX_PATH is 260 and counts the terminating null, so 259 characters pass and 260 are refused.
    if (file.size() < MAX_PATH)
        return true;
    ErrorMessage("The file name is too long: at most 259 characters", dialog.m_hWnd);
    dialog.GotoDlgCtrl(dialog.GetDlgItem(edit));
    return false;
}

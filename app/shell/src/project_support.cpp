/*
 * Gives project operations the CAD window to work in, a scoped wait cursor, prompts and file
 * dialogs. ChooseFile and RememberFolder meet in one stored default, so a pair of calls must use
 * the same key, with RememberFolder called once a path has been chosen.
 */
#include "project_support.h"

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "platform/ui/common_dialogs.h"
#include "shell/ide_frame.h"
#include "shell/main_frame.h"
#include "shell/shell_helpers.h"

CCadWindow* ProjectCadWindow() {
    // A frame whose window is gone has let its CAD window go too.
    CIDEFrame* frame = CIDEFrame::Current();
    return frame != nullptr && frame->GetSafeHwnd() != nullptr ? &frame->CadWindow() : nullptr;
}

tWaitCursor::tWaitCursor() : m_previous(SetCursor(LoadStandardCursor(IDC_WAIT))) {}

tWaitCursor::~tWaitCursor() {
    SetCursor(m_previous);
}

void tWaitCursor::Restore() {
    SetCursor(LoadStandardCursor(IDC_WAIT));
}

void ShowProjectPrompt(CCadWindow* cad, const char* text) {
    if (cad != nullptr)
        cad->gsSetPrompt(text);
    else if (g_mainFrame != nullptr)
        g_mainFrame->ShowPrompt(text);
    // Message handlers run inside this call, so a caller's state must be ready for them.
    PumpWaitingMessages();
}

std::string FolderOf(const std::string& path) {
    // "/sites/a.tvp" gives "/sites/" and "a.tvp" gives an empty string; if RememberFolder stores
    // that, ChooseFile falls back to firstFolder.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ChooseFile(bool open, const char* extension, const char* filter, DWORD flags,
                       const char* folderKey, CWnd* owner, const std::string& firstFolder) {
    char folder[MAX_PATH] = "";
    coreGetDefault("File Paths", folderKey, "", folder, MAX_PATH);
    CFileDialog dialog(open ? TRUE : FALSE, extension, nullptr, flags, filter, owner);
    // The dialog gets bare pointers here, so folder and firstFolder must both live until DoModal
    // returns.
    dialog.m_ofn.lpstrInitialDir =
        folder[0] != '\0' ? folder : (!firstFolder.empty() ? firstFolder.c_str() : nullptr);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

void RememberFolder(const char* key, const std::string& path) {
    coreSetDefault("File Paths", key, FolderOf(path).c_str());
}

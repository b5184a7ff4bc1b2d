#include "project_support.h"

#include "cad/window/cad_window.h"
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
    PumpWaitingMessages();
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

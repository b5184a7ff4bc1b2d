// Closing the main frame: refused while a CAD command or a long operation
// runs, confirmed when the user asked for that, each CAD frame allowed to
// refuse, the project closed and the window and bar layout stored.

#include <algorithm>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "platform/win/profile.h"
#include "shell/cad_frame.h"
#include "shell/ide_frame.h"
#include "shell/legend_bar.h"
#include "shell/main_frame.h"
#include "shell/menu_files.h"
#include "shell/output_bar.h"
#include "shell/pellam_status_bar.h"
#include "shell/pm_toolbar_list.h"
#include "shell/prompt_bar.h"
#include "shell/window_placement.h"

namespace {

constexpr const char* kBarProfile = "Tevan65";
constexpr const char* kOutputBarProfile = "OutputBar65";
constexpr const char* kLegendBarProfile = "LegendBar65";
// Only one ordinary CAD frame's placement is stored per run.
bool gStoreCadPlacement = true;

const char* SharedSettingsFile() {
    return GetAllPaths()->sharedSettingsFile.c_str();
}

bool UserConfirmsExit(HWND frame) {
    if (GetPrivateProfileInt("Global", "PromptForExit", 1, SharedSettingsFile()) != 1)
        return true;
    return MessageBox(frame, "Are you sure you want to exit this program?", "Exit",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

}  // namespace

bool CMainFrame::CloseChildFrames() {
    for (CMDIChildWnd* child : MDIGetChildren()) {
        auto* cadFrame = dynamic_cast<CCADFrame*>(child);
        if (cadFrame == nullptr)
            continue;
        if (dynamic_cast<CIDEFrame*>(child) != nullptr) {
            // Its drawing is the project's, stored when the project closes;
            // without a project only its own window can offer to store it.
            if (m_projectPath.empty() && !cadFrame->MayClose())
                return false;
            continue;
        }
        if (!IsIconic() && gStoreCadPlacement) {
            SaveWindowPlacement(cadFrame, "CADFrame", nullptr);
            gStoreCadPlacement = false;
        }
        if (!cadFrame->MayClose())
            return false;
    }
    return true;
}

void CMainFrame::OnClose() {
    if (CCadWindow* view = GetCurrentCadView(); (view != nullptr && view->gsGetLoopFlag()) || m_busy != 0)
        return;
    if (!UserConfirmsExit(m_hWnd))
        return;
    if (!CloseChildFrames() || !CloseProject(0))
        return;
    if (!IsIconic()) {
        SaveWindowPlacement(this, "MainFrame_TV", SharedSettingsFile());
        if (CIDEFrame* ide = CIDEFrame::Current())
            SaveWindowPlacement(ide, "IDEFrame", nullptr);
        SaveToolbarPositions();
    }
    m_menus->FreeAll();
    m_toolbars->DeleteAll();
    unInitDbfAPI();
    CMDIFrameWnd::OnClose();
}

BOOL CMainFrame::DestroyWindow() {
    SaveBarState(kBarProfile);
    if (m_outputBar != nullptr && m_outputBar->GetSafeHwnd() != nullptr)
        m_outputBar->SaveState(kOutputBarProfile);
    if (m_legendBar != nullptr && m_legendBar->GetSafeHwnd() != nullptr)
        m_legendBar->SaveState(kLegendBarProfile);
    return CMDIFrameWnd::DestroyWindow();
}

void CMainFrame::OnDestroy() {
    CMDIFrameWnd::OnDestroy();
    PostQuitMessage(0);
}

void CMainFrame::ForgetCadWindows() {
    cadSetActiveView(nullptr);
    m_statusBar->SetPaneText(2, "0");
    m_statusBar->SetPaneText(3, "0");
    shellShowPromptBar(false);
}

void CMainFrame::CloseCadFrames() {
    // Every ordinary CAD frame, wherever it stands among the children (the
    // design-environment frame, made first, stays); each is asked once, and
    // one whose window keeps its drawing stays open.
    std::vector<CCADFrame*> asked;
    for (;;) {
        CCADFrame* next = nullptr;
        for (CMDIChildWnd* child : MDIGetChildren()) {
            auto* frame = dynamic_cast<CCADFrame*>(child);
            if (frame != nullptr && dynamic_cast<CIDEFrame*>(frame) == nullptr &&
                std::find(asked.begin(), asked.end(), frame) == asked.end()) {
                next = frame;
                break;
            }
        }
        if (next == nullptr)
            break;
        asked.push_back(next);
        next->SendMessage(kCadFrameCloseRequest, 0, 0);
    }
    // The CAD window left current: the active frame's, else the first left, else none.
    auto* current = dynamic_cast<CCADFrame*>(MDIGetActive());
    for (CMDIChildWnd* child : MDIGetChildren()) {
        if (current != nullptr)
            break;
        current = dynamic_cast<CCADFrame*>(child);
    }
    if (current == nullptr) {
        ForgetCadWindows();
        return;
    }
    cadSetCurrentView(&current->CadWindow());
    current->CadWindow().SetViewChangeStuff();
}

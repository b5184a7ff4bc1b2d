/*
 * An MDI child frame that holds one CAD window and keeps it as large as its client area. The CAD
 * window object is made with the frame, but its window comes into being in OnCreate, so code that
 * may run earlier checks the handle. Activation loads the drawing menu and switches redrawing,
 * focus is passed on to the CAD window, and closing hands the active view to another CAD frame if
 * there is one. The main frame pointer may be null and is tested before use.
 */
#include "shell/cad_frame.h"

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "shell/main_frame.h"

namespace {

constexpr UINT kDrawingFileMessage = WM_USER + 6;
constexpr UINT kPromptMessage = WM_USER + 100;
constexpr int kCadFrameIcon = 13;

// The next CAD window's control id; the frame that took the focus last.
UINT gNextCadWindowId = 9998;
CCADFrame* gLastFocusFrame = nullptr;

}  // namespace

const CRuntimeClass CCADFrame::kRuntimeClass{"CCADFrame", &CCADFrame::CreateObject};

CWnd* CCADFrame::CreateObject() {
    return new CCADFrame;
}

// Makes the object without a window, so m_cadWindow can be used from here on while its handle is
// still null.
CCADFrame::CCADFrame() : m_cadWindow(std::make_unique<CCadWindow>(this)) {}

CCADFrame::~CCADFrame() {
    // A stale pointer could match a later frame created at the same address, and OnSetFocus would
    // then not pass the focus on.
    if (gLastFocusFrame == this)
        gLastFocusFrame = nullptr;
}

bool CCADFrame::MayClose() {
    return !m_cadWindow->gsCanClose();
}

BOOL CCADFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CChildFrame::PreCreateWindow(cs))
        return FALSE;
    // Without this style the framework doesn't put a document title into the caption, so the text
    // set by kDrawingFileMessage stays. The sunken edge goes as well.
    cs.style &= ~FWS_ADDTOTITLE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    // The class gets no background brush, so the frame doesn't paint under the CAD window that
    // fills it.
    cs.lpszClass = AfxRegisterWndClass(0, nullptr);
    return TRUE;
}

int CCADFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CChildFrame::OnCreate(cs) == -1)
        return -1;
    SetIcon(kCadFrameIcon, TRUE);
    RECT client;
    GetClientRect(&client);
    // The id counts up with each attempt, even a failed one: the first window gets 9998, the next
    // 9999. Returning -1 makes the creation of the frame fail too.
    if (!m_cadWindow->Create(nullptr, "CadWindow", WS_CHILD | WS_VISIBLE, client, this, gNextCadWindowId++))
        return -1;
    // The prompt bar goes to the CAD library with the first CAD window of the library's run.
    if (!cadLibrary().promptDialogHandedOver && g_mainFrame != nullptr &&
        g_mainFrame->PromptBar() != nullptr) {
        shellShowPromptBar(true);
        m_cadWindow->gsSetPromptDialog(g_mainFrame->PromptBar()->GetSafeHwnd());
    }
    return 0;
}

void CCADFrame::OnSize(UINT type, int cx, int cy) {
    CChildFrame::OnSize(type, cx, cy);
    // A size message can arrive before OnCreate has made the CAD window. There is nothing to move
    // then.
    if (m_cadWindow->GetSafeHwnd() != nullptr)
        m_cadWindow->MoveWindow(0, 0, cx, cy);
}

void CCADFrame::OnSetFocus(CWnd* oldWnd) {
    CChildFrame::OnSetFocus(oldWnd);
    // Passes the focus on when it comes from a different CAD frame. If this frame was the last one
    // to have it, the focus is not passed again.
    if (gLastFocusFrame != this) {
        gLastFocusFrame = this;
        m_cadWindow->SetFocus();
    }
}

void CCADFrame::OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) {
    CChildFrame::OnMDIActivate(activate, activateWnd, deactivateWnd);
    if (activate) {
        if (g_mainFrame != nullptr) {
            char path[260] = "CAD.MEN";
            g_mainFrame->LoadMenuFile(path);
            // The drawing menu follows the project state too; the mode stays.
            g_mainFrame->UpdateModeMenus();
        }
        m_cadWindow->gsSetCanRedraw(true);
        return;
    }
    // A frame that was maximised is covered by the next one and needs no redrawing. Otherwise it
    // may still be in view and goes on drawing.
    m_cadWindow->gsSetCanRedraw(!IsZoomed());
}

void CCADFrame::OnClose() {
    CCADFrame* survivor = nullptr;
    int others = 0;
    if (CMDIFrameWnd* main = GetMDIFrame()) {
        // Looks for the first other CAD frame among the children. The cast skips child windows of
        // other types.
        for (CMDIChildWnd* child : main->MDIGetChildren()) {
            auto* cadFrame = dynamic_cast<CCADFrame*>(child);
            if (cadFrame == nullptr || cadFrame == this)
                continue;
            if (others++ == 0)
                survivor = cadFrame;
        }
    }
    m_cadWindow->gsClearCursorFlags();
    // A refusal leaves here before the active view or the main frame's state has been changed.
    if (!MayClose())
        return;
    if (survivor == nullptr) {
        if (g_mainFrame != nullptr)
            g_mainFrame->ForgetCadWindows();
    } else {
        if (survivor->IsIconic())
            survivor->ShowWindow(SW_RESTORE);
        // The active view must move to the survivor while this frame still exists, as the base
        // class may destroy it below.
        cadSetActiveView(&survivor->CadWindow());
        survivor->CadWindow().SetViewChangeStuff();
    }
    CChildFrame::OnClose();
}

LRESULT CCADFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            // System commands are swallowed while the main frame is busy, and closing is also
            // swallowed while the CAD window is in a loop. Windows uses the low four bits of
            // wParam itself, so they are masked off: 0xF063 becomes 0xF060, which is SC_CLOSE.
            if ((g_mainFrame != nullptr && g_mainFrame->IsBusy()) ||
                ((wParam & 0xFFF0) == SC_CLOSE && m_cadWindow->gsGetLoopFlag()))
                return 0;
            break;
        case WM_MOUSEWHEEL:
            // The wheel is the CAD window's; the frame passes none on.
            return DefWindowProc(message, wParam, lParam);
        case kDrawingFileMessage:
            // The design environment too: its drawing is named by its file,
            // not left "Untitled" after a project opened it.
            SetWindowText(reinterpret_cast<const char*>(wParam));
            return 1;
        case kPromptMessage:
            // The text comes in lParam here, while the drawing file message carries it in wParam.
            if (g_mainFrame != nullptr)
                g_mainFrame->ShowPrompt(reinterpret_cast<const char*>(lParam));
            return 0;
        // Answers 0 when the close is refused and 1 when it went ahead. It calls the base class
        // directly, so no other CAD frame is made active as in OnClose.
        case kCadFrameCloseRequest:
            m_cadWindow->gsClearCursorFlags();
            if (!MayClose())
                return 0;
            CChildFrame::OnClose();
            return 1;
        default:
            break;
    }
    return CChildFrame::WindowProc(message, wParam, lParam);
}

// The spreadsheet frame as a window: creation, size, focus, commands, close
// and help.

#include <cstring>

#include "core/file_names.h"
#include "core/help_file.h"
#include "spread/spread_app.h"
#include "spread/spread_frame.h"
#include "spread_view.h"

BOOL CSpreadFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CMDIChildWnd::PreCreateWindow(cs)) {
        return FALSE;
    }
    // Without this style the framework does not build the title from a document's name, so the
    // text set with SetWindowText stays as given.
    cs.style &= ~FWS_ADDTOTITLE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

int CSpreadFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CMDIChildWnd::OnCreate(cs) == -1) {
        return -1;
    }
    // CreateGrid reports success as non-zero, whereas a create handler returns 0 to go on and -1
    // to have the window destroyed.
    return CreateGrid() ? 0 : -1;
}

int CSpreadFrame::CreateGrid() {
    // The view starts with an empty rectangle and gets its real size from OnSize.
    return m_view->CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, this, AFX_IDW_PANE_FIRST);
}

void CSpreadFrame::OnSize(UINT type, int cx, int cy) {
    CMDIChildWnd::OnSize(type, cx, cy);
    // Size messages can arrive while the frame is still being created, before the view has a
    // window to move.
    if (m_view->m_hWnd != nullptr) {
        RECT client;
        GetClientRect(&client);
        m_view->MoveWindow(&client);
    }
}

void CSpreadFrame::OnSetFocus(CWnd* oldWnd) {
    CMDIChildWnd::OnSetFocus(oldWnd);
    if (m_view->m_hWnd != nullptr) {
        m_view->SetFocus();
    }
}

BOOL CSpreadFrame::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
    // The framework's own routing goes first; the clipboard commands reach the grid only when
    // nothing there took them.
    if (CMDIChildWnd::OnCmdMsg(id, code, extra, handlerInfo)) {
        return TRUE;
    }
    switch (id) {
        case ID_EDIT_CUT:
            m_view->CutSelected();
            m_view->MarkModified(TRUE);
            return TRUE;
        case ID_EDIT_COPY:
            m_view->CopySelected();
            return TRUE;
        case ID_EDIT_PASTE:
            m_view->Paste();
            m_view->RedrawAll();
            m_view->MarkModified(TRUE);
            return TRUE;
        default:
            return FALSE;
    }
}

void CSpreadFrame::OnClose() {
    // Cleared before the hook runs, so that only a KeepOpen call made during this close request
    // can stop it.
    m_keepOpen = false;
    if (m_closeHook != nullptr) {
        m_closeHook();
    }
    if (m_keepOpen) {
        m_keepOpen = false;
        return;
    }
    CMDIChildWnd::OnClose();
}

bool CSpreadFrame::KeepOpen() {
    m_keepOpen = !m_destroying;
    return m_keepOpen;
}

void CSpreadFrame::OnDestroy() {
    // Set before the hook is called, so that KeepOpen answers false from here on.
    m_destroying = true;
    CMDIChildWnd::OnDestroy();
    if (m_closeHook != nullptr) {
        m_closeHook();
    }
}

BOOL CSpreadFrame::OnHelpInfo(void* /*helpInfo*/) {
    // The compiled help file lies beside the library, named by the frame.
    char path[MAX_PATH] = "";
    // One byte less than the array is copied, so the zero it was filled with always ends the path.
    std::strncpy(path, spreadApp().m_helpFilePath.c_str(), MAX_PATH - 1);
    coreChangeFileName(path, m_helpFile.c_str(), ".chm");
    coreShowHelp(m_hWnd, path, m_helpTopic);
    return TRUE;
}

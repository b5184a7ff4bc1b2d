// The frame's child windows and what it does for the shell's parts: CAD
// child frames for drawings, the menus and toolbars it shows, the project.

#include "cad/window/cad_window.h"
#include "cad/window/open_by_type.h"
#include "shell/cad_frame.h"
#include "shell/main_frame.h"
#include "shell/menu_files.h"
#include "shell/pm_toolbar_list.h"

namespace {
constexpr UINT kFrameResource = 11;
}

CMDIChildWnd* CMainFrame::NewCadChild() {
    return CreateNewChild(&CCADFrame::kRuntimeClass, kFrameResource);
}

CCadWindow* CMainFrame::NewDrawingWindow() {
    auto* frame = dynamic_cast<CCADFrame*>(NewCadChild());
    if (frame == nullptr)
        return nullptr;
    frame->CadWindow().gsRedraw();
    return &frame->CadWindow();
}

CCadWindow* CMainFrame::OpenDrawingWindow(int kind, const char* path) {
    auto* frame = dynamic_cast<CCADFrame*>(NewCadChild());
    if (frame == nullptr)
        return nullptr;
    CCadWindow& window = frame->CadWindow();
    // The new window's drawing is empty: the file read becomes its drawing.
    if (kind == 1)
        cadReadDrawingCommand(window, false, false);
    else if (kind == 2 && path != nullptr)
        window.gsReadDrawing(path);
    return &window;
}

int CMainFrame::LoadMenuFile(char* path) {
    return m_menus->LoadMenuFile(*this, path);
}

void CMainFrame::SelectMenu(bool useLoaded) {
    m_menus->SelectMenu(*this, useLoaded);
}

int CMainFrame::LoadDefaultMenu() {
    return m_menus->LoadDefaultMenu(*this);
}

int CMainFrame::LoadToolbarFile(char* path) {
    return m_toolbars->LoadToolbarFile(*this, path);
}

void CMainFrame::SaveToolbarPositions() {
    m_toolbars->SaveToolbarPositions(*this);
}

void CMainFrame::ShowHideToolbars(int kind) {
    m_toolbars->ShowHideToolbars(*this, kind);
}

int CMainFrame::ShowToolbar(CCadWindow* window, const char* name, int show, const CPoint* popupPoint) {
    return m_toolbars->ShowToolbar(*this, window, name, show, popupPoint);
}

void CMainFrame::ChooseToolbar() {
    m_toolbars->ChooseToolbar(*this);
}

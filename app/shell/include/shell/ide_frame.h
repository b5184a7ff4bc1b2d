#pragma once
// The design-environment frame: the first CAD frame of the program, whose CAD
// window every library is given at start-up. It is no ordinary drawing
// frame: the main frame keeps it when it closes the CAD frames, and the user
// cannot close it. A toolbar down its left edge carries the buttons of the
// mode: set 0 terrain, 1 sewer, 2 storm, 3 water, 4 GIS.

#include <memory>

#include "shell/cad_frame.h"

class CFixedToolBar;
class CImageList;
class CToolBar;

class CIDEFrame : public CCADFrame {
public:
    CIDEFrame();
    ~CIDEFrame() override;

    static CWnd* CreateObject();
    static const CRuntimeClass kRuntimeClass;
    // The program's design-environment frame, null when there is none.
    static CIDEFrame* Current();

    // Loads button set 0 to 4 unless it is loaded already (another value
    // loads none), then lays the frame out again.
    void SelectToolbar(int set);
    int ToolbarSet() const { return m_toolbarSet; }
    CToolBar& Toolbar();
    // Enables the buttons whose data are open and checks the display toggles
    // that are on.
    void UpdateToolbarButtons();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Coming back to the drawing from another child window enters the
    // current mode again, with its menu file.
    void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) override;

private:
    bool LoadButtonSet(int set);
    void RecalcLayout();
    // A button of the loaded set was clicked.
    void RunButton(UINT id);

    std::unique_ptr<CFixedToolBar> m_toolbar;
    std::unique_ptr<CImageList> m_images;
    int m_toolbarSet = 0;
};

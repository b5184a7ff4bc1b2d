#pragma once
// A toolbar of the main frame read from a menu file (or the built-in "Color"
// toolbar): its window text is its name; it keeps its dock side, visibility
// and stored position, owns its buttons (as their item data) and its image
// list, and turns mouse clicks into the buttons' commands.

#include <memory>

#include "platform/ui/image_list.h"
#include "platform/ui/tool_tip_ctrl.h"
#include "platform/ui/toolbar.h"
#include "shell/pm_toolbar_list.h"

class CMDIFrameWnd;
class CPmToolBarButton;
class CPmToolBarList;

class CPmToolBar : public CToolBar {
public:
    CPmToolBar(CPmToolBarList& list, CMDIFrameWnd& frame);
    ~CPmToolBar() override;

    // The button at that index, null for a separator or no button.
    CPmToolBarButton* ButtonData(int index) const;
    bool IsColourToolbar() const { return colourToolbar; }
    // Lays a square toolbar out in as many rows as the square root of its
    // button count; the rectangle its buttons then take.
    CRect SetSquareRows();

    int buttonCount = 0;
    bool visible = false;
    int dockSide = kDockTop;
    CPoint floatPoint;
    bool floated = false;
    bool hideOnClick = false;
    bool colourToolbar = false;
    // 0 not square; else 1 plus the layout requests answered so far.
    int square = 0;
    // A size stored with a FLOAT position, used until the toolbar is laid out by height.
    bool hasFloatSize = false;
    int floatWidth = 0;
    int floatHeight = 0;
    bool storedPosition = false;
    int top = 0;
    int left = 0;
    std::unique_ptr<CImageList> imageList;
    // The colour toolbar's one tool over its whole client area.
    std::unique_ptr<CToolTipCtrl> toolTip;

    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;

private:
    // Sets where the command being sent came from: over the current CAD view or elsewhere.
    void SetCommandOrigin() const;
    void HideAfterUse();

    CPmToolBarList& m_list;
    CMDIFrameWnd& m_frame;
    CSize m_squareSize;
};

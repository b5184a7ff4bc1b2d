#pragma once
// The tool bar of the record dialogs: a flat bar with a tool-tip control of
// its own, whose buttons follow the dialog's command handlers at every
// update unless a state is forced.

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/mfc_types.h"
#include "platform/ui/image_list.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tool_tip_ctrl.h"

// A button of a tool-bar resource: its command (0 for a separator) and its
// picture, strokes of a pen in the button's pixels.
struct DlgToolBarButton {
    UINT id = 0;
    std::vector<std::vector<CPoint>> strokes;
};

// A command's string: both its button's tip and its prompt.
struct DlgCommandText {
    UINT id = 0;
    const char* text = nullptr;
};

// A tool-bar resource: its id, the button size in pixels, the buttons left
// to right and the strings of their commands, registered as the bar loads.
struct DlgToolBarResource {
    UINT id = 0;
    int width = 16;
    int height = 15;
    std::span<const DlgToolBarButton> buttons;
    std::span<const DlgCommandText> texts = {};
};

class CDlgToolBar : public CToolBar {
public:
    CDlgToolBar();
    ~CDlgToolBar() override;

    // The buttons and pictures of the resource; FALSE when they cannot be made.
    BOOL LoadToolBar(const DlgToolBarResource& resource);
    // A tip tool over every button that is not a separator, its text the
    // string of the button's command.
    void CreateToolTips();
    // Enabling lets the button follow the dialog's handlers again; disabling
    // keeps it disabled through every update.
    void EnableButton(UINT id, BOOL enable);

    void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    CToolTipCtrl* ToolTips() const { return m_toolTip.get(); }
    const std::map<UINT, BOOL>& ForcedStates() const { return m_forced; }

private:
    std::unique_ptr<CToolTipCtrl> m_toolTip;
    std::map<UINT, BOOL> m_forced;
    CImageList m_images;
};

// The items of tool and status bars brought up to date through their owner's
// update handlers. An item changes (and repaints) only when its state does,
// so updates at every idle moment cost no painting.

#include "platform/ui/cmd_ui.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/toolbar.h"

namespace {

// Stands for one button at a time: m_nIndex, moved on by the bar's update loop, selects the button
// that the overrides below read and change.
class ToolButtonCmdUI : public CCmdUI {
public:
    explicit ToolButtonCmdUI(CToolBar& bar) : m_bar(bar) { m_pOther = &bar; }

    void Enable(BOOL on) override {
        // Recorded even when the style stays the same, since a handler has decided the state
        // either way.
        m_bEnableChanged = TRUE;
        const UINT style = m_bar.GetButtonStyle(static_cast<int>(m_nIndex));
        // A button disabled while held down must not stay pressed.
        SetStyle(on ? (style & ~TBBS_DISABLED) : ((style | TBBS_DISABLED) & ~TBBS_PRESSED));
    }

    void SetCheck(int check) override {
        const UINT style = m_bar.GetButtonStyle(static_cast<int>(m_nIndex));
        // Both check marks are cleared first, so checked and indeterminate never remain together.
        // The indeterminate state bit sits in the upper 16 bits of the style, hence the shift.
        // From here on the button is a check box, even when check is 0; values other than 1 and 2
        // leave it unchecked.
        UINT changed = (style & ~(TBBS_CHECKED | (TBSTATE_INDETERMINATE << 16))) | TBBS_CHECKBOX;
        if (check == 1) {
            changed |= TBBS_CHECKED;
        } else if (check == 2) {
            changed |= TBSTATE_INDETERMINATE << 16;
        }
        SetStyle(changed);
    }

    void SetText(LPCSTR /*text*/) override {}  // buttons show pictures only

private:
    void SetStyle(UINT style) {
        if (style != m_bar.GetButtonStyle(static_cast<int>(m_nIndex))) {
            m_bar.SetButtonStyle(static_cast<int>(m_nIndex), style);
        }
    }

    CToolBar& m_bar;
};

class StatusPaneCmdUI : public CCmdUI {
public:
    explicit StatusPaneCmdUI(CStatusBar& bar) : m_bar(bar) { m_pOther = &bar; }

    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        SetStyleBit(SBPS_DISABLED, !on);
    }

    // A pane has no third state: 1 and 2 both make it pop out.
    void SetCheck(int check) override { SetStyleBit(SBPS_POPOUT, check != 0); }

    void SetText(LPCSTR text) override {
        // Null counts as empty text, so it clears the pane.
        const std::string now = text != nullptr ? text : "";
        if (m_bar.GetPaneText(static_cast<int>(m_nIndex)) != now) {
            m_bar.SetPaneText(static_cast<int>(m_nIndex), now.c_str());
        }
    }

private:
    // Changes just the given bit and keeps the pane's other style bits, so enabling a pane does
    // not undo its pop-out look.
    void SetStyleBit(UINT bit, bool set) {
        const UINT style = m_bar.GetPaneStyle(static_cast<int>(m_nIndex));
        const UINT changed = set ? (style | bit) : (style & ~bit);
        if (changed != style) {
            m_bar.SetPaneStyle(static_cast<int>(m_nIndex), changed);
        }
    }

    CStatusBar& m_bar;
};

}  // namespace

void CToolBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) {
    // One state object serves the whole pass, and its m_nIndex is also the loop counter, so a
    // handler must leave that field alone.
    ToolButtonCmdUI state(*this);
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        // Separators carry no command to ask about, so their styles stay untouched.
        if (GetButtonStyle(static_cast<int>(state.m_nIndex)) & TBBS_SEPARATOR) {
            continue;
        }
        state.m_nID = GetItemID(static_cast<int>(state.m_nIndex));
        // The bar's own handlers come first, then its owner's.
        if (!OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) {
            state.DoUpdate(target, disableIfNoHandler);
        }
    }
}

void CStatusBar::OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler) {
    StatusPaneCmdUI state(*this);
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        UINT style = 0;
        int width = 0;
        // Needed for the id alone, which goes straight into the state object; style and width are
        // not used afterwards.
        GetPaneInfo(static_cast<int>(state.m_nIndex), state.m_nID, style, width);
        // When the bar itself handles the update, DoUpdate is skipped, and disableIfNoHandler with
        // it.
        if (!OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) {
            state.DoUpdate(target, disableIfNoHandler);
        }
    }
}

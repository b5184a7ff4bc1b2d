// The record dialogs' prompts: the message pane's text for menu items,
// buttons and tips, the menus' command states and the keyboard panes.

#include <algorithm>
#include <string>

#include "map/records/dialog_ex.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/string_table.h"

namespace {

constexpr std::size_t kMostPromptRead = 255;
constexpr std::size_t kMostTip = 80;
// Menu item flags that name no command: pop-up, separator, menu breaks.
constexpr UINT kNoCommandFlags = 0x870;
constexpr UINT kFirstSystemCommand = 0xF000;
constexpr UINT kEndSystemCommands = 0xF1F0;
// The prompts of system commands, one every 16 commands.
constexpr UINT kFirstSystemPrompt = 0xEF00;

// The string of id as the resource reading gives it; false when there is none.
bool LoadPrompt(UINT id, std::string& text) {
    if (!AfxLoadString(id, text)) {
        return false;
    }
    text.resize(std::min(text.size(), kMostPromptRead));
    return true;
}

// Part index of a string split at its line breaks: 0 the prompt, 1 the tip.
std::string PartOf(const std::string& text, int index) {
    std::size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t br = text.find('\n', begin);
        if (br == std::string::npos) {
            return {};
        }
        begin = br + 1;
    }
    const std::size_t end = text.find('\n', begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace

UINT CDialogEx::OnSetMessageString(UINT id) {
    const UINT last = m_lastMessageId;
    std::string text;
    bool show = true;
    if (id == AFX_IDS_IDLEMESSAGE) {
        text = "Ready";
    } else if (id != 0) {
        // An id without a string leaves the text shown.
        show = LoadPrompt(id, text);
        text = PartOf(text, 0);
    }
    if (show && m_statusBar.m_hWnd != nullptr) {
        m_statusBar.SetPaneText(0, text.c_str());
    }
    m_lastMessageId = id;
    m_trackingId = id;
    return last;
}

void CDialogEx::OnMenuSelect(UINT item, UINT flags, HMENU /*menu*/) {
    if (flags == 0xFFFF) {
        // The menus closed.
        m_trackingId = AFX_IDS_IDLEMESSAGE;
        OnSetMessageString(AFX_IDS_IDLEMESSAGE);
        return;
    }
    if (item == 0 || (flags & kNoCommandFlags) != 0) {
        m_trackingId = 0;
    } else if (item >= kFirstSystemCommand && item < kEndSystemCommands) {
        m_trackingId = ((item - kFirstSystemCommand) >> 4) + kFirstSystemPrompt;
    } else {
        m_trackingId = item;
    }
    // Its prompt shows at the menu's next idle moment.
}

void CDialogEx::OnInitMenuPopup(CMenu* popup, UINT /*index*/, BOOL systemMenu) {
    if (systemMenu || popup == nullptr) {
        return;
    }
    CCmdUI state;
    state.m_pMenu = popup;
    // Items a handler adds or removes meanwhile are not counted again.
    state.m_nIndexMax = static_cast<UINT>(std::max(popup->GetMenuItemCount(), 0));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0) {
            continue;  // a separator
        }
        if (state.m_nID == static_cast<UINT>(-1)) {
            // A pop-up item follows its first item's state, but is never disabled for want of a handler.
            state.m_pSubMenu = popup->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (state.m_pSubMenu == nullptr) {
                continue;
            }
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1)) {
                continue;
            }
            state.DoUpdate(this, FALSE);
        } else {
            // System commands keep their state.
            state.m_pSubMenu = nullptr;
            state.DoUpdate(this, state.m_nID < kFirstSystemCommand);
        }
    }
}

void CDialogEx::OnUpdateKeyIndicator(CCmdUI* cmdUI) {
    const int key = cmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                    : cmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                       : VK_SCROLL;
    cmdUI->Enable((GetKeyState(key) & 1) != 0);
}

BOOL CDialogEx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == TTN_NEEDTEXT) {
        OnToolTipText(*reinterpret_cast<TOOLTIPTEXT*>(lParam));
        if (result != nullptr) {
            *result = 0;
        }
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDialogEx::OnToolTipText(TOOLTIPTEXT& tip) {
    UINT_PTR id = tip.hdr.idFrom;
    if (tip.uFlags & TTF_IDISHWND) {
        const CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(id));
        id = control != nullptr ? static_cast<UINT_PTR>(control->GetDlgCtrlID()) : 0;
    }
    std::string text;
    if (id != 0 && id != AFX_IDW_STATUS_BAR && LoadPrompt(static_cast<UINT>(id), text)) {
        const std::string prompt = PartOf(text, 0);
        if (!prompt.empty() && m_statusBar.m_hWnd != nullptr) {
            m_statusBar.SetPaneText(0, prompt.c_str());
            m_promptFromToolTip = true;
        }
        text = PartOf(text, 1);
    } else {
        text.clear();
    }
    const std::size_t copied = std::min({text.size(), kMostTip - 1, sizeof tip.szText - 1});
    text.copy(tip.szText, copied);
    tip.szText[copied] = '\0';
    tip.lpszText = tip.szText;
}

/*
 * Runs a dialog bar with one static field that shows prompts on a yellow text background. Create
 * builds the window first and then its tooltip, which PreTranslateMessage feeds with mouse
 * messages. The first real size is kept as the reference that OnSize later holds the docked bar
 * to.
 */
#include "shell/prompt_bar.h"

#include "platform/ui/tool_tip_ctrl.h"
#include "platform/ui/window_font.h"

namespace {

constexpr COLORREF kPromptBackground = 0x00FFFF;  // yellow

bool IsRelayedMouseMessage(UINT message) {
    switch (message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return true;
        default:
            return false;
    }
}

}  // namespace

const DlgTemplate& PromptTemplate() {
    // "PROMPT": a bordered child window, 10-point "MS Sans Serif".
    static const DlgTemplate kTemplate{
        0, nullptr, {{kPromptFieldId, DlgKind::Static, "", nullptr, 1, 1, 336, 10}}, 338, 25};
    return kTemplate;
}

CPromptBar::CPromptBar() {
    // The high word of the dialog base units is the system font's character height in pixels:
    // units of 0x00100008 give a font 16 high.
    m_font.CreateFont(HIWORD(static_cast<DWORD>(GetDialogBaseUnits())), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                      ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_SWISS, "SYSTEM");
}

CPromptBar::~CPromptBar() = default;

BOOL CPromptBar::Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) {
    if (!CDialogBar::Create(parent, dialogTemplate, style, id)) {
        return FALSE;
    }
    m_toolTip = std::make_unique<CToolTipCtrl>();
    if (!m_toolTip->Create(this) || !m_toolTip->AddTool(this, kPromptBarTip)) {
        return FALSE;
    }
    m_toolTip->Activate(TRUE);
    return TRUE;
}

void CPromptBar::SetupFont() {
    if (CWnd* field = GetDlgItem(kPromptFieldId)) {
        SetWindowFont(field, m_font.Description());
    }
}

BOOL CPromptBar::PreTranslateMessage(MSG* msg) {
    // Messages can arrive before Create has made the tooltip, hence the null test.
    if (m_toolTip != nullptr && msg != nullptr && IsRelayedMouseMessage(msg->message)) {
        m_toolTip->Activate(TRUE);
        m_toolTip->RelayEvent(msg);
    }
    return CDialogBar::PreTranslateMessage(msg);
}

HBRUSH CPromptBar::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor != CTLCOLOR_STATIC || wnd == nullptr || wnd->GetDlgCtrlID() != kPromptFieldId) {
        return CDialogBar::OnCtlColor(dc, wnd, ctlColor);
    }
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(kPromptBackground);
    // The yellow set above fills only the cells behind the text; this brush paints the rest of the
    // field.
    return GetStockBrush(LTGRAY_BRUSH);
}

void CPromptBar::OnSize(UINT type, int cx, int cy) {
    // A width of zero means no real size has come yet, so early empty sizes are not taken as the
    // reference.
    if (m_firstWidth == 0 && cx > 0) {
        m_firstWidth = cx;
        m_height = cy;
    } else if (cx == m_firstWidth && cy != m_height && !IsFloating()) {
        // Dragging an edge without changing the width only moves the bar.
        RECT place;
        GetWindowRect(&place);
        if (CWnd* parent = GetParent()) {
            parent->ScreenToClient(&place);
        }
        // MoveWindow wants the outer height, while cy is the client height. With m_height 25, cy
        // 40 and a window 44 high, the frame takes 4 and the bar is set to 29. That move brings
        // OnSize back with the kept height, which then goes on to the base class.
        const int frameHeight = (place.bottom - place.top) - cy;
        MoveWindow(place.left, place.top, place.right - place.left, m_height + frameHeight);
        return;
    }
    CDialogBar::OnSize(type, cx, cy);
}

void CPromptBar::OnUpdateCmdUI(CWnd* target, BOOL /*disableIfNoHandler*/) {
    // FALSE keeps the base class from greying a control merely because no command handler exists
    // for it, as would happen to the prompt field.
    CDialogBar::OnUpdateCmdUI(target, FALSE);
}

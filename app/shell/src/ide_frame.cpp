/*
 * Runs the design-environment window: a toolbar down the left edge beside the CAD window, with
 * button sets that can be swapped. Sets and buttons come from tables reached through IdeToolbarSet
 * and IdeButton. A click arrives in OnCommand, goes through RunButton to a macro, a function or a
 * not-available message, and ends with the enabled and checked states refreshed. The constructor
 * makes the toolbar object but OnCreate makes its window, so methods that may run in between test
 * its handle first. A file-wide pointer keeps the frame constructed last for Current().
 */
#include "shell/ide_frame.h"

#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "database/roadwindow/fixed_tool_bar.h"
#include "ide_toolbar_sets.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/image_list.h"
#include "roads/horizontal_graphical.h"
#include "shell/main_frame.h"
#include "shell/mode_commands.h"
#include "shell/pellam_status_bar.h"
#include "shell/shell_helpers.h"
#include "shell/shell_host.h"
#include "shell/window_placement.h"

namespace {

CIDEFrame* gDesignEnvironment = nullptr;

constexpr UINT kStandardToolbarId = 0xE800;
constexpr int kDesignEnvironmentIcon = 14;

// Tells whether the data a button works on is available now. Without a main frame the answer is
// false even for tButtonNeed::always, and RunButton would ignore the click as well.
bool NeedMet(tButtonNeed need) {
    if (g_mainFrame == nullptr)
        return false;
    switch (need) {
        case tButtonNeed::always:
            return true;
        case tButtonNeed::terrain:
            return g_mainFrame->IsComponentOpen(tComponent::kTerrain);
        case tButtonNeed::roadEditing:
            return roadHorizontalCanEdit() != 0;
        case tButtonNeed::sewer:
            return g_mainFrame->IsComponentOpen(tComponent::kSewer);
        case tButtonNeed::storm:
            return g_mainFrame->IsComponentOpen(tComponent::kStorm);
        case tButtonNeed::water:
            return g_mainFrame->IsComponentOpen(tComponent::kWater);
        case tButtonNeed::map:
            return g_mainFrame->IsComponentOpen(tComponent::kMap);
    }
    return false;
}

}  // namespace

const CRuntimeClass CIDEFrame::kRuntimeClass{"CIDEFrame", &CIDEFrame::CreateObject};

CWnd* CIDEFrame::CreateObject() {
    return new CIDEFrame;
}

CIDEFrame::CIDEFrame() : m_toolbar(std::make_unique<CFixedToolBar>()) {
    gDesignEnvironment = this;
}

CIDEFrame::~CIDEFrame() {
    // Cleared only while it still names this frame: a frame constructed later has taken the
    // pointer over and must stay reachable through Current().
    if (gDesignEnvironment == this)
        gDesignEnvironment = nullptr;
}

CIDEFrame* CIDEFrame::Current() {
    return gDesignEnvironment;
}

CToolBar& CIDEFrame::Toolbar() {
    return *m_toolbar;
}

BOOL CIDEFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CCADFrame::PreCreateWindow(cs))
        return FALSE;
    // CS_NOCLOSE disables Close in the system menu; OnClose and WindowProc ignore close requests
    // that come another way.
    cs.lpszClass = AfxRegisterWndClass(CS_NOCLOSE, nullptr);
    return TRUE;
}

int CIDEFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CCADFrame::OnCreate(cs) == -1)
        return -1;
    SetIcon(kDesignEnvironmentIcon, TRUE);
    if (!m_toolbar->CreateEx(
            this, TBSTYLE_FLAT,
            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
            CRect(0, 0, 0, 0), kStandardToolbarId) ||
        !LoadButtonSet(0))
        return -1;
    m_toolbarSet = 0;
    // Docked at the left edge, where it stays.
    m_toolbar->EnableDocking(CBRS_ALIGN_LEFT);
    // The old alignment bits go first; otherwise CBRS_TOP from CreateEx would stay set beside
    // CBRS_LEFT.
    m_toolbar->SetBarStyle((m_toolbar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | CBRS_LEFT);
    RecalcLayout();
    CadWindow().gsSetShowScrollBars(false);
    CadWindow().gsSetDrawBitmapsFirst(true);
    RestoreWindowPlacement(this, "IDEFrame", nullptr);
    SetWindowText("Orvanta");
    return 0;
}

// Builds the pictures and button records before touching the toolbar, so an unknown set or a
// failed bitmap returns false with the old buttons still in place.
bool CIDEFrame::LoadButtonSet(int set) {
    const tIdeToolbarSet* buttons = IdeToolbarSet(set);
    if (buttons == nullptr)
        return false;
    auto images = std::make_unique<CImageList>();
    if (!images->Create(kButtonImageWidth, kButtonImageHeight, ILC_MASK | ILC_COLOR24, 20, 4))
        return false;
    std::vector<TBBUTTON> items;
    for (UINT id : buttons->ids) {
        TBBUTTON item;
        if (id == 0) {
            item.fsStyle = TBSTYLE_SEP;
        } else {
            CBitmap bitmap;
            if (!bitmap.CreateBitmap(kButtonImageWidth, kButtonImageHeight, 1, 32, nullptr))
                return false;
            {
                // The inner block destroys the painter before Add reads the bitmap it drew on.
                tButtonImagePainter painter(bitmap);
                PaintIdeButton(painter, id);
            }
            // Separators take no picture, so picture numbers fall behind button positions: in set
            // 0, button 40965 is item 6 but picture 5. Pixels in kButtonGrey become transparent.
            item.iBitmap = images->Add(&bitmap, kButtonGrey);
            item.idCommand = static_cast<int>(id);
            item.fsState = TBSTATE_ENABLED;
            item.fsStyle = TBSTYLE_BUTTON;
        }
        items.push_back(item);
    }
    CToolBarCtrl& ctrl = m_toolbar->GetToolBarCtrl();
    while (ctrl.GetButtonCount() > 0)
        ctrl.DeleteButton(0);
    // The control gets the new list before m_images drops the old one, so it is not left pointing
    // at a destroyed list. The control does not own the list; m_images keeps it alive.
    ctrl.SetImageList(images.get());
    m_images = std::move(images);
    if (!ctrl.AddButtons(static_cast<int>(items.size()), items.data()))
        return false;
    UpdateToolbarButtons();
    return true;
}

// m_toolbarSet changes only after a successful load, so a set that failed is tried again on the
// next call. Asking for the current set skips the rebuild but still lays out and repaints.
void CIDEFrame::SelectToolbar(int set) {
    if (set != m_toolbarSet && m_toolbar->GetSafeHwnd() != nullptr && LoadButtonSet(set))
        m_toolbarSet = set;
    RecalcLayout();
    m_toolbar->Invalidate();
}

void CIDEFrame::UpdateToolbarButtons() {
    if (m_toolbar->GetSafeHwnd() == nullptr)
        return;
    CToolBarCtrl& ctrl = m_toolbar->GetToolBarCtrl();
    for (int index = 0; index < m_toolbar->GetCount(); ++index) {
        const tIdeButton* button = IdeButton(m_toolbar->GetItemID(index));
        // Separators have no table entry and are passed over.
        if (button == nullptr)
            continue;
        const bool enabled = NeedMet(button->need);
        ctrl.EnableButton(static_cast<int>(button->id), enabled ? TRUE : FALSE);
        if (button->shown != nullptr)
            ctrl.CheckButton(static_cast<int>(button->id), button->shown() != 0 ? TRUE : FALSE);
    }
}

void CIDEFrame::RecalcLayout() {
    if (m_toolbar->GetSafeHwnd() == nullptr)
        return;
    RECT client;
    GetClientRect(&client);
    // The bar takes its own width and the CAD window the rest: in a client area 1000 wide with a
    // bar of 30, the CAD window starts at x 30 and is 970 wide.
    const CSize bar = m_toolbar->CalcDynamicLayout(-1, LM_VERTDOCK);
    const int height = client.bottom - client.top;
    m_toolbar->MoveWindow(0, 0, bar.cx, height);
    if (CadWindow().GetSafeHwnd() != nullptr)
        CadWindow().MoveWindow(bar.cx, 0, client.right - client.left - bar.cx, height);
}

void CIDEFrame::OnSize(UINT type, int cx, int cy) {
    CCADFrame::OnSize(type, cx, cy);
    RecalcLayout();
}

void CIDEFrame::OnClose() {
    // The design environment lives as long as the main frame.
}

void CIDEFrame::RunButton(UINT id) {
    const tIdeButton* button = IdeButton(id);
    if (button == nullptr || g_mainFrame == nullptr || g_mainFrame->IsBusy())
        return;
    // A macro goes before a function. Button 41051, for instance, has a null run but a macro, so
    // it does not end in the not-available message.
    if (button->macro != nullptr) {
        CadWindow().gsExecuteMacro(button->macro);
    } else if (button->run != nullptr) {
        button->run();
        // The toggle has already run, so shown() gives the new state for the menu check. An entry
        // with a toggleWord must have a shown query too, as it is called here without a test.
        if (button->toggleWord != nullptr)
            g_mainFrame->SetMenuItemState(button->toggleWord, true, button->shown() != 0);
    } else {
        shellShowNotAvailable(button->function);
    }
    UpdateToolbarButtons();
}

BOOL CIDEFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menu commands carry a zero lParam; testing it first keeps them from matching a toolbar
    // without a window, whose handle is null too.
    if (lParam != 0 && reinterpret_cast<HWND>(lParam) == m_toolbar->GetSafeHwnd()) {
        RunButton(LOWORD(wParam));
        return TRUE;
    }
    return CCADFrame::OnCommand(wParam, lParam);
}

LRESULT CIDEFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            // Windows uses the low four bits of a system command internally, so they are masked
            // off before comparing.
            if ((wParam & 0xFFF0) == SC_CLOSE)
                return 0;
            break;
        case WM_NOTIFY: {
            auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
            const tIdeButton* button = tip != nullptr && tip->hdr.code == TTN_NEEDTEXT
                                           ? IdeButton(static_cast<UINT>(tip->hdr.idFrom))
                                           : nullptr;
            if (button == nullptr)
                break;
            // The tip follows the newline and the prompt precedes it: "Insert point\nInsert" gives
            // the tip "Insert" and the prompt "Insert point". Neither search is tested for null,
            // so each table text needs a newline.
            tip->lpszText = std::strchr(button->text, '\n') + 1;
            return 0;
        }
        case WM_SETMESSAGESTRING:
            // The prompt of the button under the mouse goes to the main frame's status bar.
            if (g_mainFrame != nullptr && g_mainFrame->StatusBar().GetSafeHwnd() != nullptr) {
                const tIdeButton* button = IdeButton(static_cast<UINT>(wParam));
                const std::string prompt =
                    button != nullptr ? std::string(button->text, std::strchr(button->text, '\n')) : "Ready";
                g_mainFrame->StatusBar().SetPaneText(0, prompt.c_str());
            }
            return 0;
        default:
            break;
    }
    return CCADFrame::WindowProc(message, wParam, lParam);
}

void CIDEFrame::OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) {
    CCADFrame::OnMDIActivate(activate, activateWnd, deactivateWnd);
    // The drawing frames load their own menu file; coming back here brings the mode's again.
    if (activate && activateWnd == this && g_mainFrame != nullptr)
        EnterMode(g_mainFrame->Mode());
}

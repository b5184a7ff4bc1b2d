// The main frame's bars: status bar, prompt bar, output and legend bars, and
// the stored dock layout they are put back into.

#include <algorithm>

#include "cad/window/cad_window.h"
#include "platform/ui/dock_state.h"
#include "platform/ui/string_table.h"
#include "shell/legend_bar.h"
#include "shell/main_frame.h"
#include "shell/output_bar.h"
#include "shell/pellam_status_bar.h"
#include "shell/prompt_bar.h"
#include "shell/shell_bitmaps.h"

namespace {

constexpr UINT kPromptBarId = 20;
constexpr UINT kOutputBarId = 0xE822;
constexpr UINT kLegendBarId = 0xE823;
constexpr UINT kLockPaneString = 0xE130;
constexpr UINT kXPaneString = 0xE12D;
constexpr UINT kYPaneString = 0xE12E;
// Pane 0 takes the messages; panes 1 to 3 are sized by their strings. Panes are addressed by these
// positions elsewhere, for example 2 and 3 when the "0" texts are reset.
constexpr UINT kIndicators[] = {ID_SEPARATOR, kLockPaneString, kXPaneString, kYPaneString};
// DestroyWindow saves the layout under this same name; the two must change together or the stored
// layout is not found.
constexpr const char* kBarProfile = "Tevan65";

// The pane widths come from the texts of these strings.
void RegisterPaneStrings() {
    AfxRegisterString(kLockPaneString, "XXXXXXXXXXXXXXXXXXXX");
    AfxRegisterString(kXPaneString, "X123456789.000");
    AfxRegisterString(kYPaneString, "Y123456789.000");
}

}  // namespace

// The bars must exist before the stored layout is loaded, because it refers to them by id.
// Returning -1 makes the window creation fail.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CMDIFrameWnd::OnCreate(cs) == -1)
        return -1;
    SetIcon(kProgramIconId, TRUE);
    if (!CreateBars())
        return -1;
    if (VerifyBarState(kBarProfile) != 0)
        LoadBarState(kBarProfile);
    RecalcLayout();
    return 0;
}

bool CMainFrame::CreateBars() {
    // Must come before SetIndicators, which looks these strings up to size the panes.
    RegisterPaneStrings();
    m_statusBar = std::make_unique<CPellamStatusBar>();
    if (!m_statusBar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_statusBar->SetIndicators(kIndicators, 4))
        return false;
    m_statusBar->SetPaneText(1, "");
    m_statusBar->SetPaneText(2, "0");
    m_statusBar->SetPaneText(3, "0");
    // The frame has to accept docking before any bar is docked to it below.
    EnableDocking(CBRS_ALIGN_ANY);

    m_promptBar = std::make_unique<CPromptBar>();
    if (!m_promptBar->Create(this, &PromptTemplate(), CBRS_TOP | CBRS_SIZE_FIXED, kPromptBarId))
        return false;
    // The prompt bar may dock at the top only, unlike the output and legend bars, which take any
    // side.
    m_promptBar->EnableDocking(CBRS_ALIGN_TOP);
    DockControlBar(m_promptBar.get(), AFX_IDW_DOCKBAR_TOP);
    m_promptBar->SetupFont();

    m_outputBar = std::make_unique<COutputBar>();
    if (!m_outputBar->Create("Output", this, CSize(400, 80), TRUE, kOutputBarId,
                             WS_CHILD | WS_VISIBLE | CBRS_BOTTOM))
        return false;
    m_outputBar->SetBarStyle(m_outputBar->GetBarStyle() | CBRS_SIZE_DYNAMIC);
    m_outputBar->EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(m_outputBar.get(), AFX_IDW_DOCKBAR_BOTTOM);
    m_outputBar->LoadState("OutputBar65");

    // The bar's 80 pixels held the keys' columns in the 8-point font the
    // layout was drawn up for, of 5-pixel characters on average: a wider
    // font widens the bar as much, or the keys' headings show cut.
    constexpr int kLegendWidth = 80, kLayoutCharWidth = 5;
    const int charWidth = LOWORD(GetDialogBaseUnits());
    // Widens but never narrows: an average width of 8 gives 80 * 8 / 5 = 128 pixels, while 4 would
    // give 64 and is held at 80.
    const int legendWidth = std::max(kLegendWidth, kLegendWidth * charWidth / kLayoutCharWidth);
    m_legendBar = std::make_unique<CLegendBar>();
    if (!m_legendBar->Create("Legend", this, CSize(legendWidth, 400), TRUE, kLegendBarId,
                             WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_RIGHT))
        return false;
    m_legendBar->SetBarStyle(m_legendBar->GetBarStyle() | CBRS_SIZE_DYNAMIC);
    m_legendBar->EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(m_legendBar.get(), AFX_IDW_DOCKBAR_LEFT);
    m_legendBar->LoadState("LegendBar65");
    return true;
}

// Returns 1 only if a layout is stored and the bars it names exist in this frame; on 0 OnCreate
// keeps the default docking from CreateBars.
int CMainFrame::VerifyBarState(const char* profile) {
    CDockState state;
    if (!state.LoadState(profile))
        return 0;
    constexpr UINT kHiddenBarFlag = 65536;
    for (const CControlBarInfo& info : state.m_arrBarInfo) {
        for (UINT id : info.m_arrBarID) {
            // Zero entries mark the breaks between dock rows and name no bar.
            if (id == 0)
                continue;
            // An id of 65536 or more carries the hidden mark above its low 16 bits: 0x1E822 stands
            // for bar 0xE822, the output bar.
            if (GetControlBar(id >= kHiddenBarFlag ? id & 0xFFFF : id) == nullptr)
                return 0;
        }
        // A floating dock bar has no window yet, since loading the layout creates it, so only
        // docked ones are looked up.
        if (!info.m_bFloating && GetControlBar(info.m_nBarID) == nullptr)
            return 0;
    }
    return 1;
}

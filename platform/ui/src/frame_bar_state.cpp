// A frame's bar layout to and from a CDockState: one entry per bar, one per
// dock side with its rows, one per floating bar's frame.

#include <QDockWidget>

#include "control_bar_private.h"
#include "frame_private.h"
#include "platform/ui/dock_state.h"
#include "platform/ui/frame_wnd.h"
#include "window_impl.h"

namespace {

// The id a side lists for a bar: hidden bars carry 65536 above theirs.
UINT ListedId(const CControlBar* bar) {
    // A hidden bar 0xE81B is listed as 0x1E81B. SetDockState masks with 0xFFFF to get the id back,
    // so the mark and the id only stay apart while ids fit in 16 bits.
    const auto id = static_cast<UINT>(bar->GetDlgCtrlID());
    return bar->IsVisible() ? id : id | 0x10000;
}

CRect ScreenRect(const CControlBar* bar) {
    CRect rect;
    bar->GetWindowRect(&rect);
    return rect;
}

}  // namespace

// Writes the entries in three groups: bars, enabled sides, floating frames. Whatever the state
// held before is dropped first.
void CFrameWnd::GetDockState(CDockState& state) const {
    state.Clear();
    for (const CControlBar* bar : m_docking->bars) {
        const CControlBar::BarData& d = bar->Bar();
        CControlBarInfo info;
        info.m_nBarID = static_cast<UINT>(bar->GetDlgCtrlID());
        info.m_bVisible = bar->IsVisible();
        info.m_bFloating = bar->IsFloating();
        info.m_bHorz = bar->IsFloating() ? d.floatHorz : tvui::IsHorizontalSide(d.dockBarId);
        // A floating bar stores the point it was floated at, a docked one the corner where its
        // window stands on the screen now. SetDockState makes the docking rectangle from that
        // corner.
        info.m_pointPos = bar->IsFloating() ? d.floatPoint : ScreenRect(bar).TopLeft();
        info.m_nDockBarID = bar->IsFloating() ? AFX_IDW_DOCKBAR_FLOAT : d.dockBarId;
        state.m_arrBarInfo.push_back(info);
    }
    for (const DockData::Side& side : m_docking->sides) {
        // A side that EnableDocking has not enabled has no dockBar and gets no entry.
        if (side.dockBar == nullptr) {
            continue;
        }
        CControlBarInfo info;
        info.m_nBarID = side.id;
        info.m_bDockBar = TRUE;
        info.m_bHorz = tvui::IsHorizontalSide(side.id);
        for (const auto& row : side.rows) {
            for (const CControlBar* bar : row) {
                info.m_arrBarID.push_back(ListedId(bar));
            }
            // A zero closes each row: rows {A, B} and {C} are listed as A, B, 0, C, 0.
            info.m_arrBarID.push_back(0);
        }
        state.m_arrBarInfo.push_back(info);
    }
    for (const CControlBar* bar : m_docking->bars) {
        if (bar->IsFloating()) {
            CControlBarInfo info;
            info.m_nBarID = AFX_IDW_DOCKBAR_FLOAT;
            info.m_bDockBar = TRUE;
            // This flag keeps the entry out of the docking pass of SetDockState, which handles
            // sides only.
            info.m_bFloating = TRUE;
            info.m_bVisible = bar->IsVisible();
            info.m_bHorz = bar->Bar().floatHorz;
            info.m_pointPos = bar->Bar().floatPoint;
            info.m_arrBarID.push_back(ListedId(bar));
            state.m_arrBarInfo.push_back(info);
        }
    }
}

// Works in two passes: docking by the side entries, then floating and visibility by the bar
// entries. Bars the state does not name are neither docked, floated, shown nor hidden here.
void CFrameWnd::SetDockState(const CDockState& state) {
    auto barInfo = [&state](UINT id) -> const CControlBarInfo* {
        for (const CControlBarInfo& info : state.m_arrBarInfo) {
            if (!info.m_bDockBar && info.m_nBarID == id) {
                return &info;
            }
        }
        return nullptr;
    };
    // Docked bars go back side by side, row by row, at their stored places.
    for (const CControlBarInfo& side : state.m_arrBarInfo) {
        if (!side.m_bDockBar || side.m_bFloating || m_docking->SideOf(side.m_nBarID) == nullptr) {
            continue;
        }
        for (UINT listed : side.m_arrBarID) {
            // Drops the hidden mark. The zeros that close rows find no bar below and are skipped,
            // as the rows are formed again from the stored places.
            const UINT id = listed & 0xFFFF;
            CControlBar* bar = id != 0 ? GetControlBar(id) : nullptr;
            const CControlBarInfo* info = barInfo(id);
            if (bar == nullptr || info == nullptr || tvui::FrameOf(*bar) != this) {
                continue;
            }
            const QWidget* window = bar->Data().widget;
            // At least 1 each way, because InsertByRect treats a bar with an empty rectangle as
            // having no place.
            const int width = window != nullptr ? std::max(window->width(), 1) : 1;
            const int height = window != nullptr ? std::max(window->height(), 1) : 1;
            const CRect rect(info->m_pointPos.x, info->m_pointPos.y, info->m_pointPos.x + width,
                             info->m_pointPos.y + height);
            DockControlBar(bar, side.m_nBarID, &rect);
        }
    }
    for (const CControlBarInfo& info : state.m_arrBarInfo) {
        CControlBar* bar = info.m_bDockBar ? nullptr : GetControlBar(info.m_nBarID);
        if (bar == nullptr || tvui::FrameOf(*bar) != this) {
            continue;
        }
        if (info.m_bFloating) {
            FloatControlBar(bar, info.m_pointPos, info.m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
        }
        // Visibility comes from the bar's own entry, not from the mark in the side's list.
        bar->ShowWindow(info.m_bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
    RecalcLayout();
}

void CFrameWnd::SaveBarState(LPCSTR profileName) const {
    CDockState state;
    GetDockState(state);
    state.SaveState(profileName);
}

void CFrameWnd::LoadBarState(LPCSTR profileName) {
    CDockState state;
    // When loading fails, the present layout stays as it is.
    if (state.LoadState(profileName)) {
        SetDockState(state);
    }
}

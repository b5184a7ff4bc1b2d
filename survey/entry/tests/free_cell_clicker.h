#pragma once
// The user's right clicks on the "Free" cells of "Point Type Details" while
// the dialog, shown modal, waits ("wait" in its queued answer).

#include <cstdint>
#include <utility>
#include <vector>

#include "core/grid_window.h"
#include "platform/grid/grid_input.h"
#include "survey/entry/name_settings_dlg.h"

// Right clicks the "Free" cells of the rows (1-based) of the station dialog
// shown modal, as the user does while the dialog waits. Handles are handed
// out in order, so the dialog's grid, made after this window, has one of the
// handles after this window's.
class tFreeCellClicker : public CWnd {
public:
    explicit tFreeCellClicker(std::vector<long> rows) : m_rows(std::move(rows)) {
        Create(nullptr, "clicker", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 5);
    }
    ~tFreeCellClicker() override {
        KillTimer(1);
        DestroyWindow();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && !clicked) {
            if (CGridWindow* grid = StationGrid()) {
                clicked = true;
                for (const long row : m_rows)
                    ugRightClick(*grid, CNameSettingsDlg::kFreeColumn - 1, row - 1);
            }
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool clicked = false;

private:
    CGridWindow* StationGrid() const {
        const auto first = reinterpret_cast<std::uintptr_t>(m_hWnd);
        for (std::uintptr_t handle = first + 1; handle < first + 1000; ++handle) {
            auto* grid = dynamic_cast<CGridWindow*>(CWnd::FromHandle(reinterpret_cast<HWND>(handle)));
            if (grid != nullptr && grid->GetDlgCtrlID() == CNameSettingsDlg::kGrid)
                return grid;
        }
        return nullptr;
    }

    std::vector<long> m_rows;
};


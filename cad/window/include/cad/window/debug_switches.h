#pragma once
// The library's debug switches (one set per process, all off when a host
// starts the library) and the "Debug" dialog of the verb DEBUG99 that sets
// them. The redraw timer switch and the redraw counters are the redraw's own
// statistics (cadRedrawStats of render/renderer.h).

#include <cstdint>

#include "platform/ui/dialog.h"

class tCadEngine;

struct tDebugSwitches {
    std::int32_t showVirtualDrawings = 0;  // outline each virtual drawing as a walk loads it
    std::int32_t debugPrinting = 0;        // debug lines and layout overlays (text boxes)
};

tDebugSwitches& cadDebugSwitches();
// All switches off and the redraw counters cleared.
void cadResetDebugSwitches();

// "Debug": check boxes for the three switches, the swap and memory sizes of
// the system, and a button that lists the virtual-drawing table.
class CDebugDlg : public CDialog {
public:
    static constexpr int kDebugPrinting = 101;
    static constexpr int kShowVirtual = 102;
    static constexpr int kListVirtual = 103;
    static constexpr int kRedrawTimer = 104;
    static constexpr int kSwap = 105;
    static constexpr int kMemory = 106;

    CDebugDlg(tCadEngine* engine, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    tCadEngine* m_engine;
};

// DEBUG99.
std::int32_t cadDebugDialogCommand(tCadEngine& engine);

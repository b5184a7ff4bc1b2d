#pragma once
// Resetting the library's debug switches (all off when a host starts the
// library), the flashing focus rectangle and the "Debug" dialog of the verb
// DEBUG99 that sets them. The redraw timer switch and the redraw counters are the redraw's own
// statistics (cadRedrawStats of render/renderer.h).

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/base/debug_switches.h"
#include "platform/ui/dialog.h"

class tDrawingDocument;

// All switches off (the focus rectangle stopped) and the redraw counters cleared.
CAD_EXPORT void cadResetDebugSwitches();

// Starts or stops the flashing focus rectangle: every 500 ms the client area
// of the window with the keyboard focus is framed by inverting, so the frame
// shows and goes in turn. "Unable to set timer" when no timer can be had.
CAD_EXPORT void cadSetFocusRectTimer(bool on);
class CWnd;
// One tick of it on the window (the focused one at each tick): frames its
// client area by inverting, and again one pixel inside.
CAD_EXPORT void cadFlashFocusRect(CWnd* window);

// "Debug": check boxes for the three switches, the swap and memory sizes of
// the system, and a button that lists the virtual-drawing table.
class CAD_EXPORT CDebugDlg : public CDialog {
public:
    static constexpr int kDebugPrinting = 101;
    static constexpr int kShowVirtual = 102;
    static constexpr int kListVirtual = 103;
    static constexpr int kRedrawTimer = 104;
    static constexpr int kSwap = 105;
    static constexpr int kMemory = 106;
    static constexpr int kFocusRect = 1025;

    CDebugDlg(tDrawingDocument* engine, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    tDrawingDocument* m_engine;
};

// DEBUG99.
CAD_EXPORT std::int32_t cadDebugDialogCommand(tDrawingDocument& engine);

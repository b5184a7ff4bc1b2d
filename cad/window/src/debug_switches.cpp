#include "cad/window/debug_switches.h"

#include <sys/sysinfo.h>

#include <cstdio>

#include "cad/render/renderer.h"
#include "cad/window/cad_app.h"
#include "cad/window/cad_engine.h"
#include "cad/window/cad_window.h"

namespace {

const DlgTemplate kDebugTemplate{
    0,
    "Debug",
    {
        {CDebugDlg::kDebugPrinting, DlgKind::CheckBox, "Debug &printing"},
        {CDebugDlg::kShowVirtual, DlgKind::CheckBox, "Show &virtual drgs"},
        {CDebugDlg::kRedrawTimer, DlgKind::CheckBox, "&Redraw Timer"},
        {CDebugDlg::kSwap, DlgKind::Static, ""},
        {CDebugDlg::kMemory, DlgKind::Static, ""},
        {CDebugDlg::kListVirtual, DlgKind::PushButton, "&List virtual drgs"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

tDebugSwitches& cadDebugSwitches() {
    static tDebugSwitches switches;
    return switches;
}

void cadResetDebugSwitches() {
    cadDebugSwitches() = tDebugSwitches();
    cadRedrawStats.enabled = 0;
    cadRedrawStats.pchk = cadRedrawStats.pplt = cadRedrawStats.pclp = 0;
}

CDebugDlg::CDebugDlg(tCadEngine* engine, CWnd* parent) : CDialog(kDebugTemplate, parent), m_engine(engine) {}

BOOL CDebugDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const tDebugSwitches& s = cadDebugSwitches();
    CheckDlgButton(kDebugPrinting, s.debugPrinting != 0 ? 1 : 0);
    CheckDlgButton(kShowVirtual, s.showVirtualDrawings != 0 ? 1 : 0);
    CheckDlgButton(kRedrawTimer, cadRedrawStats.enabled != 0 ? 1 : 0);
    struct sysinfo info {};
    long swapKb = 0, memoryKb = 0;
    if (::sysinfo(&info) == 0) {
        swapKb = static_cast<long>(static_cast<unsigned long long>(info.totalswap) * info.mem_unit / 1024);
        memoryKb = static_cast<long>(
            (static_cast<unsigned long long>(info.freeram) + info.freeswap) * info.mem_unit / 1024);
    }
    char text[64];
    std::snprintf(text, sizeof text, "Swap %ld kb", swapKb);
    SetDlgItemText(kSwap, text);
    std::snprintf(text, sizeof text, "Memory %ld kb", memoryKb);
    SetDlgItemText(kMemory, text);
    return TRUE;
}

BOOL CDebugDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kListVirtual) {
        if (m_engine != nullptr)
            m_engine->DumpDrawingTable();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDebugDlg::OnOK() {
    tDebugSwitches& s = cadDebugSwitches();
    s.debugPrinting = IsDlgButtonChecked(kDebugPrinting) != 0 ? 1 : 0;
    s.showVirtualDrawings = IsDlgButtonChecked(kShowVirtual) != 0 ? 1 : 0;
    cadRedrawStats.enabled = IsDlgButtonChecked(kRedrawTimer) != 0 ? 1 : 0;
    CDialog::OnOK();
}

std::int32_t cadDebugDialogCommand(tCadEngine& engine) {
    CDebugDlg dialog(&engine, cadGetCurrentView());
    dialog.DoModal();
    return 0;
}

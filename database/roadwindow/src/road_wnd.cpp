/*
 * Sets up and takes down the road window. The constructor reads the ratio, grid spacings and grid
 * pen from the program's defaults, which PlotGrids and the arc drawing use later. Creation then
 * adjusts the style and class before the window exists, and titles the parent only once it does.
 */
#include "database/roadwindow/road_wnd.h"

#include <array>

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

constexpr int kLargeIcon = 9000;

// A spacing the user set to 0 or below would never step the grid on.
double GridSpacing(const char* grids, double defaultSpacing, int field) {
    // With "20,0,3" the first spacing is 20, the second falls back to 5.0 and the pen is 3.
    // PlotGrids also divides by these with fmod, where zero would give NaN.
    const double spacing = coreGetFieldDouble(grids, defaultSpacing, field, ',');
    return spacing > 0.0 ? spacing : defaultSpacing;
}

}  // namespace

CRoadWnd::CRoadWnd() {
    m_ratio = coreGetDefaultInt("Vazuv", "Ratio", 2);
    std::array<char, 256> grids{};
    coreGetDefault("Vazuv", "Grids", "", grids.data(), static_cast<int>(grids.size()));
    m_gridX = GridSpacing(grids.data(), 10.0, 1);
    m_gridY = GridSpacing(grids.data(), 5.0, 2);
    m_gridPen = coreGetFieldInt(grids.data(), 1, 3, ',');
}

CRoadWnd::~CRoadWnd() {
    // The legend tells of this window's view: it goes with it.
    CloseKeyDlg();
    // The menu is destroyed only if one was built.
    if (m_menuBuilt != 0)
        m_popupMenu.DestroyMenu();
}

BOOL CRoadWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_CROSS),
                                       GetSysColor(COLOR_WINDOW));
    return CWnd::PreCreateWindow(cs);
}

BOOL CRoadWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                      UINT id) {
    // On failure the parent keeps its title and icon.
    if (!CWnd::Create(className, windowName, style, rect, parent, id))
        return FALSE;
    if (parent != nullptr) {
        parent->SetWindowText("Road");
        parent->SetIcon(kLargeIcon, TRUE);
    }
    return TRUE;
}

void CRoadWnd::SendHookMessage(int message, const char* text) {
    if (m_messageHook != nullptr)
        m_messageHook(message, text);
}

/*
 * Runs the modal dialog that sets four settings pages beside a live view of the surfaces. The
 * dialog owns the view, material and lighting records; the pages and the view are handed pointers
 * to them, so Apply commits the pages into the records and then has the view take them up.
 * OnInitDialog therefore loads the records first, then builds the sheet and last the view. The
 * view reports back through two messages caught in WindowProc. Its pointer is null when its
 * creation failed, which the methods that draw, label or resize test for.
 */
#include "view3d_dlg.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "lighting_page.h"
#include "material_page.h"
#include "output_page.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/sizable_property_sheet.h"
#include "view3d_keys.h"
#include "view3d_page.h"
#include "view3d_tables.h"
#include "view_page.h"
#include "view_wnd.h"

namespace {

// Whether a file of the project's folder matches the project name with the
// extension given as a pattern ("*.cnt"), case ignored as the desktop does.
bool ProjectFilesMatch(const char* extensionPattern) {
    char pattern[1024] = {};
    dbfFileName(pattern, extensionPattern, 2, 0);
    const std::filesystem::path path(pattern);
    const std::string name = path.filename().string();
    // A pattern without a folder part is looked for in the current folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // With the error code given, a folder that cannot be opened yields no entries and so the
    // answer false, not an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) &&
            fnmatch(name.c_str(), entry.path().filename().c_str(), FNM_CASEFOLD) == 0)
            return true;
    return false;
}

bool ProjectFileExists(const char* extension) {
    char path[1024] = {};
    dbfFileName(path, extension, 2, 0);
    return coreFileExist(path) != 0;
}

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

}  // namespace

// Defined here so that the header needs only forward declarations of the pages. The sheet is
// declared after the pages because members are destroyed in reverse order: it goes while the pages
// added to it still exist.
struct CView3D::Parts {
    C3DViewP1Dlg view;
    C3DViewP2Dlg material;
    C3DViewP3Dlg lighting;
    C3DViewP4Dlg output;
    CSizablePropertySheet sheet;
    bool sheetMade = false;

    // The index is also the tab's index, as MakeSheet adds the pages in this order; OnHelpInfo's
    // anchors follow it too. Null outside 0 to 3.
    C3DViewPage* Page(int index) {
        C3DViewPage* pages[] = {&view, &material, &lighting, &output};
        return index >= 0 && index < 4 ? pages[index] : nullptr;
    }
};

// A null file name becomes an empty one. The name is copied, so the caller's text need not outlive
// the call.
CView3D::CView3D(CWnd* parent, const char* viewFile, int dualSurface)
    : CDialog(kView3DDialog, parent),
      m_parent(parent),
      m_viewFile(viewFile != nullptr ? viewFile : ""),
      m_dualSurface(dualSurface) {}

// In a destructor the call reaches this class's own DestroyWindow, so the view and the sheet still
// go before the dialog's window.
CView3D::~CView3D() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CSizablePropertySheet* CView3D::Sheet() const {
    return m_parts != nullptr ? &m_parts->sheet : nullptr;
}

// Reads the stored fields, then sets those that the keys do not hold, so the overlays, AVI output
// and texture start switched off at each opening.
void CView3D::LoadSettings() {
    terrainRead3DViewKey(m_viewParams);
    m_viewParams.showContours = 0;
    m_viewParams.showFlyPath = 0;
    m_viewParams.showChainage = 0;
    // Looked up once here; contours or a fly path made while the dialog is open do not change
    // these two flags.
    m_viewParams.contoursExist = ProjectFilesMatch("*.cnt") ? 1 : 0;
    m_viewParams.flyPathExists = ProjectFileExists("fly") ? 1 : 0;
    m_viewParams.aviOutput = 0;

    terrainRead3DMaterialKey(m_material);
    // The project stores pen numbers, so the colours can be worked out only after the key has been
    // read.
    m_material.baseColour = terrain3DPenColour(m_material.basePen);
    m_material.terraceColour = terrain3DPenColour(m_material.terracePen);
    m_material.textureFile.clear();
    m_material.applyTexture = 0;
    m_material.stretchTexture = 1;

    m_lighting.currentLight = 0;
    terrainRead3DLightKeys(m_lighting);
}

// In the dialog's client coordinates, as MoveWindow takes them for a child. A missing control
// gives an empty rectangle at 0, 0.
RECT CView3D::ChildRect(int id) const {
    RECT r{};
    if (CWnd* child = GetDlgItem(id)) {
        child->GetWindowRect(&r);
        ScreenToClient(&r);
    }
    return r;
}

void CView3D::MakeSheet() {
    Parts& p = *m_parts;
    p.view.SetRecord(&m_viewParams);
    p.material.SetRecord(&m_material);
    p.lighting.SetRecord(&m_lighting);
    p.output.SetRecords(&m_viewParams, &m_material, &m_lighting);
    for (int i = 0; i < 4; ++i)
        p.sheet.AddPage(p.Page(i));
    const RECT area = ChildRect(kSheetArea);
    p.sheet.SetSheetSize(Width(area), Height(area));
    p.sheetMade = p.sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP) != FALSE;
    if (!p.sheetMade)
        return;
    // The sheet may come out in another size than the one asked for, so it is moved to the area's
    // corner with the size it really has.
    RECT sheet{};
    p.sheet.GetWindowRect(&sheet);
    p.sheet.MoveWindow(area.left, area.top, Width(sheet), Height(sheet));
}

// Puts the view where the template's placeholder lies. The placeholder is hidden but kept, since
// OnSize takes the view's rectangle from it.
bool CView3D::MakeView() {
    m_view = std::make_unique<CViewWnd>();
    m_view->SetSettings(m_parent, &m_viewParams, &m_material, &m_lighting, m_viewFile.c_str(), m_dualSurface);
    const RECT area = ChildRect(kViewArea);
    GetDlgItem(kViewArea)->ShowWindow(SW_HIDE);
    if (!m_view->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, area, this, kViewWindowId)) {
        // Dropping the object makes the null pointer the one sign of a failed view.
        m_view.reset();
        return false;
    }
    return true;
}

BOOL CView3D::OnInitDialog() {
    CDialog::OnInitDialog();
    m_parts = std::make_unique<Parts>();
    LoadSettings();
    MakeSheet();
    uiSetPaintOver(*GetDlgItem(kColourBar), [this](CDC& dc) { DrawColourBar(dc); });
    // The sizes are known whether or not a view comes, so that the dialog
    // never shrinks below its first size.
    RECT client{};
    GetClientRect(&client);
    m_leastClient = SIZE{Width(client), Height(client)};
    m_lastClient = m_leastClient;
    if (!MakeView())
        return -1;
    // Reached only with a view; after a failure the pages keep their null pointer.
    for (int i = 0; i < 4; ++i)
        m_parts->Page(i)->SetView(m_view.get());
    m_view->UpdateAxes();
    return TRUE;
}

// The base class's OnOK is not called, which is what keeps the dialog open. The view is told to
// apply even if no page had changes.
void CView3D::OnOK() {
    if (m_parts == nullptr)
        return;
    m_parts->view.Commit();
    m_parts->material.Commit();
    m_parts->lighting.Commit();
    if (m_view != nullptr)
        m_view->ApplySettings();
}

void CView3D::OnCancel() {
    if (m_parts != nullptr && C3DViewP1Dlg::IsFlying())
        m_parts->view.StopFly();
    CDialog::OnCancel();
}

// Once the view is reset, a size or label message arriving during the teardown finds a null
// pointer and leaves the view alone.
BOOL CView3D::DestroyWindow() {
    m_view.reset();
    if (m_parts != nullptr)
        m_parts->sheet.DestroyWindow();
    return CDialog::DestroyWindow();
}

LRESULT CView3D::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRefreshViewPageMessage)
        return OnRefreshViewPage();
    if (message == kUpdateHeightLabelsMessage)
        return OnUpdateHeightLabels();
    return CDialog::WindowProc(message, wParam, lParam);
}

// Brings the View tab to the front, whichever was shown, because its fields are the ones
// refreshed. Gives 0 when there is no sheet.
LRESULT CView3D::OnRefreshViewPage() {
    if (m_parts == nullptr || !m_parts->sheetMade)
        return 0;
    m_parts->sheet.SetActivePage(0);
    m_parts->view.RefreshFromView();
    return 1;
}

LRESULT CView3D::OnUpdateHeightLabels() {
    if (m_view == nullptr)
        return 1;
    const double least = m_view->MinimumHeight(), most = m_view->MaximumHeight();
    // Eleven labels span ten equal steps, the first at the least height and the last at the
    // greatest: 100 to 150 gives 100, 105, up to 150. Heights are rounded to whole numbers, so a
    // range below 10 repeats some labels.
    for (int i = 0; i < kHeightLabels; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0lf", least + i * (most - least) / 10);
        SetDlgItemText(kFirstHeightLabel + i, text);
    }
    PaintColourBar();
    return 1;
}

// Only marks the bar for painting; the drawing is done by DrawColourBar, through the function set
// in OnInitDialog.
void CView3D::PaintColourBar() {
    if (m_view != nullptr)
        GetDlgItem(kColourBar)->Invalidate();
}

// Set as the bar's painter before the view is made, so it can be called without one.
void CView3D::DrawColourBar(CDC& dc) {
    if (m_view == nullptr)
        return;
    RECT bar{};
    GetDlgItem(kColourBar)->GetClientRect(&bar);
    m_view->DrawColourBar(&dc, Width(bar), Height(bar));
}

void CView3D::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Size messages that come before OnInitDialog has noted the first size are passed over.
    if (m_lastClient.cx == 0 && m_lastClient.cy == 0)
        return;
    const int dx = cx - m_lastClient.cx, dy = cy - m_lastClient.cy;
    m_lastClient = SIZE{cx, cy};
    if (dx == 0 && dy == 0)
        return;
    // The view takes up the whole change: a client area 100 wider and 40 higher makes it 100 wider
    // and 40 higher. The sheet and the buttons stay put.
    RECT area = ChildRect(kViewArea);
    area.right += dx;
    area.bottom += dy;
    GetDlgItem(kViewArea)->MoveWindow(&area);
    if (m_view != nullptr)
        m_view->MoveWindow(&area);
    // Counts through the ids from the bar to the last label, 10144 to 10155, so these must stay
    // consecutive. They move sideways with the right edge and keep their height.
    for (int id = kColourBar; id < kFirstHeightLabel + kHeightLabels; ++id) {
        const RECT r = ChildRect(id);
        GetDlgItem(id)->MoveWindow(r.left + dx, r.top, Width(r), Height(r));
    }
}

void CView3D::OnGetMinMaxInfo(MINMAXINFO* info) {
    CDialog::OnGetMinMaxInfo(info);
    // The frame is known only once the dialog is shown: its first client size and the frame now.
    RECT window{}, client{};
    GetWindowRect(&window);
    GetClientRect(&client);
    // A first client size of 800 by 520 in a frame taking 16 by 39 gives a least window of 816 by
    // 559.
    const LONG least[2] = {m_leastClient.cx + Width(window) - Width(client),
                           m_leastClient.cy + Height(window) - Height(client)};
    info->ptMinTrackSize.x = std::max(info->ptMinTrackSize.x, least[0]);
    info->ptMinTrackSize.y = std::max(info->ptMinTrackSize.y, least[1]);
}

BOOL CView3D::OnHelpInfo(void* /*helpInfo*/) {
    static constexpr const char* kAnchors[] = {"#3D_View_View_Tab", "#3D_View_Material_Tab",
                                               "#3D_View_Lighting_Tab", "#3D_View_Output_Tab"};
    const int page = m_parts != nullptr && m_parts->sheetMade ? m_parts->sheet.GetActiveIndex() : 0;
    const char* anchor = page >= 0 && page < 4 ? kAnchors[page] : kAnchors[0];
    dbfShowDialogHelp(m_hWnd, (std::string(C3DViewPage::kHelpPage) + anchor).c_str());
    return TRUE;
}

// An id found on the shown page wins over the same id in the dialog; without a sheet only the
// dialog is searched.
CWnd* CView3D::ScriptItem(int id) const {
    if (m_parts != nullptr && m_parts->sheetMade)
        if (CPropertyPage* page = m_parts->sheet.GetActivePage(); page != nullptr && page->m_hWnd != nullptr)
            if (CWnd* item = page->GetDlgItem(id))
                return item;
    return GetDlgItem(id);
}

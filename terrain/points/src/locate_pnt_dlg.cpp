/*
 * Searches the database for a point name and shows the match in the dialog and in the CAD window.
 * Find and Next both end in Search, which keeps the name, reference and record in members so that
 * Next can carry on from the last match. ShowFound then fills or clears the result fields and
 * decides whether Next can be pressed.
 */
#include "locate_pnt_dlg.h"

#include <cstdio>

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CLocatePntDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Point Locator",
    {
        {-1, DlgKind::Static, "Name", "name"},
        {D::kName, DlgKind::Edit, "", "name"},
        {D::kFind, DlgKind::DefPushButton, "Find", "buttons"},
        {D::kNext, DlgKind::PushButton, "&Next", "buttons", 0, 0, 0, 0, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Close", "buttons"},
        {-1, DlgKind::Static, "Name", "found name"},
        {D::kFoundName, DlgKind::Static, "", "found name"},
        {D::kHorizontalLabel, DlgKind::Static, "", "found horizontal"},
        {D::kFoundHorizontal, DlgKind::Static, "", "found horizontal"},
        {D::kVerticalLabel, DlgKind::Static, "", "found vertical"},
        {D::kFoundVertical, DlgKind::Static, "", "found vertical"},
        {D::kHeightLabel, DlgKind::Static, "", "found height"},
        {D::kFoundHeight, DlgKind::Static, "", "found height"},
        {-1, DlgKind::Static, "Surface", "found surface"},
        {D::kFoundSurface, DlgKind::Static, "", "found surface"},
    },
};

constexpr int kNameChars = 16;
// The zoom reaches this far from the point on every side.
constexpr double kZoomReach = 10.0;
// All three circles are smaller than the zoom reach, so they lie wholly inside the zoomed
// rectangle.
constexpr double kMarkRadii[] = {0.5, 1.0, 2.0};

std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

struct CLocatePntDlg::Controls {
    CEdit name;
};

CLocatePntDlg::CLocatePntDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Defined here because unique_ptr needs the complete Controls type to delete it, and the header
// only declares that type.
CLocatePntDlg::~CLocatePntDlg() = default;

BOOL CLocatePntDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The edit object must be attached to its window before the length limit can reach it.
    m_controls->name.SubclassDlgItem(kName, this);
    m_controls->name.LimitText(kNameChars);
    SetDlgItemText(kHorizontalLabel, dbfAxisName(0));
    SetDlgItemText(kVerticalLabel, dbfAxisName(1));
    SetDlgItemText(kHeightLabel, dbfAxisName(2));
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

BOOL CLocatePntDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only clicks on Find and Next are taken here; other commands, Close among them, go to the
    // base class.
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kFind || LOWORD(wParam) == kNext)) {
        Search(LOWORD(wParam) == kFind);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLocatePntDlg::Search(bool fromStart) {
    // Only Find reads the field. Next goes on with the stored name, even if the text has been
    // edited since.
    if (fromStart) {
        GetDlgItemText(kName, m_name);
        if (m_name.size() > static_cast<std::size_t>(kNameChars))
            m_name.resize(kNameChars);
    }
    const bool found = dbfSearchName(m_name.c_str(), m_ref, m_rec, fromStart ? 1 : 0) != 0;
    ShowFound(found);
    if (found) {
        if (CCadWindow* cad = terrainState().cad) {
            const double y = m_rec.y, x = m_rec.x;
            // The first and third arguments are the y limits, the second and fourth the x limits:
            // a point at y 100, x 200 gives 110, 190, 90, 210.
            cad->gsZoomRect(y + kZoomReach, x - kZoomReach, y - kZoomReach, x + kZoomReach);
            for (double radius : kMarkRadii)
                cad->gsDisplayCircle(y, x, radius, terrainState().defaultPen, 1, 0.0f, nullptr);
        }
    }
    m_controls->name.SetFocus();
    // Selects the whole text, so the next name typed replaces it.
    m_controls->name.SetSel(0, -1);
}

void CLocatePntDlg::ShowFound(bool found) {
    // A failed search turns Next off until a Find succeeds, and the lines below empty the fields
    // so that no earlier point's data stays on show.
    GetDlgItem(kNext)->EnableWindow(found ? TRUE : FALSE);
    SetDlgItemText(kFoundName, found ? m_rec.name : "");
    SetDlgItemText(kFoundHorizontal, found ? Formatted("%.3lf", m_rec.y).c_str() : "");
    SetDlgItemText(kFoundVertical, found ? Formatted("%.3lf", m_rec.x).c_str() : "");
    SetDlgItemText(kFoundHeight, found ? Formatted("%.3lf", m_rec.z).c_str() : "");
    SetDlgItemText(kFoundSurface, found ? std::to_string(dbfPureSurface(&m_rec)).c_str() : "");
}

BOOL CLocatePntDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Locate_Point_Dialog.htm");
    return TRUE;
}

#include "database/points/lookup_dlg.h"

#include <cstring>

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "database/points/point_records.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/control_looks.h"

namespace {

using L = CLookupDlg;

const DlgTemplate kTemplate{
    L::kResourceId,
    "Enter Coordinate",
    {
        {-1, DlgKind::Static, "Name", "name"},
        {L::kName, DlgKind::Edit, "", "name"},
        {L::kSearch, DlgKind::DefPushButton, "Search", "name"},
        {L::kYLabel, DlgKind::Static, "", "y"},
        {L::kY, DlgKind::Edit, "", "y"},
        {L::kXLabel, DlgKind::Static, "", "x"},
        {L::kX, DlgKind::Edit, "", "x"},
        {L::kZLabel, DlgKind::Static, "", "z"},
        {L::kZ, DlgKind::Edit, "", "z"},
        {-1, DlgKind::Static, "Surface", "surface"},
        {L::kSurface, DlgKind::ComboDropList, "", "surface"},
        {IDOK, DlgKind::PushButton, "&OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr const char* kCoordinateFormat = "%.3lf";

}  // namespace

struct CLookupDlg::Controls {
    CNamesEdit name;
    CFloatEdit y;
    CFloatEdit x;
    CFloatEdit z;
    CSurfaceCombo surface;
};

CLookupDlg::CLookupDlg(CWnd* parent, SURVCOORD rec, int focusMode)
    : CDialog(kTemplate, parent),
      m_rec(rec),
      m_focusMode(focusMode),
      m_controls(std::make_unique<Controls>()) {}

CLookupDlg::~CLookupDlg() = default;

BOOL CLookupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_ref = 0;
    Controls& c = *m_controls;
    c.name.SubclassDlgItem(kName, this);
    c.y.SubclassDlgItem(kY, this);
    c.x.SubclassDlgItem(kX, this);
    c.z.SubclassDlgItem(kZ, this);
    c.surface.SubclassDlgItem(kSurface, this);

    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    SetDlgItemText(kZLabel, dbfAxisName(2));
    c.name.SetName(m_rec.name);
    c.y.SetParameters(-10000000.0, 10000000.0, kCoordinateFormat);
    c.y.SetValue(m_rec.y);
    c.x.SetParameters(-100000000.0, 100000000.0, kCoordinateFormat);
    c.x.SetValue(m_rec.x);
    c.z.SetParameters(-10000.0, 10000.0, kCoordinateFormat);
    c.z.SetValue(m_rec.z);
    unsigned short surface = dbfStripSurfFlags(m_rec.surface, &m_surfaceFlags);
    c.surface.SetSurface(surface == 0 ? 1 : surface);

    // Only a name is searched for; typing a coordinate, Enter means OK.
    if (m_focusMode == kFocusName) {
        uiSetDefaultButton(*this, IDOK);
    }
    CEdit* focus = m_focusMode == kFocusY   ? static_cast<CEdit*>(&c.y)
                   : m_focusMode == kFocusX ? static_cast<CEdit*>(&c.x)
                   : m_focusMode == kFocusZ ? static_cast<CEdit*>(&c.z)
                                            : static_cast<CEdit*>(&c.name);
    GotoDlgCtrl(focus);
    focus->SetSel(0, -1);

    dbfSetDialogToolTips(*this, {{kSurface, "Surface on which the point should be located"},
                                 {kName, "Point name"},
                                 {kSearch, "Locate the first point in the database with this name"},
                                 {kY, "Point coordinate"},
                                 {kX, "Point coordinate"},
                                 {kZ, "Point coordinate"}});
    return FALSE;
}

BOOL CLookupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kSearch && HIWORD(wParam) == BN_CLICKED) {
        OnSearch();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLookupDlg::OnSearch() {
    char name[17] = {};
    m_controls->name.GetName(name);
    SURVCOORD found = m_rec;
    unsigned ref = 0;
    if (dbfFindName(name, ref, found) != 0 && ref != 0) {
        m_rec = found;
        m_ref = ref;
        EndDialog(IDOK);
    }
}

void CLookupDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    if (dbfValidSurface(surface) == 0) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    char name[17] = {};
    c.name.GetName(name);
    std::memcpy(m_rec.name, name, sizeof m_rec.name);
    m_rec.y = c.y.GetValue();
    m_rec.x = c.x.GetValue();
    m_rec.z = c.z.GetValue();
    m_rec.surface = static_cast<std::uint16_t>(surface | m_surfaceFlags);
    CDialog::OnOK();
}

BOOL CLookupDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Survey/Dialogs/Point_Details_Dialog.htm");
    return TRUE;
}

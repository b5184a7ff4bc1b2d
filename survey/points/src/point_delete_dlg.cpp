/*
 * Deletes points one at a time in two steps: Find looks up the typed name and shows the record,
 * and Delete removes that record and reports it. m_ref and m_found carry the point from one step
 * to the other, and an m_ref of 0 means that none is found. Both must change together with the
 * display, which ShowFound updates along with the Delete button. The dialog stays open after a
 * deletion, ready for the next name.
 */
#include "survey/points/point_delete_dlg.h"

#include <array>
#include <cstdio>
#include <utility>

#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"

namespace {

using D = CPointDeleteDlg;

// Find is the default button, so Enter searches and does not delete. Delete starts disabled, as no
// point has been found yet.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Single Point Deletion",
    {
        {-1, DlgKind::Static, "Point name", nullptr, 10, 10, 50, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 64, 8, 90, 12},
        {D::kFind, DlgKind::DefPushButton, "Find", nullptr, 162, 7, 50, 14},
        {-1, DlgKind::GroupBox, "Found data", nullptr, 7, 28, 148, 90},
        {-1, DlgKind::Static, "Name", nullptr, 14, 42, 56, 8},
        {D::kFoundName, DlgKind::Static, "", nullptr, 74, 42, 76, 8},
        {D::kYLabel, DlgKind::Static, "", nullptr, 14, 56, 56, 8},
        {D::kFoundY, DlgKind::Static, "", nullptr, 74, 56, 76, 8},
        {D::kXLabel, DlgKind::Static, "", nullptr, 14, 70, 56, 8},
        {D::kFoundX, DlgKind::Static, "", nullptr, 74, 70, 76, 8},
        {D::kHeightLabel, DlgKind::Static, "", nullptr, 14, 84, 56, 8},
        {D::kFoundHeight, DlgKind::Static, "", nullptr, 74, 84, 76, 8},
        {-1, DlgKind::Static, "Surface", nullptr, 14, 98, 56, 8},
        {D::kFoundSurface, DlgKind::Static, "", nullptr, 74, 98, 76, 8},
        {D::kDelete, DlgKind::PushButton, "&Delete", nullptr, 162, 34, 50, 14, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 162, 104, 50, 14},
    },
    220,
    126,
};

constexpr std::array<DbfToolTip, 8> kTips{{
    {D::kName, "Name of the point to be deleted"},
    {D::kDelete, "Delete the found point"},
    {D::kFind, "Find this point in the database"},
    {D::kFoundName, "Details of point to be deleted"},
    {D::kFoundY, "Details of point to be deleted"},
    {D::kFoundX, "Details of point to be deleted"},
    {D::kFoundHeight, "Details of point to be deleted"},
    {D::kFoundSurface, "Details of point to be deleted"},
}};
constexpr const char* kDeleteWaiting = "Enabled only once a named point has been found";

// The statics that ShowFound empties. A new result field has to be added here too, or it would
// keep showing a point already deleted.
constexpr std::array<int, 5> kFoundStatics{D::kFoundName, D::kFoundY, D::kFoundX, D::kFoundHeight,
                                           D::kFoundSurface};

}  // namespace

struct CPointDeleteDlg::Fields {
    CNamesEdit name;
};

CPointDeleteDlg::CPointDeleteDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Single_Point_Deletion_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Has to follow the definition of Fields, since unique_ptr deletes the complete type.
CPointDeleteDlg::~CPointDeleteDlg() = default;

BOOL CPointDeleteDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // Axis names 0, 1 and 2 label the y, x and z values in that order, matching the statics filled
    // in ShowFound.
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    SetDlgItemText(kHeightLabel, dbfAxisName(2));
    m_fields->name.SubclassDlgItem(kName, this);
    m_fields->name.SetAllowSuffixes(true);
    return TRUE;
}

BOOL CPointDeleteDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == kFind) {
            OnFind();
            return TRUE;
        }
        if (LOWORD(wParam) == kDelete) {
            OnDelete();
            return TRUE;
        }
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CPointDeleteDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (TOOLTIPTEXT* request = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *request);
        // Explains why the button is disabled; once it is enabled, the request goes to the base
        // class like the others.
        if (control != nullptr && control->GetDlgCtrlID() == kDelete && control->IsWindowEnabled() == FALSE) {
            request->lpszText = kDeleteWaiting;
            return TRUE;
        }
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

// Enter can arrive here as IDOK. It searches, and the base OnOK is left out so that the dialog
// stays open.
void CPointDeleteDlg::OnOK() {
    OnFind();
}

// The name is written straight into the shared parameters, so it stays there even when the search
// fails.
void CPointDeleteDlg::OnFind() {
    char* name = surveyPointParams().pointName;
    m_fields->name.GetName(name);
    // Emptied first, so that values of an earlier point cannot remain after a failed lookup.
    m_found = SURVCOORD{};
    m_ref = dbfLookup(kLookupFind, name, m_found);
    // Has to come before the focus change: Delete can take the focus only once it is enabled.
    ShowFound(m_ref != 0);
    if (m_ref != 0) {
        GotoDlgCtrl(GetDlgItem(kDelete));
        return;
    }
    GotoDlgCtrl(&m_fields->name);
    // Selects the name that was not found, so the next one can be typed over it.
    m_fields->name.SetSel(0, -1);
}

void CPointDeleteDlg::OnDelete() {
    if (m_ref == 0)
        return;
    // Its lines go with it.
    dbfRemCoord(m_ref);
    // m_found is the copy filled by Find, so it can still be reported after the record is gone.
    surveyReportPoint(m_found);
    // Forgets the reference, so a repeated call stops at the test above and cannot remove whatever
    // record may hold that reference later.
    m_ref = 0;
    ShowFound(false);
    // Takes the focus off the button just disabled, which could no longer react to keys.
    GotoDlgCtrl(&m_fields->name);
}

// The found point's values, or empty statics and "&Delete" disabled while
// none is found.
void CPointDeleteDlg::ShowFound(bool found) {
    GetDlgItem(kDelete)->EnableWindow(found ? TRUE : FALSE);
    if (!found) {
        for (const int id : kFoundStatics)
            SetDlgItemText(id, "");
        return;
    }
    char text[64];
    SetDlgItemText(kFoundName, m_found.name);
    for (const auto& [id, value] :
         {std::pair{kFoundY, m_found.y}, std::pair{kFoundX, m_found.x}, std::pair{kFoundHeight, m_found.z}}) {
        // Rounds to three decimals: 1234.56789 is shown as 1234.568. A result too long for the
        // buffer is cut short.
        std::snprintf(text, sizeof text, "%.3lf", value);
        SetDlgItemText(id, text);
    }
    std::snprintf(text, sizeof text, "%d", dbfPureSurface(&m_found));
    SetDlgItemText(kFoundSurface, text);
}

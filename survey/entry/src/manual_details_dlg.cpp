#include "survey/entry/manual_details_dlg.h"

#include <cstdio>

#include "core/survey_functions.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CManualDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Manual Details",
    {
        {-1, DlgKind::GroupBox, "Select point...", nullptr, 7, 4, 246, 44},
        {D::kFirstPoint, DlgKind::RadioButton, "", "point", 15, 16, 230, 10},
        {D::kSecondPoint, DlgKind::RadioButton, "", "point", 15, 31, 230, 10},
        {-1, DlgKind::Static, "Distance between points: (Plan)", nullptr, 7, 56, 120, 8},
        {D::kDistance, DlgKind::Static, "", nullptr, 130, 56, 80, 8},
        {D::kSkip, DlgKind::DefPushButton, "Skip", nullptr, 7, 72, 56, 14},
        {D::kDelete, DlgKind::PushButton, "&Delete", nullptr, 70, 72, 56, 14},
        {D::kZeroHeight, DlgKind::PushButton, "&Z = 0", nullptr, 133, 72, 56, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 196, 72, 56, 14},
    },
    260,
    93,
};

const DbfToolTip kToolTips[] = {
    {D::kSkip, "Ignore both points"},
    {D::kFirstPoint, "Operation will be performed on selected point"},
    {D::kSecondPoint, "Operation will be performed on selected point"},
    {D::kDelete, "Delete the selected point"},
    {D::kZeroHeight, "Set the height ordinate of the selected point to 0"},
};

SURVCOORD PointOf(unsigned ref) {
    SURVCOORD rec{};
    dbfGrabCoord(rec, ref);
    return rec;
}

std::string PointLabel(const SURVCOORD& rec) {
    char label[96];
    std::snprintf(label, sizeof label, "%-8s %12.3lf %12.3lf %8.3lf", rec.name, rec.y, rec.x, rec.z);
    return label;
}

}  // namespace

CManualDetailsDlg::CManualDetailsDlg(CWnd* parent, unsigned firstPoint, unsigned secondPoint)
    : CSurveyDialog(kTemplate, parent, "Manual_Details_Dialog.htm", kToolTips),
      m_firstPoint(firstPoint),
      m_secondPoint(secondPoint) {}

BOOL CManualDetailsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    const SURVCOORD first = PointOf(m_firstPoint);
    const SURVCOORD second = PointOf(m_secondPoint);
    SetDlgItemText(kFirstPoint, PointLabel(first).c_str());
    SetDlgItemText(kSecondPoint, PointLabel(second).c_str());
    double distance = 0;
    double direction = 0;
    coreSurvJoin(first.y, first.x, second.y, second.x, distance, direction);
    char text[32];
    std::snprintf(text, sizeof text, "%.3lf", distance);
    SetDlgItemText(kDistance, text);
    CheckRadioButton(kFirstPoint, kSecondPoint, kFirstPoint);
    return TRUE;
}

void CManualDetailsDlg::Choose(int action) {
    m_action = action;
    m_chosenPoint = IsDlgButtonChecked(kFirstPoint) == BST_CHECKED ? 1 : 2;
    EndDialog(IDOK);
}

BOOL CManualDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kSkip:
                Choose(kActionSkip);
                return TRUE;
            case kDelete:
                Choose(kActionDelete);
                return TRUE;
            case kZeroHeight:
                Choose(kActionZeroHeight);
                return TRUE;
            default:
                break;
        }
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

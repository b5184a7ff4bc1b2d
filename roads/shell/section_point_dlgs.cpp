#include "shell/section_point_dlgs.h"

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

const DlgTemplate kPointTemplate{
    CRoadPointDlg::kResourceId,
    "Section Point Details",
    {
        {-1, DlgKind::Static, "Offset", nullptr, 7, 9, 40, 8},
        {CRoadPointDlg::kOffset, DlgKind::Edit, "", nullptr, 50, 7, 70, 12},
        {-1, DlgKind::Static, "Elevation", nullptr, 7, 27, 40, 8},
        {CRoadPointDlg::kElevation, DlgKind::Edit, "", nullptr, 50, 25, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 46, 55, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 65, 46, 55, 14},
    },
    127,
    67,
};

const DlgTemplate kGotoTemplate{
    CGotoDetailsDlg::kResourceId,
    "Goto Chainage",
    {
        {CGotoDetailsDlg::kLabel, DlgKind::Static, "Enter chainage", nullptr, 7, 9, 60, 8},
        {CGotoDetailsDlg::kValue, DlgKind::Edit, "", nullptr, 70, 7, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 28, 55, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 88, 28, 55, 14},
    },
    147,
    49,
};

}  // namespace

struct CRoadPointDlg::Fields {
    CFloatEdit offset;
    CFloatEdit elevation;
};

CRoadPointDlg::CRoadPointDlg(CWnd* parent, double offsetValue, double elevationValue)
    : CDialog(kPointTemplate, parent),
      offset(offsetValue),
      elevation(elevationValue),
      m_fields(std::make_unique<Fields>()) {}

CRoadPointDlg::~CRoadPointDlg() = default;

BOOL CRoadPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.offset.SubclassDlgItem(kOffset, this);
    f.offset.SetParameters(-1000.0, 1000.0, "%.3lf");
    f.offset.SetValue(offset);
    f.elevation.SubclassDlgItem(kElevation, this);
    f.elevation.SetParameters(-10000.0, 10000.0, "%.3lf");
    f.elevation.SetValue(elevation);
    return TRUE;
}

void CRoadPointDlg::OnOK() {
    // A value out of range is told and taken at its limit.
    offset = m_fields->offset.GetValue();
    elevation = m_fields->elevation.GetValue();
    CDialog::OnOK();
}

BOOL CRoadPointDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Section_Point_Details_Dialog.htm");
    return TRUE;
}

struct CGotoDetailsDlg::Fields {
    CFloatEdit value;
};

CGotoDetailsDlg::CGotoDetailsDlg(CWnd* parent, int modeValue)
    : CDialog(kGotoTemplate, parent), mode(modeValue), m_fields(std::make_unique<Fields>()) {}

CGotoDetailsDlg::~CGotoDetailsDlg() = default;

BOOL CGotoDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (mode == kSpeedMode) {
        SetDlgItemText(kLabel, "Design Speed");
        SetWindowText("Speed for seleced row");
    }
    CFloatEdit& value = m_fields->value;
    value.SubclassDlgItem(kValue, this);
    value.SetParameters(-1000000.0, 1000000.0, "%.3lf");
    // Both modes start from the editor's chainage.
    value.SetValue(roadModules().sectionEdit.openChainage);
    return TRUE;
}

void CGotoDetailsDlg::OnOK() {
    result = m_fields->value.GetValue();
    // The speed too becomes the editor's chainage, as its callers expect.
    roadModules().sectionEdit.openChainage = result;
    CDialog::OnOK();
}

BOOL CGotoDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Goto_Chainage_Dialog.htm");
    return TRUE;
}

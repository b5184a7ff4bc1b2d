/*
 * Asks for the horizontal and vertical coordinates and the scale of a project. The members bring
 * in the starting values, OnInitDialog puts them into number fields with limits, and OnOK reads
 * them back, closing the dialog only if every field passes its check. Help from the button and
 * from the keyboard ends in the same topic.
 */
#include "shell/proj_coords_dlg.h"

#include "checked_number.h"
#include "database/points/dialog_help.h"

namespace {

using D = CProjCoordsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Project Coordinates",
    {
        {-1, DlgKind::Static, "Horizontal", nullptr, 7, 9, 50, 8},
        {D::kHorizontal, DlgKind::Edit, "", nullptr, 60, 7, 80, 12},
        {-1, DlgKind::Static, "Vertical", nullptr, 7, 25, 50, 8},
        {D::kVertical, DlgKind::Edit, "", nullptr, 60, 23, 80, 12},
        {-1, DlgKind::Static, "Scale 1 in", nullptr, 7, 41, 50, 8},
        {D::kScale, DlgKind::Edit, "", nullptr, 60, 39, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 150, 7, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 150, 24, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 150, 41, 50, 14},
    },
};

}  // namespace

struct CProjCoordsDlg::Controls {
    CFloatEdit horizontal;
    CFloatEdit vertical;
    CIntEdit scale;
};

CProjCoordsDlg::CProjCoordsDlg(double horizontal, double vertical, int scale, CWnd* parent)
    : CDialog(kTemplate, parent),
      m_horizontal(horizontal),
      m_vertical(vertical),
      m_scale(scale),
      m_controls(std::make_unique<Controls>()) {}

CProjCoordsDlg::~CProjCoordsDlg() = default;

BOOL CProjCoordsDlg::OnInitDialog() {
    // The base call comes first, and each field must be attached to its dialog control before
    // limits or values can reach it.
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.horizontal.SubclassDlgItem(kHorizontal, this);
    c.vertical.SubclassDlgItem(kVertical, this);
    c.scale.SubclassDlgItem(kScale, this);
    // The limits differ by field: horizontal allows a million either way, vertical ten million,
    // and the scale runs from 100 to 100000000 in whole numbers.
    c.horizontal.SetParameters(-1000000, 1000000, "%.3lf");
    c.vertical.SetParameters(-10000000, 10000000, "%.3lf");
    c.scale.SetParameters(100, 100000000, "%d");
    c.horizontal.SetValue(m_horizontal);
    c.vertical.SetValue(m_vertical);
    c.scale.SetValue(m_scale);
    return TRUE;
}

void CProjCoordsDlg::OnOK() {
    Controls& c = *m_controls;
    bool valid = TakeCheckedNumber(c.horizontal, m_horizontal);
    // The check stands to the left of && so that it runs even after an earlier field failed; the
    // other way round, the later fields would be skipped.
    valid = TakeCheckedNumber(c.vertical, m_vertical) && valid;
    valid = TakeCheckedNumber(c.scale, m_scale) && valid;
    // With a field rejected, the base OnOK is not called and the dialog stays open for correction.
    if (valid)
        CDialog::OnOK();
}

BOOL CProjCoordsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP) {
        // Null is fine here because the handler ignores its argument.
        OnHelpInfo(nullptr);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CProjCoordsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "File_Menu/New_Project.htm");
    return TRUE;
}

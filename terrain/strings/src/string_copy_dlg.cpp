/*
 * Asks for the name of a string copy and its two plan shifts. OnInitDialog fills the controls from
 * the string settings and labels the shifts with the current axis letters. OnOK accepts only a
 * new, non-empty name, then puts name and shifts back into the same settings and saves the shifts
 * as a job default. The caller reads the result from those settings, so they must outlive the
 * dialog.
 */
#include "string_copy_dlg.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/string_names_edit.h"
#include "database/strings/strings_file.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CStringCopyDlg;

constexpr double kShiftLimit = 10000000;

// The two axis labels are blank here because their letters are known only when the dialog opens.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Copy String",
    {
        {-1, DlgKind::Static, "Destination string:", nullptr, 7, 9, 70, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 80, 7, 110, 12},
        {-1, DlgKind::GroupBox, "Add constants:", nullptr, 7, 26, 183, 48},
        {D::kAxis1, DlgKind::Static, "", nullptr, 20, 40, 50, 8},
        {D::kShift1, DlgKind::Edit, "", nullptr, 80, 38, 90, 12},
        {D::kAxis2, DlgKind::Static, "", nullptr, 20, 56, 50, 8},
        {D::kShift2, DlgKind::Edit, "", nullptr, 80, 54, 90, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 84, 82, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 140, 82, 50, 14},
    },
    197,
    103,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kName:
            return "Name of the destination string that will be created";
        case D::kShift1:
            return "Shift the destination string in a horizontal direction";
        case D::kShift2:
            return "Shift the destination string in a vertical direction";
        default:
            return "";
    }
}

}  // namespace

// Defined here so that the header can do without the edit control classes.
struct CStringCopyDlg::Controls {
    CStringNamesEdit name;
    CFloatEdit shift1, shift2;
};

CStringCopyDlg::CStringCopyDlg(CWnd* parent, StringSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

CStringCopyDlg::~CStringCopyDlg() = default;

BOOL CStringCopyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    char caption[64];
    std::snprintf(caption, sizeof caption, "Copy String: %s", m_settings.name);
    SetWindowText(caption);
    c.name.SubclassDlgItem(kName, this);
    // Shows the name already in the settings, which stringsCopyString fills with its "CP_"
    // proposal before it opens the dialog.
    c.name.SetName(m_settings.childName);
    // The letters are those the last point command read; none before one ran.
    const PointFamily& point = terrainFamilies().point;
    // One character and its terminator, reused for the second axis. If no letter has been set, the
    // text is empty and the label stays blank.
    char letter[2] = {point.horizontalAxis, '\0'};
    SetDlgItemText(kAxis1, letter);
    letter[0] = point.verticalAxis;
    SetDlgItemText(kAxis2, letter);
    // The first shift is the horizontal one, added to y by the copy, and the second is the
    // vertical one, added to x. OnOK has to store them in the same order.
    const struct {
        CFloatEdit& edit;
        int id;
        double value;
    } shifts[] = {{c.shift1, kShift1, m_settings.copyConstants[0]},
                  {c.shift2, kShift2, m_settings.copyConstants[1]}};
    // Each edit is attached to its window first, then given its limits, equal in both directions,
    // and its value.
    for (const auto& s : shifts) {
        s.edit.SubclassDlgItem(s.id, this);
        s.edit.SetParameters(-kShiftLimit, kShiftLimit, "%.3lf");
        s.edit.SetValue(s.value);
    }
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CStringCopyDlg::OnOK() {
    Controls& c = *m_controls;
    char name[32] = {};
    c.name.GetName(name);
    std::snprintf(m_settings.childName, sizeof m_settings.childName, "%s", name);
    // A copy without a name would be a string no command can find again.
    if (name[0] == '\0' || dbfStringNameExists(name)) {
        // The name was stored before the check, so a refusal empties it again and a later Cancel
        // does not leave a refused name behind. The focus returns to the field with its text
        // selected.
        m_settings.childName[0] = '\0';
        GotoDlgCtrl(&c.name);
        c.name.SetSel(0, -1);
        return;
    }
    m_settings.copyConstants[0] = c.shift1.GetValue();
    m_settings.copyConstants[1] = c.shift2.GetValue();
    // The copy always takes the children along.
    m_settings.recurseChildren = 1;
    // Shifts of 12.5 and -3 are saved as "12.500,-3.000,1". The fields are known by position only,
    // so their order must not change.
    char list[96];
    std::snprintf(list, sizeof list, "%.3f,%.3f,%d", m_settings.copyConstants[0], m_settings.copyConstants[1],
                  1);
    coreSetJobDefault("TerrainStrings", "CopyString", list);
    CDialog::OnOK();
}

BOOL CStringCopyDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Copy_String_Dialog.htm");
    return TRUE;
}

BOOL CStringCopyDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Falls back to the base class for notifications that are not tip requests answered here.
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

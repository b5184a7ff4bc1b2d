/*
 * Lets the user build a list of point names and turns it into the point references a long section
 * bends at. Add checks each name by lookup before listing it, and Delete takes the highlighted one
 * out again. The list box holds only text, so OnOK looks every name up once more, drops points too
 * close to the last one kept, and fills the caller's vector. Settings and vector are references to
 * the caller's own objects and change only in OnOK, so Cancel leaves both as they were.
 */
#include "long_section_bend_point_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "section_chainage_field.h"
#include "section_dialog_fields.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CBendPointDlg;

// Add is the default button instead of OK, so Enter lists the typed name and names can be entered
// one after another.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Bend Point Names",
    {
        {-1, DlgKind::Static, "Start chainage", "start"},
        {D::kStart, DlgKind::Edit, "", "start"},
        {-1, DlgKind::Static, "Bend point name", "name"},
        {D::kName, DlgKind::Edit, "", "name"},
        {D::kAdd, DlgKind::DefPushButton, "Add", "name"},
        {-1, DlgKind::Static, "Bend points", "list"},
        {D::kList, DlgKind::ListBox, "", "list"},
        {D::kDelete, DlgKind::PushButton, "&Delete", "list"},
        {IDOK, DlgKind::PushButton, "&OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// Closer points than this are one bend, whatever the minimum distance.
constexpr double kLeastSpacing = 0.001;

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
    case D::kStart:
        return "Chainage to be assigned to the first bend point";
    case D::kName:
        return "Name of an existing point that defines the alignment";
    case D::kList:
        return "The long section will be extracted in the order of the names in the list";
    case D::kAdd:
        return "Add the current Bend point name to the bend points list";
    case D::kDelete:
        return "Remove the highlighted name from the list";
    default:
        return "";
    }
}

}  // namespace

struct CBendPointDlg::Controls {
    CFloatEdit start;
    CNamesEdit name;
    CListBox list;
};

CBendPointDlg::CBendPointDlg(CWnd* parent, LongSectionSettings& settings, std::vector<std::int32_t>& bendPoints)
    : CDialog(kTemplate, parent),
      m_settings(settings),
      m_bendPoints(bendPoints),
      m_controls(std::make_unique<Controls>()) {}

CBendPointDlg::~CBendPointDlg() = default;

BOOL CBendPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    terrainShowChainage(*this, c.start, kStart, m_settings.startChainage);
    c.name.SubclassDlgItem(kName, this);
    c.name.SetAllowSuffixes(true);
    c.name.SetName("MH1");
    c.list.SubclassDlgItem(kList, this);
    // Nothing to extract along until a name is listed.
    EnableListButtons(FALSE);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Delete and OK are switched together, as both make sense only while the list has a name.
void CBendPointDlg::EnableListButtons(BOOL enable) {
    GetDlgItem(kDelete)->EnableWindow(enable);
    GetDlgItem(IDOK)->EnableWindow(enable);
}

// Selecting the whole text lets the next name be typed straight over the old one.
void CBendPointDlg::BackToName() {
    GotoDlgCtrl(&m_controls->name);
    m_controls->name.SetSel(0, -1);
}

void CBendPointDlg::Add() {
    Controls& c = *m_controls;
    char name[17] = {};
    c.name.GetName(name);
    SURVCOORD rec{};
    if (dbfLookup(kLookupAsk, name, rec) != 0) {
        // The list must take the name before dbfIncrString changes the same buffer into the next
        // suggestion for the edit box.
        c.list.AddString(name);
        c.list.SetCurSel(c.list.GetCount() - 1);
        dbfIncrString(name);
        c.name.SetName(name);
        EnableListButtons(TRUE);
    } else {
        ErrorMessage("Bend point not found", terrainMainWindow());
    }
    BackToName();
}

void CBendPointDlg::Delete() {
    Controls& c = *m_controls;
    const int selected = c.list.GetCurSel();
    // With no row highlighted the index is negative, and only the focus moves.
    if (selected >= 0) {
        c.list.DeleteString(static_cast<UINT>(selected));
        if (c.list.GetCount() == 0)
            EnableListButtons(FALSE);
    }
    BackToName();
}

BOOL CBendPointDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kAdd:
            Add();
            return TRUE;
        case kDelete:
            Delete();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CBendPointDlg::OnOK() {
    Controls& c = *m_controls;
    m_settings.startChainage = c.start.GetValue();
    // A minimum distance of 0 still gives a threshold of 0.001, so a name listed twice in a row
    // yields one bend.
    const double threshold = std::max(m_settings.minDistance, kLeastSpacing);
    m_bendPoints.clear();
    // The origin stands before the first point, so a first point there is no bend.
    double previousY = 0, previousX = 0;
    // The limit counts the points kept, not the lines read, so skipped names do not use it up.
    for (int line = 0; line < c.list.GetCount() && m_bendPoints.size() < kMostBendPoints; ++line) {
        std::string listed;
        c.list.GetText(line, listed);
        char name[17] = {};
        dbfNameCopy(name, listed.c_str());
        SURVCOORD rec{};
        const unsigned ref = dbfLookup(kLookupAsk, name, rec);
        // A point entered afresh in the lookup comes back without its position.
        if (ref == 0 || !dbfGrabCoord(rec, ref))
            continue;
        const double distance = std::hypot(rec.y - previousY, rec.x - previousX);
        // The small tolerance makes a distance equal to the threshold count as too close. With a
        // threshold of 5, a point 5.000 away is skipped and one 5.010 away is kept.
        if (distance - threshold <= 1e-12 * threshold + 1e-12)
            continue;
        m_bendPoints.push_back(static_cast<std::int32_t>(ref));
        // The position moves on only for a kept point. With a threshold of 5 and points at x 100,
        // 103 and 106 on one y, 103 is dropped, and 106 is kept because it is measured from 100.
        previousY = rec.y;
        previousX = rec.x;
    }
    CDialog::OnOK();
}

BOOL CBendPointDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Bend_Point_Names_Dialog.htm");
    return TRUE;
}

BOOL CBendPointDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

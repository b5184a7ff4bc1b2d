#include "survey/entry/point_select_dlg.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/messages.h"
#include "database/points/names_edit.h"
#include "database/points/point_lookup.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_state.h"

namespace {

using P = CPointSelectDlg;

const DlgTemplate kTemplate{
    P::kResourceId,
    "Point Selection",
    {
        {-1, DlgKind::Static, "Point name", nullptr, 7, 9, 40, 8},
        {P::kName, DlgKind::Edit, "", nullptr, 50, 7, 80, 12},
        {P::kAdd, DlgKind::DefPushButton, "Add", nullptr, 140, 6, 50, 14},
        {-1, DlgKind::Static, "Selected points", nullptr, 7, 26, 80, 8},
        {P::kList, DlgKind::ListBox, "", nullptr, 7, 36, 123, 92},
        {P::kDelete, DlgKind::PushButton, "Delete", nullptr, 140, 36, 50, 14, WS_DISABLED},
        {IDOK, DlgKind::PushButton, "&OK", nullptr, 140, 96, 50, 14, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 140, 114, 50, 14},
    },
    197,
    135,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {P::kName, "Name of a point to be processed"},
    {P::kAdd, "Add the current name to the list"},
    {P::kDelete, "Remove the highlighted item from the list"},
    {P::kList, "List of points to be processed"},
}};

// The point's reference, asking for a missing one as the point dialog does
// (another point chosen there renames name); 0 when none came of it.
unsigned LookUp(char* name) {
    SURVCOORD rec{};
    return dbfLookup(kLookupAsk, name, rec);
}

}  // namespace

struct CPointSelectDlg::Controls {
    CNamesEdit name;
};

CPointSelectDlg::CPointSelectDlg(CWnd* parent, int maximum)
    : CSurveyListDialog(kTemplate, parent, "Point_Selection_Dialog.htm", kTips),
      m_maximum(std::max(maximum, 0)),
      m_controls(std::make_unique<Controls>()) {}

CPointSelectDlg::~CPointSelectDlg() = default;

BOOL CPointSelectDlg::OnInitDialog() {
    CSurveyListDialog::OnInitDialog();
    m_controls->name.SubclassDlgItem(kName, this);
    m_controls->name.SetAllowSuffixes(true);
    m_controls->name.SetName("P1");
    return TRUE;
}

bool CPointSelectDlg::OnAdd() {
    char name[sizeof SURVCOORD::name] = {};
    m_controls->name.GetName(name);
    if (LookUp(name) != 0)
        List().AddString(name);
    else
        ErrorMessage("Point not found", surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr);
    return true;
}

CEdit& CPointSelectDlg::EntryField() {
    return m_controls->name;
}

void CPointSelectDlg::OnOK() {
    m_references.clear();
    for (const std::string& entry : ListLines(m_maximum)) {
        char name[sizeof SURVCOORD::name] = {};
        entry.copy(name, sizeof name - 1);
        if (const unsigned ref = LookUp(name))
            m_references.push_back(ref);
    }
    if (m_references.empty()) {
        EndDialog(IDCANCEL);
        return;
    }
    CSurveyListDialog::OnOK();
}

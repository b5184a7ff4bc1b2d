/*
 * Edits the start and stop chainage of the stretch a long section follows. OnInitDialog shows the
 * caller's two values, and OnOK reads them back through the references and passes them to
 * terrainWriteChainageRange. Nothing is written before OnOK, so Cancel keeps the old range.
 */
#include "long_section_chainage_dlg.h"

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "section_chainage_field.h"
#include "section_dialog_fields.h"
#include "terrain_state.h"

namespace {

using D = CChainageDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Details",
    {
        {-1, DlgKind::Static, "Start", "start"},
        {D::kStart, DlgKind::Edit, "", "start"},
        {-1, DlgKind::Static, "Stop", "stop"},
        {D::kStop, DlgKind::Edit, "", "stop"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
    case D::kStart:
        return "First chainage of the horizontal alignment for which processing should be carried out";
    case D::kStop:
        return "Last chainage of the horizontal alignment for which processing should be carried out";
    default:
        return "";
    }
}

}  // namespace

// Defined here so that the header needs no number edit type; for the same reason the destructor is
// defaulted in this file, where the type is complete.
struct CChainageDlg::Controls {
    CFloatEdit start, stop;
};

CChainageDlg::CChainageDlg(CWnd* parent, double& start, double& stop)
    : CDialog(kTemplate, parent), m_start(start), m_stop(stop), m_controls(std::make_unique<Controls>()) {}

CChainageDlg::~CChainageDlg() = default;

BOOL CChainageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    terrainShowChainage(*this, c.start, kStart, m_start);
    terrainShowChainage(*this, c.stop, kStop, m_stop);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CChainageDlg::OnOK() {
    Controls& c = *m_controls;
    // Reading a field puts a value typed out of range back into it.
    m_start = c.start.GetValue();
    m_stop = c.stop.GetValue();
    // The range is written from the values just read, so the caller's variables and the written
    // range agree.
    terrainWriteChainageRange(m_start, m_stop);
    CDialog::OnOK();
}

BOOL CChainageDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Chainage_Details_Dialog.htm");
    return TRUE;
}

// Notifications that terrainAnswerToolTip does not take go on to the base class.
BOOL CChainageDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

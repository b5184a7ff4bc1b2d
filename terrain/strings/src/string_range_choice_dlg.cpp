/*
 * Asks which way round a ring a range between two vertices is to run. The constructor works out
 * the segment count of both ways and preselects the shorter, and Option() gives the choice after
 * OK. The current choice is highlighted from the family file, which stays open for as long as the
 * dialog exists. As the highlight is drawn in exclusive-or, m_option may change only between the
 * drawing that removes the old range and the one that shows the new.
 */
#include "string_range_choice_dlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/file_functions.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/strings/string_selection.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CStringRangeChoiceDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Ambiguous range",
    {
        {-1, DlgKind::Static, "The string forms a closed polygon. There are therefore ", nullptr, 7, 7, 200,
         8},
        {-1, DlgKind::Static, "two possibilities for the specified range:", nullptr, 7, 17, 200, 8},
        {D::kCrossing, DlgKind::RadioButton, "1", "option", 14, 36, 20, 10},
        {D::kCrossingCount, DlgKind::Edit, "", nullptr, 38, 35, 30, 12, ES_READONLY},
        {-1, DlgKind::Static, "vertices crossing the start/end.", nullptr, 74, 37, 130, 8},
        {D::kAvoiding, DlgKind::RadioButton, "2", "option", 14, 54, 20, 10},
        {D::kAvoidingCount, DlgKind::Edit, "", nullptr, 38, 53, 30, 12, ES_READONLY},
        {-1, DlgKind::Static, "vertices avoiding the start/end.", nullptr, 74, 55, 130, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 82, 76, 50, 14},
    },
    214,
    97,
};

// The option the tips describe: the one checked.
int g_tipOption = 0;

// The function gets only an id and a flag, not the dialog, so the choice reaches it through
// g_tipOption, which has to follow m_option.
const char* ToolTip(int id, bool /*enabled*/) {
    constexpr const char* kTaken = "Subsequent operation will be performed on this range";
    constexpr const char* kNotTaken = "Subsequent operation will not be performed on this range";
    switch (id) {
        case D::kCrossing:
        case D::kCrossingCount:
            return g_tipOption == 0 ? kTaken : kNotTaken;
        case D::kAvoiding:
        case D::kAvoidingCount:
            return g_tipOption == 1 ? kTaken : kNotTaken;
        default:
            return "";
    }
}

}  // namespace

// Kept out of the header so that users of the dialog need not know CIntEdit; the destructor is
// defined below it because unique_ptr needs the complete type.
struct CStringRangeChoiceDlg::Controls {
    CIntEdit crossing, avoiding;
};

// With 10 vertices, start 8 and end 2, crossing is 10 + 2 - 8 = 4 and avoiding is 8 - 2 = 6, so
// option 0 is preselected. A tie goes to avoiding. m_option reads both counts, so they must stay
// declared before it in the class.
CStringRangeChoiceDlg::CStringRangeChoiceDlg(int start, int end, int count, const char* name,
                                             const char* path, CWnd* parent)
    : CDialog(kTemplate, parent),
      m_start(start),
      m_end(end),
      m_count(count),
      m_crossing(count + std::min(start, end) - std::max(start, end)),
      m_avoiding(std::max(start, end) - std::min(start, end)),
      m_option(m_crossing >= m_avoiding ? 1 : 0),
      m_controls(std::make_unique<Controls>()) {
    // A null name becomes an empty one, and a name over 255 characters is cut.
    std::snprintf(m_name, sizeof m_name, "%s", name != nullptr ? name : "");
    if (path != nullptr)
        m_path = path;
    // Mode "r+b" opens an existing file for update and does not create one. If the open fails,
    // m_file stays null and the dialog works without a highlight.
    if (!m_path.empty() && coreFileExist(m_path.c_str()))
        m_file = std::fopen(m_path.c_str(), "r+b");
}

CStringRangeChoiceDlg::~CStringRangeChoiceDlg() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

// Drawn in exclusive-or: a second drawing takes the highlight away.
void CStringRangeChoiceDlg::Highlight() const {
    if (m_file == nullptr)
        return;
    // The range is drawn from start to end, so the direction depends on their order as well as on
    // the option. From 8 to 2, crossing runs forward through the list end, and avoiding runs
    // backward. From 2 to 8 it is the other way round.
    const bool forward = (m_option == 1 && m_start < m_end) || (m_option == 0 && m_end < m_start);
    dbfHighlightString(m_file, m_name, m_start, m_end, forward ? 1 : 0, 0);
}

int CStringRangeChoiceDlg::CheckedOption() const {
    return IsDlgButtonChecked(kAvoiding) == BST_CHECKED ? 1 : 0;
}

BOOL CStringRangeChoiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // With the close box off, OK is the only button left, as the template has no Cancel.
    EnableCloseBox(FALSE);
    const std::string caption = std::string("Ambiguous range - ") + m_name;
    SetWindowText(caption.c_str());
    Controls& c = *m_controls;
    const struct {
        CIntEdit& edit;
        int id, value;
    } numbers[] = {{c.crossing, kCrossingCount, m_crossing}, {c.avoiding, kAvoidingCount, m_avoiding}};
    for (const auto& n : numbers) {
        n.edit.SubclassDlgItem(n.id, this);
        // Both counts fit 0 to m_count for indices on the ring; crossing reaches m_count itself
        // when start and end are the same vertex.
        n.edit.SetParameters(0, m_count, "%d");
        n.edit.SetValue(n.value);
        n.edit.SetReadOnly(TRUE);
    }
    CheckDlgButton(m_option == 1 ? kAvoiding : kCrossing, BST_CHECKED);
    g_tipOption = m_option;
    // The first drawing, which the first Highlight call in OnOption takes away again.
    Highlight();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CStringRangeChoiceDlg::OnOption() {
    if (m_file != nullptr) {
        // This has to run while m_option still holds the old choice, or it would draw the new
        // range and leave the old one standing. Clicking the option already chosen removes and
        // redraws the same range.
        Highlight();
        if (CCadWindow* cad = terrainState().cad)
            cad->gsRefresh();
    }
    m_option = g_tipOption = CheckedOption();
    Highlight();
}

BOOL CStringRangeChoiceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kCrossing || id == kAvoiding)) {
        OnOption();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Reads the buttons once more, so that Option() matches what is checked even if no click came
// through OnCommand.
void CStringRangeChoiceDlg::OnOK() {
    m_option = CheckedOption();
    CDialog::OnOK();
}

BOOL CStringRangeChoiceDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/String_Ambiguous_Range_Dialog.htm");
    return TRUE;
}

BOOL CStringRangeChoiceDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

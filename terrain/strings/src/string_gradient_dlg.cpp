/*
 * Keeps an end elevation, a percentage grade and a 1:x grade in step over a fixed start elevation
 * and plan distance. Opening the dialog fills the fields from the elevations passed in; after
 * that, leaving one of the three editable fields runs its handler, which reads that field and
 * rewrites the other two. Each handler also sets m_grade, so GetGradient gives the grade of the
 * field left last.
 */
#include "string_gradient_dlg.h"

#include <cmath>
#include <utility>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CStringGradientDlg;

// A distance, rise, grade or ratio no larger than this counts as zero, which keeps it out of the
// divisions below.
constexpr double kTiny = 1e-12;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Grade String Range",
    {
        {-1, DlgKind::Static, "Elevation Start Vertex", nullptr, 7, 9, 90, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 100, 7, 70, 12, ES_READONLY},
        {-1, DlgKind::Static, "Elevation End Vertex", nullptr, 7, 25, 90, 8},
        {D::kEnd, DlgKind::Edit, "", nullptr, 100, 23, 70, 12},
        {-1, DlgKind::Static, "Grade (%)", nullptr, 7, 41, 90, 8},
        {D::kPercent, DlgKind::Edit, "", nullptr, 100, 39, 70, 12},
        {-1, DlgKind::Static, "Grade (1:)", nullptr, 7, 57, 90, 8},
        {D::kRatio, DlgKind::Edit, "", nullptr, 100, 55, 70, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 64, 76, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 120, 76, 50, 14},
    },
    177,
    97,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kStart:
            return "Read-only display of the elevation of the first vertex you clicked on";
        case D::kEnd:
            return "Destination elevation of the second vertex you clicked on";
        case D::kPercent:
            return "Percentage grade you want for all vertices between the two vertices";
        case D::kRatio:
            return "Slope you want for all vertices between the two vertices";
        default:
            return "";
    }
}

}  // namespace

struct CStringGradientDlg::Controls {
    CFloatEdit start, end, percent, ratio;
};

CStringGradientDlg::CStringGradientDlg(const double values[3], CWnd* parent)
    : CDialog(kTemplate, parent),
      // Two vertices on one plan point still give a grade to show.
      m_distance(std::fabs(values[0]) <= kTiny ? 0.001 : values[0]),
      m_start(values[1]),
      m_end(values[2]),
      m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete: the unique_ptr cannot delete the type the header only
// declares.
CStringGradientDlg::~CStringGradientDlg() = default;

BOOL CStringGradientDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    // The fields are attached before any value is set, since SetValue and the handler called below
    // work through these controls.
    for (auto [edit, id] : {std::pair{&c.start, kStart}, std::pair{&c.end, kEnd},
                            std::pair{&c.percent, kPercent}, std::pair{&c.ratio, kRatio}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-100000, 100000, "%.4lf");
    }
    c.start.SetValue(m_start);
    c.end.SetValue(m_end);
    // Called directly to derive both grades and m_grade from the two elevations, so a dialog
    // confirmed without an edit already has its grade.
    OnKillFocusEnd();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// The start elevation has no case because it is read-only. Everything but the three focus losses,
// OK and Cancel included, goes on to the base class.
BOOL CStringGradientDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == EN_KILLFOCUS) {
        switch (LOWORD(wParam)) {
            case kEnd:
                OnKillFocusEnd();
                return TRUE;
            case kPercent:
                OnKillFocusPercent();
                return TRUE;
            case kRatio:
                OnKillFocusRatio();
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// From 100 to 102 over a distance of 50 the rise is 2, giving 4 % and 1:25. A level range shows a
// ratio of 0, as 1:x has no finite value there.
void CStringGradientDlg::OnKillFocusEnd() {
    Controls& c = *m_controls;
    const double d = c.end.GetValue() - c.start.GetValue();
    m_grade = d / m_distance * 100;
    c.percent.SetValue(m_grade);
    c.ratio.SetValue(std::fabs(d) <= kTiny ? 0 : m_distance / d);
}

// Over 50 from elevation 100, a grade of 4 % puts the end at 102 and the ratio at 25.
void CStringGradientDlg::OnKillFocusPercent() {
    Controls& c = *m_controls;
    m_grade = c.percent.GetValue();
    c.end.SetValue(c.start.GetValue() + m_grade / 100 * m_distance);
    c.ratio.SetValue(std::fabs(m_grade) <= kTiny ? 0 : 100 / m_grade);
}

// A ratio of 0 is read as level, matching what the other handlers show. With -20 over 50 from 100
// the end becomes 97.5 and the grade -5 %.
void CStringGradientDlg::OnKillFocusRatio() {
    Controls& c = *m_controls;
    const double x = c.ratio.GetValue();
    const bool level = std::fabs(x) <= kTiny;
    c.end.SetValue(c.start.GetValue() + (level ? 0 : m_distance / x));
    m_grade = level ? 0 : 100 / x;
    c.percent.SetValue(m_grade);
}

BOOL CStringGradientDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Grade_String_Dialog.htm");
    return TRUE;
}

BOOL CStringGradientDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

#include "vertical/vpi_details_dlg.h"

#include <cmath>
#include <cstdio>

#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/alignment_geometry.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"
#include "vertical/vertical_alignment.h"

namespace {

using D = CVerCurveDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "VPI Details",
    {
        {-1, DlgKind::Static, "Chainage", nullptr, 7, 9, 50, 8},
        {D::kChainage, DlgKind::Edit, "", nullptr, 70, 7, 70, 12},
        {-1, DlgKind::Static, "Elevation", nullptr, 7, 25, 50, 8},
        {D::kElevation, DlgKind::Edit, "", nullptr, 70, 23, 70, 12},
        {D::kCurveLabel, DlgKind::Static, "Curve length", nullptr, 7, 41, 60, 8},
        {D::kCurve, DlgKind::Edit, "", nullptr, 70, 39, 70, 12},
        {D::kArcLength, DlgKind::Static, "", nullptr, 146, 41, 90, 8},
        {-1, DlgKind::Static, "Back Grade %", nullptr, 7, 57, 60, 8},
        {D::kBackGrade, DlgKind::Edit, "", nullptr, 70, 55, 70, 12},
        {-1, DlgKind::Static, "Front Grade %", nullptr, 7, 73, 60, 8},
        {D::kFrontGrade, DlgKind::Edit, "", nullptr, 70, 71, 70, 12},
        {D::kCurrentK, DlgKind::Static, "", nullptr, 7, 91, 140, 8},
        {D::kMinimumK, DlgKind::Static, "", nullptr, 7, 103, 140, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 60, 120, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 120, 50, 14},
    },
    243,
    141,
};

constexpr double kTolerance = 1e-12;

}  // namespace

// A grade field keeps the value it was given in full precision: the shown
// five decimals replace it only when the user changed them.
class GRadeFloat : public CFloatEdit {
public:
    void SetGrade(double grade) {
        m_grade = grade;
        SetValue(grade);
    }
    double Grade() const { return m_grade; }
    // The field left: the shown value taken when it differs.
    void TakeShown() {
        const double shown = GetValue();
        if (std::fabs(shown - m_grade) > 0.00001 + kTolerance)
            m_grade = shown;
    }

private:
    double m_grade = 0.0;
};

struct CVerCurveDetailsDlg::Fields {
    CFloatEdit chainage;
    CFloatEdit elevation;
    CFloatEdit curve;
    GRadeFloat back;
    GRadeFloat front;
};

CVerCurveDetailsDlg::CVerCurveDetailsDlg(CWnd* parent, const VerticalPoint* points, int count, int existing)
    : CDialog(kTemplate, parent),
      m_fields(std::make_unique<Fields>()),
      m_points(points),
      m_count(points != nullptr ? count : 0),
      m_existing(existing) {}

CVerCurveDetailsDlg::~CVerCurveDetailsDlg() = default;

double CVerCurveDetailsDlg::BackGrade() const {
    return m_fields->back.Grade();
}

double CVerCurveDetailsDlg::FrontGrade() const {
    return m_fields->front.Grade();
}

double CVerCurveDetailsDlg::MinimumK() const {
    const VerticalEditState& s = verticalState();
    const VerticalValues& v = roadModules().vertical;
    return s.backGrade - s.frontGrade < -kTolerance ? v.minKSag : v.minKCrest;
}

void CVerCurveDetailsDlg::ShowArcLength(double length) {
    char text[64];
    std::snprintf(text, sizeof text, "Curve Length: %.3f", length);
    SetDlgItemText(kArcLength, text);
}

BOOL CVerCurveDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_initialising = true;
    m_circular = dbfGetRoadDefaultInt("DesignCriteria", "VertCurveCircular", 0) == 1 ? 1 : 0;
    VerticalEditState& s = verticalState();
    Fields& f = *m_fields;
    f.chainage.SubclassDlgItem(kChainage, this);
    f.chainage.SetParameters(-1000000.0, 1000000.0, "%.3f");
    f.elevation.SubclassDlgItem(kElevation, this);
    f.elevation.SetParameters(-10000.0, 10000.0, "%.3f");
    f.curve.SubclassDlgItem(kCurve, this);
    if (Circular())
        f.curve.SetParameters(0.0, 1000000.0, "%.3f");
    else
        f.curve.SetParameters(-10000.0, 10000.0, "%.3f");
    SetDlgItemText(kCurveLabel, Circular() ? "Radius" : "Curve length");
    f.back.SubclassDlgItem(kBackGrade, this);
    f.back.SetParameters(-10000.0, 10000.0, "%.5f");
    f.front.SubclassDlgItem(kFrontGrade, this);
    f.front.SetParameters(-10000.0, 10000.0, "%.5f");

    char title[64];
    if (s.selectedRow == -99) {
        std::snprintf(title, sizeof title, "New VPI Details");
    } else if (s.selectedRow == 1) {
        std::snprintf(title, sizeof title, "Start Point Details");
        m_backDisabled = true;
    } else if (s.selectedRow == m_count) {
        std::snprintf(title, sizeof title, "End Point Details");
        m_frontDisabled = true;
    } else {
        std::snprintf(title, sizeof title, "VPI %d Details", s.selectedRow - 1);
    }
    SetWindowText(title);

    f.chainage.SetValue(s.currentPoint.chainage);
    f.elevation.SetValue(s.currentPoint.level);
    f.back.SetGrade(s.backGrade);
    f.front.SetGrade(s.frontGrade);
    f.curve.SetValue(ProposeCurveValue());
    char text[64];
    std::snprintf(text, sizeof text, "Current K Value = %.5lf", s.currentK);
    SetDlgItemText(kCurrentK, text);
    std::snprintf(text, sizeof text, "Min. K Value = %.5lf", MinimumK());
    SetDlgItemText(kMinimumK, text);

    m_ready = true;
    if (s.selectedRow == -99)
        PositionChanged();
    else
        m_kColour = s.currentK < MinimumK() - kTolerance ? RGB(255, 0, 0) : GetSysColor(COLOR_WINDOWTEXT);
    GetDlgItem(kBackGrade)->EnableWindow(m_backDisabled ? FALSE : TRUE);
    GetDlgItem(kFrontGrade)->EnableWindow(m_frontDisabled ? FALSE : TRUE);
    m_initialising = false;

    dbfSetDialogToolTips(
        *this,
        {{kCurve, Circular() ? "Enter the radius at this VPI" : "Enter the curve length at this VPI"},
         {kChainage, "Enter the chainage of this VPI"},
         {kElevation, "Enter the elevation of this VPI"},
         {kCurrentK, "The current K-Value will be calculated automatically"},
         {kArcLength, "The Length of the circular curve"},
         {kBackGrade, "Enter the Back grade in percentage, for this VPI"},
         {kFrontGrade, "Enter the Front grade in percentage, for this VPI"},
         {kMinimumK, "The minimum K Value as specified in the Design Criteria dialog"}});
    return TRUE;
}

double CVerCurveDetailsDlg::ProposeCurveValue() {
    VerticalEditState& s = verticalState();
    const VerticalValues& v = roadModules().vertical;
    const double value = s.currentPoint.value;
    const double a = s.backGrade - s.frontGrade;
    const double angle = dbfCalcI(s.backGrade, s.frontGrade);
    if (value != 0.0 || v.designCriteria == 0) {
        if (Circular())
            ShowArcLength(angle * value);
        return value;
    }
    if (s.selectedRow == 1 || s.selectedRow == m_count)
        return 0.0;
    const double length = std::max(std::ceil(std::fabs(a * MinimumK())), static_cast<double>(v.minLength));
    if (std::fabs(a) > kTolerance)
        s.currentK = std::fabs(length / a);
    if (!Circular())
        return length;
    ShowArcLength(length);
    return std::fabs(angle) <= kTolerance ? 0.0 : length / angle;
}

bool CVerCurveDetailsDlg::FindNeighbours(Neighbours& n) {
    if (m_points == nullptr && !m_ready)
        return false;
    Fields& f = *m_fields;
    n = {};
    n.chainage = f.chainage.GetValue();
    n.level = f.elevation.GetValue();
    if (m_points == nullptr || m_count <= 0)
        return true;
    auto previous = [&](int i) {
        n.hasPrevious = true;
        n.previousChainage = m_points[i].chainage;
        n.previousLevel = m_points[i].level;
    };
    auto next = [&](int i) {
        n.hasNext = true;
        n.nextChainage = m_points[i].chainage;
        n.nextLevel = m_points[i].level;
    };
    if (m_existing != 0) {
        const int row = verticalState().selectedRow;
        if (row >= 2 && row - 2 < m_count)
            previous(row - 2);
        if (row >= 1 && row < m_count)
            next(row);
        return true;
    }
    const double c = n.chainage;
    m_frontDisabled = false;
    if (CWnd* front = GetDlgItem(kFrontGrade))
        front->EnableWindow(TRUE);
    if (c > m_points[0].chainage + kTolerance) {
        for (int i = 1; i < m_count; ++i)
            if (m_points[i - 1].chainage <= c && m_points[i].chainage > c) {
                previous(i - 1);
                next(i);
                return true;
            }
        // Beyond the last VPI: only a back grade.
        previous(m_count - 1);
        m_frontDisabled = true;
        if (CWnd* front = GetDlgItem(kFrontGrade))
            front->EnableWindow(FALSE);
        return true;
    }
    next(0);
    return true;
}

void CVerCurveDetailsDlg::PositionChanged() {
    Neighbours n;
    if (!FindNeighbours(n))
        return;
    const int row = verticalState().selectedRow;
    Fields& f = *m_fields;
    // A grade only towards a neighbour there is.
    const double back = n.hasPrevious && row != 1 && n.chainage - n.previousChainage > kTolerance
                            ? 100.0 * (n.level - n.previousLevel) / (n.chainage - n.previousChainage)
                            : 0.0;
    const bool frontOpen = row == -99 ? !m_frontDisabled : row < m_count;
    const double front = n.hasNext && frontOpen && n.nextChainage - n.chainage > kTolerance
                             ? 100.0 * (n.nextLevel - n.level) / (n.nextChainage - n.chainage)
                             : 0.0;
    f.back.SetGrade(back);
    f.front.SetGrade(front);
    UpdateK();
}

void CVerCurveDetailsDlg::GradeChanged(int field) {
    Fields& f = *m_fields;
    GRadeFloat& grade = field == kBackGrade ? f.back : f.front;
    grade.TakeShown();
    Neighbours n;
    if (!FindNeighbours(n))
        return;
    const double back = f.back.Grade();
    const double front = f.front.Grade();
    if (m_frontDisabled) {
        f.elevation.SetValue(n.previousLevel + (n.chainage - n.previousChainage) * back / 100.0);
    } else if (m_backDisabled) {
        f.elevation.SetValue(n.nextLevel - (n.nextChainage - n.chainage) * front / 100.0);
    } else if (std::fabs(back - front) > 0.001 + kTolerance) {
        // Where the back grade from the previous VPI meets the front grade to the next.
        const double chainage =
            (n.nextLevel - n.previousLevel + back * n.previousChainage / 100.0 - front * n.nextChainage / 100.0) /
            ((back - front) / 100.0);
        const double level = n.previousLevel + (chainage - n.previousChainage) * back / 100.0;
        // The point must stay between its neighbours, or the VPIs would cross.
        if (!std::isfinite(chainage) || !std::isfinite(level) || !n.hasPrevious || !n.hasNext ||
            chainage <= n.previousChainage + kTolerance || chainage >= n.nextChainage - kTolerance) {
            ErrorMessage("Invalid Grade", m_hWnd);
            grade.SetGrade(field == kBackGrade ? m_focusBack : m_focusFront);
            return;
        }
        f.chainage.SetValue(chainage);
        f.elevation.SetValue(level);
    } else {
        f.chainage.SetValue((n.previousChainage + n.nextChainage) / 2.0);
        f.elevation.SetValue((n.previousLevel + n.nextLevel) / 2.0);
    }
    UpdateK();
}

void CVerCurveDetailsDlg::UpdateK() {
    Fields& f = *m_fields;
    const double back = f.back.Grade();
    const double front = f.front.Grade();
    double length = f.curve.GetValue();
    if (Circular()) {
        length = dbfCalcI(back, front) * length;
        ShowArcLength(length);
    }
    if (length < 0.0)
        length = std::fabs(std::ceil(length));
    const double k = std::fabs(back - front) > kTolerance ? std::fabs(length / (back - front)) : 0.0;
    const double minimum = MinimumK();
    char text[64];
    std::snprintf(text, sizeof text, "Current K Value = %.5lf", k);
    SetDlgItemText(kCurrentK, text);
    std::snprintf(text, sizeof text, "Min. K Value = %.5lf", minimum);
    SetDlgItemText(kMinimumK, text);
    m_kColour = k < minimum - kTolerance ? RGB(255, 0, 0) : GetSysColor(COLOR_WINDOWTEXT);
    if (CWnd* label = GetDlgItem(kCurrentK))
        label->Invalidate();
}

BOOL CVerCurveDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == EN_SETFOCUS && (id == kBackGrade || id == kFrontGrade) && !m_initialising) {
        m_focusBack = m_fields->back.Grade();
        m_focusFront = m_fields->front.Grade();
    } else if (code == EN_KILLFOCUS && m_ready && !m_initialising) {
        if (id == kChainage || id == kElevation)
            PositionChanged();
        else if (id == kBackGrade || id == kFrontGrade)
            GradeChanged(id);
        else if (id == kCurve)
            UpdateK();
    }
    return CDialog::OnCommand(wParam, lParam);
}

HBRUSH CVerCurveDetailsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_STATIC && wnd != nullptr && wnd->GetDlgCtrlID() == kCurrentK) {
        dc->SetTextColor(m_kColour);
        dc->SetBkMode(TRANSPARENT);
        return GetStockBrush(NULL_BRUSH);
    }
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CVerCurveDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    const double chainage = f.chainage.GetValue();
    const double level = f.elevation.GetValue();
    const double curve = f.curve.GetValue();
    const bool corrected = f.chainage.TakeCorrection() | f.elevation.TakeCorrection() | f.curve.TakeCorrection();
    if (corrected)
        return;
    VerticalEditState& s = verticalState();
    s.currentPoint.chainage = chainage;
    s.currentPoint.level = level;
    s.currentPoint.value = curve;
    CDialog::OnOK();
}

BOOL CVerCurveDetailsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Vertical_Curve_Details_Dialog.htm");
    return TRUE;
}

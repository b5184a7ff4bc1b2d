/*
 * Runs the single and the dual width dialog through one base class, driven by a table that ties
 * each width's edit to its check box, record member and tip. OnInitDialog fills the edits from the
 * caller's record or from the interpolated copy, OnCommand keeps an edit's enabled state in step
 * with its box, and OnOK reads everything back before it writes to the record. The derived classes
 * supply the layout, the table, the chainage limit and tip, the sketch and the help page. The
 * position in the table is also the index of the edit control, so the loops can share one counter.
 */
#include "edges/edge_widths_dlg.h"

#include <vector>

#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "edges/edge_control.h"
#include "edges/edge_pictures.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CEdgeSingleWidthsDlg;
using W = CEdgeDualWidthsDlg;

// Applies in both directions: a width may be typed from -1000 to 1000.
constexpr double kWidthLimit = 1000.0;

// The ids here must match those in kSingleFields, since the base class finds each edit and box by
// the id given in that table.
const DlgTemplate kSingleTemplate{
    S::kResourceId,
    "Single Carriageway Width",
    {
        {-1, DlgKind::Static, "Chainage", nullptr, 7, 9, 40, 8},
        {S::kChainage, DlgKind::Edit, "", nullptr, 50, 7, 70, 12},
        {S::kPicture, DlgKind::Static, "", nullptr, 7, 26, 240, 60},
        {S::kLeft, DlgKind::Edit, "", nullptr, 7, 90, 60, 12},
        {S::kLeftAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 7, 105, 70, 10},
        {S::kRight, DlgKind::Edit, "", nullptr, 187, 90, 60, 12},
        {S::kRightAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 177, 105, 70, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 72, 122, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 132, 122, 50, 14},
    },
    254,
    143,
};

// The dialog keeps a span over this table and not a copy, so the table has to outlive it; static
// storage sees to that.
constexpr EdgeWidthField kSingleFields[] = {
    {S::kLeft, S::kLeftAuto, &EdgePointData::leftWidth,
     "Enter the distance from the CL to the Left shoulder"},
    {S::kRight, S::kRightAuto, &EdgePointData::rightWidth,
     "Enter the distance from the CL to the Right shoulder"},
};

// The edits sit about the sketch where their widths lie: the pivots from
// the centre line above it, the breaks from the pivots below it.
const DlgTemplate kDualTemplate{
    W::kResourceId,
    "Dual Carriageway Width",
    {
        {-1, DlgKind::Static, "Chainage", nullptr, 7, 9, 40, 8},
        {W::kChainage, DlgKind::Edit, "", nullptr, 50, 7, 70, 12},
        {W::kLeftClPivot, DlgKind::Edit, "", nullptr, 60, 26, 55, 12},
        {W::kLeftClPivotAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 60, 40, 70, 10},
        {W::kRightClPivot, DlgKind::Edit, "", nullptr, 140, 26, 55, 12},
        {W::kRightClPivotAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 140, 40, 70, 10},
        {W::kPicture, DlgKind::Static, "", nullptr, 7, 54, 240, 60},
        {W::kLeftPivotSbp, DlgKind::Edit, "", nullptr, 7, 118, 55, 12},
        {W::kLeftPivotSbpAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 7, 132, 70, 10},
        {W::kLeftPivotMbp, DlgKind::Edit, "", nullptr, 68, 118, 55, 12},
        {W::kLeftPivotMbpAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 68, 132, 60, 10},
        {W::kRightPivotMbp, DlgKind::Edit, "", nullptr, 131, 118, 55, 12},
        {W::kRightPivotMbpAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 131, 132, 60, 10},
        {W::kRightPivotSbp, DlgKind::Edit, "", nullptr, 192, 118, 55, 12},
        {W::kRightPivotSbpAuto, DlgKind::CheckBox, "Auto Interpolate", nullptr, 192, 132, 60, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 72, 150, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 132, 150, 50, 14},
    },
    256,
    171,
};

// The order need not follow the layout, because controls are found by id. A further entry would
// also need a larger Fields::widths, which is indexed by position in this table.
constexpr EdgeWidthField kDualFields[] = {
    {W::kLeftClPivot, W::kLeftClPivotAuto, &EdgePointData::leftClPivot, "Centre line to Left pivot point"},
    {W::kRightClPivot, W::kRightClPivotAuto, &EdgePointData::rightClPivot,
     "Centre line to Right pivot point"},
    {W::kLeftPivotSbp, W::kLeftPivotSbpAuto, &EdgePointData::leftPivotSbp,
     "Left Shoulder to Left pivot point"},
    {W::kRightPivotSbp, W::kRightPivotSbpAuto, &EdgePointData::rightPivotSbp,
     "Right Shoulder to Right pivot point"},
    {W::kLeftPivotMbp, W::kLeftPivotMbpAuto, &EdgePointData::leftPivotMbp,
     "Left Pivot point to left Median break point"},
    {W::kRightPivotMbp, W::kRightPivotMbpAuto, &EdgePointData::rightPivotMbp,
     "Right Pivot point to right Median break point"},
};

}  // namespace

// Holds the edit controls that are attached to the dialog's windows, out of the header, which
// therefore needs no edit class.
struct CEdgeWidthsDlg::Fields {
    CFloatEdit chainage;
    // At most the six of a dual road.
    CFloatEdit widths[6];
};

// The record is kept by pointer and is written only by OnOK, so it must stay alive while the
// dialog is open. The interpolated values are copied.
CEdgeWidthsDlg::CEdgeWidthsDlg(const DlgTemplate& layout, CWnd* parent, EdgePointData* point,
                               const EdgePointData& interpolated, int interpolate,
                               std::span<const EdgeWidthField> fields, int chainageId, double chainageLimit,
                               const char* chainageTip, int picture)
    : CDialog(layout, parent),
      m_fields(std::make_unique<Fields>()),
      m_point(point),
      m_interpolated(interpolated),
      m_interpolate(interpolate),
      m_widths(fields),
      m_chainageId(chainageId),
      m_chainageLimit(chainageLimit),
      m_chainageTip(chainageTip),
      m_picture(picture) {}

// Defined here, where Fields is complete, because the unique_ptr in the header cannot delete an
// incomplete type.
CEdgeWidthsDlg::~CEdgeWidthsDlg() = default;

BOOL CEdgeWidthsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    CBitmap sketch;
    // Both layouts give the picture the same id, so the single dialog's constant serves for the
    // dual one too. If the sketch cannot be loaded the dialog opens without it.
    if (LoadEdgePicture(m_picture, sketch))
        uiSetPicture(*GetDlgItem(S::kPicture), sketch);
    // The edit is attached to its window first; its range and value are set through it afterwards.
    f.chainage.SubclassDlgItem(m_chainageId, this);
    f.chainage.SetParameters(-m_chainageLimit, m_chainageLimit, "%.3lf");
    f.chainage.SetValue(m_point->chainage);
    std::vector<DbfToolTip> tips{{m_chainageId, m_chainageTip}};
    for (std::size_t i = 0; i < m_widths.size(); ++i) {
        const EdgeWidthField& w = m_widths[i];
        CFloatEdit& edit = f.widths[i];
        edit.SubclassDlgItem(w.edit, this);
        edit.SetParameters(-kWidthLimit, kWidthLimit, "%.3lf");
        tips.push_back({w.edit, w.tip});
        const double own = m_point->*w.value;
        // At the first and last width point every width must be given.
        const bool automatic = m_interpolate && EdgeIsBlank(own);
        // A blank width with an interpolated value of 3.7 shows 3.700 in a disabled edit with its
        // box checked. That number is for display: OnOK goes by the box and stores the blank mark.
        // Where interpolation is not allowed, the box stays unchecked and disabled.
        edit.SetValue(automatic ? m_interpolated.*w.value : own);
        edit.EnableWindow(automatic ? FALSE : TRUE);
        CheckDlgButton(w.box, automatic ? BST_CHECKED : BST_UNCHECKED);
        GetDlgItem(w.box)->EnableWindow(m_interpolate ? TRUE : FALSE);
    }
    for (const DbfToolTip& tip : tips)
        dbfSetDialogToolTips(*this, {tip});
    return TRUE;
}

// Handles clicks on the interpolation boxes alone; other commands, OK and Cancel among them, go on
// to CDialog.
BOOL CEdgeWidthsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED)
        for (std::size_t i = 0; i < m_widths.size(); ++i)
            if (m_widths[i].box == static_cast<int>(LOWORD(wParam))) {
                // The state is read after the click and not flipped here, so the box has to toggle
                // itself. The edit's number is left as it is, which makes the interpolated value
                // the starting point once the box is cleared.
                const bool automatic = IsDlgButtonChecked(m_widths[i].box) == BST_CHECKED;
                m_fields->widths[i].EnableWindow(automatic ? FALSE : TRUE);
                return TRUE;
            }
    return CDialog::OnCommand(wParam, lParam);
}

void CEdgeWidthsDlg::OnOK() {
    Fields& f = *m_fields;
    const double chainage = f.chainage.GetValue();
    bool corrected = f.chainage.TakeCorrection();
    // Values are gathered here first, so that an early return leaves the caller's record
    // untouched.
    std::vector<double> values(m_widths.size());
    for (std::size_t i = 0; i < m_widths.size(); ++i) {
        const bool automatic = IsDlgButtonChecked(m_widths[i].box) == BST_CHECKED;
        values[i] = automatic ? kEdgeBlankCell : f.widths[i].GetValue();
        // The edit is asked before corrected is tested. The other way round, the || would skip the
        // remaining edits as soon as one had been corrected. A width left to interpolation is not
        // asked, as its number is not stored.
        corrected = (!automatic && f.widths[i].TakeCorrection()) || corrected;
    }
    // A value put back into range is shown to the user before it is taken.
    if (corrected)
        return;
    m_point->chainage = chainage;
    for (std::size_t i = 0; i < m_widths.size(); ++i)
        m_point->*m_widths[i].value = values[i];
    CDialog::OnOK();
}

// kSingleFields has two entries, so just the first two edits of Fields::widths are attached to
// windows.
CEdgeSingleWidthsDlg::CEdgeSingleWidthsDlg(CWnd* parent, EdgePointData* point, EdgePointData interpolated,
                                           int interpolate)
    : CEdgeWidthsDlg(kSingleTemplate, parent, point, interpolated, interpolate, kSingleFields, kChainage,
                     1000000.0, "Enter the chainage of this edge point", EdgePicture::kSingleWidths) {}

BOOL CEdgeSingleWidthsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Edge_Levels_detail_dialog.htm#Single");
    return TRUE;
}

CEdgeDualWidthsDlg::CEdgeDualWidthsDlg(CWnd* parent, EdgePointData* point, EdgePointData interpolated,
                                       int interpolate)
    : CEdgeWidthsDlg(kDualTemplate, parent, point, interpolated, interpolate, kDualFields, kChainage,
                     10000000.0, "Enter the chainage of edge break point", EdgePicture::kDualWidths) {}

// Opens the same help page as the single dialog, at its own section. TRUE reports the request as
// handled.
BOOL CEdgeDualWidthsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Edge_Levels_detail_dialog.htm#Dual");
    return TRUE;
}

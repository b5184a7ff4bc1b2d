/*
 * Asks for one movement step and remembers it with the road. The stored increment is read through
 * roadManualOptimiseIncrement, which bounds it before the field shows it; an accepted OK keeps the
 * step for Step() and writes it back as the next increment.
 */
#include "shell/av_vertical_move_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/ui/ui_defs.h"
#include "shell/dialog_fields.h"

namespace {

using D = CAVVerticalMove;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Section vertical movement",
    {
        {D::kLabel, DlgKind::Static, "", nullptr, 7, 9, 120, 8},
        {D::kStep, DlgKind::Edit, "", nullptr, 7, 21, 60, 12},
        {-1, DlgKind::Static, "m", nullptr, 70, 23, 10, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 40, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 65, 40, 50, 14},
    },
    134,
    61,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {D::kStep, "Enter the value in metres by which the section must be moved"},
}};

}  // namespace

double roadManualOptimiseIncrement() {
    constexpr double kDefault = 0.1;
    const double stored = dbfGetRoadDefaultDouble("ManOptimize", "Increment", kDefault);
    // Tested before the clamp, because comparisons with NaN are false and std::clamp would hand it
    // through unchanged.
    if (std::isnan(stored))
        return kDefault;
    // A stored 5000 comes back as 1000, and -5000 as -1000.
    return std::clamp(stored, -CAVVerticalMove::kStepLimit, CAVVerticalMove::kStepLimit);
}

struct CAVVerticalMove::Fields {
    CFloatEdit step;
};

CAVVerticalMove::CAVVerticalMove(CWnd* parent, const char* label, int vertical)
    : CDialog(kTemplate, parent),
      m_fields(std::make_unique<Fields>()),
      m_label(label != nullptr ? label : ""),
      m_vertical(vertical) {}

CAVVerticalMove::~CAVVerticalMove() = default;

BOOL CAVVerticalMove::OnInitDialog() {
    CDialog::OnInitDialog();
    // Replaces the template's title, which names only the vertical case.
    SetWindowText(m_vertical != 0 ? "Section vertical movement" : "Section horizontal movement");
    SetDlgItemText(kLabel, m_label.c_str());
    roadNumberField(m_fields->step, *this, kStep, -kStepLimit, kStepLimit, roadManualOptimiseIncrement());
    roadEnableDialogTips(*this);
    return TRUE;
}

void CAVVerticalMove::OnOK() {
    const double step = m_fields->step.GetValue();
    if (roadFieldsCorrected({&m_fields->step}))
        return;
    // Reached only with an accepted field; until then Step() gives 0.
    m_step = step;
    dbfSetRoadDefaultDouble("ManOptimize", "Increment", m_step);
    CDialog::OnOK();
}

BOOL CAVVerticalMove::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Tips are answered here because this dialog derives from CDialog directly and has no
    // CRoadHelpDialog constructor to pass them to.
    return dbfAnswerToolTip(*this, lParam, kTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

/*
 * Shows observations beside their residuals in a read-only grid, so that the user can proceed or
 * cancel. The two arrays run in parallel: entry i of both fills row i + 1, and the residual's
 * angular flag decides the units for both numbers. The grid is built when the dialog opens and
 * released when its window is destroyed.
 */
#include "survey/adjustments/lmatrix_dlg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/grid_window.h"
#include "core/survey_functions.h"
#include "platform/ui/ui_defs.h"

namespace {

using L = CLMatrixDlg;

const DlgTemplate kTemplate{
    L::kResourceId,
    "Observation Matrix Inspection",
    {
        {L::kGrid, DlgKind::Static, "", nullptr, 7, 7, 260, 150, SS_BLACKFRAME},
        {IDOK, DlgKind::DefPushButton, "Proceed", nullptr, 79, 164, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 145, 164, 50, 14},
    },
    274,
    185,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {L::kGrid, "Read-only display of observations and residuals"},
}};

constexpr int kRowHeadingWidth = 40;
constexpr int kNameWidth = 18;
constexpr int kNumberWidth = 9;
constexpr double kSecondsPerRadian = 206264.8063;

// A caller's name field read to its 16 characters even when it fills them.
std::string NameText(const char (&name)[17]) {
    return std::string(name, strnlen(name, sizeof name - 1));
}

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// An angle in packed degrees, minutes and whole seconds; a distance in metres.
std::string ValueText(const AdjustObservation& observation, const AdjustMisclosure& residual) {
    // The observation's kind is read from the residual, so a pair out of step would print an angle
    // as metres. An angle of half a degree shows as 0.3000.
    return residual.angular != 0 ? Printed("%.4lf", coreRadDms(observation.value, 1))
                                 : Printed("%.3lf", observation.value);
}

// An angular residual in seconds of arc with the seconds sign; a distance's
// in metres with the letter m.
std::string DiffText(const AdjustMisclosure& residual) {
    return residual.angular != 0 ? Printed("%.1lf\"", residual.residual * kSecondsPerRadian)
                                 : Printed("%.3lfm", residual.residual);
}

}  // namespace

CLMatrixDlg::CLMatrixDlg(CWnd* parent, int count, const AdjustMisclosure* residuals,
                         const AdjustObservation* observations)
    : CSurveyDialog(kTemplate, parent, "Observation_Matrix_Inspection_Dialog.htm", kTips),
      m_count(residuals != nullptr && observations != nullptr ? std::max(count, 0) : 0),
      m_residuals(residuals),
      m_observations(observations) {}

CLMatrixDlg::~CLMatrixDlg() = default;

BOOL CLMatrixDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    m_grid = std::make_unique<CGridWindow>();
    // If the grid cannot be attached, it is dropped and the dialog still opens, with its buttons
    // working.
    if (!m_grid->AttachGrid(this, kGrid)) {
        m_grid.reset();
        return TRUE;
    }
    CGridWindow& grid = *m_grid;
    // Repainting is off while the cells are filled and comes back on at the end, so the grid is
    // drawn once in its final state.
    grid.SetRepaint(0);
    grid.SetMaxCol(4);
    grid.SetMaxRow(m_count);
    grid.SetSH_Width(kRowHeadingWidth);
    grid.SetColumn(kFromColumn, GRIDCOL_TEXT, kNameWidth, "From");
    grid.SetColumn(kToColumn, GRIDCOL_TEXT, kNameWidth, "To");
    grid.SetColumn(kValueColumn, GRIDCOL_NUMBER, kNumberWidth, "Value");
    grid.SetColumn(kDiffColumn, GRIDCOL_NUMBER, kNumberWidth, "Diff.");
    grid.QuickSetText(-1, -1, "Obs.");
    // The grid's data rows count from 1, so observation 0 goes to row 1 and carries the heading 1.
    for (int i = 0; i < m_count; ++i) {
        const long row = i + 1;
        const AdjustObservation& observation = m_observations[i];
        const AdjustMisclosure& residual = m_residuals[i];
        grid.SetRowText(row, std::to_string(row).c_str());
        grid.SetTextRC(row, kFromColumn, NameText(observation.from).c_str());
        grid.SetTextRC(row, kToColumn, NameText(observation.to).c_str());
        grid.SetTextRC(row, kValueColumn, ValueText(observation, residual).c_str());
        grid.SetTextRC(row, kDiffColumn, DiffText(residual).c_str());
    }
    grid.FitToWindow(0, 3);
    // Editing is locked after the filling, and the modified flag is cleared so that the filling
    // does not count as a change by the user.
    grid.SetEditable(false);
    grid.SetModifiedFlag(false);
    grid.SetRepaint(1);
    return TRUE;
}

void CLMatrixDlg::OnDestroy() {
    CSurveyDialog::OnDestroy();
    // The grid goes with the window it is attached to, not later with the dialog object.
    m_grid.reset();
}

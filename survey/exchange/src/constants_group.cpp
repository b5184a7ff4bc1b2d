/*
 * Runs the block of controls for three constants, their Add or Multiply choice and the check box
 * that switches them on. The owning dialog calls Attach once its controls exist, passes its
 * commands and tip requests through, and on OK calls Read and then ZeroMultiplier on the values
 * read. The check box and radio buttons are read from the dialog each time, so no copy can fall
 * out of step. Constants run in the order Y, X, height throughout.
 */
#include "survey/exchange/constants_group.h"

#include <algorithm>
#include <cmath>

#include "database/points/database_utilities.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_dialog.h"

namespace {

constexpr const char* kConstantsOnly = "Enabled only for 'Apply constants'";
constexpr const char* kConstantTip = "Constants to apply to imported coordinates";
constexpr double kZeroConstant = 1e-12;

}  // namespace

SurveyConstantsGroup::SurveyConstantsGroup(const SurveyConstantsIds& ids)
    : m_ids(ids),
      m_tips{{{ids.y, kConstantTip},
              {ids.x, kConstantTip},
              {ids.height, kConstantTip},
              {ids.add, "Add above constants to imported coordinates"},
              {ids.multiply, "Multiply above constants to imported coordinates"}}},
      m_offTips{{{ids.y, kConstantsOnly},
                 {ids.x, kConstantsOnly},
                 {ids.height, kConstantsOnly},
                 {ids.add, kConstantsOnly},
                 {ids.multiply, kConstantsOnly}}} {}

void SurveyConstantsGroup::Attach(CDialog& dialog, const std::array<double, 3>& constants, bool add, bool apply) {
    dialog.SetDlgItemText(m_ids.yLabel, dbfAxisName(0));
    dialog.SetDlgItemText(m_ids.xLabel, dbfAxisName(1));
    dialog.SetDlgItemText(m_ids.heightLabel, dbfAxisName(2));
    surveyCoordinateField(m_fields[0], dialog, m_ids.y, SurveyAxis::kY, constants[0]);
    surveyCoordinateField(m_fields[1], dialog, m_ids.x, SurveyAxis::kX, constants[1]);
    surveyCoordinateField(m_fields[2], dialog, m_ids.height, SurveyAxis::kHeight, constants[2]);
    // CheckRadioButton clears every button in the id range from add to multiply, so add must be
    // the lower id and no unrelated button may lie between them.
    dialog.CheckRadioButton(m_ids.add, m_ids.multiply, add ? m_ids.add : m_ids.multiply);
    dialog.CheckDlgButton(m_ids.apply, apply ? BST_CHECKED : BST_UNCHECKED);
    // Comes last, as it reads the check box set just before.
    Enable(dialog);
}

// False for anything but a click on the apply box, so the dialog goes on with its own handling.
bool SurveyConstantsGroup::OnCommand(CDialog& dialog, WPARAM wParam) {
    if (LOWORD(wParam) != m_ids.apply || HIWORD(wParam) != BN_CLICKED)
        return false;
    Enable(dialog);
    return true;
}

bool SurveyConstantsGroup::AnswerTip(CDialog& dialog, LPARAM lParam, BOOL& answer) const {
    const TOOLTIPTEXT* tip = dbfToolTipRequest(lParam);
    if (tip == nullptr)
        return false;
    const CWnd* control = dbfToolTipControl(dialog, *tip);
    // While the constants are off, the tips explain why the controls are disabled.
    const auto& tips = Applied(dialog) ? m_tips : m_offTips;
    // The apply box is in neither table, so a request for its tip is refused here and left to the
    // dialog's own tips.
    if (control == nullptr ||
        std::ranges::none_of(tips, [&](const DbfToolTip& t) { return t.id == control->GetDlgCtrlID(); }))
        return false;
    answer = dbfAnswerToolTip(dialog, lParam, tips);
    return true;
}

bool SurveyConstantsGroup::Applied(const CDialog& dialog) const {
    return dialog.IsDlgButtonChecked(m_ids.apply) == BST_CHECKED;
}

bool SurveyConstantsGroup::Adding(const CDialog& dialog) const {
    return dialog.IsDlgButtonChecked(m_ids.add) == BST_CHECKED;
}

// The values are filled in even when the result is false, so use them only after true. The fields
// are read whether or not the constants are applied.
bool SurveyConstantsGroup::Read(std::array<double, 3>& constants) {
    for (std::size_t i = 0; i < constants.size(); ++i)
        constants[i] = m_fields[i].GetValue();
    return !surveyFieldsCorrected({&m_fields[0], &m_fields[1], &m_fields[2]});
}

// A zero matters only when it would multiply: constants that are off, or added, give -1. Otherwise
// the first constant within 1e-12 of 0 is reported, so 2, 0, 0 gives 1.
int SurveyConstantsGroup::ZeroMultiplier(const CDialog& dialog, const std::array<double, 3>& constants) const {
    if (!Applied(dialog) || Adding(dialog))
        return -1;
    for (std::size_t i = 0; i < constants.size(); ++i)
        if (std::fabs(constants[i]) <= kZeroConstant)
            return static_cast<int>(i);
    return -1;
}

// Every id must name a control of the dialog, since each GetDlgItem result is used directly. The
// apply box is left out of the list, or it could not be ticked again once cleared.
void SurveyConstantsGroup::Enable(CDialog& dialog) const {
    const BOOL on = Applied(dialog) ? TRUE : FALSE;
    for (const int id : {m_ids.yLabel, m_ids.y, m_ids.xLabel, m_ids.x, m_ids.heightLabel, m_ids.height, m_ids.add,
                         m_ids.multiply})
        dialog.GetDlgItem(id)->EnableWindow(on);
}

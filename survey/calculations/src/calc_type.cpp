/*
 * Supplies the Standard, Radial and Chained choice to polar dialogs: its radio buttons, the
 * default, and the reading of the checked one. RadialBase remembers the last base point, so that a
 * run of radials from one base gets a single head.
 */
#include "survey/calculations/calc_type.h"

#include <utility>

#include "platform/ui/dialog.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_output.h"

std::vector<DlgControl> surveyCalcTypeControls(std::initializer_list<DlgControl> before,
                                               const CalcTypeBox& box,
                                               std::initializer_list<DlgControl> after) {
    std::vector<DlgControl> controls(before);
    controls.push_back({-1, DlgKind::GroupBox, box.caption, nullptr, box.x, box.y, box.width, 28});
    // With box.x 10 and a step of 60 the buttons stand at 17, 77 and 137.
    int x = box.x + 7;
    for (const auto& [id, text] : {std::pair{kCalcStandard, "Standard"}, std::pair{kCalcRadial, "Radial"},
                                   std::pair{kCalcChained, "Chained"}}) {
        controls.push_back({id, DlgKind::RadioButton, text, "type", x, box.y + 12, box.buttonWidth, 10});
        x += box.step;
    }
    controls.insert(controls.end(), after);
    return controls;
}

void surveyCalcCheckStandard(CDialog& dialog) {
    // CheckRadioButton clears the whole range of ids before checking one, so the radial id must
    // lie between these two.
    dialog.CheckRadioButton(kCalcStandard, kCalcChained, kCalcStandard);
}

CalcType surveyCalcCheckedType(const CDialog& dialog) {
    if (dialog.IsDlgButtonChecked(kCalcRadial) == BST_CHECKED)
        return CalcType::kRadial;
    if (dialog.IsDlgButtonChecked(kCalcChained) == BST_CHECKED)
        return CalcType::kChained;
    return CalcType::kStandard;
}

// Compares and remembers in one step: after 5, the references 5, 7, 5 answer false, true, true.
bool RadialBase::Changes(unsigned ref) {
    return std::exchange(m_kept, ref) != ref;
}

void RadialBase::ListHead(unsigned ref, const char* what, const char* name) {
    if (!Changes(ref))
        return;
    surveyOutputNewLine();
    surveyOutputLine("  %s from ....%s", what, name);
}

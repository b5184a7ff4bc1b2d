#include "survey/calculations/calc_type.h"

#include <utility>

#include "platform/ui/dialog.h"
#include "platform/ui/ui_defs.h"

CalcType surveyCalcCheckedType(const CDialog& dialog) {
    if (dialog.IsDlgButtonChecked(kCalcRadial) == BST_CHECKED)
        return CalcType::kRadial;
    if (dialog.IsDlgButtonChecked(kCalcChained) == BST_CHECKED)
        return CalcType::kChained;
    return CalcType::kStandard;
}

bool RadialBase::Changes(unsigned ref) {
    return std::exchange(m_kept, ref) != ref;
}

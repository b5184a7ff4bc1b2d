/*
 * Shared control handling for the conversion dialogs: an LO edit box and a two-button choice
 * turned to and from a 0 or 1 flag.
 */
#include "survey/conversions/conversion_fields.h"

#include "core/number_edit.h"
#include "platform/ui/dialog.h"

namespace {

constexpr int kLoLimit = 179;

}  // namespace

void surveyLoField(CIntEdit& edit, CDialog& dialog, int id, int lo, bool readOnly) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(-kLoLimit, kLoLimit, "%d");
    edit.SetValue(lo);
    edit.SetReadOnly(readOnly ? TRUE : FALSE);
}

void ConversionChoice::Show(CDialog& dialog, int flag) const {
    // With firstMeansOne false, flag 1 checks second and flag 0 checks first; any nonzero flag
    // counts as 1.
    const bool firstChecked = (flag != 0) == firstMeansOne;
    dialog.CheckRadioButton(first, second, firstChecked ? first : second);
}

int ConversionChoice::Taken(const CDialog& dialog) const {
    const bool firstChecked = dialog.GetCheckedRadioButton(first, second) == first;
    return firstChecked == firstMeansOne ? 1 : 0;
}

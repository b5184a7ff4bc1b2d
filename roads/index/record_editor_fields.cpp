/*
 * Sets up the editors' number fields and checks them as a group, reading every field even after
 * one has failed so that no correction is left pending.
 */
#include "index/record_editor_fields.h"

namespace {

template <typename Edit>
bool ReadRecordFields(std::initializer_list<Edit*> edits) {
    bool valid = true;
    for (Edit* edit : edits) {
        edit->GetValue();
        // TakeCorrection stands to the left of && so that an earlier failure cannot skip it.
        valid = !edit->TakeCorrection() && valid;
    }
    return valid;
}

}  // namespace

void RecordNumberField(CFloatEdit& edit, CDialog& dialog, int id, double minimum, double maximum) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(minimum, maximum, "%.3lf");
}

void RecordNumberField(CIntEdit& edit, CDialog& dialog, int id, int minimum, int maximum) {
    edit.SubclassDlgItem(id, &dialog);
    edit.SetParameters(minimum, maximum, "%d");
}

bool RecordFieldsValid(std::initializer_list<CFloatEdit*> measures, std::initializer_list<CIntEdit*> numbers) {
    const bool measuresValid = ReadRecordFields(measures);
    // The numbers are read first in this expression for the same reason; the measures were read
    // above.
    return ReadRecordFields(numbers) && measuresValid;
}

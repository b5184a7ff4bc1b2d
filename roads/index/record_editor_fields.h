#pragma once
// The number fields of the record editors: a range and the record's format
// ("%.3lf" for measures, "%d" for whole numbers), and the check Save and the
// steps make of them.

#include <initializer_list>

#include "core/number_edit.h"
#include "platform/ui/dialog.h"

void RecordNumberField(CFloatEdit& edit, CDialog& dialog, int id, double minimum, double maximum);
void RecordNumberField(CIntEdit& edit, CDialog& dialog, int id, int minimum, int maximum);
// Whether every field holds a value within its range. Each is read, a value
// outside being put back into the range with a message; a field put back now
// or as it lost the focus fails, so the user sees the value before it is taken.
bool RecordFieldsValid(std::initializer_list<CFloatEdit*> measures, std::initializer_list<CIntEdit*> numbers);

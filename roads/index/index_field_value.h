#pragma once
// The field and value of the index's field-setting dialogs: one field
// chosen among a row of radio buttons (a field out of the row taken as the
// first), the value's bounds and format following the field chosen.

#include <optional>

#include "core/number_edit.h"
#include "platform/ui/dialog.h"

struct IndexFieldLimits {
    double minimum;
    double maximum;
    const char* format;
};

class IndexFieldValue {
public:
    // limits: a field's (0 to fieldCount - 1) bounds and format.
    IndexFieldValue(int firstFieldId, int fieldCount, int valueId, IndexFieldLimits (*limits)(int field));

    // field's button checked and the value shown within the field's bounds.
    void Show(CDialog& dialog, int field, double value);
    // The field whose button a command clicked, the value's bounds now its;
    // nothing for another command.
    std::optional<int> FieldClicked(WPARAM wParam);
    void SetValue(double value) { m_value.SetValue(value); }
    // The value entered, nothing when it was put back into its bounds.
    std::optional<double> EnteredValue();
    // The field whose button is checked.
    int CheckedField(const CDialog& dialog) const;

private:
    int Clamped(int field) const;
    void Limit(int field);

    int m_firstFieldId;
    int m_fieldCount;
    int m_valueId;
    IndexFieldLimits (*m_limits)(int field);
    CFloatEdit m_value;
};

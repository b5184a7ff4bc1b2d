/*
 * Keeps a row of radio buttons and one number box in step, so that the box has the bounds and
 * format of the chosen field. Show must run first, as it attaches the box to its control. After
 * that FieldClicked moves the limits, and EnteredValue and CheckedField read the result.
 */
#include "index/index_field_value.h"

#include "platform/ui/ui_defs.h"
#include "shell/dialog_fields.h"

IndexFieldValue::IndexFieldValue(int firstFieldId, int fieldCount, int valueId,
                                 IndexFieldLimits (*limits)(int field))
    : m_firstFieldId(firstFieldId), m_fieldCount(fieldCount), m_valueId(valueId), m_limits(limits) {}

int IndexFieldValue::Clamped(int field) const {
    return field >= 0 && field < m_fieldCount ? field : 0;
}

void IndexFieldValue::Limit(int field) {
    const IndexFieldLimits limits = m_limits(Clamped(field));
    m_value.SetParameters(limits.minimum, limits.maximum, limits.format);
}

void IndexFieldValue::Show(CDialog& dialog, int field, double value) {
    const int shown = Clamped(field);
    dialog.CheckRadioButton(m_firstFieldId, m_firstFieldId + m_fieldCount - 1, m_firstFieldId + shown);
    m_value.SubclassDlgItem(m_valueId, &dialog);
    // The limits go in before the value, so that it is shown in this field's format.
    Limit(shown);
    m_value.SetValue(value);
}

std::optional<int> IndexFieldValue::FieldClicked(WPARAM wParam) {
    const int field = LOWORD(wParam) - m_firstFieldId;
    if (HIWORD(wParam) != BN_CLICKED || field < 0 || field >= m_fieldCount)
        return std::nullopt;
    Limit(field);
    return field;
}

std::optional<double> IndexFieldValue::EnteredValue() {
    const double value = m_value.GetValue();
    if (roadFieldsCorrected({&m_value}))
        return std::nullopt;
    return value;
}

int IndexFieldValue::CheckedField(const CDialog& dialog) const {
    // With no button checked the dialog reports 0; less a first id of 1440 that gives -1440, which
    // is clamped to field 0.
    return Clamped(dialog.GetCheckedRadioButton(m_firstFieldId, m_firstFieldId + m_fieldCount - 1) - m_firstFieldId);
}

/*
 * Attaches the field to its control first, then sets limits and format, and last the value.
 */
#include "section_chainage_field.h"

#include "core/number_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

void terrainShowChainage(CDialog& dialog, CFloatEdit& field, int id, double value) {
    field.SubclassDlgItem(id, &dialog);
    field.SetParameters(-1000000, 1000000, "%.3lf");
    field.SetValue(value);
}

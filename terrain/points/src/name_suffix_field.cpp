/*
 * Shows a suffix in a one-character edit field and reads it back through terrainNameSuffix, which
 * filters what was typed.
 */
#include "name_suffix_field.h"

#include "platform/ui/controls.h"

void terrainShowSuffix(CEdit& field, char suffix) {
    field.LimitText(1);
    const char text[2] = {suffix, '\0'};
    field.SetWindowText(text);
}

char terrainTakeSuffix(const CEdit& field) {
    char text[8] = {};
    field.GetWindowText(text, sizeof text);
    return terrainNameSuffix(text[0]);
}

#pragma once
// The dialogs' one-character suffix field.

#include "name_suffix.h"

class CEdit;

// The one-character field showing suffix (0: empty).
void terrainShowSuffix(CEdit& field, char suffix);
// What the field holds: its first character as a suffix, or 0 for none.
char terrainTakeSuffix(const CEdit& field);

#pragma once
// Name comparison for the grids that refuse a duplicate name: exact, case
// and all, since the names are file and path names.

// 1 when the two are equal byte for byte, else 0; a null text is equal only
// to a null string.
int SameText(const char* text, const char* string);

#pragma once
// Numbers in dialog fields. Decimal points are always '.', whatever locale
// the desktop runs in, so fields read the same as macro files and INI keys.

#include "cad/base/cad_export.h"

class CWnd;

// The field's first 100 characters read as a decimal number (leading blanks
// skipped, trailing text ignored); 0 when they do not start with a finite one.
CAD_EXPORT double cadGetDlgItemDouble(const CWnd& dialog, int control);
// Writes the value as "%lg" would: six significant digits, shortest form.
CAD_EXPORT void cadSetDlgItemDouble(CWnd& dialog, int control, double value);
// Writes the value reduced to single precision, as "%g" would.
CAD_EXPORT void cadSetDlgItemFloat(CWnd& dialog, int control, double value);

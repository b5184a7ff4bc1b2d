#pragma once
// The intelli-line passes' lines drawn in the CAD window as they are made.

#include "core/geometry_records.h"

struct AutoLineFamily;

// The line in the pen of its pass and the line type of its kind; nothing
// without a window.
void terrainDrawAutoLine(const AutoLineFamily& family, int pass, int feature, PNT_2D_record from,
                         PNT_2D_record to);

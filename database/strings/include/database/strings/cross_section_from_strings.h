#pragma once
// A road cross section made from the strings that a section line crosses.

#include <cstdio>

#include "core/geometry_records.h"

struct XSECTION;
class UI_LIST;

// Sets the section's chainage and adds one offset and level for each string of
// the family headed by firstName (but "M_STRING") that the line start -> end
// crosses, offsets measured from centre (negative on the side away from end).
// The string named editedName is read from editedVertices when that is given.
void dbfCrossFromStrings(XSECTION* section, double chainage, const char* firstName, PNT_3D_record start,
                         PNT_2D_record centre, PNT_3D_record end, FILE* file, const char* editedName,
                         UI_LIST* editedVertices);

#pragma once
// Which side of a terrain string a point lies on.

#include "core/geometry_records.h"

class UI_LIST;

// 1 when p lies to the right of the string's nearest segment, -1 to the left,
// 0 on it or beside no segment. vertices: the string's CVertexEle list,
// hidden vertices skipped; closed also tests the last vertex back to the first.
int dbfPntRHSofString(UI_LIST* vertices, const PNT_2D_record& p, const int& closed);

#pragma once
// The vertices an older map table writes into its records: one ring vertex
// per BOUNDARYn field, one or two per OBJECTn field, each field text of
// numbers.

#include <vector>

#include "cad/base/cad_pt.h"
#include "dbase_map_table.h"

// The two points are one within the rounding of the second's coordinates.
bool DBaseSamePoint(const _CadPt& a, const _CadPt& b);

// The ring of the current record, up to the field whose text gives fewer
// than two numbers or the point that closes it (not kept); stored
// clockwise, the way every region of the project runs.
void ReadBoundaryFields(const DBaseMapTable& table, int firstField, int fieldCount,
                        std::vector<_CadPt>& points);
// The points of the current record, a point that repeats the one before
// left out, up to the field whose text gives fewer than two numbers.
void ReadObjectFields(const DBaseMapTable& table, int firstField, int fieldCount,
                      std::vector<_CadPt>& points);

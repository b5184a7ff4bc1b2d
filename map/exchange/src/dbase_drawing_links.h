#pragma once
// The older map version kept the lines of some themes in a drawing: each
// drawing object carries, as its identifier, the link or segment number of
// the record it draws. These calls find a record's lines in the drawing of
// the CAD window and replace that drawing.

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "cad/base/cad_pt.h"
#include "dbase_map_table.h"

using DBasePointList = std::vector<_CadPt>;
// A link number's point list, one of the record-order list's.
using DBaseLinkMap = std::unordered_map<long, DBasePointList*>;

// The record's list, its reference point first, kept at its record position
// and found by its LINK_ID value; a later record of the same value takes
// the number over, both lists kept.
void StoreLinkRecord(DBaseLinkMap& links, std::deque<DBasePointList>& records, const DBaseMapTable& table,
                     int linkField, const _CadPt& reference, long position);
// Chains the lines and arcs of each drawing object whose identifier is a
// link number onto that number's list; the objects matched.
int ScanDrawingForLinks(DBaseLinkMap& links, long recordCount);
// Appends the line ends of the objects the current record's SEGMENTn values
// name, a negative value's last to first, up to a value of 0.
void CollectSegmentPoints(const DBaseMapTable& table, int firstField, int fieldCount, DBasePointList& points);

// Replaces the CAD window's drawing by the file's, when one is named.
void LoadLinkedDrawing(const std::string& drawing);
// Reads the project's own drawing back after a named drawing was used.
void RestoreProjectDrawing(const std::string& drawing);

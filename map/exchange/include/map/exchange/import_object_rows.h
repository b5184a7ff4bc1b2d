#pragma once
// One object of an imported file as rows of the theme's tables: its label
// point (SEQUENCE 0), then its vertices, the masks left 0 for the spatial
// index's rebuild; its attribute row.

#include <string>
#include <vector>

#include "cad/base/cad_pt.h"

class CVLTableCoords;
class CVLTableGeneric;

// The label point of count vertices (x, y pairs) of a theme kind: a point's
// first vertex; the middle of a line's longest segment (the first of equal
// ones; the first vertex when there is none); a region's centroid over its
// closed ring.
_CadPt mapImportLabelPoint(int kind, const double* xy, int count);

class MapImportObjectRows {
public:
    explicit MapImportObjectRows(CVLTableCoords& rows) : m_rows(rows) {}

    // A point keeps its first vertex only; a region's closing vertex, the
    // repeat of its first, is not stored. Throws the record set's
    // CDBException.
    void Write(int id, int kind, const double* xy, int count);
    // The attribute row first, the coordinate rows only when the database
    // took it: an object drawn without its record could not be queried.
    // False when the row was refused.
    bool WriteObject(CVLTableGeneric& attributes, const std::vector<std::string>& values, int id, int kind,
                     const double* xy, int count);

private:
    void Row(int id, int sequence, double x, double y);

    CVLTableCoords& m_rows;
};

// The attribute row of values in column order; false, after the database's
// message, when it was refused and cancelled.
bool mapImportAttributeRow(CVLTableGeneric& rows, const std::vector<std::string>& values);

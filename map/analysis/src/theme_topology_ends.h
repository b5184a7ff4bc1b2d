#pragma once
// The end vertices and lengths of a line theme's objects, read in one pass
// over its coordinate table, and the objects whose first or last vertex
// meets a point. A walk of the spatial index per end vertex reads the whole
// coordinate table each time; with the ends held in cells a theme of many
// arcs is scanned in one read.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cad/base/cad_pt.h"

class CVLDatabase;

struct tTopoObject {
    int vertices = 0;  // 0: the object has only its reference point
    _CadPt first, last;
    double length = 0;  // in map units, vertex to vertex
};

class tTopoEnds {
public:
    // tolerance: how far apart on either axis two vertices still meet.
    explicit tTopoEnds(double tolerance);

    // Every object of the coordinate table in map coordinates; false when
    // the table cannot be read (the database layer has said why).
    bool Read(CVLDatabase& database, const std::string& coordTable);
    // The object of that ID, null when the table holds no row of it.
    const tTopoObject* Object(int id) const;
    // The IDs of the objects with a vertex at their first or last end that
    // meets p, each once, in ascending order.
    std::vector<int> Touching(_CadPt p) const;
    bool Meet(_CadPt a, _CadPt b) const;

private:
    using tCell = std::int64_t;
    tCell CellOf(double x, double y) const;
    void Place(int id, const tTopoObject& object);

    double m_tolerance;
    double m_cellSize;
    std::unordered_map<int, tTopoObject> m_objects;
    std::unordered_map<tCell, std::vector<int>> m_cells;  // object IDs by the cells of their ends
};

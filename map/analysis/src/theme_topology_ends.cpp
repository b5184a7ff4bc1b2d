/*
 * Reads the coordinate table once into memory and answers which objects have an end vertex near a
 * point. Read condenses each object's rows into its first and last vertex, its length and its
 * vertex count, and Place files the ends in a grid of square cells. Touching then compares only
 * ends from the cells around the point, and Object gives the stored data by ID. Both find nothing
 * until Read has run.
 */
#include "theme_topology_ends.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "map/database/map_field_names.h"
#include "map/database/recordset_coords.h"
#include "map/database/vl_database.h"

namespace {

// Below this a cell would hold too many coordinates' worth of keys.
constexpr double kSmallestCell = 1.0;

std::int64_t CellIndex(double value, double size) {
    // Rounding down sends -0.5 to cell -1, where a plain cast would give 0. The clamp keeps the
    // cast defined and the index within 32 bits; far points may then share an edge cell, but Meet
    // still tells them apart.
    const double index = std::floor(value / size);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min(),
                     highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::clamp(index, lowest, highest));
}

}  // namespace

// The small addition lets ends exactly the tolerance apart meet in spite of rounding. A cell is
// never smaller than the tolerance, so two meeting ends lie at most one cell apart on each axis.
tTopoEnds::tTopoEnds(double tolerance)
    : m_tolerance(tolerance + tolerance * 1e-12 + 1e-12), m_cellSize(std::max(m_tolerance, kSmallestCell)) {}

bool tTopoEnds::Meet(_CadPt a, _CadPt b) const {
    // Each axis is tested alone: at tolerance 1, an offset of 0.9 on both meets, though the points
    // are about 1.27 apart.
    return std::fabs(a.x - b.x) <= m_tolerance && std::fabs(a.y - b.y) <= m_tolerance;
}

tTopoEnds::tCell tTopoEnds::CellOf(double x, double y) const {
    // x fills the upper 32 bits and y the lower; without the mask a negative y would overwrite x
    // with its sign bits.
    return (CellIndex(x, m_cellSize) << 32) | (CellIndex(y, m_cellSize) & 0xFFFFFFFF);
}

void tTopoEnds::Place(int id, const tTopoObject& object) {
    // Kept even without vertices, so that the scan can tell such an object from a missing one.
    m_objects[id] = object;
    if (object.vertices == 0)
        return;
    m_cells[CellOf(object.first.x, object.first.y)].push_back(id);
    if (CellOf(object.last.x, object.last.y) != CellOf(object.first.x, object.first.y))
        m_cells[CellOf(object.last.x, object.last.y)].push_back(id);
}

bool tTopoEnds::Read(CVLDatabase& database, const std::string& coordTable) {
    CVLTableCoords rows(&database.Connection());
    try {
        rows.Open(CRecordset::forwardOnly,
                  "SELECT * FROM " + mapQuotedName(coordTable) + " ORDER BY ID, SEQUENCE",
                  CRecordset::readOnly);
        bool started = false;
        int id = 0, lastSequence = -1;
        tTopoObject object;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            // The sort groups the rows by ID, so a new ID completes the object before it; the last
            // one is placed after the loop.
            if (!started || rows.m_ID != id) {
                if (started)
                    Place(id, object);
                started = true;
                id = rows.m_ID;
                lastSequence = -1;
                object = tTopoObject();
            }
            // A vertex is a row of SEQUENCE 1 or more, a repeated SEQUENCE
            // counted once, as an object is read for drawing.
            const int sequence = rows.m_SEQUENCE;
            // Sequences 0, 1, 2, 2, 3 give three vertices.
            if (sequence <= 0 || sequence == lastSequence)
                continue;
            lastSequence = sequence;
            _CadPt p;
            database.MapFromLonLat(rows.m_LONGITUDE, rows.m_LATITUDE, p.x, p.y);
            if (object.vertices == 0)
                object.first = p;
            else
                object.length += std::hypot(p.x - object.last.x, p.y - object.last.y);
            object.last = p;
            ++object.vertices;
        }
        if (started)
            Place(id, object);
    } catch (const CDBException& refused) {
        refused.ReportError();
        return false;
    }
    return true;
}

const tTopoObject* tTopoEnds::Object(int id) const {
    const auto found = m_objects.find(id);
    return found != m_objects.end() ? &found->second : nullptr;
}

std::vector<int> tTopoEnds::Touching(_CadPt p) const {
    std::vector<int> ids;
    const std::int64_t cx = CellIndex(p.x, m_cellSize), cy = CellIndex(p.y, m_cellSize);
    // With tolerance 0.5 and cells of size 1, ends at x 3.9 and 4.2 meet from cells 3 and 4, so
    // the neighbours are searched too.
    for (std::int64_t ix = cx - 1; ix <= cx + 1; ++ix)
        for (std::int64_t iy = cy - 1; iy <= cy + 1; ++iy) {
            const auto cell = m_cells.find((ix << 32) | (iy & 0xFFFFFFFF));
            if (cell == m_cells.end())
                continue;
            for (const int id : cell->second) {
                const tTopoObject& object = m_objects.at(id);
                if (Meet(object.first, p) || Meet(object.last, p))
                    ids.push_back(id);
            }
        }
    // An object filed in two of the searched cells is found twice; it is returned once, and the
    // IDs come out ascending.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

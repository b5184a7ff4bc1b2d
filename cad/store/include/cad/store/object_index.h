#pragma once
// The boxes of the objects of one virtual drawing, by the objects' offsets in
// its stream, sorted into a grid, so that a view finds the objects that may
// meet it without reading the others. An index describes the stream it was
// built from; the virtual drawing drops it whenever that stream changes.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

struct tObjectBox {
    std::int32_t offset = 0;  // from the start of the drawing's stream
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class CAD_EXPORT tObjectIndex {
public:
    // boxes in stream order; length is the stream's length; purgeable tells
    // whether a purge would change the stream.
    tObjectIndex(std::vector<tObjectBox> boxes, std::int32_t length, bool purgeable);

    // Appends the offsets of the objects whose boxes meet rect (minX, minY,
    // maxX, maxY), in stream order: exactly those that the extents test of a
    // full scan passes (a box with a NaN always passes it).
    void Query(const double rect[4], std::vector<std::int32_t>& offsets) const;

    std::int32_t StreamLength() const { return m_length; }
    bool Purgeable() const { return m_purgeable; }
    std::size_t ObjectCount() const { return m_boxes.size(); }

private:
    int CellX(double x) const;
    int CellY(double y) const;

    std::vector<tObjectBox> m_boxes;
    std::int32_t m_length = 0;
    bool m_purgeable = false;
    // Objects every query tests: boxes the grid cannot place (not finite,
    // inverted) or spanning many cells.
    std::vector<std::int32_t> m_always;
    double m_x0 = 0, m_y0 = 0, m_cellWidth = 1, m_cellHeight = 1;
    int m_columns = 0, m_rows = 0;
    std::vector<std::int32_t> m_cellStart;  // per cell, into m_cellItems; one more at the end
    std::vector<std::int32_t> m_cellItems;  // box numbers
};

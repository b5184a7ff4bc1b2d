#pragma once
// What the hole distance leaves out of a grid volume: the part of each grid
// row inside the ground's outline that no run covers, summed strip by strip
// as the volume is, against the area inside the outline.

#include <utility>
#include <vector>

#include "core/geometry_records.h"
#include "grid_volume_rows.h"
#include "platform/win/array.h"

class tPreparedPolygon;

struct GridRowCover {
    double inside = 0;   // the row's length inside the outline
    double leftOut = 0;  // of it, what no run covers
    // Of each, what lies along sides of the outline with the inside only
    // below or only above the row: the strip on the other side has none.
    double insideBelowOnly = 0, leftOutBelowOnly = 0;
    double insideAboveOnly = 0, leftOutAboveOnly = 0;
    // Where those lie along the row.
    std::vector<std::pair<double, double>> belowOnly, aboveOnly;
};

class GridLeftOut {
public:
    GridLeftOut(const CArray<PNT_2D_record>& outline, const tPreparedPolygon& prepared);
    // Keeps the outline's sides that reach the sheet's rows.
    void StartSheet(const RRect& sheet);
    // The row at y within the sheet's x range. A gap between two boundary
    // crossings is the model's own and is not left out; crossings sorted.
    GridRowCover Row(double y, const GridRowList& crossings, const GridRowList& runs) const;
    // The area between the rows below and above, interval apart.
    static double StripInside(const GridRowCover& below, const GridRowCover& above, double interval);
    static double StripLeftOut(const GridRowCover& below, const GridRowCover& above, double interval);

private:
    struct Side {
        PNT_2D_record a, b;
    };
    struct Along {
        double lo, hi;
        bool insideAbove;
    };
    std::vector<Side> m_sides;
    std::vector<Side> m_sheetSides;
    const tPreparedPolygon& m_prepared;
    bool m_anticlockwise = true;
    double m_minX = 0;
    double m_maxX = 0;
};

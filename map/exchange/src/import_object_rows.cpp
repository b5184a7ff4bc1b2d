/*
 * Stores an imported object as one attribute row and a series of coordinate rows under its id.
 * Sequence 0 holds the label point and the vertices follow from 1. WriteObject adds the attributes
 * first and the coordinates only if those were accepted, so a refused object leaves no coordinates
 * behind. Vertices arrive as x, y pairs in one flat array, and count is the number of pairs.
 */
#include "map/exchange/import_object_rows.h"

#include <cmath>

#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/shell/map_area_perim.h"
#include "map/themes/theme.h"
#include "platform/win/array.h"

namespace {

bool Closed(const double* xy, int count) {
    // The comparison is exact, and a single vertex is not closed. With 4 vertices, xy[0] and xy[1]
    // are held against xy[6] and xy[7].
    return count > 1 && xy[0] == xy[2 * (count - 1)] && xy[1] == xy[2 * (count - 1) + 1];
}

_CadPt MiddleOfLongestSegment(const double* xy, int count) {
    _CadPt label{xy[0], xy[1]};
    // Below zero, so that even a segment of no length is taken. Of equal lengths the first wins:
    // (0, 0), (10, 0), (10, 4) gives (5, 0). A lone vertex is its own label.
    double longest = -1;
    for (int i = 0; i + 1 < count; ++i) {
        const double* a = xy + 2 * i;
        const double length = std::hypot(a[2] - a[0], a[3] - a[1]);
        if (length > longest) {
            longest = length;
            label = {(a[0] + a[2]) / 2, (a[1] + a[3]) / 2};
        }
    }
    return label;
}

_CadPt RingCentroid(const double* xy, int count) {
    CArray<_CadPt> ring;
    // One place more than the vertices, for the closing one added below.
    ring.SetSize(count + 1);
    for (int i = 0; i < count; ++i)
        ring[i] = {xy[2 * i], xy[2 * i + 1]};
    // A ring left open by its file is measured closed.
    int points = count;
    if (!Closed(xy, count))
        ring[points++] = ring[0];
    double perimeter = 0;
    _CadPt centre;
    mapAreaPerim(&ring, points, perimeter, centre.x, centre.y);
    return centre;
}

}  // namespace

_CadPt mapImportLabelPoint(int kind, const double* xy, int count) {
    // The code below reads the first vertex unasked, so an object without vertices has to stop
    // here.
    if (count < 1)
        return {};
    if (kind == kLineTheme)
        return MiddleOfLongestSegment(xy, count);
    if (kind == kRegionTheme)
        return RingCentroid(xy, count);
    return {xy[0], xy[1]};
}

void MapImportObjectRows::Write(int id, int kind, const double* xy, int count) {
    const _CadPt label = mapImportLabelPoint(kind, xy, count);
    Row(id, 0, label.x, label.y);
    // A square given as 5 vertices, the last repeating the first, is stored as sequences 1 to 4
    // after its label. A point keeps its first vertex only, and an object without vertices has
    // just the label row.
    int stored = count;
    if (kind == kPointTheme)
        stored = count > 0 ? 1 : 0;
    // Only a repeated first vertex goes: an open ring keeps every vertex.
    else if (kind == kRegionTheme && Closed(xy, count))
        stored = count - 1;
    for (int i = 0; i < stored; ++i)
        Row(id, i + 1, xy[2 * i], xy[2 * i + 1]);
}

bool MapImportObjectRows::WriteObject(CVLTableGeneric& attributes, const std::vector<std::string>& values, int id,
                                      int kind, const double* xy, int count) {
    if (!mapImportAttributeRow(attributes, values))
        return false;
    Write(id, kind, xy, count);
    return true;
}

void MapImportObjectRows::Row(int id, int sequence, double x, double y) {
    // An exception from the row set is not caught here, unlike in mapImportAttributeRow, but goes
    // on to the caller.
    m_rows.AddNew();
    m_rows.m_ID = id;
    m_rows.m_SEQUENCE = sequence;
    m_rows.m_LONGITUDE = x;
    m_rows.m_LATITUDE = y;
    m_rows.m_STARTMASK = 0;
    m_rows.m_ENDMASK = 0;
    m_rows.Update();
}

bool mapImportAttributeRow(CVLTableGeneric& rows, const std::vector<std::string>& values) {
    try {
        rows.AddNew();
        rows.SetFieldNull(nullptr, FALSE);  // an empty value is empty, not NULL
        // The shorter of the two lists sets the end: surplus values are dropped, and fields
        // without a value stay as they were prepared above.
        for (std::size_t i = 0; i < values.size() && i < rows.m_FieldValues.size(); ++i)
            rows.m_FieldValues[i] = values[i];
        rows.Update();
        return true;
    } catch (const CDBException& refused) {
        refused.ReportError();
        // Gives up the row begun by AddNew, so the next object can start one of its own.
        rows.CancelUpdate();
        return false;
    }
}

// One object of a theme read by its ID into the vertex buffer, in map units.

#include <cstdio>
#include <string>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/recordset_coords.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"

int CTheme::GetPolygonByID(int id, int& count) {
    CVLDatabase* database = mapGetDatabase();
    CVLTableCoords rows(&database->Connection());
    try {
        rows.Open(CRecordset::forwardOnly,
                  "SELECT * FROM " + mapQuotedName(CoordTable) + " WHERE ID=" + std::to_string(id) + " ORDER BY SEQUENCE",
                  CRecordset::readOnly);
    } catch (const CDBException&) {
        char text[1024];
        std::snprintf(text, sizeof text, "Unable to open Theme %s, spatial table %s for GetPolygonByID", Name.c_str(),
                      CoordTable.c_str());
        mapError(text);
        return 0;
    }
    if (rows.IsEOF())
        return 0;
    MapVertexBuffer& buffer = mapVertexBuffer();
    count = 0;
    int lastSequence = -1;
    // The vertices packed in SEQUENCE order: a SEQUENCE skipped in a damaged
    // table leaves no slot holding a vertex of an object read before.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        double x = 0, y = 0;
        database->MapFromLonLat(rows.m_LONGITUDE, rows.m_LATITUDE, x, y);
        const int sequence = rows.m_SEQUENCE;
        if (sequence == 0) {
            DrawRefPoint = RefPoint = {x, y};
        } else if (sequence > 0 && sequence != lastSequence) {
            if (!buffer.Fit(count))
                break;
            buffer.Slots()[2 * count] = x;
            buffer.Slots()[2 * count + 1] = y;
            lastSequence = sequence;
            ++count;
        }
    }
    return 1;
}

_CadPt CTheme::GetObjCentroid(int id) {
    int count = 0;
    if (!GetPolygonByID(id, count) || count == 0)
        return {};
    const double* slots = GetpPolyHold();
    _CadPt sum;
    for (int i = 0; i < count; ++i) {
        sum.x += slots[2 * i];
        sum.y += slots[2 * i + 1];
    }
    return {sum.x / count, sum.y / count};
}

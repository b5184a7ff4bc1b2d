#include "poly_to_dtm_bulge_debug.h"

#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "poly_to_dtm_geometry.h"

namespace {

// A point of surface 1 at height 0 at the world point; its reference, 0 when
// the database refused it.
unsigned AddDebugPoint(const char* name, PNT_2D_record at) {
    char text[sizeof SURVCOORD::name] = {};
    dbfNameCopy(text, name);
    SURVCOORD rec;
    dbfPackStruct(text, at.x, at.y, 0, 1, rec);
    unsigned ref = 0;
    return dbfAddCoord(rec, ref) != 0 ? ref : 0;
}

}  // namespace

bool polyStoreBulgeMeetings(const PolylineRead& line, PNT_2D_record start, PNT_2D_record end) {
    AddDebugPoint("START", start);
    AddDebugPoint("END", end);
    char name[sizeof SURVCOORD::name] = "DEBUG1";
    unsigned previous = 0;
    const auto& v = line.vertices;
    // An arc is its centre between the vertex it starts at and its end,
    // which is passed over with it.
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        if (!polyIsArcCentre(v[i].kind))
            continue;
        PNT_2D_record meeting{};
        if (terrainArcCrossesSegment(start, end, v[i - 1].at, v[i].at, v[i + 1].at, v[i].kind, meeting)) {
            if (const unsigned ref = AddDebugPoint(name, meeting); ref != 0) {
                if (previous != 0)
                    dbfAddLine(previous, ref, 1, 0);
                previous = ref;
            }
            dbfIncrString(name);
        }
        ++i;
    }
    return previous != 0;
}

// DebugTestBulgeIntersections: where a line drawn by two picks meets the arcs
// of a polyline, each meeting stored as a point of surface 1, the meetings
// joined in turn by feature lines, with the line's two ends beside them.

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "poly_to_dtm_convert.h"
#include "poly_to_dtm_geometry.h"
#include "terrain/cad_to_dtm.h"
#include "terrain_state.h"

namespace {

constexpr short kPolyline = 36;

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

bool Pick(CCadWindow& cad, const char* prompt, PNT_2D_record& at) {
    return cad.gsGetPointFromUser(prompt, &at.x, &at.y) == 0;
}

}  // namespace

void DebugTestBulgeIntersections() {
    if (!terrainCommandOpening(true) || dbfValidSurface(1) == 0)
        return;
    CCadWindow& cad = *terrainState().cad;
    PNT_2D_record pick{}, start{}, end{};
    if (!Pick(cad, "Indicate polyline", pick) || !Pick(cad, "Indicate line start", start) ||
        !Pick(cad, "Indicate line end", end))
        return;
    PolylineRead line;
    if (cad.gsNearestPrim(kPolyline, pick.x, pick.y) != kPolyline || !polyReadPolyline(cad, line))
        return;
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
    if (previous != 0)
        cad.gsRefresh();
}

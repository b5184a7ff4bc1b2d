// Bank marks given to every point of the bank surface inside a polygon.

#include "point_identify_bank_marking.h"

#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "point_identify_bank_names.h"
#include "point_identify_state.h"
#include "terrain_families.h"

void terrainMarkBankPointsInPolygon(CArray<PNT_2D_record>& polygon) {
    dbfDispStatus("Converting polygon to rectangle", 4);
    RRect limits;
    dbfPolyToRect(polygon, &limits);
    dbfDispStatus(nullptr, 5);

    dbfDispStatus("Marking selected bank points (Esc to cancel)", 4);
    const MarkBankSettings& settings = terrainMarkBankSettings();
    // The latch holds once set: each polygon's walk answers its own Escape,
    // or every later polygon of the run would stop at its first point.
    int& escape = terrainFamilies().point.escape;
    escape = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &limits); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfCheckSurface(rec.surface, settings.surface) && dbfPointInPoly(rec, polygon)) {
            terrainRenameBankPoint(rec, settings.type);
            dbfStoreCoord(rec, ref, 1);
        }
        if (dbfCheckEscape(escape, 1) != 0)
            break;
    }
}

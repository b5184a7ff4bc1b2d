// Fast cross sections: the road laid along the picked line, and its ground
// sections extracted.

#include "cross_fast.h"

#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "cross_extract.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "section_dialog_fields.h"
#include "terrain_families.h"

namespace {

// A chainage every interval from the start point, the last on the end point.
void LayChainages(const PNT_2D_record& start, double length, double bearing) {
    const double interval = terrainFamilies().crossSectionSettings.interval;
    const double tol = coreTolerance(length);
    const tSurvHeading heading = coreSurvHeading(bearing);
    for (double c = 0; !(c > length + tol);) {
        double y = 0, x = 0;
        coreSurvPolar(start.x, start.y, heading, c, y, x);
        CHGBASE record{};
        const unsigned number = dbfInsertChainage(c, &record);
        record.y = y;
        record.x = x;
        record.labelKind = 0;
        record.keyPoint = 0;
        record.switchedOff = 0;
        dbfStoreChg(number, &record);
        const double previous = c;
        c += interval;
        if (previous < length - tol && c > length + tol)
            c = length;
    }
}

}  // namespace

void terrainFastSectionRoad(const PNT_2D_record& start, const PNT_2D_record& end) {
    // The road starts again from no chainages and no sections.
    dbfRoadClose();
    char work[MAX_PATH] = {};
    dbfWorkFileName(work, kWorkRoadSections);
    coreFileDelete(work);
    if (dbfRoadOpen() == 0)
        return;
    double length = 0, bearing = 0;
    coreSurvJoin(start.x, start.y, end.x, end.y, length, bearing);
    LayChainages(start, length, bearing);
    CrossSectionSettings& s = terrainFamilies().crossSectionSettings;
    s.startChainage = 0;
    s.stopChainage = length;
    terrainWriteChainageRange(0, length);
    terrainExtractCrossSections();
}

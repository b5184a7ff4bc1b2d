#include "survey/calculations/placing_joins_scan.h"

#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/survey_tolerance.h"

std::vector<unsigned> surveyScanPlacingPoints(const SURVCOORD& base, double walking, const NAMEFILT& filter,
                                              int& escape) {
    std::vector<unsigned> scanned;
    if (!(walking > kSurveyTolerance))
        return scanned;
    scanned.reserve(kPlacingScanned);
    dbfDispStatus("Scanning site (Esc to cancel)", 4);
    // Only the square around the base can hold a point within walking of
    // it, and its walk meets them in the whole walk's order: the scan then
    // costs the points near the base, not the database's size.
    RRect square;
    square.maxY = base.y + walking;
    square.minY = base.y - walking;
    square.minX = base.x - walking;
    square.maxX = base.x + walking;
    surveyScanPoints(square, escape, [&](SURVCOORD& rec, unsigned ref) {
        const double d = surveyPlanDistance(base.y, base.x, rec.y, rec.x);
        if (!surveyBeyondRadius(d, 1) || !surveyWithinRadius(d, walking) || !dbfPassesFilter(&rec, &filter))
            return tScanStep::kKept;
        scanned.push_back(ref);
        return scanned.size() == kPlacingScanned ? tScanStep::kStop : tScanStep::kKept;
    });
    dbfDispStatus(nullptr, 5);
    return scanned;
}

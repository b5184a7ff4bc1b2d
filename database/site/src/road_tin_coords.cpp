// A cross section's points in world coordinates, placed by its chainage's
// triplet: offsets run square to the road (turned by the skew), negative to
// the left.

#include <cmath>
#include <cstdio>

#include "core/axis_transform.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "database/strings/xsection.h"
#include "road_tin_merge.h"

namespace {

bool Grab(double chainage, short layer, XSECTION& section, const char* shortText) {
    section.count = 0;
    if (dbfGrabSect(chainage, layer, &section) != 0 && section.count >= 2)
        return true;
    char text[128];
    std::snprintf(text, sizeof text, shortText, chainage);
    ErrorMessage(text);
    return false;
}

// The points to place: the layer's section, or it over the base layer's.
bool SectionPoints(const CHGBASE& chainage, short layer, short baseLayer, double left, double right,
                   XSECTION& points) {
    if (baseLayer == 0)
        return Grab(chainage.chainage, layer, points, "Not enough data on batter surface");
    XSECTION base, batter;
    if (!Grab(chainage.chainage, baseLayer, base, "Not enough data on base layer at chainage %.1f") ||
        !Grab(chainage.chainage, layer, batter, "Not enough data on batter layer at chainage %.1f"))
        return false;
    dbfMergeBaseUnderBatter(base, batter, left, right, points);
    return true;
}

}  // namespace

int dbfGetCoordList(CHGBASE* chainage, UI_LIST* list, short layer, double left, double right, int,
                    short baseLayer) {
    if (chainage == nullptr || list == nullptr)
        return 0;
    double triplet[5][5];
    if (dbfTriplet(*chainage, triplet) == 0)
        return 1;
    if (chainage->skew != 0)
        dbfSkewTriplet(triplet, chainage->skew);
    char status[96];
    std::snprintf(status, sizeof status, "Translating %.3lf (Esc to cancel)", chainage->chainage);
    dbfDispStatus(status, 1);
    XSECTION points;
    const bool read = SectionPoints(*chainage, layer, baseLayer, left, right, points);
    if (!read || points.count < 2) {
        dbfDispStatus(nullptr, 2);
        return 0;
    }
    coreTranParam(triplet);
    for (int i = 0; i < points.count; ++i) {
        const SECTMEM& p = points.points[i];
        double y = 0, x = 0;
        coreConback(y, x, p.offset, 0, triplet);
        list->Add(new CTinPnt(x, y, p.offset, p.elevation, p.identifier, p.code));
    }
    dbfDispStatus(nullptr, 2);
    return 1;
}

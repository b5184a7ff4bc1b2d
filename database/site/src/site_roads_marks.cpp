/*
 * Settles which chainages of a road are marked, what the labels say and how they are turned.
 * dbfRoadMarkDue and dbfRoadMarkText both ask dbfRoadMarkSkewed, so a section marked for its skew
 * also shows it in the label. The start index that chainage names need is fetched separately and
 * passed in, so a caller can read it once for a whole road.
 */
#include "site_roads_marks.h"

#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/ini_list.h"
#include "core/numeric_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "site_road_design_file.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kChainageNameSize = 21;

}  // namespace

double dbfIntervalRemainder(double chainage, double interval) {
    if (interval == 0)
        return 1;
    const double q = chainage / interval;
    // Rounding comes before the floor so that a quotient of 2.999999999 counts as 3 instead of
    // leaving nearly 1. Chainage 25 at interval 10 gives 2.5, hence 0.5.
    const double whole = std::floor(coreRoundValue(q, 4));
    const double r = q - whole;
    return std::fabs(r) <= coreTolerance(whole) ? 0 : r;
}

bool dbfRoadMarkDue(const tRoadView& road, int i, double interval, const RoadTextStyle& style) {
    const CHGBASE& c = road.Record(i);
    // Label kinds 0 and 6 do not count as key points.
    return std::fabs(dbfIntervalRemainder(c.chainage, interval)) <= 1e-12 || road.IsLast(i) ||
           (c.labelKind != 0 && c.labelKind != 6 && style.keyPoints != 0) || dbfRoadMarkSkewed(c, style);
}

bool dbfRoadMarkSkewed(const CHGBASE& c, const RoadTextStyle& style) {
    return style.skews != 0 && c.skew != 0;
}

int dbfRoadHorStartIndex(int road) {
    if (road == dbfCurrentRoadNumber()) {
        INI_LIST* design = dbfGetDesFile();
        return design != nullptr ? design->GetInt("Vazuv", "HorStartIndex", 0) : 0;
    }
    const std::string path = dbfRoadDesignFile(road);
    if (path.empty())
        return 0;
    // This file is read again at each call, so the index is best fetched outside a loop over
    // chainages.
    INI_LIST design(path.c_str(), "=");
    return design.GetInt("Vazuv", "HorStartIndex", 0);
}

std::string dbfRoadNameText(int road) {
    char key[32], name[256] = {};
    std::snprintf(key, sizeof key, "Road%d", road);
    coreGetJobDefault("RoadList", key, key, name, sizeof name);
    return name;
}

std::string dbfRoadMarkText(const CHGBASE& c, int horStartIndex, const RoadTextStyle& style, const char* degree) {
    char text[kChainageNameSize] = {};
    dbfChgName(text, sizeof text, c, horStartIndex, style.decimals, style.separator, style.keyPointChainages);
    std::string label = text;
    if (dbfRoadMarkSkewed(c, style))
        label += " @ " + std::to_string(c.skew) + degree;
    return label;
}

int dbfRoadLabelJustification(int placement) {
    switch (placement) {
        case 0: return 5;
        case 2: return 6;
        case 3: return 8;
        case 4: return 2;
        default: return 4;
    }
}

double dbfUprightAngle(double p) {
    // An angle turned by half a turn for the hemisphere, or by a skew, may
    // run past a full turn, where the turns below would leave it upside down.
    p = std::remainder(p, 2 * kPi);
    // Angles of 135 and -135 degrees become -45 and 45. Those at 90 or -90 stay as they are, and
    // the tolerance keeps rounding from flipping them.
    const double quarter = kPi / 2, threeQuarters = 3 * kPi / 2;
    if (p > quarter + coreTolerance(quarter) && p <= threeQuarters + coreTolerance(threeQuarters))
        return p - kPi;
    if (p >= -kPi - coreTolerance(kPi) && p < -quarter - coreTolerance(quarter))
        return p + kPi;
    return p;
}

// The bend table of a long section whose bend points take their heights from
// the model's points: each bend point heighted (its own height, the model's,
// the nearest point's, or along the table) and every entry written out.

#include <cmath>
#include <string>

#include "bend_points.h"
#include "core/geometry_records.h"
#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "database/road/ground_sections.h"
#include "long_extract_screen.h"
#include "terrain_families.h"

namespace {

bool IsZero(double value) {
    return std::fabs(value) <= 1e-12;
}

// The height of the nearest other point of the extraction surface within the
// allowable offset; 0, not found, when there is none.
double NearestPointHeight(const SURVCOORD& bend, std::string& source, bool& found) {
    const LongSectionSettings& s = terrainFamilies().longSectionSettings;
    const double reach = s.allowableOffset;
    RRect square{bend.y + reach, bend.y - reach, bend.x - reach, bend.x + reach};
    double best = reach, height = 0;
    found = false;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &square); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (rec.surface != s.extractionSurface || IsZero(rec.z))
            continue;
        const double distance = std::hypot(rec.y - bend.y, rec.x - bend.x);
        if ((!found && !terrainLongExceeds(distance, reach)) || (found && distance < best)) {
            found = true;
            best = distance;
            height = rec.z;
            source = std::string("-From ") + rec.name;
        }
    }
    return height;
}

// found: whether any of them gave a height, 0 being a level (ground at sea
// level) when the model's lines or a point give it.
double HeightOfItsOwnOrNear(const SURVCOORD& bend, std::string& source, bool& found) {
    source.clear();
    found = true;
    if (!IsZero(bend.z))
        return bend.z;
    const LongSectionSettings& s = terrainFamilies().longSectionSettings;
    double model = 0;
    const bool onModel = dbfFindHeight(bend.y, bend.x, s.extractionSurface, s.searchDistance, model);
    if (onModel && !IsZero(model)) {
        source = "-From lines";
        return model;
    }
    const double nearest = NearestPointHeight(bend, source, found);
    found = found || onModel;
    return nearest;
}

double Slope(const BendEntry& a, const BendEntry& b) {
    return (b.value - a.value) / (b.chainage - a.chainage + 1e-21);
}

// The height along the table from the profile entries beside entry i; 0,
// not found, without them. Entries before i already hold their heights.
double TableHeight(const std::vector<BendEntry>& table, std::size_t i, bool& found) {
    const std::size_t n = table.size();
    const BendEntry& e = table[i];
    found = true;
    if (i == 0) {
        if (n > 2 && !table[1].bend && !table[2].bend)
            return table[1].value - Slope(table[1], table[2]) * (table[1].chainage - e.chainage);
    } else if (i + 1 == n) {
        if (i >= 2 && !table[i - 1].bend && !table[i - 2].bend)
            return table[i - 1].value + Slope(table[i - 2], table[i - 1]) * (e.chainage - table[i - 1].chainage);
    } else if (!table[i - 1].bend && !table[i + 1].bend) {
        return table[i - 1].value + Slope(table[i - 1], table[i + 1]) * (e.chainage - table[i - 1].chainage);
    }
    found = false;
    return 0;
}

}  // namespace

void terrainWriteBendTable(std::vector<BendEntry>& table) {
    if (table.empty())
        return;
    terrainLongSectionReportBreak();
    for (std::size_t i = 0; i < table.size(); ++i) {
        BendEntry& e = table[i];
        if (!e.bend) {
            terrainWriteProfilePoint(e.chainage, e.value);
            continue;
        }
        SURVCOORD point{};
        const auto ref = static_cast<unsigned>(e.value);
        e.value = 0;
        if (!dbfGrabCoord(point, ref))
            continue;
        std::string source;
        bool found = false;
        e.value = HeightOfItsOwnOrNear(point, source, found);
        if (IsZero(e.value)) {
            bool along = false;
            e.value = TableHeight(table, i, along);
            found = found || along;
        }
        // Nothing about it had a height: no ground, not a level of 0.
        terrainWriteBendPoint(e.chainage, point, e.value, source.c_str(), found);
    }
}

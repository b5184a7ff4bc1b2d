// A row's node values from its two sections, and the prisms between two
// rows sorted into the depth bands.

#include <cmath>

#include "core/messages.h"
#include "database/points/prepared_polygon.h"
#include "grid_volume_rows.h"
#include "polygon_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// A prism whose mean height is smaller than this is set to zero, and a corner value no larger than
// this adds no area.
constexpr double kZeroValue = 0.00005;
constexpr double kSign = kPolyVolumeSign;

// Reads both ends of the section, so the section must be sorted and not empty; the row function
// turns away a terrace of fewer than two points before calling this.
bool Inside(double g, const PolyVolumeSection& section) {
    return terrainGridAtMost(section.front().chainage, g) && terrainGridAtMost(g, section.back().chainage);
}

// Band k and, in band mode, every band below it take their share of the
// depth; sign -1 for cut.
void AddToBands(double d, double sign, PolyVolumeState& s) {
    const int k = terrainVolumeBand(d, s.bandLimits);
    auto add = [&](int band, double volume) {
        double& entry = sign > 0 ? s.bands[band].fill : s.bands[band].cut;
        entry += sign * volume;
    };
    // With limits 1, 2, 3 and a depth of 2.5, k is 2. In mode 0 band 2 takes the whole 2.5;
    // otherwise it takes 0.5 and bands 0 and 1 take 1 each, so the shares still add up to the
    // depth.
    if (s.bandMode == 0 || k == 0) {
        add(k, d * s.cellArea);
        return;
    }
    add(k, (d - s.bandLimits[k - 1]) * s.cellArea);
    for (int j = 0; j < k; ++j)
        add(j, (s.bandLimits[j] - (j > 0 ? s.bandLimits[j - 1] : 0.0)) * s.cellArea);
}

// The mean of the three corners puts the whole prism on one side. Corners 0.6, 0, 0 have a mean of
// 0.2: the volume is 0.2 times cellArea, but only one corner adds its thirdArea. Cut volumes are
// summed as negative numbers.
void AddPrism(double a, double b, double c, PolyVolumeState& s) {
    double m = (a + b + c) / 3;
    if (std::fabs(m) < kZeroValue)
        m = 0;
    double area = 0;
    for (double v : {a, b, c})
        if (std::fabs(v) > kZeroValue)
            area += s.thirdArea;
    if (m > kSign) {
        s.fillVolume += m * s.cellArea;
        s.fillArea += area;
        AddToBands(m, 1, s);
    } else if (m < -kSign) {
        s.cutVolume += m * s.cellArea;
        s.cutArea += area;
        AddToBands(-m, -1, s);
    }
}

}  // namespace

// Gives the first band whose limit reaches the depth, so the limits must ascend. A depth beyond
// all ten gives 10, which means the band arrays need eleven entries.
int terrainVolumeBand(double depth, const std::array<double, 10>& limits) {
    for (int k = 0; k < 10; ++k)
        if (terrainGridAtMost(depth, limits[k]))
            return k;
    return 10;
}

// Gives 0 only when the beyondGround hook answers 0, and the values are then filled only up to
// that node. A missing section still gives 1, with every node at zero.
int terrainPolyVolumeRow(double boxMaxX, double y, double width, double interval, std::vector<double>& values,
                         const PolyVolumeSection& ground, const PolyVolumeSection& terrace,
                         const tPreparedPolygon& polygon, const PolyVolumeHooks& hooks) {
    values.assign(kPolyVolumeNodes, 0.0);
    if (terrace.size() < 2)
        return 1;
    if (ground.size() < 2) {
        InfoMessage("Missing ground - Volumes will be incorrect", terrainMainWindow());
        return 1;
    }
    for (int i = 0; i < kPolyVolumeNodes; ++i) {
        const double g = i * interval;
        if (!terrainGridAtMost(g, width))
            break;
        // Chainage runs down from the box's greatest x: with boxMaxX 500 and an interval of 5,
        // node 3 has g = 15 and x = 485.
        const double x = boxMaxX - g;
        if (!Inside(g, terrace) || polygon.Contains(PNT_2D_record{x, y}) == 0)
            continue;
        const double terraceHeight = terrainSectionHeightAt(g, terrace);
        const bool before = terrainGridBelow(g, ground.front().chainage);
        const bool after = terrainGridBelow(ground.back().chainage, g);
        if ((before || after) && hooks.beyondGround(y, x) == 0)
            return 0;
        // Beyond either end of the ground section, the elevation of the nearest end point is
        // carried on level.
        const double groundHeight = before  ? ground.front().elevation
                                    : after ? ground.back().elevation
                                            : terrainSectionHeightAt(g, ground);
        // Zero is how terrainSectionHeightAt reports that it found no height, so the node keeps
        // its zero value.
        if (terraceHeight == 0)
            continue;
        const double value = terraceHeight - groundHeight;
        values[i] = value;
        hooks.node(y, x, value);
    }
    return 1;
}

void terrainPolyVolumeStrip(const std::vector<double>& current, const std::vector<double>& previous,
                            PolyVolumeState& state) {
    // Each cell is split along the diagonal from current[i] to previous[i - 1]. Both rows must
    // hold kPolyVolumeNodes values.
    for (int i = 1; i < kPolyVolumeNodes; ++i) {
        AddPrism(current[i], current[i - 1], previous[i - 1], state);
        AddPrism(current[i], previous[i], previous[i - 1], state);
    }
}

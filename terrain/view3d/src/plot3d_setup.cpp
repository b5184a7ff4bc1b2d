// The 3D plot's set-up: the view clamped, the quadrant and families, the
// model box, projection and plot window, and the paper the lines go onto.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/axis_transform.h"
#include "plot3d.h"
#include "terrain_families.h"
#include "widened_box.h"

namespace {

// Turns the plot settings and the grid header into what is needed to place a point: the families
// drawn, the box, the rotation and eye, the empty horizons and the paper transform.
// terrain3DPlotSetup has to succeed first, because plot3DProject and plot3DSheetLine read what it
// stores. A model point is projected into the plot window, and the ends of a line go from there to
// sheet coordinates.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// So low that the first ordinary height tested in a column counts as visible and sets the horizon
// there.
constexpr double kLowestHorizon = -2147483647.0;
constexpr double kSheetFactors[kPlot3DSheetSizes] = {1, 1.41595, 1.9469, 2.96296, 4.21053};

double Clamped(double value, double low, double high) {
    if (plot3DBelow(value, low))
        return low;
    if (plot3DAbove(value, high))
        return high;
    return value;
}

// The quadrant the eye looks from at o degrees (0 to 360); kept beyond.
char Quadrant(double o, char kept) {
    // Each test relies on those before it having failed, so 90 gives 'E' and 360 itself still
    // gives 'W'.
    if (plot3DBelow(o, 0))
        return kept;
    if (plot3DBelow(o, 90))
        return 'S';
    if (plot3DBelow(o, 180))
        return 'E';
    if (plot3DBelow(o, 270))
        return 'N';
    return plot3DAbove(o, 360) ? kept : 'W';
}

// Families seen nearly end-on are left out.
void DropEndOnFamilies(Plot3D& plot, double o) {
    bool dropFirst = false, dropSecond = false;
    // The cases meet across the quadrant borders: at 265 ('N') and at 275 ('W') the first family
    // goes, so it is left out within 10 degrees on either side of 270.
    switch (plot.settings.quadrant) {
        case 'N':
            dropFirst = plot3DAbove(o, 260);
            dropSecond = plot3DBelow(o, 190);
            break;
        case 'S':
            dropFirst = plot3DAbove(o, 80);
            dropSecond = plot3DBelow(o, 10);
            break;
        case 'E':
            dropSecond = plot3DAbove(o, 170);
            dropFirst = plot3DBelow(o, 100);
            break;
        case 'W':
            dropSecond = plot3DAbove(o, 350);
            dropFirst = plot3DBelow(o, 280);
            break;
        default:
            break;
    }
    plot.firstFamily = plot.firstFamily && !dropFirst;
    plot.secondFamily = plot.secondFamily && !dropSecond;
}

void SetRotation(Plot3D& plot, double azimuth, double elevation) {
    constexpr double roll = 0;
    const double ca = std::cos(azimuth), sa = std::sin(azimuth);
    const double ce = std::cos(elevation), se = std::sin(elevation);
    const double cr = std::cos(roll), sr = std::sin(roll);
    double* m = plot.rotation;
    m[0] = cr * ca - sa * se * sr;
    m[1] = -cr * sa - se * ca * sr;
    m[2] = ce * sr;
    m[3] = sa * ce;
    m[4] = ca * ce;
    m[5] = se;
    m[6] = ca * sr - sa * se * cr;
    m[7] = sa * sr - se * ca * cr;
    m[8] = ce * cr;
    // The eye lies d back from the model's centre along the viewing row m[3] to m[5], so the
    // centre at height 0 has a depth of exactly d.
    const double d = plot.distance;
    plot.eye[0] = -d * ce * sa;
    plot.eye[1] = -d * ce * ca;
    plot.eye[2] = -d * se;
}

}  // namespace

int& terrain3DPlotSheetSize() {
    static int size = 0;
    return size;
}

bool terrain3DPlotSetup(Plot3D& plot, const GRIDHEADER& header) {
    Plot3DFamily& s = plot.settings;
    const double elevation = Clamped(s.verticalAngle * kDegreesPerRadian, 0.5, 89.5);
    plot.exaggeration = Clamped(s.exaggeration, 0.5, 20);
    double o = std::fabs(s.horizontalAngle * kDegreesPerRadian);
    if (plot3DAbove(o, 360))
        o -= 360;
    // Stored before DropEndOnFamilies runs, as that reads the quadrant from the settings.
    s.quadrant = Quadrant(o, s.quadrant);

    plot.firstFamily = plot.type != kPlot3DVertical;
    plot.secondFamily = plot.type != kPlot3DHorizontal;
    DropEndOnFamilies(plot, o);
    // Happens when a type with a single family has it seen end-on. The box and projection are not
    // set by then, so nothing may be projected after false.
    if (!plot.firstFamily && !plot.secondFamily)
        return false;

    plot.extents = {header.maxY, header.minY, header.minX, header.maxX};
    plot.datum = header.baseLevel;
    plot.interval = header.spacing;
    const double margin = 2 * header.spacing;
    plot.box = terrainWidenedBox(plot.extents, margin);
    plot.size = std::max(plot.box.maxY - plot.box.minY, plot.box.maxX - plot.box.minX);
    plot.distance = 6 * plot.size;
    plot.centreY = plot.box.minY + (plot.box.maxY - plot.box.minY) / 2;
    plot.centreX = plot.box.minX + (plot.box.maxX - plot.box.minX) / 2;
    SetRotation(plot, o / kDegreesPerRadian, elevation / kDegreesPerRadian);

    // Negative, as columns count from +0.75 of the size down to -0.75. With a size of 100 and 500
    // columns the width is -0.3, and x = 0 falls in column 251.
    plot.columnWidth = (-0.75 * plot.size - 0.75 * plot.size) / kPlot3DColumns;
    plot3DResetHorizons(plot);
    coreAxisTransform(0.75 * plot.size, -0.5 * plot.size, -0.75 * plot.size, -0.5 * plot.size, 11000, 0, 0, 0,
                      plot.paper);
    // A sheet size outside the table takes its nearest end entry instead of reading past it.
    plot.sheetFactor = kSheetFactors[std::clamp(plot.sheetSize, 0, kPlot3DSheetSizes - 1)];
    return true;
}

void plot3DResetHorizons(Plot3D& plot) {
    for (auto& horizon : plot.horizons)
        horizon.fill(kLowestHorizon);
}

Plot3DPoint plot3DProject(const Plot3D& plot, double y, double x, double height) {
    const double* m = plot.rotation;
    const double a = y - plot.centreY - plot.eye[0];
    const double b = plot.centreX - x - plot.eye[1];
    const double c = height * plot.exaggeration - plot.eye[2];
    // Dividing by depth gives the perspective: a point at the centre's depth keeps its scale, and
    // a nearer one is drawn larger.
    const double depth = m[3] * a + m[4] * b + m[5] * c;
    return {plot.distance * (m[0] * a + m[1] * b + m[2] * c) / depth,
            plot.distance * (m[6] * a + m[7] * b + m[8] * c) / depth};
}

bool plot3DSheetLine(const Plot3D& plot, Plot3DPoint from, Plot3DPoint to, double ends[4]) {
    coreAxisConvert(from.x, from.y, ends[0], ends[1], plot.paper);
    coreAxisConvert(to.x, to.y, ends[2], ends[3], plot.paper);
    const double scale = 10 * plot.sheetFactor;
    for (int i = 0; i < 4; ++i) {
        // Even entries are x and odd ones y, so paper point (5500, 4000) becomes the origin. With
        // sheet factor 1, an x of 11000 becomes 550.
        ends[i] = (ends[i] - (i % 2 == 0 ? 5500 : 4000)) / scale;
        // A point whose depth is zero can project to no finite number; false makes plot3DAddLine
        // leave the whole line out.
        if (!std::isfinite(ends[i]))
            return false;
    }
    return true;
}

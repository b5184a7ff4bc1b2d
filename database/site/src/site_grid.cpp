// The grid and block-limit passes. Drawing coordinates are the survey's
// turned: across is y, up is x.

#include "database/site/site_grid.h"

#include <cmath>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/layer_names.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "site_text_size.h"

namespace {

constexpr short kContinuous = 1;
constexpr short kLeftBottom = 1, kCentre = 5;
constexpr short kUpright = 0, kAcross = 900;  // tenths of a degree

// The size of the site font.
float LabelHeight(const CCadWindow& cad) {
    char font[300] = {};
    coreGetJobDefault("Terrain", "DisplayFont", "Arial,10,0", font, sizeof font);
    return dbfSiteTextSize(cad, coreGetFieldInt(font, 10, 2, ','));
}

struct Painter {
    CCadWindow& cad;
    long pen;
    float height;
    const char* layer;

    void Line(double h1, double v1, double h2, double v2) const {
        cad.gsDisplayLine(h1, v1, h2, v2, pen, kContinuous, 0, layer);
    }
    void Label(double value, double h, double v, short justification, short angle) const {
        char text[64];
        std::snprintf(text, sizeof text, "%.0lf", value);
        Text(text, h, v, justification, angle);
    }
    void Text(const char* text, double h, double v, short justification, short angle) const {
        cad.gsDisplayText(text, h, v, pen, justification, angle, height, 0, layer, false, false);
    }
};

// [Plan] Grids: crosses or lines, interval, (unused), pen, half-arm.
struct GridSettings {
    int crosses;
    double interval;
    int pen;
    double arm;
};

GridSettings ReadGridSettings() {
    char line[300] = {};
    coreGetJobDefault("Plan", "Grids", "", line, sizeof line);
    return {coreGetFieldInt(line, 1, 1, ','), static_cast<double>(coreGetFieldInt(line, 100, 2, ',')),
            coreGetFieldInt(line, 1, 4, ','), static_cast<double>(coreGetFieldInt(line, 50, 5, ','))};
}

// The k-th multiple from first while it is not above last.
bool Within(double first, int k, double interval, double last, double& at) {
    at = first + k * interval;
    return at <= last + coreTolerance(last);
}

void Crosses(const Painter& p, const RRect& site, double x0, double y0, const GridSettings& g, int& cancel) {
    const double r = g.arm;
    double x = 0, y = 0;
    for (int i = 0; Within(x0, i, g.interval, site.maxX, x); ++i)
        for (int j = 0; Within(y0, j, g.interval, site.maxY, y); ++j) {
            if (dbfCheckEscape(cancel, 0) != 0)
                return;
            p.Line(y - r, x, y + r, x);
            p.Line(y, x - r, y, x + r);
            if (j == 0)
                p.Label(x, y - r, x, kLeftBottom, kUpright);
            if (i == 0)
                p.Label(y, y, x - r, kLeftBottom, kAcross);
        }
}

// Grid lines at first, first + interval ... last, each from from to to along
// it and labelled with its value at both ends: lines of constant x run
// across and keep their labels upright, lines of constant y are turned.
void LineSet(const Painter& p, double first, double last, double from, double to, double interval,
             short angle, int& cancel) {
    const bool turned = angle == kAcross;
    const auto across = [turned](double at, double along) { return turned ? at : along; };
    const auto up = [turned](double at, double along) { return turned ? along : at; };
    double at = 0;
    for (int i = 0; Within(first, i, interval, last, at); ++i) {
        if (dbfCheckEscape(cancel, 0) != 0)
            return;
        p.Line(across(at, from), up(at, from), across(at, to), up(at, to));
        p.Label(at, across(at, from), up(at, from), kLeftBottom, angle);
        p.Label(at, across(at, to), up(at, to), kLeftBottom, angle);
    }
}

void Lines(const Painter& p, const RRect& site, double x0, double y0, double interval, int& cancel) {
    const double xEnd = (std::ceil(site.maxX / interval) + 1) * interval;
    const double yEnd = (std::ceil(site.maxY / interval) + 1) * interval;
    LineSet(p, x0, xEnd, y0, yEnd, interval, kUpright, cancel);
    LineSet(p, y0, yEnd, x0, xEnd, interval, kAcross, cancel);
}

// A side of the points' extents moved outward onto the block grid: the
// first grid line beyond value stepping from the grid's far side, or whole
// blocks past the grid's near side when none lies within it.
double SnapUp(double value, double gridMin, double gridMax, double size) {
    double line = 0;
    for (int k = 0; Within(gridMin, k, size, gridMax, line); ++k)
        if (line > value + coreTolerance(value))
            return line;
    return gridMax + std::max(1.0, std::floor((value - gridMax) / size) + 1) * size;
}
double SnapDown(double value, double gridMin, double gridMax, double size) {
    return -SnapUp(-value, -gridMax, -gridMin, size);
}

void BlockLimits(const Painter& p, const RRect& snapped, double size, int& cancel) {
    double x = 0, y = 0;
    for (int i = 0; Within(snapped.minX, i, size, snapped.maxX, x); ++i) {
        p.Line(snapped.minY, x, snapped.maxY, x);
        if (dbfCheckEscape(cancel, 0) != 0)
            return;
    }
    for (int j = 0; Within(snapped.minY, j, size, snapped.maxY, y); ++j) {
        p.Line(y, snapped.minX, y, snapped.maxX);
        if (dbfCheckEscape(cancel, 0) != 0)
            return;
    }
    const double lastX = snapped.maxX - size, lastY = snapped.maxY - size;
    for (int i = 0; Within(snapped.minX, i, size, lastX, x); ++i)
        for (int j = 0; Within(snapped.minY, j, size, lastY, y); ++j) {
            char text[16];
            std::snprintf(text, sizeof text, "[%d]", dbfBlockNumber(y, x));
            p.Text(text, y + size / 2, x + size / 2, kCentre, kUpright);
            if (dbfCheckEscape(cancel, 0) != 0)
                return;
        }
}

const tSitePassRegistrar kGridPass(SitePass::kGrids, dbfPlotGrids);
const tSitePassRegistrar kBlockPass(SitePass::kBlocks, dbfPlotBlocks);

}  // namespace

void dbfPlotGrids(int& cancel) {
    cancel = 0;
    CCadWindow* cad = dbfCadWindow();
    const GridSettings g = ReadGridSettings();
    // Stepping by a negative interval would never pass the far side.
    if (cad == nullptr || g.interval <= 0)
        return;
    dbfDispStatus("Plotting grids (Esc to cancel)", 1);
    RRect site;
    dbfBuckLimit(&site, 0);
    site.minX -= g.interval, site.maxX += g.interval;
    site.minY -= g.interval, site.maxY += g.interval;
    const double x0 = (std::floor(site.minX / g.interval) + 1) * g.interval;
    const double y0 = (std::floor(site.minY / g.interval) + 1) * g.interval;
    const Painter p{*cad, g.pen, LabelHeight(*cad), dbfSetSiteLayer("Grid", 0, "")};
    if (g.crosses == 1)
        Crosses(p, site, x0, y0, g, cancel);
    else
        Lines(p, site, x0, y0, g.interval, cancel);
    dbfDispStatus(nullptr, 2);
}

void dbfPlotBlocks(int& cancel) {
    cancel = 0;
    CCadWindow* cad = dbfCadWindow();
    RRect grid;
    double size = 0;
    dbfGetExtents(&grid, size);
    if (cad == nullptr || size <= 0)
        return;
    dbfDispStatus("Plotting block limits (Esc to cancel)", 1);
    RRect points;
    dbfBuckLimit(&points, 0);
    RRect snapped;
    snapped.maxX = SnapUp(points.maxX, grid.minX, grid.maxX, size);
    snapped.minX = SnapDown(points.minX, grid.minX, grid.maxX, size);
    snapped.maxY = SnapUp(points.maxY, grid.minY, grid.maxY, size);
    snapped.minY = SnapDown(points.minY, grid.minY, grid.maxY, size);
    const Painter p{*cad, dbfDefaultPen(), LabelHeight(*cad), dbfSetSiteLayer("BlockLimits", 0, "")};
    BlockLimits(p, snapped, size, cancel);
    dbfDispStatus(nullptr, 2);
}

// The 3D plot's grid models: the project grid file streamed sheet by sheet
// in the order the view needs, far side first, each sheet's rows and then
// its columns drawn as a wire mesh.

#include <cstdio>
#include <cstdlib>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "plot3d.h"
#include "terrain/grid_contours.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Node (column a, row b) of a sheet, both from 1.
Plot3DNode Node(const Plot3D& plot, const long heights[kGridSide][kGridSide], const RRect& sheet, int a,
                int b) {
    const long value = heights[b - 1][a - 1];
    Plot3DNode node;
    node.y = sheet.maxY - (a - 1) * plot.interval;
    node.x = sheet.minX + (b - 1) * plot.interval;
    node.height = static_cast<double>(std::llabs(value)) / 1000;
    node.marked = value < 0;
    return node;
}

Plot3DNode Projected(const Plot3D& plot, Plot3DNode node) {
    node.at = plot3DProject(plot, node.y, node.x, node.height);
    return node;
}

bool WithinY(const Plot3D& plot, double y) {
    return !plot3DBelow(y, plot.box.minY) && !plot3DAbove(y, plot.box.maxY);
}

bool WithinX(const Plot3D& plot, double x) {
    return !plot3DBelow(x, plot.box.minX) && !plot3DAbove(x, plot.box.maxX);
}

// Whether a walk from start to end, either way round, reaches index.
bool Within(int index, int start, int end) {
    return start <= end ? index >= start && index <= end : index <= start && index >= end;
}

void Segment(Plot3D& plot, const Plot3DNode& from, const Plot3DNode& to, int pen, int horizon) {
    if (plot.settings.hiddenLines != 0)
        plot3DSegmentHidden(plot, from, to, pen, horizon);
    else
        plot3DSegment(plot, from, to, pen);
}

// One polyline of a family, along survey y (a grid row) or along x (a grid
// column): its first node must lie within the box across it, each following
// node along it. Every node is projected as it becomes the previous one, so
// that a segment always starts where its first node lies. False at Escape.
template <class NodeAt>
bool Polyline(Plot3D& plot, NodeAt nodeAt, int start, int end, int step, bool alongY, int pen, int horizon) {
    plot3DEndLine(plot, plot.joiner);
    plot.hasLastEnd = false;
    const auto within = [&](const Plot3DNode& node, bool across) {
        return across == alongY ? WithinX(plot, node.x) : WithinY(plot, node.y);
    };
    Plot3DNode previous = nodeAt(start);
    if (!within(previous, true))
        return true;
    previous = Projected(plot, previous);
    bool going = true;
    for (int i = start + step; Within(i, start, end); i += step) {
        const Plot3DNode node = Projected(plot, nodeAt(i));
        if (within(node, false))
            Segment(plot, previous, node, pen, horizon);
        previous = node;
        if (plot3DEscaped(plot)) {
            going = false;
            break;
        }
    }
    plot3DEndLine(plot, plot.joiner);
    return going;
}

// Each sheet: its rows, its columns, then its marked polyline. False at
// Escape or when a sheet cannot be read.
bool Sheets(Plot3D& plot, const std::vector<int>& order) {
    plot.hasLastEnd = false;
    static long heights[kGridSide][kGridSide];
    for (int sheet : order) {
        char status[64];
        std::snprintf(status, sizeof status, "Plotting Sheet %d (Esc to cancel)", sheet);
        dbfDispStatus(status, 4);
        RRect rect{};
        if (dbfReadGrid(sheet, heights, &rect) == 0) {
            dbfDispStatus(nullptr, 5);
            ErrorMessage("Error reading grid file", terrainMainWindow());
            return false;
        }
        plot3DFamilyRows(plot, heights, rect);
        if (!plot3DEscaped(plot))
            plot3DFamilyColumns(plot, heights, rect);
        if (!plot3DEscaped(plot) && plot.marked.hasData)
            plot3DFlushMarked(plot);
        dbfDispStatus(nullptr, 5);
        if (plot3DEscaped(plot))
            return false;
    }
    return true;
}

// A header of no sheets, or a file shorter than its header says, is damaged.
bool HasSheets(const GRIDHEADER& header) {
    return header.blocksPerRow >= 1 && header.blocks >= 1;
}

bool HoldsSheets(const GRIDHEADER& header) {
    char path[MAX_PATH] = {};
    dbfFileName(path, "grd", 2, 0);
    return terrainGridFileWhole(path, header);
}

}  // namespace

bool plot3DSheetOrder(char quadrant, int across, int total, std::vector<int>& order) {
    order.clear();
    const int rows = total / across;
    if (across > kPlot3DMaxSheets || rows > kPlot3DMaxSheets)
        return false;
    const auto add = [&](int i, int j) { order.push_back((i - 1) * across + j); };
    switch (quadrant) {
        case 'S':
            for (int i = 1; i <= rows; ++i)
                for (int j = across; j >= 1; --j)
                    add(i, j);
            break;
        case 'N':
            for (int i = rows; i >= 1; --i)
                for (int j = 1; j <= across; ++j)
                    add(i, j);
            break;
        case 'E':
            for (int j = across; j >= 1; --j)
                for (int i = rows; i >= 1; --i)
                    add(i, j);
            break;
        default:  // 'W'
            for (int j = 1; j <= across; ++j)
                for (int i = 1; i <= rows; ++i)
                    add(i, j);
            break;
    }
    return true;
}

void plot3DTraversal(Plot3D& plot) {
    const char q = plot.settings.quadrant;
    const bool columnsDown = q == 'N' || q == 'W';  // a from 41 to 1
    const bool rowsDown = q == 'N' || q == 'E';     // b from 41 to 1
    plot.startColumn = columnsDown ? kGridSide : 1;
    plot.endColumn = columnsDown ? 1 : kGridSide;
    plot.columnStep = columnsDown ? -1 : 1;
    plot.startRow = rowsDown ? kGridSide : 1;
    plot.endRow = rowsDown ? 1 : kGridSide;
    plot.rowStep = rowsDown ? -1 : 1;
}

void plot3DFamilyRows(Plot3D& plot, const long heights[kGridSide][kGridSide], const RRect& sheet) {
    const int pen = plot.settings.pens[kPlot3DHorizontalPen];
    if (!plot.firstFamily || pen == 0)
        return;
    const int stride = plot.rowStep * (plot.settings.skipLines + 1);
    for (int b = plot.startRow; Within(b, plot.startRow, plot.endRow); b += stride) {
        const auto nodeAt = [&](int a) { return Node(plot, heights, sheet, a, b); };
        if (!Polyline(plot, nodeAt, plot.startColumn, plot.endColumn, plot.columnStep, true, pen, 0))
            return;
    }
}

void plot3DFamilyColumns(Plot3D& plot, const long heights[kGridSide][kGridSide], const RRect& sheet) {
    const int pen = plot.settings.pens[kPlot3DVerticalPen];
    if (!plot.secondFamily || pen == 0)
        return;
    const int stride = plot.columnStep * (plot.settings.skipLines + 1);
    for (int a = plot.startColumn; Within(a, plot.startColumn, plot.endColumn); a += stride) {
        const auto nodeAt = [&](int b) { return Node(plot, heights, sheet, a, b); };
        if (!Polyline(plot, nodeAt, plot.startRow, plot.endRow, plot.rowStep, false, pen, 1))
            return;
    }
}

void terrain3DPlotGrid(Plot3D& plot, const GRIDHEADER& header) {
    std::vector<int> order;
    if (HasSheets(header) &&
        !plot3DSheetOrder(plot.settings.quadrant, header.blocksPerRow, header.blocks, order)) {
        ErrorMessage("Number of projected lines exceeds storage capacity", terrainMainWindow());
        return;
    }
    if (!HasSheets(header) || !HoldsSheets(header)) {
        ErrorMessage("Error reading grid file", terrainMainWindow());
        return;
    }
    plot3DTraversal(plot);
    plot3DResetHorizons(plot);
    if (!Sheets(plot, order))
        return;
    if (plot.settings.contours != 0)
        plot3DContours(plot);
    if (!plot3DEscaped(plot))
        plot3DNorthArrow(plot);
}
